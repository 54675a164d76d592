// The stress reload file (unit 1, fort.1 in the working folder): records of
// one stress study each, which link 10 reads in place of the stress tables
// link 8 left in memory. Nothing in the engine writes this file; a user or
// another program makes it, one record per study, in the layout below
// (docs/formats.md, "Stress reload file").
//
// One record: the study's identification, its counts and node tables, the
// section and stress tables of every cantilever point and the arch stress
// tables. The counts N (points), S (stations of an arch side), U (stations
// of an arch) and A (arches) carried in the record size the later items.
#pragma once

#include <cstdint>

#include "common/farray.h"
#include "common/node_tables.h"
#include "common/stress_tables.h"
#include "common/tape.h"
#include "tapes/record_items.h"

namespace korva::reload {

inline constexpr int kMaxPoints = 190;       // N
inline constexpr int kMaxSideStations = 14;  // S
inline constexpr int kMaxStations = 27;      // U
inline constexpr int kMaxArches = 12;        // A
inline constexpr int kIndexes = 25;          // cantilever indexes

using PointTable = FArray<float, kMaxPoints>;
using StationTable = FArray2<float, kMaxStations, kMaxArches>;  // (station j, arch i)

struct StressReloadRecord {
  int32_t identification = 0;  // read and not used
  int32_t problem = 0;
  FText<30> damnam;
  FText<12> runDate;
  FText<4> study;
  int32_t caseNumber = 0;
  int32_t N = 0, S = 0, U = 0;  // IDXM1, NS, NU
  int32_t IMIN = 0, IMAX = 0;
  int32_t A = 0;  // NOAT
  float TABUTL = 0.0f, TABUTR = 0.0f;
  int32_t LD = 0, ISYM = 0;
  FArray<int32_t, kIndexes> MCTL1;
  FArray3<int32_t, 17, 12, 2> NODEA;
  FArray2<int32_t, 14, kIndexes> NODEC;
  // Node tables, points 1..N, in the order of the record.
  PointTable ZBETA, SDS, SUS, ZT, ELEV, PD, PU, TXZD, TXZU, CSDS, CSUS, TZYD, CSPFUS, CSPFDS;
  FArray<float, kIndexes> SI;
  // Arch tables, element (j, i) for arch i = 1..A, station j = 1..U.
  StationTable AV, ASUS, ASDS, ASPFDS;
  FArray3<float, kMaxSideStations, kMaxArches, 2> STN;  // (j, arch, side), j = 1..S
  FArray3<float, kMaxArches, 2, 3> CCLD;                // (arch, side, kind)
  FArray<float, kIndexes> CS;
};

// Writes the record at the tape's position; false (nothing written) when a
// count or index is beyond the tables.
bool writeStressReloadRecord(Tape& t, const StressReloadRecord& r);
// Reads the next record whole: Missing at the end of the file, Short when
// it ends before its items, OverLimit when N, S, U, A or a cantilever index
// (IMIN, IMAX, LD) is beyond the tables (the record is then not read on).
TapeStatus readStressReloadRecord(Tape& t, StressReloadRecord& r);

// ---- The record and the stress tables ----

// The record as the run control block, the node tables and link 8's stress
// tables hold a study (identification 0).
StressReloadRecord reloadRecordOf(const NodeTables& nodes, const stresses::StressTables& tables);
// The record into the block, the node tables and the stress tables, in
// place of the study link 8 left there; the tables the record does not
// carry keep their values.
void takeReloadRecord(const StressReloadRecord& r, NodeTables& nodes, stresses::StressTables& tables);

}  // namespace korva::reload
