// The deflection comparison (DM0714) in its stages: the tables it reads from
// the tapes, the arch and cantilever deflections of the type compared, and
// the comparison at the nodes, so that each stage can be used on tables held
// in memory.
#pragma once

#include <cstdint>

#include "adjust/link7_common.h"

namespace korva::link7 {

// What the comparison reads afresh at every call.
struct ComparisonTables {
  FArray3<float, kMaxStations, 3, kMaxArches> TDATA;  // arch deflections of the initial loads
  // ZDEFT[q - 1](p, k): deflection of the type compared due to unit loads
  // of type q, arch unit data of side k.
  FArray2<float, kMaxArchData, 2> ZDEFT[3];
  FArray<float, kMaxPoints> RDFTIL;  // radial deflections of the initial loads
  FArray<float, kMaxPoints> TDFTEQ;  // tangential deflections not due to the trial loads
  FArray<float, kMaxPoints> CWDTLD;  // twist deflections of the tangential loads
  FArray<float, kMaxPoints> CRDWLD;  // radial deflections of the rate of change of twist
  FArray<float, kMaxSquare> RDFTCN;  // cantilever deflections due to unit loads
};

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

// Stations of arch j (T(j)) and the station of column c on arch j.
int archStations(int j);
int stationOf(int c, int j);

// Deflections of type t at every station of every arch (the concentrated
// loads of arches without a cantilever base at an abutment rewritten first).
void archDeflections(int t, const ComparisonTables& ct, ComparisonLoads loads, ComparisonResults out);
// Deflections of type t at every point of every cantilever column, the
// crown column first; the loads at the bases into BCLD.
void cantileverDeflections(int t, const ComparisonTables& ct, ComparisonLoads loads, ComparisonResults out);

// The limit test of type t: an RMS below the type's limit passes; one at or
// above it, or not a number, fails.
bool withinLimit(int t, float rms);

// The node of the largest absolute cantilever deflection, columns IMIN to
// IMAX, nodes from the top (base points left out); 0, 0 when no column has
// a node.
void largestDeflection(ComparisonResults res, int& column, int& node);

}  // namespace korva::link7
