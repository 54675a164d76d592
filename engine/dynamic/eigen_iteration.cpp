// One natural mode per call: the eigenvalue of largest magnitude of the
// dynamic matrix U (flexibility times mass) and its vector, by matrix
// iteration in single precision. From the second mode on the previous mode
// is first removed from the matrix in place (deflation), so that the
// modes come in order of decreasing eigenvalue, increasing frequency.
#include <cmath>

#include "dynamic/link14_common.h"
#include "dynamic/link14_steps.h"

namespace korva::link14 {

namespace {

constexpr int32_t kLead = kOrder;  // leading dimension of the matrix

// Compares the new vector w with the previous one p: converged when no
// component changed by more than acc. The root-mean-square change is
// formed when converged, and on the last permitted pass (the sum then
// completed over every component); otherwise rms is left as it is.
bool converged(const float* w, const float* p, int32_t ne, float acc, bool last, float& rms) {
  float sum = 0.0f;
  for (int32_t i = 0; i < ne; ++i) {
    const float d = w[i] - p[i];
    sum += d * d;
    if (std::fabs(d) > acc) {
      if (last) {
        for (int32_t k = i + 1; k < ne; ++k) {
          const float e = w[k] - p[k];
          sum += e * e;
        }
        rms = std::sqrt(sum / (float)ne);
      }
      return false;
    }
  }
  rms = std::sqrt(sum / (float)ne);
  return true;
}

// The largest absolute value of v[from..ne-1]: the first of equal values.
float largest(const float* v, int32_t from, int32_t ne) {
  float big = 0.0f;
  for (int32_t i = from; i < ne; ++i)
    if (std::fabs(v[i]) > big) big = std::fabs(v[i]);
  return big;
}

// w = A v over the columns is..ne (0-based from is), each sum in column
// order.
void product(const float* __restrict a, const float* __restrict v, float* __restrict w, int32_t is, int32_t ne) {
  for (int32_t i = 0; i < ne; ++i) w[i] = 0.0f;
  for (int32_t j = is; j < ne; ++j) {
    const float vj = v[j];
    const float* __restrict col = a + (size_t)j * kLead;
    for (int32_t i = 0; i < ne; ++i) w[i] += col[i] * vj;
  }
}

}  // namespace

void DC1431(int32_t NE, int32_t K, float& EIGVAL, float* EIGVEC, float ACC, int32_t MAXIT, int32_t& ITER1,
            int32_t& ITER2, float& RMS1, float& RMS2, const float* AMA, float* a) {
  RMS1 = 0.0f;
  RMS2 = 0.0f;
  ITER1 = 0;
  ITER2 = 0;
  if (K < 1 || NE < 1 || NE > kOrder) return;
  // The iteration's work vectors: the previous vector and, from the third
  // mode on, the transposed matrix's vector; each call sets them anew.
  float v[kOrder] = {};
  float q[kOrder] = {};
  auto at = [a](int32_t i, int32_t j) -> float& { return a[(size_t)j * kLead + i]; };  // 0-based

  int32_t is = 0;
  if (K >= 2) {
    // The first active column: the first non-zero diagonal element.
    while (is < NE && at(is, is) == 0.0f) ++is;
    if (is == NE) return;

    if (K == 2) {
      for (int32_t i = 0; i < NE; ++i) v[i] = EIGVEC[i] * AMA[i];
    } else {
      // EIGEN(2): the deflation vector by iteration on the transposed matrix.
      for (int32_t i = 0; i < NE; ++i) q[i] = 1.0f;
      bool done = false;
      for (int32_t p = 1; p <= MAXIT; ++p) {
        for (int32_t j = 0; j < NE; ++j) v[j] = 0.0f;
        for (int32_t j = is; j < NE; ++j) {
          const float* col = a + (size_t)j * kLead;
          float s = 0.0f;
          for (int32_t i = 0; i < NE; ++i) s += q[i] * col[i];
          v[j] = s;
        }
        const float big = largest(v, 0, NE);
        if (big <= 0.0f) return;
        for (int32_t j = 0; j < NE; ++j) v[j] /= big;
        if (converged(v, q, NE, ACC, p == MAXIT, RMS2)) {
          ITER2 = p;
          done = true;
          break;
        }
        for (int32_t i = 0; i < NE; ++i) q[i] = v[i];
      }
      if (!done) ITER2 = MAXIT;
    }

    // Deflation about the pivot IM, the largest component whose diagonal
    // element is not zero.
    int32_t im = -1;
    float big = 0.0f;
    for (int32_t i = is; i < NE; ++i) {
      if (at(i, i) != 0.0f && std::fabs(v[i]) > big) {
        big = std::fabs(v[i]);
        im = i;
      }
    }
    if (im < 0 || v[im] == 0.0f) return;
    const float pivot = v[im];
    for (int32_t i = 0; i < NE; ++i) v[i] /= pivot;
    for (int32_t r = 0; r < NE; ++r) {
      const float c = at(r, im);
      for (int32_t j = is; j < NE; ++j) at(r, j) -= c * v[j];
      at(r, im) = 0.0f;
    }
  }

  // EIGEN(1): the mode's own iteration.
  for (int32_t i = 0; i < NE; ++i) v[i] = 1.0f;
  for (int32_t p = 1; p <= MAXIT; ++p) {
    product(a, v, EIGVEC, is, NE);
    EIGVAL = largest(EIGVEC, 0, NE);
    if (EIGVAL <= 0.0f) return;
    for (int32_t i = 0; i < NE; ++i) EIGVEC[i] /= EIGVAL;
    if (converged(EIGVEC, v, NE, ACC, p == MAXIT, RMS1)) {
      ITER1 = p;
      return;
    }
    for (int32_t i = 0; i < NE; ++i) v[i] = EIGVEC[i];
  }
  ITER1 = MAXIT;
}

}  // namespace korva::link14
