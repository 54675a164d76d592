// Arch constants and load terms of one half arch.
//
// DS0402 reads the half arch (DS0409), integrates it voussoir by voussoir
// into its station rows (the 47 values of each stored segment: arch
// constants, D terms of the temperature, radial, tangential and twist unit
// loads, their ML, HL and VL, and the segment's chord geometry), stores the
// rows in the left or right station tables by ISIDE, and prints the tables
// when option digit 13 is set. Result in the status word: 2 or more as
// DS0409 left it (nothing else changed), otherwise 1.
#pragma once

#include <cstdint>

#include "arch/link4_common.h"

namespace korva::link4 {

// Prepares the half arch selected by ISIDE.
void DS0402(Work& w, const SharedWords& shared);

// The work of DS0402 after the half arch has been read: integration,
// station rows, results of the half and the printed tables. Status word 1,
// or 2 (message on the listing, reason word 8) when the half arch does not
// fit the station tables or has a section that cannot be integrated (a
// thickness, angle or modulus not above zero).
void integrateHalfArch(Work& w);

}  // namespace korva::link4
