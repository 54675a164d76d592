// The contact area of the dam on the rock and the shape ratio B/A of the
// rectangle that idealizes it (foundation stage of link 1). The outline and
// B/A are in link1_common.h.
#pragma once

#include <cstdint>

#include "geometry/link1_common.h"

namespace korva::link1 {

// Builds the contact outline X, Y, NPTS from the abutment points of both
// sides; lists it when IOC(11) is set. Counts outside the tables: message,
// NPTS = 0 and status word 99.
void DC0204(Work& w);

// Searches the width B of the rectangle of the outline's area, centred on
// it, whose area above its height A equals the outline's area beyond its
// ends; fills AREA and BARAT. Status word 0 on success, non-zero on
// failure (1 as the search fails, 99 for an outline that cannot be
// searched). Leaves a status of 99 that DC0204 set unchanged.
void DC0205(FoundationState& f);

// The table of the contact outline X, Y on the listing, as DC0204 and the
// outline cards list it.
void listOutline(const FoundationState& f);

// Length of the arc of a vertical-axis parabola from its vertex to a point
// `run` away horizontally and `rise` higher.
float DC0217(float run, float rise);

// Area under the outline from X(1) to x.
void DC0218(const FoundationState& f, float x, float& area);

// On the segment from point k-1 to point k: xc, where the segment is at
// height h, and the area under the outline up to xc.
void DC0219(const FoundationState& f, float h, int32_t k, float& area, float& xc);

}  // namespace korva::link1
