// Numbered records: the records of the reorganized-data and equation tapes,
// each beginning with its record number, and the packed tables that links 5
// to 8 pass on through them, with their limits.
//
// Cantilever points: the adjusted cantilevers' points one cantilever after
// another, each from its top down to its base (IDXM1 in all). Square
// tables: per cantilever an m x m block of its m adjustment points, first
// index fastest (IDXM2 in all). Cantilever index: 1..25, the crown at 13.
// Arch unit data: per component and side, the arches' regions of blocks
// of w values, one block per unit load (the combined arch-table size).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/farray.h"
#include "common/tape.h"
#include "tapes/record_items.h"

namespace korva::tapes {

inline constexpr int kPoints = 190;         // IDXM1
inline constexpr int kSquares = 1467;       // IDXM2
inline constexpr int kIndexes = 25;         // cantilever indexes
inline constexpr int kArches = 12;          // NOAT
inline constexpr int kHalfStations = 14;    // stations of a half arch (NS)
inline constexpr int kArchPoints = 27;      // points across an arch (NU)
inline constexpr int kArchUnitData = 1714;  // combined arch-table size
inline constexpr int kTopStations = 35;     // TOPSTA, by cantilever number
inline constexpr int kEquations = 144;      // NEQUS

using PointTable = FArray<float, kPoints>;
using SquareTable = FArray<float, kSquares>;
using IndexTable = FArray<float, kIndexes>;
// Per arch point, component and arch: TDATA(27, c, 12).
template <int Components>
using ArchPointTable = FArray3<float, kArchPoints, Components, kArches>;
// Per station, arch and side: ZLT, STATN (14, 12, 2).
using HalfArchTable = FArray3<float, kHalfStations, kArches, 2>;
// One component of the arch unit data, by position and side: ZMA(1714, 2).
using ArchUnitTable = FArray2<float, kArchUnitData, 2>;

// The counts that size the records, as link 5 sets them.
struct Counts {
  int32_t idxm1 = 0;           // cantilever points
  int32_t idxm2 = 0;           // square-table entries
  int32_t imin = 0, imax = 0;  // cantilever indexes in use
  int32_t nu = 0;              // points of the top arch
  int32_t ns = 0;              // the larger station count of its halves
  int32_t noat = 0;            // arches
  int32_t ki = 1;              // first side: 1, or 2 for a symmetric dam
  int32_t archTableSize = 0;   // combined arch-table size
  int32_t nequs = 0;           // equations
  // True when every count is within the tables above.
  bool withinLimits() const;
};

// The counts as the run control block holds them.
Counts countsOfRunControl();

// A visitor that gathers the reals of a record in their order (the record
// prints of link 6); integers and texts are passed over.
struct Collect {
  std::vector<float>& values;
  void operator()(int32_t) {}
  void operator()(float v) { values.push_back(v); }
  template <int N>
  void operator()(const FText<N>&) {}
  template <int N>
  void operator()(const FArray<int32_t, N>&, int = N) {}
  template <int N>
  void operator()(const FArray<float, N>& a, int n = N) {
    span(a.data(), room(n, N));
  }
  template <int N>
  void operator()(const FArray<double, N>&, int = N) {}
  void span(const float* p, int n) { values.insert(values.end(), p, p + n); }
  void span(const int32_t*, int) {}
  void span(const double*, int) {}
  void word(const Word32&) {}
  bool within(int32_t, int, int) { return true; }
};

// Item lists of the arch tables that both numbered tapes carry.
// For s = KI..2, N = 1..NOAT: table(1..NS, N, s) (ZLT, STATN).
template <class IO, class T>
void halfArchItems(IO& io, T& table, const Counts& c) {
  for (int s = c.ki; s <= 2; ++s)
    for (int N = 1; N <= c.noat; ++N) io.span(&table(1, N, s), room(c.ns, kHalfStations));
}

// For N = 1..NOAT, for three components from firstComponent on:
// TDATA(1..NU, c, N).
template <class IO, class T>
void temperatureItems(IO& io, T& TDATA, int firstComponent, const Counts& c) {
  for (int N = 1; N <= c.noat; ++N)
    for (int k = 0; k < 3; ++k) io.span(&TDATA(1, firstComponent + k, N), room(c.nu, kArchPoints));
}

// For s = KI..2: the combined arch-table size of values from side(s).
template <class IO, class Side>
void archUnitItems(IO& io, Side side, const Counts& c) {
  const int n = room(c.archTableSize, kArchUnitData);
  for (int s = c.ki; s <= 2; ++s) io.span(side(s), n);
}

// Writes a numbered record: its number, then its items.
template <class Items>
void putNumbered(Tape& t, int32_t number, Items&& items) {
  put(t, [&](auto& io) {
    io(number);
    items(io);
  });
}

// Reads the next record as the numbered record expected: Missing, Short,
// Foreign when it carries another number (number holds what it carries, 0
// when there is none; a record too short for its number is Short). With values, the reals read are gathered there.
template <class Items>
TapeStatus getNumbered(Tape& t, int32_t expected, int32_t& number, Items&& items,
                       std::vector<float>* values = nullptr) {
  number = 0;
  TapeStatus s = get(t, [&](auto& io) {
    io(number);
    items(io);
  });
  if (number != expected && (s == TapeStatus::Ok || (s == TapeStatus::Short && number != 0)))
    return TapeStatus::Foreign;
  if (s == TapeStatus::Ok && values) {
    Collect c{*values};
    items(c);
  }
  return s;
}

}  // namespace korva::tapes
