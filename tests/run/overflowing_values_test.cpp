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
      {"concrete modulus 1.E24 million psi", "3   0", 1, 26, "  1.E24",
       " THE TWIST  LOAD CHANGES OF ADJUSTMENT CYCLE  1 GIVE NO FINITE R.M.S. OR AVERAGE LOAD FROM NODE   1 ON"},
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

TEST(OverflowingValues, TheStressesStopAtPrincipalStressesThatAreNotNumbers) {
  // Arch and face stresses near the top of the REAL range, finite and
  // listed as such, whose principal stresses overflow at the top arch.
  const Change cases[] = {
      {"linear arch temperature 1.E19 at the top arch", "7   1", 9, 56, " 1.E19",
       " ARCH  1 AT ELEVATION  1328.00, STATION   382.01: THE PRINCIPAL STRESSES AT THE UPSTREAM FACE ARE NOT FINITE "
       "NUMBERS, SO THE PROBLEM IS ABANDONED."},
      {"linear arch temperature -1.E19 at the top arch", "7   1", 9, 56, "-1.E19",
       " ARCH  1 AT ELEVATION  1328.00, STATION   382.01: THE PRINCIPAL STRESSES AT THE UPSTREAM FACE ARE NOT FINITE "
       "NUMBERS, SO THE PROBLEM IS ABANDONED."},
  };
  for (const Change& c : cases) {
    EngineRun r = runEngine(changedExample(c));
    EXPECT_EQ(r.status, 0) << c.what << "\n" << r.console;
    EXPECT_TRUE(contains(r.listing, c.message)) << c.what;
    EXPECT_TRUE(contains(r.listing, "PROBLEM NUMBER 9898")) << c.what;
    EXPECT_FALSE(contains(r.listing, "PARALLEL TO THE FACES AT THE ABUTMENTS")) << c.what;
    EXPECT_FALSE(contains(r.plot, "PRINCIPAL ARCH STRESSES")) << c.what;
    EXPECT_FALSE(contains(r.console, "SCANING FOR MAX AND MIN STRESSES")) << c.what;  // the summaries do not run
  }
}

}  // namespace
