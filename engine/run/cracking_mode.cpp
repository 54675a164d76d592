// The automatic cracking mode of a problem: DCMN01 its entry, DCMN02 the
// AUTOCRA card and the set-up, DCTIMR the time budget of a cycle, DCMN03 the
// cycles of links 3, 5, 6, 7, 8 and 10 on the recycle deck with their
// convergence test and the final recycle.
#include "run/cracking_mode.h"

#include <string>
#include <tuple>

#include "adjust/link7_driver.h"
#include "arch/link4_driver.h"
#include "cantilever/link3_driver.h"
#include "coefficients/link6_driver.h"
#include "common/card.h"
#include "common/clocks.h"
#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/run_control.h"
#include "common/units.h"
#include "crack/link10_driver.h"
#include "geometry/link1_driver.h"
#include "organize/link5_driver.h"
#include "run/link_chain.h"
#include "stress/link8_driver.h"

namespace korva {

namespace {

constexpr int32_t kAbandoned = 9898;
constexpr int kCrackCardUnit = 12;
constexpr int kRecycleDeck = 11;

const CrackingLinks kRealLinks{
    link1::DCGEO3,
    link4::DC0400,
    {link3::DC0300, link5::DC0500, link6::DC0600, link7::DC0700, link8::DC0800, link10::DC1000}};
CrackingLinks links = kRealLinks;

using fmt::F;
using fmt::I;
using fmt::X;

void setupFailure() {
  blankLines(2);
  printLine(" PROBLEM OCCURRED WHILE PROCESSING SR-MAIN-2");
  rcb.status = 1;
}

void cycleFailure() {
  blankLines(2);
  printLine(" PROBLEM OCCURRED WHILE PROCESSING AUTO-CRACKING ROUTINE  MAIN-03");
  rcb.status = 1;
}

bool abandoned() { return rcb.problem == kAbandoned; }

void parameterList() {
  const CrackingControls& c = rdb.cracking;
  blankLines(5);
  printLine(X(35) + "THE AUTOMATIC CRACKING OPERATION PARAMETERS FOR THIS RUN ARE");
  blankLines(2);
  printLine(X(10) + "1.  CYCLE" + I(c.lastCycle, 3) + " WILL BE THE LAST CYCLE PERMITTED DURING THIS RUN.");
  printLine("");
  printLine(X(10) + (c.continuation == 0 ? "2.  THIS IS AN INITIAL RUN." : "2.  THIS IS A CONTINUATION RUN."));
  printLine("");
  printLine(X(10) + "3.  CRACKING INDICATED WHEN CANTILEVER TENSILESTRESSES EXCEED," + F(c.crackThreshold, 4, 0) +
            " PSI.");
  printLine("");
  printLine(X(10) + "4.  TENSILE STRESSES IN THE CANTILEVERS WILL BE REDUCED TO ZERO, PLUS OR MINUS" +
            F(c.stressTolerance, 4, 0) + " PSI.");
  printLine("");
  printLine(X(10) + "5.  RELAXATION FACTOR =" + F(c.relaxation, 5, 2));
  printLine("1");
}

// The AUTOCRA card from the card unit: false, with its message, when the
// card read is another or holds a value no cracking run can have.
bool readAutocraCard() {
  const Card card = units::cards(rdb.cardUnit).read();
  const std::string id(card.cols(1, 7));
  if (id != "AUTOCRA") {
    blankLines(2);
    printLine("THE AUTO-CRACKING ROUTINE CONTROL CARD WAS NOT READ WHEN EXPECTED, INSTEAD A CARD PUNCHED WITH-" + id +
              "-WAS OBTAINED");
    printLine(" IT SHOULD HAVE BEEN -AUTOCRA-");
    return false;
  }
  CrackingControls& c = rdb.cracking;
  c.lastCycle = readInt(card, 11, 2);
  c.continuation = readInt(card, 13, 3);
  c.crackThreshold = readReal(card, 16, 5, 0);
  c.stressTolerance = readReal(card, 21, 5, 0);
  c.relaxation = readReal(card, 26, 5, 0);
  if (c.relaxation == 0.0f) c.relaxation = 1.0f;
  // As the parameter list shows them: a stress or factor no cracking run
  // can have is refused on the card.
  for (auto [value, width, decimals, first, what] : {std::tuple{c.crackThreshold, 4, 0, 16, "CRACKING STRESS"},
                                                     std::tuple{c.stressTolerance, 4, 0, 21, "STRESS TOLERANCE"},
                                                     std::tuple{c.relaxation, 5, 2, 26, "RELAXATION FACTOR"}}) {
    if (fitsListingField(value, width, decimals)) continue;
    blankLines(2);
    printLine(" " + beyondAnyDam(what, "AUTOCRA", card, first, 5));
    return false;
  }
  return true;
}

// Links 1 and 4 once, then the rest of the problem's cards kept on the
// recycle deck for the cycles. False when a link abandoned the problem.
bool prepareTapesAndDeck(ProblemTables& tables) {
  if (rdb.io(1) > 0) {
    links.link1(tables);
    if (abandoned()) return false;
  }
  links.link4(tables);
  if (abandoned()) return false;
  CardUnit& work = units::cards(rdb.cardUnit);
  CardUnit& recycle = units::cards(rdb.recycleUnit);
  while (!work.atEnd()) recycle.write(work.read());
  recycle.endfile();
  recycle.rewind();
  return true;
}

// One pass of the cycle's links on the recycle deck; false when one of them
// abandoned the problem.
bool passOfLinks(ProblemTables& tables) {
  units::cards(rdb.recycleUnit).rewind();
  for (LinkDriver link : links.cycle) {
    link(tables);
    if (abandoned()) return false;
  }
  return true;
}

void finalRecycleFault(int32_t link, int32_t format, int32_t linkRead) {
  printLine(X(10) +
            "THERE IS A PROBLEM ATTEMPTING TO MODIFY THE 1-5 AND 1-10 CARDS FOR A FINAL RECYCLE FOR A CRACKING RUN.");
  printLine("");
  printLine(X(10) + "FORMAT 1 WAS EXPECTED, FORMAT" + I(format, 2) + "WAS READ.");
  printLine(X(10) + "LINK NUMBER " + std::to_string(link) + " WAS EXPECTED, FORMAT" + I(linkRead, 3) + "WAS READ.");
  printLine("");
}

// The 1-5 and 1-10 cards, the last two cards read, written back as they
// stand as the last two cards of the recycle deck. False, with the message,
// when the two cards read are not those.
bool rewriteControlCards() {
  CardUnit& recycle = units::cards(rdb.recycleUnit);
  recycle.backspace();
  recycle.backspace();
  const Card card5 = recycle.read();
  const int32_t format5 = readIntOr(card5, 1, 1, -1), link5 = readIntOr(card5, 5, 1, -1);
  if (format5 != 1 || link5 != 5) {
    finalRecycleFault(5, format5, link5);
    return false;
  }
  const Card card10 = recycle.read();
  const int32_t format10 = readIntOr(card10, 1, 1, -1), link10 = readIntOr(card10, 4, 2, -1);
  if (format10 != 1 || link10 != 10) {
    finalRecycleFault(10, format10, link10);
    return false;
  }
  recycle.backspace();
  recycle.backspace();
  recycle.write(card5);
  recycle.write(card10);
  return true;
}

}  // namespace

CrackingLinks& crackingLinks() { return links; }
void restoreCrackingLinks() { links = kRealLinks; }

void DCMN01(ProblemTables& tables) {
  printLine("1");
  blankLines(19);
  printLine(X(32) + "THE AUTOMATIC CRACKING MODE OF OPERATION HAS BEEN SELECTED FOR THIS RUN");
  printLine("1");
  // With the multi-case switch also set, the problem runs in the cracking
  // mode alone: no case file is read.
  rdb.io(14) = 0;
  DCMN02(tables);
  if (rcb.status == 0) {
    DCMN03(tables);
    if (rcb.status == 0) return;
  }
  blankLines(2);
  printLine(" THIS PROBLEM OCCURRED DURING AN AUTO-CRACKING OPERATION");
  rcb.status = 1;
}

void DCMN02(ProblemTables& tables) {
  rdb.crackingMode = 1;
  CrackingControls& c = rdb.cracking;
  c.cycle = 0;
  c.failedRms = 0;
  c.stop = 0;
  c.failedCycles = 0;
  c.oscillations = 0;
  tables.cycle.carried.cumulativeChange = 0.0f;
  rdb.historyUnits(1) = 8;
  rdb.historyUnits(2) = 9;
  rdb.crackCardUnit = kCrackCardUnit;
  rdb.recycleUnit = kRecycleDeck;
  rdb.cardUnit = units::kWorkingCopy;
  rdb.listingUnit = units::kListing;

  units::cards(rdb.recycleUnit).rewind();
  CardUnit& crackCards = units::cards(rdb.crackCardUnit);
  crackCards.rewind();
  crackCards.endfile();
  crackCards.rewind();

  if (!readAutocraCard()) {
    rcb.status = 1;
    return;
  }
  parameterList();

  // An initial run starts both history tapes anew, without reading them;
  // a continuation reads them (DCMN04).
  if (c.continuation == 0) {
    for (int32_t unit : {rdb.historyUnits(1), rdb.historyUnits(2)}) {
      Tape& h = units::freshTape(unit);
      h.endfile();
      h.rewind();
    }
  }
  // A continuation is a new engine run: its geometry tape, unit-load tape
  // and recycle deck are made again from its deck before the state of the
  // earlier run is restored.
  if (!prepareTapesAndDeck(tables)) {
    setupFailure();
    return;
  }
  if (c.continuation != 0) {
    DCMN04(tables);
    if (rcb.status != 0) {
      setupFailure();
      return;
    }
    float ownTotal = 0.0f, unused = 0.0f;
    int32_t count = 0;
    DCTIMR(ownTotal, unused, count);
  }
  rcb.status = 0;
}

void DCTIMR(float& total, float& unused, int32_t& count) {
  (void)unused;
  float lap = 0.0f;
  if (count == 0) {
    total = 0.0f;
    DCTIME(0, lap);
    rcb.status = 0;
    return;
  }
  DCTIME(1, lap);
  total = total + lap;
  const float average = total / static_cast<float>(count);
  float remaining = 0.0f;
  (void)RTIME(remaining);
  consoleLine("");
  consoleLine("");
  if (remaining > 0.0f && remaining <= average) {
    consoleLine(" AT THE BEGINNING OF CYCLE" + I(count + 1, 3) + F(remaining, 9, 2) +
                " SECONDS REMAIN FOR THIS JOB, BUT THE AVERAGE CYCLE REQUIRES" + F(average, 9, 2) + " SECONDS.");
    consoleLine(" THEREFORE, THIS JOB WILL BE ABORTED AT THIS POINT.");
    rcb.status = 1;
    return;
  }
  consoleLine(" AT THE BEGINNING OF CYCLE" + I(count + 1, 3) + F(remaining, 9, 2) +
              " MINUTES REMAIN FOR THIS JOB.  THE AVERAGE CYCLE REQUIRES" + F(average, 9, 2) + " SECONDS.");
  consoleLine(" THE LAST CYCLE REQUIRED" + F(lap, 9, 2) + " SECONDS.");
  rcb.status = 0;
}

void DCMN03(ProblemTables& tables) {
  CrackingControls& c = rdb.cracking;
  tables.cycle.carried.endOfCracking = 0;
  int finalRecycles = 0;
  for (;;) {
    DCTIMR(tables.cycle.run.cycleTimeTotal, tables.cycle.run.cycleTimeSecond, c.cycle);
    if (rcb.status == 1) {
      DCMN05(tables);
      rcb.status = 0;
      return;
    }
    c.cycle = c.cycle + 1;
    if (c.cycle > c.lastCycle) {
      blankLines(2);
      printLine(" THE MAXIMUM NUMBER OF CYCLES PERMITTED FOR THIS RUN (" + I(c.lastCycle, 3) + ") HAVE BEEN PROCESSED");
      c.cycle = c.cycle - 1;
      DCMN05(tables);
      rcb.status = 0;
      return;
    }
    for (;;) {
      if (!passOfLinks(tables)) {
        cycleFailure();
        return;
      }
      // A stop of link 10 (too many cycles without solution, or
      // oscillation) ends the problem as a failure before any convergence
      // test: the cycle that stopped decided no crack.
      if (c.stop != 0) {
        cycleFailure();
        return;
      }
      // A cycle without a solution ends nothing. The stress rule (no crack
      // point new or revised) and the net change rule (link 10's flag) each
      // end the cycles with a line of their own.
      const bool solved = c.convergence != kNotConverged;
      const bool byNetChange = solved && c.convergence != 0 && tables.cycle.carried.endOfCracking == 1;
      if (solved && (c.convergence == 0 || byNetChange)) {
        blankLines(2);
        if (byNetChange) {
          printLine(" THE CYCLES END BY THE NET CHANGE RULE: THE CRACK DEPTHS OF CYCLE" + I(c.cycle, 3) +
                    " CHANGED BY LESS THAN 1 PER CENT OF THEIR TOTAL CHANGE,");
          printLine(" BUT THE STRESSES AT" + I(c.convergence, 4) +
                    (c.convergence == 1 ? " CRACK POINT" : " CRACK POINTS") +
                    " ARE NOT WITHIN THE PERMITTED TOLARANCE" + F(c.stressTolerance, 7, 1));
        } else {
          printLine(" THE STRESSES IN ALL OF THE CRACKS ARE WITHIN THE PERMITTED TOLARANCE" +
                    F(c.stressTolerance, 7, 1));
        }
        if (rdb.crackingMode == 0 || ++finalRecycles > 1) {
          rcb.status = 0;
          return;
        }
        if (!rewriteControlCards()) {
          rcb.status = 1;
          return;
        }
        continue;  // the final recycle: no time check, the same cycle number
      }
      break;
    }
  }
}

}  // namespace korva
