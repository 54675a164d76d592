// The stress reload record: one layout for its writer and its reader.
#include "tapes/stress_reload_tape.h"

#include "common/node_tables.h"
#include "tapes/block_items.h"
#include "tapes/stress_data_file.h"

namespace korva::reload {

namespace {

// Passes the filled corner of a table arch by arch: for a = 2 and u = 3 the order is (1,1) (2,1)
// (3,1) (1,2) (2,2) (3,2). Rows past u take no place in the record.
template <class IO, class R>
void archTable(IO& io, R& table, int32_t a, int32_t u) {
  for (int i = 1; i <= a; ++i)
    for (int j = 1; j <= u; ++j) io(table(j, i));
}

// The order of these calls is the record layout. The writer passes a const record and the reader a
// mutable one, so a change here moves both together. Each count is tested as soon as it has
// passed, before it sizes a loop or block below.
template <class IO, class R>
void recordItems(IO& io, R& r) {
  io(r.identification);
  io(r.problem);
  io(r.damnam);
  io(r.runDate);
  io(r.study);
  io(r.caseNumber);
  io(r.N);
  if (!io.within(r.N, 0, kMaxPoints)) return;
  io(r.S);
  if (!io.within(r.S, 0, kMaxSideStations)) return;
  io(r.U);
  if (!io.within(r.U, 0, kMaxStations)) return;
  io(r.IMIN);
  if (!io.within(r.IMIN, 1, kIndexes)) return;
  io(r.IMAX);
  if (!io.within(r.IMAX, 1, kIndexes)) return;
  io(r.A);
  if (!io.within(r.A, 0, kMaxArches)) return;
  io(r.TABUTL);
  io(r.TABUTR);
  io(r.LD);
  if (!io.within(r.LD, 1, kIndexes)) return;
  io(r.ISYM);
  io(r.MCTL1);
  io.span(r.NODEA.data(), r.NODEA.size());
  io.span(r.NODEC.data(), r.NODEC.size());
  // N values of each table with no padding, so the fourteen tables take 14N reals and SI begins
  // directly after them.
  for (auto* p : {&r.ZBETA, &r.SDS, &r.SUS, &r.ZT, &r.ELEV, &r.PD, &r.PU, &r.TXZD, &r.TXZU, &r.CSDS, &r.CSUS, &r.TZYD,
                  &r.CSPFUS, &r.CSPFDS})
    io(*p, r.N);
  io(r.SI);
  archTable(io, r.AV, r.A, r.U);
  archTable(io, r.ASUS, r.A, r.U);
  archTable(io, r.ASDS, r.A, r.U);
  archTable(io, r.ASPFDS, r.A, r.U);
  // The side changes slowest and the station fastest: A = 2 and S = 3 give 2 x 2 x 3 = 12 values.
  for (int m = 1; m <= 2; ++m)
    for (int i = 1; i <= r.A; ++i)
      for (int j = 1; j <= r.S; ++j) io(r.STN(j, i, m));
  // Here the arch runs fastest, unlike the arch tables above; the block holds 6A values.
  for (int m = 1; m <= 3; ++m)
    for (int s = 1; s <= 2; ++s)
      for (int i = 1; i <= r.A; ++i) io(r.CCLD(i, s, m));
  io(r.CS);
}

// Repeats the limits of recordItems so that a bad record is refused before put begins. Counts may
// be 0, but IMIN, IMAX and LD are indexes and start at 1. A limit changed here must change there
// too.
bool countsOk(const StressReloadRecord& r) {
  auto in = [](int32_t v, int lo, int hi) { return v >= lo && v <= hi; };
  return in(r.N, 0, kMaxPoints) && in(r.S, 0, kMaxSideStations) && in(r.U, 0, kMaxStations) && in(r.A, 0, kMaxArches) &&
         in(r.IMIN, 1, kIndexes) && in(r.IMAX, 1, kIndexes) && in(r.LD, 1, kIndexes);
}

}  // namespace

bool writeStressReloadRecord(Tape& t, const StressReloadRecord& r) {
  if (!countsOk(r)) return false;
  tapes::put(t, [&](auto& io) { recordItems(io, r); });
  return true;
}

TapeStatus readStressReloadRecord(Tape& t, StressReloadRecord& r) {
  return tapes::get(t, [&](auto& io) { recordItems(io, r); });
}

// ---- The record and the stress tables ----

namespace {

// Every item of the record but its identification word.
template <class F, class R, class N, class S>
void recordBlockItems(F f, R& r, N& nodes, S& tables) {
  // f is toRecord or fromRecord, so one list of pairs serves both directions and a new item needs
  // a single line. The run words and rcb are shared program state, which is why they are not
  // parameters.
  tapes::problemItems(f, r);
  f(r.N, runwords::IDXM1);
  f(r.S, runwords::NS);
  f(r.U, runwords::NU);
  f(r.IMIN, runwords::IMIN);
  f(r.IMAX, runwords::IMAX);
  f(r.A, runwords::NOAT);
  f(r.TABUTL, runwords::TABUTL);
  f(r.TABUTR, runwords::TABUTR);
  f(r.LD, runwords::LD);
  f(r.ISYM, rcb.isym);
  f(r.MCTL1, nodes.MCTL1);
  f(r.NODEA, nodes.NODEA);
  f(r.NODEC, nodes.NODEC);
  sdfile::reloadedTables(f, r, tables);
}

}  // namespace

StressReloadRecord reloadRecordOf(const NodeTables& nodes, const stresses::StressTables& tables) {
  StressReloadRecord r;
  recordBlockItems(tapes::toRecord, r, nodes, tables);
  return r;
}

void takeReloadRecord(const StressReloadRecord& r, NodeTables& nodes, stresses::StressTables& tables) {
  recordBlockItems(tapes::fromRecord, r, nodes, tables);
}

}  // namespace korva::reload
