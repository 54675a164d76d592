// The in-place inversion without pivoting: closed forms, large systems
// checked in double precision, and the divisors that refuse a matrix.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "coefficients/matrix_inversion.h"
#include "common/units.h"
#include "test_support.h"

using namespace korva;

namespace {

// max |A X - I| over all elements, in double precision.
double identityError(const std::vector<float> &A, const std::vector<float> &X, int n) {
  double worst = 0.0;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      double s = 0.0;
      for (int k = 0; k < n; ++k) s += (double)A[(size_t)i * n + k] * (double)X[(size_t)k * n + j];
      worst = std::max(worst, std::fabs(s - (i == j ? 1.0 : 0.0)));
    }
  return worst;
}

}  // namespace

TEST(Inversion, SmallSystemsGiveTheirClosedForms) {
  test::resetEngine();
  std::vector<float> one{4.0f};
  EXPECT_EQ(link6::DC0681(one.data(), 1, 0), 0);
  EXPECT_EQ(one[0], 0.25f);

  // (a b / c d) -> (d -b / -c a) / (ad - bc)
  const double a = 3.0, b = 1.5, c = -2.0, d = 5.0, det = a * d - b * c;
  std::vector<float> two{(float)a, (float)b, (float)c, (float)d};
  EXPECT_EQ(link6::DC0681(two.data(), 2, 0), 0);
  const double want[4] = {d / det, -b / det, -c / det, a / det};
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(two[k], want[k], 1e-6) << k;

  // One right-hand column: each row ends with its solution, then its row
  // of the inverse. 2x + y = 5, x + 3y = 10 gives x = 1, y = 3.
  std::vector<float> rhs{2.0f, 1.0f, 5.0f, 1.0f, 3.0f, 10.0f};
  EXPECT_EQ(link6::DC0681(rhs.data(), 2, 1), 0);
  EXPECT_NEAR(rhs[0], 1.0f, 1e-6);
  EXPECT_NEAR(rhs[3], 3.0f, 1e-6);
  EXPECT_NEAR(rhs[1], 0.6f, 1e-6);   // 3/5
  EXPECT_NEAR(rhs[2], -0.2f, 1e-6);  // -1/5
  EXPECT_TRUE(units::listing().lines().empty());
}

TEST(Inversion, LargestSystemsInvertWithinSinglePrecision) {
  test::resetEngine();
  const int n = 144;
  // Tridiagonal (-1, 2, -1): inverse min(i,j)(n+1-max(i,j))/(n+1).
  std::vector<float> tri((size_t)n * n, 0.0f);
  for (int i = 0; i < n; ++i) {
    tri[(size_t)i * n + i] = 2.0f;
    if (i > 0) tri[(size_t)i * n + i - 1] = -1.0f;
    if (i + 1 < n) tri[(size_t)i * n + i + 1] = -1.0f;
  }
  std::vector<float> inv = tri;
  ASSERT_EQ(link6::DC0681(inv.data(), n, 0), 0);
  double worst = 0.0;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      double exact = (double)std::min(i, j) * (n + 1 - std::max(i, j)) / (n + 1);
      worst = std::max(worst, std::fabs((double)inv[(size_t)(i - 1) * n + j - 1] - exact) / exact);
    }
  EXPECT_LE(worst, 1e-4);

  // A random diagonally dominant matrix, as the adjustment equations are.
  std::mt19937 gen(17);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  std::vector<float> A((size_t)n * n);
  for (int i = 0; i < n; ++i) {
    float row = 0.0f;
    for (int j = 0; j < n; ++j) {
      A[(size_t)i * n + j] = u(gen);
      row += std::fabs(A[(size_t)i * n + j]);
    }
    A[(size_t)i * n + i] = row + 1.0f;
  }
  std::vector<float> X = A;
  ASSERT_EQ(link6::DC0681(X.data(), n, 0), 0);
  EXPECT_LE(identityError(A, X, n), 1e-4);
}

TEST(Inversion, AZeroOrNonFiniteDivisorStopsAtItsConversionWithItsLine) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char *what;
    std::vector<float> z;
    int n;
    int conversion;
    const char *line;
  };
  const Case cases[] = {
      {"regular, first element zero", {0.0f, 1.0f, 1.0f, 0.0f}, 2, 1, "  THE DIVISOR= 0 AT THE  1 CONVERSION"},
      {"singular: zero at the second", {1.0f, 1.0f, 1.0f, 1.0f}, 2, 2, "  THE DIVISOR= 0 AT THE  2 CONVERSION"},
      {"a NaN in the matrix",
       {2.0f, nan, 1.0f, 3.0f},
       2,
       2,
       "  THE DIVISOR IS NOT A FINITE NUMBER AT THE  2 CONVERSION"},
      {"an infinite first element",
       {std::numeric_limits<float>::infinity(), 1.0f, 1.0f, 3.0f},
       2,
       1,
       "  THE DIVISOR IS NOT A FINITE NUMBER AT THE  1 CONVERSION"},
  };
  for (const Case &c : cases) {
    test::resetEngine();
    std::vector<float> z = c.z;
    EXPECT_EQ(link6::DC0681(z.data(), c.n, 0), c.conversion) << c.what;
    ASSERT_EQ(units::listing().lines().size(), 1u) << c.what;
    EXPECT_EQ(units::listing().lines()[0], c.line) << c.what;
  }
}
