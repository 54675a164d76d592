// The eigenvector iteration with deflation: a diagonal matrix whose passes
// can be followed by hand, the sign and failure rules, and a lumped
// cantilever beam against a double-precision solve of the same model and
// against the continuous beam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "dynamic/link14_common.h"
#include "dynamic/link14_steps.h"
#include "dynamic_fixtures.h"

namespace korva::link14 {
namespace {

// The caller's 128 x 128 matrix, column by column, and its outputs.
struct Iteration {
  std::vector<float> a = std::vector<float>((size_t)kOrder * kOrder, 0.0f);
  std::vector<float> vec = std::vector<float>(kOrder, 0.0f);
  std::vector<float> mass = std::vector<float>(kOrder, 1.0f);
  float eigval = -1.0f, rms1 = 0.0f, rms2 = 0.0f;
  int32_t iter1 = -1, iter2 = -1;
  float& at(int i, int j) { return a[(size_t)(j - 1) * kOrder + i - 1]; }
  void run(int32_t ne, int32_t k, float acc, int32_t maxit) {
    DC1431(ne, k, eigval, vec.data(), acc, maxit, iter1, iter2, rms1, rms2, mass.data(), a.data());
  }
};

TEST(EigenIteration, DiagonalMatrixGivesItsModesInOrderAndThePassesCanBeFollowed) {
  for (int maxit : {1, 2}) {
    Iteration it;
    it.at(1, 1) = 4.0f;
    it.at(2, 2) = 2.0f;
    it.at(3, 3) = 1.0f;
    it.run(3, 1, 1e-5f, maxit);
    EXPECT_EQ(it.iter1, maxit);  // not converged: ITER1 = MAXIT
    const float want2 = maxit == 1 ? 0.5f : 0.25f;
    const float want3 = maxit == 1 ? 0.25f : 0.0625f;
    EXPECT_EQ(it.vec[0], 1.0f);
    EXPECT_EQ(it.vec[1], want2);
    EXPECT_EQ(it.vec[2], want3);
  }

  Iteration it;
  it.at(1, 1) = 4.0f;
  it.at(2, 2) = 2.0f;
  it.at(3, 3) = 1.0f;
  const float want[3] = {4.0f, 2.0f, 1.0f};
  for (int k = 1; k <= 3; ++k) {
    if (k == 3) {
      // Column 1 was zeroed by the deflation of mode 2; a value put there
      // would disturb the products unless they start at column 2.
      EXPECT_EQ(it.at(1, 1), 0.0f);
      it.at(2, 1) = 100.0f;
      it.at(3, 1) = 100.0f;
    }
    it.run(3, k, 1e-6f, 1000);
    EXPECT_GT(it.iter1, 0);
    EXPECT_LT(it.iter1, 1000);
    EXPECT_NEAR(it.eigval, want[k - 1], 1e-5f) << k;
    EXPECT_EQ(it.vec[k - 1], 1.0f);
    if (k == 3) EXPECT_GT(it.iter2, 0);  // the deflation vector by iteration
    else EXPECT_EQ(it.iter2, 0);
  }
}

TEST(EigenIteration, SignAccuracyAndFailures) {
  {  // A dominant component of negative sign comes back as -1.
    Iteration it;
    const float x[3] = {-3.0f, 2.0f, 2.0f};
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) it.at(i, j) = x[i - 1] * x[j - 1];
    it.run(3, 1, 1e-5f, 100);
    EXPECT_EQ(it.vec[0], -1.0f);
    EXPECT_NEAR(it.eigval, 17.0f, 1e-4f);
    EXPECT_GE(it.eigval, 0.0f);
  }
  {  // ACC 0: the passes never repeat exactly, so all MAXIT run.
    Iteration it;
    it.at(1, 1) = 4.0f;
    it.at(2, 2) = 2.0f;
    it.at(3, 3) = 1.0f;
    it.run(3, 1, 0.0f, 50);
    EXPECT_EQ(it.iter1, 50);
    EXPECT_GT(it.rms1, 0.0f);
  }
  {  // K 0.
    Iteration it;
    it.at(1, 1) = 1.0f;
    it.run(1, 0, 1e-5f, 10);
    EXPECT_EQ(it.iter1, 0);
    EXPECT_EQ(it.eigval, -1.0f);  // left as it was
  }
  for (int k : {1, 2, 3}) {  // An all-zero matrix.
    Iteration it;
    it.run(4, k, 1e-5f, 10);
    EXPECT_EQ(it.iter1, 0) << k;
  }
}

// Ten equal masses on a cantilever of unit length, stiffness and mass per
// length, half a mass at the tip; f_ij = x_i^2 (3 x_j - x_i) / 6 for x_i <= x_j.
TEST(EigenIteration, LumpedCantileverBeamAgainstADoublePrecisionSolveAndTheContinuousBeam) {
  const int n = 10;
  std::vector<double> x(n), m(n, 0.1);
  m[n - 1] = 0.05;
  for (int i = 0; i < n; ++i) x[i] = (i + 1) / 10.0;
  std::vector<std::vector<double>> f(n, std::vector<double>(n)), sym = f;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      const double lo = std::min(x[i], x[j]), hi = std::max(x[i], x[j]);
      f[i][j] = lo * lo * (3.0 * hi - lo) / 6.0;
      sym[i][j] = std::sqrt(m[i]) * f[i][j] * std::sqrt(m[j]);
    }
  const std::vector<double> lambda = test::jacobi(sym);

  Iteration it;
  for (int i = 0; i < n; ++i) {
    it.mass[i] = (float)m[i];
    for (int j = 0; j < n; ++j) it.at(i + 1, j + 1) = (float)f[i][j] * (float)m[j];  // U = F M
  }
  const double beta[3] = {1.8751040687, 4.6940911330, 7.8547574382};
  const double below[3] = {0.46, 1.6, 2.6};  // per cent below the continuous beam
  const double twoPi = 2.0 * 3.14159265358979;
  for (int k = 1; k <= 3; ++k) {
    it.run(n, k, 1e-7f, 5000);
    ASSERT_GT(it.iter1, 0);
    const double freq = 1.0 / std::sqrt((double)it.eigval) / twoPi;
    const double exact = 1.0 / std::sqrt(lambda[k - 1]) / twoPi;
    const double continuous = beta[k - 1] * beta[k - 1] / twoPi;
    EXPECT_NEAR(freq / exact, 1.0, 1e-4) << k;
    EXPECT_NEAR((1.0 - exact / continuous) * 100.0, below[k - 1], 0.05) << k;
  }
}

}  // namespace
}  // namespace korva::link14
