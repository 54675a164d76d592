// The tables of the deflection comparison on the listing and, for the radial
// type, the radial-adjustment sections of the plot file: the cantilever
// comparison table (printed as the comparison visits the nodes) and the arch
// deflection table of the last cycle.
#pragma once

#include <cstdint>

#include "adjust/deflection_comparison.h"
#include "common/node_tables.h"

namespace korva::link7 {

// Before the first column: a new page, the cantilever marker.
void cantileverSectionStart(const Link7Common& c7, int t);
// Header of column c and its number line.
void cantileverHeader(const Link7Common& c7, const NodeTables& nodes, int t, int c);
// Row of node r of column c, and the base row after the column's last node.
void cantileverNodeRow(const Link7Common& c7, const NodeTables& nodes, int t, int c, int r, float load,
                       float cantilever, float arch);
void cantileverBaseRow(const Link7Common& c7, const NodeTables& nodes, int t, int c, float load, float cantilever);
// The arch deflection tables of every arch; false (status 1) when the
// equation tape cannot be positioned for its record 7.
bool archTables(const Link7Common& c7, const NodeTables& nodes, int t, ComparisonLoads loads, ComparisonResults res,
                float& largest);

}  // namespace korva::link7
