// The link chain of a problem, its multi-case mode, and the dynamic mode.
#include <string>

#include "adjust/link7_driver.h"
#include "arch/link4_driver.h"
#include "cantilever/link3_driver.h"
#include "coefficients/link6_driver.h"
#include "common/card.h"
#include "common/run_control.h"
#include "common/units.h"
#include "crack/link10_driver.h"
#include "geometry/link1_driver.h"
#include "organize/link5_driver.h"
#include "run/link_chain.h"
#include "stress/link8_driver.h"

namespace korva {

namespace {

constexpr int kCaseFile = 18;

struct LinkStep {
  int io;
  const char* progress;
  void (*driver)(ProblemTables&);
};

const LinkStep kLink1{1, " COMPUTING GEOMETRIC PROPERTIES ", link1::DCGEO3};
const LinkStep kLink4{2, " COMPUTING UNIT AND INITIAL DATA FOR THE ARCHES", link4::DC0400};
const LinkStep kLink3{3, " COMPUTING UNIT AND INITIAL DATA FOR THE CANTILEVERS", link3::DC0300};
const LinkStep kCrown{4, " COMPUTING CROWN CANTILEVER ADJUSTMENT", [](ProblemTables&) { DC0900(); }};
const LinkStep kLink5{5, " REORGANIZING THE UNIT AND INITIAL DATA", link5::DC0500};
const LinkStep kLink6{6, " GENERATING THE EQUATIONS FOR A COMPLETE SOLUTION", link6::DC0600};
const LinkStep kLink7{7, " SOLVING EQUATIONS FOR COMPLETE SOLUTION", link7::DC0700};
const LinkStep kLink8{8, " COMPUTING ARCH AND CANTILEVER STRESSES", link8::DC0800};
const LinkStep kLink10{9, " SCANING FOR MAX AND MIN STRESSES", link10::DC1000};

// Runs the link when its switch is on; true when the problem was abandoned
// (the test is made whether or not the link ran).
bool run(const LinkStep& s, ProblemTables& tables) {
  if (rdb.io(s.io) > 0) {
    consoleLine(s.progress);
    s.driver(tables);
  }
  if (rcb.problem == 9898) {
    rcb.status = 1;
    return true;
  }
  return false;
}

// The next line of the case file; false at its end.
bool nextCase() {
  CardUnit& cases = units::cards(kCaseFile);
  if (cases.atEnd()) return false;
  Card line = cases.read();
  (void)readInt(line, 1, 3);
  return true;
}

}  // namespace

void DCMN07(int32_t mode, ProblemTables& tables) {
  rdb.recycleUnit = 11;
  CardUnit& recycle = units::cards(rdb.recycleUnit);
  recycle.rewind();

  if (run(kLink1, tables)) return;
  if (run(kLink4, tables)) return;

  bool multiCase = rdb.io(14) != 0;
  if (multiCase) {
    // The rest of the problem's cards, reread from the start for every case.
    CardUnit& work = units::cards(units::kWorkingCopy);
    while (!work.atEnd()) recycle.write(work.read());
    recycle.endfile();
    recycle.rewind();
    if (!nextCase()) return;
  }

  for (;;) {
    if (run(kLink3, tables)) return;
    if (mode == 2 && run(kCrown, tables)) return;
    if (run(kLink5, tables)) return;
    if (run(kLink6, tables)) return;
    if (mode == 0) return;
    const bool abandoned = run(kLink7, tables);
    if (rdb.io(kLink7.io) > 0) rdb.failedAdjustments += rdb.cracking.failedRms;
    if (abandoned) return;
    if (run(kLink8, tables)) return;
    if (run(kLink10, tables)) return;
    if (!multiCase || !nextCase()) return;
    recycle.rewind();
  }
}

void DCMN06(ProblemTables& tables) {
  printLine("1");
  for (int k = 0; k < 19; ++k) printLine("");
  printLine(std::string(27, ' ') + "A DYNAMIC ANALYSIS MODE OF OPERATION HAS BEEN SELECTED FOR THIS RUN");
  if (rdb.io(1) != 0) {
    DCMN07(0, tables);
    if (rcb.status == 0) {
      consoleLine(" CHECK PROGRAM HERE IN KORVA OVERLAY,10,0)");
      return;
    }
  } else {
    printLine("");
    printLine("");
    printLine(
        " AT THIS STAGE OF DEVELOPMENT OF THE DYNAMIC ANALYSIS CAPABILITY ONLY RUNS USING THE GEOMETRY "
        "PROGRAM CAN BEPROCESSED");
  }
  printLine("");
  printLine("");
  printLine(std::string(30, ' ') + "THIS RUN IS BEING ABORTED DURING A DYNAMIC ANALYSIS");
}

}  // namespace korva
