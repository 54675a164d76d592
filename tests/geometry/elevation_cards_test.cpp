// Elevation cards (TYPE 7) and the plane-of-centres tables: the per-arch
// tables as the later geometry reads them, and the two tables parsed by the
// columns the front end takes from the listing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "common/run_control.h"
#include "common/units.h"
#include "geometry/elevation_cards.h"
#include "geometry/link1_common.h"
#include "geometry_fixtures.h"

namespace korva::link1 {
namespace {

using fixtures::columns;
using fixtures::ElevationCard;
using fixtures::find;
using fixtures::kSentinel;
using fixtures::lineAt;
using fixtures::nextCard;
using fixtures::type5;
using fixtures::type7;

struct PlaneRow {
  double elev, zl, zm, re, ri;
};

// Reads a plane-of-centres table as the front end does: finds the title by
// its columns, skips the three lines after it, and takes `count` rows from
// fixed columns. False when the title is missing or a field is no number.
bool frontEndRead(bool rightSide, int count, std::vector<PlaneRow>& rows) {
  static const std::string kLeft = "PLANE OF CENTERS DATA";
  static const std::string kRight =
      "PLANE OF CENTERS DATA (FOR THE RIGHT SIDE PLANE, OR OUTER PLANE, IF 3 CENTERED GEOMETRY IS USED)";
  const int leftCols[5][2] = {{5, 14}, {61, 70}, {75, 84}, {89, 98}, {103, 112}};
  const int rightCols[5][2] = {{26, 35}, {40, 49}, {55, 64}, {70, 79}, {85, 94}};
  const auto& ls = units::listing().lines();
  size_t k = 0;
  for (; k < ls.size(); ++k) {
    if (rightSide ? columns(ls[k], 10, 119) == kRight : columns(ls[k], 50, 79) == kLeft) break;
  }
  if (k == ls.size()) return false;
  k += 4;
  rows.clear();
  for (int r = 0; r < count; ++r, ++k) {
    if (k >= ls.size()) return false;
    double v[5];
    for (int c = 0; c < 5; ++c) {
      const int* cols = rightSide ? rightCols[c] : leftCols[c];
      std::string t = columns(ls[k], cols[0], cols[1]);
      char* end = nullptr;
      v[c] = std::strtod(t.c_str(), &end);
      if (t.empty() || *end != '\0') return false;
    }
    rows.push_back({v[0], v[1], v[2], v[3], v[4]});
  }
  return true;
}

class ElevationCards : public fixtures::Link1Test {
 protected:
  void SetUp() override {
    fixtures::setUpTwoCentredHeadings(w);
    IVARER = 0;
  }

  // Straight lines, worked out by hand at elevation y:
  //   upstream projection 20 - 0.05 (y - 900); downstream projection 60 -
  //   0.2 (y - 900) up to 1000, then 40 - 0.1 (y - 1000); left lines of
  //   centres 10 and 30 - 0.1 (y - 900); right ones 5 and 25 + 0.05 (y -
  //   900). With shortArc, the left downstream line of centres turns at
  //   1000 into an arc that reaches down to 1050 only.
  // The lines end at lineTop (the top of the dam, or above it).
  double lineTop = 1100;
  std::vector<std::string> description(bool shortArc) {
    const double t = lineTop;
    std::vector<std::string> c = {type5(1, 1, t, 0.05), type5(2, 1, 1000, -0.2), type5(2, 2, t, -0.1)};
    if (shortArc) {
      c.push_back(type5(3, 1, 1000, 0.1));
      c.push_back(type5(3, 2, t, 0, 500, 1100, 50));
    } else {
      c.push_back(type5(3, 1, t, 0));
    }
    c.push_back(type5(4, 1, t, 0.1));
    if (linesOfCentresCode != 0) {
      c.push_back(type5(5, 1, t, 0));
      c.push_back(type5(6, 1, t, -0.05));
    }
    return c;
  }

  // Reads the description, then leaves the elevation cards as the next
  // cards of the working copy.
  void deck(const std::vector<ElevationCard>& archCards, bool shortArc = false, const std::string& after = kSentinel) {
    std::vector<std::string> cards = description(shortArc);
    for (const auto& a : archCards) cards.push_back(type7(a));
    cards.push_back(after);
    fixtures::readDescription(w, cards);
  }
};

TEST_F(ElevationCards, PlaneOfCentresTablesReadBackByTheFrontEnd) {
  rcb.mio(2) = 1;
  deck({{900, "10000"}, {950}, {1000}, {1100}});
  DC0112(w);
  ASSERT_EQ(rcb.status, 0);
  EXPECT_EQ(w.arches.NELEV, 4);
  EXPECT_EQ(KI, 1);
  EXPECT_EQ(nextCard(), kSentinel);

  // elevation, downstream and upstream line of centres, RE, RI
  const PlaneRow left[4] = {
      {900, 10, 30, 490, 430}, {950, 10, 25, 492.5, 440}, {1000, 10, 20, 495, 450}, {1100, 10, 10, 500, 460}};
  const PlaneRow right[4] = {
      {900, 5, 25, 395, 335}, {950, 5, 27.5, 390, 345}, {1000, 5, 30, 385, 355}, {1100, 5, 35, 375, 365}};
  for (bool side : {false, true}) {
    SCOPED_TRACE(side ? "right" : "left");
    std::vector<PlaneRow> rows;
    ASSERT_TRUE(frontEndRead(side, 4, rows));
    for (int r = 0; r < 4; ++r) {
      const PlaneRow& e = side ? right[r] : left[r];
      EXPECT_NEAR(rows[r].elev, e.elev, 1e-4) << r;
      EXPECT_NEAR(rows[r].zl, e.zl, 1e-3) << r;
      EXPECT_NEAR(rows[r].zm, e.zm, 1e-3) << r;
      EXPECT_NEAR(rows[r].re, e.re, 1e-3) << r;
      EXPECT_NEAR(rows[r].ri, e.ri, 1e-3) << r;
    }
  }

  // The columns the front end does not read: thickness and the two
  // projections of the first row.
  const std::string row = lineAt(find("PLANE OF CENTERS DATA") + 4);
  EXPECT_EQ(row.substr(0, 56), "         900.0      80.00000      20.00000      60.00000");
}

TEST_F(ElevationCards, RightSideTableOnlyForTwoCentredDamsWithTheOption) {
  struct Case {
    int code, mio2;
    bool left, right;
    int sideFlag;
  };
  const Case cases[] = {{0, 1, true, false, 0}, {1, 0, false, false, 0}, {1, 1, true, true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("code " + std::to_string(c.code) + " MIO(2) " + std::to_string(c.mio2));
    SetUp();
    linesOfCentresCode = c.code;
    rcb.mio(2) = c.mio2;
    deck({{900, "10000"}, {1100}});
    DC0112(w);
    EXPECT_EQ(rcb.status, 0);
    std::vector<PlaneRow> rows;
    EXPECT_EQ(frontEndRead(false, 2, rows), c.left);
    EXPECT_EQ(frontEndRead(true, 2, rows), c.right);
    EXPECT_EQ(KI, c.sideFlag);
  }
}

TEST_F(ElevationCards, FillsThePerArchTables) {
  rcb.itemp2 = 0;  // uniform loads punched but not in use
  rcb.itemp3 = 1;
  IVARER = 1;
  rcb.mio(13) = 1;
  deck({{900, "10000", 30, 32, 0, 0, 5, 2.5, 2.5, 1.75},
        {1000, "02315", 40.5, 41.25, 45, 46, 6, 3, 2, 2},
        {1100, "00000", 50, 52, 0, 0, 7, 4, 1.5, 1}});
  DC0112(w);
  ASSERT_EQ(rcb.status, 0);
  ASSERT_EQ(w.arches.NELEV, 3);
  EXPECT_FLOAT_EQ(w.arches.ELEVS(2), 1000.0f);
  EXPECT_EQ(w.arches.ICNTRL(1), 1);
  EXPECT_EQ(w.arches.ICNTRL(2), 0);
  EXPECT_EQ(w.arches.ISUPPL(2), 2);
  EXPECT_EQ(w.arches.IABUT(2), 3);
  EXPECT_EQ(w.arches.IWEDGE(2), 1);
  EXPECT_EQ(w.arches.IADJUS(2), 5);
  EXPECT_FLOAT_EQ(w.arches.PHIL(2), 40.5f);
  EXPECT_FLOAT_EQ(w.arches.PHIR(2), 41.25f);
  EXPECT_FLOAT_EQ(w.arches.PHIWL(2), 45.0f);
  EXPECT_FLOAT_EQ(w.arches.PHIWR(2), 46.0f);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(w.arches.TL02(i), 0.0f) << i;
  EXPECT_FLOAT_EQ(w.arches.TL03(2), 3.0f);
  EXPECT_FLOAT_EQ(rcb.comm(5), 2.5f);
  // Punched in psi / 1,000,000, kept in pounds per square foot.
  EXPECT_FLOAT_EQ(w.arches.ERL(1), 360000000.0f);
  EXPECT_FLOAT_EQ(w.arches.ERR(1), 252000000.0f);
  EXPECT_FLOAT_EQ(topElevation, 1100.0f);

  // Controls table: the second arch's row, columns as laid out.
  int k = find("CONTROLS, PHI ANGLES AND TEMPERATURE LOADS");
  ASSERT_GE(k, 0);
  EXPECT_EQ(lineAt(k).find("CONTROLS"), 38u);
  EXPECT_EQ(lineAt(k + 4).substr(0, 47), "                  CNTRL CNTRL CNTRL CNTRL CNTRL");
  const std::string row = lineAt(k + 6);
  EXPECT_EQ(columns(row, 9, 15), "1000.0");
  EXPECT_EQ(row.substr(19, 2), " 3");  // IABUT, columns 20-21
  EXPECT_EQ(row.substr(25, 2), " 1");  // IWEDGE
  EXPECT_EQ(row.substr(31, 2), " 0");  // ICNTRL
  EXPECT_EQ(row.substr(37, 2), " 5");  // IADJUS
  EXPECT_EQ(row.substr(43, 2), " 2");  // ISUPPL
  EXPECT_EQ(row.substr(49, 8), "  40.500");
  EXPECT_EQ(row.substr(61, 8), "  41.250");
  EXPECT_EQ(row.substr(73, 8), "  45.000");
  EXPECT_EQ(row.substr(85, 8), "  46.000");
  EXPECT_EQ(row.substr(97, 5), "  0.0");  // TL02 not in use
  EXPECT_EQ(row.substr(106, 5), "  3.0");

  // Rock moduli as punched.
  k = find("THE MODULUS OF ELASTICITY OF THE ROCK IS CONSIDERED VARIABLE");
  ASSERT_GE(k, 0);
  EXPECT_EQ(lineAt(k).find("THE MODULUS"), 16u);
  EXPECT_EQ(lineAt(k + 7), std::string(46, ' ') + "  900.00      2.50      1.75");
}

TEST_F(ElevationCards, SymmetricDamHalvesTheRadialAnglesAndKeepsItsOwnWedgeAngles) {
  // A first problem leaves wedge angles in the tables ...
  deck({{900, "10000", 40, 44, 10, 12}, {1100, "00000", 40, 44, 10, 12}});
  DC0112(w);
  ASSERT_EQ(rcb.status, 0);

  // ... a symmetric second problem with no wedge angles punched.
  rcb.isym = 1;
  rcb.mio(13) = 1;
  deck({{900, "10000", 40, 44}, {1100, "00000", 40, 44}});
  DC0112(w);
  ASSERT_EQ(rcb.status, 0);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_FLOAT_EQ(w.arches.PHIL(i), 42.0f) << i;
    EXPECT_EQ(w.arches.PHIR(i), 0.0f) << i;
    EXPECT_EQ(w.arches.PHIWL(i), 0.0f) << i;
    EXPECT_EQ(w.arches.PHIWR(i), 0.0f) << i;
  }
  const int k = find("CONTROLS, PHI ANGLES");
  ASSERT_GE(k, 0);
  EXPECT_EQ(lineAt(k + 6).substr(49, 44), "  42.000       0.000       0.000       0.000");
}

TEST_F(ElevationCards, CardAboveTheTopBecomesTheTopOfTheDam) {
  lineTop = 1101;  // the lines reach above the top of the dam
  deck({{900, "10000"}, {1000}, {1100.5}});
  DC0112(w);
  EXPECT_EQ(rcb.status, 0);
  EXPECT_EQ(w.arches.NELEV, 3);
  EXPECT_FLOAT_EQ(topElevation, 1100.5f);
  EXPECT_EQ(nextCard(), kSentinel);
  const int k = find("A TYPE 7 CARD HAS BEEN READ FOR ELEVATION");
  ASSERT_GE(k, 2);
  EXPECT_EQ(lineAt(k),
            "A TYPE 7 CARD HAS BEEN READ FOR ELEVATION 1100.50. THIS ELEVATION IS ABOVE THE DEFINED TOP OF "
            "THE DAM");
  EXPECT_EQ(lineAt(k + 1), "(ELEVATION 1100.00). THIS IS NOT ALLOWABLE");
}

TEST_F(ElevationCards, SixteenthArchBelowTheTopAbandonsTheProblem) {
  std::vector<ElevationCard> cards;
  for (int i = 0; i < 16; ++i) cards.push_back({900.0 + 10 * i, i == 0 ? "10000" : "00000"});
  cards.push_back({1100});
  rcb.mio(2) = 1;
  rcb.mio(13) = 1;
  deck(cards);
  EXPECT_NO_THROW(DC0112(w));
  EXPECT_EQ(rcb.status, 1);
  EXPECT_EQ(w.arches.NELEV, 15);
  EXPECT_FLOAT_EQ(w.arches.ELEVS(15), 1040.0f);
  const int k = find("1 THE ELEVATION CARD FOR ELEVATION 1050.00 WAS READ AFTER 15 ARCHES BELOW THE TOP OF THE DAM.");
  ASSERT_GE(k, 0);
  EXPECT_EQ(lineAt(k + 1), "");
  EXPECT_EQ(lineAt(k + 2),
            "   0 PROCESSING PROBLEMS WERE ENCOUNTERED IN SR1-12.  CONSEQUENTLY THIS RUN IS BEING TERMINATED.");
  // Nothing else is printed after the wrong card: no right-side or controls
  // table.
  EXPECT_EQ(find("CONTROLS, PHI ANGLES"), -1);
  EXPECT_EQ(find("RIGHT SIDE PLANE"), -1);
}

TEST_F(ElevationCards, WrongCardAfterAnArchBelowTheTop) {
  struct Case {
    std::string card, message;
  };
  const Case cases[] = {
      {"8   1 NEXT READER'S CARD",
       "1 THE FORMAT NUMBER (  8) DID NOT CHECKOUT ON AN ELEVATION CARD. IT SHOULD HAVE BEEN 7. "},
      {"*END", "1 THE FORMAT NUMBER (  *) DID NOT CHECKOUT ON AN ELEVATION CARD. IT SHOULD HAVE BEEN 7. "},
      {"7   2", "1 THE LINK NUMBER (  2) DID NOT CHECKOUT ON AN ELEVATION CARD. IT SHOULD HAVE BEEN 1. "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.card);
    SetUp();
    // The last arch card lies 0.01 ft below the top: another is expected.
    deck({{900, "10000"}, {1099.99}}, false, c.card);
    EXPECT_NO_THROW(DC0112(w));
    EXPECT_EQ(rcb.status, 1);
    const int k = find(c.message);
    ASSERT_GE(k, 0);
    EXPECT_EQ(lineAt(k + 2),
              "   0 PROCESSING PROBLEMS WERE ENCOUNTERED IN SR1-12.  CONSEQUENTLY THIS RUN IS BEING TERMINATED.");
  }
}

TEST_F(ElevationCards, LineThatCannotBeEvaluatedAtOneArchTerminatesAfterAllTables) {
  rcb.mio(2) = 1;
  rcb.mio(13) = 1;
  // The short arc of the left downstream line of centres does not reach 1020.
  deck({{900, "10000"}, {1020}, {1100}}, true);
  DC0112(w);
  EXPECT_EQ(rcb.status, 1);
  EXPECT_EQ(w.arches.NELEV, 3);
  EXPECT_EQ(nextCard(), kSentinel);
  const int title = find("PLANE OF CENTERS DATA");
  const int message = find("A PROBLEM WAS ENCOUNTERED WHILE PROCESSING LINE 3 IN SR1-13");
  const int right = find("RIGHT SIDE PLANE");
  const int controls = find("CONTROLS, PHI ANGLES");
  const int end = find("   1 PROCESSING PROBLEMS WERE ENCOUNTERED IN SR1-12.");
  // The message stands among the rows; every table is still printed.
  EXPECT_LT(title, message);
  EXPECT_LT(message, right);
  EXPECT_LT(right, controls);
  EXPECT_LT(controls, end);
  EXPECT_EQ(columns(lineAt(title + 4), 5, 14), "900.0");
  EXPECT_EQ(columns(lineAt(message + 1), 5, 14), "1020.0");
}

}  // namespace
}  // namespace korva::link1
