// The crown properties of the three-centred geometry: the computed
// elevations and the cantilever description of each deck shape, the cards
// 8-1 and 9-1 with their messages, and the deck check that refuses the
// shapes the path cannot lay out.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "common/run_control.h"
#include "geometry/link1_common.h"
#include "geometry/link1_driver.h"
#include "geometry/three_centred_stages.h"
#include "geometry/three_centred_tables.h"
#include "geometry_fixtures.h"
#include "three_centred_fixtures.h"

namespace korva::link1 {
namespace {

using namespace fixtures;

class ThreeCentredCrown : public fixtures::ThreeCentredTest {};

// ------------------------------------------------- computed elevations

TEST_F(ThreeCentredCrown, ComputedElevationsAndCantileverDescription) {
  // Each case gives the arch elevations with their procedure controls, lowest arch first, and what
  // DC0151 must leave in HELEV, ICOMDT, CBELEV and ITYPE for them.
  struct Case {
    std::vector<float> elevs;
    std::vector<int32_t> digits;
    // n arches give 2n - 1 computed elevations, arch k standing at entry 2k - 1. The entry between
    // two arches is their midpoint, unless the upper arch has control 5: then it repeats the upper
    // elevation. Controls 5, 5, 0 at 1000, 1100, 1200 thus give 1000, 1100, 1100, 1150, 1200.
    std::vector<float> helev;
    // lo and hi bound the cantilever numbers, which spread either way from 20 at the crown.
    // reference is the HELEV entry of the lowest arch with control 0: for controls 1, 5, 0, 0 that
    // is the third arch, entry 5. ordinary counts the arches with control 0; left1 and right1
    // count the type 1 bases on each side, leaving out the crown's own.
    int32_t lo, hi, reference, ordinary, left1, right1;
    // Cantilever number, base elevation, type.
    std::vector<std::tuple<int32_t, float, int32_t>> bases;
  };
  // The top arch starts no cantilever. With control 1 on the lowest arch, number 20 stands there
  // alone and the next arch starts 21 and 19; without it the lowest arch itself starts 21 and 19,
  // and 20 has no base. So three arches give 18 to 22 in the first case but only 19 to 21 in the
  // second.
  const Case cases[] = {
      {{1000, 1100, 1200},
       {0, 0, 0},
       {1000, 1050, 1100, 1150, 1200},
       18,
       22,
       1,
       3,
       0,
       0,
       {{21, 1000, 0}, {19, 1000, 0}, {22, 1100, 0}, {18, 1100, 0}}},
      {{1000, 1100, 1200},
       {1, 0, 0},
       {1000, 1050, 1100, 1150, 1200},
       19,
       21,
       3,
       2,
       0,
       0,
       {{20, 1000, 1}, {21, 1100, 0}, {19, 1100, 0}}},
      {{1000, 1100, 1200},
       {5, 5, 0},
       {1000, 1100, 1100, 1150, 1200},
       18,
       22,
       5,
       1,
       2,
       2,
       {{21, 1000, 1}, {19, 1000, 1}, {22, 1100, 1}, {18, 1100, 1}}},
      {{1000, 1100, 1200, 1300},
       {1, 0, 0, 0},
       {1000, 1050, 1100, 1150, 1200, 1250, 1300},
       18,
       22,
       3,
       3,
       0,
       0,
       {{20, 1000, 1}, {21, 1100, 0}, {19, 1100, 0}, {22, 1200, 0}, {18, 1200, 0}}},
      {{1000, 1100, 1200, 1300},
       {1, 5, 0, 0},
       {1000, 1100, 1100, 1150, 1200, 1250, 1300},
       18,
       22,
       5,
       2,
       1,
       1,
       {{20, 1000, 1}, {21, 1100, 1}, {19, 1100, 1}, {22, 1200, 0}, {18, 1200, 0}}},
  };
  for (const Case& c : cases) {
    // B's lines and cards, the arch tables set directly, mode 3 (no 9-1
    // cards).
    auto cards = withCrownCards(problemCards("three_centred_parallel"), "8   1     3 0 0    20.00");
    // Last stage 0 leaves the crown properties to the direct DC0151 call below, so that the arch
    // tables can be replaced in between.
    ASSERT_EQ(runStages(cards, 0), 0);
    const int n = (int)c.elevs.size();
    w.arches.NELEV = n;
    for (int k = 1; k <= n; ++k) {
      w.arches.ELEVS(k) = c.elevs[(size_t)k - 1];
      w.arches.ICNTRL(k) = c.digits[(size_t)k - 1];
      w.arches.PHIL(k) = k == 1 ? 0.0f : 10.0f;
      w.arches.PHIR(k) = 10.0f;
    }
    // The cards loaded here are all DC0151 can read: the 8-1 card and then the sentinel. A mode
    // that went on to ask for 9-1 cards would run into the sentinel and fail the status check.
    loadCards({"8   1     3 0 0    20.00", kSentinel});
    DC0151(w);
    ASSERT_EQ(rcb.status, 0);
    const ThreeCentredTables& t = w.threeCentred;
    ASSERT_EQ(t.ICOMDT(1), (int32_t)c.helev.size());
    for (size_t i = 0; i < c.helev.size(); ++i) EXPECT_EQ(t.HELEV((int)i + 1), c.helev[i]) << i;
    EXPECT_EQ(t.ICOMDT(2), c.reference);
    EXPECT_EQ(t.ICOMDT(3), c.lo);
    EXPECT_EQ(t.ICOMDT(4), c.hi);
    EXPECT_EQ(t.ICOMDT(5), 2);  // mode 3: intrados angles given
    EXPECT_EQ(t.ICOMDT(6), c.ordinary);
    EXPECT_EQ(t.ICOMDT(7), c.left1);
    EXPECT_EQ(t.ICOMDT(8), c.right1);
    // Only cantilevers that have a base are listed in a case, so the loop makes no claim about
    // number 20 when no arch carries control 1.
    for (const auto& [N, elev, type] : c.bases) {
      EXPECT_EQ(t.CBELEV(N), elev) << N;
      EXPECT_EQ(t.ITYPE(N), type) << N;
    }
  }
}

// ------------------------------------------------------------- cards

// A problem of these cards ahead of B: the first problem's message, its
// abandonment, and B laid out after it.
struct CardCase {
  const char* name;
  // Entry 0 is the 8-1 card and the 9-1 cards follow from entry 1, so an index into this list is
  // also the number of the 9-1 card.
  std::vector<std::string> crown;  // card 8-1 and the 9-1 cards
  std::string message;
};

// One 9-1 card for each arch of B from the lowest up, all angles 20. A smaller count leaves out
// the upper arches; at3 moves the third card, to follow a deck whose third arch was moved or to
// disagree with it.
std::vector<std::string> pccCardsOfB(int count = 4, double at3 = 1200.0) {
  std::vector<std::string> v;
  const double e[4] = {1000, 1100, at3, 1300};
  for (int k = 0; k < count; ++k) v.push_back(pccCard(e[k], 20, 20, 20, 20));
  return v;
}

TEST_F(ThreeCentredCrown, WrongCrownCardsAbandonTheirProblemAndTheNextOneRuns) {
  // Takes the deck by value and returns it changed, so that a case can spoil one card in the
  // middle of an initializer. k counts from 0 and col from 1, as on the card.
  auto withCard = [](std::vector<std::string> v, int k, int col, const std::string& text) {
    setColumns(v.at((size_t)k), col, text);
    return v;
  };
  const std::string mode2 = "8   1     2 0 0";
  const CardCase cases[] = {
      {"format",
       {"7   1     1 0 0    20.00"},
       std::string(30, ' ') + "THE WRONG FORMAT CARD WAS READ (7) WHEN FORMAT 8 WAS EXPECTED IN SR1-51"},
      {"link",
       {"8   2     1 0 0    20.00"},
       std::string(24, ' ') + "THE WRONG LINK NUMBER (2) WAS PUNCHED IN THE FORMAT 8 CARD- IT SHOULD HAVE BEEN- 1"},
      {"9-1 format",
       withCard(
           [&] {
             // With the 8-1 card put in front, index 2 is the 9-1 card for elevation 1100, the
             // second of the four. The cards before it are good, so the message must come from
             // this one.
             auto v = pccCardsOfB();
             v.insert(v.begin(), mode2);
             return v;
           }(),
           2, 1, "6"),
       std::string(30, ' ') + "THE WRONG FORMAT CARD WAS READ (6) WHEN FORMAT 9 WAS EXPECTED IN SR1-51"},
      {"9-1 link",
       withCard(
           [&] {
             auto v = pccCardsOfB();
             v.insert(v.begin(), mode2);
             return v;
           }(),
           3, 5, "3"),
       std::string(24, ' ') + "THE WRONG LINK NUMBER (3) WAS PUNCHED IN THE FORMAT 9 CARD- IT SHOULD HAVE BEEN- 1"},
      {"9-1 elevation",
       withCard(
           [&] {
             // The elevation field starts in column 11. 1100.0100 differs from the arch's 1100 by
             // only 0.01, which must already count as out of order and still shows in the two
             // decimals of the message.
             auto v = pccCardsOfB();
             v.insert(v.begin(), mode2);
             return v;
           }(),
           2, 11, " 1100.0100"),
       std::string(10, ' ') +
           "THE CARDS IN THE FORMAT 9 DECK SEEM TO BE OUT OF ORDER ON ELEVATION  1100.01     ELEVATION  1100.00 WAS "
           "EXPECTED"},
      // Three 9-1 cards for four arches: the foundation stage's option card
      // is read as the fourth.
      {"missing 9-1",
       [&] {
         auto v = pccCardsOfB(3);
         v.insert(v.begin(), mode2);
         return v;
       }(),
       std::string(30, ' ') + "THE WRONG FORMAT CARD WAS READ (1) WHEN FORMAT 9 WAS EXPECTED IN SR1-51"},
  };
  for (const CardCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> deck = problemCards("three_centred_parallel");
    // Columns 77 to 80 of the first problem's full-length cards get a 7, which sets them apart
    // from the copy of B appended later with its own marks. This comes before the crown cards go
    // in, so those keep what they were given.
    for (auto& card : deck)
      if (card.size() >= 80) card.replace(76, 4, "   7");
    // An abandoned problem goes on with the next one (switches 4 and 9 off).
    setColumns(deck.at((size_t)cardIndex(deck, "2   0")), 11, "000001100");
    deck = withCrownCards(deck, c.crown[0], std::vector<std::string>(c.crown.begin() + 1, c.crown.end()));
    // The title reader passes over the second separator when the skip
    // stops at the first.
    for (int k = 0; k < 2; ++k)
      deck.push_back("0         NEXT PROBLEM                                                      9999");
    for (const auto& card : deckCards("three_centred_parallel")) deck.push_back(card);
    // The reset must come before the cards are loaded and the driver started, so that neither the
    // listing nor the problem state of the previous case can satisfy the searches below.
    test::resetEngine();
    loadCards(deck);
    DCGEO3(test::problem());
    const int message = find(c.message);
    ASSERT_NE(message, -1);
    // The message heads a new page: the page eject stands three lines above it.
    EXPECT_EQ(listing().at((size_t)message - 3), "1");
    // The searches return the first match, so the order of the three positions carries the proof:
    // message, abandonment, and only then a table of centres.
    const int abort = find("HAS BEEN ABORTED AT LINK  1");
    ASSERT_GT(abort, message);
    // The next problem (B) is laid out; the first printed no centres.
    EXPECT_GT(find("X-Y COORDINATES OF CENTERS"), abort);
  }
}

TEST_F(ThreeCentredCrown, PccCardElevationsAreComparedAsValues) {
  // The same value punched with different decimals and leading blanks, each filling the ten
  // columns from 11 to 20. A comparison of the card text would refuse all but at most one of them.
  for (const char* punched : {" 1250.5000", "  1250.500", "    1250.5"}) {
    auto cards = problemCards("three_centred_parallel");
    setColumns(archCard(cards, 3), 11, " 1250.50000");
    auto pcc = pccCardsOfB(4, 1250.5);
    setColumns(pcc[2], 11, punched);
    EXPECT_EQ(runStages(withCrownCards(cards, "8   1     2 0 0", pcc), 1), 0) << punched;
  }
  auto cards = problemCards("three_centred_parallel");
  setColumns(archCard(cards, 3), 11, " 1250.50000");
  // 1250.51 against 1250.50 is a real difference in value and stops the run with status 1, which
  // shows that the comparison above is not merely loose.
  auto pcc = pccCardsOfB(4, 1250.51);
  EXPECT_EQ(runStages(withCrownCards(cards, "8   1     2 0 0", pcc), 1), 1);
  EXPECT_TRUE(listedPart("OUT OF ORDER ON ELEVATION  1250.51     ELEVATION  1250.50 WAS EXPECTED"));
}

TEST_F(ThreeCentredCrown, ConstantModesReadNoPccCards) {
  // Mode 1, and mode 3 with a 1 in column 13, take their angles from the 8-1 card itself. If
  // either went on to read 9-1 cards, it would use up the option card that the next stage needs.
  for (const char* card81 : {"8   1     1 0 0    20.00", "8   1     3 1 0    20.00 20.00"}) {
    ASSERT_EQ(runStages(withCrownCards(problemCards("three_centred_parallel"), card81), 1), 0);
    EXPECT_EQ(nextCard().substr(0, 5), "1   2") << card81;  // the foundation stage's option card
  }
}

TEST_F(ThreeCentredCrown, PadCardMissingAfterTheCrownCard) {
  auto cards = problemCards("three_centred_parallel");
  ASSERT_EQ(runStages(cards, 0), 0);
  // Switch 30 makes DC0151 ask for a pad description after the 8-1 card. The sentinel is the next
  // card, so its asterisk appears in the message as the format that was read.
  rcb.mio(30) = 1;
  loadCards({"8   1     1 0 0    20.00", kSentinel});
  DC0151(w);
  EXPECT_EQ(rcb.status, 1);
  EXPECT_TRUE(listedPart("THE WRONG FORMAT CARD WAS READ (*) WHENFORMAT 10 WAS EXPECTED IN SR1-58"));
  EXPECT_TRUE(listed("          SR1-58 FAILED WHEN CALLED BY SR1-51 TO READ THEPAD DESCRIPTION"));
  EXPECT_EQ(w.threeCentred.ICOMDT(1), 0);  // no centre computed
}

// --------------------------------------------------------- deck check

TEST_F(ThreeCentredCrown, DeckShapesThePathCannotLayOutAreRefused) {
  struct Case {
    const char* name;
    std::function<void(std::vector<std::string>&)> change;
    std::string message;
  };
  // The returned function runs after this call has ended, so it captures k and the text pointer by
  // value; the pointer stays good because the cases pass string literals. Column 6 holds the
  // procedure control.
  auto digit = [](int k, const char* d) {
    return [=](std::vector<std::string>& c) { setColumns(archCard(c, k), 6, d); };
  };
  // The left angle fills columns 22 to 28 and the right one 29 to 35, so the texts must be seven
  // characters wide to replace the old punching completely.
  auto angles = [](int k, const char* l, const char* r) {
    return [=](std::vector<std::string>& c) {
      setColumns(archCard(c, k), 22, l);
      setColumns(archCard(c, k), 29, r);
    };
  };
  const Case cases[] = {
      {"symmetric", [](std::vector<std::string>& c) { setColumns(c.at((size_t)cardIndex(c, "3   0")), 12, "1"); },
       "A SYMMETRIC DAM (COLUMN 12 OF CARD 3-0) IS NOT TAKEN."},
      {"base angle", angles(1, "  5.000", "  0.000"),
       "THE ARCH AT ELEVATION  1000.00 IS THE BASE OF THE CROWN CANTILEVER AND MUST HAVE A LEFT ANGLE OF 0."},
      {"second crown base", digit(2, "1"),
       "THE ARCH AT ELEVATION  1100.00 CARRIES PROCEDURE CONTROL 1, WHICH ONLY THE LOWEST ARCH MAY CARRY."},
      {"digit 3", digit(2, "3"), "THE ARCH AT ELEVATION  1100.00 CARRIES PROCEDURE CONTROL 3: ONLY 0, 1, 2, 4 AND 5"},
      {"5 above 0", digit(3, "5"), "THE ARCH AT ELEVATION  1200.00 BREAKS THE ORDER OF THE PROCEDURE CONTROLS"},
      {"top not 0",
       [](std::vector<std::string>& c) {
         // All three arches above the base take control 5, not just the top one. Otherwise a 5
         // would stand above a 0, which is the case before this one, and the rule for the top arch
         // would not be tested by itself.
         for (int k = 2; k <= 4; ++k) setColumns(archCard(c, k), 6, "5");
       },
       "THE ARCH AT ELEVATION  1300.00 BREAKS THE ORDER OF THE PROCEDURE CONTROLS"},
      {"left only, right angle", [&](std::vector<std::string>& c) { digit(2, "2")(c); },
       "THE ARCH AT ELEVATION  1100.00 CARRIES PROCEDURE CONTROL 2 (A LEFT CANTILEVER ONLY) AND MUST HAVE A RIGHT "
       "ANGLE OF 0."},
      {"right only, left angle", [&](std::vector<std::string>& c) { digit(2, "4")(c); },
       "THE ARCH AT ELEVATION  1100.00 CARRIES PROCEDURE CONTROL 4 (A RIGHT CANTILEVER ONLY) AND MUST HAVE A LEFT "
       "ANGLE OF 0."},
      {"wedge", [](std::vector<std::string>& c) { setColumns(archCard(c, 3), 9, "1"); },
       "THE ARCH AT ELEVATION  1200.00 ASKS FOR A WEDGE: THIS GEOMETRY TAKES NO WEDGE AT THE ABUTMENTS."},
      {"14 arches",
       [](std::vector<std::string>& c) {
         // Ten more ordinary arches between 1200 and 1300.
         const int at = cardIndex(c, "7   1", 4);
         // The new cards all go in at the same place, in front of the fourth arch card, so the
         // highest is inserted first and the deck ends in rising order. They run from 1205 to 1205
         // + 9 x 9 = 1286, below the top at 1300, and 4 + 10 makes 14 arches.
         for (int k = 9; k >= 0; --k) {
           std::string a = archCard(c, 3);
           char e[16];
           // Eleven characters fill the elevation field, columns 11 to 21, without touching the
           // angle that starts in column 22.
           std::snprintf(e, sizeof e, "%11.3f", 1205.0 + 9.0 * k);
           setColumns(a, 11, e);
           c.insert(c.begin() + at, a);
         }
       },
       " 14 ARCH ELEVATIONS ARE MORE THAN THE 13 IT TAKES."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto cards = problemCards("three_centred_parallel");
    c.change(cards);
    ASSERT_EQ(runStages(cards), 99);
    EXPECT_EQ(rcb.reason, 51);
    const int at = find(" THE THREE-CENTERED GEOMETRY CANNOT LAY OUT THIS DAM: " + c.message);
    ASSERT_NE(at, -1) << listing().back();
    EXPECT_EQ(listing().at((size_t)at - 2), "1");
    // Nothing of the path ran: card 8-1 is the next card.
    EXPECT_EQ(find("X-Y COORDINATES"), -1);
    // The working copy of the cards still stands before the 8-1 card, so the refusal came before
    // the crown stage read anything.
    EXPECT_EQ(units::cards(units::kWorkingCopy).read().line().substr(0, 5), "8   1");
  }
  // The lowest arch not the crown base: the link's own message (reason 9).
  auto cards = problemCards("three_centred_parallel");
  // Control 0 alone is not enough: the standard geometry tests show a first card at the base
  // elevation, or with zero angles, being given its 1 and accepted. The elevation is therefore
  // moved to 1010 and both angles set to 10.
  setColumns(archCard(cards, 1), 6, "0");
  setColumns(archCard(cards, 1), 11, "   1010.000 10.000 10.000");
  EXPECT_EQ(runStages(cards), 99);
  EXPECT_EQ(rcb.reason, 9);
  EXPECT_TRUE(listedPart("DID NOT DEFINE THE BASE ELEVATION OF THE CROWN CANTILEVER"));
  EXPECT_EQ(find("X-Y COORDINATES"), -1);
}

TEST_F(ThreeCentredCrown, CentresThatAreNoNumbersAbandonTheProblem) {
  // Faces and lines of centres whose slopes are near the top of the range
  // of a real (no TYPE 5 card gives one any more, so they are set here in
  // the line description after the cards) leave centres and radii that
  // are no numbers: refused before they are listed or laid out.
  ASSERT_EQ(runStages(problemCards("three_centred_details"), 0), 0);
  // A real ends near 3.4e38, so merely doubling 3.0e38 overflows to infinity, and a difference of
  // two infinities is not a number.
  for (int n = 1; n <= w.lines.elementCount; ++n) w.lines.RAD(n) = 3.0e38f;
  // With the listing of the centre tables switched on, the missing title at the end shows that the
  // refusal came first, and not just that no table was asked for.
  rcb.mio(31) = 1;  // the centre tables would be listed
  DC0151(w);
  EXPECT_EQ(rcb.status, 1);
  EXPECT_TRUE(listedPart(" THE CENTERS AND RADII AT ELEVATION 1050.00 ARE NOT FINITE NUMBERS."));
  EXPECT_TRUE(listedPart(" THE THREE-CENTERED GEOMETRY IS NOT VALID AND THE PROBLEM IS ABANDONED."));
  EXPECT_EQ(find("X-Y COORDINATES"), -1);
}

}  // namespace
}  // namespace korva::link1
