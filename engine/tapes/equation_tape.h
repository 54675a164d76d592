// The equation tape: link 6's output (unit 4, or 2 in the cracking and
// multi-case modes), read by links 7 and 8 by record number. Every record
// begins with its number; the positioner finds a record by that number.
//
// Complete layout (IANAL 3)                 Radial layout (other types)
//   1      run control record                 1
//   2      section tables                     2
//   3      CWT, ZMIMC                         3
//   4      ZM = RBM                           4
//   5      RBMRRS                             5
//   6      VDIL(1..25), VDEL(1..25)           6
//   7      PU, PD                             7
//   8, 9   TDATA, components 1-3 and 4-6      8, 9
//   10-15  arch unit data, radial loads       10-15
//   16-21  the same, tangential loads         -
//   22-27  the same, twist loads              -
//   28     ZM = THTWCN, TECCN                 -
//   29     CABUT, 125 values                  -
//   30     ELEV, ZLT, STATN                   16
//   31     RSRRSI, TMRRSI, RDFTIL, TDFTEQ,    17 RSRRSI, RDFTIL
//          TSHS (in the place of PU)
//   32     RDFTCN                             18
//   33, 34 TDFTCN, WDFTCN                     -
//   35-46  the factors of each adjustment     35-38, the radial type's
//          type's equations, four records
//          per type
//
// The readers of links 6, 7 and 8 ask for the complete layout's numbers and
// find the record through recordInLayout, so no reader needs to know which
// layout a problem wrote.
//
// Ranges: point tables 1..IDXM1, square tables 1..IDXM2, index tables
// whole (25), arch tables for sides KI..2. Readers take the record number
// expected and report a record that is missing, short or numbered
// otherwise (Foreign, with the number it carries).
#pragma once

#include <cstdint>

#include "common/farray.h"
#include "common/tape.h"
#include "tapes/numbered_records.h"
#include "tapes/terminal_record.h"

namespace korva::eqtape {

using tapes::Counts;
using tapes::IndexTable;
using tapes::PointTable;
using tapes::SquareTable;

inline constexpr int32_t kSectionRecord = 2;
inline constexpr int32_t kWeightRecord = 3;
inline constexpr int32_t kRadialMomentRecord = 4;
inline constexpr int32_t kBaseMomentRecord = 5;
inline constexpr int32_t kBaseLoadRecord = 6;
inline constexpr int32_t kPressureRecord = 7;
inline constexpr int32_t kArchForceRecord = 8;       // TDATA components 1-3
inline constexpr int32_t kArchDeflectionRecord = 9;  // TDATA components 4-6
inline constexpr int32_t kTwistSquareRecord = 28;    // complete layout
inline constexpr int32_t kAbutmentConstantRecord = 29;
inline constexpr int32_t kLastCompleteDataRecord = 34;
inline constexpr int32_t kLastRadialDataRecord = 18;
inline constexpr int32_t kLastRecord = 46;

// The two layouts: the complete adjustment (analysis type 3) carries the
// radial, tangential and twist equations; every other type the radial
// equations alone.
enum class Layout { Complete, Radial };
constexpr Layout layoutOf(int32_t ianal) { return ianal == 3 ? Layout::Complete : Layout::Radial; }
// The adjustment types whose data and inverses the layout carries: 3 or 1.
constexpr int32_t adjustmentTypes(Layout l) { return l == Layout::Complete ? 3 : 1; }

// The record that holds, in layout l, what the complete layout holds in
// its record n (1..46); 0 when layout l has no such record.
constexpr int32_t recordInLayout(int32_t n, Layout l) {
  if (n < 1 || n > kLastRecord) return 0;
  if (l == Layout::Complete) return n;
  // The radial layout: 1-15 and the radial inverse 35-38 keep their
  // numbers; 30, 31, 32 move to 16, 17, 18; the tangential and twist
  // records have none.
  if (n <= 15 || (n >= 35 && n <= 38)) return n;
  if (n >= 30 && n <= 32) return n - 14;
  return 0;
}

// Arch unit data of load kind L (1 radial, 2 tangential, 3 twist) and
// component c (1 moment .. 6 angular deflection): 10 + 6(L-1) + c-1; the
// deflection of type D is component 3 + D, record 6(L+1) + D.
constexpr int32_t archUnitRecord(int L, int c) { return 10 + 6 * (L - 1) + (c - 1); }
constexpr Layout layoutFor(bool complete) { return complete ? Layout::Complete : Layout::Radial; }
constexpr int32_t geometryRecord(bool complete) { return recordInLayout(30, layoutFor(complete)); }
constexpr int32_t baseRecord(bool complete) { return recordInLayout(31, layoutFor(complete)); }
// The cantilever deflections of kind L under unit loads of kind L: 31 + L
// (radial layout: 18).
constexpr int32_t cantileverDeflectionRecord(int L, bool complete) {
  return recordInLayout(31 + L, layoutFor(complete));
}
// First of the four factor records of adjustment type t: 35, 39, 43.
constexpr int32_t factorRecord(int t) { return 35 + 4 * (t - 1); }

// Record 2.
struct SectionTables {
  PointTable ZI, ZA, ZLG, ZT, ZBETA;  // 1..IDXM1
  IndexTable RXRAS, SI;               // whole
  PointTable SUS, SDS, PCLG, PCI, UCT, PCT;
};

// Record 3: CWT, total vertical load above each point; ZMIMC, the moment
// for stresses.
struct WeightTables {
  PointTable CWT, ZMIMC;
};

// Record 6: per cantilever index, the base values under the initial and
// under the earthquake loads.
struct BaseLoads {
  IndexTable VDIL, VDEL;
};

// Record 7: the pressures on the upstream and downstream faces.
struct Pressures {
  PointTable PU, PD;
};

// Records 8 and 9: TDATA(1..NU, 1..3, 1..NOAT).
using ArchTemperature = tapes::ArchPointTable<3>;

// Records 10 to 27: ZMA(1..size, KI..2).
using ArchUnitTable = tapes::ArchUnitTable;

// Record 28: the twist-moment summation coefficients (link 5's THTWCN)
// and the twist moments due to tangential eccentricities.
struct TwistSquares {
  SquareTable ZM, TECCN;
};

// Record 29.
using AbutmentConstants = FArray2<float, 5, tapes::kIndexes>;

// Record 30 (radial layout 16): elevations, lengths along the half arches
// and their stations.
struct ArchGeometry {
  PointTable ELEV;
  tapes::HalfArchTable ZLT, STATN;
};

// Record 31 (radial layout 17: RSRRSI and RDFTIL only).
struct BaseAndInitial {
  PointTable RSRRSI, TMRRSI, RDFTIL, TDFTEQ, TSHS;
};

// Record 35, 39 or 43: the order of the equations of the type and the row
// interchanges of their elimination.
struct FactorHead {
  int32_t nequs = 0;
  int32_t words = 0;  // NEQUS x NEQUS
  int32_t extra = 0;  // extra columns of the elimination: 0
  FArray<int32_t, tapes::kEquations> pivot;  // the row brought up at step k, k..NEQUS
};

// The right-hand members of the node equations, in double precision.
using RightHand = FArray<double, tapes::kEquations>;

// Rows in the first of the two factor-row records: (N + 1) / 2.
constexpr int32_t firstHalfRows(int32_t n) { return (n + 1) / 2; }

// ---- Writers ----
void writeSectionTables(Tape& t, const SectionTables& r, const Counts& c);
void writeWeightTables(Tape& t, const WeightTables& r, const Counts& c);
// Records 4, 32, 33, 34 (radial layout 18).
void writeSquareTable(Tape& t, int32_t number, const SquareTable& q, const Counts& c);
// Record 5: RBMRRS.
void writeBaseMoments(Tape& t, const PointTable& RBMRRS, const Counts& c);
void writeBaseLoads(Tape& t, const BaseLoads& r);
void writePressures(Tape& t, const Pressures& r, const Counts& c);
void writeArchTemperature(Tape& t, int32_t number, const ArchTemperature& TDATA, const Counts& c);
void writeArchUnitData(Tape& t, int32_t number, const ArchUnitTable& ZMA, const Counts& c);
void writeTwistSquares(Tape& t, const TwistSquares& r, const Counts& c);
void writeAbutmentConstants(Tape& t, const AbutmentConstants& CABUT);
void writeArchGeometry(Tape& t, int32_t number, const ArchGeometry& r, const Counts& c);
// Record 31 (complete) or 17 (radial).
void writeBaseAndInitial(Tape& t, int32_t number, const BaseAndInitial& r, const Counts& c);
// The four factor records of adjustment type t: the head with the row
// interchanges, rows 1..H and rows H+1..N of the factors (N double-
// precision reals a row, common/equation_factors.h), the right-hand
// members.
void writeFactors(Tape& t, int type, const double* factors, const int32_t* pivot, int32_t n, const RightHand& rhm);

// ---- Readers ----
// Record 1: terminal::readRunControlRecord.
TapeStatus readSectionTables(Tape& t, SectionTables& r, const Counts& c, int32_t& number);
TapeStatus readWeightTables(Tape& t, WeightTables& r, const Counts& c, int32_t& number);
TapeStatus readSquareTable(Tape& t, int32_t expected, SquareTable& q, const Counts& c, int32_t& number);
TapeStatus readBaseMoments(Tape& t, PointTable& RBMRRS, const Counts& c, int32_t& number);
TapeStatus readBaseLoads(Tape& t, BaseLoads& r, int32_t& number);
TapeStatus readPressures(Tape& t, Pressures& r, const Counts& c, int32_t& number);
TapeStatus readArchTemperature(Tape& t, int32_t expected, ArchTemperature& TDATA, const Counts& c, int32_t& number);
TapeStatus readArchUnitData(Tape& t, int32_t expected, ArchUnitTable& ZMA, const Counts& c, int32_t& number);
TapeStatus readTwistSquares(Tape& t, TwistSquares& r, const Counts& c, int32_t& number);
TapeStatus readAbutmentConstants(Tape& t, AbutmentConstants& CABUT, int32_t& number);
TapeStatus readArchGeometry(Tape& t, int32_t expected, ArchGeometry& r, const Counts& c, int32_t& number);
TapeStatus readBaseAndInitial(Tape& t, int32_t expected, BaseAndInitial& r, const Counts& c, int32_t& number);
// OverLimit when the head's NEQUS is outside 1..144, its word count is not
// NEQUS squared or a row interchange of step k lies outside k..NEQUS.
TapeStatus readFactorHead(Tape& t, int32_t expected, FactorHead& h, int32_t& number);
// count double-precision reals of rows of the factors into rows (count at
// most 144 x 144).
TapeStatus readFactorRows(Tape& t, int32_t expected, double* rows, int32_t count, int32_t& number);
TapeStatus readRightHand(Tape& t, int32_t expected, RightHand& rhm, int32_t n, int32_t& number);

}  // namespace korva::eqtape
