// The cantilever step of link 5: the cantilever part of the unit-load
// tape into the packed cantilever tables and records 1 to 11.
#pragma once

#include <cstdint>

#include "common/node_tables.h"
#include "organize/link5_common.h"

namespace korva::link5 {

// Finds the cantilever part on the unit-load tape (L1), reads it, indexes
// the adjusted cantilevers, numbers the nodes down the cantilevers, writes
// records 1 to 6 (to 11 in a complete analysis) on the reorganized-data
// tape (L2) and, in a complete analysis, the abutment constants CABUT.
// Status word 0, or 1 with its lines.
void DC0504(Work& w, NodeTables& nodes);

// The index of the next adjusted cantilever numbered `number`, after the
// index x of the one before (LD - 1 before the first): 20 and above count
// up, below 20 count down from LD - 1 for the first of them, whatever its
// number. rightStarted tells whether one below 20 was indexed already.
int32_t cantileverIndex(int32_t number, int32_t x, int32_t ld, bool& rightStarted);

}  // namespace korva::link5
