// The factors of a block of the adjustment equations by elimination with
// row interchanges: closed forms, systems that need the interchanges, the
// largest blocks solved to their rounding, and the pivots that refuse a
// block.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "coefficients/matrix_inversion.h"
#include "common/equation_factors.h"
#include "common/units.h"
#include "test_support.h"

using namespace korva;

namespace {

// x = A^-1 b through DC0681 and the substitutions; fails the test when the
// block is refused.
std::vector<double> solved(const std::vector<double>& a, const std::vector<double>& b) {
  const int n = (int)b.size();
  std::vector<double> lu(a.size()), x(b.size());
  std::vector<int32_t> pivot(b.size());
  EXPECT_EQ(link6::DC0681(a.data(), n, lu.data(), pivot.data()), 0);
  solveWithFactors(lu.data(), pivot.data(), n, b.data(), x.data());
  return x;
}

// max |A x - b| / (max |A| max |x|), in long double.
double relativeResidual(const std::vector<double>& a, const std::vector<double>& x, const std::vector<double>& b) {
  const size_t n = b.size();
  double worst = 0.0, am = 0.0, xm = 0.0;
  for (size_t i = 0; i < n; ++i) {
    long double s = -(long double)b[i];
    for (size_t j = 0; j < n; ++j) s += (long double)a[i * n + j] * (long double)x[j];
    worst = std::max(worst, (double)std::fabs(s));
    xm = std::max(xm, std::fabs(x[i]));
  }
  for (double v : a) am = std::max(am, std::fabs(v));
  return worst / (am * xm);
}

}  // namespace

TEST(BlockFactors, SmallSystemsGiveTheirClosedForms) {
  test::resetEngine();
  EXPECT_EQ(solved({4.0}, {1.0})[0], 0.25);

  // (a b / c d) x = (p q): x = (dp - bq, aq - cp) / (ad - bc).
  const double a = 3.0, b = 1.5, c = -2.0, d = 5.0, p = 7.0, q = -1.0, det = a * d - b * c;
  std::vector<double> x = solved({a, b, c, d}, {p, q});
  EXPECT_NEAR(x[0], (d * p - b * q) / det, 1e-15);
  EXPECT_NEAR(x[1], (a * q - c * p) / det, 1e-15);

  // Regular blocks whose first element is zero or tiny: without the
  // interchange the first would stop, the second lose every digit.
  x = solved({0.0, 1.0, 1.0, 0.0}, {3.0, -5.0});
  EXPECT_EQ(x[0], -5.0);
  EXPECT_EQ(x[1], 3.0);
  x = solved({1e-20, 1.0, 1.0, 1.0}, {1.0, 2.0});
  EXPECT_NEAR(x[0], 1.0, 1e-15);
  EXPECT_NEAR(x[1], 1.0, 1e-15);
  EXPECT_TRUE(units::listing().lines().empty());
}

TEST(BlockFactors, LargestBlocksSolveToTheirRounding) {
  test::resetEngine();
  const int n = 144;
  // Tridiagonal (-1, 2, -1), condition number about 8,500 at this order, with
  // the right-hand members of the loads x(i) = 1 + i / 10.
  std::vector<double> tri((size_t)n * n, 0.0), b((size_t)n);
  auto load = [](int i) { return 1.0 + i / 10.0; };
  for (int i = 0; i < n; ++i) {
    tri[(size_t)i * n + i] = 2.0;
    if (i > 0) tri[(size_t)i * n + i - 1] = -1.0;
    if (i + 1 < n) tri[(size_t)i * n + i + 1] = -1.0;
    b[(size_t)i] = 2.0 * load(i) - (i > 0 ? load(i - 1) : 0.0) - (i + 1 < n ? load(i + 1) : 0.0);
  }
  std::vector<double> x = solved(tri, b);
  for (int i = 0; i < n; ++i) EXPECT_NEAR(x[(size_t)i], load(i), 1e-11 * load(i)) << i;

  // Random blocks: every step interchanges rows; the residual stays at a
  // few units of the last place, whatever the condition.
  std::mt19937 gen(17);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  for (int trial = 0; trial < 3; ++trial) {
    std::vector<double> a((size_t)n * n), r((size_t)n);
    for (double& v : a) v = u(gen);
    for (double& v : r) v = u(gen);
    EXPECT_LE(relativeResidual(a, solved(a, r), r), 1e-13) << trial;
  }
}

TEST(BlockFactors, AZeroOrNonFinitePivotStopsAtItsStepWithItsLine) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char *what;
    std::vector<double> z;
    int n;
    int step;
    const char *line;
  };
  const Case cases[] = {
      {"singular: two equal rows", {1.0, 2.0, 1.0, 2.0}, 2, 2, "  THE DIVISOR= 0 AT THE  2 CONVERSION"},
      {"singular: the first and last of three rows equal",
       {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 1.0, 2.0, 3.0},
       3,
       3,
       "  THE DIVISOR= 0 AT THE  3 CONVERSION"},
      {"a column of zeros", {0.0, 1.0, 0.0, 1.0}, 2, 1, "  THE DIVISOR= 0 AT THE  1 CONVERSION"},
      {"a NaN in the matrix", {2.0, nan, 1.0, 3.0}, 2, 2, "  THE DIVISOR IS NOT A FINITE NUMBER AT THE  2 CONVERSION"},
      {"an infinite element",
       {1.0, 1.0, std::numeric_limits<double>::infinity(), 3.0},
       2,
       1,
       "  THE DIVISOR IS NOT A FINITE NUMBER AT THE  1 CONVERSION"},
  };
  for (const Case &c : cases) {
    test::resetEngine();
    std::vector<double> lu(c.z.size());
    std::vector<int32_t> pivot((size_t)c.n);
    EXPECT_EQ(link6::DC0681(c.z.data(), c.n, lu.data(), pivot.data()), c.step) << c.what;
    ASSERT_EQ(units::listing().lines().size(), 1u) << c.what;
    EXPECT_EQ(units::listing().lines()[0], c.line) << c.what;
  }
}
