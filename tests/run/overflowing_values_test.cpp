// Values that stay finite on the cards but overflow on the way: the link
// where they overflow names what is no longer a number and abandons the
// problem, instead of listing loads, forces and convergence figures that are
// not numbers and passing them on. Through the real engine on the example
// deck with one card changed.
#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

using namespace korva::test;

namespace {

bool contains(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

struct Change {
  const char* what;
  const char* card;  // the card of the example that begins so
  int occurrence;    // which of those cards
  int first;         // the first column changed
  const char* text;
  const char* message;
};

// The example deck with columns first.. of the card changed to text.
std::string changedExample(const Change& c) {
  std::string deck;
  int seen = 0;
  for (std::string l : splitLines(exampleDeck())) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    if (l.rfind(c.card, 0) == 0 && ++seen == c.occurrence) {
      l.resize(80, ' ');
      l.replace((size_t)c.first - 1, std::string(c.text).size(), c.text);
    }
    deck += l + "\n";
  }
  return deck;
}

TEST(OverflowingValues, TheAdjustmentStopsAtLoadChangesThatAreNotNumbers) {
  const Change cases[] = {
      {"uniform arch temperature 1.E19", "7   1", 2, 50, " 1.E19",
       " THE TWIST  LOAD CHANGES OF ADJUSTMENT CYCLE  1 GIVE NO FINITE R.M.S. OR AVERAGE LOAD FROM NODE  64 ON, SO "
       "THIS RUN IS BEING ABORTED"},
      {"linear arch temperature -1.E19", "7   1", 2, 56, "-1.E19",
       " THE TWIST  LOAD CHANGES OF ADJUSTMENT CYCLE  1 GIVE NO FINITE R.M.S. OR AVERAGE LOAD FROM NODE  61 ON"},
      {"uniform arch temperature 1.E30", "7   1", 5, 50, " 1.E30",
       " THE RADIAL LOAD CHANGES OF ADJUSTMENT CYCLE  1 GIVE NO FINITE R.M.S. OR AVERAGE LOAD FROM NODE   1 ON"},
      {"concrete modulus 1.E30 million psi", "3   0", 1, 26, "  1.E30",
       " THE TANGEN LOAD CHANGES OF ADJUSTMENT CYCLE  2 GIVE NO FINITE R.M.S. OR AVERAGE LOAD FROM NODE   3 ON"},
  };
  for (const Change& c : cases) {
    EngineRun r = runEngine(changedExample(c));
    EXPECT_EQ(r.status, 0) << c.what << "\n" << r.console;
    EXPECT_TRUE(contains(r.listing, c.message)) << c.what;
    EXPECT_TRUE(contains(r.listing, "TIME REQUIREMENTS AND LOAD CONVERGENCE")) << c.what;
    EXPECT_FALSE(contains(r.listing, "STRESS PROGRAM")) << c.what;  // nothing passed on to the stress link
  }
}

TEST(OverflowingValues, TheCantileverStopsAtConcreteForcesThatAreNotNumbers) {
  const Change cases[] = {
      {"unit weight of concrete 4.E35", "3   0", 1, 45, "  4.E35",
       " CANTILEVER 20 AT ELEVATION  1287.00: THE WEIGHT, WATER AND INERTIA FORCES ARE NOT FINITE NUMBERS."},
      // Poisson's ratio of the rock "0.25-" and an earthquake coefficient of 3.E38.
      {"earthquake coefficient 3.E38", "3   0", 1, 60, "0.25-3.E38",
       " CANTILEVER 20 AT ELEVATION  1287.00: THE WEIGHT, WATER AND INERTIA FORCES ARE NOT FINITE NUMBERS."},
  };
  for (const Change& c : cases) {
    EngineRun r = runEngine(changedExample(c));
    EXPECT_EQ(r.status, 0) << c.what << "\n" << r.console;
    EXPECT_TRUE(contains(r.listing, c.message)) << c.what;
    EXPECT_TRUE(contains(r.listing, "HAS BEEN TERMINATED DUE TO REASON 33")) << c.what;
    EXPECT_FALSE(contains(r.listing, "ADJUSTMENT PROGRAM")) << c.what;
  }
}

}  // namespace
