// DC0700, link 7: the trial-load adjustment. It takes the run control record
// from the equation tape of link 6, runs a fixed number of cycles (each a
// radial, a tangential and a twist adjustment followed by the effects of the
// rate of change of twist; in a radial analysis the radial adjustment
// alone), ends with one more radial adjustment, writes
// record 2 of the adjusted-load tape for the stress link and prints the time
// and load-convergence summary. A failed step abandons the problem with the
// summary up to the cycle in progress and no record 2.
#include <cmath>
#include <memory>
#include <string>

#include "adjust/adjustment_steps.h"
#include "adjust/link7_common.h"
#include "adjust/link7_driver.h"
#include "adjust/tape_input.h"
#include "common/clocks.h"
#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"
#include "tapes/adjusted_load_tape.h"
#include "tapes/terminal_record.h"

namespace korva::link7 {

using fmt::F;
using fmt::I;
using fmt::X;

namespace {

constexpr const char* kTitle = "*     ADJUSTMENT PROGRAM     *";

struct Summary {
  FArray2<float, 3, kMaxCycles + 1> RMSCL;
  FArray2<float, 3, kMaxCycles + 1> AVELD;
  FArray2<float, 3, kMaxCycles + 1> TIME;
};

void abortLine(const std::string& text) {
  blankLines(2);
  printLine(" " + text + ", SO THIS RUN IS BEING ABORTED");
}

bool within(const char* name, int32_t value, int32_t lo, int32_t hi) {
  if (value >= lo && value <= hi) return true;
  abortLine(std::string("THE RUN CONTROL RECORD GIVES ") + name + " =" + I(value, 6) + ", OUTSIDE" + I(lo, 3) + " TO" +
            I(hi, 5));
  return false;
}

// The counts of the run control record must lie within link 7's tables
// before any table is indexed.
bool recordFits(const NodeTables& nodes) {
  if (!within("NEQUS", (int32_t)runwords::NEQUS, 1, kMaxEquations) ||
      !within("IDXM1", (int32_t)runwords::IDXM1, 0, kMaxPoints) ||
      !within("IDXM2", (int32_t)runwords::IDXM2, 0, kMaxSquare) ||
      !within("THE ARCH-FORCE COUNT", archForceCount(), 0, kMaxArchData) ||
      !within("NOAT", (int32_t)runwords::NOAT, 1, kMaxArches) ||
      !within("NS", (int32_t)runwords::NS, 0, kMaxSideStations) ||
      !within("NU", (int32_t)runwords::NU, 0, kMaxStations) || !within("KI", (int32_t)runwords::KI, 1, 2) ||
      !within("IMIN", (int32_t)runwords::IMIN, 1, kMaxColumns) ||
      !within("IMAX", (int32_t)runwords::IMAX, 1, kMaxColumns) ||
      !within("LD", (int32_t)runwords::LD, kCrownColumn, kCrownColumn) ||
      !within("LD", (int32_t)runwords::LD, (int32_t)runwords::IMIN, (int32_t)runwords::IMAX))
    return false;
  // Abutment flags 0 to 9 (the arch card's digit); a vertical abutment on
  // its bounding cantilever needs that cantilever's node on the arch.
  for (int s = (int32_t)runwords::KI; s <= 2; ++s)
    for (int a = 1; a <= (int32_t)runwords::NOAT; ++a) {
      if (!within("AN ABUTMENT FLAG NODEA(2,A,S)", nodes.NODEA(2, a, s), 0, 9)) return false;
      if (abutmentIsNode(nodes, a, s) &&
          !within("THE NODE OF A VERTICAL ABUTMENT", abutmentNode(nodes, a, s), 1, (int32_t)runwords::NEQUS))
        return false;
    }
  return true;
}

float largestLoad(const Link7Common& c7, int t) {
  float m = 0.0f;
  for (int i = 1; i <= (int32_t)runwords::NEQUS; ++i) m = std::fmax(m, (float)std::fabs(c7.SCLD(i, t)));
  for (int j = 1; j <= 2; ++j)
    for (int i = 1; i <= (int32_t)runwords::NOAT; ++i) m = std::fmax(m, (float)std::fabs(c7.ACLD(i, j, t)));
  return m;
}

void printSummary(const Summary& sm, const NodeTables& nodes, FArray<float, 4>& TLINK, int lines) {
  blankLines(2);
  printLine(X(30) + "TIME REQUIREMENTS AND LOAD CONVERGENCE DETAILED BY ADJUSTMENT");
  blankLines(1);
  printLine(X(10) + "TIME-" + X(4) + "IN SECONDS");
  printLine(X(10) + "ITER-" + X(4) + "NUMBER OF ITERATIONS REQUIRED FOR THE GAUSS SEIDEL SOLUTION");
  printLine(X(10) + "RMS-" + X(5) + "ROOT MEAN SQUARE AVERAGE OF CHANGE IN LOADS FROM ADJUSTMENTTO ADJUSTMENT");
  printLine(X(10) + "AVERAGE-" + X(1) + "AVERAGE LOAD");
  blankLines(2);
  printLine(X(1) + "ADJUSTMENT" + X(14) + "RADIAL" + X(33) + "TANGENTIAL" + X(33) + "TWIST");
  std::string columns = X(3) + "NUMBER";
  for (int k = 0; k < 3; ++k) columns += X(5) + "TIME" + X(10) + "RMS" + X(5) + "AVERAGE" + X(6);
  printLine(columns);
  for (int c = 1; c <= lines; ++c) {
    printLine(X(4) + I(c, 2) + X(8) + F(sm.TIME(1, c), 5, 2) + X(5) + F(sm.RMSCL(1, c), 9, 3) +
              F(sm.AVELD(1, c), 10, 3) + X(11) + F(sm.TIME(2, c), 5, 2) + X(5) + F(sm.RMSCL(2, c), 9, 3) +
              F(sm.AVELD(2, c), 10, 3) + X(11) + F(sm.TIME(3, c), 5, 2) + X(5) + F(sm.RMSCL(3, c), 9, 1) +
              F(sm.AVELD(3, c), 10, 1));
  }
  units::tape(rcb.l1).rewind();
  units::tape(rcb.l2).rewind();
  float seconds = 0.0f;
  DC0908(2, seconds);
  TLINK(3) = seconds;
  const float cost = seconds * rcb.ucost;
  blankLines(3);
  printLine(X(53) + "TOTAL TIME = " + F(seconds, 7, 3));
  blankLines(1);
  printLine(X(53) + "TOTAL COST = *" + F(cost, 6, 2) + "  BASED ON *" + F(rcb.ucost, 7, 5));
  // Columns 10 to 16: the crown column and three on each side.
  int free = -1;
  for (int c = 10; c <= 16; ++c)
    if (nodes.NODEC(2, c) == 0) ++free;
  runwords::NOAT = nodes.NODEC(1, kCrownColumn);
  blankLines(6);
  printLine(X(12) + "RESULTS FROM THIS" + I((int32_t)runwords::NOAT, 3) + " ARCH" + I(free, 2) +
            " FREE CANTILEVER CONFIGURATION WERE OBTAINED USING A DIRECT SOLUTION");
}

// The adjustment of the type in hand: solution and load changes, timed.
bool solve(Work& w, Summary& sm, int t) {
  Link7Common& c7 = w.c7;
  c7.type = t;
  const int c = c7.cycle;
  float seconds = 0.0f;
  DC0908(1, seconds);
  DC0724(w);
  if (rcb.status != 0) return false;
  DV0723(c7, sm.RMSCL(t, c), sm.AVELD(t, c));
  if (rcb.status != 0) return false;
  DC0908(1, sm.TIME(t, c));
  return true;
}

// The deflection comparison after the tangential or twist step; in the last
// cycle it counts and, with MIO(58), goes to the deflection-data file.
bool compare(Work& w, const NodeTables& nodes, DeflectionMaxima& deflectionMaxima, CrackingControls& cracking, int t,
             int32_t& counter) {
  const bool last = rcb.reason == kLastCycle;
  if (w.c7.IOC(6) == 0) return true;
  float largest = last ? largestLoad(w.c7, t) : 0.0f;
  DM0714(w, nodes, deflectionMaxima, cracking, largest, last);
  if (rcb.status == 1) return false;
  if (last) {
    ++counter;
    if (rcb.mio(58) != 0) DC0715(w.c7, counter);
  }
  return true;
}

// The cycles and the final radial adjustment; false on a failed step.
bool runCycles(Work& w, const NodeTables& nodes, DeflectionMaxima& deflectionMaxima, CrackingControls& cracking,
               Summary& sm, int32_t cycles, int32_t& counter) {
  Link7Common& c7 = w.c7;
  for (;;) {
    if (!solve(w, sm, kRadial)) return false;
    if (rcb.reason == kLastCycle) break;
    DM0710(c7, nodes);
    if (rcb.status == 1) return false;
    if (c7.cycle == cycles) rcb.reason = kLastCycle;
    if (c7.IOC(6) != 0) {
      float none = 0.0f;
      DM0714(w, nodes, deflectionMaxima, cracking, none, false);
      if (rcb.status == 1) return false;
    }
    if (tapeTypes() == 1) {
      // A radial analysis adjusts the radial loads alone: its tape holds no
      // tangential or twist equations, whose loads stay zero.
      c7.cycle += 1;
      continue;
    }

    if (rcb.reason == kLastCycle) c7.IOC(6) = 1;
    if (!solve(w, sm, kTangential)) return false;
    DM0711(c7, nodes);
    if (rcb.status == 1) return false;
    if (!compare(w, nodes, deflectionMaxima, cracking, kTangential, counter)) return false;

    if (!solve(w, sm, kTwist)) return false;
    DM0712(c7, nodes);
    if (rcb.status == 1) return false;
    if (!compare(w, nodes, deflectionMaxima, cracking, kTwist, counter)) return false;

    DM0713(c7, nodes);
    if (rcb.status == 1) return false;
    c7.cycle += 1;
  }

  // The final radial adjustment.
  DM0710(c7, nodes);
  if (rcb.status == 1) return false;
  float none = 0.0f;
  DM0714(w, nodes, deflectionMaxima, cracking, none, true);
  if (rcb.status == 1) return false;
  ++counter;
  if (rcb.mio(58) != 0) DC0715(c7, counter);

  adjtape::LoadRecord1 r1;
  if (!readLoadRecord1(r1)) return false;
  adjtape::LoadRecord2 r2;
  const int noat = (int32_t)runwords::NOAT;
  const int neq = (int32_t)runwords::NEQUS;
  for (int t = 1; t <= 3; ++t) {
    for (int k = 1; k <= 2; ++k)
      for (int i = 1; i <= noat; ++i) {
        r2.CCLD(i, k, t) = (float)c7.CCLD(i, k, t);
        r2.ACLD(i, k, t) = (float)c7.ACLD(i, k, t);
      }
    // The loads go to the stress link in single precision.
    for (int i = 1; i <= neq; ++i) r2.SCLD(i, t) = (float)c7.SCLD(i, t);
  }
  adjtape::writeRecord2(units::tape(rcb.l2), r2, noat, neq);
  return true;
}

// The run control record, its checks and the option digits; false when the
// problem cannot be adjusted.
bool startLink(Link7Common& c7, NodeTables& nodes, int32_t& cycles) {
  c7.IOC(10) = 0;
  DC0734(c7, 0);
  units::tape(rcb.l2).rewind();
  rcb.prognm.set(kTitle);
  DC0734(c7, 1);
  if (rcb.status != 0) return false;
  terminal::RunControlImage image;
  const TapeStatus s = terminal::readRunControlRecord(units::tape(rcb.l1), image);
  if (s != TapeStatus::Ok) return refuseRecord(s, image.marker, 1, "EQUATION", "");
  terminal::restoreRunControl(image, nodes, false);
  runwords::recordCounter = image.marker;
  DPAGE(-1);
  if (!recordFits(nodes)) return false;

  cycles = 10 * rcb.mio(40) + rcb.mio(41);
  if (cycles == 0) cycles = 2;
  if (cycles > kMaxCycles) {
    abortLine("THE CYCLE COUNT " + I(rcb.mio(40), 1) + I(rcb.mio(41), 1) + " OF MIO(40) AND MIO(41) EXCEEDS THE LIMIT" +
              I(kMaxCycles, 3));
    return false;
  }
  for (int i = 1; i <= 20; ++i) c7.IOC(i) = rcb.mio(20 + i);
  if (rdb.crackingMode != 0) c7.IOC(5) = 1;
  if (c7.IOC(12) > 7 || c7.IOC(12) < 0) {
    abortLine("IOC(12) =" + I(c7.IOC(12), 2) + " CHOOSES NO ADJUSTMENT TYPES (THE DIGIT RUNS FROM 0 TO 7)");
    return false;
  }
  DC0733(c7);
  if (rcb.status != 0) return false;
  c7.IOC(11) = rcb.mio(16);
  return true;
}

}  // namespace

void DC0700(ProblemTables& tables) {
  // Link 7's work tables hold nothing of an earlier run of the link: the
  // adjustment starts from zero loads and empty tables every time.
  const auto w = std::make_unique<Work>();
  runAdjustment(*w, tables);
}

void runAdjustment(Work& w, ProblemTables& tables) {
  Summary sm;
  float seconds = 0.0f;
  DC0908(0, seconds);
  rcb.link = 7;
  rdb.cracking.failedRms = 0;
  int32_t counter = 0;
  const bool alternate = rdb.crackingMode != 0 || rdb.io(14) != 0;
  rcb.l1 = alternate ? 2 : 4;
  rcb.l2 = alternate ? 1 : 3;
  rcb.l3 = 10;

  int32_t cycles = 0;
  if (startLink(w.c7, tables.nodes, cycles) &&
      runCycles(w, tables.nodes, tables.deflectionMaxima, rdb.cracking, sm, cycles, counter)) {
    DPAGE(-2);
    printSummary(sm, tables.nodes, tables.TLINK, w.c7.cycle);
    return;
  }
  rcb.problem = 9898;
  DPAGE(60);
  printSummary(sm, tables.nodes, tables.TLINK, w.c7.cycle);
}

}  // namespace korva::link7
