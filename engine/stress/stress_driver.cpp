// Driver of link 8, the stresses and abutment forces.
#include "stress/stress_driver.h"

#include <string>

#include "common/clocks.h"
#include "common/node_tables.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"
#include "stress/arch_cantilever_forces.h"
#include "stress/face_stresses.h"
#include "stress/link8_driver.h"
#include "stress/stress_data_file.h"
#include "stress/stress_edits.h"
#include "stress/stress_grid.h"
#include "stress/stress_input.h"
#include "stress/stress_state.h"
#include "stress/stress_tables.h"
#include "stress/tape_records.h"
#include "tapes/terminal_record.h"

namespace korva::link8 {

namespace {

// The steps after the run control record; false when one of them failed.
bool runSteps(Work& w, const NodeTables& nodes, const SharedWords& shared, StressTables& st) {
  // The steps report failure through the shared status word, as DC0845 does for a principal stress
  // that is not finite. It is tested after each one so that no later step works on tables left
  // incomplete.
  DPAGE(-1);
  DM0815(nodes, st);
  if (rcb.status == 1) return false;
  DT0816(w, nodes, st);
  if (rcb.status == 1) return false;
  DT0817(w.IOC, nodes, shared, st);
  if (rcb.status == 1) return false;
  DT0818(w, nodes, st);
  if (rcb.status == 1) return false;
  // The grid and the data file take the tables as const, so they must follow the steps that fill
  // them. IOC(3) is also the number of copies: 2 prints both grids twice.
  if (w.IOC(3) > 0) DC0819(w.IOC, nodes, st);
  if (w.IOC(8) > 0) DD0820(w.IOC, nodes, st);
  return true;
}

void printTimes(const FArray<float, 4>& TLINK, float computation, float linkTime) {
  DPAGE(60);
  printLine(X(48) + "TIME IN SECONDS FOR LINK 8");
  printLine("");
  printLine(X(40) + "1.  COMPUTATION OF STRESSES " + X(7) + "= " + F(computation, 6, 3));
  printLine("");
  printLine(X(40) + "TOTAL TIME" + X(25) + "= " + F(linkTime, 6, 3));
  blankLines(3);
  printLine(X(53) + "TOTAL COST=" + "$" + F(linkTime * rcb.ucost, 7, 5));

  DPAGE(-17);
  blankLines(10);
  printLine(X(27) + "SUMMARY OF EXECUTION TIMES FOR THE ADJUSTMENTPROGRAM (IN SECONDS) ");
  blankLines(2);
  float sum = 0.0f;
  // TLINK(1) to TLINK(4) belong to links 5 to 8, hence the offset of 4. The caller must have
  // stored this link's time in TLINK(4), or the sum omits it.
  for (int32_t i = 1; i <= 4; ++i) {
    printLine(X(53) + "LINK" + I(i + 4, 2) + "-" + F(TLINK(i), 6, 2));
    sum += TLINK(i);
  }
  blankLines(2);
  printLine(X(29) + "TOTAL TIME REQUIRED FOR COMPLETE ADJUSTMENT AND STRESSES=" + F(sum, 6, 2));
}

void printCommunicationWords() {
  DPAGE(60);
  printLine(X(40) + "ICOMM" + X(20) + "COMM");
  for (int32_t i = 1; i <= 14; ++i)
    printLine(X(33) + I(i, 2) + X(4) + I(rcb.icomm(i), 8) + X(16) + F(rcb.comm(i), 8, 0));
}

}  // namespace

void runStressLink(ProblemTables& tables) {
  Work w{};
  rcb.prognm.set("*       STRESS PROGRAM       *");
  float seconds = 0.0f;
  DC0908(0, seconds);
  rcb.link = 8;
  // Either condition moves the equation and adjustment tapes together, from units 4 and 3 to units
  // 2 and 1.
  const bool alternate = rdb.crackingMode != 0 || rdb.io(14) != 0;
  rcb.l1 = alternate ? 2 : 4;
  rcb.l2 = alternate ? 1 : 3;
  Tape& eq = units::tape(rcb.l1);
  Tape& adj = units::tape(rcb.l2);
  eq.rewind();
  adj.rewind();
  // Every table starts clear, so that an entry no path reaches keeps
  // nothing of an earlier run.
  tables.st = StressTables{};

  float computation = 0.0f;
  bool timed = false;
  terminal::RunControlImage image;
  const TapeStatus s = terminal::readRunControlRecord(eq, image);
  // A Foreign record is restored as well as an Ok one; recordInPlace then decides from the status
  // and the marker whether the steps may run.
  if (s == TapeStatus::Ok || s == TapeStatus::Foreign) {
    terminal::restoreRunControl(image, tables.nodes, false);
    recordCounter = image.marker;
  }
  if (recordInPlace(LinkTape::Equation, s, image.marker, 1)) {
    // Digits 51 to 60 of MIO become IOC(1) to IOC(10); the stress-data file's IOC(8), for example,
    // is MIO(58).
    for (int32_t i = 1; i <= 10; ++i) w.IOC(i) = rcb.mio(50 + i);
    // The problem number is replaced only after the steps return, because the grid headings and
    // the data-file notice print it.
    if (!runSteps(w, tables.nodes, tables.shared, tables.st)) rcb.problem = 9898;
    DC0908(1, computation);
    timed = true;
  } else {
    rcb.problem = 9898;
  }
  eq.rewind();
  adj.rewind();
  // Takes the computation time when the steps were not run, so that the clock is read for it
  // exactly once on either path.
  if (!timed) DC0908(1, computation);
  float linkTime = 0.0f;
  DC0908(2, linkTime);
  tables.TLINK(4) = linkTime;
  printTimes(tables.TLINK, computation, linkTime);
  if (w.IOC(9) != 0) printCommunicationWords();
}

void DC0800(ProblemTables& tables) { runStressLink(tables); }

}  // namespace korva::link8
