// Standard geometry driver (GEOS2) and crown tables (DC0130): the crown
// table and grouted arch count, the crown table listing and cards, the
// refusal of more crown entries than the tables hold, and the first-card
// rule settled before any arch is laid out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/run_control.h"
#include "common/units.h"
#include "geometry/arch_layout.h"
#include "geometry/link1_common.h"
#include "geometry/link1_stages.h"
#include "geometry/standard_geometry.h"
#include "geometry_fixtures.h"
#include "tapes/geometry_tape.h"

namespace korva::link1 {
namespace {

using fixtures::find;
using fixtures::lineAt;
using fixtures::PunchFolder;

struct ArchCard {
  float elev;
  int32_t cntrl = 0;
  float phi = 0;
  float linear = 0;
};

// One-centred dam on straight lines: upstream projection 20 - 0.05 (y -
// 900), downstream projection 10 + 0.1 (y - 900), so the half crown
// thickness is 15 + 0.025 (y - 900); both lines of centres 100 ft from the
// axis centre (axis radius 500).
class StandardGeometry : public fixtures::Link1Test {
 protected:
  void SetUp() override {
    const double slopes[4] = {0.05, 0.1, 0.0, 0.0};
    fixtures::setUpStraightLineDam(w, slopes);
  }

  // Both sides take the same angle.
  void cards(const std::vector<ArchCard>& cs) {
    w.arches.NELEV = (int32_t)cs.size();
    for (int j = 1; j <= w.arches.NELEV; ++j) {
      const ArchCard& c = cs[j - 1];
      w.arches.ELEVS(j) = c.elev;
      w.arches.ICNTRL(j) = c.cntrl;
      w.arches.PHIL(j) = c.phi;
      w.arches.PHIR(j) = c.phi;
      w.arches.TL03(j) = c.linear;
    }
  }

  // Base, arches at 950, 1000 and 1100, and a card with procedure control
  // 2 at 975, which makes no crown entry.
  void fiveCards() {
    cards({{900, 1, 0, 1.5f}, {950, 0, 30, 2}, {975, 2, 35, 2.5f}, {1000, 0, 40, 3}, {1100, 0, 50, 4}});
  }

  // n cards, the first the base, the others arches 10 ft apart.
  void manyCards(int n) {
    std::vector<ArchCard> cs = {{900, 1}};
    for (int k = 1; k < n; ++k) cs.push_back({900.0f + 10.0f * (float)k, 0, 5.0f * (float)k});
    cards(cs);
  }

  Tape& tape() { return units::tape(4); }

  std::vector<gtape::ArchSideHeader> headers() {
    tape().rewind();
    std::vector<gtape::ArchSideHeader> hs;
    gtape::ArchSideData d;
    for (;;) {
      gtape::ArchSideHeader h;
      if (gtape::readArchSideHeader(tape(), h) != TapeStatus::Ok) return hs;
      hs.push_back(h);
      if (h.isEnd() || gtape::readWorkArchSideData(tape(), h, d) != TapeStatus::Ok) return hs;
    }
  }
};

TEST_F(StandardGeometry, CrownTableAndGroutedArchCount) {
  struct Case {
    float grout;
    int grouted;  // -2: the grouted-to elevation lies above every crown entry
  };
  const Case cases[] = {{1100, 3}, {1000, 2}, {1050, 2}, {950, 1}, {900, 0}, {850, -1}, {1200, -2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grout);
    SetUp();
    fiveCards();
    GRTEL = c.grout;
    rcb.reason = 0;
    DC0130(w);
    if (c.grouted == -2) {
      EXPECT_EQ(rcb.status, 1);
      EXPECT_EQ(rcb.reason, 15);
      EXPECT_NE(find(" THERE IS NO ITEM IN THE SPECIFIED LIST LARGER THAN THE SEARCH ARGUEMENT."), -1);
      continue;
    }
    ASSERT_EQ(rcb.status, 0);
    EXPECT_EQ(w.layout.groutedArches, c.grouted);
    ASSERT_EQ(w.layout.NCTO, 4);
    const float elev[4] = {900, 950, 1000, 1100};
    const float linear[4] = {1.5f, 2, 3, 4};
    for (int k = 1; k <= 4; ++k) {
      EXPECT_EQ(w.layout.CELEV(k), elev[k - 1]);
      EXPECT_NEAR(w.layout.CTO(k), 15.0 + 0.025 * (double(elev[k - 1]) - 900.0), 1e-4);
      EXPECT_EQ(w.layout.CTL03(k), linear[k - 1]);
    }
    EXPECT_TRUE(units::listing().lines().empty());  // nothing printed without MIO(16)
  }
}

TEST_F(StandardGeometry, CrownTableListingAndCards) {
  PunchFolder folder("korva-standard-geometry-test");
  fiveCards();
  rcb.mio(16) = 1;
  rcb.mio(19) = 1;
  DC0130(w);
  ASSERT_EQ(rcb.status, 0);
  const int title = find("HALF CROWN THICKNESSES AND LINEAR TEMPERATURELOADS ");
  ASSERT_NE(title, -1);
  EXPECT_EQ(lineAt(title).find("HALF"), 35u);  // column 36
  EXPECT_EQ(lineAt(title + 2), std::string(42, ' ') + "ELEVATION      HALF      TEMPERATURE");
  EXPECT_EQ(lineAt(title + 3), std::string(54, ' ') + "THICKNESSES    LOADS");
  EXPECT_EQ(lineAt(title + 4), std::string(42, ' ') + "  900.00      15.00000      1.50");
  EXPECT_EQ(lineAt(title + 7), std::string(42, ' ') + " 1100.00      20.00000      4.00");

  const std::vector<std::string> punch = folder.cards();
  ASSERT_EQ(punch.size(), 4u);  // entries, not cards
  EXPECT_EQ(punch[0], "2  13       900.00  15.00000   1.50000" + std::string(38, ' ') + "  12");
  EXPECT_EQ(punch[2], "2  33      1000.00  17.50000   3.00000" + std::string(38, ' ') + "  12");
  EXPECT_EQ(punch[3].size(), 80u);
}

// The tables and the geometry tape hold 13 crown entries: a fourteenth is
// refused with a message and the problem abandoned, before any arch.
TEST_F(StandardGeometry, MoreThanThirteenCrownEntriesAreRefused) {
  for (int n : {13, 14}) {
    SCOPED_TRACE(n);
    SetUp();
    manyCards(n);
    GRTEL = 1020.0f;  // the thirteenth entry
    GEOS2(w);
    if (n == 13) {
      EXPECT_EQ(rcb.status, 0);
      EXPECT_EQ(w.layout.NCTO, 13);
      EXPECT_EQ(w.layout.groutedArches, 12);
      continue;
    }
    EXPECT_EQ(rcb.status, 99);
    EXPECT_EQ(rcb.reason, 15);
    EXPECT_NE(find("1 THE ELEVATION CARD FOR ELEVATION 1030.00 WOULD MAKE CROWN ENTRY 14. NO MORE THAN 13 ELEVATION "
                   "CARDS WITH PROCEDURE CONTROL 0 OR 1 ARE ALLOWED."),
              -1);
    EXPECT_EQ(tape().records(), 0u);
  }
}

// A first card without procedure control 1 is settled before the arches
// are laid out: the first card is then the base of the crown cantilever
// for the arches too, and not an arch of no section.
TEST_F(StandardGeometry, FirstCardRuleBeforeTheArches) {
  struct Case {
    float elev, phi;
  };
  for (const Case& c : {Case{900, 0}, Case{900, 10}, Case{920, 0}}) {
    SCOPED_TRACE(std::to_string(c.elev) + " " + std::to_string(c.phi));
    SetUp();
    fiveCards();
    w.arches.ICNTRL(1) = 0;
    w.arches.ELEVS(1) = c.elev;
    w.arches.PHIL(1) = w.arches.PHIR(1) = c.phi;
    GEOS2(w);
    EXPECT_EQ(rcb.status, 0);
    EXPECT_EQ(w.arches.ICNTRL(1), 1);
    EXPECT_NE(find(" THE FIRST CARD OF TYPE 7 GEOMETRY WAS NOT PROPERLY FILLED OUT- IT SHOULD HAVE A 1 IN COLUMN 6. /"),
              -1);
    const std::vector<gtape::ArchSideHeader> hs = headers();
    ASSERT_EQ(hs.size(), 7u);  // three arches, two sides each, the end record
    EXPECT_EQ(hs[0].elevation, 950.0f);
    EXPECT_EQ(hs[0].arch, 1);
    EXPECT_EQ(hs[0].sections, 1);
    EXPECT_TRUE(hs[6].isEnd());
    EXPECT_EQ(w.layout.pointsLeft, 5);  // the card with procedure control 2 adds a left point
    EXPECT_EQ(w.layout.pointsRight, 4);
  }
}

TEST_F(StandardGeometry, AbandonedBeforeAnyArchIsLaidOut) {
  struct Case {
    const char* what;
    float grout;
    int32_t firstCard;
    int32_t reason;
    const char* message;
  };
  const Case cases[] = {
      {"grouted above the top", 1200, 1, 15, " A PROBLEM HAS BEEN ENCOUNTERED IN THE TABLE LOOK-UP ROUTINE (SR 1-14)"},
      {"first card no base", 1100, 0, 9,
       " THE FIRST CARD OF TYPE 7 GEOMETRY DID NOT DEFINE THE BASE ELEVATION OF THE CROWN CANTILEVER- THIS IS A "
       "FATAL DIAGONISTIC."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    fiveCards();
    GRTEL = c.grout;
    w.arches.ICNTRL(1) = c.firstCard;
    w.arches.ELEVS(1) = 920.0f;  // not the base elevation
    w.arches.PHIL(1) = w.arches.PHIR(1) = 10.0f;
    GEOS2(w);
    EXPECT_EQ(rcb.status, 99);
    EXPECT_EQ(rcb.reason, c.reason);
    EXPECT_NE(find(c.message), -1);
    EXPECT_EQ(tape().records(), 0u);
    EXPECT_EQ(w.layout.archNumber, 0);
  }
}

}  // namespace
}  // namespace korva::link1
