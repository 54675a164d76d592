// The adjusted-load tape read back at its largest sizes, and the refusal of
// a record that is missing, short or numbered otherwise.
#include "tapes/adjusted_load_tape.h"

#include <gtest/gtest.h>

namespace korva::adjtape {
namespace {

// Written and read at the largest point count; the floats come back by exact comparison, since the
// tape must return them bit for bit.
TEST(AdjustedLoadTape, RecordOneAtItsLargestReadsBackWhole) {
  Tape t;
  LoadRecord1 w;
  for (int p = 1; p <= kMaxPoints; ++p) {
    // Each table has its own scale or sign, so a swapped table or a shifted point changes the
    // value read back.
    w.twistMoments(p) = 1.0f * p;
    w.twistDeflections(p) = -0.5f * p;
    w.radialDeflections(p) = 1.0e-6f * p;
    w.bendingMoments(p) = 3.0e5f + p;
  }
  ASSERT_TRUE(writeRecord1(t, w, kMaxPoints));
  RecordIn raw;
  t.rewind();
  ASSERT_EQ(t.read(raw), TapeRead::Ok);
  // The record number and four tables of 190 points: 1 + 4 * 190 = 761 words of four bytes.
  EXPECT_EQ(raw.size(), 761u * 4u);

  // The raw read has moved the tape past the record, so it must go back before the typed read.
  t.rewind();
  LoadRecord1 r;
  ASSERT_EQ(readRecord1(t, r, kMaxPoints), TapeStatus::Ok);
  for (int p = 1; p <= kMaxPoints; ++p) {
    EXPECT_EQ(r.twistMoments(p), w.twistMoments(p));
    EXPECT_EQ(r.twistDeflections(p), w.twistDeflections(p));
    EXPECT_EQ(r.radialDeflections(p), w.radialDeflections(p));
    EXPECT_EQ(r.bendingMoments(p), w.bendingMoments(p));
  }
}

TEST(AdjustedLoadTape, RecordTwoAtItsLargestKeepsTheItemOrder) {
  Tape t;
  LoadRecord2 w;
  for (int type = 1; type <= 3; ++type) {
    for (int k = 1; k <= 2; ++k)
      for (int i = 1; i <= kMaxArches; ++i) {
        w.CCLD(i, k, type) = 100.0f * type + 10.0f * k + i;
        w.ACLD(i, k, type) = -(100.0f * type + 10.0f * k + i);
      }
    for (int i = 1; i <= kMaxEquations; ++i) w.SCLD(i, type) = 1000.0f * type + i;
  }
  ASSERT_TRUE(writeRecord2(t, w, kMaxArches, kMaxEquations));
  t.rewind();
  RecordIn raw;
  ASSERT_EQ(t.read(raw), TapeRead::Ok);
  // One number, 12 arches * 2 sides * 3 types = 72 words each for CCLD and ACLD, and 144 equations
  // * 3 types = 432 for SCLD: 577 in all.
  ASSERT_EQ(raw.size(), 577u * 4u);
  // The order the stress link relies on: number, CCLD (arch fastest, then
  // side, then type), ACLD the same, SCLD (equation fastest).
  EXPECT_EQ(raw.i(), 2);
  EXPECT_EQ(raw.r(), 111.0f);  // CCLD(1,1,1)
  // Passes arches 2 to 12 of side 1.
  raw.skip(11);
  EXPECT_EQ(raw.r(), 121.0f);  // CCLD(1,2,1)
  // Of the 71 CCLD words after the first, 12 are already behind: 11 skipped and one read.
  raw.skip(71 - 12);
  EXPECT_EQ(raw.r(), -111.0f);  // ACLD(1,1,1)
  raw.skip(71);
  EXPECT_EQ(raw.r(), 1001.0f);  // SCLD(1,1)
  raw.skip(143);
  EXPECT_EQ(raw.r(), 2001.0f);  // SCLD(1,2)

  t.rewind();
  LoadRecord2 r;
  ASSERT_EQ(readRecord2(t, r, kMaxArches, kMaxEquations), TapeStatus::Ok);
  for (int type = 1; type <= 3; ++type) {
    for (int k = 1; k <= 2; ++k)
      for (int i = 1; i <= kMaxArches; ++i) {
        EXPECT_EQ(r.CCLD(i, k, type), w.CCLD(i, k, type));
        EXPECT_EQ(r.ACLD(i, k, type), w.ACLD(i, k, type));
      }
    for (int i = 1; i <= kMaxEquations; ++i) EXPECT_EQ(r.SCLD(i, type), w.SCLD(i, type));
  }
}

TEST(AdjustedLoadTape, SmallCountsWriteOnlyTheirItems) {
  Tape t;
  LoadRecord2 w;
  // The last item of each table at these counts, so a record cut short or packed by the largest
  // sizes would lose it.
  w.CCLD(2, 2, 3) = 7.0f;
  w.SCLD(3, 3) = 9.0f;
  ASSERT_TRUE(writeRecord2(t, w, 2, 3));
  t.rewind();
  LoadRecord2 r;
  ASSERT_EQ(readRecord2(t, r, 2, 3), TapeStatus::Ok);
  EXPECT_EQ(r.CCLD(2, 2, 3), 7.0f);
  EXPECT_EQ(r.SCLD(3, 3), 9.0f);
  t.rewind();
  RecordIn raw;
  t.read(raw);
  // The number, 2 arches * 2 sides * 3 types for each of two tables (24), and 3 equations * 3
  // types (9).
  EXPECT_EQ(raw.size(), (1u + 24u + 9u) * 4u);
}

TEST(AdjustedLoadTape, RefusesMissingShortAndForeignRecords) {
  LoadRecord1 r1;
  LoadRecord2 r2;
  {
    Tape t;
    EXPECT_EQ(readRecord1(t, r1, 10), TapeStatus::Missing);
    // A tape holding only an end-of-file mark counts as missing, like one never written.
    t.endfile();
    t.rewind();
    EXPECT_EQ(readRecord2(t, r2, 1, 1), TapeStatus::Missing);
  }
  {
    Tape t;  // record 1 written for 9 points, read for 10
    writeRecord1(t, LoadRecord1{}, 9);
    t.rewind();
    // Nine points give 37 words where ten need 41.
    EXPECT_EQ(readRecord1(t, r1, 10), TapeStatus::Short);
  }
  {
    Tape t;  // a record numbered 2 where record 1 belongs
    LoadRecord1 w;
    w.number = 2;
    writeRecord1(t, w, 5);
    t.rewind();
    EXPECT_EQ(readRecord1(t, r1, 5), TapeStatus::Foreign);
    // The number found stays in the record after the refusal.
    EXPECT_EQ(r1.number, 2);
  }
  {
    Tape t;  // record 2 written for 3 arches, read for 4
    writeRecord2(t, LoadRecord2{}, 3, 5);
    t.rewind();
    // 52 words were written, 64 are needed.
    EXPECT_EQ(readRecord2(t, r2, 4, 5), TapeStatus::Short);
  }
  {
    Tape t;  // an empty record
    t.write(RecordOut{});
    t.rewind();
    // A record that exists but lacks even its number is short, not missing.
    EXPECT_EQ(readRecord1(t, r1, 1), TapeStatus::Short);
  }
  Tape t;
  // Each count is one past its limit; a refused write leaves no record behind.
  EXPECT_FALSE(writeRecord1(t, LoadRecord1{}, kMaxPoints + 1));
  EXPECT_FALSE(writeRecord2(t, LoadRecord2{}, kMaxArches + 1, 1));
  EXPECT_FALSE(writeRecord2(t, LoadRecord2{}, 1, kMaxEquations + 1));
  EXPECT_EQ(t.records(), 0u);
}

}  // namespace
}  // namespace korva::adjtape
