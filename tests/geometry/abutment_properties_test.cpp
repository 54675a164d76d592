// Abutment properties: the control code of every kind of elevation card,
// the properties of concentric faces with and without a wedge, the table
// and the card images, and a deck whose abutment points agree with the
// arches and cantilevers that were laid out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/run_control.h"
#include "common/tape.h"
#include "common/units.h"
#include "geometry/abutment_properties.h"
#include "geometry/arch_layout.h"
#include "geometry/cantilever_layout.h"
#include "geometry/elevation_cards.h"
#include "geometry/line_elements.h"
#include "geometry/link1_common.h"
#include "geometry_fixtures.h"
#include "tapes/geometry_tape.h"

namespace korva::link1 {
namespace {

using fixtures::columns;
using fixtures::ElevationCard;
using fixtures::find;
using fixtures::kRad;
using fixtures::num;
using fixtures::PunchFolder;
using fixtures::straightType5;
using fixtures::type7;

struct ArchCard {
  float elev;
  int32_t c = 0;
  float phiL = 0, phiR = 0;
  int32_t suppl = 0, wedge = 0;
  float wedgeL = 0, wedgeR = 0;
  int32_t verticalL = 0, verticalR = 0;
};

void cards(Work& w, const std::vector<ArchCard>& cs) {
  w.arches = ArchTables{};
  w.layout = ArchLayout{};
  w.arches.NELEV = (int32_t)cs.size();
  for (int j = 1; j <= w.arches.NELEV; ++j) {
    const ArchCard& c = cs[j - 1];
    w.arches.ELEVS(j) = c.elev;
    w.arches.ICNTRL(j) = c.c;
    w.arches.PHIL(j) = c.phiL;
    w.arches.PHIR(j) = c.phiR;
    w.arches.ISUPPL(j) = c.suppl;
    w.arches.IWEDGE(j) = c.wedge;
    w.arches.PHIWL(j) = c.wedgeL;
    w.arches.PHIWR(j) = c.wedgeR;
    w.arches.ERL(j) = 1.0e8f * j;
    w.arches.ERR(j) = 2.0e8f * j;
    // Concentric faces: the angle about the axis centre is the card angle.
    w.layout.ANGLAL(j) = (float)(double(c.phiL) / kRad);
    w.layout.ANGLAR(j) = (float)(double(c.phiR) / kRad);
    w.layout.IVABTL(j) = c.verticalL;
    w.layout.IVABTR(j) = c.verticalR;
  }
}

class AbutmentProperties : public fixtures::Link1Test {
 protected:
  // Concentric faces (axis radius 500, RE 510, RI 480, 30 ft thick).
  void SetUp() override {
    fixtures::setUpConcentricDam(w);
    rcb.l2 = 4;
    rcb.problem = 3;
    GRTEL = 1100.0f;
    w.heading.BASSTA = 1000.0f;
  }

  void bothSides() {
    KI = 0;
    DC0125(w);
    KI = 1;
    DC0125(w);
  }
};

TEST_F(AbutmentProperties, ControlCodeOfEveryKindOfCard) {
  // One elevation card; the code of its point on each side, -1 for none.
  struct Case {
    int32_t c, suppl, verticalL, verticalR;
    int32_t left, right;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 0, 0},                         // arch abutment and cantilever base
      {1, 0, 0, 0, 1, -1},                        // base of the crown cantilever
      {2, 0, 0, 0, 1, -1},                        // cantilever on the left only
      {3, 0, 0, 0, -1, -1},                       // nothing
      {4, 0, 0, 0, -1, 1},                        // cantilever on the right only
      {5, 0, 0, 0, 1, 1},                         // cantilevers, no arch
      {6, 0, 0, 0, -1, -1}, {7, 0, 0, 0, 2, -1},  // supplementary point on the left
      {7, 1, 0, 0, 2, -1},  {7, 2, 0, 0, -1, 2},  // on the right
      {7, 3, 0, 0, 2, 2},                         // on both sides
      {7, 3, 1, 1, 2, 2},                         // a supplementary point is never a vertical abutment
      {8, 0, 0, 0, -1, -1},                       // neither an arch nor a cantilever: no point
      {9, 0, 0, 0, -1, -1}, {0, 0, 1, 0, 3, 0},   // vertical abutment on the left
      {5, 0, 0, 1, 1, 3},                         // vertical abutment on the right
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("control " + std::to_string(k.c) + " suppl " + std::to_string(k.suppl) + " vertical " +
                 std::to_string(k.verticalL) + std::to_string(k.verticalR));
    w.abut = AbutmentPoints{};
    cards(w, {{1000, k.c, 30, 35, k.suppl, 0, 0, 0, k.verticalL, k.verticalR}});
    bothSides();
    EXPECT_EQ(w.abut.NPTL, k.left < 0 ? 0 : 1);
    EXPECT_EQ(w.abut.NPTR, k.right < 0 ? 0 : 1);
    if (k.left >= 0) {
      EXPECT_EQ(w.abut.IABUTL(1), k.left);
    }
    if (k.right >= 0) {
      EXPECT_EQ(w.abut.IABUTR(1), k.right);
    }
  }
}

TEST_F(AbutmentProperties, ConcentricFacesWithAndWithoutAWedge) {
  // A wedge on the left of the top arch, from the upstream face at 40
  // degrees to the downstream face at 50.
  cards(w, {{900, 1}, {1000, 0, 30, 35}, {1100, 0, 40, 45, 0, 1, 50, 0}});
  rcb.mio(10) = 1;
  PunchFolder folder("abutment-cards");
  rcb.mio(19) = 1;
  bothSides();
  ASSERT_EQ(w.abut.NPTL, 3);
  ASSERT_EQ(w.abut.NPTR, 2);

  // The wedge face E1-P2 and its midpoint, in the plane of the arch.
  const double e1x = 510 * std::sin(40 / kRad), e1y = 510 * std::cos(40 / kRad);
  const double p2x = 480 * std::sin(50 / kRad), p2y = 480 * std::cos(50 / kRad);
  const double face = std::hypot(e1x - p2x, e1y - p2y);
  const double mid = std::atan2((e1x + p2x) / 2, (e1y + p2y) / 2);

  // Side, point: elevation, code, length RO x PHI (RO = 510 - 15), arch
  // and cantilever thickness, rock modulus.
  struct Expect {
    float elev;
    int32_t code;
    double length, ta, tc;
    float er;
  };
  const Expect left[3] = {
      {900, 1, 0, 30, 30, 1.0e8f}, {1000, 0, 495 * 30 / kRad, 30, 30, 2.0e8f}, {1100, 0, 495 * mid, face, 30, 3.0e8f}};
  const Expect right[2] = {{1000, 0, 495 * 35 / kRad, 30, 30, 4.0e8f}, {1100, 0, 495 * 45 / kRad, 30, 30, 6.0e8f}};
  for (int side = 0; side <= 1; ++side) {
    for (int i = 1; i <= w.abut.count(side); ++i) {
      SCOPED_TRACE("side " + std::to_string(side) + " point " + std::to_string(i));
      const Expect& e = side == 0 ? left[i - 1] : right[i - 1];
      EXPECT_FLOAT_EQ(w.abut.elev(side)(i), e.elev);
      EXPECT_EQ(w.abut.code(side)(i), e.code);
      EXPECT_NEAR(w.abut.length(side)(i), e.length, 2e-3);
      EXPECT_NEAR(w.abut.archThickness(side)(i), e.ta, 1e-3);
      EXPECT_NEAR(w.abut.cantileverThickness(side)(i), e.tc, 1e-3);
      EXPECT_NEAR(w.abut.raxisOverRa(side)(i), 500.0 / 495.0, 1e-6);  // RAXIS / (RE - TC / 2)
      EXPECT_FLOAT_EQ(w.abut.rockModulus(side)(i), e.er);
    }
  }

  // The tables: the left heading starts in column 34 and is the one the
  // front end stops its search at; one row per point.
  const auto& ls = units::listing().lines();
  for (int side = 0; side <= 1; ++side) {
    const std::string title = side == 0 ? "GEOMETRIC PROPERTIES AT THE ABUTMENT ON THE LEFT SIDE"
                                        : "GEOMETRIC PROPERTIES AT THE ABUTMENT ON THE RIGHT SIDE";
    const int h = find(title);
    ASSERT_GE(h, 0);
    EXPECT_EQ(ls[h].find("GEOMETRIC"), 33u);
    EXPECT_EQ(columns(ls[h], 1, 90), title);
    EXPECT_EQ(ls[h + 3], std::string(30, ' ') + "ELEV   CON   LENGTH        ARCH       CANTILEVER     RAXIS/RA");
    EXPECT_EQ(ls[h + 4], std::string(37, ' ') + "TRL" + std::string(18, ' ') + "ABUTMENT THICKNESS");
    for (int i = 1; i <= w.abut.count(side); ++i) {
      const std::string& row = ls[h + 4 + i];
      SCOPED_TRACE(row);
      EXPECT_EQ(num(row, 29, 36), std::round(w.abut.elev(side)(i) * 100) / 100);
      EXPECT_EQ(num(row, 38, 39), w.abut.code(side)(i));
      EXPECT_NEAR(num(row, 41, 50), w.abut.length(side)(i), 5e-5);
      EXPECT_NEAR(num(row, 55, 64), w.abut.archThickness(side)(i), 5e-5);
      EXPECT_NEAR(num(row, 69, 78), w.abut.cantileverThickness(side)(i), 5e-5);
      EXPECT_NEAR(num(row, 83, 92), w.abut.raxisOverRa(side)(i), 5e-8);
      EXPECT_EQ(row.size(), 92u);
    }
    const size_t after = h + 5 + w.abut.count(side);
    EXPECT_TRUE(after == ls.size() || ls[after].empty()) << "rows end with the side's points";
  }

  // One card image per point, left points first, in the layout the
  // foundation stage reads.
  const std::vector<std::string> cs = folder.cards();
  ASSERT_EQ(cs.size(), 5u);
  EXPECT_EQ(cs[0], "7  12 01    900.00    0.00000  30.00000  30.00000 1.010100960.10000000E+09     3");
  EXPECT_EQ(cs[1].substr(0, 18), "7  22 00   1000.00");
  EXPECT_NEAR(num(cs[2], 19, 29), 495 * mid, 2e-3);
  EXPECT_NEAR(num(cs[2], 30, 39), face, 1e-3);
  EXPECT_EQ(cs[3].substr(0, 18), "7  12 10   1000.00");
  EXPECT_EQ(columns(cs[4], 61, 74), "0.60000000E+09");
  EXPECT_EQ(cs[4].substr(76, 4), "   3");
}

// A deck with procedure control 8 at 1000: no arch, no cantilever and no
// abutment point there, so that the constant sets that links 4 and 3 take
// in the order of the arches and cantilevers line up with them.
TEST_F(AbutmentProperties, PointsAgreeWithTheArchesAndCantileversOfADeck) {
  linesOfCentresCode = 0;
  w.heading.USPAB = 10.0f;
  w.heading.DSPAB = 20.0f;
  w.heading.B2ABL = 0.0f;
  w.heading.B1ABL = 0.0f;
  std::vector<std::string> deck;
  for (int line = 1; line <= 4; ++line) deck.push_back(straightType5(line, 1, 1100, 0.0));
  for (const ElevationCard& e :
       {ElevationCard{900, "10000", 0, 0}, ElevationCard{950, "00000", 30, 30}, ElevationCard{1000, "80000", 35, 35},
        ElevationCard{1050, "00000", 40, 40}, ElevationCard{1100, "00000", 45, 45}})
    deck.push_back(type7(e));
  fixtures::loadCards(deck);
  DC0104(w);
  ASSERT_EQ(rcb.status, 0);
  DC0112(w);
  ASSERT_EQ(rcb.status, 0);
  ASSERT_EQ(w.arches.NELEV, 5);
  DC0129(w);
  ASSERT_EQ(rcb.status, 1);
  DC0131(w);
  ASSERT_EQ(rcb.status, 0);
  bothSides();

  // Arch sides and cantilever bases of each side, from the work tape.
  std::vector<float> archSides[2], cantileverBases[2];
  Tape& t = units::tape(4);
  t.rewind();
  for (;;) {
    gtape::ArchSideHeader h;
    ASSERT_EQ(gtape::readArchSideHeader(t, h), TapeStatus::Ok);
    if (h.isEnd()) break;
    gtape::ArchSideData d;
    ASSERT_EQ(gtape::readWorkArchSideData(t, h, d), TapeStatus::Ok);
    archSides[h.side].push_back(h.elevation);
  }
  for (;;) {
    gtape::CantileverHeader h;
    ASSERT_EQ(gtape::readCantileverHeader(t, h), TapeStatus::Ok);
    if (h.isEnd()) break;
    gtape::CantileverData d;
    ASSERT_EQ(gtape::readCantileverData(t, h, d), TapeStatus::Ok);
    cantileverBases[h.number >= 20 ? 0 : 1].push_back(d.ELEVT(1));
  }

  for (int side = 0; side <= 1; ++side) {
    SCOPED_TRACE(side == 0 ? "left" : "right");
    // Points with arch constants (codes 0 and 3) are the arch abutments;
    // points with cantilever constants (codes 0 and 1) are the cantilever
    // bases and, last, the abutment of the top arch.
    std::vector<float> archPoints, cantileverPoints, all;
    for (int i = 1; i <= w.abut.count(side); ++i) {
      const int32_t code = w.abut.code(side)(i);
      const float e = w.abut.elev(side)(i);
      all.push_back(e);
      if (code == 0 || code == 3) archPoints.push_back(e);
      if ((code == 0 || code == 1) && e < 1100.0f) cantileverPoints.push_back(e);
    }
    EXPECT_EQ(archPoints, archSides[side]);
    EXPECT_EQ(cantileverPoints, cantileverBases[side]);
    EXPECT_EQ(std::count(all.begin(), all.end(), 1000.0f), 0);
  }
  EXPECT_EQ(archSides[0], (std::vector<float>{950, 1050, 1100}));
  EXPECT_EQ(cantileverBases[0], (std::vector<float>{900, 950, 1050}));
  EXPECT_EQ(cantileverBases[1], (std::vector<float>{950, 1050}));
}

}  // namespace
}  // namespace korva::link1
