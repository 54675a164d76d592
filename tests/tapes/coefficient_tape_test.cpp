// The coefficient tape's three records.
#include "tapes/coefficient_tape.h"

#include <gtest/gtest.h>

#include <vector>

#include "test_support.h"

using namespace korva;
using namespace korva::coeftape;

// The comparisons are exact, so the values must cross the tape as full doubles. The records carry
// no repeated count for the data, hence the reader takes it from the header just read.
TEST(CoefficientTape, ChunksAndRightHandReadBackAndOddHeadersAreRefused) {
  test::resetEngine();
  Tape t;
  // Values that single precision would not keep.
  std::vector<double> data(6912);
  for (size_t k = 0; k < data.size(); ++k) data[k] = 0.1 * (double)k + 1e-12;
  RightHand rhs;
  for (int k = 1; k <= 144; ++k) rhs(k) = -(double)k / 3.0;
  writeChunkHeader(t, ChunkHeader{144, 6912, 6912});
  writeChunkData(t, data.data(), 6912);
  writeRightHand(t, rhs, 144);
  t.rewind();
  ChunkHeader h;
  ASSERT_EQ(readChunkHeader(t, h), TapeStatus::Ok);
  EXPECT_EQ(h.nequs, 144);
  EXPECT_EQ(h.count, 6912);
  EXPECT_EQ(h.offset, 6912);
  std::vector<double> back(6912);
  ASSERT_EQ(readChunkData(t, back.data(), h.count), TapeStatus::Ok);
  EXPECT_EQ(back, data);
  RightHand r;
  ASSERT_EQ(readRightHand(t, r, 144), TapeStatus::Ok);
  // 144 / 3 is exact in binary but 1 / 3 is not, so the second check also catches a loss of
  // precision.
  EXPECT_EQ(r(144), -48.0);
  EXPECT_EQ(r(1), -1.0 / 3.0);
  EXPECT_EQ(readChunkHeader(t, h), TapeStatus::Missing);

  // The writer files these headers unchecked; the refusal comes from the reader. Equation counts 0
  // and 145 fail, as do value counts 0 and 6921.
  for (ChunkHeader odd :
       {ChunkHeader{0, 10, 0}, ChunkHeader{145, 10, 0}, ChunkHeader{100, 6921, 0}, ChunkHeader{100, 0, 0}}) {
    Tape bad;
    writeChunkHeader(bad, odd);
    bad.rewind();
    EXPECT_EQ(readChunkHeader(bad, h), TapeStatus::OverLimit) << odd.nequs << " " << odd.count;
  }
  Tape shortData;
  writeChunkData(shortData, data.data(), 100);
  shortData.rewind();
  // One value more than the record holds is enough for Short.
  EXPECT_EQ(readChunkData(shortData, back.data(), 101), TapeStatus::Short);
}
