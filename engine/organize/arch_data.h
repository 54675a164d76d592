// The arch step of link 5: the arch part of the unit-load tape, once per
// load kind, into the packed arch unit data and records 12 onward.
#pragma once

#include <cstdint>

#include "common/node_tables.h"
#include "organize/link5_common.h"

namespace korva::link5 {

// Reads the arch part (L1), numbers the nodes along the arches, writes
// records 12 to 21 (or 33) on the reorganized-data tape (L2) and sets the
// final node and control tables. Status word 0, or 1 with its lines.
void DC0502(Work& w, NodeTables& nodes);

// The space estimate of the arch unit data for noat arches and j (0, 1
// or 2) pairs of free-base cantilevers beside the crown.
int32_t archSpaceEstimate(int32_t noat, int32_t j);

// The ten identification words of a record, five to a line in octal.
void printIdentificationWords(const int32_t* words);

}  // namespace korva::link5
