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
  test::resetEngine();
  rcb.l1 = 4;
  Tape& t = units::tape(4);
  for (int32_t n : numbers) t.write(RecordOut().i(n).r(0.5f));
  t.rewind();
  return t;
}

std::vector<int32_t> upTo(int32_t n) {
  std::vector<int32_t> v;
  for (int32_t k = 1; k <= n; ++k) v.push_back(k);
  return v;
}

int32_t nextNumber(Tape& t) {
  RecordIn r;
  if (t.read(r) != TapeRead::Ok) return -1;
  return r.i();
}

const char* kMismatch36 = " COMPUTER WAS ASKED TO POSITION TAPE FOR RECORD 36, BUT INSTEAD GOT";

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
  nextNumber(t);
  DC0608(0, 1);
  EXPECT_EQ(rcb.status, 0);
  EXPECT_EQ(nextNumber(t), 1);
  const auto& out = units::listing().lines();
  ASSERT_GE(out.size(), 3u);
  EXPECT_EQ(out[out.size() - 3], "");
  EXPECT_EQ(out.back(), "  TAPE L1 IS POSITIONED FOR RECORD NUMBER  0");
}

TEST(TapePositioner, RetriesOnceAndGivesUpAsTheTapeDeserves) {
  struct Case {
    const char* what;
    std::vector<int32_t> numbers;
    int32_t nrec;
    int32_t status;
    int32_t next;                    // number of the record read after a success
    std::vector<std::string> lines;  // the non-empty lines, in order
  };
  std::vector<int32_t> twice35 = upTo(35);
  twice35.push_back(35);
  for (int32_t k = 36; k <= 46; ++k) twice35.push_back(k);
  std::vector<int32_t> ahead = upTo(20);
  for (int32_t& n : ahead)
    if (n > 10) n += 1;  // record 11 missing: numbers run ahead
  std::vector<int32_t> behind3 = upTo(40);
  for (int32_t& n : behind3)
    if (n >= 30) n -= 3;  // three records repeated
  std::vector<int32_t> behind5 = upTo(45);
  for (int32_t& n : behind5)
    if (n >= 30) n -= 5;
  std::vector<int32_t> behind6 = upTo(46);
  for (int32_t& n : behind6)
    if (n >= 30) n -= 6;
  const std::string second =
      " ON THE SECOND ATTEMPT TO CORRECTLY POSITION THE TAPE THERE WAS STILL AN ERROR, SO THIS RUN IS BEING ABORTED";
  const Case cases[] = {
      {"one record repeated: read one more",
       twice35,
       37,
       0,
       37,
       {"1", std::string(kMismatch36) + " 35, IT WAS COMING FROM  0"}},
      {"three below: read three more",
       behind3,
       37,
       0,
       37,
       {"1", std::string(kMismatch36) + " 33, IT WAS COMING FROM  0"}},
      {"five below: still retried", behind5, 37, 0, 37, {"1", std::string(kMismatch36) + " 31, IT WAS COMING FROM  0"}},
      {"six below: abandoned at once",
       behind6,
       37,
       1,
       -1,
       {"1", std::string(kMismatch36) + " 30, IT WAS COMING FROM  0",
        " SINCE THE POSITIONING ERROR EXCEEDS 5 RECORDS THIS RUN IS BEING ABORTED"}},
      {"a missing record: the same mismatch twice",
       ahead,
       16,
       1,
       -1,
       {"1", " COMPUTER WAS ASKED TO POSITION TAPE FOR RECORD 15, BUT INSTEAD GOT 16, IT WAS COMING FROM  0", "1",
        " COMPUTER WAS ASKED TO POSITION TAPE FOR RECORD 15, BUT INSTEAD GOT 16, IT WAS COMING FROM  0", second}},
      {"the end of the tape: no retry",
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
    if (c.status == 0) {
      EXPECT_EQ(nextNumber(t), c.next) << c.what;
    }
    std::vector<std::string> got;
    for (const auto& l : units::listing().lines())
      if (!l.empty()) got.push_back(l);
    EXPECT_EQ(got, c.lines) << c.what;
  }
}
