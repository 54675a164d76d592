// Cards that link 1 refuses, through the real engine on variants of the
// example deck: a card left out is a wrong card, not a stop of the run; a
// value that its conversion makes infinite or that no dam can have, a zero
// radius that would be divided by, an arch below the base and a phi angle
// of half a turn or more are refused by name. Each
// refusal abandons its problem with the abort box, and the next problem of
// the deck still runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

using namespace korva::test;

namespace {

bool contains(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

// The example's link 1 cards (master card to card 1-2).
std::vector<std::string> linkOneCards() {
  std::vector<std::string> cards;
  for (std::string l : splitLines(readFile(std::string(KORVA_EXAMPLES_DIR) + "/dam.dat"))) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    if (l.rfind("1   4", 0) == 0) break;
    cards.push_back(l);
  }
  return cards;
}

// Two link-1 problems: the first made of the cards given, the second the
// example's own, which must run whatever the first did.
std::string twoProblems(std::vector<std::string> first) {
  first[0] = "MASTERIO  1        2";  // link 1 alone, another problem follows
  std::string deck;
  for (const auto& c : first) deck += c + "\n";
  deck += "*END\nMASTERIO  1\n";
  for (size_t k = 1; k < linkOneCards().size(); ++k) deck += linkOneCards()[k] + "\n";
  return deck + "*ENDFILE\n";
}

// The card of the example that begins with prefix, changed in columns
// first.. to text (or left out when text is null).
std::vector<std::string> changed(const std::string& prefix, int first = 0, const char* text = nullptr,
                                 int occurrence = 1) {
  std::vector<std::string> cards = linkOneCards();
  for (size_t k = 0; k < cards.size(); ++k) {
    if (cards[k].rfind(prefix, 0) != 0 || --occurrence > 0) continue;
    if (!text) {
      cards.erase(cards.begin() + (long)k);
    } else {
      std::string c = cards[k];
      c.resize(80, ' ');
      c.replace((size_t)first - 1, std::string(text).size(), text);
      cards[k] = c;
    }
    break;
  }
  return cards;
}

// The first problem was abandoned by link 1 with the message, and the
// second ran to its statistics.
void expectAbandonedThenNextRuns(const std::string& what, const std::vector<std::string>& first,
                                 const std::string& message) {
  EngineRun r = runEngine(twoProblems(first));
  EXPECT_EQ(r.status, 0) << what << "\n" << r.console;
  size_t second = r.listing.find(" MASTERIO  1          ");  // the second master card
  ASSERT_NE(second, std::string::npos) << what;
  const std::string one = r.listing.substr(0, second), two = r.listing.substr(second);
  EXPECT_TRUE(contains(one, message)) << what;
  EXPECT_TRUE(contains(one, "HAS BEEN ABORTED AT LINK")) << what;
  EXPECT_FALSE(contains(two, "HAS BEEN ABORTED")) << what;
  EXPECT_TRUE(contains(two, "GEOMETRICAL STATISTICS")) << what;
}

TEST(RefusedCards, ACardLeftOutIsAWrongCard) {
  struct Case {
    const char* card;
    const char* message;
  } cases[] = {
      {"1   0", "THE FIRST CARD IN THE DATA DECK WAS NOT FORMAT 1.  FORMAT WAS  2"},
      {"2   0", "THE SECOND CARD IN THE DATA DECK WAS NOT FORMAT 2.  FORMAT WAS  3"},
      {"3   0", "A CARD WITH FORMAT NUMBER  4 WAS READ, INSTEAD OF 3, WHICH WAS EXPECTED."},
      {"4   0", "A CARD WITH FORMAT NUMBER  3 WAS READ, INSTEAD OF 4, WHICH WAS EXPECTED."},
      // The four line-element cards after card 4-0 are taken for shape and
      // load description cards (format 5): the checking card meets the check.
      {"3   1", "FORMAT NUMBERS DIDNT CHECK OUT ON THE HEADINGCARD, 3 WAS EXPECTED,, 6 WAS OBTAINED."},
      {"6   1", "ACCORDING TO RULE NUMBER   6"},
      {"1   2", "ACCORDING TO RULE NUMBER   1"},
  };
  for (const Case& c : cases) expectAbandonedThenNextRuns(c.card, changed(c.card), c.message);
}

TEST(RefusedCards, ValuesTheGeometryCannotUseAreRefusedByName) {
  struct Case {
    const char* what;
    std::vector<std::string> first;
    const char* message;
  } cases[] = {
      {"rock modulus infinite in lb/ft2", changed("3   0", 52, "  4.E35"),
       "THE MODULUS OF ELASTICITY OF THE ROCK ON CARD 3-0, 4.E35 MILLION PSI, IS TOO LARGE TO BE CONVERTED"},
      {"concrete modulus infinite in lb/ft2", changed("3   0", 26, "  3.E36"),
       "THE MODULUS OF ELASTICITY OF THE CONCRETE ON CARD 3-0, 3.E36 MILLION PSI, IS TOO LARGE"},
      {"rock Poisson's ratio far outside any rock", changed("3   0", 59, "-1.E38"),
       "THE POISSONS RATIO OF THE ROCK ON CARD 3-0, -1.E38, IS BEYOND THE RANGE OF ANY DAM."},
      {"rock modulus beyond any rock and short of a rigid foundation", changed("3   0", 52, " 6944.4"),
       "THE MODULUS OF ELASTICITY OF THE ROCK ON CARD 3-0, 6944.4, IS BEYOND THE RANGE OF ANY DAM."},
      {"blank axial radius", changed("3   1", 51, "          "),
       "THE AXIAL RADIUS OF THE LEFT SIDE (COLUMNS 51-60 OF CARD 3-1) IS ZERO OR BLANK."},
      {"arch below the base", changed("7   1", 11, "    500.000", 3),
       "THE ELEVATION CARD FOR ELEVATION    500.00 LIES BELOW THE BASE OF THE DAM (ELEVATION   1000.00)."},
      {"phi angle of 500 degrees", changed("7   1", 22, " 500.00", 3),
       "THE LEFT PHI ANGLE TO THE RADIAL ABUTMENT ON THE ELEVATION CARD FOR ELEVATION   1082.00 IS 180 DEGREES OR "
       "MORE."},
      {"right phi angle of half a turn", changed("7   1", 29, " 180.00", 2),
       "THE RIGHT PHI ANGLE TO THE RADIAL ABUTMENT ON THE ELEVATION CARD FOR ELEVATION   1041.00 IS 180 DEGREES"},
      // An axial radius that stays finite but once left the crown
      // cantilever's projection at the water surface beyond the range of a
      // real.
      {"axial radius too large for the cantilever sections", changed("3   1", 51, "     4.E33"),
       "THE AXIAL RADIUS OF THE LEFT SIDE ON CARD 3-1, 4.E33, IS BEYOND THE RANGE OF ANY DAM."},
  };
  for (const Case& c : cases) expectAbandonedThenNextRuns(c.what, c.first, c.message);

  // Values the listings can show are not bounded: a rock thirty times as
  // stiff as the concrete runs, and so does a rock of 4.E20 million psi,
  // a rigid foundation.
  for (const char* rock : {" 99.000", "  4.E20"}) {
    EngineRun stiff = runEngine(twoProblems(changed("3   0", 52, rock)));
    EXPECT_EQ(stiff.status, 0) << rock;
    EXPECT_FALSE(contains(stiff.listing, "HAS BEEN ABORTED")) << rock;
  }
}

}  // namespace
