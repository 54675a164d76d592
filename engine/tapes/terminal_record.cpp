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
  m.recordCounter = rcb.recordCounter().i();
  m.ns = rcb.ns().i();
  m.nu = rcb.nu().i();
  m.imin = rcb.imin().i();
  m.imax = rcb.imax().i();
  m.noat = rcb.noat().i();
  m.ld = rcb.ld().i();
  m.ki = rcb.ki().i();
  m.in = rcb.in().i();
  m.iout = rcb.iout().i();
  m.idxm1 = rcb.idxm1().i();
  m.idxm2 = rcb.idxm2().i();
  m.nequs = rcb.nequs().i();
  m.tables = nodes;
  m.tabutl = rcb.tabutl().r();
  m.tabutr = rcb.tabutr().r();
  m.archTableSize = rcb.link5Word().i();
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
  if (withTerminalItems) rcb.recordCounter().setI(m.recordCounter);
  rcb.ns().setI(m.ns);
  rcb.nu().setI(m.nu);
  rcb.imin().setI(m.imin);
  rcb.imax().setI(m.imax);
  rcb.noat().setI(m.noat);
  rcb.ld().setI(m.ld);
  rcb.ki().setI(m.ki);
  rcb.in().setI(m.in);
  rcb.iout().setI(m.iout);
  rcb.idxm1().setI(m.idxm1);
  rcb.idxm2().setI(m.idxm2);
  rcb.nequs().setI(m.nequs);
  const FArray2<float, 5, kCantileverIndexes> cabut = nodes.CABUT;
  nodes = m.tables;
  if (!withTerminalItems) nodes.CABUT = cabut;
  rcb.tabutl().setR(m.tabutl);
  rcb.tabutr().setR(m.tabutr);
  rcb.link5Word().setI(m.archTableSize);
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
