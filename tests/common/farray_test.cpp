// One-based tables and the 32-bit words read as integer or real.
#include <gtest/gtest.h>

#include "common/farray.h"
#include "common/run_control.h"
#include "common/run_stop.h"
#include "test_support.h"

using namespace korva;

TEST(Tables, AnIndexOutsideATableStopsTheRunInsteadOfWritingPastIt) {
  test::resetEngine();
  FArray<float, 15> t;
  t(1) = 1.0f;
  t(15) = 15.0f;
  EXPECT_THROW(t(16) = 0.0f, RunStopped);
  EXPECT_THROW(t(0) = 0.0f, RunStopped);
  FArray2<int32_t, 3, 2> m;
  m(3, 1) = 7;
  EXPECT_EQ(m.data()[2], 7);  // column order: i runs fastest
  EXPECT_THROW(m(4, 1) = 0, RunStopped);
}

TEST(RunControlWords, KeepTheirBitsWhetherReadAsIntegerOrReal) {
  test::resetEngine();
  rcb.itang().setR(1234.5f);  // link 1 keeps the reservoir elevation here
  EXPECT_EQ(rcb.word(27).r(), 1234.5f);
  uint32_t bits = rcb.word(27).bits;
  EXPECT_EQ((uint32_t)rcb.itang().i(), bits);
  rcb.itang().setI(rcb.itang().i());
  EXPECT_EQ(rcb.itang().r(), 1234.5f);
  EXPECT_THROW(rcb.word(54), RunStopped);
}
