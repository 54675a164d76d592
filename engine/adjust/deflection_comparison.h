// The deflection comparison (DM0714) in its stages: the tables it reads from
// the tapes, the arch and cantilever deflections of the type compared, and
// the comparison at the nodes, so that each stage can be used on tables held
// in memory.
#pragma once

#include <cstdint>

#include "adjust/link7_common.h"
#include "common/node_tables.h"

namespace korva::link7 {

// The loads the comparison works on: link 7's own, or copies.
struct ComparisonLoads {
  FArray2<double, kMaxEquations, 3>& SCLD;
  FArray3<double, kMaxArches, 2, 3>& CCLD;
};

// Its results.
struct ComparisonResults {
  FArray2<float, kMaxStations, kMaxArches>& ADEFT;
  FArray2<float, kMaxColumnPoints, kMaxColumns>& CDEFT;
  FArray<float, kMaxColumns>& BCLD;
};

// Each stage takes the stations, nodes and points from the node tables it
// is given.

// Stations of arch j (T(j)) and the station of column c on arch j.
int archStations(const NodeTables& nodes, int j);
int stationOf(const NodeTables& nodes, int c, int j);

// Deflections of type t at every station of every arch (the concentrated
// loads of arches without a cantilever base at an abutment rewritten first),
// with the abutment loads of c7.
void archDeflections(const Link7Common& c7, const NodeTables& nodes, int t, const ComparisonTables& ct,
                     ComparisonLoads loads, ComparisonResults out);
// Deflections of type t at every point of every cantilever column, the
// crown column first; the loads at the bases into BCLD. The abutment
// loads, elevations and arch lengths are those of c7.
void cantileverDeflections(const Link7Common& c7, const NodeTables& nodes, int t, const ComparisonTables& ct,
                           ComparisonLoads loads, ComparisonResults out);

// The limit test of type t: an RMS below the type's limit passes; one at or
// above it, or not a number, fails.
bool withinLimit(int t, float rms);

// The node of the largest absolute cantilever deflection, columns IMIN to
// IMAX, nodes from the top (base points left out); 0, 0 when no column has
// a node.
void largestDeflection(const NodeTables& nodes, ComparisonResults res, int& column, int& node);

}  // namespace korva::link7
