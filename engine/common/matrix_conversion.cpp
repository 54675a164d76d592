// The successive conversions of a matrix.
#include "common/matrix_conversion.h"

#include <cmath>
#include <cstddef>

namespace korva {

namespace {

// Row `src` less its first element times q, one place to the left, into
// `dst` (the row above it); the last place takes minus that element times
// q[L].
void moveRowUp(float* __restrict dst, const float* __restrict src, const float* __restrict q, int32_t L) {
  const float f = src[0];
  for (int32_t k = 1; k < L; ++k) dst[k - 1] = src[k] - f * q[k];
  dst[L - 1] = -f * q[L];
}

}  // namespace

Conversion convertMatrix(float* Z, int32_t N, int32_t M, float* q) {
  const int32_t L = N + M;
  if (N < 1 || L < 1) return {};
  // q holds the first row divided by the divisor in places 1..L (place 0
  // unused, so that its places are those of the row it came from).
  for (int32_t i = 1; i <= N; ++i) {
    const float d = Z[0];
    if (d == 0.0f) return {i, true};
    if (!std::isfinite(d)) return {i, false};
    for (int32_t k = 1; k < L; ++k) q[k] = Z[k] / d;
    q[L] = 1.0f / d;
    for (int32_t j = 2; j <= N; ++j) moveRowUp(Z + (size_t)(j - 2) * L, Z + (size_t)(j - 1) * L, q, L);
    float* last = Z + (size_t)(N - 1) * L;
    for (int32_t k = 0; k < L; ++k) last[k] = q[k + 1];
  }
  return {};
}

}  // namespace korva
