// The records of the stress-data file: one item list per record for its
// writer and its reader.
#include "tapes/stress_data_file.h"

#include "common/node_tables.h"
#include "tapes/block_items.h"

namespace korva::sdfile {

namespace {

// The last test admits an empty index range, such as imin = 1 with imax = 0, for which fromIndex
// passes no values.
bool countsFit(const StressStudy& s) {
  return s.n >= 0 && s.n <= kPoints && s.s >= 0 && s.s <= kHalfStations && s.nu >= 0 && s.nu <= kArchPoints &&
         s.noat >= 0 && s.noat <= kArches && s.imin >= 1 && s.imax <= kIndexes && s.imin <= s.imax + 1;
}

template <class IO, class T>
void archTable(IO& io, T& x, const StressStudy& s) {
  // Only the first nu values of each arch go on the record: nu = 9 and noat = 4 give 36 values,
  // arch after arch.
  for (int32_t j = 1; j <= s.noat; ++j) io.span(&x(1, j), s.nu);
}

template <class IO, class T>
void fromIndex(IO& io, T& x, const StressStudy& s) {
  io.span(&x(s.imin), s.imax - s.imin + 1);
}

// One switch serves both directions, so a change to a case changes writer and reader together. s
// is the study and s.s its station count.
template <class IO, class R>
void items(IO& io, int k, R& s) {
  const int n = s.n;
  switch (k) {
    case 1:
      io(s.position);
      io(s.problem);
      io(s.damnam);
      io(s.runDate);
      io(s.study);
      io(s.caseNumber);
      io(s.n);
      io(s.s);
      // These counts size items of later records, so a bad one ends the list here. The bare return
      // is enough: the reader's visitor keeps OverLimit as its fault, and get returns it.
      if (!io.within(s.n, 0, kPoints) || !io.within(s.s, 0, kHalfStations)) return;
      break;
    case 2:
      io(s.nu);
      io(s.imin);
      io(s.imax);
      io(s.noat);
      io(s.tabutl);
      io(s.tabutr);
      io(s.ld);
      io(s.isym);
      // imin is tested first because it sets the lower bound for imax. A refused count leaves the
      // tables below unread.
      if (!io.within(s.nu, 0, kArchPoints) || !io.within(s.imin, 1, kIndexes) ||
          !io.within(s.imax, s.imin - 1, kIndexes) || !io.within(s.noat, 0, kArches))
        return;
      io(s.MCTL1);
      io.span(s.NODEA.data(), s.NODEA.size());
      io.span(s.NODEC.data(), s.NODEC.size());
      break;
    case 3:
      // The order inside the braces is the order on the record. The listed tables must share one
      // type, or the list would not compile.
      for (auto* b : {&s.ZBETA, &s.SDS, &s.SUS, &s.ZT, &s.ELEV, &s.PD, &s.PU, &s.TXZD}) io(*b, n);
      break;
    case 4:
      for (auto* b : {&s.TXZU, &s.CSDS, &s.CSUS, &s.TZYD, &s.CSPFUS, &s.CSPFDS}) io(*b, n);
      // SI is passed whole, unlike the tables around it, which follow the counts.
      io(s.SI);
      archTable(io, s.AV, s);
      archTable(io, s.ASUS, s);
      break;
    case 5:
      archTable(io, s.ASDS, s);
      archTable(io, s.ASPFDS, s);
      for (int32_t side = 1; side <= 2; ++side)
        for (int32_t j = 1; j <= s.noat; ++j) io.span(&s.STN(1, j, side), s.s);
      // The load index t runs slowest and the arch fastest, giving 3 x 2 x noat values.
      for (int32_t t = 1; t <= 3; ++t)
        for (int32_t side = 1; side <= 2; ++side) io.span(&s.CCLD(1, side, t), s.noat);
      io(s.CS);
      for (int32_t side = 1; side <= 2; ++side) io.span(&s.TXYM(1, side), s.noat);
      fromIndex(io, s.TRYM, s);
      io(s.TRBM, n);
      io(s.TSIC, n);
      break;
    case 6:
      io(s.CWT, n);
      fromIndex(io, s.VDIL, s);
      archTable(io, s.AM, s);
      archTable(io, s.AH, s);
      for (auto* b : {&s.ZLG, &s.ZI, &s.ZA, &s.TTM}) io(*b, n);
      archTable(io, s.PSUSP1, s);
      archTable(io, s.PSUSP2, s);
      break;
    // Every k outside 1 to 6 ends up here, so a new record needs a case of its own.
    default:
      archTable(io, s.PSDSP1, s);
      archTable(io, s.PSDSP2, s);
      for (auto* a : {&s.NDEGU, &s.NMINU, &s.NDEGD, &s.NMIND}) archTable(io, *a, s);
      io.span(s.PRINST.data(), s.PRINST.size());
      io.span(s.IPRNST.data(), s.IPRNST.size());
      break;
  }
}

}  // namespace

bool writeRecord(Tape& t, int k, const StressStudy& s) {
  // The writer's within is always true, so this is the test that keeps bad counts off the tape.
  if (!countsFit(s)) return false;
  tapes::put(t, [&](auto& io) { items(io, k, s); });
  return true;
}

TapeStatus readRecord(Tape& t, int k, StressStudy& s) {
  // Records 1 and 2 bring the counts themselves, so what s held before does not matter for them.
  // From record 3 on the counts in s size the items, so the first two must already have been read
  // into the same s.
  if (k > 2 && !countsFit(s)) return TapeStatus::OverLimit;
  return tapes::get(t, [&](auto& io) { items(io, k, s); });
}

bool writeStudy(Tape& t, const StressStudy& s) {
  // Testing before the loop means a refused study writes no record at all. The counts cannot
  // change during the loop, so the result of writeRecord needs no look.
  if (!countsFit(s)) return false;
  for (int k = 1; k <= kRecords; ++k) writeRecord(t, k, s);
  return true;
}

TapeStatus readStudy(Tape& t, StressStudy& s) {
  for (int k = 1; k <= kRecords; ++k) {
    const TapeStatus st = readRecord(t, k, s);
    // Stopping here leaves s partly filled: records before k are in place, later ones are not.
    if (st != TapeStatus::Ok) return st;
  }
  return TapeStatus::Ok;
}

// ---- The study and the stress tables ----

namespace {

// Every item of a study: the block's, the node tables' and the stress
// tables'.
template <class F, class R, class N, class S>
void studyBlockItems(F f, R& s, N& nodes, S& tables) {
  // Each pair names the study's item first and the program's second; f decides which way it is
  // copied. A table added to the study needs a pair here as well as a place in items.
  tapes::problemItems(f, s);
  // The counts pair with run control words, not with the parameters, so both callers also work on
  // that shared state.
  f(s.n, runwords::IDXM1);
  f(s.s, runwords::NS);
  f(s.nu, runwords::NU);
  f(s.imin, runwords::IMIN);
  f(s.imax, runwords::IMAX);
  f(s.noat, runwords::NOAT);
  f(s.tabutl, runwords::TABUTL);
  f(s.tabutr, runwords::TABUTR);
  f(s.ld, runwords::LD);
  f(s.isym, rcb.isym);
  f(s.MCTL1, nodes.MCTL1);
  f(s.NODEA, nodes.NODEA);
  f(s.NODEC, nodes.NODEC);
  reloadedTables(f, s, tables);
  f(s.TXYM, tables.TXYM);
  f(s.TRYM, tables.TRYM);
  f(s.TRBM, tables.TRBM);
  f(s.TSIC, tables.TSIC);
  f(s.CWT, tables.CWT);
  f(s.VDIL, tables.VDIL);
  f(s.AM, tables.AM);
  f(s.AH, tables.AH);
  f(s.ZLG, tables.ZLG);
  f(s.ZI, tables.ZI);
  f(s.ZA, tables.ZA);
  f(s.TTM, tables.TTM);
  f(s.PSUSP1, tables.PSUSP1);
  f(s.PSUSP2, tables.PSUSP2);
  f(s.PSDSP1, tables.PSDSP1);
  f(s.PSDSP2, tables.PSDSP2);
  f(s.NDEGU, tables.NDEGU);
  f(s.NMINU, tables.NMINU);
  f(s.NDEGD, tables.NDEGD);
  f(s.NMIND, tables.NMIND);
  f(s.PRINST, tables.PRINST);
  f(s.IPRNST, tables.IPRNST);
}

}  // namespace

StressStudy studyOf(const NodeTables& nodes, const stresses::StressTables& tables) {
  StressStudy s;
  // The counts are not tested here; writeStudy does that.
  studyBlockItems(tapes::toRecord, s, nodes, tables);
  return s;
}

void takeStudy(const StressStudy& s, NodeTables& nodes, stresses::StressTables& tables) {
  // Everything is handed over without a test, so call this only after readStudy has returned Ok.
  studyBlockItems(tapes::fromRecord, s, nodes, tables);
}

}  // namespace korva::sdfile
