// The whole listing and plot file of the example deck, compared with its
// expected files (date, time of day and timing figures masked). Any change
// in a printed digit or column shows here.
#include <gtest/gtest.h>

#include "test_support.h"

using namespace korva::test;

TEST(Link1Listings, TheExampleDeckMatchesItsExpectedListing) {
  // The decks of tests/decks are each a test of their own (Decks.NAME); the
  // example deck stands in examples/.
  EngineRun r = runEngine(readFile(std::string(KORVA_EXAMPLES_DIR) + "/dam.dat"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(compareWithExpected(r.listing, "example_dam.out"), "");
  EXPECT_EQ(compareWithExpected(r.plot, "example_dam.plt"), "");
}
