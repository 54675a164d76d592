// Routines of the run control: the non-blank columns of a deck name.
#include <gtest/gtest.h>

#include "run/run_routines.h"

using namespace korva;

TEST(SmallServices, NonBlankColumnsOfAText) {
  char t[80];
  auto set = [&](const char* s) {
    for (int k = 0; k < 80; ++k) t[k] = ' ';
    for (int k = 0; s[k]; ++k) t[k] = s[k];
  };
  int32_t f, l;
  set("   DAM1");
  GTSTRNG(t, f, l);
  EXPECT_EQ(f, 4);
  EXPECT_EQ(l, 7);
  set("");
  GTSTRNG(t, f, l);
  EXPECT_EQ(f, 81);
  EXPECT_EQ(l, 0);
  set(" A B");
  GTSTRNG(t, f, l);
  EXPECT_EQ(f, 0);
  EXPECT_EQ(l, 0);
}
