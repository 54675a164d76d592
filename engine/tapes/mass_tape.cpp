// The records of the mass tape and the row record of link 14's matrix
// tapes.
#include "tapes/mass_tape.h"

#include "tapes/block_items.h"

namespace korva::masstape {

namespace {

// Reads one record that must be exactly as long as its items: Foreign when
// it holds more.
template <class Items>
TapeStatus getWhole(Tape& t, Items&& items) {
  RecordIn rec;
  if (t.read(rec) != TapeRead::Ok) return TapeStatus::Missing;
  tapes::Get io{rec};
  items(io);
  // A record that ran out is reported as Short before any fault an item raised, so a fault is
  // returned only for a record long enough to hold its items.
  if (!rec.ok()) return TapeStatus::Short;
  if (io.fault != TapeStatus::Ok) return io.fault;
  return rec.wordsLeft() == 0 ? TapeStatus::Ok : TapeStatus::Foreign;
}

// One item list serves both writeHeader and readHeader, with H const when writing, so the two
// cannot drift apart. The order of the calls is the record's layout: moving one changes the tape
// for both.
template <class IO, class H>
void headerItems(IO& io, H& h) {
  io(h.problem);
  io(h.damnam);
  io(h.study);
  io(h.caseNumber);
  io(h.runDate);
  io(h.groutArches);
  io(h.versionDate);
  io(h.version);
  io(h.ucost);
  io(h.wsel);
  io(h.isym);
  io(h.ianal);
  io(h.icomm);
  io(h.comm);
}

// Each grid goes out whole, 35 x 13 = 455 words, whatever NELEV says. Six grids make 2730 words;
// NELEV's 35 and the five single items bring the record to 2770.
template <class IO, class D>
void massItems(IO& io, D& d) {
  io(d.lowest);
  io(d.highest);
  io(d.NELEV);
  io.span(d.ZMASSW.data(), Grid::size());
  io.span(d.ZMASSC.data(), Grid::size());
  io.span(d.FACEU.data(), Grid::size());
  io.span(d.FACED.data(), Grid::size());
  io(d.totalUpstream);
  io(d.totalDownstream);
  io(d.totalVolume);
  io.span(d.ELEV.data(), Grid::size());
  io.span(d.PHI.data(), Grid::size());
}

template <class IO, class A>
void topArchItems(IO& io, A& a) {
  io(a.TOPSTA);
  io(a.nequs);
}

}  // namespace

void writeHeader(Tape& t, const Header& h) {
  tapes::put(t, [&](auto& io) { headerItems(io, h); });
}
void writeMassData(Tape& t, const MassData& d) {
  tapes::put(t, [&](auto& io) { massItems(io, d); });
}
void writeTopArch(Tape& t, const TopArch& a) {
  tapes::put(t, [&](auto& io) { topArchItems(io, a); });
}
TapeStatus readHeader(Tape& t, Header& h) {
  return getWhole(t, [&](auto& io) { headerItems(io, h); });
}
TapeStatus readMassData(Tape& t, MassData& d) {
  return getWhole(t, [&](auto& io) { massItems(io, d); });
}
TapeStatus readTopArch(Tape& t, TopArch& a) {
  return getWhole(t, [&](auto& io) { topArchItems(io, a); });
}

bool writeRow(Tape& t, int32_t row, const float* values, int32_t m) {
  // Tested before put, so a refused row, such as m = 0 or m = 129, leaves the tape as it was.
  if (m < 1 || m > kRowValues) return false;
  tapes::put(t, [&](auto& io) {
    io(row);
    io.span(values, m);
  });
  return true;
}

TapeStatus readRow(Tape& t, int32_t& row, float* values, int32_t m) {
  const int n = tapes::room(m, kRowValues);
  // The length must match m: a row written with 128 values and read with m = 100 leaves 28 words
  // over and returns Foreign. The row number is handed back unchecked, for the caller to compare.
  return getWhole(t, [&](auto& io) {
    io(row);
    io.span(values, n);
  });
}

// ---- The header and the run control block ----

namespace {

// The items of record 1 that link 14 takes back into the block.
template <class F, class R>
void headerBlockItems(F f, R& h) {
  // f sets the direction of every pair, block to record or record to block.
  tapes::problemItems(f, h);
  f(h.versionDate, rcb.versionDate);
  f(h.version, rcb.version);
  f(h.ucost, rcb.ucost);
  f(h.isym, rcb.isym);
  f(h.ianal, rcb.ianal);
  f(h.icomm, rcb.icomm);
  f(h.comm, rcb.comm);
}

}  // namespace

Header headerOf() {
  Header h;
  headerBlockItems(tapes::toRecord, h);
  // Kept out of the shared list so that takeHeader leaves the block's WSEL alone.
  h.wsel = runwords::WSEL;
  return h;
}

void takeHeader(const Header& h) { headerBlockItems(tapes::fromRecord, h); }

}  // namespace korva::masstape
