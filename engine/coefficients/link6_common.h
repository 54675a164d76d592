// Link 6's work data: its option digits, the work tables of the
// reorganization, the tables and the row being built of the coefficient
// step, the matrix of the inversion and the array of the tape-array
// routines. The driver creates it at entry and hands it to its steps; it
// lives for one run of the link, and nothing of it is carried to a later
// link or problem.
#pragma once

#include <cstdint>

#include "common/farray.h"
#include "tapes/equation_tape.h"
#include "tapes/numbered_records.h"
#include "tapes/reorganized_data_tape.h"

namespace korva::link6 {

inline constexpr int kCapacity = 6920;       // words of the coefficient-row buffer
inline constexpr int kMatrixWords = 21000;   // COEF
inline constexpr int kDynamicNodes = 64;     // limit of the dynamic path
inline constexpr int kIterativeNodes = 120;  // limit of the iterative approach
inline constexpr int kArrayWords = 26244;    // the tape-array routines' array

// The array in memory of the tape-array routines, row after row, with its
// column and row counts.
struct TapeArray {
  FArray<float, kArrayWords> COEF;
  int32_t NC = 0;
  int32_t NR = 0;
};

// The work value of one run of link 6; value-initialised it is the start
// of the run: the row buffer's capacity set, everything else zero.
struct Work {
  // IOC(1..15) = MIO(6..20), copied from the restored run control block.
  FArray<int32_t, 15> IOC;
  int32_t capacity = kCapacity;  // words of the coefficient-row buffer

  // The reorganization's work tables, as read from link 5's records.
  reorg::CantileverTables cantilever;  // record 2
  tapes::SquareTable ZM;               // the square table last read
  reorg::InitialData initial;          // record 5: RDFTIL, CWT (link 5's WTCN), ZMIMC
  reorg::BaseReactions base;           // record 6
  reorg::TwistTables twist;            // record 7
  tapes::PointTable TMRRSI;            // record 8
  reorg::EarthquakeData quake;         // record 9
  tapes::ArchPointTable<3> TDATA;      // records 12 and 13, in turn
  tapes::HalfArchTable ZLT;            // record 14
  reorg::Stations stations;            // the last data record
  tapes::ArchUnitTable ZMA;            // records 15 onward, in turn

  // The coefficient step's tables, from the equation tape.
  eqtape::BaseLoads baseLoads;              // record 6: VDIL, VDEL
  eqtape::ArchTemperature archDeflections;  // record 9: TDATA(r, L, a)
  eqtape::ArchGeometry geometry;            // record 30: ELEV, ZLT
  eqtape::BaseAndInitial baseAndInitial;    // record 31: RSRRSI, TMRRSI, RDFTIL, TDFTEQ
  eqtape::ArchUnitTable ZDEFT;              // deflections of the block's kinds
  tapes::SquareTable RDFTCN;                // cantilever deflections of the block's kind

  // The row being built and its context. A coefficient is the difference
  // of cantilever and arch deflections far larger than itself, and a
  // right-hand member on a cracked cantilever reaches tens of feet: the
  // rows are summed and kept in double precision.
  FArray<double, tapes::kEquations> ZCOFZ;  // coefficient of node i in place i
  FArray<double, tapes::kEquations> RHCZ;   // right-hand members of the block, by node
  FArray<double, kCapacity> COFZ;           // chunk buffer
  int32_t L = 0;                            // load kind of the block: 1 radial, 2 tangential, 3 twist
  int32_t node = 0;                         // node of the row
  double accumulator = 0.0;                 // right-hand member of the row
  int32_t sideDirection = 0;                // -1 side 2, +1 side 1
  int32_t chunkCount = 0;
  int32_t blockOffset = 0;

  // The change print's copy of the row and of the right-hand member.
  FArray<float, tapes::kEquations> COMPAR;
  float previousRight = 0.0f;

  // The solution step: one matrix, row after row, then its factors in its
  // place, and its right-hand members.
  FArray<double, kMatrixWords> COEF;
  eqtape::RightHand RHM;

  // Times of the steps and link 5's arch-data time from the terminal record.
  float reorganizationTime = 0.0f;
  float coefficientTime = 0.0f;
  float inversionTime = 0.0f;
  float link5ArchTime = 0.0f;

  // The tape-array routines' array (no step of a run uses it).
  TapeArray memoryArray;
};

}  // namespace korva::link6
