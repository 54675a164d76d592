// Elevation cards (TYPE 7 cards of link 1) and the plane-of-centres tables.
#pragma once

#include "geometry/link1_common.h"

namespace korva::link1 {

// Reads the TYPE 7 cards up to the one at the top of the dam into the
// per-arch tables, evaluates the faces and lines of centres at every arch
// elevation and prints the plane-of-centres tables (MIO(2)), the controls
// table and the rock-modulus table (MIO(13)). Status word 0, or 1 when the
// problem must be abandoned (a wrong card, more than 15 arches, or lines
// that could not be evaluated).
void DC0112(Work& w);

}  // namespace korva::link1
