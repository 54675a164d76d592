// Run clock, cycle clock, job time and run date.
#include <gtest/gtest.h>

#include "common/clocks.h"
#include "common/run_control.h"
#include "test_support.h"

using namespace korva;

TEST(RunClock, ModesAndLaps) {
  test::resetEngine();
  float s = 123.0f;
  DC0908(0, s);
  EXPECT_EQ(s, 123.0f);  // starting leaves the argument as it was
  DC0908(7, s);
  EXPECT_EQ(s, 123.0f);  // an unknown mode does nothing
  float lap1 = -1, lap2 = -1, total = -1;
  DC0908(1, lap1);
  DC0908(1, lap2);
  DC0908(2, total);
  EXPECT_GE(lap1, 0.0f);
  EXPECT_GE(lap2, 0.0f);
  EXPECT_GE(total, lap1 + lap2 - 1e-3f);
  EXPECT_LT(total, 5.0f);
  float c = -1;
  DCTIME(0, c);
  EXPECT_EQ(c, -1.0f);
  DCTIME(1, c);
  EXPECT_GE(c, 0.0f);
  EXPECT_LT(c, 1.0f);
}

TEST(RunClock, TimeNeverRunsBackwards) {
  float a, b;
  SECNDS(a);
  SECNDS(b);
  EXPECT_GE(b, a);
  float r = 5;
  EXPECT_EQ(RTIME(r), 0.0f);  // no job-time limit
  EXPECT_EQ(r, 0.0f);
}

TEST(RunDate, DayMonthYearText) {
  char t[13] = {};
  formatRunDate(5, 3, 2026, t);
  EXPECT_EQ(std::string(t, 12), "05-MAR-26   ");
  formatRunDate(31, 12, 1999, t);
  EXPECT_EQ(std::string(t, 12), "31-DEC-99   ");
  UDATE(t);
  EXPECT_EQ(t[2], '-');
  EXPECT_EQ(std::string(t + 9, 3), "   ");
}
