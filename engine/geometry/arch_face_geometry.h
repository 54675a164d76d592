// Plane geometry of one arch at the current elevation and side (the
// evaluation of the line description): the law of cosines, axis points
// about the upstream line of centres, and the abutment face of a wedge.
#pragma once

#include "geometry/link1_common.h"

namespace korva::link1 {

// c := sqrt(a*a + b*b - 2*a*b*cosc). A negative argument beyond round-off
// prints a message, counts a domain fault of the line description and
// gives 0.
void DC0124(LineDescription& lines, float a, float b, float cosc, float& c);

// The axis point at angle A about the axis centre: its angle PHI and
// distance RAXIS about the upstream line of centres.
void DC0122(LineDescription& lines, float A, float& PHI, float& RAXIS);

// Wedge abutment face from the upstream face at phi (radians) to the
// downstream face at phiw (DEGREES): face length TW, angle phiA of its
// midpoint (radians), angle ALFA between face and radial line (DEGREES).
void DC0105(LineDescription& lines, float phi, float phiw, float& TW, float& phiA, float& ALFA);

}  // namespace korva::link1
