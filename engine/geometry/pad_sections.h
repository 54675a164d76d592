// Cantilever sections with their foundation pads.
#pragma once

#include <cstdint>

namespace korva::link1 {

// The section of cantilever L at ELEV ("SR1-63"): thickness T, upstream
// projection USP and angle PHI in ANGLE. Without pads (option digit 30
// not set) the plain section of DI0166. Status word 0, or 1 after the
// message of the failing section routine; the current elevation is left
// at ELEV and KI as it was.
void DI0163(int32_t L, float ELEV, float& ANGLE, float& T, float& USP);

}  // namespace korva::link1
