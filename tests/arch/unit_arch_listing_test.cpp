// Unit arch data listing of one load: the columns of a load filled by
// hand, the load and column headings, the card images on unit 7, and the
// illegal branches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arch/arch_control.h"
#include "arch/arch_fixtures.h"
#include "arch/arch_input.h"
#include "arch/arch_stations.h"
#include "arch/crown_equations.h"
#include "arch/load_loops.h"
#include "common/run_control.h"
#include "common/units.h"
#include "test_support.h"

namespace korva::link4 {
namespace {

using fixtures::PunchFolder;

// Arch number and elevation here repeat IARCH and ELEV from fillLoad; change them together.
const std::string kTitle =
    std::string(20, ' ') + " UNIT ARCH DATA FOR THE LEFT HALF OF ARCH  NO.  3 AT ELEVATION  1234.50";
// Columns after the station run ZM, ZH, ZV, D2, D3, D1, so D1 is printed last.
const std::string kFirstRow =
    "        123.50   0.15000000E+04  -0.25050000E+03   0.00000000E+00   0.97656250E-03  -0.62500000E-01   "
    "0.76293945E-05";
// The card carries only the station and D2, D3, D1, with no moment, thrust or shear. The
// nine-character run date is cut to eight, which keeps the problem number in columns 75-80.
const std::string kFirstCard = "7 3 1 1 22   123.500 0.97656250E-03-0.62500000E-01 0.76293945E-05 21-DEC-2    12";
const std::string kIllegal =
    std::string(20, ' ') + " PROGRAM TERMINATED DUE TO TAKING AN ILLEGAL BRANCH IN SUBROUTINE 0416 ";

// Arch 3 at elevation 1234.5, two stations on the left, one on the right,
// a radial triangular load at left point 1 (load number 22). Point 1 of the
// left half carries the values of kFirstRow; the other points carry their
// station (10 x point, right half negative) in every column.
void fillLoad(Work& w, int32_t isym) {
  // The reset comes first and sets the stage for the values below. A test makes its own changes
  // after fillLoad, which would otherwise overwrite them.
  test::resetEngine();
  rcb.isym = isym;
  rcb.problem = 12;
  rcb.runDate.set("21-DEC-26");
  w.archctl.IARCH = 3;
  w.input.ELEV = 1234.5f;
  // NL counts segments, so the left half has NL + 1 = 3 points, from the abutment at 1 to the
  // crown at 3. With NR = 1 the right half has two.
  w.stations.NL = 2;
  w.stations.NR = 1;
  LC() = 1;
  w.currentLoad.LT = 1;
  w.currentLoad.LN = 22;
  w.currentLoad.LSTAT = 123.5f;
  IABFOR() = 0;
  IABSID() = 6;
  IDTLST() = 0;
  // All table points are filled, not only those in use, so a row taken from a wrong point shows by
  // its value. The crown is 30 on the left and -20 on the right, which tells the halves apart.
  for (int p = 1; p <= kStationPoints; ++p) {
    w.stations.STATNL(p) = 10.0f * p;
    w.stations.STATNR(p) = -10.0f * p;
    for (auto* a : {&w.totalsL.ZM, &w.totalsL.ZH, &w.totalsL.ZV, &w.totalsL.D2, &w.totalsL.D3, &w.totalsL.D1})
      (*a)(p) = 10.0 * p;
    for (auto* a : {&w.totalsR.ZM, &w.totalsR.ZH, &w.totalsR.ZV, &w.totalsR.D2, &w.totalsR.D3, &w.totalsR.D1})
      (*a)(p) = -10.0 * p;
  }
  // These six values must follow the loop, which also writes point 1. They differ from each other,
  // so exchanged columns would show in the first row; the plain rows cannot reveal that.
  w.stations.STATNL(1) = 123.5f;
  w.totalsL.ZM(1) = 1500.0f;
  w.totalsL.ZH(1) = -250.5f;
  w.totalsL.ZV(1) = 0.0f;
  // The three deflections are negative powers of two in magnitude (2^-10, 2^-4, 2^-17), held
  // exactly in binary, so the expected digits do not depend on rounding when stored.
  w.totalsL.D2(1) = 0.0009765625f;
  w.totalsL.D3(1) = -0.0625f;
  w.totalsL.D1(1) = 7.62939453125e-06f;
}

const std::vector<std::string>& listing() { return units::listing().lines(); }

// A row whose every column holds v (station F8.2, values E15.8).
std::string plainRow(const std::string& station, const std::string& e) {
  // Both arguments come already padded, the station to 8 characters and the value to 15, with room
  // for a sign; the helper adds only the blanks between columns.
  std::string s = "      " + station;
  for (int k = 0; k < 6; ++k) s += "  " + e;
  return s;
}

class UnitArchListing : public fixtures::Link4Test {};

TEST_F(UnitArchListing, NonsymmetricLoadListsBothHalvesAndPunchesOneCardPerPoint) {
  PunchFolder punch("unit-arch-listing");
  fillLoad(w, 0);
  IOC(35) = 1;
  // A status that DS0416 does not use for success here, so the 1 checked below must have been set
  // by the call.
  rcb.status = 7;
  DS0416(w);
  EXPECT_EQ(rcb.status, 1);

  // The whole listing is compared, blank lines included. The left half runs abutment to crown and
  // the right half crown to abutment, so the crown is listed twice, once from each half's tables.
  const std::vector<std::string> expected = {
      "",
      "",
      kTitle,
      "",
      std::string(21, ' ') + "RADIAL UNIT TRIANGULAR LOAD NO. 22  PEAKING AT STATION    123.50",
      "",
      std::string(72, ' ') + "RADIAL         TANGENTIAL        ANGULAR",
      "      STATION        MOMENTS          THRUSTS          SHEARS         DEFLECTION       DEFLECTION       "
      "DEFLECTION",
      kFirstRow,
      plainRow("   20.00", " 0.20000000E+02"),
      plainRow("   30.00", " 0.30000000E+02"),
      "",
      "",
      std::string(20, ' ') + " DATA FOR THE RIGHT HALF OF THE ARCH ",
      "",
      plainRow("  -20.00", "-0.20000000E+02"),  // the crown point first
      plainRow("  -10.00", "-0.10000000E+02"),  // the right abutment last
  };
  EXPECT_EQ(listing(), expected);

  // Left points 1 to 3, then right point 1 (the crown is not repeated).
  const std::vector<std::string> cards = punch.cards();
  // NL + 1 + NR = 3 + 1 cards. ASSERT stops the test before the indexing below can run past the
  // end.
  ASSERT_EQ(cards.size(), 4u);
  EXPECT_EQ(cards[0], kFirstCard);
  EXPECT_EQ(cards[2], "7 3 1 1 22    30.000 0.30000000E+02 0.30000000E+02 0.30000000E+02 21-DEC-2    12");
  EXPECT_EQ(cards[3], "7 3 1 1 22   -10.000-0.10000000E+02-0.10000000E+02-0.10000000E+02 21-DEC-2    12");
  for (const std::string& c : cards) EXPECT_EQ(c.size(), 80u);
}

TEST_F(UnitArchListing, FullHalvesPunchThirtySevenCards) {
  PunchFolder punch("unit-arch-listing");
  fillLoad(w, 0);
  // 18 segments is the largest half used; 19 is refused in the illegal-branch test. The cards are
  // 19 left points plus 18 right points without the crown, 37 in all.
  w.stations.NL = 18;
  w.stations.NR = 18;
  IOC(35) = 1;
  DS0416(w);
  EXPECT_EQ(rcb.status, 1);
  EXPECT_EQ(punch.cards().size(), 37u);
}

TEST_F(UnitArchListing, SymmetricArchListsTheLeftHalfOnlyAndPunchesNothing) {
  PunchFolder punch("unit-arch-listing");
  fillLoad(w, 1);
  // Digit 35 is set as in the nonsymmetric tests, so the empty deck below is due to ISYM.
  IOC(35) = 1;
  DS0416(w);
  EXPECT_EQ(rcb.status, 1);
  // Eight heading and blank lines, then the three left points.
  ASSERT_EQ(listing().size(), 11u);
  EXPECT_EQ(listing()[2], kTitle);
  EXPECT_EQ(listing()[8], kFirstRow);
  EXPECT_EQ(listing().back(), plainRow("   30.00", " 0.30000000E+02"));
  EXPECT_TRUE(punch.cards().empty());
}

TEST_F(UnitArchListing, LoadHeadingsAndCardClassDigits) {
  struct Case {
    int32_t lc, lt, iabsid, iabfor, concentrated;
    std::string heading;
    // The class is LC itself, except that a triangular load (LC 1) becomes 2 when digit 10 makes
    // it concentrated. The last case shows that digit 10 leaves a temperature load at 3.
    std::string classDigit;  // columns 6-7 of the cards
  };
  const std::string x20(20, ' '), x21(21, ' ');
  // LT picks the first word (1 RADIAL, 2 TANGEN, 3 TWIST, 4 MOVE), IABSID the side (6 left, 7
  // right) and IABFOR the last word (0 MOVE, 1 FORCE). The uneven blanks and commas are part of
  // the expected text.
  const std::vector<Case> cases = {
      {2, 1, 6, 1, 0, x20 + "RADIAL CONCENTRATED LOAD ACTING AT THE  LEFTABUTMENT DUE TO A UNIT , FORCE", " 2"},
      {2, 2, 7, 0, 0, x20 + "TANGEN CONCENTRATED LOAD ACTING AT THE RIGHTABUTMENT DUE TO A UNIT ,  MOVE", " 2"},
      {2, 4, 7, 1, 0, x20 + "  MOVE CONCENTRATED LOAD ACTING AT THE RIGHTABUTMENT DUE TO A UNIT , FORCE", " 2"},
      {3, 1, 6, 0, 0, x20 + " TEMPERATURE CHANGE IN THE ARCH ", " 3"},
      {4, 0, 6, 0, 0, x20 + " UNIFORM RADIAL LOAD TO BE USED FOR CROWN ANALYSIS OR FOR CHECKING ", " 4"},
      {1, 3, 6, 0, 0, x21 + " TWIST UNIT TRIANGULAR LOAD NO. 22  PEAKING AT STATION    123.50", " 1"},
      {1, 2, 6, 0, 1, x21 + "TANGEN UNIT CONCENTRATED LOAD NO. 22 ACTING AT STATION   123.50", " 2"},
      {3, 1, 6, 0, 1, x20 + " TEMPERATURE CHANGE IN THE ARCH ", " 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heading);
    PunchFolder punch("unit-arch-listing");
    // Each case starts from a fresh load, because a listing left by the previous case would shift
    // the line indexes.
    fillLoad(w, 0);
    LC() = c.lc;
    w.currentLoad.LT = c.lt;
    IABSID() = c.iabsid;
    IABFOR() = c.iabfor;
    IOC(10) = c.concentrated;
    IOC(35) = 1;
    DS0416(w);
    EXPECT_EQ(rcb.status, 1);
    ASSERT_GT(listing().size(), 5u);
    EXPECT_EQ(listing()[4], c.heading);
    const std::vector<std::string> cards = punch.cards();
    ASSERT_EQ(cards.size(), 4u);
    // substr counts from 0, so this is columns 6-7; the load type checked next is in columns 4-5.
    EXPECT_EQ(cards[0].substr(5, 2), c.classDigit);
    EXPECT_EQ(cards[0].substr(3, 2), (c.lt < 10 ? " " : "") + std::to_string(c.lt));
  }
}

TEST_F(UnitArchListing, ExternalForcesModeUsesItsHeadingsAndStillPunches) {
  PunchFolder punch("unit-arch-listing");
  fillLoad(w, 0);
  // Mode 1 changes the headings only. Despite the signs in the new column titles, the row and the
  // card keep the values and signs of mode 0.
  IDTLST() = 1;
  IOC(35) = 1;
  DS0416(w);
  EXPECT_EQ(rcb.status, 1);
  EXPECT_EQ(listing()[6], std::string(40, ' ') + "EXTERNAL FORCES AND TOTAL D-TERMS");
  EXPECT_EQ(listing()[7],
            "      STATION        MOMENTS          THRUSTS          SHEARS           -D2            + OR -D3         "
            "- OR +D1");
  EXPECT_EQ(listing()[8], kFirstRow);
  const std::vector<std::string> cards = punch.cards();
  ASSERT_EQ(cards.size(), 4u);
  EXPECT_EQ(cards[0], kFirstCard);
}

TEST_F(UnitArchListing, IllegalBranchesCutTheListingShort) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas below cannot capture; they reach the load through
    // the Work argument or the global accessors.
    void (*spoil)(Work&);
    // The count shows how far DS0416 got: 0 before any output, 3 after the title, 6 after the load
    // heading and its blank line, 11 after the three left rows.
    size_t linesBefore;  // lines printed before the message
  };
  const std::vector<Case> cases = {
      {"negative abutment-force flag",
       [](Work&) {
         LC() = 2;
         IABFOR() = -1;
       },
       3},
      {"side word outside the table",
       [](Work&) {
         LC() = 2;
         IABSID() = 8;
       },
       3},
      {"load type outside the table", [](Work& work) { work.currentLoad.LT = 0; }, 3},
      {"negative listing mode", [](Work&) { IDTLST() = -1; }, 6},
      {"negative ISYM after the left rows", [](Work&) { rcb.isym = -1; }, 11},
      {"half beyond the point tables", [](Work& work) { work.stations.NR = 19; }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PunchFolder punch("unit-arch-listing");
    fillLoad(w, 0);
    IOC(35) = 1;
    // The spoiling comes last, since fillLoad would restore the legal values.
    c.spoil(w);
    DS0416(w);
    EXPECT_EQ(rcb.status, 0);
    // The message adds six lines, its text being the fourth. For a bad load type that gives 3 + 6
    // = 9 lines, with the text at index 6.
    ASSERT_EQ(listing().size(), c.linesBefore + 6);
    EXPECT_EQ(listing()[c.linesBefore + 3], kIllegal);
    // No card may be punched even when the left rows were already listed, so punching has to wait
    // until the ISYM branch is passed.
    EXPECT_TRUE(punch.cards().empty());
  }
}

}  // namespace
}  // namespace korva::link4
