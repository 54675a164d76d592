// Driver of link 6: the terminal record, the run control record, the
// reorganization, the coefficient rows and the inversion, the sizing
// summary and the time table.
#include <memory>
#include <string>

#include "coefficients/coefficient_rows.h"
#include "coefficients/dynamic_rows.h"
#include "coefficients/link6_common.h"
#include "coefficients/link6_driver.h"
#include "coefficients/link6_tables.h"
#include "coefficients/matrix_inversion.h"
#include "coefficients/reorganization.h"
#include "common/clocks.h"
#include "common/fortran_format.h"
#include "common/node_tables.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"
#include "tapes/numbered_records.h"
#include "tapes/terminal_record.h"

namespace korva::link6 {

namespace {

void abandon() { rcb.problem = 9898; }

// Looks through the first 40 records of L2 for the terminal record by its
// first word, then reads it whole; false (lines printed) when it is not
// found, or is short.
bool findTerminalRecord(terminal::RunControlImage& image) {
  Tape& t = units::tape(rcb.l2);
  int32_t count = 0;
  for (;;) {
    int32_t word = 0;
    bool whole = false;
    if (t.readFirstWord(word, whole) != TapeRead::Ok) {
      printLine("1");
      printLine(" THE INPUT TAPE FOR LINK 6 ENDS AFTER" + fmt::I(count, 3) + " RECORDS AND HOLDS NO TERMINAL RECORD");
      printLine(" FOR THIS REASON THE RUN IS BEING ABORTED");
      return false;
    }
    runwords::recordCounter = word;
    ++count;
    if (whole && word == terminal::kMarker) break;
    if (count >= terminal::kSearchLimit) {
      printLine("1");
      printLine(
          " THE TERMINAL RECORD ON THE INPUT TAPE FOR LINK 6COULD NOT BE FOUND WITHIN THE FIRST 40 RECORDS ON IT");
      printLine(" FOR THIS REASON THE RUN IS BEING ABORTED");
      return false;
    }
  }
  t.backspace();
  const TapeStatus s = terminal::readTerminalRecord(t, image);
  if (s != TapeStatus::Ok) {
    printLine("1");
    printLine(" THE TERMINAL RECORD ON THE INPUT TAPE FOR LINK 6 IS " + std::string(statusText(s)));
    printLine(" FOR THIS REASON THE RUN IS BEING ABORTED");
    return false;
  }
  return true;
}

// The restored counts must lie within the tables before any is indexed.
bool countsWithinTables() {
  const tapes::Counts c = tapes::countsOfRunControl();
  const int32_t ld = (int32_t)runwords::LD;
  if (c.withinLimits() && c.imin <= c.imax && ld >= c.imin && ld <= c.imax && c.noat >= 1 && c.nequs >= 1) return true;
  printLine(" THE COUNTS OF THE TERMINAL RECORD ARE BEYOND THE TABLES OF LINK 6:");
  printLine(" NOAT=" + fmt::I(c.noat, 4) + " IMIN=" + fmt::I(c.imin, 4) + " IMAX=" + fmt::I(c.imax, 4) +
            " LD=" + fmt::I(ld, 4) + " NU=" + fmt::I(c.nu, 4) + " NS=" + fmt::I(c.ns, 4) + " KI=" + fmt::I(c.ki, 4) +
            " IDXM1=" + fmt::I(c.idxm1, 6) + " IDXM2=" + fmt::I(c.idxm2, 6) +
            " ARCH TABLES=" + fmt::I(c.archTableSize, 6) + " NEQUS=" + fmt::I(c.nequs, 6));
  printLine(" FOR THIS REASON THE RUN IS BEING ABORTED");
  return false;
}

// The steps after the run control record; false when the problem is
// abandoned.
bool steps(Work& w, const NodeTables& nodes) {
  float lap = 0.0f;
  DM0601(w, nodes);
  DC0908(1, lap);
  w.reorganizationTime = lap;
  if (rcb.status == 1) return false;
  units::tape(rcb.l1).rewind();

  const int32_t nequs = (int32_t)runwords::NEQUS;
  if (w.IOC(12) != 0) {
    if (rcb.ianal != 3) {
      // The radial layout carries no tangential data to build the blocks from.
      printLine("");
      printLine(" IANAL=" + fmt::I(rcb.ianal, 2) +
                ": THE DYNAMIC COEFFICIENT ROWS NEED THE TANGENTIAL DATA OF A COMPLETE ANALYSIS (IANAL=3),");
      printLine(" SO THE PROBLEM IS ABANDONED.");
      return false;
    }
    if (nequs > kDynamicNodes) {
      printLine("");
      printLine("");
      printLine(fmt::X(10) + "THE NUMBER OF NODE POINTS IN PROBLEM" + fmt::I(nequs, 4) +
                " EXCEEDS THE CAPABILITY OF THE DYNAMIC ANALYSIS" + fmt::I(kDynamicNodes, 4) + ".");
      printLine("");
      printLine("");
      return false;
    }
    // The dynamic path takes no lap times.
    DC0640(w, nodes);
    return rcb.status == 0;
  }

  DC0602(w, nodes);
  DC0908(1, lap);
  w.coefficientTime = lap;
  if (rcb.status == 1) return false;
  if (w.IOC(13) != 0) {
    if (nequs > kIterativeNodes) {
      printLine("");
      printLine("");
      printLine(fmt::X(20) + "THE NUMBER OF NODE POINTS IN THIS PROBLEM" + fmt::I(nequs, 4));
      printLine(fmt::X(20) + "EXCEEDS THE CAPABILITY OF THE INVERSE MATRIX COMPUTATION ROUTINES" +
                fmt::I(kIterativeNodes, 4) + ".");
      printLine(fmt::X(20) + "THE SOLUTION WILL BE OBTAINED USING THE ITERATIVE APPROACH.");
      printLine("");
      printLine("");
    }
    printLine(fmt::X(20) + "THE ITERATIVE APPROACH IS NOT AVAILABLE IN THIS BUILD: THE EQUATIONS ARE SOLVED DIRECTLY.");
    w.IOC(13) = 0;
  }
  DC0680(w);
  DC0908(1, lap);
  w.inversionTime = lap;
  return rcb.status == 0;
}

}  // namespace

void runLink6(ProblemTables& tables) {
  float total = 0.0f;
  rcb.prognm.set("*   GENERATE COEFFICIENTS    *");
  DC0908(0, total);
  // The work value of this run: the row buffer's capacity set, everything
  // else zero.
  const auto work = std::make_unique<Work>();
  Work& w = *work;
  rcb.link = 6;
  const bool alternate = rdb.crackingMode != 0 || rdb.io(14) != 0;
  rcb.l1 = alternate ? 2 : 4;
  rcb.l2 = alternate ? 1 : 3;
  rcb.l3 = 10;
  units::tape(rcb.l1).rewind();
  units::tape(rcb.l2).rewind();
  units::tape(rcb.l3).rewind();

  terminal::RunControlImage image;
  bool ok = findTerminalRecord(image);
  if (ok) {
    terminal::restoreRunControl(image, tables.nodes, true);
    w.link5ArchTime = image.archTime;
    for (int k = 1; k <= 15; ++k) w.IOC(k) = rcb.mio(k + 5);
    units::tape(rcb.l2).rewind();
    DPAGE(-1);
    ok = countsWithinTables();
    if (ok) {
      if (w.IOC(1) != 0) printNodeTables(tables.nodes);
      terminal::writeRunControlRecord(units::tape(rcb.l1), image);
      ok = steps(w, tables.nodes);
    }
  }
  if (!ok) abandon();

  units::tape(rcb.l1).rewind();
  if (w.IOC(2) != 0) printSizingSummary(tables.nodes);
  DC0908(2, total);
  tables.TLINK(2) = total;
  if (w.IOC(7) != 0) printTimeTable(w, total);
}

void DC0600(ProblemTables& tables) { runLink6(tables); }

}  // namespace korva::link6
