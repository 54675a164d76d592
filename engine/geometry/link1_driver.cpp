// Link 1, the geometry link: its driver DCGEO3 (the loop over the problems
// of the deck, the time-usage list, the abort box, the skip over an
// abandoned problem's cards) and its card stage GEOS1.
#include <memory>
#include <string>

#include "common/card_unit.h"
#include "common/clocks.h"
#include "common/fortran_format.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/run_stop.h"
#include "common/tape.h"
#include "common/units.h"
#include "geometry/elevation_cards.h"
#include "geometry/line_elements.h"
#include "geometry/link1_common.h"
#include "geometry/link1_driver.h"
#include "geometry/link1_stages.h"
#include "geometry/plane_of_centres_checks.h"

namespace korva {

using fmt::F;
using fmt::I;
using fmt::X;

namespace link1 {

void GEOS1(Work& w, SharedWords& shared) {
  DC0001();
  if (rcb.status == 2) return;
  if (rcb.status == 3) {
    rcb.status = 99;
    return;
  }
  DC0002(shared);
  if (rcb.status == 99) return;
  if (MAINIO(6) == 0) return;
  rcb.mio(21) = MAINIO(1);

  // The geometry cards, in deck order; the first reader that fails leaves
  // the rest of the problem's cards unread.
  DC0101();
  if (rcb.status == 0) DC0102(w.heading);
  if (rcb.status == 0) DC0104(w);
  if (rcb.status == 0) DC0126(w);
  if (rcb.status == 0) DC0112(w);
  if (rcb.status != 0) rcb.status = 99;
}

}  // namespace link1

using namespace link1;

namespace {

// The time of the problem is the run clock's total less `previousTotal`,
// its total at the end of the previous problem of the same call, which
// then becomes this total.
void printTimeUsage(float setup, float statistics, float& previousTotal) {
  printLine("  1." + X(5) + F(setup, 6, 3) + " SECONDS WERE REQUIRED TO SET-UP THE PROBLEM.");
  printLine("");
  printLine("  2." + X(5) + F(rcb.comm(2), 6, 3) + " SECONDS WERE REQUIRED TO COMPUTE THE GEOMETRICAL DATA.");
  printLine("");
  printLine("  3." + X(5) + F(rcb.comm(3), 6, 3) + " SECONDS WERE REQUIRED TO COMPUTE THE UNIT ABUTMENT DEFORMATIONS.");
  printLine("");
  printLine("  4." + X(5) + F(rcb.comm(4), 6, 3) + " SECONDS WERE REQUIRED TO SET UP THE OUTPUT TAPE.");
  printLine("");
  printLine("  5." + X(5) + F(statistics, 6, 3) + " SECONDS WERE REQUIRED TO COMPUTE THE STATISTICS FOR THIS RUN.");
  printLine("");
  float total = 0.0f;
  DC0908(2, total);
  float problemTime = total - previousTotal;
  previousTotal = total;
  printLine("  6." + X(5) + "THE TOTAL EXECUTE TIME WAS " + F(problemTime, 6, 3) + " SECONDS.");
  printLine("");
  printLine("  7." + X(5) + "THIS PROBLEM COST $" + F(rcb.ucost * problemTime, 6, 2) + " TO EXECUTE (BASED ON $" +
            F(rcb.ucost, 7, 5) + "/ SEC.).");
}

// The abort box names the problem as read, the link where it failed and the
// reason code the failing routine left (the card readers leave the one from
// before).
void printAbortBox() {
  const std::string indent = X(29);
  const std::string stars(61, '*');
  const std::string side = "*" + X(59) + "*";
  printLine("1");
  for (int k = 0; k < 20; ++k) printLine("");
  printLine(indent + stars);
  printLine(indent + side);
  printLine(indent + "*   THE TRIAL LOAD STRESS ANALYSIS OF PROBLEM NUMBER " + I(rcb.problem, 4) + X(3) + "*");
  printLine(indent + side);
  printLine(indent + "*" + X(16) + "HAS BEEN ABORTED AT LINK " + I(rcb.link, 2) + X(16) + "*");
  printLine(indent + side);
  printLine(indent + "*  THIS ACTION HAS BEEN TAKEN ACCORDING TO RULE NUMBER " + I(rcb.reason, 3) + "  *");
  printLine(indent + side);
  printLine(indent + "*" + X(16) + "THE AUXILLARY INDICATOR= " + I(runwords::IOUT, 3) + X(15) + "*");
  printLine(indent + side);
  printLine(indent + stars);
}

// Skips the rest of an abandoned problem's cards up to and including the
// next card with 9999 in columns 77-80. False when the problem's cards end
// first.
bool skipToNextProblem() {
  CardUnit& deck = units::cards(units::kWorkingCopy);
  for (;;) {
    Card card = deck.read();
    if (endOfProblemCards(card)) {
      deck.backspace();
      return false;
    }
    int32_t mark = 0;
    if (tryReadInt(card.cols(77, 4), mark) && mark == 9999) return true;
  }
}

}  // namespace

void link1::DCGEO3(ProblemTables& tables) {
  // Link 1's work data start clean with every call: nothing of an earlier
  // call's dam reaches this one. The geometry problems of one call share
  // them.
  const auto w = std::make_unique<Work>();
  runGeometry(*w, tables);
}

void link1::runGeometry(Work& w, ProblemTables& tables) {
  float seconds = 0.0f;
  DC0908(0, seconds);
  float previousTotal = 0.0f;
  rcb.l1 = 3;
  rcb.l2 = 4;
  units::tape(rcb.l1).rewind();
  units::tape(rcb.l2).rewind();
  rcb.icomm.fill(8888);
  rcb.comm.fill(8888.0f);

  for (;;) {
    GEOS1(w, tables.shared);
    if (rcb.status == 2) break;
    bool abandoned = rcb.status == 99;
    if (!abandoned) {
      float setup = 0.0f;
      DC0908(1, setup);
      if (MAINIO(6) != 0) {
        rcb.mio(21) = MAINIO(1);
        if (linesOfCentresCode == 3) GEOS3(w);
        else GEOS2(w);
        abandoned = rcb.status == 99;
      }
      if (!abandoned) {
        GEOS4(w, tables.shared);
        abandoned = rcb.status == 99;
      }
      if (!abandoned) {
        float statistics = 0.0f;
        DC0908(1, statistics);
        DPAGE(-56);
        printTimeUsage(setup, statistics, previousTotal);
        units::tape(rcb.l2).rewind();
        if (MAINIO(9) == 0) continue;
        break;
      }
    }

    // The problem is abandoned.
    printAbortBox();
    rcb.problem = 9898;
    if (MAINIO(4) != 0) break;
    if (MAINIO(9) != 0) {
      // The analysis links find only the identification record, with 9898,
      // built in the left abutment codes.
      Tape& geometryTape = units::tape(rcb.l1);
      geometryTape.rewind();
      RecordOut rec;
      for (int k = 1; k <= 10; ++k) {
        w.abut.IABUTL(k) = 414;
        rec.i(w.abut.IABUTL(k));
      }
      rec.i(9898);
      geometryTape.write(rec);
      geometryTape.rewind();
      break;
    }
    if (!skipToNextProblem()) {
      // The deck holds no further problem: end as on a 9898 title card.
      rcb.status = 2;
      break;
    }
    rcb.status = 0;
  }

  if (MAINIO(9) == 0) {
    printLine("1");
    for (int k = 0; k < 5; ++k) printLine("");
    printLine(" THIS IS THE FINAL PAGE OF OUTPUT FROM THE PROGRAM IDENTIFIED AS     DCGEO3.");
    printLine("1");
  }
  if (MAINIO(10) != 0) endRun(0);
}

}  // namespace korva
