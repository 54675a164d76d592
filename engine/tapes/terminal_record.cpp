// The terminal record and the run control record: one item list for both.
#include "tapes/terminal_record.h"

#include "common/run_control.h"
#include "tapes/block_items.h"

namespace korva::terminal {

namespace {

// One ordered list for both records. The flag drops two items for the run control record, so
// writer and reader must pass the same value or the items after the gap are misread.
template <class IO, class R>
void items(IO& io, R& m, bool terminal) {
  io(m.marker);
  io(m.damnam);
  io(m.runDate);
  io(m.study);
  io(m.caseNumber);
  io(m.problem);
  io(m.versionDate);
  io(m.ianal);
  io(m.isym);
  io(m.ec);
  io(m.zmuc);
  io(m.rockModulus);
  io(m.rockPoisson);
  io.word(m.itang);
  io(m.ucost);
  io.word(m.mltlds);
  io.word(m.istage);
  io.word(m.grtel);
  io.word(m.tofcon);
  io.word(m.wsel);
  io(m.mio);
  io(m.archTime);
  io(m.comm);
  io(m.icomm);
  // One word, 4 of the 504 bytes by which the two layouts differ; CABUT makes up the other 500.
  // Without it, every later item stands 4 bytes earlier.
  if (terminal) io(m.recordCounter);
  io(m.ns);
  io(m.nu);
  io(m.imin);
  io(m.imax);
  io(m.noat);
  io(m.ld);
  io(m.ki);
  io(m.in);
  io(m.iout);
  io(m.idxm1);
  io(m.idxm2);
  io(m.nequs);
  // The node tables go whole, in storage order, whatever noat and imax say, so the record length
  // does not depend on the counts.
  io.span(m.tables.NODEA.data(), m.tables.NODEA.size());
  io.span(m.tables.NODEC.data(), m.tables.NODEC.size());
  io(m.tables.MCTL1);
  io(m.tables.MCTL2);
  io.span(m.tables.MCTL3.data(), m.tables.MCTL3.size());
  io(m.tabutl);
  io(m.tabutr);
  io(m.archTableSize);
  if (terminal) io.span(m.tables.CABUT.data(), m.tables.CABUT.size());
}

// The marker is tested only after a complete read, so a missing or short record keeps its own
// status. With Foreign the image has already been filled, and the caller must look at the status
// before using it.
TapeStatus readWith(Tape& t, RunControlImage& m, bool terminal) {
  TapeStatus s = tapes::get(t, [&](auto& io) { items(io, m, terminal); });
  if (s == TapeStatus::Ok && m.marker != (terminal ? kMarker : 1)) return TapeStatus::Foreign;
  return s;
}

// Every item that the image and the block, the link words and the node
// tables share; the arch-data time, the record counter and CABUT are not
// among them.
template <class F, class R, class N>
void blockItems(F f, R& m, N& nodes) {
  // Each line pairs an image member with its live place, and f sets the direction. An item added
  // to the image must be added here as well as to items, or it reaches the tape without being
  // taken from the block.
  tapes::problemItems(f, m);
  f(m.versionDate, rcb.versionDate);
  f(m.ianal, rcb.ianal);
  f(m.isym, rcb.isym);
  f(m.ec, rcb.ec);
  f(m.zmuc, rcb.zmuc);
  f(m.rockModulus, rcb.rockModulus);
  f(m.rockPoisson, rcb.rockPoisson);
  f(m.ucost, rcb.ucost);
  f(m.itang, rcb.word(27));
  f(m.mltlds, rcb.word(28));
  f(m.istage, rcb.word(29));
  f(m.grtel, rcb.word(30));
  f(m.tofcon, rcb.word(31));
  f(m.wsel, rcb.word(32));
  f(m.mio, rcb.mio);
  f(m.comm, rcb.comm);
  f(m.icomm, rcb.icomm);
  f(m.ns, runwords::NS);
  f(m.nu, runwords::NU);
  f(m.imin, runwords::IMIN);
  f(m.imax, runwords::IMAX);
  f(m.noat, runwords::NOAT);
  f(m.ld, runwords::LD);
  f(m.ki, runwords::KI);
  f(m.in, runwords::IN);
  f(m.iout, runwords::IOUT);
  f(m.idxm1, runwords::IDXM1);
  f(m.idxm2, runwords::IDXM2);
  f(m.nequs, runwords::NEQUS);
  f(m.tables.NODEA, nodes.NODEA);
  f(m.tables.NODEC, nodes.NODEC);
  f(m.tables.MCTL1, nodes.MCTL1);
  f(m.tables.MCTL2, nodes.MCTL2);
  f(m.tables.MCTL3, nodes.MCTL3);
  f(m.tabutl, runwords::TABUTL);
  f(m.tabutr, runwords::TABUTR);
  f(m.archTableSize, runwords::link5Word);
}

}  // namespace

// The marker keeps its default of 9595, as writeTerminalRecord needs. The three items outside the
// shared list are set by hand.
RunControlImage imageOfRunControl(const NodeTables& nodes, float archTime) {
  RunControlImage m;
  blockItems(tapes::toRecord, m, nodes);
  m.archTime = archTime;
  m.recordCounter = runwords::recordCounter;
  m.tables.CABUT = nodes.CABUT;
  return m;
}

void restoreRunControl(const RunControlImage& m, NodeTables& nodes, bool withTerminalItems) {
  blockItems(tapes::fromRecord, m, nodes);
  // A run control record carries neither item. An image freshly filled from one still has a
  // counter of 0, which would replace the live counter if this return were passed.
  if (!withTerminalItems) return;
  runwords::recordCounter = m.recordCounter;
  nodes.CABUT = m.tables.CABUT;
}

// Writes the marker as the image holds it; any value but 9595 makes readTerminalRecord answer
// Foreign.
void writeTerminalRecord(Tape& t, const RunControlImage& m) {
  tapes::put(t, [&](auto& io) { items(io, m, true); });
}

TapeStatus readTerminalRecord(Tape& t, RunControlImage& m) { return readWith(t, m, true); }

void writeRunControlRecord(Tape& t, const RunControlImage& image) {
  // A copy, because the caller's image is const and normally carries 9595, which
  // readRunControlRecord would reject.
  RunControlImage m = image;
  m.marker = 1;
  tapes::put(t, [&](auto& io) { items(io, m, false); });
}

TapeStatus readRunControlRecord(Tape& t, RunControlImage& m) { return readWith(t, m, false); }

}  // namespace korva::terminal
