// Abutment properties of one side of a one- or two-centred dam.
#pragma once

#include <cstdint>

#include "geometry/link1_common.h"

namespace korva::link1 {

// The abutment points of side KI (0 left, 1 right) with their control codes,
// lengths from the crown, arch and cantilever abutment thicknesses and
// RAXIS/RA, into the side's tables of the abutment points; the
// "GEOMETRIC PROPERTIES AT THE ABUTMENT ON THE ... SIDE" table and the
// abutment point card images. Leaves the status word as it was.
void DC0125(Work& w);

// Control code of the abutment point that elevation card j gives on a side
// (0 left, 1 right), or -1 when the card gives that side no point.
int32_t abutmentCode(const ArchTables& arches, int32_t j, int32_t side);

}  // namespace korva::link1
