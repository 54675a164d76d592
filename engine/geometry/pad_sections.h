// Cantilever sections with their foundation pads.
#pragma once

#include <cstdint>

#include "geometry/link1_common.h"

namespace korva::link1 {

// The section of cantilever L at ELEV with its pad ("SR1-63"): thickness
// T, upstream projection USP, angle PHI in ANGLE and angle BETA. Without
// pads (option digit 30 not set), or above both tops of the cantilever's
// pad, the plain section of DI0166. Status word 0, or 1 after its own
// message or that of the section routine; the current elevation is left
// at ELEV and KI as it was.
void DI0163(Work& w, int32_t L, float ELEV, float& ANGLE, float& T, float& USP, float& BETA);

}  // namespace korva::link1
