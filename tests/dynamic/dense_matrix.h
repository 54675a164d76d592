// Dense matrices in double precision for link 14's tests: the inverse, a
// symmetric positive-definite matrix of the kind flexibilities are, and the
// eigenvalues of a symmetric matrix, to solve the same dynamic problem as
// the link independently of its single-precision iteration.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace korva::link14::test {

using Mat = std::vector<std::vector<double>>;

// The inverse of a matrix, in double, by Gauss-Jordan with pivoting.
inline Mat inverse(Mat a) {
  const size_t n = a.size();
  Mat inv(n, std::vector<double>(n, 0.0));
  for (size_t i = 0; i < n; ++i) inv[i][i] = 1.0;
  for (size_t c = 0; c < n; ++c) {
    size_t p = c;
    for (size_t r = c + 1; r < n; ++r)
      if (std::fabs(a[r][c]) > std::fabs(a[p][c])) p = r;
    std::swap(a[p], a[c]);
    std::swap(inv[p], inv[c]);
    const double d = a[c][c];
    for (size_t k = 0; k < n; ++k) {
      a[c][k] /= d;
      inv[c][k] /= d;
    }
    for (size_t r = 0; r < n; ++r) {
      if (r == c) continue;
      const double f = a[r][c];
      for (size_t k = 0; k < n; ++k) {
        a[r][k] -= f * a[c][k];
        inv[r][k] -= f * inv[c][k];
      }
    }
  }
  return inv;
}

// A symmetric positive-definite matrix of order m: a smooth kernel plus a
// dominant diagonal, as flexibilities are.
inline Mat spd(int m, double scale, double spread) {
  Mat a(m, std::vector<double>(m));
  for (int i = 0; i < m; ++i)
    for (int j = 0; j < m; ++j)
      a[i][j] = scale * (std::exp(-std::fabs(i - j) / spread) + (i == j ? 0.5 + 0.01 * i : 0.0));
  return a;
}

// Eigenvalues of a symmetric matrix by Jacobi rotations, in double.
inline std::vector<double> jacobi(std::vector<std::vector<double>> a) {
  const size_t n = a.size();
  for (int sweep = 0; sweep < 100; ++sweep) {
    double off = 0.0;
    for (size_t p = 0; p < n; ++p)
      for (size_t q = p + 1; q < n; ++q) off += a[p][q] * a[p][q];
    if (off < 1e-30) break;
    for (size_t p = 0; p < n; ++p)
      for (size_t q = p + 1; q < n; ++q) {
        if (a[p][q] == 0.0) continue;
        const double theta = (a[q][q] - a[p][p]) / (2.0 * a[p][q]);
        const double t = (theta >= 0 ? 1.0 : -1.0) / (std::fabs(theta) + std::sqrt(theta * theta + 1.0));
        const double c = 1.0 / std::sqrt(t * t + 1.0), s = t * c;
        for (size_t k = 0; k < n; ++k) {
          const double akp = a[k][p], akq = a[k][q];
          a[k][p] = c * akp - s * akq;
          a[k][q] = s * akp + c * akq;
        }
        for (size_t k = 0; k < n; ++k) {
          const double apk = a[p][k], aqk = a[q][k];
          a[p][k] = c * apk - s * aqk;
          a[q][k] = s * apk + c * aqk;
        }
      }
  }
  std::vector<double> d(n);
  for (size_t k = 0; k < n; ++k) d[k] = a[k][k];
  std::sort(d.rbegin(), d.rend());
  return d;
}

}  // namespace korva::link14::test
