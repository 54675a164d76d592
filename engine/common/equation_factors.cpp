// Elimination with row interchanges of one block of the adjustment
// equations, and its forward and back substitution, in double precision.
#include "common/equation_factors.h"

#include <cmath>
#include <cstddef>
#include <utility>

namespace korva {

Factoring factorEquations(const double* a, int32_t n, double* lu, int32_t* pivot) {
  const size_t N = n > 0 ? (size_t)n : 0;
  if (lu != a)
    for (size_t k = 0; k < N * N; ++k) lu[k] = a[k];
  for (size_t k = 0; k < N; ++k) {
    // The row of the largest element of column k from row k down; an
    // element that is not a number is taken at once, to be refused.
    size_t p = k;
    double largest = -1.0;
    for (size_t i = k; i < N; ++i) {
      const double v = std::fabs(lu[i * N + k]);
      if (std::isnan(v)) {
        p = i;
        break;
      }
      if (v > largest) {
        largest = v;
        p = i;
      }
    }
    pivot[k] = (int32_t)(p + 1);
    const double d = lu[p * N + k];
    if (d == 0.0 || !std::isfinite(d)) return {(int32_t)(k + 1), d == 0.0};
    if (p != k)
      for (size_t j = 0; j < N; ++j) std::swap(lu[k * N + j], lu[p * N + j]);
    const double* row = lu + k * N;
    for (size_t i = k + 1; i < N; ++i) {
      double* r = lu + i * N;
      const double f = r[k] / d;
      r[k] = f;
      for (size_t j = k + 1; j < N; ++j) r[j] -= f * row[j];
    }
  }
  return {};
}

void solveWithFactors(const double* lu, const int32_t* pivot, int32_t n, const double* b, double* x) {
  const size_t N = n > 0 ? (size_t)n : 0;
  for (size_t i = 0; i < N; ++i) x[i] = b[i];
  for (size_t k = 0; k < N; ++k) {
    const size_t p = (size_t)(pivot[k] - 1);
    if (p != k) std::swap(x[k], x[p]);
  }
  for (size_t i = 1; i < N; ++i) {
    const double* r = lu + i * N;
    double s = x[i];
    for (size_t j = 0; j < i; ++j) s -= r[j] * x[j];
    x[i] = s;
  }
  for (size_t i = N; i-- > 0;) {
    const double* r = lu + i * N;
    double s = x[i];
    for (size_t j = i + 1; j < N; ++j) s -= r[j] * x[j];
    x[i] = s / r[i];
  }
}

bool pivotsInRange(const int32_t* pivot, int32_t n) {
  for (int32_t k = 1; k <= n; ++k)
    if (pivot[k - 1] < k || pivot[k - 1] > n) return false;
  return true;
}

}  // namespace korva
