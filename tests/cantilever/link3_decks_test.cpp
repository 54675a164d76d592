// Whole listings and plot files of link 3 decks, compared with their
// expected files (date, time of day and timing figures masked): the
// example dam with link 3's listings on, a wrong control card skipped to
// the next problem, a geometry tape made for another problem, a dam of
// three left and two right cantilevers and a symmetric dam.
#include <gtest/gtest.h>

#include "test_support.h"

using namespace korva::test;

TEST(Link3Listings, DecksMatchTheirExpectedListings) {
  for (const char* d : {"link3_listings", "link3_wrong_control_card", "link3_problem_mismatch",
                        "link3_three_left_two_right", "link3_symmetric_dam", "link3_unit_load_listings"}) {
    EngineRun r = runEngine(readDeck(std::string(d) + ".dat"));
    EXPECT_EQ(r.status, 0) << d;
    EXPECT_EQ(compareWithExpected(r.listing, std::string(d) + ".out"), "") << d;
    EXPECT_EQ(compareWithExpected(r.plot, std::string(d) + ".plt"), "") << d;
  }
}
