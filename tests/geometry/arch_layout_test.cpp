// Arch layout (DC0129, DC0128): sections, voussoirs and thicknesses of a
// dam with concentric vertical faces against the closed form, wedges,
// vertical abutments, the listing and card images, and the refusals of a
// side that needs more than the tables or the work tape hold.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/fortran_format.h"
#include "common/run_control.h"
#include "common/units.h"
#include "geometry/arch_layout.h"
#include "geometry/link1_common.h"
#include "geometry_fixtures.h"
#include "tapes/geometry_tape.h"

namespace korva::link1 {
namespace {

using fixtures::find;
using fixtures::kRad;
using fixtures::lineAt;
using fixtures::PunchFolder;

// Axis radius and upstream line of centres (stored value) of the fixture:
// both faces are circles about one centre 100 ft from the axis centre.
constexpr double kAxis = 500.0;
constexpr double kCentre = 100.0;
constexpr double kThickness = 30.0;  // upstream projection 20 + downstream 10

// Angle about the axis centre of the face point at phi about the centre of
// the faces, and back (the triangle axis centre, face centre, axis point).
double axisAngle(double phiDeg) {
  const double phi = phiDeg / kRad;
  return phi - std::asin(std::sin(phi) * kCentre / kAxis);
}
double stationOf(double phiDeg, int side) {
  return side == 0 ? 1000.0 + kAxis * axisAngle(phiDeg) : 1000.0 - kAxis * axisAngle(phiDeg);
}

struct ArchCard {
  float elev;
  int32_t cntrl = 0;
  float phiL = 0, phiR = 0;
  int32_t wedge = 0, abut = 0;
  float wedgeL = 0, wedgeR = 0;
};

class ArchLayoutTest : public fixtures::Link1Test {
 protected:
  // Vertical faces: every slope 0.
  void SetUp() override {
    const double slopes[4] = {0.0, 0.0, 0.0, 0.0};
    fixtures::setUpStraightLineDam(w, slopes);
  }

  void cards(const std::vector<ArchCard>& cs) {
    w.arches.NELEV = (int32_t)cs.size();
    for (int j = 1; j <= w.arches.NELEV; ++j) {
      const ArchCard& c = cs[j - 1];
      w.arches.ELEVS(j) = c.elev;
      w.arches.ICNTRL(j) = c.cntrl;
      w.arches.PHIL(j) = c.phiL;
      w.arches.PHIR(j) = c.phiR;
      w.arches.IWEDGE(j) = c.wedge;
      w.arches.IABUT(j) = c.abut;
      w.arches.PHIWL(j) = c.wedgeL;
      w.arches.PHIWR(j) = c.wedgeR;
    }
  }

  // The base card and arches at 950, 1000 and 1100.
  void threeArches() { cards({{900, 1}, {950, 0, 30, 25}, {1000, 0, 40, 35}, {1100, 0, 50, 45}}); }

  Tape& tape() { return units::tape(4); }

  struct Side {
    gtape::ArchSideHeader h;
    gtape::ArchSideData d;
  };
  // Every arch side on the work tape; `ended` tells whether the arch end
  // record closed them.
  std::vector<Side> readSides(bool& ended) {
    tape().rewind();
    std::vector<Side> sides;
    ended = false;
    for (;;) {
      Side s;
      if (gtape::readArchSideHeader(tape(), s.h) != TapeStatus::Ok) return sides;
      if (s.h.isEnd()) {
        ended = s.h.elevation == 1000.0f;
        return sides;
      }
      EXPECT_EQ(gtape::readWorkArchSideData(tape(), s.h, s.d), TapeStatus::Ok);
      sides.push_back(s);
    }
  }
};

std::string cols(const std::string& s, int a, int b) { return s.size() >= (size_t)b ? s.substr(a - 1, b - a + 1) : ""; }

// The number in columns a..b; NAN when they hold something else.
double num(const std::string& s, int a, int b) {
  const std::string f = cols(s, a, b);
  char* end = nullptr;
  const double v = std::strtod(f.c_str(), &end);
  return f.empty() || *end != '\0' ? std::nan("") : v;
}

TEST_F(ArchLayoutTest, ConcentricFacesMatchTheClosedForm) {
  threeArches();
  w.heading.ICONVS = 4;
  w.heading.IDVOIS = 1;
  DC0129(w);
  ASSERT_EQ(rcb.status, 1);

  bool ended = false;
  std::vector<Side> sides = readSides(ended);
  EXPECT_TRUE(ended);
  ASSERT_EQ(sides.size(), 6u);

  // Card angles of each side, abutment of arch a first at index a.
  const double phiCards[2][4] = {{0, 30, 40, 50}, {0, 25, 35, 45}};
  for (size_t k = 0; k < sides.size(); ++k) {
    const Side& s = sides[k];
    const int arch = (int)k / 2 + 1;
    const int side = (int)k % 2;
    SCOPED_TRACE("arch " + std::to_string(arch) + " side " + std::to_string(side));
    EXPECT_EQ(s.h.arch, arch);
    EXPECT_EQ(s.h.side, side);
    EXPECT_FLOAT_EQ(s.h.elevation, arch == 1 ? 950.0f : arch == 2 ? 1000.0f : 1100.0f);
    const int NV = 5 - arch;  // 4 voussoirs, one fewer for each higher arch
    EXPECT_EQ(s.h.voussoirs, NV);
    EXPECT_EQ(s.h.sections, arch);
    EXPECT_EQ(s.h.adjustedPoints, arch);
    EXPECT_EQ(s.h.thicknesses, arch * NV + 1);
    EXPECT_EQ(s.h.wedge, 0);
    EXPECT_EQ(s.h.verticalAbutment, 0);
    EXPECT_EQ(s.h.delreCount, 0);

    // Stations at the cantilever points, the abutment first; sections
    // between consecutive card angles; their widths add up to the
    // abutment angle.
    double widths = 0;
    for (int p = 1; p <= arch + 1; ++p) {
      EXPECT_NEAR(s.d.STATON(p), stationOf(phiCards[side][arch + 1 - p], side), 2e-3) << p;
    }
    for (int q = 1; q <= arch; ++q) {
      const double expected = (phiCards[side][arch + 1 - q] - phiCards[side][arch - q]) / kRad;
      EXPECT_NEAR(s.d.DELPHI(q), expected, 3e-6) << q;
      EXPECT_NEAR(s.d.ARE(q), 420.0, 1e-4);
      EXPECT_EQ(s.d.ICONT(q), 1);
      widths += double(s.d.DELPHI(q));
    }
    EXPECT_NEAR(widths, phiCards[side][arch] / kRad, 3e-6);
    for (int t = 1; t <= s.h.thicknesses; ++t) EXPECT_NEAR(s.d.THCK(t), kThickness, 1e-3) << t;
    const float average = side == 0 ? w.layout.TAVEL(arch + 1) : w.layout.TAVER(arch + 1);
    EXPECT_NEAR(average, kThickness, 1e-3);
  }

  // Cantilever points and abutment angles for the later stages.
  EXPECT_EQ(w.layout.pointsLeft, 4);
  EXPECT_EQ(w.layout.pointsRight, 4);
  for (int j = 1; j <= 4; ++j) {
    EXPECT_NEAR(w.layout.AAAL(j), axisAngle(phiCards[0][j - 1]), 2e-6) << j;
    EXPECT_NEAR(w.layout.ANGLAR(j), axisAngle(phiCards[1][j - 1]), 2e-6) << j;
  }
  EXPECT_EQ(w.layout.archNumber, 99);
  EXPECT_EQ(w.heading.ICONVS, 1);  // consumed by the three arches
}

TEST_F(ArchLayoutTest, FourEqualSectionsFallAtQuarterAngles) {
  cards({{900, 1}, {950, 0, 20, 20}, {1000, 0, 40, 48}});
  rcb.mio(20) = 4;
  w.heading.ICONVS = 2;
  DC0129(w);
  ASSERT_EQ(rcb.status, 1);
  bool ended = false;
  std::vector<Side> sides = readSides(ended);
  ASSERT_EQ(sides.size(), 4u);
  const Side& s = sides[3];  // right side of the arch at 1000: three points, four sections
  EXPECT_EQ(s.h.sections, 4);
  EXPECT_EQ(s.h.thicknesses, 9);
  for (int q = 1; q <= 4; ++q) {
    EXPECT_NEAR(s.d.DELPHI(q), 12.0 / kRad, 3e-6) << q;
    EXPECT_NEAR(s.d.STATON(q + 1), stationOf(48.0 - 12.0 * q, 1), 2e-3) << q;
  }
}

TEST_F(ArchLayoutTest, ArchTableAndCardImagesKeepTheirColumns) {
  PunchFolder folder("korva-arch-layout-test");
  cards({{900, 1}, {950, 0, 30, 25}});
  rcb.mio(14) = 1;
  rcb.mio(15) = 1;
  rcb.mio(19) = 1;
  w.heading.ICONVS = 2;
  DC0129(w);
  ASSERT_EQ(rcb.status, 1);

  const int title = find("GEOMETRIC PROPERTIES OF THE LEFT  SIDE OF ARCH  1 AT ELEVATION   950.00");
  ASSERT_NE(title, -1);
  EXPECT_EQ(cols(lineAt(title), 1, 25), std::string(25, ' '));  // title from column 26
  const int heading = find("ANGLEPHI");
  ASSERT_GT(heading, title);
  EXPECT_EQ(cols(lineAt(heading), 35, 41), "STATION");
  EXPECT_EQ(cols(lineAt(heading), 76, 84), "THICKNESS");
  // Abutment row, one inner voussoir point, the crown row.
  const std::string abutment = lineAt(heading + 1);
  EXPECT_EQ(abutment.size(), 86u);
  EXPECT_NEAR(num(abutment, 34, 41), stationOf(30, 0), 0.006);
  EXPECT_NEAR(num(abutment, 64, 72), 30.0, 2e-5);
  EXPECT_NEAR(num(abutment, 77, 86), kThickness, 1e-4);
  EXPECT_EQ(cols(abutment, 42, 63), std::string(22, ' '));
  const std::string voussoir = lineAt(heading + 2);
  EXPECT_EQ(cols(voussoir, 1, 76), std::string(76, ' '));
  EXPECT_NEAR(num(voussoir, 77, 86), kThickness, 1e-4);
  const std::string crown = lineAt(heading + 3);
  EXPECT_EQ(cols(crown, 34, 41), " 1000.00");
  EXPECT_EQ(cols(crown, 45, 46), " 1");
  EXPECT_EQ(cols(crown, 50, 59), "  420.0000");
  EXPECT_NEAR(num(crown, 64, 72), 0.0, 2e-5);
  EXPECT_NEAR(num(crown, 77, 86), kThickness, 1e-4);
  EXPECT_NE(find(" THE AVERAGE THICKNESS OF THIS ARCH IS   30.00 FEET."), -1);

  // One arch-side card and two point cards per side.
  const std::vector<std::string> punch = folder.cards();
  ASSERT_EQ(punch.size(), 6u);
  const std::string& arch = punch[0];
  EXPECT_EQ(arch.size(), 80u);
  EXPECT_EQ(cols(arch, 1, 10), "8  1 10000");
  EXPECT_EQ(cols(arch, 11, 25), "  950.000 2 1 1");
  EXPECT_EQ(cols(arch, 77, 80), "  12");
  const std::string& abutmentCard = punch[1];
  EXPECT_EQ(abutmentCard.size(), 80u);
  EXPECT_EQ(cols(abutmentCard, 1, 10), "9  2 10 11");
  EXPECT_NEAR(num(abutmentCard, 11, 21), stationOf(30, 0), 2e-3);
  EXPECT_EQ(cols(abutmentCard, 22, 34), "    420.00000");
  EXPECT_NEAR(num(abutmentCard, 35, 44), 30.0 / kRad, 1e-6);
  for (int f : {45, 56, 67}) EXPECT_NEAR(num(abutmentCard, f, f + 9), kThickness, 1e-4) << f;
  EXPECT_EQ(cols(abutmentCard, 55, 55) + cols(abutmentCard, 66, 66), "  ");
  // The crown point starts no section: its section fields stay blank, and
  // so do the thickness fields beyond the crown thickness.
  EXPECT_EQ(cols(punch[2], 1, 10), "9  3 10 2 ");
  EXPECT_EQ(cols(punch[2], 22, 44), std::string(23, ' '));
  EXPECT_NEAR(num(punch[2], 45, 54), kThickness, 1e-4);
  EXPECT_EQ(cols(punch[2], 55, 76), std::string(22, ' '));
  EXPECT_EQ(cols(punch[3], 7, 7), "1");
}

// A wedge must open outward from the radial abutment whether or not the
// adjacent cantilever moves its radial abutment (wedge code 1 or 2).
TEST_F(ArchLayoutTest, WedgeAngleIsComparedOnEveryWedgePath) {
  struct Case {
    float phi, wedge;
    bool accepted;
  };
  for (const Case& c : {Case{30, 25, false}, Case{30, 30, false}, Case{30, 36, true}}) {
    SCOPED_TRACE(c.wedge);
    SetUp();
    cards({{900, 1}, {950, 0, c.phi, 25, 1, 0, c.wedge}});
    rcb.reason = 0;
    DC0129(w);
    bool ended = false;
    std::vector<Side> sides = readSides(ended);
    if (!c.accepted) {
      EXPECT_EQ(rcb.status, 0);
      EXPECT_EQ(rcb.reason, 8);
      EXPECT_FALSE(ended);
      ASSERT_EQ(sides.size(), 1u);  // the right side has no wedge
      EXPECT_EQ(sides[0].h.side, 1);
      continue;
    }
    ASSERT_EQ(rcb.status, 1);
    ASSERT_EQ(sides.size(), 2u);
    const gtape::ArchSideHeader& h = sides[0].h;
    EXPECT_EQ(h.wedge, 1);
    EXPECT_GT(h.TW, 0.0f);
    EXPECT_GT(h.ALFA, 0.0f);
    EXPECT_GT(h.wedgeIncrement, 0.0f);
    EXPECT_LT(h.wedgeIncrement, double(c.wedge - c.phi) / kRad);
    // The arch reaches the upstream end of the face; the cantilever point
    // is the midpoint of the face.
    EXPECT_NEAR(sides[0].d.DELPHI(1), double(c.phi) / kRad, 3e-6);
    EXPECT_GT(w.layout.ANGLAL(2), axisAngle(c.phi));
    EXPECT_LT(w.layout.ANGLAL(2), axisAngle(c.wedge));
  }
}

TEST_F(ArchLayoutTest, WedgeInsideTheLastPointIsRedefinedToIt) {
  cards({{900, 1}, {950, 0, 30, 25}, {1000, 0, 20, 35, 1, 0, 36}});
  DC0129(w);
  ASSERT_EQ(rcb.status, 1);
  EXPECT_NE(find(" ABUTMENT HAS BEEN REDEFINED TO  30.00"), -1);
  EXPECT_NEAR(w.arches.PHIL(3), 30.0, 1e-4);
  bool ended = false;
  std::vector<Side> sides = readSides(ended);
  ASSERT_EQ(sides.size(), 4u);
  EXPECT_EQ(sides[2].h.wedge, 2);
  EXPECT_GT(w.layout.AAAL(3), w.layout.AAAL(2));
}

TEST_F(ArchLayoutTest, SideWithoutSectionHasTheCrownThickness) {
  // A first card carrying procedure control 0 is an arch whose own point is
  // the only one: neither side has a section.
  cards({{950, 0, 30, 25}});
  rcb.mio(14) = 1;
  DC0129(w);
  ASSERT_EQ(rcb.status, 1);
  bool ended = false;
  std::vector<Side> sides = readSides(ended);
  ASSERT_EQ(sides.size(), 2u);
  for (const Side& side : sides) {
    EXPECT_EQ(side.h.sections, 0);
    EXPECT_EQ(side.h.thicknesses, 1);
  }
  EXPECT_TRUE(std::isfinite(w.layout.TAVEL(1)));
  EXPECT_NEAR(w.layout.TAVEL(1), kThickness, 1e-4);
  EXPECT_EQ(w.layout.pointsLeft, 1);
  EXPECT_NE(find(" THE AVERAGE THICKNESS OF THIS ARCH IS   30.00 FEET."), -1);
}

// A vertical abutment shares the abutment cantilever of the arch below; on
// the lowest arch the only point below is the crown cantilever's, which it
// would move to the abutment. The side is refused and the crown stays.
TEST_F(ArchLayoutTest, VerticalAbutmentOnTheLowestArchIsRefused) {
  cards({{900, 1}, {950, 0, 30, 25, 0, 1}, {1000, 0, 40, 35}});
  DC0129(w);
  EXPECT_EQ(rcb.status, 0);
  EXPECT_NE(find(" THE LEFT  SIDE AT ELEVATION  950.00 CANNOT HAVE A VERTICAL ABUTMENT: NO ARCH BELOW IT HAS AN "
                 "ABUTMENT CANTILEVER TO SHARE. THE PROBLEM IS ABANDONED."),
            -1);
  EXPECT_EQ(find(" THE RIGHT SIDE AT ELEVATION  950.00 CANNOT HAVE A VERTICAL ABUTMENT"), -1);
  EXPECT_EQ(w.layout.AAAL(1), 0.0f);
  bool ended = false;
  readSides(ended);
  EXPECT_FALSE(ended);
}

// A side sharing the abutment cantilever of the arch below has its
// abutment station on that cantilever: one adjusted point more than it has
// sections. Procedure control 7 below gives it a point of its own instead.
TEST_F(ArchLayoutTest, AVerticalAbutmentOnTheCantileverBelowIsAnAdjustedPoint) {
  struct Case {
    const char* what;
    std::vector<ArchCard> cards;
    int32_t sections, adjusted;
  };
  const Case cases[] = {
      {"shared", {{900, 1}, {950, 0, 30, 25}, {1000, 0, 30, 35, 0, 1}}, 1, 2},
      {"own point", {{900, 1}, {950, 0, 30, 25}, {975, 7}, {1000, 0, 36, 35, 0, 1}}, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    cards(c.cards);
    if (c.cards.size() == 4) w.arches.ISUPPL(3) = 1;
    rcb.mio(14) = 1;
    DC0129(w);
    ASSERT_EQ(rcb.status, 1);
    bool ended = false;
    const std::vector<Side> sides = readSides(ended);
    ASSERT_EQ(sides.size(), 4u);
    const gtape::ArchSideHeader& left = sides[2].h;
    EXPECT_EQ(left.verticalAbutment, 1);
    EXPECT_EQ(left.sections, c.sections);
    EXPECT_EQ(left.adjustedPoints, c.adjusted);
    EXPECT_EQ(sides[3].h.adjustedPoints, sides[3].h.sections);  // the right side is plain
    EXPECT_NE(
        find("THIS IS A" + fmt::I(c.sections, 3) + " SECTION ARCH WITH" + fmt::I(c.adjusted, 3) + " ADJUSTED POINTS."),
        -1);
  }
}

TEST_F(ArchLayoutTest, PhiAngleInsideTheLastPointIsReported) {
  cards({{900, 1}, {950, 0, 30, 25}, {1000, 0, 28, 35}, {1100, 0, 50, 45}});
  DC0129(w);
  EXPECT_EQ(rcb.status, 0);
  EXPECT_NE(find(" THERE MAY BE SOMETHING WRONG WITH THE PHI ANGLE ON THE LEFT   SIDE, AT ELEVATION 1000.00."), -1);
  EXPECT_NE(find(" THE PHI ANGLE AT THIS ELEVATION= 28.00.  THE PHI ANGLE AT THE ELEVATION BELOW= 30.00."), -1);
  EXPECT_NE(find(" TO AVOID THIS PROBLEM THE ANGLE MUST BE GREATER THAN   30.00"), -1);
  bool ended = false;
  readSides(ended);
  EXPECT_FALSE(ended);
}

// A negative voussoir reduction raises the voussoirs from arch to arch:
// the side whose thicknesses would pass the 289 the tables and the work
// tape hold is refused, the sides before it are kept.
TEST_F(ArchLayoutTest, TooManyThicknessValuesAreRefused) {
  cards({{900, 1},
         {920, 0, 10, 10},
         {940, 0, 20, 20},
         {960, 0, 30, 30},
         {980, 0, 40, 40},
         {1000, 0, 50, 50},
         {1100, 0, 60, 60}});
  w.heading.ICONVS = 12;
  w.heading.IDVOIS = -20;
  DC0129(w);
  EXPECT_EQ(rcb.status, 0);
  bool ended = false;
  std::vector<Side> sides = readSides(ended);
  EXPECT_FALSE(ended);
  ASSERT_EQ(sides.size(), 8u);  // arches of 13, 65, 157 and 289 thicknesses
  EXPECT_EQ(sides[7].h.voussoirs, 72);
  EXPECT_EQ(sides[7].h.thicknesses, 289);
  EXPECT_NE(find("HOLD 461 THICKNESS VALUES, BUT THE GEOMETRY TAPE CARRIES 0 TO 289."), -1);
}

// More sections than the work tape carries, or more cantilever points
// than the tables hold: the side is refused before any table is filled.
TEST_F(ArchLayoutTest, SidesBeyondTheTablesAreRefused) {
  struct Case {
    int preloaded;
    const char* message;
  };
  for (const Case& c : {Case{15, "HOLD 15 SECTIONS, BUT THE GEOMETRY TAPE CARRIES 0 TO 14."},
                        Case{30, "NEEDS MORE THAN 30 CANTILEVER POINTS"}}) {
    SCOPED_TRACE(c.preloaded);
    SetUp();
    cards({{900, 1}, {1000, 0, 80, 0}});
    for (int p = 1; p <= c.preloaded; ++p) w.layout.AAAL(p) = 0.01f * (float)(p - 1);
    w.layout.pointsLeft = c.preloaded;
    KI = 0;
    DC0128(w, 2);
    EXPECT_EQ(rcb.status, 2);
    EXPECT_NE(find(c.message), -1);
    EXPECT_EQ(tape().records(), 0u);
    EXPECT_LE(w.layout.pointsLeft, kMaxCantileverPoints);
  }
}

}  // namespace
}  // namespace korva::link1
