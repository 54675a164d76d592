// The stress-data file, which collects one study after another between runs.
#include "stress/stress_data_file.h"

#include <string>

#include "common/kept_records.h"
#include "common/node_tables.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"
#include "stress/stress_edits.h"
#include "stress/stress_state.h"

namespace korva::link8 {

namespace {
constexpr int kStressDataUnit = 19;
}

sdfile::StressStudy studyOfTables() {
  sdfile::StressStudy s;
  s.problem = rcb.problem;
  s.damnam = rcb.damnam;
  s.runDate = rcb.runDate;
  s.study = rcb.study;
  s.caseNumber = rcb.caseNumber;
  s.n = IDXM1;
  s.s = NS;
  s.nu = NU;
  s.imin = IMIN;
  s.imax = IMAX;
  s.noat = NOAT;
  s.tabutl = TABUTL;
  s.tabutr = TABUTR;
  s.ld = LD;
  s.isym = rcb.isym;
  s.MCTL1 = nodes.MCTL1;
  s.NODEA = nodes.NODEA;
  s.NODEC = nodes.NODEC;
  s.ZBETA = st.ZBETA;
  s.SDS = st.SDS;
  s.SUS = st.SUS;
  s.ZT = st.ZT;
  s.ELEV = st.ELEV;
  s.PD = st.PD;
  s.PU = st.PU;
  s.TXZD = st.TXZD;
  s.TXZU = st.TXZU;
  s.CSDS = st.CSDS;
  s.CSUS = st.CSUS;
  s.TZYD = st.TZYD;
  s.CSPFUS = st.CSPFUS;
  s.CSPFDS = st.CSPFDS;
  s.SI = st.SI;
  s.AV = st.AV;
  s.ASUS = st.ASUS;
  s.ASDS = st.ASDS;
  s.ASPFDS = st.ASPFDS;
  s.STN = st.STN;
  s.CCLD = st.CCLD;
  s.CS = st.CS;
  s.TXYM = st.TXYM;
  s.TRYM = st.TRYM;
  s.TRBM = st.TRBM;
  s.TSIC = st.TSIC;
  s.CWT = st.CWT;
  s.VDIL = st.VDIL;
  s.AM = st.AM;
  s.AH = st.AH;
  s.ZLG = st.ZLG;
  s.ZI = st.ZI;
  s.ZA = st.ZA;
  s.TTM = st.TTM;
  s.PSUSP1 = st.PSUSP1;
  s.PSUSP2 = st.PSUSP2;
  s.PSDSP1 = st.PSDSP1;
  s.PSDSP2 = st.PSDSP2;
  s.NDEGU = st.NDEGU;
  s.NMINU = st.NMINU;
  s.NDEGD = st.NDEGD;
  s.NMIND = st.NMIND;
  s.PRINST = st.PRINST;
  s.IPRNST = st.IPRNST;
  return s;
}

void DD0820() {
  rcb.l3 = kStressDataUnit;
  const bool anew = IOC(8) >= 2;
  Tape& file = anew ? units::freshTape(kStressDataUnit) : units::tape(kStressDataUnit);
  const int32_t m = positionKeptFile(file, anew);
  sdfile::StressStudy study = studyOfTables();
  study.position = m + 1;
  sdfile::writeStudy(file, study);
  closeKeptFile(file);

  DPAGE(60);
  blankLines(20);
  printLine(X(10) + "STRESS DATA FOR THIS STUDY");
  printLine("");
  printLine(X(10) + "NAME OF DAM:" + fmt::A(text(rcb.damnam), 30) + X(2) +
            "STUDY NUMBER:" + fmt::A(text(rcb.study), 4) + X(2) + "CASE NUMBER:" + I(rcb.caseNumber, 4) + X(2) +
            "DATE: " + fmt::A(text(rcb.runDate), 12) + X(2) + "PROBLEM NUMBER:" + I(rcb.problem, 4));
  printLine(X(10) + "HAS BEEN WRITTEN AS RECORD" + I(m + 1, 3));
}

}  // namespace korva::link8
