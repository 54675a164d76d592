// Link 7's work data: the tables that the adjustment cycles share (trial
// loads, right-hand members, abutment and concentrated loads, the per-point
// elevations and arch lengths, the tables the steps load from the equation
// tape), the words of the cycle in progress, link 7's option digits, the
// results of the deflection comparison, and the tables the comparison and
// the solution fill afresh at every call. The driver creates it, all zero,
// for each run of the link and hands it to the steps; nothing of it passes
// to another link or to a later run in memory. What link 7 leaves for link
// 10 (the deflection maxima) is in common/deflection_maxima.h.
#pragma once

#include <cstdint>

#include "common/farray.h"
#include "common/node_tables.h"
#include "common/run_control.h"

namespace korva::link7 {

inline constexpr int kMaxEquations = 144;  // node equations
inline constexpr int kMaxPoints = 190;     // cantilever points, nodes and bases
inline constexpr int kMaxArches = 12;
inline constexpr int kMaxColumns = 25;       // cantilever indices
inline constexpr int kMaxSideStations = 14;  // stations of an arch side
inline constexpr int kMaxStations = 27;      // stations of a whole arch
inline constexpr int kMaxArchData = 1714;    // arch unit data entries per side
inline constexpr int kMaxSquare = 1467;      // cantilever coefficient vector
inline constexpr int kMaxCycles = 20;        // the tables hold one column more
inline constexpr int kMaxColumnPoints = 13;  // points of one cantilever, base included
inline constexpr int kCrownColumn = kCrownIndex;

// Adjustment types.
inline constexpr int kRadial = 1;
inline constexpr int kTangential = 2;
inline constexpr int kTwist = 3;

// Reason code of the last cycle (run control block word).
inline constexpr int32_t kLastCycle = 99;

struct Link7Common {
  // The trial loads and right-hand members, per node equation and type,
  // held in double precision: on a dam with deep cracks the members reach
  // tens of feet, and the loads must balance them to the comparison's
  // millionth of a foot, which loads rounded to single precision cannot.
  // The adjusted-load tape and the tables take the loads single.
  FArray2<double, kMaxEquations, 3> SCLD;
  FArray2<double, kMaxEquations, 3> SRHM;
  // Abutment and concentrated loads per arch, side and type.
  FArray3<double, kMaxArches, 2, 3> ACLD;
  FArray3<double, kMaxArches, 2, 3> CCLD;
  // Elevation of every cantilever point; length along each arch side from
  // its abutment to each station.
  FArray<float, kMaxPoints> ELEV;
  FArray3<float, kMaxSideStations, kMaxArches, 2> ZLT;
  // Base values of the type in hand, loaded or formed by each step: per
  // cantilever due to the initial loads, per point due to a unit load there.
  FArray<float, kMaxColumns> BASEIV;
  FArray<float, kMaxPoints> BASEV;
  // Arch unit data of each side (column = side) for the two corrected types.
  FArray2<float, kMaxArchData, 2> AD1;
  FArray2<float, kMaxArchData, 2> AD2;

  // Link 7's option digits IOC(1..20).
  FArray<int32_t, 20> IOC;
  int32_t type = 0;          // adjustment type in progress: 1, 2, 3
  int32_t cycle = 0;         // cycle in progress, from 1
  int32_t recordOffset = 0;  // added to the step records' numbers; always 0

  // Loads of each type at the previous cycle (load changes).
  FArray2<float, 3, kMaxEquations> OLDCLD;

  // Results of the deflection comparison: deflections of the type compared
  // at every arch station and cantilever point, and the load at each base.
  FArray2<float, kMaxStations, kMaxArches> ADEFT;
  FArray2<float, kMaxColumnPoints, kMaxColumns> CDEFT;
  FArray<float, kMaxColumns> BCLD;
  // Station value of each load point of each arch side (printed only).
  FArray3<float, kMaxSideStations, kMaxArches, 2> STATN;
};

// What the deflection comparison reads afresh at every call.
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

// The factors of the type in hand's equations as the solution reads them
// from the equation tape: NEQUS rows of NEQUS values, one after the other.
struct SolutionFactors {
  FArray<double, kMaxEquations * kMaxEquations> factors;
};

// One run of link 7: the driver makes it, all zero, at its start.
struct Work {
  Link7Common c7;
  ComparisonTables comparison;  // of the deflection comparison (DM0714)
  SolutionFactors solution;     // of the solution (DC0724)
};

// The arch-force count: arch unit data entries per side on the equation tape.
int32_t archForceCount();

}  // namespace korva::link7
