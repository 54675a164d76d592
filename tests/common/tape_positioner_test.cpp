// The positioner shared by links 6 and 7, on tapes of numbered records.
#include "common/tape_positioner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/run_control.h"
#include "common/units.h"
#include "test_support.h"

using namespace korva;

namespace {

// Unit 4 holding one record per number given, each its number and a word.
Tape& tapeOf(const std::vector<int32_t>& numbers) {
  // The reset must come first: it empties the listing, which the tests then compare as a whole.
  test::resetEngine();
  // DC0608 is given no tape, so the unit is set here; its messages call it TAPE L1.
  rcb.l1 = 4;
  Tape& t = units::tape(4);
  for (int32_t n : numbers) t.write(RecordOut().i(n).r(0.5f));
  // Writing leaves the tape behind its last record, so it is rewound for the search to start at
  // record 1.
  t.rewind();
  return t;
}

// The numbers 1 to n, so that a record's number equals its place on the tape until a test removes
// or repeats one.
std::vector<int32_t> upTo(int32_t n) {
  std::vector<int32_t> v;
  for (int32_t k = 1; k <= n; ++k) v.push_back(k);
  return v;
}

// Reads one record to show where the tape was left: after positioning for n, record n must still
// be unread. A mark or the end of the tape gives -1, which no test uses as a record number.
int32_t nextNumber(Tape& t) {
  RecordIn r;
  if (t.read(r) != TapeRead::Ok) return -1;
  return r.i();
}

}  // namespace

TEST(TapePositioner, PositionsForTheRecordAskedFor) {
  for (int32_t n : {1, 2, 34, 46}) {
    Tape& t = tapeOf(upTo(46));
    rcb.status = 1;  // a success clears an earlier failure
    DC0608(n, 0);
    EXPECT_EQ(rcb.status, 0) << n;
    EXPECT_EQ(nextNumber(t), n);
    EXPECT_TRUE(units::listing().lines().empty());
  }
  Tape& t = tapeOf(upTo(5));
  // Moves past record 1, so that the request for record 0 has to bring the tape back to its start.
  nextNumber(t);
  DC0608(0, 1);
  EXPECT_EQ(rcb.status, 0);
  EXPECT_EQ(nextNumber(t), 1);
  const auto& out = units::listing().lines();
  // Guards the index below: with fewer than three lines the unsigned subtraction would wrap
  // around.
  ASSERT_GE(out.size(), 3u);
  EXPECT_EQ(out[out.size() - 3], "");
  EXPECT_EQ(out.back(), "  TAPE L1 IS POSITIONED FOR RECORD NUMBER  0");
}

TEST(TapePositioner, FindsTheRecordByItsNumberOrSaysItIsNotThere) {
  struct Case {
    const char* what;
    std::vector<int32_t> numbers;
    int32_t nrec;
    int32_t status;
    int32_t next;                    // number of the record read after a success
    std::vector<std::string> lines;  // the non-empty lines, in order
  };
  // Numbers 1 to 18, then 35 to 38: record 35 is the 19th on the tape, so counting records would
  // not find it.
  std::vector<int32_t> radial = upTo(18);
  for (int32_t k = 35; k <= 38; ++k) radial.push_back(k);
  // With 35 held twice, record 37 is the 38th on the tape; a number that repeats must not end the
  // search.
  std::vector<int32_t> twice35 = upTo(35);
  twice35.push_back(35);
  for (int32_t k = 36; k <= 46; ++k) twice35.push_back(k);
  // Becomes 1 to 10, then 12 to 21, so record 16 is the 15th. Asked for 11, the search meets 12
  // after 10 and gives up.
  std::vector<int32_t> ahead = upTo(20);
  for (int32_t& n : ahead)
    if (n > 10) n += 1;  // record 11 missing
  const Case cases[] = {
      {"the radial layout: the inverse after record 18", radial, 35, 0, 35, {}},
      {"the radial layout: its last record", radial, 38, 0, 38, {}},
      {"a record repeated before the one asked for", twice35, 37, 0, 37, {}},
      {"records beyond a gap", ahead, 16, 0, 16, {}},
      {"a record the layout lacks",
       radial,
       30,
       1,
       -1,
       {"1", " COMPUTER WAS ASKED TO POSITION TAPE FOR RECORD 30, BUT INSTEAD GOT 35, IT WAS COMING FROM 18",
        " THE TAPE HOLDS NO RECORD 30, SO THIS RUN IS BEING ABORTED"}},
      {"a record missing in the middle",
       ahead,
       11,
       1,
       -1,
       {"1", " COMPUTER WAS ASKED TO POSITION TAPE FOR RECORD 11, BUT INSTEAD GOT 12, IT WAS COMING FROM 10",
        " THE TAPE HOLDS NO RECORD 11, SO THIS RUN IS BEING ABORTED"}},
      {"the end of the tape",
       upTo(30),
       35,
       1,
       -1,
       {" TAPE L1 ENDS AFTER  30 RECORDS, BEFORE RECORD  35 THAT IT WAS TO BE POSITIONED FOR, SO THIS RUN IS BEING "
        "ABORTED"}},
  };
  for (const Case& c : cases) {
    Tape& t = tapeOf(c.numbers);
    DC0608(c.nrec, 0);
    EXPECT_EQ(rcb.status, c.status) << c.what;
    // After a failure the position of the tape is left unchecked, and next is only a filler.
    if (c.status == 0) {
      EXPECT_EQ(nextNumber(t), c.next) << c.what;
    }
    std::vector<std::string> got;
    // Blank lines are dropped, so the cases fix the messages and page starts but not the spacing
    // between them.
    for (const auto& l : units::listing().lines())
      if (!l.empty()) got.push_back(l);
    EXPECT_EQ(got, c.lines) << c.what;
  }

  // A record too short to carry its number.
  Tape& t = tapeOf(upTo(3));
  // Replaces the three records but keeps the unit setting. The second new record is empty, so the
  // message can name it only by its place, 2.
  t.clear();
  t.write(RecordOut().i(1));
  t.write(RecordOut());
  t.write(RecordOut().i(3));
  t.rewind();
  DC0608(3, 0);
  EXPECT_EQ(rcb.status, 1);
  ASSERT_FALSE(units::listing().lines().empty());
  EXPECT_EQ(units::listing().lines().back(),
            " RECORD   2 OF TAPE L1 IS TOO SHORT TO HOLD ITS NUMBER, SO THIS RUN IS BEING ABORTED");
}

// The dynamic rows' positioner is the same search.
TEST(TapePositioner, DynamicRowsPositionerFindsTheRecordByItsNumber) {
  Tape& t = tapeOf(upTo(46));
  DC0646(33, 0);
  EXPECT_EQ(rcb.status, 0);
  EXPECT_EQ(nextNumber(t), 33);
  // The same unit is filled afresh with 30 records, so the search for 35 runs off the end and sets
  // the status.
  tapeOf(upTo(30));
  DC0646(35, 0);
  EXPECT_EQ(rcb.status, 1);
}
