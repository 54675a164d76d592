// The routines that fill the half-arch station tables (link4_common.h)
// one row at a time through the work vectors ZDATI and ZDATT.
#pragma once

#include <cstdint>

#include "arch/link4_common.h"

namespace korva::link4 {

// Wedge element: the 47 values of the triangle of concrete between the
// radial section at the abutment point (thickness W) and the abutment face,
// from the half arch's ALFA, TW, TUNIF and TLIN and the concrete EC, ZMUC
// and C. Writes ZDATT only. A wedge without thickness W, without a
// concrete modulus or with its face at right angles to the section is
// refused with the illegal-branch message and the status word 0; ZDATT
// then holds a piece that changes nothing when merged.
void DS0403(Work& w, float W);
// Merges the pending piece ZDATT (abutment side) into the current section
// ZDATI (crown side), in the current section's frame; result in ZDATI.
void DS0405(StationTables& stations);
// Stores ZDATI as row ID (1 to 18) of the half that ISIDE (archctl.ISIDE)
// selects: 0 the left tables, any other value the right ones. A row outside
// the tables is refused with the illegal-branch message and the status word
// 0; nothing is written.
void DS0404(Work& w, int32_t ID);

}  // namespace korva::link4
