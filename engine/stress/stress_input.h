// Link 8's input (DM0815): the section and face data, the initial-load
// terms, the arch forces of the initial loads, the elevations and stations
// from the equation tape, the twist moments and adjusted loads from the
// adjusted-load tape, each record checked for its number.
#pragma once

#include "stress/stress_state.h"

namespace korva::link8 {

// DM0815: status word 0 on success, with the equation tape positioned
// before its record 10 and the adjusted-load tape after its record 2; 1
// after the lines of a record out of place or a layout or value that link
// 8's tables cannot take.
void DM0815(const NodeTables& nodes, StressTables& st);

// The checks made before any record is read: the analysis type, the counts
// of the run control record against the tables, and the bases that the
// stress tables cannot place. False after one line saying which.
bool entryCountsFit(const NodeTables& nodes);
// The checks made once the records are read: every divisor of the stress
// formulas at the points in use. False after one line naming the
// cantilever and elevation.
bool entryValuesFit(const NodeTables& nodes, const StressTables& st);

}  // namespace korva::link8
