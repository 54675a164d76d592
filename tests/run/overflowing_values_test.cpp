// Values that stay finite on the cards but overflow on the way: the link
// where they overflow names what is no longer a number and abandons the
// problem, instead of listing loads, forces and convergence figures that are
// not numbers and passing them on. Through the real engine on the example
// deck with one card changed.
#include <gtest/gtest.h>

#include <set>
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

// The deck with columns first.. of the card changed to text.
std::string changedDeck(const std::string& text, const Change& c) {
  std::string deck;
  int seen = 0;
  for (std::string l : splitLines(text)) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    if (l.rfind(c.card, 0) == 0 && ++seen == c.occurrence) {
      l.resize(80, ' ');
      l.replace((size_t)c.first - 1, std::string(c.text).size(), c.text);
    }
    deck += l + "\n";
  }
  return deck;
}

std::string changedExample(const Change& c) { return changedDeck(exampleDeck(), c); }

// The listing lines that hold a field of asterisks (a value that is no
// number, or too large for its field); the borders of an abandonment box
// are no field.
std::set<std::string> asteriskFields(const std::string& listing) {
  std::set<std::string> lines;
  for (const std::string& l : splitLines(listing))
    if (l.find("****") != std::string::npos && l.find_first_not_of("* ") != std::string::npos) lines.insert(l);
  return lines;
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
  };
  for (const Change& c : cases) {
    EngineRun r = runEngine(changedExample(c));
    EXPECT_EQ(r.status, 0) << c.what << "\n" << r.console;
    EXPECT_TRUE(contains(r.listing, c.message)) << c.what;
    EXPECT_TRUE(contains(r.listing, "TIME REQUIREMENTS AND LOAD CONVERGENCE")) << c.what;
    EXPECT_FALSE(contains(r.listing, "STRESS PROGRAM")) << c.what;  // nothing passed on to the stress link
  }
}

// A concrete modulus of 1.E24 million psi on card 3-0 (link 4 takes its
// own from its job card) leaves the cantilevers' flexibilities some 1E-30
// against the arches': the twist block of the adjustment equations, the
// arches' alone, meets a zero pivot, and link 6 abandons the problem
// before any adjustment.
TEST(OverflowingValues, CantileversWithoutFlexibilityStopAtTheirSingularEquations) {
  const Change c{"concrete modulus 1.E24 million psi", "3   0", 1, 26, "  1.E24",
                 " THE TWIST  COEFFICIENT MATRIX CANNOT BE INVERTED: ITS DIVISOR AT CONVERSION  37 IS ZERO OR NOT "
                 "FINITE."};
  EngineRun r = runEngine(changedExample(c));
  EXPECT_EQ(r.status, 0) << r.console;
  EXPECT_TRUE(contains(r.listing, c.message));
  EXPECT_TRUE(contains(r.listing, "NO INVERSE CAN BE WRITTEN FOR IT, AND THE PROBLEM IS ABANDONED."));
  EXPECT_FALSE(contains(r.listing, "ADJUSTMENT PROGRAM"));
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

namespace {

// Values near the top of the range of a real in the fields whose arithmetic
// overflowed on the way to a listing, and the smallest modulus and radius
// whose quotients do: each refused by name, with the problem abandoned and
// no field of asterisks that the deck as given does not list.
TEST(OverflowingValues, CardValuesNearTheEndsOfTheRangeAreRefusedByName) {
  struct Case {
    const char* deck;  // tests/decks/<deck>, or the example when empty
    Change change;
    const char* abandoned;
  };
  const char* const link1 = "HAS BEEN ABORTED AT LINK";
  const char* const link3 = "HAS BEEN TERMINATED DUE TO REASON 33";
  const Case cases[] = {
      {"three_centred_pads_listing.dat",
       {"pad offset to the upstream face 1E30", "10 ", 1, 26, "   1E30",
        " THE OFFSET TO THE UPSTREAM FACE ON CARD 10 IS TOO LARGE FOR ANY PAD, SO THE PAD CANNOT BE DESCRIBED."},
       link1},
      {"three_centred_pads_listing.dat",
       {"pad offset to the downstream face 1E38", "10 ", 1, 36, "   1E38",
        " THE OFFSET TO THE DOWNSTREAM FACE ON CARD 10 IS TOO LARGE FOR ANY PAD"},
       link1},
      {"three_centred_pads_listing.dat",
       {"pad segment slope -1E38", "11 ", 1, 36, "    -1E38",
        " THE SLOPE OF SEGMENT  1 OF THE UPSTREAM FACE ON ITS CARD 11 IS TOO LARGE FOR ANY PAD"},
       link1},
      {"three_centred_pads_listing.dat",
       {"pad length 1E38", "12   1100", 1, 14, "   1E38",
        " THE PAD LENGTH ON THE CARD 12 OF ELEVATION 1100.00 IS TOO LARGE FOR ANY PAD"},
       link1},
      {"link3_hand_made_cards.dat",
       {"tangential load -1E38 on a format-8 card", "8  1    20", 1, 28, "    -1E38",
        " CANTILEVER 20 AT ELEVATION  1246.00: THE THRUSTS DUE TO THE LOADS OF ITS FORMAT-8 CARDS ARE NOT FINITE "
        "NUMBERS."},
       link3},
      {"link3_hand_made_cards.dat",
       {"radial load 1E38 on a format-8 card", "8  1    20", 1, 19, "     1E38",
        " CANTILEVER 20 AT ELEVATION  1246.00: THE SHEARS DUE TO THE LOADS OF ITS FORMAT-8 CARDS ARE NOT FINITE "
        "NUMBERS."},
       link3},
      {"link3_hand_made_cards.dat",
       {"concrete modulus 1E38 on card 3-3", "3   3", 1, 27, "   1E38",
        "1 THE MODULUS OF ELASTICITY OF THE CONCRETE ON CARD 3-3, 1E38 MILLION PSI, IS TOO LARGE TO BE CONVERTED TO "
        "POUNDS PER SQUARE FOOT."},
       link3},
      {"",
       {"rock modulus 1.E-38 million psi", "3   0", 1, 52, " 1.E-38",
        " THE CANTILEVER ABUTMENT CONSTANTS AT THE LEFT ABUTMENT POINT  1 (ELEVATION 1000.00) ARE NOT FINITE "
        "NUMBERS."},
       link1},
      {"one_centred_twin.dat",
       {"axial radius 1.E-38", "3   1", 1, 51, "    1.E-38",
        " THE GEOMETRIC PROPERTIES OF CANTILEVER NUMBER 20 AT ELEVATION 1000.00 ARE NOT FINITE NUMBERS."},
       link1},
  };
  for (const Case& c : cases) {
    const std::string given = *c.deck ? readDeck(c.deck) : exampleDeck();
    const std::set<std::string> before = asteriskFields(runEngine(given).listing);
    EngineRun r = runEngine(changedDeck(given, c.change));
    EXPECT_EQ(r.status, 0) << c.change.what << "\n" << r.console;
    EXPECT_TRUE(contains(r.listing, c.change.message)) << c.change.what;
    EXPECT_TRUE(contains(r.listing, c.abandoned)) << c.change.what;
    for (const std::string& l : asteriskFields(r.listing))
      EXPECT_TRUE(before.count(l)) << c.change.what << ": " << l;
  }
}

}  // namespace
