// Reading the TYPE 5 line-element cards and evaluating the faces and lines
// of centres, against circles and straight lines worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/run_control.h"
#include "common/units.h"
#include "geometry/line_elements.h"
#include "geometry/link1_common.h"
#include "geometry_fixtures.h"

namespace korva::link1 {
namespace {

using fixtures::find;
using fixtures::kSentinel;
using fixtures::loadCards;
using fixtures::nextCard;
using fixtures::type5;

class LineElements : public fixtures::Link1Test {
 protected:
  void SetUp() override {
    start();
    BASEL = 900.0f;
    topElevation = 1100.0f;
    linesOfCentresCode = 0;
    w.heading.USPAB = 193.0f;
    w.heading.DSPAB = 30.0f;
    w.heading.B2ABL = 373.0f;
    w.heading.B1ABL = 480.0f;
    w.heading.AXALRL = 500.0f;
    w.heading.B2ABR = w.heading.B2ABL;
    w.heading.B1ABR = w.heading.B1ABL;
    w.heading.AXALRR = w.heading.AXALRL;
  }

  void evaluateAt(float elev, int side) {
    w.lines.ELEV = elev;
    KI = side;
    DC0113(w);
  }

  // One-centre dam: J a circle, K straight - circle - straight, L a circle,
  // M straight.
  std::vector<std::string> oneCentreDeck() {
    return {type5(1, 1, 1100, 0, -20, 1000, 200),
            type5(2, 1, 1000, 0.2),
            type5(2, 2, 1060, 0, 50, 1000, -100),
            type5(2, 3, 1100, 0),
            type5(3, 1, 1100, 0, 300, 1000, 100),
            type5(4, 1, 1100, 0.1),
            kSentinel};
  }
};

TEST_F(LineElements, StoresElementsInTheLineFrames) {
  loadCards(oneCentreDeck());
  DC0104(w);
  ASSERT_EQ(rcb.status, 0);
  ASSERT_EQ(w.lines.elementCount, 6);
  // Stored frames: J centre negated, K radius and slope negated, lines of
  // centres from the axial radius; a straight element starts at the
  // running point (130 = 50 + 80 at the top of the K circle).
  const float xt[6] = {20, 30, 50, 130, 200, 480};
  const float yt[6] = {1000, 900, 1000, 1060, 1000, 900};
  const float rad[6] = {200, -0.2f, 100, 0, 100, 0.1f};
  for (int n = 1; n <= 6; ++n) {
    EXPECT_FLOAT_EQ(w.lines.XT(n), xt[n - 1]) << n;
    EXPECT_FLOAT_EQ(w.lines.YT(n), yt[n - 1]) << n;
    EXPECT_FLOAT_EQ(w.lines.RAD(n), rad[n - 1]) << n;
  }
  EXPECT_EQ(w.lines.JELMNO(1), -1);
  EXPECT_EQ(w.lines.KELMNO(1), 2);
  EXPECT_EQ(w.lines.KELMNO(2), -3);
  EXPECT_EQ(w.lines.KELMNO(3), 4);
  EXPECT_EQ(w.lines.KELMNO(4), 0);
  EXPECT_FLOAT_EQ(w.lines.ZKEL(2), 1060.0f);
  // One centre: the right side is a copy of the left.
  EXPECT_EQ(w.lines.LELNOR(1), -5);
  EXPECT_EQ(w.lines.MELNOR(1), 6);
  EXPECT_FLOAT_EQ(w.lines.ZMELR(1), 1100.0f);
  EXPECT_EQ(nextCard(), kSentinel);
  EXPECT_EQ(find("TABLES FOR GEOMETRIC"), -1);  // MIO(1) not set
}

struct Evaluation {
  float elev;
  int side;
  float zj, zk, zl, zm;
};

TEST_F(LineElements, EvaluatesTheLinesAtAnElevation) {
  loadCards(oneCentreDeck());
  DC0104(w);
  ASSERT_EQ(rcb.status, 0);
  const Evaluation cases[] = {
      // centre elevation of J and L; top of K's first element (lower one used)
      {1000, 0, 220, 50, 300, 470},
      {1000, 1, 220, 50, 300, 470},
      {950, 0, 20 + std::sqrt(40000.0f - 2500.0f), 40, 200 + std::sqrt(10000.0f - 2500.0f), 475},
      {1030, 0, 20 + std::sqrt(40000.0f - 900.0f), 50 + std::sqrt(10000.0f - 900.0f), 200 + std::sqrt(9100.0f), 467},
      {1060, 0, 20 + std::sqrt(40000.0f - 3600.0f), 130, 280, 464},
      {1100, 0, 20 + std::sqrt(30000.0f), 130, 200, 460},
  };
  for (const auto& c : cases) {
    evaluateAt(c.elev, c.side);
    SCOPED_TRACE(c.elev);
    EXPECT_EQ(rcb.status, 0);
    EXPECT_FLOAT_EQ(w.lines.AXIALR, 500.0f);
    EXPECT_NEAR(w.lines.ZJ, c.zj, 1e-3);
    EXPECT_NEAR(w.lines.ZK, c.zk, 1e-3);
    EXPECT_NEAR(w.lines.ZL, c.zl, 1e-3);
    EXPECT_NEAR(w.lines.ZM, c.zm, 1e-3);
    EXPECT_NEAR(w.lines.RE, 500 - c.zm + c.zj, 1e-3);
    EXPECT_NEAR(w.lines.RI, 500 - c.zl - c.zk, 1e-3);
    EXPECT_NEAR(w.lines.D, c.zl - c.zm, 1e-3);
  }
}

TEST_F(LineElements, CountsTheLinesThatCannotBeEvaluated) {
  loadCards(oneCentreDeck());
  DC0104(w);
  ASSERT_EQ(rcb.status, 0);

  // Below the base the straight elements are extended, but the circle of
  // line L does not reach 880: one problem, its word 0.
  evaluateAt(880, 0);
  EXPECT_EQ(rcb.status, 1);
  EXPECT_NEAR(w.lines.ZJ, 180, 1e-3);
  EXPECT_NEAR(w.lines.ZK, 26, 1e-3);
  EXPECT_EQ(w.lines.ZL, 0.0f);
  EXPECT_NEAR(w.lines.ZM, 482, 1e-3);
  EXPECT_GE(find(" AN ATTEMPT WAS MADE TO COMPUTE THE SQUARE ROOT OF A NEGATIVE NUMBER IN SR1-27"), 0);
  EXPECT_GE(find("          A PROBLEM WAS ENCOUNTERED WHILE PROCESSING LINE 3 IN SR1-13"), 0);

  // Above every line: each look-up fails, and the words keep their values.
  units::listing().clearLines();
  w.lines.ZJ = 123.0f;
  evaluateAt(1200, 1);
  EXPECT_EQ(rcb.status, 4);
  EXPECT_EQ(w.lines.ZJ, 123.0f);
  EXPECT_GE(find(" A PROBLEM HAS BEEN ENCOUNTERED IN THE TABLE LOOK-UP ROUTINE (SR 1-14)"), 0);
  for (int step : {1, 2, 5, 6}) EXPECT_GE(find("PROCESSING LINE " + std::to_string(step) + " IN SR1-13"), 0) << step;
}

TEST_F(LineElements, TwoCentredDamFramesTheRightLinesOnTheirOwnRadius) {
  linesOfCentresCode = 1;
  w.heading.AXALRR = 600.0f;
  w.heading.B2ABR = 400.0f;
  w.heading.B1ABR = 590.0f;
  std::vector<std::string> cards = oneCentreDeck();
  cards.pop_back();
  cards.push_back(type5(5, 1, 1100, 0, 300, 1000, 100));  // stored centre 600 - 300
  cards.push_back(type5(6, 1, 1100, 0));
  cards.push_back(kSentinel);
  loadCards(cards);
  DC0104(w);
  ASSERT_EQ(rcb.status, 0);
  EXPECT_EQ(w.lines.elementCount, 8);
  EXPECT_FLOAT_EQ(w.lines.XT(7), 300.0f);
  EXPECT_EQ(nextCard(), kSentinel);

  evaluateAt(1000, 1);
  EXPECT_EQ(rcb.status, 0);
  EXPECT_FLOAT_EQ(w.lines.AXIALR, 600.0f);
  EXPECT_FLOAT_EQ(w.lines.ZL, 400.0f);
  EXPECT_FLOAT_EQ(w.lines.ZM, 590.0f);
  EXPECT_FLOAT_EQ(w.lines.RE, 600.0f - 590.0f + 220.0f);
  EXPECT_FLOAT_EQ(w.lines.RI, 600.0f - 400.0f - 50.0f);
  EXPECT_FLOAT_EQ(w.lines.D, 400.0f - 590.0f);

  evaluateAt(1000, 0);
  EXPECT_FLOAT_EQ(w.lines.AXIALR, 500.0f);
  EXPECT_FLOAT_EQ(w.lines.ZL, 300.0f);
}

struct BadDeck {
  const char* what;
  std::vector<std::string> cards;
  int reason;
  const char* message;  // wrong-card line expected on the listing, or ""
};

std::vector<std::string> tenElementsOfLine1() {
  std::vector<std::string> c;
  for (int k = 1; k <= 10; ++k) c.push_back(type5(1, k, 900 + 10 * k, 0));
  return c;
}

TEST_F(LineElements, RefusesAWrongCardAndStopsReading) {
  std::vector<std::string> eleven = tenElementsOfLine1();
  eleven.push_back(type5(1, 11, 1010, 0));
  const BadDeck cases[] = {
      {"format digit", {type5(1, 1, 1100), "6" + type5(2, 1, 1100).substr(1)}, 22, ""},
      {"line 3 while line 2 is below the top", {type5(1, 1, 1100), type5(2, 1, 1000), type5(3, 1, 1100)}, 32, ""},
      {"element 2 first", {type5(1, 2, 1100)}, 41, ""},
      {"top below the previous top", {type5(1, 1, 1000), type5(1, 2, 990)}, 51, ""},
      {"top below the base", {type5(1, 1, 899)}, 51, ""},
      {"an eleventh element", eleven, 61,
       "1 LINE 1 HAS MORE THAN 10 ELEMENTS. ELEMENT NUMBER 11 WAS READ ON A TYPE 5 CARD."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    std::vector<std::string> cards = c.cards;
    cards.push_back(kSentinel);
    loadCards(cards);
    DC0104(w);
    EXPECT_EQ(rcb.status, 1);
    EXPECT_EQ(rcb.reason, c.reason);
    EXPECT_EQ(nextCard(), kSentinel);  // nothing read after the wrong card
    if (*c.message) {
      EXPECT_GE(find(c.message), 0);
    }
    EXPECT_LE(w.lines.elementCount, 10);
  }
}

TEST_F(LineElements, DeckEndingInsideALineIsAWrongCard) {
  loadCards({type5(1, 1, 1000)});
  DC0104(w);
  EXPECT_EQ(rcb.status, 1);
  EXPECT_EQ(rcb.reason, 21);
}

TEST_F(LineElements, SixtyElementsFillTheTables) {
  linesOfCentresCode = 1;
  std::vector<std::string> cards;
  for (int line = 1; line <= 6; ++line)
    for (int k = 1; k <= 10; ++k) cards.push_back(type5(line, k, 1000 + 10 * k, 0));
  cards.push_back(kSentinel);
  loadCards(cards);
  DC0104(w);
  EXPECT_EQ(rcb.status, 0);
  EXPECT_EQ(w.lines.elementCount, 60);
  EXPECT_EQ(w.lines.MELNOR(10), 60);
  EXPECT_EQ(nextCard(), kSentinel);
  evaluateAt(1100, 1);
  EXPECT_EQ(rcb.status, 0);
}

TEST_F(LineElements, ASixtyFirstElementIsRefusedBeforeItIsStored) {
  // Cards cannot reach it (6 lines of 10), so the check is driven directly.
  w.lines.elementCount = 60;
  w.lines.lineCounter = 6;
  w.lines.lineElementCount = 0;
  w.lines.runningY = 900.0f;
  w.lines.ELEV = 950.0f;
  DC0106(w.lines, 5, 6, 1);
  EXPECT_EQ(rcb.status, 1);
  EXPECT_EQ(rcb.reason, 86);
  EXPECT_GE(find("1 THE LINE DESCRIPTION HAS MORE THAN 60 ELEMENTS."), 0);
}

TEST_F(LineElements, ACircleNotReachingItsTopWithinTheDamAbandonsTheProblem) {
  std::vector<std::string> cards = oneCentreDeck();
  cards[0] = type5(1, 1, 1100, 0, 0, 1000, 50);
  loadCards(cards);
  DC0104(w);
  EXPECT_EQ(rcb.status, 1);
  EXPECT_EQ(rcb.reason, 71);
  EXPECT_NE(nextCard(), kSentinel);  // the rest of the cards stay unread
  const int sqrtLine = find("IN SR1-27 (COMPUTES AN X COORD. ON A CIRCLE GIVEN A Y COORD.)");
  const int sr7 =
      find(" A PROBLEM OCCURRED IN SR 1-7 WHILE COMPUTINGTHE COORDINATES AT THE TOP OF A CIRCULAR LINE SEGMENT. ");
  const int sr4 =
      find(" THIS PROBLEM OCCURED WHILE SR 1-4 WAS READING TYPE 5 DATA CARDS  (LINE 1 WAS BEING PROCESSED).");
  const int abandon =
      find(" THE CIRCULAR ELEMENT OF LINE 1 DOES NOT REACH ITS TOP WITHIN THE DAM. THE PROBLEM IS ABANDONED.");
  EXPECT_GE(sqrtLine, 0);
  EXPECT_GT(sr7, sqrtLine);
  EXPECT_GT(sr4, sr7);
  EXPECT_GT(abandon, sr4);
  EXPECT_EQ(units::listing().lines()[sqrtLine + 4].substr(61), "  0.5000000E+02");  // the radius
}

TEST_F(LineElements, ACircleReachingAboveTheTopOfTheDamIsSoundUpToIt) {
  // The arc ends at 1120, its card says 1150: its top cannot be evaluated,
  // but the dam ends at 1100.
  std::vector<std::string> cards = oneCentreDeck();
  cards[0] = type5(1, 1, 1150, 0, 0, 1000, 120);
  loadCards(cards);
  DC0104(w);
  EXPECT_EQ(rcb.status, 0);
  EXPECT_EQ(nextCard(), kSentinel);
  EXPECT_GE(find(" A PROBLEM OCCURRED IN SR 1-7"), 0);
  EXPECT_GE(find("THE ELEVATION OF THE TOP OF LINE  1(  0.1150000E+04) EXCEEDS"), 0);
  evaluateAt(1100, 0);
  EXPECT_EQ(rcb.status, 0);
  EXPECT_NEAR(w.lines.ZJ, std::sqrt(120.0f * 120.0f - 100.0f * 100.0f), 1e-3);
}

TEST_F(LineElements, ALineAboveTheTopOfTheDamIsReportedAndAccepted) {
  std::vector<std::string> cards = oneCentreDeck();
  cards[0] = type5(1, 1, 1150, 0.1);
  loadCards(cards);
  DC0104(w);
  EXPECT_EQ(rcb.status, 0);
  EXPECT_EQ(w.lines.elementCount, 6);
  EXPECT_GE(find("THE ELEVATION OF THE TOP OF LINE  1(  0.1150000E+04) EXCEEDS THE ELEVATION OF THE TOP OF THE "
                 "DAM- (  0.1100000E+04)"),
            0);
  EXPECT_GE(find(" THIS PROBLEM OCCURED WHILE SR 1-4 WAS READING TYPE 5 DATA CARDS  (LINE 1 WAS BEING PROCESSED)."), 0);
  EXPECT_EQ(nextCard(), kSentinel);
}

TEST_F(LineElements, PrintsTheControlAndElementTables) {
  rcb.mio(1) = 1;
  loadCards(oneCentreDeck());
  DC0104(w);
  ASSERT_EQ(rcb.status, 0);
  const auto& ls = units::listing().lines();
  const int head = find(" TABLES FOR GEOMETRIC DESCRIPTION CONTROL");
  ASSERT_GE(head, 0);
  EXPECT_EQ(ls[head].find("TABLES"), 41u);  // column 42 (column 1 = carriage control)
  const std::string& names = ls[head + 3];
  EXPECT_EQ(names.find('J'), 13u);
  EXPECT_EQ(names.find("L(RIGHT)"), 81u);
  EXPECT_EQ(names.find("M(RIGHT)"), 99u);
  // Row 2 of the control table: J empty, K's circle 3 up to 1060.
  const std::string& row2 = ls[head + 8];
  EXPECT_EQ(row2.substr(0, 42), "          0.0    0       1060.0   -3      ");
  EXPECT_EQ(ls[head + 16].substr(0, 24), "          0.0    0      ");  // row 10
  const int elements = find("ELEMENT CONSTANTS");
  ASSERT_GE(elements, 0);
  EXPECT_EQ(ls[elements].find("ELEMENT"), 52u);
  EXPECT_EQ(ls[elements + 6], "                                      2      30.0000      900.0000       -0.2000");
  EXPECT_EQ((int)ls.size(), elements + 11);  // six element rows end the listing
}

// A face of radius above 10,000 ft may curve upstream or downstream: its
// centre's abscissa has the same range either way, and the element
// constants table lists the stored centre (the upstream face's negated) in
// its columns, with fewer decimals where it needs them.
TEST_F(LineElements, AFaceCentreHasTheSameRangeEitherWay) {
  struct Case {
    const char* abscissa;  // columns 35-46 of the upstream face's card
    const char* listed;    // the stored centre in the table, or null when refused
  } cases[] = {
      {"  -10000.500", "10000.5000"}, {"   10000.500", "-10000.500"}, {"  -99999.000", "99999.0000"},
      {"   99999.000", "-99999.000"}, {"  -100000.00", nullptr},      {"   100000.00", nullptr},
  };
  for (const Case& c : cases) {
    SetUp();
    rcb.mio(1) = 1;
    std::vector<std::string> cards = oneCentreDeck();
    cards[0] = type5(1, 1, 1100, 0, 0, 1000, 10200.5).replace(34, 12, c.abscissa);
    loadCards(cards);
    DC0104(w);
    if (!c.listed) {
      EXPECT_EQ(rcb.status, 1) << c.abscissa;
      const std::string punched = std::string(c.abscissa).substr(std::string(c.abscissa).find_first_not_of(' '));
      EXPECT_GE(find("1 THE ABSCISSA OF THE CENTER ON CARD 5-1, " + punched + ", IS BEYOND THE RANGE OF ANY DAM."),
                0)
          << c.abscissa;
      continue;
    }
    ASSERT_EQ(rcb.status, 0) << c.abscissa;
    const int elements = find("ELEMENT CONSTANTS");
    ASSERT_GE(elements, 0) << c.abscissa;
    const std::string& row = units::listing().lines()[elements + 5];
    EXPECT_EQ(row.substr(37, 2), " 1") << c.abscissa;
    EXPECT_EQ(row.substr(42, 10), c.listed) << c.abscissa;
    EXPECT_EQ(row.find('*'), std::string::npos) << row;
  }
}

}  // namespace
}  // namespace korva::link1
