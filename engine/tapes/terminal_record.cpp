// The terminal record and the run control record: one item list for both.
#include "tapes/terminal_record.h"

#include "common/run_control.h"

namespace korva::terminal {

namespace {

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

TapeStatus readWith(Tape& t, RunControlImage& m, bool terminal) {
  TapeStatus s = tapes::get(t, [&](auto& io) { items(io, m, terminal); });
  if (s == TapeStatus::Ok && m.marker != (terminal ? kMarker : 1)) return TapeStatus::Foreign;
  return s;
}

}  // namespace

RunControlImage imageOfRunControl(float archTime) {
  RunControlImage m;
  m.damnam = rcb.damnam;
  m.runDate = rcb.runDate;
  m.study = rcb.study;
  m.caseNumber = rcb.caseNumber;
  m.problem = rcb.problem;
  m.versionDate = rcb.versionDate;
  m.ianal = rcb.ianal;
  m.isym = rcb.isym;
  m.ec = rcb.ec;
  m.zmuc = rcb.zmuc;
  m.rockModulus = rcb.rockModulus;
  m.rockPoisson = rcb.rockPoisson;
  m.itang = rcb.word(27);
  m.ucost = rcb.ucost;
  m.mltlds = rcb.word(28);
  m.istage = rcb.word(29);
  m.grtel = rcb.word(30);
  m.tofcon = rcb.word(31);
  m.wsel = rcb.word(32);
  m.mio = rcb.mio;
  m.archTime = archTime;
  m.comm = rcb.comm;
  m.icomm = rcb.icomm;
  m.recordCounter = (int32_t)runwords::recordCounter;
  m.ns = (int32_t)runwords::NS;
  m.nu = (int32_t)runwords::NU;
  m.imin = (int32_t)runwords::IMIN;
  m.imax = (int32_t)runwords::IMAX;
  m.noat = (int32_t)runwords::NOAT;
  m.ld = (int32_t)runwords::LD;
  m.ki = (int32_t)runwords::KI;
  m.in = (int32_t)runwords::IN;
  m.iout = (int32_t)runwords::IOUT;
  m.idxm1 = (int32_t)runwords::IDXM1;
  m.idxm2 = (int32_t)runwords::IDXM2;
  m.nequs = (int32_t)runwords::NEQUS;
  m.tables = nodes;
  m.tabutl = (float)runwords::TABUTL;
  m.tabutr = (float)runwords::TABUTR;
  m.archTableSize = (int32_t)runwords::link5Word;
  return m;
}

void restoreRunControl(const RunControlImage& m, bool withTerminalItems) {
  rcb.damnam = m.damnam;
  rcb.runDate = m.runDate;
  rcb.study = m.study;
  rcb.caseNumber = m.caseNumber;
  rcb.problem = m.problem;
  rcb.versionDate = m.versionDate;
  rcb.ianal = m.ianal;
  rcb.isym = m.isym;
  rcb.ec = m.ec;
  rcb.zmuc = m.zmuc;
  rcb.rockModulus = m.rockModulus;
  rcb.rockPoisson = m.rockPoisson;
  rcb.word(27) = m.itang;
  rcb.ucost = m.ucost;
  rcb.word(28) = m.mltlds;
  rcb.word(29) = m.istage;
  rcb.word(30) = m.grtel;
  rcb.word(31) = m.tofcon;
  rcb.word(32) = m.wsel;
  rcb.mio = m.mio;
  rcb.comm = m.comm;
  rcb.icomm = m.icomm;
  if (withTerminalItems) runwords::recordCounter = m.recordCounter;
  runwords::NS = m.ns;
  runwords::NU = m.nu;
  runwords::IMIN = m.imin;
  runwords::IMAX = m.imax;
  runwords::NOAT = m.noat;
  runwords::LD = m.ld;
  runwords::KI = m.ki;
  runwords::IN = m.in;
  runwords::IOUT = m.iout;
  runwords::IDXM1 = m.idxm1;
  runwords::IDXM2 = m.idxm2;
  runwords::NEQUS = m.nequs;
  const FArray2<float, 5, kCantileverIndexes> cabut = nodes.CABUT;
  nodes = m.tables;
  if (!withTerminalItems) nodes.CABUT = cabut;
  runwords::TABUTL = m.tabutl;
  runwords::TABUTR = m.tabutr;
  runwords::link5Word = m.archTableSize;
}

void writeTerminalRecord(Tape& t, const RunControlImage& m) {
  tapes::put(t, [&](auto& io) { items(io, m, true); });
}

TapeStatus readTerminalRecord(Tape& t, RunControlImage& m) { return readWith(t, m, true); }

void writeRunControlRecord(Tape& t, const RunControlImage& image) {
  RunControlImage m = image;
  m.marker = 1;
  tapes::put(t, [&](auto& io) { items(io, m, false); });
}

TapeStatus readRunControlRecord(Tape& t, RunControlImage& m) { return readWith(t, m, false); }

}  // namespace korva::terminal
