// The reorganized-data tape: link 5's output (unit 3, or 1 in the cracking
// and multi-case modes), the cantilever and arch unit-load data of the dam
// as numbered records that link 6 reads by number, closed by the terminal
// record (tapes/terminal_record.h). Every record has one writer and one
// reader here.
//
//   1        no items
//   2        cantilever section properties, base values, pressures
//   3, 4     RDFTCN, RBM (square tables)
//   5        initial data: RDFTIL, WTCN, ZMIMC
//   6        base reactions under the unit loads: RBMRRS, RSRRSI
//   7 .. 11  complete analysis only: THTWCN and TECCN; TMRRSI; TDFTEQ and
//            TSHS; TDFTCN; WDFTCN
//   12, 13   the arches' temperature loads, components 1-3 and 4-6
//   14       ZLT, the running lengths along the half arches
//   15 .. 20 arch unit data of the radial loads, one record per component
//   21 .. 32 complete analysis: the same for the tangential and twist loads
//   21 or 33 STATN and TOPSTA (the last data record)
//
// Ranges: point tables 1..IDXM1 (PU and PD of record 2 whole, 190 values),
// square tables 1..IDXM2, index tables IMIN..IMAX, arch tables for sides
// KI..2 (a symmetric dam carries side 2 only). Readers take the record
// number expected and report a record that is missing, short or numbered
// otherwise (Foreign, with the number it carries); with a values list they
// also gather the reals read, in their order.
#pragma once

#include <cstdint>
#include <vector>

#include "common/tape.h"
#include "tapes/numbered_records.h"

namespace korva::reorg {

using tapes::Counts;
using tapes::IndexTable;
using tapes::PointTable;
using tapes::SquareTable;

inline constexpr int32_t kLastRadialRecord = 21;
inline constexpr int32_t kLastCompleteRecord = 33;

// Record of the arch unit data of load kind t (1 radial, 2 tangential, 3
// twist) and component c (1 moment .. 6 angular deflection).
constexpr int32_t archUnitRecord(int t, int c) { return 15 + 6 * (t - 1) + (c - 1); }
// The last data record: STATN and TOPSTA.
constexpr int32_t stationRecord(bool complete) { return complete ? kLastCompleteRecord : kLastRadialRecord; }

// Record 2.
struct CantileverTables {
  PointTable ZI, ZA, ZLG, ZT, ZBETA;  // I, A, LG, thickness, BETA
  IndexTable RXRAS, SI;               // values at each cantilever's base
  PointTable SUS, SDS, ELEV;          // tangents to the faces, elevation
  IndexTable VDIL, VDEL;              // base values under the initial and the earthquake loads
  PointTable PU, PD;                  // pressures on the faces, whole
  PointTable PCLG, PCI, UCT, PCT;     // the second set of section values
};

// Record 5.
struct InitialData {
  PointTable RDFTIL, WTCN, ZMIMC;
};

// Record 6.
struct BaseReactions {
  PointTable RBMRRS, RSRRSI;
};

// Record 7.
struct TwistTables {
  SquareTable THTWCN, TECCN;
};

// Record 9.
struct EarthquakeData {
  PointTable TDFTEQ, TSHS;
};

// TDATA(27, 6, 12): per arch, the six components of its temperature load.
using ArchTemperature = tapes::ArchPointTable<6>;

// Record 21 or 33.
struct Stations {
  tapes::HalfArchTable STATN;
  FArray<float, tapes::kTopStations> TOPSTA;
};

// ---- Writers ----
void writeFirstRecord(Tape& t);
void writeCantileverTables(Tape& t, const CantileverTables& r, const Counts& c);
// Records 3, 4, 10 and 11.
void writeSquareTable(Tape& t, int32_t number, const SquareTable& q, const Counts& c);
void writeInitialData(Tape& t, const InitialData& r, const Counts& c);
void writeBaseReactions(Tape& t, const BaseReactions& r, const Counts& c);
void writeTwistTables(Tape& t, const TwistTables& r, const Counts& c);
// Record 8: TMRRSI.
void writeBaseThrusts(Tape& t, const PointTable& TMRRSI, const Counts& c);
void writeEarthquakeData(Tape& t, const EarthquakeData& r, const Counts& c);
// Record 12 (components 1-3) or 13 (4-6): for N = 1..NOAT, for each
// component, TDATA(1..NU, c, N).
void writeArchTemperature(Tape& t, int32_t number, const ArchTemperature& TDATA, const Counts& c);
// Record 14: for s = KI..2, N = 1..NOAT: ZLT(1..NS, N, s).
void writeArchLengths(Tape& t, const tapes::HalfArchTable& ZLT, const Counts& c);
// Records 15 to 32: for s = KI..2 the combined arch-table size of values
// from side[s] (side[1] is not read for a symmetric dam).
void writeArchUnitData(Tape& t, int32_t number, const float* const side[3], const Counts& c);
void writeStations(Tape& t, int32_t number, const Stations& r, const Counts& c);

// ---- Readers ----
TapeStatus readFirstRecord(Tape& t, int32_t& number);
TapeStatus readCantileverTables(Tape& t, CantileverTables& r, const Counts& c, int32_t& number,
                                std::vector<float>* values = nullptr);
TapeStatus readSquareTable(Tape& t, int32_t expected, SquareTable& q, const Counts& c, int32_t& number,
                           std::vector<float>* values = nullptr);
TapeStatus readInitialData(Tape& t, InitialData& r, const Counts& c, int32_t& number,
                           std::vector<float>* values = nullptr);
TapeStatus readBaseReactions(Tape& t, BaseReactions& r, const Counts& c, int32_t& number,
                             std::vector<float>* values = nullptr);
TapeStatus readTwistTables(Tape& t, TwistTables& r, const Counts& c, int32_t& number,
                           std::vector<float>* values = nullptr);
TapeStatus readBaseThrusts(Tape& t, PointTable& TMRRSI, const Counts& c, int32_t& number,
                           std::vector<float>* values = nullptr);
TapeStatus readEarthquakeData(Tape& t, EarthquakeData& r, const Counts& c, int32_t& number,
                              std::vector<float>* values = nullptr);
// Into TDATA(27, 3, 12): the three components of the record in places 1-3.
TapeStatus readArchTemperature(Tape& t, int32_t expected, tapes::ArchPointTable<3>& TDATA, const Counts& c,
                               int32_t& number, std::vector<float>* values = nullptr);
TapeStatus readArchLengths(Tape& t, tapes::HalfArchTable& ZLT, const Counts& c, int32_t& number,
                           std::vector<float>* values = nullptr);
// Into ZMA(1..size, s) for s = KI..2.
TapeStatus readArchUnitData(Tape& t, int32_t expected, tapes::ArchUnitTable& ZMA, const Counts& c, int32_t& number,
                            std::vector<float>* values = nullptr);
TapeStatus readStations(Tape& t, int32_t expected, Stations& r, const Counts& c, int32_t& number,
                        std::vector<float>* values = nullptr);

}  // namespace korva::reorg
