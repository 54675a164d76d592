// Cracked sections of the cracking mode: the crack data cards of a
// cantilever and the section with its cracked strips removed, against the
// trapezoid of a section with radial sides worked by hand; the crack zone
// that spreads the loss never weakens a section beyond its cracked one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "cantilever/link3_driver.h"
#include "cantilever/link3_steps.h"
#include "cantilever_fixtures.h"
#include "common/crack_sections.h"
#include "common/fortran_format.h"
#include "crack/crack_cards.h"

using namespace korva;
using namespace korva::link3;
using namespace korva::link3::fixtures;

namespace {

constexpr int kCrackCards = 12;

// A crack data card as link 10 writes it for link 3 (or, with link 5,
// the card it writes for link 5 to the same file).
std::string crackCard(int cantilever, float elevation, float up, float down, int link = 3) {
  if (link == 5) return link10::linkFiveCard(cantilever, elevation, up, down, 1, false);
  return link10::crackDataCard(cantilever, elevation, up, down, -120.0f, -80.0f, 1);
}

void crackCards(const std::vector<std::string>& cards) {
  CardUnit& u = units::cards(kCrackCards);
  u.clear();
  for (const std::string& c : cards) u.write(Card::fromLine(c));
  u.rewind();
}

// Section of unit width at the reference line with radial sides: width
// T/(T-U)... of the trapezoid, in double: area, inertia about the centroid
// and centroid from the upstream face, for thickness T, upstream face at
// distance t from the apex and reference line at distance u from the face.
struct Trapezoid {
  double A, I, LG;
};
Trapezoid trapezoid(double T, double t, double u) {
  const double b = t - u, wu = t / b, wd = (t - T) / b, s = wu + wd;
  return {T * s * 0.5, T * T * T / 36.0 * (wu * wu + 4.0 * wu * wd + wd * wd) / s, T / 3.0 * (wu + 2.0 * wd) / s};
}

// A cantilever T ft thick (10 unless given) with its upstream face u ft
// from the reference line (4) and t ft from the apex of its radial sides
// (100), at the elevations given (pseudo elevations flagged), its sections
// the true trapezoids.
void radialCantilever(Work& w, const std::vector<float>& elev, const std::vector<int32_t>& indic = {}, float T = 10.0f,
                      float t = 100.0f, float u = 4.0f) {
  resetLink3();
  rdb.crackCardUnit = kCrackCards;
  Synthetic c;
  c.elev = elev;
  c.indic = indic;
  c.t = [T](float) { return T; };
  c.u = [u](float) { return u; };
  WSEL = 900.0f;
  GRTEL = elev.back();
  TOFCON = elev.back();
  ASSERT_TRUE(readCantilever(w, c));
  const Trapezoid s = trapezoid(T, t, u);
  for (int k = 1; k <= w.cant.M; ++k) {
    w.cant.TRE(k) = t;
    w.cant.ZI(k) = static_cast<float>(s.I);
  }
  for (int p = 1; p <= 2 * w.cant.M - 1; ++p) {
    w.cant.A(p) = static_cast<float>(s.A);
    w.cant.ZLG(p) = static_cast<float>(s.LG);
  }
}

}  // namespace

class CrackedSectionsTest : public Link3Test {};

TEST_F(CrackedSectionsTest, TheCrackedStripsComeOffTheTrapezoid) {
  // Base cracked 2 ft upstream, next elevation 20 ft above: FT 8, FUSP 2;
  // before the spread A 7.8333, I 41.7526, LG 3.9433 from the new face;
  // g = 2 tan(1.1 - 0.5 x 0.2) / 20 = 0.155741 spreads A to 9.574618; the
  // P set at half the depth (PT 9, I 59.7556) spreads I to 78.8642.
  radialCantilever(w, {1000.0f, 1020.0f, 1040.0f});
  crackCards({crackCard(20, 1000.0f, 2.0f, 0.0f)});
  DC0333(w);
  ASSERT_EQ(rcb.status, 0);
  const Trapezoid f = trapezoid(8.0, 98.0, 2.0), part = trapezoid(9.0, 99.0, 3.0), whole = trapezoid(10.0, 100.0, 4.0);
  const double g = 2.0 * std::tan(1.0) / 20.0;
  EXPECT_NEAR(f.A, 7.8333, 1e-4);
  EXPECT_NEAR(f.I, 41.7526, 1e-4);
  EXPECT_NEAR(f.LG, 3.9433, 1e-4);
  EXPECT_NEAR(g, 0.155741, 1e-6);
  EXPECT_EQ(w.crack.FT(1), 8.0f);
  EXPECT_EQ(w.crack.FUSP(1), 2.0f);
  EXPECT_NEAR(w.crack.FZI(1), f.I, 1e-4);
  EXPECT_NEAR(w.crack.FZLG(1), f.LG, 1e-5);
  EXPECT_NEAR(w.crack.FA(1), whole.A - (whole.A - f.A) * g, 1e-5);
  EXPECT_NEAR(w.crack.FA(1), 9.574618, 2e-5);
  EXPECT_EQ(w.crack.PT(1), 9.0f);
  EXPECT_EQ(w.crack.PUSP(1), 3.0f);
  EXPECT_NEAR(part.I, 59.7556, 1e-4);
  EXPECT_NEAR(w.crack.PZI(1), whole.I - (whole.I - part.I) * g, 1e-3);
  EXPECT_NEAR(w.crack.PA(1), part.A, 1e-5);  // the P area is not spread
  EXPECT_NEAR(w.crack.PZLG(1), part.LG, 1e-5);
  EXPECT_EQ(IPRTC3(52), 5);  // a blank digit reads half the depth
  // Uncracked elevations keep their sections.
  EXPECT_EQ(w.crack.FT(3), 10.0f);
  EXPECT_EQ(w.crack.FZI(2), w.cant.ZI(2));
  EXPECT_TRUE(listed("CRACKING DATA FOR CANTILEVER 20"));
  EXPECT_TRUE(listed("UPSTREAM CRACKS"));
  EXPECT_TRUE(listed("DOWNSTREAM FACE IS NOT CRACKED"));
  EXPECT_TRUE(listed("   1000.00       2.0000      10.0000       8.0000     20.00"));
  EXPECT_TRUE(listed("   1000.00 0.15574    7.8333"));
}

TEST_F(CrackedSectionsTest, FacesNeighboursPseudoElevationsAndTheDepthUsed) {
  struct Case {
    const char* name;
    std::vector<float> elev;
    std::vector<int32_t> indic;
    std::vector<std::string> cards;
    int32_t digit52;
    // Expected at the base: FT, FUSP, FA, PT; the depth and thickness at
    // elevation 2.
    float FT, FUSP, FA, PT, depth2, FT2;
  };
  const Trapezoid down = trapezoid(8.0, 100.0, 4.0), both = trapezoid(7.0, 98.0, 2.0), f = trapezoid(8.0, 98.0, 2.0);
  const Trapezoid whole = trapezoid(10.0, 100.0, 4.0);
  const float gDown = static_cast<float>(whole.A - (whole.A - down.A) * 2.0 * std::tan(1.0) / 20.0);
  const float gBoth = static_cast<float>(whole.A - (whole.A - both.A) * 3.0 * std::tan(0.95) / 20.0);
  const float full = static_cast<float>(f.A);
  const Case cases[] = {
      {"downstream alone", {1000, 1020, 1040}, {}, {crackCard(20, 1000, 0, 2)}, 0, 8, 4, gDown, 9, 0, 10},
      {"both faces at the base", {1000, 1020, 1040}, {}, {crackCard(20, 1000, 2, 1)}, 0, 7, 2, gBoth, 8.5f, 0, 10},
      {"the next elevation cracked too",
       {1000, 1020, 1040},
       {},
       {crackCard(20, 1000, 2, 0), crackCard(20, 1020, 1, 0)},
       0,
       8,
       2,
       full,
       9,
       1,
       9},
      {"a pseudo elevation between", {1000, 1010, 1020}, {0, 1, 0}, {crackCard(20, 1000, 2, 0)}, 0, 8, 2, 0, 9, 1, 9},
      {"ten per cent of the depth", {1000, 1020, 1040}, {}, {crackCard(20, 1000, 2, 0)}, 9, 8, 2, 0, 9.8f, 0, 10},
  };
  for (const Case& c : cases) {
    radialCantilever(w, c.elev, c.indic);
    IPRTC3(52) = c.digit52;
    crackCards(c.cards);
    DC0333(w);
    ASSERT_EQ(rcb.status, 0) << c.name;
    EXPECT_EQ(w.crack.FT(1), c.FT) << c.name;
    EXPECT_EQ(w.crack.FUSP(1), c.FUSP) << c.name;
    if (c.FA != 0.0f) {
      EXPECT_NEAR(w.crack.FA(1), c.FA, 1e-5f) << c.name;
    }
    EXPECT_NEAR(w.crack.PT(1), c.PT, 1e-6f) << c.name;
    EXPECT_NEAR(w.crack.CD(2, 1), c.depth2, 1e-6f) << c.name;
    EXPECT_NEAR(w.crack.FT(3), c.FT2, 1e-6f) << c.name;
  }
}

TEST_F(CrackedSectionsTest, CrackCardsAndTheirRefusals) {
  struct Case {
    const char* name;
    std::vector<std::string> cards;
    int32_t status, ncrack;
    float up1000;
    const char* line;
    bool nextIsUnread;  // the card after the group is read again next
  };
  const Case cases[] = {
      {"no card", {}, 0, 0, 0, "THIS CANTILEVER IS NOT CRACKED", false},
      {"zero depths", {crackCard(20, 1000, 0, 0)}, 0, 0, 0, "THIS CANTILEVER IS NOT CRACKED", false},
      {"two cards for one elevation",
       {crackCard(20, 1000, 1, 0), crackCard(20, 1000, 2, 0)},
       0,
       2,
       2,
       "UPSTREAM CRACKS",
       false},
      {"a group behind a later cantilever's",
       {crackCard(21, 1000, 1, 0), crackCard(20, 1000, 2, 0)},
       0,
       0,
       0,
       "THIS CANTILEVER IS NOT CRACKED",
       true},
      {"a link 5 card after the group", {crackCard(20, 1000, 1, 0), crackCard(20, 1020, 0, 1, 5)}, 0, 2, 1, "", false},
      {"an elevation off the list",
       {crackCard(20, 1005, 1, 0)},
       1,
       0,
       0,
       "A CRACK DATA CARD, WITH AN ELEVATION OF, 1005.00 HAS BEEN READ, THIS ELEVATION IS NOT ON THE LIST OF ARCH "
       "ELEVATIONS",
       false},
      {"a crack through the section",
       {crackCard(20, 1000, 10, 0)},
       1,
       1,
       10,
       "CANTILEVER 20 AT ELEVATION  1000.00: THE CRACKS LEAVE NO THICKNESS OF THE SECTION.",
       false},
  };
  for (const Case& c : cases) {
    radialCantilever(w, {1000.0f, 1020.0f, 1040.0f});
    crackCards(c.cards);
    int32_t n = -1;
    DC0341(w, n);
    if (c.status == 0) {
      EXPECT_EQ(rcb.status, 0) << c.name;
      EXPECT_EQ(n, c.ncrack) << c.name;
      EXPECT_EQ(w.crack.CD(1, 1), c.up1000) << c.name;
      EXPECT_EQ(units::cards(kCrackCards).atEnd(), !c.nextIsUnread) << c.name;
    }
    units::cards(kCrackCards).rewind();
    DC0333(w);
    EXPECT_EQ(rcb.status, c.status) << c.name;
    EXPECT_TRUE(listed(c.line)) << c.name;
    if (c.status == 1) {
      EXPECT_TRUE(listed("THIS PROBLEM OCCURRED WHILE PROCESSING SR3-33")) << c.name;
    }
  }
}

TEST_F(CrackedSectionsTest, ACrackAtTheTopEndsTheWorkWithoutTheTable) {
  radialCantilever(w, {1000.0f, 1020.0f, 1040.0f});
  IPRTC3(47) = 1;
  crackCards({crackCard(20, 1040.0f, 1.0f, 0.0f)});
  DC0333(w);
  EXPECT_EQ(rcb.status, 0);
  EXPECT_TRUE(listed("COULD NOT FIND THE FIRST REAL ARCH ELEVATION ABOVEELEVATION  1040.00"));
  EXPECT_FALSE(listed("MODIFIED TO REFLECT CRACKING"));
  // With the crack lower down the table lists every elevation.
  radialCantilever(w, {1000.0f, 1020.0f, 1040.0f});
  IPRTC3(47) = 1;
  crackCards({crackCard(20, 1020.0f, 1.0f, 0.0f)});
  DC0333(w);
  EXPECT_TRUE(listed("GEOMETRIC PROPERTIES FOR CANTILEVER 20 MODIFIED TO REFLECT CRACKING"));
  EXPECT_TRUE(listed("PROPERTIES MODIFIED USING ONLY50. PERCENT OF THE DEPTH OF CRACK"));
}

TEST_F(CrackedSectionsTest, TheCrackingPassWorksTheCantileverOnItsCrackedSections) {
  // A crown of five elevations in a pass of cycle 2 with its base cracked
  // 2 ft upstream: its records carry the cracked base (the F set), and a
  // crack card off the arch elevations abandons the problem.
  for (bool offTheList : {false, true}) {
    start();
    Synthetic crown;
    crown.elev = elevations(1000.0f, 10.0f, 5);
    GeometryHead head(crown);
    writeGeometryTape(head, {crown});
    units::tape(4).clear();
    CardUnit& recycle = units::cards(11);
    recycle.clear();
    recycle.write(Card::fromLine(controlCard({{40, 1}})));
    recycle.rewind();
    rdb.crackingMode = 1;
    rdb.cracking.cycle = 2;
    rdb.crackCardUnit = kCrackCards;
    crackCards({crackCard(20, offTheList ? 1005.0f : 1000.0f, 2.0f, 0.0f)});
    runCantileverLink(w, test::problem());
    if (offTheList) {
      EXPECT_EQ(rcb.problem, 9898);
      EXPECT_TRUE(listed(" THIS PROBLEM OCCURRED IN SR3-7"));
      continue;
    }
    ASSERT_NE(rcb.problem, 9898);
    EXPECT_TRUE(listed("CRACKING DATA FOR CANTILEVER 20"));
    const CantileverPart part = readCantileverPart(units::tape(4));
    ASSERT_EQ(part.fault, "");
    ASSERT_EQ(part.cantilevers.size(), 1u);
    const CantileverRecords& r = part.cantilevers[0];
    EXPECT_EQ(r.abutment.T, 8.0f);
    EXPECT_EQ(r.abutment.A, w.crack.FA(1));
    EXPECT_EQ(r.abutment.ZI, w.crack.FZI(1));
    EXPECT_EQ(r.abutment.ZI2, w.crack.PZI(1));
    EXPECT_LT(r.abutment.A, 10.0f);
    // The geometry record lists the top real elevation first: the base last.
    EXPECT_EQ(r.geometry.A(5), w.crack.FA(1));
    EXPECT_EQ(r.geometry.T3(5), w.crack.PT(1));
  }
}

TEST_F(CrackedSectionsTest, TheCrackRatiosOfTheCrackedBase) {
  // The base of the hand row: a = 100 - 10/2 = 95, b = 100 - 2 - 8/2 = 94,
  // q = 1.010638; the rotation constant scales by q (10/8)^2 = 1.579122,
  // the cross terms by q 10/8 = 1.263298, the crown's deflection by q.
  radialCantilever(w, {1000.0f, 1020.0f, 1040.0f});
  const auto sections = std::make_unique<CrackSectionTables>();
  sections->DE(20, 1) = 100.0f;
  sections->DD(20, 1) = 90.0f;
  crackCards({crackCard(20, 1000.0f, 2.0f, 0.0f)});
  DC0333(w);
  ASSERT_EQ(rcb.status, 0);
  float r1 = 0.0f, r2 = 0.0f, r3 = 0.0f;
  DC0345(w, *sections, r1, r2, r3, 4);
  EXPECT_NEAR(r1, 1.579122f, 1e-6f);
  EXPECT_NEAR(r2, 1.263298f, 1e-6f);
  EXPECT_NEAR(r3, 1.010638f, 1e-6f);
}

TEST_F(CrackedSectionsTest, TheCrackZoneNeverWeakensASectionBeyondTheCrackedSection) {
  // A section 120 ft thick, its upstream face 60 ft from the reference line
  // and 500 ft from the apex, arch elevations 60 ft apart. The crack-zone
  // factor g = c tan(1.1 - c/2T) / 60 at the base, 2 c tan(1.1 - c/2T) / 120
  // above it, is held at 1: FA = A - (A - FA of the cracked section) g and
  // PZI likewise, never below the cracked section's own values.
  struct Case {
    float elevation, up, down;
    double g;  // before it is held at 1
  };
  const Case cases[] = {
      {1000.0f, 30.0f, 0.0f, 30.0 * std::tan(0.975) / 60.0},
      {1000.0f, 60.0f, 0.0f, 60.0 * std::tan(0.85) / 60.0},
      {1000.0f, 100.0f, 0.0f, 100.0 * std::tan(1.1 - 100.0 / 240.0) / 60.0},
      {1000.0f, 0.0f, 60.0f, 60.0 * std::tan(0.85) / 60.0},
      {1060.0f, 20.0f, 0.0f, 40.0 * std::tan(1.1 - 20.0 / 240.0) / 120.0},
      {1060.0f, 60.0f, 0.0f, 120.0 * std::tan(0.85) / 120.0},
  };
  const Trapezoid whole = trapezoid(120.0, 500.0, 60.0);
  for (const Case& c : cases) {
    const std::string of = std::to_string(c.elevation) + " up " + std::to_string(c.up) + " down " +
                           std::to_string(c.down);
    radialCantilever(w, {1000.0f, 1060.0f, 1120.0f}, {}, 120.0f, 500.0f, 60.0f);
    crackCards({crackCard(20, c.elevation, c.up, c.down)});
    DC0333(w);
    ASSERT_EQ(rcb.status, 0) << of;
    const int k = c.elevation == 1000.0f ? 1 : 2, p = 2 * k - 1;
    const double depth = c.up + c.down;
    // The cracked strip off the face: the upstream face and the reference
    // line move in with an upstream crack.
    auto cracked = [&](double d) {
      return c.up != 0.0f ? trapezoid(120.0 - d, 500.0 - d, 60.0 - d) : trapezoid(120.0 - d, 500.0, 60.0);
    };
    const Trapezoid full = cracked(depth), part = cracked(depth / 2.0);
    const double g = std::min(c.g, 1.0);
    EXPECT_NEAR(w.crack.FA(p), whole.A - (whole.A - full.A) * g, 2e-5 * whole.A) << of;
    EXPECT_NEAR(w.crack.PZI(k), whole.I - (whole.I - part.I) * g, 2e-5 * whole.I) << of;
    EXPECT_GE(static_cast<double>(w.crack.FA(p)), full.A * (1.0 - 1e-6)) << of;
    EXPECT_GE(static_cast<double>(w.crack.PZI(k)), part.I * (1.0 - 1e-6)) << of;
    EXPECT_LE(w.crack.FA(p), w.cant.A(p)) << of;
    EXPECT_LE(w.crack.PZI(k), w.cant.ZI(k)) << of;
  }

  // The apex of the radial sides inside the section (its upstream face 100
  // ft from it, the section 120 ft thick): cracked 30 ft upstream, the
  // trapezoid left has no positive moment of inertia, and the problem is
  // abandoned with the cantilever and the elevation.
  radialCantilever(w, {1000.0f, 1060.0f, 1120.0f}, {}, 120.0f, 100.0f, 60.0f);
  crackCards({crackCard(20, 1060.0f, 30.0f, 0.0f)});
  DC0333(w);
  EXPECT_EQ(rcb.status, 1);
  EXPECT_TRUE(listed(" CANTILEVER 20 AT ELEVATION  1060.00: THE MOMENT OF INERTIA OF THE CRACKED SECTION IS NOT POSITIVE."));
  EXPECT_TRUE(listed("THIS PROBLEM OCCURRED WHILE PROCESSING SR3-33"));
}
