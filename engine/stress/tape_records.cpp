#include "stress/tape_records.h"

#include <string>

#include "common/node_tables.h"
#include "common/units.h"
#include "stress/stress_edits.h"

namespace korva::link8 {

namespace {

const char* tapeName(LinkTape t) { return t == LinkTape::Equation ? "EQUATION TAPE" : "ADJUSTED-LOAD TAPE"; }
int32_t tapeUnit(LinkTape t) { return t == LinkTape::Equation ? rcb.l1 : rcb.l2; }

template <int N>
void getText(RecordIn& in, FText<N>& t) {
  std::string s = in.chars(N);
  t.setView(s.data(), s.size());
}

}  // namespace

void recordOutOfPlace(LinkTape tape, int32_t read, int32_t expected, bool ended, bool isShort) {
  printLine(" JOB TERMINATED BECAUSE RECORD" + I(read, 4) + " WAS READ INSTEAD OF" + I(expected, 4));
  const std::string where = std::string(" THE ") + tapeName(tape) + " (UNIT" + I(tapeUnit(tape), 3) + ")";
  if (ended) printLine(where + " ENDED BEFORE RECORD" + I(expected, 4));
  else if (isShort) printLine(where + " HOLDS RECORD" + I(expected, 4) + " SHORT OF ITS ITEMS");
  rcb.status = 1;
}

bool passOver(LinkTape which, Tape& t, int32_t firstRecord, int32_t n) {
  for (int32_t k = 0; k < n; ++k) {
    int32_t word = 0;
    bool whole = false;
    if (t.readFirstWord(word, whole) != TapeRead::Ok) {
      recordOutOfPlace(which, 0, firstRecord + k, true, false);
      return false;
    }
  }
  return true;
}

bool readRunControlRecord(Tape& t) {
  RecordIn in;
  if (t.read(in) != TapeRead::Ok) {
    recordOutOfPlace(LinkTape::Equation, 0, 1, true, false);
    return false;
  }
  rcb.recordCounter().setI(in.i());
  getText(in, rcb.damnam);
  getText(in, rcb.runDate);
  getText(in, rcb.study);
  rcb.caseNumber = in.i();
  rcb.problem = in.i();
  getText(in, rcb.versionDate);
  rcb.ianal = in.i();
  rcb.isym = in.i();
  rcb.ec = in.r();
  rcb.zmuc = in.r();
  rcb.rockModulus = in.r();
  rcb.rockPoisson = in.r();
  rcb.itang().setI(in.i());
  rcb.ucost = in.r();
  rcb.mltlds().setI(in.i());
  rcb.istage().setI(in.i());
  rcb.grtel().setR(in.r());
  rcb.tofcon().setR(in.r());
  rcb.wsel().setR(in.r());
  in.ints(rcb.mio.data(), 70);
  in.skip(1);
  in.reals(rcb.comm.data(), 14);
  in.ints(rcb.icomm.data(), 15);
  for (Word32* w : {&rcb.ns(), &rcb.nu(), &rcb.imin(), &rcb.imax(), &rcb.noat(), &rcb.ld(), &rcb.ki(), &rcb.in(),
                    &rcb.iout(), &rcb.idxm1(), &rcb.idxm2(), &rcb.nequs()})
    w->setI(in.i());
  in.ints(nodes.NODEA.data(), 408);
  in.ints(nodes.NODEC.data(), 350);
  in.ints(nodes.MCTL1.data(), 25);
  in.ints(nodes.MCTL2.data(), 25);
  in.ints(nodes.MCTL3.data(), 26);
  rcb.tabutl().setR(in.r());
  rcb.tabutr().setR(in.r());
  rcb.link5Word().setI(in.i());
  if (!in.ok()) {
    recordOutOfPlace(LinkTape::Equation, rcb.recordCounter().i(), 1, false, true);
    return false;
  }
  return true;
}

}  // namespace korva::link8
