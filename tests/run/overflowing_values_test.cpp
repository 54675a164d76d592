// Values that stay finite on the cards but overflow on the way, or that no
// field of the listing can show: the card that holds one no dam can have is
// refused by name, and a value whose arithmetic still leaves the range of a
// real is named where it arises; the problem is abandoned instead of
// listing loads, forces and convergence figures that are not numbers and
// passing them on. Through the real engine on fixture decks with one card
// changed.
#include <gtest/gtest.h>

#include <map>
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

// The listing lines that hold a field of asterisks (a value that is no
// number, or too large for its field); the borders of an abandonment box
// are no field.
std::set<std::string> asteriskFields(const std::string& listing) {
  std::set<std::string> lines;
  for (const std::string& l : splitLines(listing))
    if (l.find("****") != std::string::npos && l.find_first_not_of("* ") != std::string::npos) lines.insert(l);
  return lines;
}

// Values near the ends of the range of a real in the fields whose
// arithmetic overflowed on the way to a listing, or that their listing
// field could not hold, and the smallest modulus and radius whose quotients
// overflow: each refused by name, with the problem abandoned and no field
// of asterisks that the deck as given does not list.
TEST(OverflowingValues, CardValuesNearTheEndsOfTheRangeAreRefusedByName) {
  struct Case {
    const char* deck;  // tests/decks/<deck>, examples/<deck> when it begins so, or the example when empty
    Change change;     // its message: the refusal's words, or empty for the value beyond any dam
    const char* abandoned;
  };
  const char* const link1 = "HAS BEEN ABORTED AT LINK";
  const char* const link3 = "HAS BEEN TERMINATED DUE TO REASON 33";
  const char* const furtherJob = "DATA ERROR DETECTED BY ARCH PROGRAM.";
  const char* const beyond = ", IS BEYOND THE RANGE OF ANY DAM.";
  const Case cases[] = {
      // The design criteria: the concrete's modulus and weight and the
      // earthquake once overflowed the adjustment and the cantilevers'
      // weight and inertia forces; the reservoir surface only listed as
      // asterisks.
      {"", {"concrete modulus 1.E30 million psi", "3   0", 1, 26, "  1.E30", ""}, link1},
      // The cantilevers without flexibility against the arches once met a
      // zero pivot of the twist equations in link 6.
      {"", {"concrete modulus 1.E24 million psi", "3   0", 1, 26, "  1.E24", ""}, link1},
      {"", {"unit weight of concrete 4.E35", "3   0", 1, 45, "  4.E35", ""}, link1},
      {"", {"unit weight of concrete 1E30", "3   0", 1, 45, "   1E30", ""}, link1},
      // Poisson's ratio of the rock "0.25-" and an earthquake coefficient of 3.E38.
      {"",
       {"earthquake coefficient 3.E38", "3   0", 1, 60, "0.25-3.E38",
        "1 THE EARTHQUAKE ACCELERATION ON CARD 3-0, 3.E38, IS BEYOND THE RANGE OF ANY DAM."},
       link1},
      {"", {"Poisson's ratio of the concrete 1.E30", "3   0", 1, 33, " 1.E30", ""}, link1},
      {"", {"reservoir water surface -1E38", "4   0", 1, 29, "    -1E38", ""}, link1},
      // Arch temperatures once overflowed the adjustment's load changes and
      // the principal stresses of the top arch.
      {"", {"uniform arch temperature 1.E19", "7   1", 2, 50, " 1.E19", ""}, link1},
      {"", {"linear arch temperature -1.E19", "7   1", 2, 56, "-1.E19", ""}, link1},
      {"", {"uniform arch temperature 1.E30", "7   1", 5, 50, " 1.E30", ""}, link1},
      {"", {"linear arch temperature 1.E19 at the top arch", "7   1", 9, 56, " 1.E19", ""}, link1},
      {"", {"linear arch temperature -1.E19 at the top arch", "7   1", 9, 56, "-1.E19", ""}, link1},
      {"", {"phi angle -1E38", "7   1", 3, 22, "  -1E38", ""}, link1},
      {"", {"arch elevation 1E30", "7   1", 3, 11, "       1E30", ""}, link1},
      // The three-centred geometry: a base station once left the arch
      // properties and the pad pass's thicknesses no numbers.
      {"three_centred_pads_listing.dat", {"crown station 1E30", "3   1", 1, 61, "      1E30", ""}, link1},
      {"three_centred_pads_listing.dat", {"right axial radius 1E38", "4   1", 1, 31, "      1E38", ""}, link1},
      {"three_centred_pads_listing.dat", {"line element slope 1E30", "5   1 2", 1, 23, "        1E30", ""}, link1},
      {"three_centred_pads_listing.dat", {"constant PCC angle -1E38", "8   1", 1, 20, " -1E38", ""}, link1},
      {"three_centred_eccentric.dat", {"PCC angle 1E30", "9   1", 1, 21, "      1E30", ""}, link1},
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
      // Link 3's cards: loads on format-8 cards once overflowed their
      // thrust and shear sums.
      {"link3_hand_made_cards.dat",
       {"tangential load -1E38 on a format-8 card", "8  1    20", 1, 28, "    -1E38",
        "1 THE LOAD IN COLUMNS 28-36 ON CARD 8 OF CANTILEVER 20 AT ELEVATION  1328.00, -1E38, IS BEYOND THE RANGE OF "
        "ANY DAM."},
       link3},
      {"link3_hand_made_cards.dat",
       {"radial load 1E38 on a format-8 card", "8  1    20", 1, 19, "     1E38", ""},
       link3},
      {"link3_hand_made_cards.dat",
       {"change of moment 1E30", "8  13   20", 1, 19, "          1E30",
        "1 THE CHANGE OF MOMENT ON CARD 8 OF CANTILEVER 20 AT ELEVATION  1328.00, 1E30,"},
       link3},
      {"link3_hand_made_cards.dat",
       {"concrete modulus 1E38 on card 3-3", "3   3", 1, 27, "   1E38",
        "1 THE MODULUS OF ELASTICITY OF THE CONCRETE ON CARD 3-3, 1E38 MILLION PSI, IS TOO LARGE TO BE CONVERTED TO "
        "POUNDS PER SQUARE FOOT."},
       link3},
      {"link3_hand_made_cards.dat", {"Poisson's ratio 1E30 on card 3-3", "3   3", 1, 37, "  1E30", ""}, link3},
      {"link3_hand_made_cards.dat", {"water surface -1E38 on card 4-3", "4   3", 1, 11, "      -1E38", ""}, link3},
      // The cantilever geometry on cards: a header, foundation constants
      // or a section near the top of the range once left the initial
      // loads' deflections no numbers.
      {"link3_card_geometry.dat",
       {"downstream projection 1E30 on a header card", "9   3", 1, 22, "       1E30",
        "1 THE DOWNSTREAM PROJECTION AT THE TAILWATER SURFACE ON CARD 9-3 (CARD NO.   26), 1E30,"},
       link3},
      {"link3_card_geometry.dat",
       {"foundation constant 1E30", "4  13", 1, 21, "          1E30",
        "1 THE FOUNDATION CONSTANT ON CARD 4-3 (CARD NO.   28), 1E30,"},
       link3},
      {"link3_card_geometry.dat",
       {"section thickness 1E30", "6 233", 1, 11, "      1E30", "1 THE THICKNESS ON CARD 6-3 (CARD NO.   29), 1E30,"},
       link3},
      {"link3_card_geometry.dat",
       {"moment of inertia 1E30", "7 333", 1, 11, "          1E30",
        "1 THE MOMENT OF INERTIA ON CARD 7-3 (CARD NO.   30), 1E30,"},
       link3},
      {"link3_card_geometry.dat",
       {"temperature card elevation -1E38", "2 533", 1, 11, "   -1E38",
        "1 THE ELEVATION ON CARD 2-3 (CARD NO.  359), -1E38,"},
       link3},
      // The additional loading conditions' cards.
      {"link3_loading_conditions.dat",
       {"tail water -1E38 on a condition card", "10  3", 1, 47, "      -1E38", ""},
       link3},
      {"link3_loading_conditions.dat",
       {"water surface 1E30 on a further job card", "2   41", 1, 45, "    1E30",
        " THE RESERVOIR WATER SURFACE ELEVATION ON CARD 2-4, 1E30,"},
       furtherJob},
      {"link3_loading_conditions.dat",
       {"temperature 1E30 of a further job", "7   10    1041.00", 2, 50, "  1E30",
        " THE UNIFORM TEMPERATURE LOAD ON CARD 7-1 FOR ELEVATION   1041.00, 1E30,"},
       furtherJob},
      // The dynamic mode's widths and arch heights.
      {"dynamic.dat",
       {"cantilever width 1E30", "20", 1, 13, "        1E30",
        " CANTILEVER 20: THE EFFECTIVE WIDTH ON ITS CANTILEVER WIDTH CARD (CARD NO.   32), 1E30, IS BEYOND THE RANGE "
        "OF ANY DAM."},
       link3},
      {"dynamic.dat",
       {"effective arch height 1E30", "81", 1, 11, "        1E30",
        " THE EFFECTIVE HEIGHT ON CARD 81 OF ARCH NO.  1, 1E30,"},
       "HAS BEEN TERMINATED DUE TO REASON"},
      {"examples/cracking.dat",
       {"cracking stress 1E30", "AUTOCRA", 1, 16, " 1E30", " THE CRACKING STRESS ON CARD AUTOCRA, 1E30,"},
       "THIS PROBLEM OCCURRED DURING AN AUTO-CRACKING OPERATION"},
      {"",
       {"rock modulus 1.E-38 million psi", "3   0", 1, 52, " 1.E-38",
        "1 THE MODULUS OF ELASTICITY OF THE ROCK ON CARD 3-0, 1.E-38, IS BELOW 0.01 MILLION PSI"},
       link1},
      {"one_centred_twin.dat",
       {"axial radius 1.E-38", "3   1", 1, 51, "    1.E-38",
        " THE GEOMETRIC PROPERTIES OF CANTILEVER NUMBER 20 AT ELEVATION 1000.00 ARE NOT FINITE NUMBERS."},
       link1},
  };
  auto given = [](const std::string& deck) {
    if (deck.empty()) return exampleDeck();
    if (deck.rfind("examples/", 0) == 0) return readFile(std::string(KORVA_EXAMPLES_DIR) + "/" + deck.substr(9));
    return readDeck(deck);
  };
  std::map<std::string, std::set<std::string>> before;  // the asterisk fields of each deck as given
  for (const Case& c : cases) {
    const std::string deck = given(c.deck);
    if (!before.count(c.deck)) before[c.deck] = asteriskFields(runEngine(deck).listing);
    EngineRun r = runEngine(changedDeck(deck, c.change));
    EXPECT_EQ(r.status, 0) << c.change.what << "\n" << r.console;
    std::string value = c.change.text;
    value.erase(0, value.find_first_not_of(' '));
    const std::string message = *c.change.message ? c.change.message : ", " + value + beyond;
    EXPECT_TRUE(contains(r.listing, message)) << c.change.what;
    EXPECT_TRUE(contains(r.listing, c.abandoned)) << c.change.what;
    for (const std::string& l : asteriskFields(r.listing))
      EXPECT_TRUE(before[c.deck].count(l)) << c.change.what << ": " << l;
  }
}

}  // namespace
