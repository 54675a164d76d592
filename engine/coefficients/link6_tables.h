// Link 6's listing tables: the node and control tables with the run's
// parameters, the table-sizing summary and the time table.
#pragma once

#include "coefficients/link6_common.h"
#include "common/node_tables.h"

namespace korva::link6 {

// The node A, node C, MCTL and CABUT tables, the option digits and the
// parameter lines (option 1).
void printNodeTables(const NodeTables& nodes);
// The table-sizing requirements of the configuration (option 2).
void printSizingSummary(const NodeTables& nodes);
// Link 6's times and cost (option 7), on a new page.
void printTimeTable(const Work& w, float total);

}  // namespace korva::link6
