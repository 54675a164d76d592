// The stress reload: one record of the stress reload file (unit 1) in
// place of the stress tables link 8 left in memory.
#pragma once

#include "common/node_tables.h"
#include "crack/crack_state.h"

namespace korva::link10 {

// Reads the next record of unit 1 (never rewinding it) into the run control
// block's counts, the node tables and link 8's tables. A missing file, the
// end of the file, a short record, counts beyond the tables, or a unit 1
// that holds the alternate tape of links 5 to 8 (multi-case or cracking
// mode) give one listing line and false; the tables are then unchanged.
bool reloadStresses(NodeTables& nodes, StressTables& st);

}  // namespace korva::link10
