// Whole listings and plot files of link 1 decks, compared with their
// expected files (date, time of day and timing figures masked). Any change
// in a printed digit or column of link 1 shows here.
#include <gtest/gtest.h>

#include "test_support.h"

using namespace korva::test;

TEST(Link1Listings, DecksMatchTheirExpectedListings) {
  struct Deck {
    std::string text, expected;
  };
  std::vector<Deck> decks = {{readFile(std::string(KORVA_EXAMPLES_DIR) + "/dam.dat"), "example_dam"}};
  for (const char* d : {"link1_two_problems", "link1_abandoned_then_good", "link1_end_mark",
                        "link1_abandoned_no_skip_mark", "link1_mainio10"})
    decks.push_back({readDeck(std::string(d) + ".dat"), d});
  for (const auto& d : decks) {
    EngineRun r = runEngine(d.text);
    EXPECT_EQ(r.status, 0) << d.expected;
    EXPECT_EQ(compareWithExpected(r.listing, d.expected + ".out"), "") << d.expected;
    EXPECT_EQ(compareWithExpected(r.plot, d.expected + ".plt"), "") << d.expected;
  }
}
