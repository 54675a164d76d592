// The stress-data file (unit 19, fort.19): the stress state of one study
// after another, seven records a study, closed by the end record (one
// INTEGER 99, common/collecting_file.h). Link 8 writes it on request.
//
// Notation: n points (IDXM1), s station entries of an arch side (NS), u
// points of an arch (NU), a arches (NOAT), c cantilevers (IMAX - IMIN + 1).
// A block is n reals; an arch table is written arch by arch, u values each.
//   1  identification: position of this record in the file, problem, dam
//      name (30 characters), run date (12), study (4), case, n, s   66 bytes
//   2  u, IMIN, IMAX, a, TABUTL, TABUTR, LD, ISYM, MCTL1(25), NODEA(408),
//      NODEC(350)                                                     791 words
//   3  blocks ZBETA SDS SUS ZT ELEV PD PU TXZD                        8n
//   4  blocks TXZU CSDS CSUS TZYD CSPFUS CSPFDS, SI(25), AV, ASUS      6n + 25 + 2ua
//   5  ASDS, ASPFDS, STN (both sides, s a side), CCLD(a,2,3), CS(25),
//      TXYM(a,2), TRYM(IMIN..IMAX), blocks TRBM TSIC                   2ua + 2sa + 8a + 25 + c + 2n
//   6  block CWT, VDIL(IMIN..IMAX), AM, AH, blocks ZLG ZI ZA TTM,
//      PSUSP1, PSUSP2                                                  5n + c + 4ua
//   7  PSDSP1, PSDSP2, NDEGU NMINU NDEGD NMIND (integers), PRINST(5,5),
//      IPRNST(5,4) (integers)                                          6ua + 45 words
#pragma once

#include <cstdint>

#include "common/farray.h"
#include "common/node_tables.h"
#include "common/stress_tables.h"
#include "common/tape.h"
#include "tapes/record_items.h"

namespace korva::sdfile {

inline constexpr int kPoints = 190;
inline constexpr int kIndexes = 25;
inline constexpr int kArchPoints = 27;
inline constexpr int kArches = 12;
inline constexpr int kHalfStations = 14;
inline constexpr int kRecords = 7;

using PointTable = FArray<float, kPoints>;
using IndexTable = FArray<float, kIndexes>;
using ArchTable = FArray2<float, kArchPoints, kArches>;
using ArchAngles = FArray2<int32_t, kArchPoints, kArches>;

struct StressStudy {
  // Record 1.
  int32_t position = 0;
  int32_t problem = 0;
  FText<30> damnam;
  FText<12> runDate;
  FText<4> study;
  int32_t caseNumber = 0;
  int32_t n = 0;  // IDXM1
  int32_t s = 0;  // NS
  // Record 2.
  int32_t nu = 0, imin = 0, imax = 0, noat = 0;
  float tabutl = 0.0f, tabutr = 0.0f;
  int32_t ld = 0, isym = 0;
  FArray<int32_t, kIndexes> MCTL1;
  FArray3<int32_t, 17, kArches, 2> NODEA;
  FArray2<int32_t, 14, kIndexes> NODEC;
  // Record 3.
  PointTable ZBETA, SDS, SUS, ZT, ELEV, PD, PU, TXZD;
  // Record 4.
  PointTable TXZU, CSDS, CSUS, TZYD, CSPFUS, CSPFDS;
  IndexTable SI;
  ArchTable AV, ASUS;
  // Record 5.
  ArchTable ASDS, ASPFDS;
  FArray3<float, kHalfStations, kArches, 2> STN;
  FArray3<float, kArches, 2, 3> CCLD;
  IndexTable CS;
  FArray2<float, kArches, 2> TXYM;
  IndexTable TRYM;  // IMIN..IMAX on the file
  PointTable TRBM, TSIC;
  // Record 6.
  PointTable CWT;
  IndexTable VDIL;  // IMIN..IMAX on the file
  ArchTable AM, AH;
  PointTable ZLG, ZI, ZA, TTM;
  ArchTable PSUSP1, PSUSP2;
  // Record 7.
  ArchTable PSDSP1, PSDSP2;
  ArchAngles NDEGU, NMINU, NDEGD, NMIND;
  FArray2<float, 5, 5> PRINST;
  FArray2<int32_t, 5, 4> IPRNST;
};

// Record k (1..7) of a study. The writer refuses (writes nothing, false)
// counts beyond the tables; the reader takes the counts of records 1 and 2
// from the study it fills, so they are read in order, and reports a count
// beyond the tables as OverLimit.
bool writeRecord(Tape& t, int k, const StressStudy& s);
TapeStatus readRecord(Tape& t, int k, StressStudy& s);

// The seven records of a study.
bool writeStudy(Tape& t, const StressStudy& s);
TapeStatus readStudy(Tape& t, StressStudy& s);

// ---- The study and the stress tables ----

// The study as the run control block, the node tables and link 8's stress
// tables hold it; the record position is the caller's.
StressStudy studyOf(const NodeTables& nodes, const stresses::StressTables& tables);
// The whole study back into the block, the node tables and the stress
// tables.
void takeStudy(const StressStudy& s, NodeTables& nodes, stresses::StressTables& tables);

// The stress tables from ZBETA to CS, the part of a study that the stress
// reload record carries too (tapes/stress_reload_tape.h): pairs (record
// table, stress table) for a mapping (tapes/block_items.h) run either way.
template <class F, class R, class S>
void reloadedTables(F f, R& r, S& tables) {
  f(r.ZBETA, tables.ZBETA);
  f(r.SDS, tables.SDS);
  f(r.SUS, tables.SUS);
  f(r.ZT, tables.ZT);
  f(r.ELEV, tables.ELEV);
  f(r.PD, tables.PD);
  f(r.PU, tables.PU);
  f(r.TXZD, tables.TXZD);
  f(r.TXZU, tables.TXZU);
  f(r.CSDS, tables.CSDS);
  f(r.CSUS, tables.CSUS);
  f(r.TZYD, tables.TZYD);
  f(r.CSPFUS, tables.CSPFUS);
  f(r.CSPFDS, tables.CSPFDS);
  f(r.SI, tables.SI);
  f(r.AV, tables.AV);
  f(r.ASUS, tables.ASUS);
  f(r.ASDS, tables.ASDS);
  f(r.ASPFDS, tables.ASPFDS);
  f(r.STN, tables.STN);
  f(r.CCLD, tables.CCLD);
  f(r.CS, tables.CS);
}

}  // namespace korva::sdfile
