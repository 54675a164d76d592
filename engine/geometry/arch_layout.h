// The routines that lay the arches of a one- or two-centred dam out (the
// layout itself is part of link 1's work value, link1_common.h).
#pragma once

#include <cstdint>

#include "geometry/link1_common.h"

namespace korva::link1 {

// Station of the point of the dam axis at angle A (radians) about the axis
// centre on side `side` (0 left, 1 right): the crown station plus (left)
// or minus (right) the arc along the axis at the current elevation.
float axisStation(const Work& w, float A, int32_t side);

// Lays out every arch over the elevation cards and writes the arch
// records and the arch end record on the geometry work tape. Status word
// 1 when every arch side succeeded, 0 when one failed (no end record).
void DC0129(Work& w);

// Side KI of elevation card j. Status word 0 laid out and written; 1
// nothing to lay out (cantilever point only, or none); 2 error (message
// printed; reason code 8 for a wedge angle not beyond the radial abutment).
void DC0128(Work& w, int32_t j);

}  // namespace korva::link1
