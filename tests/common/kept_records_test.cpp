// Files kept between runs: studies appended behind the ones a file holds, the end
// record told from a study's first record, a file without an end record.
#include "common/kept_records.h"

#include <gtest/gtest.h>

#include "common/tape.h"

namespace korva {
namespace {

// A study of three records whose first holds its position and two words
// more, as a study's identification record does.
void appendStudy(Tape& t) {
  const int32_t m = positionKeptFile(t, false);
  t.write(RecordOut().i(m + 1).i(7).i(8));
  t.write(RecordOut().i(0));
  t.write(RecordOut().r(1.5f));
  closeKeptFile(t);
}

int32_t firstWordAt(Tape& t, int32_t position) {
  t.rewind();
  RecordIn r;
  for (int32_t k = 1; k <= position; ++k) EXPECT_EQ(t.read(r), TapeRead::Ok);
  return r.i();
}

TEST(KeptRecords, StudiesFollowOneAnotherUpToTheEndRecord) {
  Tape t(19);
  EXPECT_EQ(positionKeptFile(t, false), 0);  // a new file
  closeKeptFile(t);
  for (int k = 0; k < 34; ++k) appendStudy(t);
  // The 34th study starts at 100; the 33rd at 97, so that a study's first
  // record begins with 99 only as a longer record (none here: 3 a study).
  EXPECT_EQ(t.records(), 34u * 3 + 1);
  EXPECT_EQ(firstWordAt(t, 100), 100);
  EXPECT_EQ(firstWordAt(t, 103), kKeptEndWord);
  EXPECT_EQ(t.position(), 103u);

  // Seven records a study: the 15th starts at 99 and is not the end.
  Tape seven(19);
  for (int k = 0; k < 16; ++k) {
    const int32_t m = positionKeptFile(seven, false);
    EXPECT_EQ(m, 7 * k);
    seven.write(RecordOut().i(m + 1).i(5));
    for (int r = 2; r <= 7; ++r) seven.write(RecordOut().i(r));
    closeKeptFile(seven);
  }
  EXPECT_EQ(firstWordAt(seven, 99), 99);
  EXPECT_EQ(firstWordAt(seven, 106), 106);
  EXPECT_EQ(seven.records(), 16u * 7 + 1);
}

TEST(KeptRecords, AnewDropsWhatTheFileHeldAndAFileWithoutEndTakesTheStudyAfterItsLast) {
  Tape t(19);
  for (int k = 0; k < 3; ++k) appendStudy(t);
  EXPECT_EQ(positionKeptFile(t, true), 0);
  EXPECT_EQ(t.records(), 0u);

  Tape open(19);
  open.write(RecordOut().i(1).i(2));
  open.write(RecordOut().i(5));
  open.rewind();
  EXPECT_EQ(positionKeptFile(open, false), 2);
  open.write(RecordOut().i(3).i(0));
  closeKeptFile(open);
  EXPECT_EQ(open.records(), 4u);
  EXPECT_EQ(firstWordAt(open, 4), kKeptEndWord);
}

}  // namespace
}  // namespace korva
