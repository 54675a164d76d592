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
  rcb.word(27).setR(1234.5f);  // link 1 keeps the reservoir elevation here
  EXPECT_EQ(rcb.word(27).r(), 1234.5f);
  uint32_t bits = rcb.word(27).bits;
  EXPECT_EQ((uint32_t)rcb.word(27).i(), bits);
  rcb.word(27).setI(rcb.word(27).i());
  EXPECT_EQ(rcb.word(27).r(), 1234.5f);
  EXPECT_THROW(rcb.word(54), RunStopped);
}

// A link's names for the words: member 28 is link 1's real grout elevation
// and links 5 to 8's integer MLTLDS; either name reaches the same bits.
TEST(RunControlWords, NamesOfTwoLayoutsReachTheSameMember) {
  test::resetEngine();
  constexpr RunReal groutOfLink1{28};
  groutOfLink1 = 1000.0f;
  groutOfLink1 += 0.5f;
  EXPECT_EQ(static_cast<float>(groutOfLink1), 1000.5f);
  EXPECT_EQ(static_cast<int32_t>(runwords::MLTLDS), static_cast<int32_t>(rcb.word(28).bits));
  runwords::MLTLDS = 2;
  EXPECT_EQ(rcb.word(28).i(), 2);
  EXPECT_EQ(rcb.word(30).r(), 0.0f);  // the neighbouring words are untouched
  EXPECT_EQ(rcb.word(27).r(), 0.0f);
}
