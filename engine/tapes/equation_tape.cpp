// The records of the equation tape: one item list per record for its
// writer and its reader.
#include "tapes/equation_tape.h"

#include "common/equation_factors.h"

namespace korva::eqtape {

using tapes::getNumbered;
using tapes::putNumbered;

namespace {

// The record number alone tells the layout: baseRecord(true) is 31, and the radial layout keeps
// its share of these tables in record 17. So 31 gives true and 17 gives false, and callers pass no
// separate layout flag.
bool complete(int32_t baseNumber) { return baseNumber == baseRecord(true); }

// The order of these calls is the record's layout for writing and reading alike, so an item moved
// or added here changes both. RXRAS and SI take no count because they go whole, in the middle of
// point tables that stop at idxm1.
template <class IO, class R>
void sectionItems(IO& io, R& r, const Counts& c) {
  const int n = c.idxm1;
  io(r.ZI, n);
  io(r.ZA, n);
  io(r.ZLG, n);
  io(r.ZT, n);
  io(r.ZBETA, n);
  io(r.RXRAS);
  io(r.SI);
  io(r.SUS, n);
  io(r.SDS, n);
  io(r.PCLG, n);
  io(r.PCI, n);
  io(r.UCT, n);
  io(r.PCT, n);
}

template <class IO, class R>
void weightItems(IO& io, R& r, const Counts& c) {
  io(r.CWT, c.idxm1);
  io(r.ZMIMC, c.idxm1);
}

template <class IO, class R>
void baseLoadItems(IO& io, R& r) {
  io(r.VDIL);
  io(r.VDEL);
}

template <class IO, class R>
void pressureItems(IO& io, R& r, const Counts& c) {
  io(r.PU, c.idxm1);
  io(r.PD, c.idxm1);
}

template <class IO, class R>
void twistItems(IO& io, R& r, const Counts& c) {
  io(r.ZM, c.idxm2);
  io(r.TECCN, c.idxm2);
}

template <class IO, class R>
void geometryItems(IO& io, R& r, const Counts& c) {
  io(r.ELEV, c.idxm1);
  tapes::halfArchItems(io, r.ZLT, c);
  tapes::halfArchItems(io, r.STATN, c);
}

// The radial record leaves out tables from the middle of the list, not just from its end: RDFTIL
// comes third in the full record and second in the radial one. With idxm1 = 10 that is 50 values
// against 20, so writer and reader must agree on full.
template <class IO, class R>
void baseAndInitialItems(IO& io, R& r, const Counts& c, bool full) {
  io(r.RSRRSI, c.idxm1);
  if (full) io(r.TMRRSI, c.idxm1);
  io(r.RDFTIL, c.idxm1);
  if (full) {
    io(r.TDFTEQ, c.idxm1);
    io(r.TSHS, c.idxm1);
  }
}

template <class IO, class R>
void factorHeadItems(IO& io, R& h) {
  io(h.nequs);
  io(h.words);
  io(h.extra);
  // When reading, nequs has just come from the tape and is about to serve as a count. It must be
  // tested before the pivot item, because pivot has room for only kEquations entries.
  if (!io.within(h.nequs, 1, tapes::kEquations)) return;
  io(h.pivot, h.nequs);
}

}  // namespace

// ---- Writers ----

void writeSectionTables(Tape& t, const SectionTables& r, const Counts& c) {
  putNumbered(t, kSectionRecord, [&](auto& io) { sectionItems(io, r, c); });
}

void writeWeightTables(Tape& t, const WeightTables& r, const Counts& c) {
  putNumbered(t, kWeightRecord, [&](auto& io) { weightItems(io, r, c); });
}

void writeSquareTable(Tape& t, int32_t number, const SquareTable& q, const Counts& c) {
  putNumbered(t, number, [&](auto& io) { io(q, c.idxm2); });
}

void writeBaseMoments(Tape& t, const PointTable& RBMRRS, const Counts& c) {
  putNumbered(t, kBaseMomentRecord, [&](auto& io) { io(RBMRRS, c.idxm1); });
}

void writeBaseLoads(Tape& t, const BaseLoads& r) {
  putNumbered(t, kBaseLoadRecord, [&](auto& io) { baseLoadItems(io, r); });
}

void writePressures(Tape& t, const Pressures& r, const Counts& c) {
  putNumbered(t, kPressureRecord, [&](auto& io) { pressureItems(io, r, c); });
}

void writeArchTemperature(Tape& t, int32_t number, const ArchTemperature& TDATA, const Counts& c) {
  putNumbered(t, number, [&](auto& io) { tapes::temperatureItems(io, TDATA, 1, c); });
}

void writeArchUnitData(Tape& t, int32_t number, const ArchUnitTable& ZMA, const Counts& c) {
  putNumbered(t, number, [&](auto& io) {
    tapes::archUnitItems(
        io, [&](int s) { return &ZMA(1, s); }, c);
  });
}

void writeTwistSquares(Tape& t, const TwistSquares& r, const Counts& c) {
  putNumbered(t, kTwistSquareRecord, [&](auto& io) { twistItems(io, r, c); });
}

void writeAbutmentConstants(Tape& t, const AbutmentConstants& CABUT) {
  // The table goes as one run of storage, 5 x 25 = 125 values whatever the problem's counts are,
  // which is why no Counts argument is needed.
  putNumbered(t, kAbutmentConstantRecord, [&](auto& io) { io.span(CABUT.data(), CABUT.size()); });
}

void writeArchGeometry(Tape& t, int32_t number, const ArchGeometry& r, const Counts& c) {
  putNumbered(t, number, [&](auto& io) { geometryItems(io, r, c); });
}

void writeBaseAndInitial(Tape& t, int32_t number, const BaseAndInitial& r, const Counts& c) {
  putNumbered(t, number, [&](auto& io) { baseAndInitialItems(io, r, c, complete(number)); });
}

// Writes four records with consecutive numbers; type 2 gives 39 to 42. The factors must lie row
// after row without gaps, n reals to a row, and n must be within 1..kEquations, the room in
// head.pivot. The pivot argument counts from 0 and the head's table from 1, hence the shift in the
// copy loop.
void writeFactors(Tape& t, int type, const double* factors, const int32_t* pivot, int32_t n, const RightHand& rhm) {
  const int32_t r = factorRecord(type);
  const int32_t h = firstHalfRows(n);
  FactorHead head{n, n * n, 0, {}};
  for (int32_t k = 1; k <= n; ++k) head.pivot(k) = pivot[k - 1];
  putNumbered(t, r, [&](auto& io) { factorHeadItems(io, head); });
  putNumbered(t, r + 1, [&](auto& io) { io.span(factors, n * h); });
  // The second half starts where the first stopped. For n = 5, h is 3: the record before holds 15
  // reals and this one the 10 from offset 15. For n = 1 it holds no reals but is still written, so
  // the numbering has no gap.
  putNumbered(t, r + 2, [&](auto& io) { io.span(factors + (size_t)n * h, n * (n - h)); });
  putNumbered(t, r + 3, [&](auto& io) { io(rhm, n); });
}

// ---- Readers ----

TapeStatus readSectionTables(Tape& t, SectionTables& r, const Counts& c, int32_t& number) {
  return getNumbered(t, kSectionRecord, number, [&](auto& io) { sectionItems(io, r, c); });
}

TapeStatus readWeightTables(Tape& t, WeightTables& r, const Counts& c, int32_t& number) {
  return getNumbered(t, kWeightRecord, number, [&](auto& io) { weightItems(io, r, c); });
}

TapeStatus readSquareTable(Tape& t, int32_t expected, SquareTable& q, const Counts& c, int32_t& number) {
  return getNumbered(t, expected, number, [&](auto& io) { io(q, c.idxm2); });
}

TapeStatus readBaseMoments(Tape& t, PointTable& RBMRRS, const Counts& c, int32_t& number) {
  return getNumbered(t, kBaseMomentRecord, number, [&](auto& io) { io(RBMRRS, c.idxm1); });
}

TapeStatus readBaseLoads(Tape& t, BaseLoads& r, int32_t& number) {
  return getNumbered(t, kBaseLoadRecord, number, [&](auto& io) { baseLoadItems(io, r); });
}

TapeStatus readPressures(Tape& t, Pressures& r, const Counts& c, int32_t& number) {
  return getNumbered(t, kPressureRecord, number, [&](auto& io) { pressureItems(io, r, c); });
}

TapeStatus readArchTemperature(Tape& t, int32_t expected, ArchTemperature& TDATA, const Counts& c, int32_t& number) {
  return getNumbered(t, expected, number, [&](auto& io) { tapes::temperatureItems(io, TDATA, 1, c); });
}

TapeStatus readArchUnitData(Tape& t, int32_t expected, ArchUnitTable& ZMA, const Counts& c, int32_t& number) {
  return getNumbered(t, expected, number, [&](auto& io) {
    tapes::archUnitItems(
        io, [&](int s) { return &ZMA(1, s); }, c);
  });
}

TapeStatus readTwistSquares(Tape& t, TwistSquares& r, const Counts& c, int32_t& number) {
  return getNumbered(t, kTwistSquareRecord, number, [&](auto& io) { twistItems(io, r, c); });
}

TapeStatus readAbutmentConstants(Tape& t, AbutmentConstants& CABUT, int32_t& number) {
  return getNumbered(t, kAbutmentConstantRecord, number, [&](auto& io) { io.span(CABUT.data(), CABUT.size()); });
}

TapeStatus readArchGeometry(Tape& t, int32_t expected, ArchGeometry& r, const Counts& c, int32_t& number) {
  return getNumbered(t, expected, number, [&](auto& io) { geometryItems(io, r, c); });
}

// The expected number also chooses the item list, so it must be the number used by the layout on
// the tape, after recordInLayout: 31 for the complete layout, 17 for the radial one.
TapeStatus readBaseAndInitial(Tape& t, int32_t expected, BaseAndInitial& r, const Counts& c, int32_t& number) {
  return getNumbered(t, expected, number, [&](auto& io) { baseAndInitialItems(io, r, c, complete(expected)); });
}

TapeStatus readFactorHead(Tape& t, int32_t expected, FactorHead& h, int32_t& number) {
  TapeStatus s = getNumbered(t, expected, number, [&](auto& io) { factorHeadItems(io, h); });
  if (s != TapeStatus::Ok) return s;
  // Tested only after a whole read, when nequs has passed its limits, so the square is at most 144
  // x 144 = 20736 and the pivot check stays inside its table. Later reads size their transfers
  // from this head, so use it only when the status is Ok.
  if (h.words != h.nequs * h.nequs || !pivotsInRange(h.pivot.data(), h.nequs)) return TapeStatus::OverLimit;
  return s;
}

// Reads one of the two row records, so a full set of factors takes two calls. For 5 equations the
// first asks for 15 reals at the start of the array and the second for 10 reals at offset 15,
// matching the split by firstHalfRows in writeFactors.
TapeStatus readFactorRows(Tape& t, int32_t expected, double* rows, int32_t count, int32_t& number) {
  const int n = tapes::room(count, tapes::kEquations * tapes::kEquations);
  return getNumbered(t, expected, number, [&](auto& io) { io.span(rows, n); });
}

// n is the order of the equations, as given by a factor head that readFactorHead has accepted; rhm
// has room for kEquations values.
TapeStatus readRightHand(Tape& t, int32_t expected, RightHand& rhm, int32_t n, int32_t& number) {
  return getNumbered(t, expected, number, [&](auto& io) { io(rhm, n); });
}

}  // namespace korva::eqtape
