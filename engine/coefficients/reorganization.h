// The reorganization: link 5's numbered records regrouped into the data
// records of the equation tape.
#pragma once

#include "coefficients/link6_common.h"
#include "common/node_tables.h"

namespace korva::link6 {

// Reads the reorganized-data tape (L2, at its start) and appends records 2
// to 34 (complete layout) or 2 to 18 (radial layout) to the equation tape
// (L1, after record 1). Status word 0, or 1 after a record that is
// missing, short or numbered otherwise than expected, with its line.
void DM0601(Work& w, const NodeTables& nodes);

}  // namespace korva::link6
