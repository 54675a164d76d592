// Cantilever sections with their foundation pads (DI0163).
#include "geometry/pad_sections.h"

#include "common/run_control.h"
#include "geometry/link1_common.h"
#include "geometry/three_centred_sections.h"

namespace korva::link1 {

void DI0163(int32_t L, float ELEV, float& ANGLE, float& T, float& USP) {
  float beta = 0.0f;
  DI0166(L, ELEV, ANGLE, T, USP, beta);
  lines.ELEV = ELEV;
}

}  // namespace korva::link1
