// The table look-up: exact equality, the first of equal entries, values
// below, between and beyond the table, tables of no entry and of more than
// fifty, and a value that is not a number.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "cantilever/link3_steps.h"
#include "common/run_control.h"

using namespace korva;

TEST(TableLookup, PlacesAValueAmongAscendingEntries) {
  std::vector<float> t(51);
  for (int k = 0; k < 51; ++k) t[k] = 1000.0f + 10.0f * static_cast<float>(k);
  t[3] = t[2];  // two equal entries, 1020
  struct Case {
    const char* name;
    int32_t n;
    float x;
    int32_t status, k;
  };
  const Case cases[] = {
      {"equal to the first", 50, 1000.0f, 1, 1},
      {"below the first", 50, 990.0f, 2, 1},
      {"between two", 50, 1045.0f, 2, 6},
      {"the first of two equal entries", 50, 1020.0f, 1, 3},
      {"equal to the last of fifty", 50, 1490.0f, 1, 50},
      {"beyond the last", 50, 1490.5f, 3, 51},
      {"a hair from an entry is between", 50, std::nextafter(1050.0f, 2000.0f), 2, 7},
      {"no entry", 0, 1000.0f, 3, 1},
      {"not a number counts as between", 50, NAN, 2, 1},
      {"fifty-one entries are too many", 51, 1000.0f, 4, -7},
  };
  for (const Case& c : cases) {
    rcb.status = 99;
    int32_t k = -7;
    link3::DC0329(t.data(), c.n, c.x, k);
    EXPECT_EQ(rcb.status, c.status) << c.name;
    EXPECT_EQ(k, c.k) << c.name;
  }
}
