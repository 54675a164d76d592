// The nine arch-angle functions against the closed forms they stand for,
// their small-angle limits, symmetry, series lengths and the warning for
// angles beyond 90 degrees.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "arch/arch_series.h"
#include "common/units.h"
#include "test_support.h"

namespace korva::link4 {
namespace {

struct Nine {
  double v[9];
};

Nine series(double x) {
  Nine n;
  DS0401(x, n.v[0], n.v[1], n.v[2], n.v[3], n.v[4], n.v[5], n.v[6], n.v[7], n.v[8]);
  return n;
}

// The closed forms in extended precision (no cancellation to speak of at
// the angles used with them).
std::vector<long double> closedForms(long double x) {
  const long double s = std::sin(x), c = std::cos(x), s2 = std::sin(2 * x), c2 = std::cos(2 * x);
  return {
      x - s,
      (1 - c) * (1 - c) / 2,
      1.5L * x - 2 * s + s2 / 4,
      x * x / 2 - 1 + c,
      s - x * c + s * c / 2 - x / 2,
      x * x * x / 6 - x + s,
      x * s - x * x * c / 2 + 2 * c - c2 / 4 - 1.75L,
      3 * x * s + 4 * c + c2 / 2 - 4.5L,
      3 * s - x * c - x * x * s / 2 - s2 / 4 - 1.5L * x + x * x * x / 6,
  };
}

const char* const kNames[9] = {"AX", "BX", "CX", "DX", "EX", "FX", "GX", "HX", "ZJX"};

TEST(ArchSeries, AgreesWithClosedFormsUpTo90Degrees) {
  test::resetEngine();
  for (float x : {0.2f, 0.34906584f, 0.5f, 0.87266463f, 1.0f, 1.3f, 1.5707964f}) {
    const Nine n = series(x);
    const auto ref = closedForms(x);
    for (int k = 0; k < 9; ++k) {
      const double rel = std::fabs((n.v[k] - ref[k]) / ref[k]);
      // Double-precision sums: some 1E-13, the closed forms' own
      // cancellation at the small angles included.
      EXPECT_LT(rel, 1.0e-10) << kNames[k] << " at X = " << x;
    }
  }
  EXPECT_TRUE(units::listing().lines().empty());
}

TEST(ArchSeries, SmallAnglesKeepFullPrecision) {
  test::resetEngine();
  // X - X^3/6 ... : the series keeps the digits that X - sin X loses.
  const Nine n = series(0.01f);
  EXPECT_NEAR(n.v[0], 1.666658e-7, 2.0e-13);
  const float cancelled = 0.01f - std::sin(0.01f);
  EXPECT_GT(std::fabs(cancelled - 1.666658e-7f), 1.0e-11f);

  // Leading terms of the series at a very small angle.
  const double x = 1.0e-3;
  const double lead[9] = {std::pow(x, 3) / 6,   std::pow(x, 4) / 8,   std::pow(x, 5) / 20,
                          std::pow(x, 4) / 24,  std::pow(x, 5) / 30,  std::pow(x, 5) / 120,
                          std::pow(x, 6) / 144, -std::pow(x, 6) / 40, std::pow(x, 7) / 336};
  const Nine m = series(static_cast<float>(x));
  for (int k = 0; k < 9; ++k) EXPECT_NEAR(double(m.v[k]) / lead[k], 1.0, 1.0e-6) << kNames[k];

  const Nine z = series(0.0f);
  for (int k = 0; k < 9; ++k) EXPECT_EQ(z.v[k], 0.0f) << kNames[k];
}

TEST(ArchSeries, OddAndEvenInTheAngle) {
  test::resetEngine();
  const bool odd[9] = {true, false, true, false, true, true, false, false, true};
  for (float x : {0.05f, 0.3f}) {
    const Nine p = series(x), m = series(-x);
    for (int k = 0; k < 9; ++k) EXPECT_EQ(m.v[k], odd[k] ? -p.v[k] : p.v[k]) << kNames[k] << " at " << x;
  }
  // A negative angle takes the shortest series, also a large one.
  EXPECT_EQ(seriesTermCount(-2.0f), 5);
  EXPECT_TRUE(units::listing().lines().empty());
}

TEST(ArchSeries, SeriesLengthGrowsWithTheAngle) {
  struct Case {
    float x;
    int n;
  };
  const Case cases[] = {
      {0.0f, 5},
      {0.34906584f, 5},
      {std::nextafter(0.34906584f, 1.0f), 7},
      {0.87266463f, 7},
      {std::nextafter(0.87266463f, 2.0f), 10},
      {1.5707964f, 10},
      {1.6f, 11},
      {2.0f, 12},
      {3.0f, 15},
  };
  for (const Case& c : cases) EXPECT_EQ(seriesTermCount(c.x), c.n) << "X = " << c.x;
}

TEST(ArchSeries, AngleBeyond90DegreesWarnsAndSumsLonger) {
  test::resetEngine();
  const Nine n = series(1.6f);
  const auto& lines = units::listing().lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], " THE F(X) ROUTINE HAS BEEN REQUESTED TO COMPUTE DATA FOR AN ANGLE OF  1.60000 RADIANS");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "");
  const auto ref = closedForms(1.6f);
  for (int k = 0; k < 9; ++k) EXPECT_NEAR(n.v[k] / ref[k], 1.0, 1.0e-12) << kNames[k];

  // Up to a half circle the longer series still holds the closed forms.
  for (float x : {2.0f, 2.5f, 3.0f}) {
    const Nine m = series(x);
    const auto r = closedForms(x);
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(m.v[k] / r[k], 1.0, 1.0e-12) << kNames[k] << " at " << x;
  }
}

TEST(ArchSeries, AbsurdAnglesGiveNoNaN) {
  test::resetEngine();
  for (float x : {6.2831855f, 20.0f, 1.0e6f}) {
    const Nine n = series(x);
    for (int k = 0; k < 9; ++k) EXPECT_FALSE(std::isnan(n.v[k])) << kNames[k] << " at " << x;
  }
}

}  // namespace
}  // namespace korva::link4
