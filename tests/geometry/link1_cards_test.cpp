// Link 1's title, option, design-criteria and heading cards, its driver's
// problem loop and abort path, in process on cards put in the deck working
// copy, and whole runs of the engine on small decks.
#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/card.h"
#include "common/card_unit.h"
#include "common/run_control.h"
#include "common/tape.h"
#include "common/units.h"
#include "geometry/link1_common.h"
#include "geometry/link1_driver.h"
#include "geometry/link1_stages.h"
#include "geometry_fixtures.h"

namespace korva::link1 {
namespace {

using fixtures::countParts;
using fixtures::find;
using fixtures::listing;
using fixtures::loadCards;

// A card with each text starting at its column.
std::string card(std::initializer_list<std::pair<int, std::string>> fields) {
  // Columns count from 1, as on the card, so a field at column 11 starts at index 10. A later
  // field may lie over an earlier one and then replaces those characters.
  std::string s;
  for (const auto& [col, t] : fields) {
    // The line is padded with blanks only up to the start of the field; without this, replace
    // would throw for a start past the end. A text that runs beyond the line makes it longer,
    // since replace cuts its count at the end of the string.
    if (s.size() < (size_t)col - 1) s.resize((size_t)col - 1, ' ');
    s.replace((size_t)col - 1, t.size(), t);
  }
  return s;
}

std::string title10(const std::string& name, const std::string& problem = "", const std::string& study = "",
                    const std::string& caseNo = "") {
  // Numbers must come already right-adjusted in their fields, as in "  12" for problem 12. An
  // empty problem adds no characters, so the card then ends at column 76 and its problem field
  // reads as blank.
  return card({{1, "1"}, {5, "0"}, {11, name}, {41, study}, {51, caseNo}, {77, problem}});
}
// Character k of the digits stands in column 10 + k and becomes MAINIO(k): "0001" sets MAINIO(4).
// Digits left out are blanks, which the reader takes as 0.
std::string title20(const std::string& digits, const std::string& problem = "") {
  return card({{1, "2"}, {5, "0"}, {11, digits}, {77, problem}});
}
// A complete card 3-0 that tests change by index: digit k of the option field is at index 9 + k,
// so digit 11 is at index 20. The concrete modulus 4.000 and the rock modulus 2.000 differ on
// purpose of telling them apart in the listing.
const std::string kCard30 = "3   0     300000000000000  4.000 0.200  5.60 150.00  2.000 0.250";
// Base, top and reservoir elevations; the four elevations after them stay blank, so DC0002 fills
// them from the base and the top.
const std::string kCard40 = "4   0       900.000 1100.000 1090.000";
// Put behind the cards a reader should take. If the next read returns it, the reader has consumed
// exactly its own cards, neither one too few nor one too many.
const std::string kSentinel = "9   0     THE NEXT READER'S CARD";

// The line against a pattern of the same length: '#' a digit, '@' a
// capital letter, '?' any character, anything else itself.
bool like(const std::string& line, const std::string& pattern) {
  if (line.size() != pattern.size()) return false;
  for (size_t k = 0; k < line.size(); ++k) {
    char p = pattern[k], c = line[k];
    // The condition is true on a mismatch: the pattern character picks the test, and a '?' falls
    // through to the last part, which is then false for every character. "##-@@@" accepts "07-MAR"
    // but not "7-MAR", which fails on length already.
    if (p == '#' ? !(c >= '0' && c <= '9') : p == '@' ? !(c >= 'A' && c <= 'Z') : p != '?' && p != c) return false;
  }
  return true;
}

// The reals of a free-form line.
std::vector<float> reals(const std::string& line) {
  std::istringstream in(line);
  std::vector<float> v;
  // Reading stops at the first word that is not a number, so a stray text shortens the result and
  // the comparison with the expected vector fails.
  for (float x; in >> x;) v.push_back(x);
  return v;
}

// The card with a problem number in columns 77-80.
std::string numbered(const std::string& c, const std::string& problem) {
  std::string s = c;
  // A shorter card is padded and a longer one is cut at 76 columns, so the number starts at column
  // 77 in both cases.
  s.resize(76, ' ');
  return s + problem;
}

// Fixture for the readers called directly, without the engine around them. Tests load cards, call
// one reader and then look at the common blocks, the listing and the card position. Tests that
// loop over independent cases call SetUp() again at the head of each case, so that listing lines
// and status of one case do not reach the next.
class Link1Cards : public fixtures::Link1Test {
 protected:
  void SetUp() override { start(); }

  // The index of the next unread card: after one card has been read from a fresh copy it is 1.
  size_t position() { return units::cards(units::kWorkingCopy).position(); }
  // This reads a card and so moves the position; call it after the checks on position(). The line
  // is cut to the sentinel's length, so trailing characters do not matter in the comparison.
  std::string nextCard() {
    Card c = units::cards(units::kWorkingCopy).read();
    return c.endOfCopy ? "<end>" : c.line().substr(0, kSentinel.size());
  }
  const std::vector<std::string>& plot() { return units::plot().lines(); }
};

// ---------------------------------------------------------------- DC0001

TEST_F(Link1Cards, TitleCardsSetTheProblemAndPrintTheBanner) {
  loadCards({title10("TEST ARCH DAM", "  12", "A12", " 3"), title20("1010001001", "  12"), kSentinel});
  DC0001();
  EXPECT_EQ(rcb.status, 1);
  EXPECT_EQ(rcb.link, 0);
  EXPECT_EQ(rcb.problem, 12);
  EXPECT_EQ(rcb.caseNumber, 3);
  EXPECT_EQ(text(rcb.damnam), "TEST ARCH DAM                 ");
  EXPECT_EQ(text(rcb.study), "A12 ");
  EXPECT_EQ(text(rcb.prognm), "KORVA STRES ANALYSIS SYSTEM   ");
  const int set[] = {1, 3, 7, 10};
  for (int k = 1; k <= 30; ++k) {
    bool on = k == 1 || k == 3 || k == 7 || k == 10;
    EXPECT_EQ(MAINIO(k), on ? 1 : 0) << k;
  }
  // MAINIO(k) and option word 40 + k are the same switch, so setting MAINIO(3) must show in word
  // 43. DC0101 prints words 41 to 60 for this reason.
  for (int k : set) EXPECT_EQ(rcb.mio(40 + k), 1);
  EXPECT_EQ(nextCard(), kSentinel);

  // Listing: page eject, 12 empty lines, 11 banner lines with empty lines
  // between them, each 35 blanks and 49 characters.
  const auto& ls = listing();
  // The 21 is 11 banner lines plus the 10 empty lines between them. Banner line k is therefore at
  // index 13 + 2k, from 13 for the first to 33 for the last.
  ASSERT_EQ(ls.size(), 1u + 12u + 21u);
  EXPECT_EQ(ls[0], "1");
  for (int k = 0; k < 11; ++k) {
    const std::string& l = ls[13 + 2 * k];
    ASSERT_EQ(l.size(), 84u) << l;
    EXPECT_EQ(l.substr(0, 35), std::string(35, ' '));
    EXPECT_EQ(l[35], '*');
    EXPECT_EQ(l.back(), '*');
    if (k < 10) {
      EXPECT_EQ(ls[14 + 2 * k], "");
    }
  }
  // The name fills 30 characters and the study 4, whatever their text: 3 for the frame, 30 for the
  // name, 9 for " STUDY A-", 4 for "A12 " and 3 for the closing frame make the 49.
  EXPECT_EQ(ls[13 + 2 * 5], std::string(35, ' ') + "*  " + "TEST ARCH DAM" + std::string(17, ' ') + " STUDY A-A12   *");
  EXPECT_EQ(ls[13 + 2 * 6], std::string(35, ' ') + "*              PROBLEM NUMBER   12              *");
  // The date is that of the run, so its shape is checked and not its value.
  EXPECT_TRUE(like(ls[13 + 2 * 7], std::string(35, ' ') + "*      COMPUTATIONS PERFORMED ON ##-@@@-##      *"));
  EXPECT_EQ(ls[13 + 2 * 9], std::string(35, ' ') + "*   IBM/386 VERSION                             *");

  // Head of the plot file: the dam name and the study as they stand.
  ASSERT_EQ(plot().size(), 2u);
  EXPECT_EQ(plot()[0], "TEST ARCH DAM                 ");
  EXPECT_EQ(plot()[1], "A12 ");
}

TEST_F(Link1Cards, TitleReaderPassesOverCardsMarked9999) {
  // The marked cards' other fields are not read (not even as numbers).
  const std::string skip = card({{1, "X"}, {51, "XX"}, {77, "9999"}});
  // Several marked cards in a row show that the reader loops over them and does not pass over just
  // one.
  loadCards({skip, skip, skip, title10("DAM", "   4"), title20("", "   4"), kSentinel});
  DC0001();
  EXPECT_EQ(rcb.status, 1);
  EXPECT_EQ(rcb.problem, 4);
  EXPECT_EQ(nextCard(), kSentinel);
}

TEST_F(Link1Cards, EndOfProblemsMarkKeepsTheSwitches) {
  // A value that no digit of a good card in these tests would give, so it shows whether the
  // switches were written at all.
  MAINIO(5) = 7;
  // The sentinel follows the first title card directly. A reader that went on to card 2-0 in spite
  // of problem 9898 would consume it, and the check at the end would see "<end>".
  loadCards({title10("LAST", "9898", "ST", " 2"), kSentinel});
  DC0001();
  EXPECT_EQ(rcb.status, 2);
  EXPECT_EQ(rcb.problem, 9898);
  EXPECT_EQ(text(rcb.damnam).substr(0, 4), "LAST");
  EXPECT_EQ(rcb.caseNumber, 2);
  EXPECT_EQ(MAINIO(5), 7);  // no card 2-0 was read
  EXPECT_TRUE(listing().empty());
  EXPECT_EQ(nextCard(), kSentinel);
}

TEST_F(Link1Cards, FrontEndTitleCardsLeaveProblemZero) {
  // The front end starts the name in column 12 and writes nine digits from column 11; the missing
  // tenth digit is a blank and must give MAINIO(10) = 0.
  loadCards({"1   0      FRONT END DAM", "2   0     011111101", kSentinel});
  // A value left from before shows that a blank problem field is stored as 0 and does not keep the
  // old number.
  rcb.problem = 55;
  DC0001();
  EXPECT_EQ(rcb.status, 1);
  EXPECT_EQ(rcb.problem, 0);
  const int want[10] = {0, 1, 1, 1, 1, 1, 1, 0, 1, 0};
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(MAINIO(k), want[k - 1]) << k;
}

TEST_F(Link1Cards, WrongTitleCardsAreReportedAndStopTheReader) {
  struct Case {
    std::vector<std::string> cards;
    std::string message;
    size_t consumed;
  };
  const Case cases[] = {
      {{card({{1, "2"}, {5, "0"}}), title20("")},
       "1 THE FIRST CARD IN THE DATA DECK WAS NOT FORMAT 1.  FORMAT WAS  2",
       1},
      {{card({{1, "1"}, {5, "1"}}), title20("")},
       "1 THE FIRST CARD IN THE DATA DECK WAS NOT PREPARED FOR LINK 0. THE LINK NO. WAS  1",
       1},
      {{title10("DAM"), card({{1, "3"}, {5, "0"}})},
       "1 THE SECOND CARD IN THE DATA DECK WAS NOT FORMAT 2.  FORMAT WAS  3",
       2},
      {{title10("DAM"), card({{1, "2"}, {5, "4"}})},
       "1 THE SECOND CARD IN THE DATA DECK WAS NOT PREPARED FOR LINK 0. THE LINK NO. WAS  4",
       2},
  };
  for (const Case& c : cases) {
    SetUp();
    // A reason code from before must survive, because the abort box later prints whatever stands
    // there as its rule number.
    rcb.reason = 31;
    loadCards(c.cards);
    DC0001();
    EXPECT_EQ(rcb.status, 3) << c.message;
    EXPECT_EQ(rcb.reason, 31);  // the reason code is not set
    ASSERT_EQ(listing().size(), 2u) << c.message;
    EXPECT_EQ(listing()[0], c.message);
    EXPECT_EQ(listing()[1],
              " THIS MESSAGE ORIGINATED IN SUBROUTINE 0-1 WHICH READS THE 1-0 AND 2-0 CARDS LOCATED IN SEGMENT 1 OF "
              "OVERLAY 1");
    // An error in the first card stops the reader before the second one is touched, so the
    // position is 1; an error in the second leaves it at 2.
    EXPECT_EQ(position(), c.consumed) << c.message;
  }
}

TEST_F(Link1Cards, EndOfTheCardsWhereATitleCardIsExpectedEndsTheProblems) {
  const std::string skip = card({{77, "9999"}});
  struct Case {
    std::vector<std::string> cards;
    size_t left;  // position of the card left for the run driver
  };
  // End marks are recognised but not consumed: with one skipped card before "*ENDFILE" the
  // position stays at 1, on the mark. In the last case the title card has already given problem 3,
  // and the end of the cards must replace it with 9898.
  const Case cases[] = {
      {{}, 0},           {{"*ENDFILE"}, 0},       {{"*END"}, 0},
      {{skip, skip}, 2}, {{skip, "*ENDFILE"}, 1}, {{title10("DAM", "   3"), "*ENDFILE"}, 1},
  };
  for (const Case& c : cases) {
    SetUp();
    loadCards(c.cards);
    DC0001();
    EXPECT_EQ(rcb.status, 2) << c.cards.size();
    EXPECT_EQ(rcb.problem, 9898);
    EXPECT_EQ(position(), c.left);
    EXPECT_TRUE(listing().empty());
  }
}

// ---------------------------------------------------------------- DC0101

TEST_F(Link1Cards, BuiltInOptionDigitsFillDigitsOneTo31Only) {
  // Nine is neither of the two values a built-in digit can take, so a word that still holds 9 was
  // not written.
  for (int k = 1; k <= 40; ++k) rcb.mio(k) = 9;
  // Word 21 as it stands before the call decides where the digits come from: 0 takes the built-in
  // set and reads no card, 1 reads card 1-1. The digits then overwrite word 21 itself, so it must
  // be set again before another call.
  rcb.mio(21) = 0;
  loadCards({kSentinel});
  DC0101();
  EXPECT_EQ(rcb.status, 0);
  EXPECT_EQ(rcb.link, 1);
  EXPECT_EQ(text(rcb.prognm), "GEOMETRY PROGRAM (DOUBLE CNTR)");
  for (int k = 1; k <= 31; ++k) {
    bool on = k == 2 || k == 7 || k == 10 || k == 13 || k == 18 || k == 20 || k == 31;
    EXPECT_EQ(rcb.mio(k), on ? 1 : 0) << k;
  }
  for (int k = 32; k <= 40; ++k) EXPECT_EQ(rcb.mio(k), 9) << k;
  EXPECT_EQ(nextCard(), kSentinel);  // no card 1-1, no card 2-1
  EXPECT_TRUE(listing().empty());
}

TEST_F(Link1Cards, OptionCardAndDamNameCard) {
  rcb.mio(21) = 1;
  // Words 41 to 60 are MAINIO(1..20). The alternating pattern 1, 0, 1, 0 makes a shift or a
  // swapped order visible in the printed option line.
  for (int k = 41; k <= 60; ++k) rcb.mio(k) = k % 2;
  // Digits 4, 21, 22 and 40 set; the dam-name card's problem number stands
  // in columns 73-76, so 77-80 are not read.
  std::string digits(40, '0');
  // Digit 22 calls for the dam-name card after the option card; without it card 2-1 would stay
  // unread. Digit 40 checks that the last column of the field, column 50, is still read.
  for (int k : {4, 21, 22, 40}) digits[(size_t)k - 1] = '1';
  // Three candidates for the problem number stand on these cards: 61, 42 and 77. The expected 42
  // proves that the field in columns 73-76 of the second card wins.
  loadCards({card({{1, "1"}, {5, "1"}, {11, digits}, {77, "  61"}}),
             card({{1, "2"}, {5, "1"}, {11, "RENAMED DAM"}, {41, "B7"}, {51, " 4"}, {73, "  42"}, {77, "  77"}}),
             kSentinel});
  DC0101();
  EXPECT_EQ(rcb.status, 0);
  EXPECT_EQ(rcb.problem, 42);
  EXPECT_EQ(rcb.caseNumber, 4);
  EXPECT_EQ(text(rcb.damnam).substr(0, 12), "RENAMED DAM ");
  EXPECT_EQ(rcb.mio(40), 1);
  EXPECT_EQ(rcb.mio(39), 0);
  EXPECT_EQ(nextCard(), kSentinel);
  // The option line: name, study, case and the run date's first six
  // characters; then the 40 digits followed by MAINIO(1..20).
  ASSERT_EQ(listing().size(), 2u);
  EXPECT_TRUE(like(listing()[0], " RENAMED DAM" + std::string(19, ' ') + "B7        4##-@@@")) << listing()[0];
  // The expected line is one blank, the 40 digits and the 20 switches, 61 characters without a
  // gap.
  std::string want = " " + digits;
  for (int k = 41; k <= 60; ++k) want += std::to_string(k % 2);
  EXPECT_EQ(listing()[1], want);
}

TEST_F(Link1Cards, WrongOptionAndDamNameCards) {
  // Digit 22 alone is set, which sends DC0101 on to the dam-name card, where the last two cases
  // put their error.
  const std::string option = card({{1, "1"}, {5, "1"}, {11, std::string(21, '0') + "1"}});
  const struct {
    std::vector<std::string> cards;
    std::string message;
  } cases[] = {
      {{card({{1, "2"}, {5, "1"}})}, "1 FORMAT NUMBERS DIDNT CHECK OUT ON THE IOC CARD 1 WAS EXPECTED 2 WAS OBTAINED."},
      {{card({{1, "1"}, {5, "0"}})}, "1 LINK NUMBERS DIDNT CHECK OUT ON THE IOC CARD 1 WAS EXPECTED 0 WAS OBTAINED."},
      {{option, card({{1, "3"}, {5, "1"}})},
       "1 FORMAT NUMBERS DIDNT CHECK OUT ON THE DAM NAME CARD 2 WAS EXPECTED 3 WAS OBTAINED."},
      {{option, card({{1, "2"}, {5, "2"}})},
       "1 LINK NUMBERS DIDNT CHECK OUT ON THE DAM NAME CARD 1 WAS EXPECTED 2 WAS OBTAINED."},
  };
  for (const auto& c : cases) {
    SetUp();
    // With word 21 at 0 no card would be read and none of these messages could appear.
    rcb.mio(21) = 1;
    loadCards(c.cards);
    DC0101();
    // The failure status differs by reader: 1 here and in DC0102, 3 in DC0001, 99 in DC0002.
    EXPECT_EQ(rcb.status, 1) << c.message;
    ASSERT_EQ(listing().size(), 1u) << c.message;
    EXPECT_EQ(listing()[0], c.message);
  }
}

// ---------------------------------------------------------------- DC0002

// The lines of the design-criteria list after the page header.
std::vector<std::string> afterHeader(const std::vector<std::string>& ls) {
  // The first five lines belong to the page header. The listing must hold at least those five,
  // since the iterator is moved without a check.
  return std::vector<std::string>(ls.begin() + 5, ls.end());
}

TEST_F(Link1Cards, DesignCriteriaWithEveryOptionSet) {
  // Zero keeps the dynamic mode off. With 1 the rock modulus from the card would be replaced by
  // that of a rigid foundation.
  rdb.io(13) = 0;
  // The digits are 3, eleven ones, 0, 1, 1. Digit 13 is the zero one, so optionDigit13 must stay 0
  // while its neighbours are set; this would catch a field read one column off.
  loadCards({"3   0     311111111111011  4.000 0.180  5.00 145.00  2.500 0.250 0.10 45.00   21",
             "4   0       900.000 1100.000 1090.000  905.000 1080.000 1095.000  901.000", kSentinel});
  DC0002(tables().shared);
  ASSERT_EQ(rcb.status, 0);
  EXPECT_EQ(rcb.problem, 21);
  EXPECT_EQ(rcb.ianal, 3);
  EXPECT_EQ(rcb.isym, 1);
  EXPECT_EQ(linesOfCentresCode, 1);
  EXPECT_EQ(optionDigit13, 0);
  EXPECT_EQ(IDYNEQ, 1);
  EXPECT_EQ(rcb.icomm(8), 1);
  EXPECT_FLOAT_EQ(ZLMDA, 0.1f);
  EXPECT_FLOAT_EQ(groutingTemperature, 45.0f);
  EXPECT_EQ(tables().shared.variableRockModulus, 1);
  EXPECT_EQ(tables().shared.stageConstruction, 1);
  EXPECT_FLOAT_EQ(TWELEV, 905.0f);
  EXPECT_FLOAT_EQ(GRTEL, 1080.0f);
  EXPECT_FLOAT_EQ(TOFCON, 1095.0f);
  EXPECT_FLOAT_EQ(BOFCON, 901.0f);
  // The comparison is exact in order and in empty lines. Several options share an item number and
  // print a line each, so 3, 6 and 7 repeat, and the second line of item 3 is followed by item 4
  // without an empty line.
  const std::vector<std::string> want = {
      "",
      "",
      std::string(53, ' ') + "DESIGN CRITERIA",
      "",
      "",
      "  1.     DATA WILL BE PREPARED FOR A COMPLETE ADJUSTMENT.",
      "",
      "  2.     THE SHAPE WILL BE CONSIDERED SYMMETRIC.",
      "",
      "  3.     TEMPERATURE LOADING IS UNIFORM ACROSS THE ARCH.",
      "",
      "         PLUS A LINEAR VARIATION FROM FACE TO FACE.",
      "",
      "  3.      TEMPERATURE LOADING IS VARIABLE BY SECTION, AND THE LOAD IN EACH SECTION LINEARLY VARIABLE FROM FACE "
      "TO FACE ",
      "  4.     UNIFORM TEMPERATURE LOADING WILL BE COMPUTED FROM A CURVE.",
      "",
      "  5.     THE GROUTING TEMPERATURE= 45.00 DEGREES FAHRENHEIT.",
      "",
      "  6.     TAILWATER LOADING WILL BE APPLIED.",
      "",
      "  6.     SILT LOADING WILL BE APPLIED.",
      "",
      "  6.     ICE LOADING WILL BE APPLIED.",
      "",
      "  7.     EARTHQUAKE LOADING (EQUIVALENT STATIC LOAD) WILL BE APPLIED.   USING 0.10 THE ACCELERATION OF GRAVITY.",
      "",
      "  7.     RESONANCE METHOD OF EARTHQUAKE LOADING WILL BE APPLIED.",
      "",
      "  7.     A TIME DEPENDENT EARTHQUAKE MODE WILL BE PROCESSED.",
      "",
      "  8.     FOUR LINES OF CENTERS WILL BE USED TO DESCRIBE THE DAM.",
      "",
      "  9.     MODULUS OF ELASTICITY OF THE ROCK IS VARIABLE.",
      "",
      " 10.     THIS IS A STAGE CONSTRUCTION STUDY.",
      "",
      " 11.     PHYSICAL PROPERTIES OF THE CONCRETE",
      "",
      "         A.  YOUNGS MODULUS OF ELASTICITY= 4.000 MILLION POUNDS/SQUARE INCH.",
      "         B.  POISSONS RATIO= 0.180.",
      "         C.  COEFFICIENT OF THERMAL EXPANSION, 0.000005000 FOOT/FOOT/DEGREE FAHRENHEIT.",
      "         D.  UNIT WEIGHT OF CONCRETE= 145.00 POUNDS/CUBIC FOOT.",
      "",
      " 12.     PHYSICAL PROPERTIES OF THE ABUTMENT ROCK",
      "",
      "         A.  YOUNGS MODULUS OF ELASTICITY IS BEING CONSIDERED VARIABLE BY ELEVATION IN THIS STUDY.",
      "         B.  POISSONS RATIO= 0.250.",
      "",
      " 13.     THE BASE ELEVATION OF THE DAM IS  900.000.",
      "",
      " 14.     THE TOP ELEVATION OF THE DAM (AS DEFINED ON THE PLANE OF CENTERS) IS 1100.000.",
      "",
      " 15.     THE RESERVOIR WATER SURFACE ELEVATION IS 1090.000.",
      "",
      " 16.     THE TAILWATER SURFACE ELEVATION IS  905.000.",
      "",
      " 17.     THE DAM IS GROUTED TO ELEVATION 1080.000.",
      "",
      " 18.     THE ELEVATION OF TOP OF CONCRETE IS 1095.000.",
      "",
      " 19.     THE ELEVATION OF BOTTOM OF CONCRETE IS  901.000.",
      "",
  };
  EXPECT_EQ(afterHeader(listing()), want);
  EXPECT_EQ(nextCard(), kSentinel);
}

TEST_F(Link1Cards, BlankConstantsTakeTheirDefaults) {
  // Card 3-0 ends after its first digit, so the other digits and the constants read as blank; card
  // 4-0 stops after the reservoir elevation.
  loadCards({"3   0     0", "4   0       900.000 1100.000 1090.000", kSentinel});
  DC0002(tables().shared);
  ASSERT_EQ(rcb.status, 0);
  // The modulus is kept in pounds per square foot. One million pounds per square inch is 1,000,000
  // * 144 = 1.44e8, so the default of 3 million becomes 4.32e8, while the listing goes back to
  // 3.000. The expected values repeat the float arithmetic because the comparison allows no
  // rounding difference.
  EXPECT_EQ(rcb.ec, 3.0f * 1.44e8f);
  EXPECT_EQ(rcb.zmuc, 0.2f);
  EXPECT_EQ(rcb.c, 5.6f / 1000000.0f);
  EXPECT_EQ(static_cast<float>(UWC), 150.0f);
  EXPECT_EQ(rcb.rockModulus, 3.0f * 1.44e8f);
  EXPECT_EQ(rcb.rockPoisson, 0.2f);
  // Tail water and bottom of concrete at the base, grout and top of
  // concrete at the top.
  EXPECT_EQ(static_cast<float>(TWELEV), 900.0f);
  EXPECT_EQ(static_cast<float>(GRTEL), 1100.0f);
  EXPECT_EQ(static_cast<float>(TOFCON), 1100.0f);
  EXPECT_EQ(static_cast<float>(BOFCON), 900.0f);
  EXPECT_EQ(rcb.page, 1);
  const std::vector<std::string> items = {
      "  1.     DATA WILL BE PREPARED FOR A CROWN ADJUSTMENT.",
      "",
      "  2.     THE SHAPE WILL BE CONSIDERED NONSYMMETRIC.",
      "",
      "  4.     TEMPERATURE LOADING IS PRESENTED IN TABULAR FORM (SEE TABLE ON PAGE 1, LINK 1 OUTPUT).",
      "",
      "  5.     THE GROUTING TEMPERATURE=  0.00 DEGREES FAHRENHEIT.",
      "",
      "  6.     THE EFFECTS OF TAILWATER, UPLIFT, SILT AND ICE LOADING, IF ANY, ARE NOT INCLUDED.",
      "",
      "  7.     NO EARTHQUAKE LOADING WILL BE APPLIED.",
      "",
      "  8.     TWO LINES OF CENTERS WILL BE USED TO DESCRIBE THE DAM.",
      "",
      "  9.     MODULUS OF ELASTICITY OF THE ROCK IS CONSTANTFROM TOP TO BOTTOM OF THE DAM./",
      " 10.     EFFECTS OF THE CONSTRUCTION PROGRAM ARE NOT INCLUDED IN THIS STUDY.",
      "",
      " 11.     PHYSICAL PROPERTIES OF THE CONCRETE",
      "",
      "         A.  YOUNGS MODULUS OF ELASTICITY= 3.000 MILLION POUNDS/SQUARE INCH.",
      "         B.  POISSONS RATIO= 0.200.",
      "         C.  COEFFICIENT OF THERMAL EXPANSION, 0.000005600 FOOT/FOOT/DEGREE FAHRENHEIT.",
      "         D.  UNIT WEIGHT OF CONCRETE= 150.00 POUNDS/CUBIC FOOT.",
      "",
      " 12.     PHYSICAL PROPERTIES OF THE ABUTMENT ROCK",
      "",
      "         A.  YOUNGS MODULUS OF ELASTICITY= 3.000 MILLION POUNDS/SQUARE INCH.",
      "         B.  POISSONS RATIO= 0.200.",
      "",
      " 13.     THE BASE ELEVATION OF THE DAM IS  900.000.",
      "",
      " 14.     THE TOP ELEVATION OF THE DAM (AS DEFINED ON THE PLANE OF CENTERS) IS 1100.000.",
      "",
      " 15.     THE RESERVOIR WATER SURFACE ELEVATION IS 1090.000.",
      "",
      " 16.     THE TAILWATER SURFACE ELEVATION IS  900.000.",
      "",
      " 17.     THE DAM IS GROUTED TO ELEVATION 1100.000.",
      "",
      " 18.     THE ELEVATION OF TOP OF CONCRETE IS 1100.000.",
      "",
      " 19.     THE ELEVATION OF BOTTOM OF CONCRETE IS  900.000.",
      "",
  };
  std::vector<std::string> got = afterHeader(listing());
  // The five extra lines are the heading: two empty lines, DESIGN CRITERIA and two more empty
  // lines.
  ASSERT_EQ(got.size(), items.size() + 5);
  EXPECT_EQ(std::vector<std::string>(got.begin() + 5, got.end()), items);

  // The plot file repeats the list without its heading and item 5, then
  // the control data in free form.
  std::vector<std::string> plotWant;
  for (size_t k = 0; k < items.size(); ++k) {
    // Index 6 is item 5, the grouting temperature, and index 7 the empty line after it; both are
    // absent from the plot file. A change to the items above them moves these two indexes.
    if (k == 6 || k == 7) continue;
    plotWant.push_back(items[k]);
  }
  // The two lines beyond the items are the CONTROL DATA mark and the line of numbers.
  ASSERT_EQ(plot().size(), plotWant.size() + 2);
  EXPECT_EQ(std::vector<std::string>(plot().begin(), plot().begin() + (long)plotWant.size()), plotWant);
  EXPECT_EQ(plot()[plotWant.size()], " **CONTROL DATA");
  EXPECT_EQ(plot().back()[0], ' ');
  // The order is base, top, reservoir and tailwater. The last is 900 because the blank tailwater
  // elevation has already taken its default, the base, when the line is written.
  EXPECT_EQ(reals(plot().back()), (std::vector<float>{900.0f, 1100.0f, 1090.0f, 900.0f})) << plot().back();
}

TEST_F(Link1Cards, RockModulusSwitchAndStageConstructionFlagPerProblem) {
  struct Case {
    char ivarer, stage;
    const char* item9;
    const char* item12;
    int switchValue;
  };
  // The digit '2' is the case that separates the two effects: item 9 calls the rock variable, yet
  // item 12 prints one constant modulus and the switch stays 0. Only '1' turns the switch on. The
  // stage digit goes from 1 to 0 after the first case, which shows the flag being cleared.
  const Case cases[] = {
      {'1', '1', "IS VARIABLE.", "IS BEING CONSIDERED VARIABLE BY ELEVATION", 1},
      {'2', '0', "IS VARIABLE.", "ELASTICITY= 2.000 MILLION", 0},
      {'0', '0', "IS CONSTANTFROM TOP", "ELASTICITY= 2.000 MILLION", 0},
  };
  // One run: the flag copy and the switch follow each problem's digits, a
  // stage-construction problem does not leave the flag set for the next.
  for (const Case& c : cases) {
    std::string c30 = kCard30;
    // Index 20 is column 21, digit 11 of the option field, and index 21 is digit 12.
    c30[20] = c.ivarer;
    c30[21] = c.stage;
    loadCards({c30, kCard40});
    // SetUp() is not called between the cases, so the listing keeps growing. The lines from this
    // size on are those of the current problem; a search of the whole listing would find texts of
    // earlier ones.
    size_t before = listing().size();
    DC0002(tables().shared);
    ASSERT_EQ(rcb.status, 0);
    std::vector<std::string> mine(listing().begin() + (long)before, listing().end());
    auto has = [&](const std::string& start, const std::string& part) {
      for (const auto& l : mine)
        if (l.rfind(start, 0) == 0 && l.find(part) != std::string::npos) return true;
      return false;
    };
    EXPECT_TRUE(has("  9.", c.item9)) << c.ivarer;
    // Items 11 and 12 both print a line "A.", so the prefix alone does not tell concrete from
    // rock. The value does: the card gives 4.000 for concrete and 2.000 for rock.
    EXPECT_TRUE(has("         A.", c.item12)) << c.ivarer;
    EXPECT_EQ(tables().shared.variableRockModulus, c.switchValue) << c.ivarer;
    EXPECT_EQ(tables().shared.stageConstruction, c.stage - '0') << c.ivarer;
    // The comparison works both ways: the line must be there when the digit is '1' and must be
    // missing when it is '0'.
    EXPECT_EQ(has(" 10.", "THIS IS A STAGE CONSTRUCTION STUDY."), c.stage == '1');
  }
}

TEST_F(Link1Cards, WrongDesignCriteriaCards) {
  // Card 3-0: the message alone, before any page; the card's values stay.
  for (const auto& [c30, message] : std::vector<std::pair<std::string, std::string>>{
           {numbered("4   0     3", "  33"),
            "1 A CARD WITH FORMAT NUMBER  4 WAS READ, INSTEAD OF 3, WHICH WAS EXPECTED."},
           {numbered("3   1     3", "  33"),
            "1 A CARD WITH LINK NUMBER  1 WAS READ INSTEAD OF 0, WHICH WAS EXPECTED."}}) {
    // Both card 3-0 cases carry problem 33, and that number is expected even though the card is
    // refused: the fields are stored before the format and link numbers are checked.
    SetUp();
    rcb.reason = 12;
    loadCards({c30, kCard40});
    DC0002(tables().shared);
    EXPECT_EQ(rcb.status, 99);
    EXPECT_EQ(rcb.reason, 12);
    EXPECT_EQ(rcb.problem, 33);
    EXPECT_EQ(rcb.ec, 0.0f);  // no defaults yet
    ASSERT_EQ(listing().size(), 1u);
    EXPECT_EQ(listing()[0], message);
  }
  // Card 4-0: after items 1 to 12.
  for (const auto& [c40, message] : std::vector<std::pair<std::string, std::string>>{
           {"5   0       900.000", "1 A CARD WITH FORMAT NUMBER  5 WAS READ, INSTEAD OF 4, WHICH WAS EXPECTED."},
           {"4   1       900.000", "1 A CARD WITH LINK NUMBER  1 WAS READ, INSTEAD OF 0, WHICH WAS EXPECTED."}}) {
    SetUp();
    loadCards({kCard30, c40});
    DC0002(tables().shared);
    EXPECT_EQ(rcb.status, 99);
    EXPECT_EQ(listing().back(), message);
    // Items 1 to 12 come from card 3-0 and are printed before card 4-0 is read; item 13, the base
    // elevation, is the first to need the second card. So an error there leaves the list cut
    // between the two.
    EXPECT_NE(find(" 12.     PHYSICAL PROPERTIES OF THE ABUTMENT ROCK"), -1);
    EXPECT_EQ(find(" 13."), -1);
  }
}

TEST_F(Link1Cards, ShapeAndLoadDescriptionCards) {
  // Words: the last four characters of each 8-column field from column 11,
  // then columns 75-76 and two blanks.
  std::string text;
  // Field k is "....Wkxx", eight characters. The dots are dropped and word k becomes "Wkxx", such
  // as "W1xx". Eight fields take columns 11 to 74, which leaves 75-76 for the ninth word.
  for (int k = 0; k < 8; ++k) text += "....W" + std::to_string(k + 1) + "xx";
  // Column 4 holds the line number, here 2, which becomes the first index of LOASHA.
  std::string d = card({{1, "5"}, {4, "2"}, {11, text}, {75, "ZZ"}});
  loadCards({kCard30, kCard40, d, kSentinel});
  DC0002(tables().shared);
  ASSERT_EQ(rcb.status, 0);
  for (int word = 1; word <= 8; ++word)
    EXPECT_EQ(korva::text(tables().shared.LOASHA(2, word)), "W" + std::to_string(word) + "xx") << word;
  EXPECT_EQ(korva::text(tables().shared.LOASHA(2, 9)), "ZZ  ");
  // A card of another format ends the descriptions and stays unread, so fewer than four of them
  // are allowed.
  EXPECT_EQ(nextCard(), kSentinel);

  // Line numbers outside 1-4 go to line 1 or 4; a fifth card stays unread.
  SetUp();
  loadCards({kCard30, kCard40, card({{1, "5"}, {4, "0"}, {15, "AAAA"}}), card({{1, "5"}, {4, "9"}, {15, "BBBB"}}),
             card({{1, "5"}, {4, "3"}, {15, "CCCC"}}), card({{1, "5"}, {4, "3"}, {15, "DDDD"}}),
             card({{1, "5"}, {4, "1"}, {15, "EEEE"}})});
  DC0002(tables().shared);
  EXPECT_EQ(korva::text(tables().shared.LOASHA(1, 1)), "AAAA");
  EXPECT_EQ(korva::text(tables().shared.LOASHA(4, 1)), "BBBB");
  EXPECT_EQ(korva::text(tables().shared.LOASHA(3, 1)), "DDDD");
  // One card 3-0, one card 4-0 and four description cards make six.
  EXPECT_EQ(position(), 6u);
}

TEST_F(Link1Cards, DynamicModeTakesARigidFoundation) {
  // This switch overrides the card: kCard30 gives 2.000 million for the rock, but the stored
  // modulus is 1.0e13. Divided by 1.44e8 that is the 69,444.44 which does not fit the printed
  // field.
  rdb.io(13) = 1;
  loadCards({kCard30, kCard40});
  DC0002(tables().shared);
  EXPECT_EQ(rcb.rockModulus, 1.0e13f);
  // 69,444.44 million psi is too wide for the list's field, which says the
  // foundation is rigid instead.
  EXPECT_NE(find("         A.  YOUNGS MODULUS OF ELASTICITY= RIGID MILLION POUNDS/SQUARE INCH."), -1);
  EXPECT_EQ(find("NO EARTHQUAKE LOADING"), -1);
}

// ---------------------------------------------------------------- DC0102

TEST_F(Link1Cards, HeadingCardOfAOneCentreDam) {
  // Code 0 means that card 3-1 stands alone. B2ABR, B1ABR and AXALRR are then taken from its
  // columns 31 to 60; with code 1 they come from card 4-1.
  linesOfCentresCode = 0;
  rcb.link = 1;
  loadCards({card({{1, "3"},
                   {5, "1"},
                   {11, " 193.00000"},
                   {21, "  30.00000"},
                   {31, " 373.00000"},
                   {41, " 480.00000"},
                   {51, " 500.00000"},
                   {71, " 25"},
                   {74, "  2"}}),
             kSentinel});
  DC0102(w.heading);
  ASSERT_EQ(rcb.status, 0);
  EXPECT_FLOAT_EQ(w.heading.USPAB, 193.0f);
  EXPECT_FLOAT_EQ(w.heading.DSPAB, 30.0f);
  EXPECT_FLOAT_EQ(w.heading.B2ABR, 373.0f);
  EXPECT_FLOAT_EQ(w.heading.B1ABR, 480.0f);
  EXPECT_FLOAT_EQ(w.heading.AXALRR, 500.0f);
  EXPECT_EQ(w.heading.ICONVS, 25);
  EXPECT_EQ(w.heading.IDVOIS, 2);
  // Columns 61 to 70 are left blank on the card, which gives the default 1000. The value is also
  // copied to the first word of the common block, where the failing cases look for it.
  EXPECT_EQ(w.heading.BASSTA, 1000.0f);
  EXPECT_EQ(rcb.comm(1), 1000.0f);
  EXPECT_EQ(nextCard(), kSentinel);  // no card 4-1
  EXPECT_TRUE(listing().empty());
}

TEST_F(Link1Cards, SupplementaryHeadingCardAndItsPrint) {
  linesOfCentresCode = 1;
  rcb.link = 1;
  // Word 5 asks for the print of the heading values. The test of the one-centre dam leaves the
  // word alone and expects an empty listing.
  rcb.mio(5) = 1;
  // As the front end writes them: values ending before their fields' ends.
  loadCards({"3   1      -10.000    70.000    261.000   246.000   456.000    -0.01",
             card({{1, "4"}, {5, "1"}, {12, "250.000"}, {22, "240.000"}, {33, "450.000"}}), kSentinel});
  DC0102(w.heading);
  ASSERT_EQ(rcb.status, 0);
  EXPECT_FLOAT_EQ(w.heading.B2ABR, 250.0f);
  EXPECT_FLOAT_EQ(w.heading.B1ABR, 240.0f);
  EXPECT_FLOAT_EQ(w.heading.AXALRR, 450.0f);
  EXPECT_FLOAT_EQ(w.heading.BASSTA, -0.01f);
  EXPECT_FLOAT_EQ(rcb.comm(1), -0.01f);
  ASSERT_EQ(listing().size(), 2u);
  EXPECT_EQ(listing()[0],
            " USPAB=  -10.00000 DSPAB=   70.00000 B2ABL=  261.00000 B1ABL=  246.00000 AXALRL=  456.00000");
  EXPECT_EQ(listing()[1],
            " B2ABR=  250.00000 B1ABR=  240.00000 AXALRR=  450.00000 BASSTA=   -0.01000 ICONVS=  0 IDVOIS=  0");
  EXPECT_EQ(nextCard(), kSentinel);
}

TEST_F(Link1Cards, WrongHeadingCards) {
  const std::string h31 = "3   1      -10.000    70.000";
  const struct {
    // Codes 1 and 3 both require the supplementary card 4-1 after card 3-1; code 0 ends with card
    // 3-1.
    int code;
    std::vector<std::string> cards;
    std::string message;
  } cases[] = {
      {0, {"4   1"}, "1 FORMAT NUMBERS DIDNT CHECK OUT ON THE HEADINGCARD, 3 WAS EXPECTED,, 4 WAS OBTAINED."},
      {0, {"3   0"}, "1 LINK NUMBERS DIDNT CHECK OUT ON THE HEADING CARD, 1 WAS EXPECTED, 0 WAS OBTAINED."},
      {1,
       {h31, "5   1"},
       "1 FORMAT NUMBERS DIDNT CHECK OUT ON THE SUPPLEMENTARY HEADING CARD, 4 WAS EXPECTED, 5 WAS OBTAINED."},
      {3,
       {h31, "4   2"},
       "1 LINK NUMBERS DIDNT CHECK OUT ON THE SUPPLEMENTARY HEADING CARD, 1 WAS EXPECTED, 2 WAS OBTAINED."},
  };
  for (const auto& c : cases) {
    SetUp();
    rcb.link = 1;
    // DC0102 stores the base station here when both cards are good, so 8888 left in place shows
    // that it returned before that step.
    rcb.comm(1) = 8888.0f;
    linesOfCentresCode = c.code;
    loadCards(c.cards);
    DC0102(w.heading);
    EXPECT_EQ(rcb.status, 1) << c.message;
    ASSERT_EQ(listing().size(), 1u);
    EXPECT_EQ(listing()[0], c.message);
    EXPECT_EQ(rcb.comm(1), 8888.0f);  // nothing after the failing card
  }
}

// ---------------------------------------------------------------- DCGEO3

// Straight lines of a two-centred (or three-centred) description, base 900
// to top 1100.
std::vector<std::string> straightLines(int count) {
  std::vector<std::string> v;
  // The line number takes one column, column 7, so count must stay below 10; a two-digit number
  // would move the later fields one column to the right. All lines have the slope 0.100 and end at
  // the top, 1100.
  for (int line = 1; line <= count; ++line) v.push_back("5   1 " + std::to_string(line) + " 1   1100.000       0.100");
  return v;
}

std::vector<std::string> abortBox(int problem, int link, int rule, int aux) {
  auto num = [](int v, int w) {
    std::string s = std::to_string(v);
    // Right-adjusts a number as the listing does: 5 in width 4 gives three blanks and "5". The
    // value must fit the width, because the difference is unsigned and would wrap to a huge count.
    return std::string((size_t)w - s.size(), ' ') + s;
  };
  const std::string in(29, ' ');
  const std::string side = in + "*" + std::string(59, ' ') + "*";
  // The full box is 32 lines: the page eject, 20 empty lines and 11 lines of the frame, each
  // indented by 29 blanks and 61 characters wide.
  std::vector<std::string> v = {"1"};
  for (int k = 0; k < 20; ++k) v.push_back("");
  v.push_back(in + std::string(61, '*'));
  v.push_back(side);
  v.push_back(in + "*   THE TRIAL LOAD STRESS ANALYSIS OF PROBLEM NUMBER " + num(problem, 4) + "   *");
  v.push_back(side);
  v.push_back(in + "*                HAS BEEN ABORTED AT LINK " + num(link, 2) + "                *");
  v.push_back(side);
  v.push_back(in + "*  THIS ACTION HAS BEEN TAKEN ACCORDING TO RULE NUMBER " + num(rule, 3) + "  *");
  v.push_back(side);
  v.push_back(in + "*                THE AUXILLARY INDICATOR= " + num(aux, 3) + "               *");
  v.push_back(side);
  v.push_back(in + std::string(61, '*'));
  return v;
}

void expectIdentificationOnly() {
  Tape& t = units::tape(3);
  // A failed ASSERT leaves this function but not the test that called it, so the caller's later
  // checks still run. Here it keeps the reads below from going on with a tape that has the wrong
  // number of records.
  ASSERT_EQ(t.records(), 1u);
  // The tape stands behind the record just written; reading without the rewind would not find it.
  t.rewind();
  RecordIn rec;
  ASSERT_EQ(t.read(rec), TapeRead::Ok);
  for (int k = 0; k < 10; ++k) EXPECT_EQ(rec.i(), 414);
  // The number 9898 after the ten 414s is the same mark that ends the problems on a title card, so
  // it carries the abandonment to whoever reads the tape.
  EXPECT_EQ(rec.i(), 9898);
  EXPECT_EQ(rec.wordsLeft(), 0);
}

TEST_F(Link1Cards, AbandonedChainedProblemLeavesOnlyTheIdentificationRecord) {
  // What earlier problems left: a geometry tape, a reason code and IOUT.
  RecordOut old;
  // Two old records, so that a tape that was only appended to would hold three and fail the count
  // of one.
  old.i(414).i(414);
  units::tape(3).write(old);
  units::tape(3).write(old);
  rcb.reason = 17;
  // This value must come out as the auxiliary indicator in the last text line of the box.
  runwords::IOUT = 96;
  w.abut.IABUTL.fill(3);
  // MAINIO(9) is set, which makes this a problem in a chain. The failure is the fourth card,
  // format 5 where 4 is expected, so DC0002 returns status 99 before any geometry card is read.
  loadCards({title10("CHAINED", "   5"), title20("000000001", "   5"), numbered("3   0     3", "   5"),
             "5   0       900.000 1100.000 1090.000", kSentinel});
  runGeometry(w, test::problem());
  EXPECT_EQ(rcb.problem, 9898);
  EXPECT_EQ(rcb.status, 99);
  expectIdentificationOnly();
  // The box names the problem as read, link 0 and the reason code left
  // from before; no skip and no final page in a chain.
  int at = find("1 A CARD WITH FORMAT NUMBER  5");
  ASSERT_NE(at, -1);
  // The slice runs to the end of the listing, so the comparison also fails if anything is printed
  // after the box.
  std::vector<std::string> box(listing().begin() + at + 1, listing().end());
  // The box says problem 5 although the common block holds 9898 by now, so the number has to be
  // printed before it is overwritten.
  EXPECT_EQ(box, abortBox(5, 0, 17, 96));
  EXPECT_EQ(nextCard(), kSentinel);
  // The record is built in the left abutment codes of the work value:
  // points 1 to 10 hold 414, the rest as they were.
  for (int k = 1; k <= 15; ++k) EXPECT_EQ(w.abut.IABUTL(k), k <= 10 ? 414 : 3) << k;
}

TEST_F(Link1Cards, AbandonedProblemWithMainio4EndsLinkOneWithoutASkip) {
  // MAINIO(4) is set and card "3   1" fails on its link number. A 9999 card and another title card
  // follow, so a skip would have something to find; the sentinel before them shows that none took
  // place.
  loadCards({title10("FIRST"), title20("0001"), "3   1", kSentinel, card({{77, "9999"}}), title10("NEXT")});
  link1::DCGEO3(test::problem());
  EXPECT_EQ(rcb.problem, 9898);
  EXPECT_EQ(countParts("HAS BEEN ABORTED AT LINK"), 1);
  EXPECT_EQ(nextCard(), kSentinel);
  EXPECT_EQ(listing()[listing().size() - 2],
            " THIS IS THE FINAL PAGE OF OUTPUT FROM THE PROGRAM IDENTIFIED AS     DCGEO3.");
  EXPECT_EQ(listing().back(), "1");
}

TEST_F(Link1Cards, SkipWithoutA9999CardEndsAtTheEndOfTheCards) {
  for (const auto& last : std::vector<std::vector<std::string>>{{}, {"*ENDFILE"}}) {
    SetUp();
    // No switch is set, so link 1 runs its own loop and looks for a 9999 card after the failure.
    // There is none: it passes over card 4-0 and the junk card, whose text must not be read as
    // numbers, and comes to the end.
    std::vector<std::string> cards = {title10("FIRST", "   2"), title20("0"), "3   1", kCard40, "3   1   junk"};
    cards.insert(cards.end(), last.begin(), last.end());
    loadCards(cards);
    link1::DCGEO3(test::problem());
    EXPECT_EQ(rcb.problem, 9898);
    // The abandoned problem had status 99; 2 shows that the title reader ran once more and met the
    // end of the cards.
    EXPECT_EQ(rcb.status, 2);
    EXPECT_EQ(countParts("HAS BEEN ABORTED AT LINK"), 1);
    EXPECT_EQ(countParts("THIS IS THE FINAL PAGE OF OUTPUT"), 1);
    // Two title cards, the refused card, card 4-0 and the junk card make five, in both variants.
    EXPECT_EQ(position(), 5u);  // "*ENDFILE" stays for the run driver's skip
  }
}

TEST_F(Link1Cards, ChainedProblemWithoutGeometryPrintsTheTimeUsageList) {
  loadCards({title10("CHAINED", "   6"), title20("000000001", "   6"), numbered(kCard30, "   6"), kCard40, kSentinel});
  // The fill value differs from the 8888 expected later, so the check shows that the words are
  // reset for the problem.
  rcb.comm.fill(1.0f);
  link1::DCGEO3(test::problem());
  EXPECT_EQ(rcb.problem, 6);
  EXPECT_EQ(rcb.l1, 3);
  EXPECT_EQ(rcb.l2, 4);
  // Word 8 is the exception because DC0002 stores an option digit of card 3-0 there after the
  // reset; kCard30 has 0 for it, while the test with every option set expects 1.
  for (int k = 1; k <= 15; ++k) EXPECT_EQ(rcb.icomm(k), k == 8 ? 0 : 8888) << k;
  EXPECT_EQ(rcb.comm(1), 8888.0f);  // no heading card read
  EXPECT_EQ(nextCard(), kSentinel);
  int at = find("SECONDS WERE REQUIRED TO SET-UP");
  ASSERT_NE(at, -1);
  // Seven lines with six empty ones between them make 13, so the list must also end the listing.
  ASSERT_EQ(listing().size(), (size_t)at + 13);
  // Items 2 to 4 belong to steps this problem does not run, so their six characters are left open.
  // The pattern "#.###" has one digit before the point and so needs times below ten seconds.
  const std::string lines[7] = {
      "  1.      #.### SECONDS WERE REQUIRED TO SET-UP THE PROBLEM.",
      "  2.     ?????? SECONDS WERE REQUIRED TO COMPUTE THE GEOMETRICAL DATA.",
      "  3.     ?????? SECONDS WERE REQUIRED TO COMPUTE THE UNIT ABUTMENT DEFORMATIONS.",
      "  4.     ?????? SECONDS WERE REQUIRED TO SET UP THE OUTPUT TAPE.",
      "  5.      #.### SECONDS WERE REQUIRED TO COMPUTE THE STATISTICS FOR THIS RUN.",
      "  6.     THE TOTAL EXECUTE TIME WAS  #.### SECONDS.",
      "  7.     THIS PROBLEM COST $  0.00 TO EXECUTE (BASED ON $0.00000/ SEC.).",
  };
  for (int k = 0; k < 7; ++k) {
    EXPECT_TRUE(like(listing()[(size_t)at + 2 * k], lines[k])) << listing()[(size_t)at + 2 * k];
    if (k < 6) {
      EXPECT_EQ(listing()[(size_t)at + 2 * k + 1], "");
    }
  }
  EXPECT_EQ(countParts("FINAL PAGE"), 0);
}

TEST_F(Link1Cards, ThreeCentredDamWithoutItsCrownCardIsAbandoned) {
  std::vector<std::string> cards = {title10("THREE CENTRES", "   9"),
                                    title20("000001001", "   9"),
                                    numbered("3   0     300000000300000", "   9"),
                                    kCard40,
                                    "3   1        0.000    30.000    380.000   480.000   500.000",
                                    card({{1, "4"}, {5, "1"}, {12, "380.000"}, {22, "480.000"}, {33, "500.000"}})};
  // Six lines go with six values on the checking card. Each moves by 0.100 * (1100 - 900) = 20
  // from base to top: 0 becomes -20, 30 becomes 50, 380 becomes 360 and 480 becomes 460. Other
  // values would stop the problem at this check and not at the card this test is about.
  for (const auto& l : straightLines(6)) cards.push_back(l);
  // The checking card agrees with the lines at the top; two arches.
  cards.push_back(card({{1, "6"},
                        {5, "1"},
                        {11, "    -20.000"},
                        {22, "     50.000"},
                        {33, "    360.000"},
                        {44, "    460.000"},
                        {55, "    360.000"},
                        {66, "    460.000"}}));
  cards.push_back(card({{1, "7"}, {5, "1"}, {6, "1"}, {11, "    900.000"}}));
  cards.push_back(card({{1, "7"}, {5, "1"}, {6, "0"}, {11, "   1100.000"}, {22, " 30.000"}, {29, " 30.000"}}));
  // The deck ends after the two elevation cards, right where card 8-1 should come.
  loadCards(cards);
  link1::DCGEO3(test::problem());
  EXPECT_EQ(rcb.problem, 9898);
  // The three-centred path reads card 8-1 after the elevation cards: the
  // end of the problem's cards reads as a blank card.
  EXPECT_NE(find(std::string(30, ' ') + "THE WRONG FORMAT CARD WAS READ (0) WHEN FORMAT 8 WAS EXPECTED IN SR1-51"), -1);
  // Link 1 and not 0 as in the failures of DC0002: DC0101 has set the link number by the time the
  // geometry cards are read.
  EXPECT_NE(find("HAS BEEN ABORTED AT LINK  1"), -1);
  expectIdentificationOnly();
}

// ---------------------------------------------------------------- whole runs

int occurrences(const std::string& text, const std::string& part) {
  int n = 0;
  // The search goes on one character after each hit, so overlapping hits count: "aa" is found
  // twice in "aaa".
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}
TEST(Link1Decks, FrontEndExampleDeck) {
  auto run = test::runEngine(test::readFile(std::string(KORVA_EXAMPLES_DIR) + "/dam.dat"));
  // The console text is added to the failure message, since the later checks say little once the
  // engine has stopped early.
  ASSERT_EQ(run.status, 0) << run.console;
  EXPECT_NE(run.console.find("               *   EXAMPLE DOUBLE CURVATURE DAM  STUDY A-      *"), std::string::npos);
  EXPECT_NE(run.listing.find("  1.     DATA WILL BE PREPARED FOR A COMPLETE ADJUSTMENT."), std::string::npos);
  EXPECT_NE(run.listing.find("  6.     TAILWATER LOADING WILL BE APPLIED."), std::string::npos);
  EXPECT_NE(run.listing.find(" 16.     THE TAILWATER SURFACE ELEVATION IS 1030.000."), std::string::npos);
  EXPECT_NE(run.listing.find(" 17.     THE DAM IS GROUTED TO ELEVATION 1328.000."), std::string::npos);
  EXPECT_EQ(occurrences(run.listing, "THE TOTAL EXECUTE TIME WAS"), 1);
  EXPECT_EQ(run.listing.find("HAS BEEN ABORTED"), std::string::npos);
  EXPECT_EQ(run.listing.find("IDENTIFIED AS     DCGEO3"), std::string::npos);  // one problem, back to the chain
  auto plot = test::splitLines(run.plot);
  size_t at = 0;
  while (at < plot.size() && plot[at] != " **CONTROL DATA") ++at;
  // This covers both a missing mark, where the index equals the size, and a mark on the last line
  // with no numbers after it.
  ASSERT_LT(at + 1, plot.size());
  EXPECT_EQ(reals(plot[at + 1]), (std::vector<float>{1000.0f, 1328.0f, 1320.0f, 1030.0f}));
}

TEST(Link1Decks, TwoProblemsInLinkOnesOwnLoop) {
  auto run = test::runEngine(test::readDeck("link1_two_problems.dat"));
  ASSERT_EQ(run.status, 0) << run.console;
  EXPECT_EQ(occurrences(run.listing, "DESIGN CRITERIA"), 2);
  EXPECT_EQ(occurrences(run.listing, "THE TOTAL EXECUTE TIME WAS"), 2);
  // The final page belongs to the end of the loop and not to each problem, so two problems still
  // give one.
  EXPECT_EQ(occurrences(run.listing, "THIS IS THE FINAL PAGE OF OUTPUT FROM THE PROGRAM IDENTIFIED AS     DCGEO3."), 1);
  EXPECT_EQ(run.listing.find("HAS BEEN ABORTED"), std::string::npos);
  EXPECT_NE(run.listing.find("PROBLEM NUMBER    2"), std::string::npos);
  // No geometry cards are read (MAINIO(6) is 0): no geometry-link header.
  EXPECT_EQ(run.listing.find("GEOMETRY PROGRAM (DOUBLE CNTR)"), std::string::npos);
  EXPECT_EQ(occurrences(run.plot, "**CONTROL DATA"), 2);
}

TEST(Link1Decks, AbandonedProblemIsSkippedToTheNextOne) {
  auto run = test::runEngine(test::readDeck("link1_abandoned_then_good.dat"));
  ASSERT_EQ(run.status, 0) << run.console;
  auto lines = test::splitLines(run.listing);
  // Zero stands for "not found", and the check below relies on it for the box. For repeated texts
  // the loop keeps the last place.
  size_t box = 0, good = 0;
  for (size_t k = 0; k < lines.size(); ++k) {
    if (lines[k].find("THE TRIAL LOAD STRESS ANALYSIS OF PROBLEM NUMBER    7") != std::string::npos) box = k;
    if (lines[k].find("*              PROBLEM NUMBER    8              *") != std::string::npos) good = k;
  }
  ASSERT_NE(box, 0u);
  EXPECT_GT(good, box);
  EXPECT_EQ(occurrences(run.listing, "HAS BEEN ABORTED AT LINK  0"), 1);
  // No reader here sets a reason code, so the box prints the 0 the run started with.
  EXPECT_EQ(occurrences(run.listing, "ACCORDING TO RULE NUMBER   0"), 1);
  // The abandoned problem must not print a time usage list; the one list found belongs to problem
  // 8.
  EXPECT_EQ(occurrences(run.listing, "THE TOTAL EXECUTE TIME WAS"), 1);
  EXPECT_EQ(occurrences(run.listing, "FINAL PAGE OF OUTPUT"), 1);
}

TEST(Link1Decks, EndOfProblemsMarkOnTheFirstTitleCard) {
  auto run = test::runEngine(test::readDeck("link1_end_mark.dat"));
  ASSERT_EQ(run.status, 0) << run.console;
  EXPECT_EQ(run.listing.find("DESIGN CRITERIA"), std::string::npos);
  EXPECT_EQ(occurrences(run.listing, "FINAL PAGE OF OUTPUT"), 1);
  EXPECT_NE(run.console.find("COMPUTING GEOMETRIC PROPERTIES"), std::string::npos);
  EXPECT_EQ(run.console.find("FOR THE ARCHES"), std::string::npos);  // 9898 stops the chain
  // The chain stops, but the run driver still comes to its own closing lines.
  EXPECT_NE(run.listing.find("EXECUTION TIME FOR THIS PROBLEM"), std::string::npos);
}

TEST(Link1Decks, AbandonedLastProblemWithoutASkipMark) {
  auto run = test::runEngine(test::readDeck("link1_abandoned_no_skip_mark.dat"));
  ASSERT_EQ(run.status, 0) << run.console;
  EXPECT_EQ(occurrences(run.listing, "HAS BEEN ABORTED AT LINK  0"), 1);
  EXPECT_EQ(occurrences(run.listing, "FINAL PAGE OF OUTPUT"), 1);
  // The search for a 9999 card runs into the end of the cards, and this must end the run quietly
  // and not as a read past the end.
  EXPECT_EQ(run.listing.find("PAST THEIR END"), std::string::npos);
  EXPECT_NE(run.listing.find("EXECUTION TIME FOR THIS PROBLEM"), std::string::npos);
}

TEST(Link1Decks, Mainio10EndsTheEngineWithLinkOne) {
  auto run = test::runEngine(test::readDeck("link1_mainio10.dat"));
  ASSERT_EQ(run.status, 0) << run.console;
  EXPECT_NE(run.listing.find("THE TOTAL EXECUTE TIME WAS"), std::string::npos);
  EXPECT_EQ(run.console.find("FOR THE ARCHES"), std::string::npos);
  // Unlike the end mark, which returns to the run driver for its closing time line, this switch
  // ends the run inside link 1, so that line is missing too.
  EXPECT_EQ(run.listing.find("EXECUTION TIME FOR THIS PROBLEM"), std::string::npos);
}

}  // namespace
}  // namespace korva::link1
