// The stress reload record read into link 8's tables and the run control
// block.
#include "crack/stress_reload.h"

#include <memory>
#include <string>

#include "common/node_tables.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/stress_tables.h"
#include "common/units.h"
#include "crack/crack_state.h"
#include "crack/link10_edits.h"
#include "tapes/stress_reload_tape.h"

namespace korva::link10 {

using stresses::st;

namespace {

constexpr int kReloadUnit = 1;

void refuse(const std::string& why) {
  DPAGE(3);
  blankLines(2);
  printLine(" THE STRESS RELOAD FILE fort.1 " + why + " THE PROBLEM IS ABANDONED.");
}

void store(const reload::StressReloadRecord& r) {
  rcb.problem = r.problem;
  rcb.damnam = r.damnam;
  rcb.runDate = r.runDate;
  rcb.study = r.study;
  rcb.caseNumber = r.caseNumber;
  IDXM1 = r.N;
  NS = r.S;
  NU = r.U;
  IMIN = r.IMIN;
  IMAX = r.IMAX;
  NOAT = r.A;
  TABUTL = r.TABUTL;
  TABUTR = r.TABUTR;
  LD = r.LD;
  rcb.isym = r.ISYM;
  nodes.MCTL1 = r.MCTL1;
  nodes.NODEA = r.NODEA;
  nodes.NODEC = r.NODEC;
  st.ZBETA = r.ZBETA;
  st.SDS = r.SDS;
  st.SUS = r.SUS;
  st.ZT = r.ZT;
  st.ELEV = r.ELEV;
  st.PD = r.PD;
  st.PU = r.PU;
  st.TXZD = r.TXZD;
  st.TXZU = r.TXZU;
  st.CSDS = r.CSDS;
  st.CSUS = r.CSUS;
  st.TZYD = r.TZYD;
  st.CSPFUS = r.CSPFUS;
  st.CSPFDS = r.CSPFDS;
  st.SI = r.SI;
  st.AV = r.AV;
  st.ASUS = r.ASUS;
  st.ASDS = r.ASDS;
  st.ASPFDS = r.ASPFDS;
  st.STN = r.STN;
  st.CCLD = r.CCLD;
  st.CS = r.CS;
}

}  // namespace

bool reloadStresses() {
  if (rdb.io(14) != 0 || rdb.crackingMode != 0) {
    refuse("IS NOT READ IN THIS MODE: UNIT 1 HOLDS THE ALTERNATE TAPE OF LINKS 5 TO 8.");
    return false;
  }
  Tape& t = units::tape(kReloadUnit);
  auto r = std::make_unique<reload::StressReloadRecord>();
  switch (reload::readStressReloadRecord(t, *r)) {
    case TapeStatus::Ok: break;
    case TapeStatus::Missing:
      refuse(t.records() == 0 ? "IS MISSING OR EMPTY." : "HAS NO FURTHER RECORD.");
      return false;
    case TapeStatus::OverLimit:
      refuse("HOLDS A RECORD WITH COUNTS BEYOND THE TABLES (N" + I(r->N, 5) + ", S" + I(r->S, 4) + ", U" + I(r->U, 4) +
             ", A" + I(r->A, 4) + ", INDEXES" + I(r->IMIN, 4) + I(r->IMAX, 4) + I(r->LD, 4) + ").");
      return false;
    default: refuse("HOLDS A SHORT RECORD."); return false;
  }
  store(*r);
  thisRun.reloaded = 1;
  return true;
}

}  // namespace korva::link10
