// The in-place inversion of the coefficient matrix.
#include "coefficients/matrix_inversion.h"

#include <cmath>
#include <vector>

#include "common/fortran_format.h"
#include "common/units.h"

namespace korva::link6 {

namespace {

// One moved row: dst[k-1] = src[k] - f * q[k] for k = 1..L-1, then the new
// last column -f * q[L]. dst is the row above src; they do not overlap.
void moveRowUp(float *__restrict dst, const float *__restrict src, const float *__restrict q, int32_t L) {
  const float f = src[0];
  for (int32_t k = 1; k < L; ++k) dst[k - 1] = src[k] - f * q[k];
  dst[L - 1] = -f * q[L];
}

}  // namespace

int32_t DC0681(float *Z, int32_t N, int32_t M) {
  const int32_t L = N + M;
  if (N < 1 || L < 1) return 0;
  // Q holds the pivot row divided by the divisor, in places 1..L (place 0
  // unused, so that its places are those of the row it came from).
  std::vector<float> Q((size_t)L + 1);
  float *q = Q.data();
  int32_t failed = 0;
  for (int32_t i = 1; i <= N; ++i) {
    const float d = Z[0];
    if (d == 0.0f) {
      printLine("  THE DIVISOR= 0 AT THE" + fmt::I(i, 3) + " CONVERSION");
      failed = i;
      break;
    }
    if (!std::isfinite(d)) {
      printLine("  THE DIVISOR IS NOT A FINITE NUMBER AT THE" + fmt::I(i, 3) + " CONVERSION");
      failed = i;
      break;
    }
    for (int32_t k = 1; k < L; ++k) q[k] = Z[k] / d;
    q[L] = 1.0f / d;
    for (int32_t j = 2; j <= N; ++j) moveRowUp(Z + (size_t)(j - 2) * L, Z + (size_t)(j - 1) * L, q, L);
    float *last = Z + (size_t)(N - 1) * L;
    for (int32_t k = 0; k < L; ++k) last[k] = q[k + 1];
  }
  return failed;
}

}  // namespace korva::link6
