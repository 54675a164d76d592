// Link 6's tape-array routines: add, load and subtract an array read from
// a tape, and their refusals; on an array of the test's own, the engine not
// reset (the lines are those the routines add to the listing).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "coefficients/link6_common.h"
#include "coefficients/tape_arrays.h"
#include "common/units.h"
#include "tapes/array_tape.h"

using namespace korva;

namespace {

// Unit 13: a 2 x 3 array, row i holding 10 i + k; rows in the order given.
void arrayTape(int32_t columns, int32_t rows, std::vector<int32_t> order = {1, 2}) {
  Tape& t = units::tape(13);
  t.clear();
  arraytape::writeArrayHeader(t, {columns, rows});
  for (int32_t i : order) {
    std::vector<float> v((size_t)columns);
    for (int32_t k = 0; k < columns; ++k) v[(size_t)k] = 10.0f * (float)i + (float)(k + 1);
    arraytape::writeArrayRow(t, i, v.data(), columns);
  }
  t.rewind();
}

void memory(link6::TapeArray& m, float value) {
  m.NC = 3;
  m.NR = 2;
  for (int k = 1; k <= 6; ++k) m.COEF(k) = value;
}

// The listing's lines from line `from` on.
std::vector<std::string> linesFrom(size_t from) {
  const std::vector<std::string>& all = units::listing().lines();
  return {all.begin() + (std::ptrdiff_t)std::min(from, all.size()), all.end()};
}

}  // namespace

TEST(TapeArrays, AddLoadAndSubtractRowByRow) {
  const auto m = std::make_unique<link6::TapeArray>();
  const size_t from = units::listing().lines().size();
  memory(*m, 1.0f);
  arrayTape(3, 2);
  EXPECT_EQ(link6::DC0621(*m, 13), 0);
  EXPECT_EQ(m->COEF(1), 12.0f);  // 1 + 11
  EXPECT_EQ(m->COEF(6), 24.0f);  // 1 + 23
  arrayTape(3, 2);
  EXPECT_EQ(link6::DC0667(*m, 13), 0);
  EXPECT_EQ(m->COEF(4), 1.0f);
  memory(*m, 0.0f);
  m->NC = 7;  // load takes the tape's dimensions
  arrayTape(3, 2);
  EXPECT_EQ(link6::DC0622(*m, 13), 0);
  EXPECT_EQ(m->COEF(5), 22.0f);
  EXPECT_TRUE(linesFrom(from).empty());
}

TEST(TapeArrays, OtherDimensionsOrRowsOutOfOrderAreRefused) {
  const auto m = std::make_unique<link6::TapeArray>();
  size_t from = units::listing().lines().size();
  memory(*m, 1.0f);
  arrayTape(4, 2);
  EXPECT_EQ(link6::DC0621(*m, 13), 1);
  EXPECT_EQ(linesFrom(from).at(2),
            "     THE DIMENSIONS OF THE ARRAY ON THE TAPE ( C=    4 R=     2 )TO BE ADDED TO THE ARRAY IN MEMORY ( C=  "
            "   3 R=     2 )");
  arrayTape(4, 2);
  EXPECT_EQ(link6::DC0667(*m, 13), 1);
  EXPECT_EQ(units::listing().lines().back(), "     ARE NOT EQUAL AND THEREFORE THIS OPERATION CAN NOT BE PERFORMED. ");
  EXPECT_EQ(m->COEF(1), 1.0f);

  from = units::listing().lines().size();
  arrayTape(3, 2, {2, 1});
  EXPECT_EQ(link6::DC0622(*m, 13), 1);
  const std::vector<std::string> out = linesFrom(from);
  ASSERT_EQ(out.size(), 6u);
  EXPECT_EQ(out[2], "          ERROR DETECTED WHILE READING THE TAPE IN SR0622.");
  EXPECT_EQ(out[4], "          EXPECTED:  1");
  EXPECT_EQ(out[5], "          FOUND:     2");

  from = units::listing().lines().size();
  arrayTape(3000, 9);  // beyond the array in memory
  EXPECT_EQ(link6::DC0622(*m, 13), 1);
  ASSERT_EQ(linesFrom(from).size(), 1u);
  EXPECT_EQ(units::listing().lines().back(),
            "     THE ARRAY ON THE TAPE ( C= 3000 R=     9 ) DOES NOT FIT THE ARRAY IN MEMORY IN SR0622.");
}
