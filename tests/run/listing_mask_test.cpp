// The mask of the expected listings: a date, a time of day or a timing
// figure becomes one token whatever its width, and nothing else changes.
#include <gtest/gtest.h>

#include "test_support.h"

using namespace korva::test;

TEST(ListingMask, FiguresThatChangeFromRunToRunMaskTheSameWhateverTheirWidth) {
  struct Case {
    const char *a, *b;
  };
  const Case same[] = {
      // A timing figure that grows a digit into its leading blank.
      {"  6.     THE TOTAL EXECUTE TIME WAS  9.999 SECONDS.", "  6.     THE TOTAL EXECUTE TIME WAS 10.000 SECONDS."},
      {" EXECUTION TIME FOR THIS PROBLEM WAS ABOUT  0.008SECONDS AT A COST OF ABOUT *,  0.00",
       " EXECUTION TIME FOR THIS PROBLEM WAS ABOUT 12.250SECONDS AT A COST OF ABOUT *,  0.00"},
      {"  1.      0.000 SECONDS WERE REQUIRED TO SET-UP THE PROBLEM.",
       "  1.    ****** SECONDS WERE REQUIRED TO SET-UP THE PROBLEM."},
      // The run date in full and cut to ten characters, and the time of day.
      {" DATE= 26-DEC-2", " DATE= 27-DEC-2"},
      {" COMPUTATION PERFORMED ON DATE 31-DEC-99   ", " COMPUTATION PERFORMED ON DATE 01-JAN-00   "},
      {"                                                  23:59:59", "                                                  00:00:01"},
  };
  for (const Case& c : same) EXPECT_EQ(maskListing(c.a), maskListing(c.b)) << c.a;

  // A figure of a line that holds no timing keeps its digits.
  EXPECT_NE(maskListing(" 17.     THE DAM IS GROUTED TO ELEVATION 1000.000."),
            maskListing(" 17.     THE DAM IS GROUTED TO ELEVATION 1000.001."));
  EXPECT_EQ(maskListing(" 17.     THE DAM IS GROUTED TO ELEVATION 1000.000."),
            " 17.     THE DAM IS GROUTED TO ELEVATION 1000.000.\n");
  // The words of a timing line stay as they are.
  EXPECT_EQ(maskListing("  6.     THE TOTAL EXECUTE TIME WAS  9.999 SECONDS."),
            "  6.     THE TOTAL EXECUTE TIME WAS <t> SECONDS.\n");
}
