// DC0329, the table look-up: where a value falls in an ascending table of
// elevations. Equality is exact; a value that is not a number counts as
// lying between two entries.
#include "cantilever/link3_steps.h"
#include "common/run_control.h"

namespace korva::link3 {

void DC0329(const float* B, int32_t n, float x, int32_t& k) {
  if (n > 50) {
    rcb.status = 4;
    return;
  }
  rcb.status = 1;
  k = 1;
  while (k <= n) {
    float d = B[k - 1] - x;
    if (d < 0.0f) {
      ++k;
      continue;
    }
    if (d == 0.0f) return;
    rcb.status = 2;
    return;
  }
  rcb.status = 3;
}

}  // namespace korva::link3
