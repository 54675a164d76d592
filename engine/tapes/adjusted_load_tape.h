// The adjusted-load tape (unit L2: 3, or 1 with the alternate tapes of the
// cracking and multi-case modes): what the trial-load adjustment leaves for
// the stress link. Two records, each beginning with its number:
//
//   record 1, 1 + 4n items (n = IDXM1 cantilever points): four blocks of n
//     reals, one value per cantilever point in the order of the per-point
//     tables: the total twist moments, the twist deflections due to the
//     tangential loads, the radial deflections and the radial bending
//     moments due to the rate of change of twist moments. The adjustment
//     writes it at its start (zeros) and rewrites it in every cycle.
//   record 2, 1 + 12 NOAT + 3 NEQUS items, written once after the final
//     radial adjustment: the concentrated loads, the abutment loads (both
//     per arch, side and type) and the trial loads (per node equation and
//     type) of the adjusted dam.
//
// Every writer writes one record at the tape's position; every reader reads
// the next record whole and refuses one that is missing, short or carries
// another number (Foreign; the number read is kept in the record). Rewinding
// is the caller's.
#pragma once

#include <cstdint>

#include "common/farray.h"
#include "common/tape.h"
#include "tapes/record_items.h"

namespace korva::adjtape {

inline constexpr int kMaxPoints = 190;     // IDXM1
inline constexpr int kMaxArches = 12;      // NOAT
inline constexpr int kMaxEquations = 144;  // NEQUS

// Record 1. Entry p of a block is cantilever point p (1 .. n).
struct LoadRecord1 {
  int32_t number = 1;
  FArray<float, kMaxPoints> twistMoments;       // block 1
  FArray<float, kMaxPoints> twistDeflections;   // block 2
  FArray<float, kMaxPoints> radialDeflections;  // block 3
  FArray<float, kMaxPoints> bendingMoments;     // block 4
};

// Record 2. Arch loads per arch i (1 .. NOAT), side k (1 right, 2 left)
// and type t (1 radial, 2 tangential, 3 twist); trial loads per node
// equation i (1 .. NEQUS) and type t.
struct LoadRecord2 {
  int32_t number = 2;
  FArray3<float, kMaxArches, 2, 3> CCLD;  // concentrated loads
  FArray3<float, kMaxArches, 2, 3> ACLD;  // abutment loads
  FArray2<float, kMaxEquations, 3> SCLD;  // trial loads
};

// Items after the record number.
inline int32_t record1Items(int32_t n) { return 4 * n; }
inline int32_t record2Items(int32_t noat, int32_t nequs) { return 12 * noat + 3 * nequs; }

// ---- Writers ---- (false, nothing written, when a count is outside its table)
bool writeRecord1(Tape& t, const LoadRecord1& r, int32_t n);
bool writeRecord2(Tape& t, const LoadRecord2& r, int32_t noat, int32_t nequs);

// ---- Readers ----
TapeStatus readRecord1(Tape& t, LoadRecord1& r, int32_t n);
TapeStatus readRecord2(Tape& t, LoadRecord2& r, int32_t noat, int32_t nequs);

}  // namespace korva::adjtape
