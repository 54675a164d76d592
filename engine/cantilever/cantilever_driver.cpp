// DC0300, link 3, the cantilever link: its problem loop and its cantilever
// loop, the lead records of the cantilever part of the unit-load tape, the
// minimum dead-load stress table on the listing and the plot file, the
// final page and the error exit with its skip to the next problem.
#include <string>

#include "cantilever/link3_common.h"
#include "cantilever/link3_driver.h"
#include "cantilever/link3_listing.h"
#include "cantilever/link3_loads.h"
#include "cantilever/link3_steps.h"
#include "common/card_unit.h"
#include "common/clocks.h"
#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/run_stop.h"
#include "common/units.h"
#include "tapes/cantilever_part.h"

namespace korva::link3 {

using fmt::F;
using fmt::I;
using fmt::X;

// The unit loads of the current cantilever, worked again once when its top
// deflections are excessive; its unit-load records when it is adjusted and
// records is set. False after a failed step.
bool workUnitLoads(bool records) {
  const bool adjusted = cant.IADJ == 1;
  // The cracking mode works the unit loads on the cracked sections.
  const bool cracked = IPRTC3(44) != 0;
  const int32_t n = cant.recordCount();
  loop.rework = 0;
  tabs.baseScaled = 0;
  for (;;) {
    loop.radialOffset = 0;
    loop.tangentialOffset = 0;
    loop.eccentricityOffset = 0;
    loop.unitLoad = 0;
    cant.N = cant.M - 1;
    // The top deflections of this cantilever only (a radial analysis
    // leaves the tangential ones unset).
    tabs.TOPDR = PerLoad{};
    tabs.TOPDTN = PerLoad{};
    tabs.TOPDTS = PerLoad{};
    if (n - 1 <= 0) {
      // No unit load is worked: the base forces of the lone load point are
      // zero, and an adjusted cantilever writes its unit-load records as
      // 1 x 1 tables of zeros, which the data-organization link reads.
      tabs.BASEM(1) = 0.0f;
      tabs.BASEV(1) = 0.0f;
      tabs.BASEH(1) = 0.0f;
      if (adjusted) {
        for (Table* t : {&tabs.TDR, &tabs.TM, &tabs.TV, &tabs.TDTAN, &tabs.TDTST, &tabs.TTECC, &tabs.TH})
          (*t)(1) = 0.0f;
        if (records) {
          DC0317();
          if (rcb.ianal >= 3) DC0318();
        }
      }
      return true;
    }
    for (int J = cant.NAUG + 1; J <= cant.M; ++J) {
      loop.J = J;
      if (cant.INDIC(cant.M - J + 1) != 0) continue;
      loop.unitLoad += 1;
      DC0310();
      if (adjusted) DC0311(0, cracked ? crack.PA : cant.A, cracked ? crack.FZI : cant.ZI);
      if (rcb.ianal < 3) {
        if (adjusted && IPRTC3(27) > 0) DC0312();
        continue;
      }
      DC0313();
      if (!adjusted) continue;
      const Points& XA = cracked ? crack.PA : cant.A;
      const Elevations& XI = cracked ? crack.PZI : cant.ZI;
      DC0314(0, XA, XI, tabs.H, tabs.DTAN, tabs.TDTAN, tabs.TH, 0);
      DC0344(0, XA, XI, tabs.H, tabs.DTST, tabs.TDTST, 0);
      if (cracked) DC0315(0, crack.PUSP, crack.PZLG, crack.PCTO);
      else DC0315(0, cant.USP, cant.ZLG, prob.CTO);
      if (rcb.status != 1) return false;
      if (IPRTC3(16) > 0) DC0316();
      loop.tangentialOffset += n;
    }
    if (!adjusted) return true;
    rcb.status = 1;
    DC0319();
    if (rcb.status == 2) continue;
    if (records) {
      DC0317();
      if (rcb.ianal >= 3) DC0318();
    }
    return true;
  }
}

void abutmentRecord() {
  if (IPRTC3(44) != 0) DC0325(crack.FA, crack.FT, crack.FZI, crack.PZI, crack.FZLG, crack.PZLG);
  else DC0325(cant.A, cant.CT, cant.ZI, cant.ZI, cant.ZLG, cant.ZLG);
}

void writeLead(int32_t number) {
  ultape::CantileverLead lead;
  lead.number = number;
  lead.based = cant.IBASED;
  lead.adjusted = cant.IADJ;
  lead.NREAL = cant.NREAL;
  lead.c = cant.recordCount();
  ultape::writeCantileverLead(units::tape(prob.outputTape), lead);
}

namespace {

constexpr int kRecycleDeck = 11;

CardUnit& cardUnit() { return units::cards(rdb.cardUnit); }
Tape& outputTape() { return units::tape(prob.outputTape); }

std::string minimumRowText(int i, int32_t number) {
  std::string row = X(17) + I(number, 3);
  if (mins.worked(i) == 0) return row;
  row += X(4) + F(mins.DELC(i), 8, 2) + X(4) + F(mins.DELS(i), 8, 2) + X(4) + F(mins.DMINS(i), 6, 0) + X(13) +
         F(mins.UELC(i), 8, 2) + X(4) + F(mins.UELS(i), 8, 2) + X(4) + F(mins.UMINS(i), 6, 0);
  return row;
}

void minimumTable() {
  int rows = rcb.isym != 0 ? prob.NPTL : prob.NPTL + prob.NPTR;
  if (rows > kMinimumRows) rows = kMinimumRows;
  DPAGE(-(rows + 6));
  printLine(X(31) + "MINIMUM DEAD LOAD STRESSES (IN PSI) BY CANTILEVER");
  blankLines(1);
  printLine(X(25) + "STRESS" + X(37) + "STRESS");
  printLine(X(24) + "BASED ON" + X(4) + "ELEVATION" + X(2) + "MINIMUM" + X(13) + "BASED ON" + X(4) + "ELEVATION" +
            X(3) + "MINIMUM");
  printLine(X(13) + "CANTILEVER" + X(1) + "CONCRETE" + X(4) + "OF MINIMUM" + X(1) + "DOWNSTREAM" + X(10) + "CONCRETE" +
            X(4) + "OF MINIMUM" + X(2) + "UPSTREAM");
  printLine(X(15) + "NUMBER" + X(3) + "PLACED TO" + X(4) + "STRESS" + X(5) + "STRESS" + X(13) + "PLACED TO" + X(4) +
            "STRESS" + X(5) + "STRESS");
  TextOut& plot = units::plot();
  plot.line(" * MINIMUM DEAD LOAD STRESSES BY CANTILEVER");
  plot.line(" " + std::to_string(rows));
  for (int i = 1; i <= rows; ++i) {
    const int32_t number = i <= prob.NPTL ? i + 19 : prob.NPTL - i + 20;
    cant.number = number;
    const std::string row = minimumRowText(i, number);
    plot.line(row);
    const bool starred = mins.worked(i) != 0 && (mins.DMINS(i) < -250.0f || mins.UMINS(i) < -100.0f);
    if (starred) printLine(" * * * * * * * * " + row.substr(17) + " * * * * * * * *");
    else printLine(row);
  }
}

void finalPage() {
  printLine(std::string("1 THIS IS THE FINAL PAGE OF OUTPUT FROM THE PROGRAM") + kLinkIdentification);
  printLine("1");
}

void abandonmentMessage() {
  printLine("1");
  blankLines(2);
  printLine(" EXECUTION OF PROBLEM NUMBER" + I(rcb.problem, 5) + " HAS BEEN TERMINATED DUE TO REASON" +
            I(rcb.reason, 3) + " THE AUXILARY INDICATOR=" + I(prob.auxiliary, 5));
}

// Outcome of one problem.
enum class Outcome { NextProblem, Final, Error };

// The dead-load stresses of the current cantilever into its row of the
// minimum tables: number - 19 on the left side (crown included), the left
// abutment count + 20 - number on the right.
void deadLoadStresses() {
  float dmins = 0.0f, dels = 0.0f, delc = 0.0f, umins = 0.0f, uels = 0.0f, uelc = 0.0f;
  const int r = cant.number >= 20 ? cant.number - 19 : prob.NPTL + 20 - cant.number;
  const bool row = r >= 1 && r <= kMinimumRows;
  if (row) {
    dmins = mins.DMINS(r), dels = mins.DELS(r), delc = mins.DELC(r);
    umins = mins.UMINS(r), uels = mins.UELS(r), uelc = mins.UELC(r);
  }
  DC0305(dmins, dels, delc, umins, uels, uelc);
  if (!row) return;
  mins.DMINS(r) = dmins, mins.DELS(r) = dels, mins.DELC(r) = delc;
  mins.UMINS(r) = umins, mins.UELS(r) = uels, mins.UELC(r) = uelc;
  mins.worked(r) = 1;
}

// The cantilever loop of the main loading. False after a failed step.
bool cantileverLoop() {
  for (;;) {
    DC0307();
    const int32_t s = rcb.status;
    if (s == 2) continue;
    if (s == 3) return true;
    if (s == 4) return false;
    writeLead(cant.number);
    DC0308();
    if (cant.IADJ == 1) {
      if (IPRTC3(44) != 0) DC0309(crack.FA, crack.FT, crack.FZI, crack.PZI, crack.FZLG, crack.PZLG, cant.CT, crack.PT);
      else DC0309(cant.A, cant.CT, cant.ZI, cant.ZI, cant.ZLG, cant.ZLG, cant.CT, cant.CT);
    }
    if (!workUnitLoads(true)) return false;

    DC0334();
    if (rcb.status > 0) return false;
    abutmentRecord();
    keepUnitLoads();
    if (rcb.ianal >= 3) DC0326();
    deadLoadStresses();
  }
}

Outcome problem() {
  float unused = 0.0f;
  DC0908(0, unused);
  cst.card15 = 1;
  DC0301();
  if (rcb.status == 2) return Outcome::Error;
  if (rcb.status == 3) return Outcome::Final;
  DPAGE(-1);
  IPRTC3(44) = rdb.crackingMode;
  if (rdb.io(13) != 0) IPRTC3(53) = 1;
  if (IPRTC3(45) != 0) {
    DC0302();
    if (rcb.status > 0) return Outcome::Error;
  }
  if (IPRTC3(40) == 0) {
    DC0303();
    if (rcb.status == 0) return Outcome::Error;
  }
  cant.leftCount = 0;
  cant.rightCount = 0;
  rcb.icomm(12) = 1;
  DC0306();
  if (rcb.status == 2) return Outcome::Error;

  mins.worked.fill(0);
  keptLoads = FArray<KeptUnitLoads, kMaxCantileverNumber>{};
  // The foundation constants as read: none scaled by crack ratios yet.
  prob.constantsScaled.fill(0);
  if (!cantileverLoop()) return Outcome::Error;

  writeLead(ultape::kClosingLead);
  minimumTable();
  DC0336();
  if (MLTLDS != 0) {
    DC0327();
    if (rcb.status > 0) return Outcome::Error;
  }
  units::tape(prob.inputTape).rewind();
  outputTape().rewind();
  return IPRTC3(59) > 0 ? Outcome::NextProblem : Outcome::Final;
}

// After an error with digit 59 set: passes over cards up to the next skip
// mark. True when a problem follows; false when the problem's cards end
// first (the end card stays for the run driver).
bool skipToNextProblem() {
  for (;;) {
    Card card = cardUnit().read();
    if (endOfProblemCards(card)) {
      cardUnit().backspace();
      return false;
    }
    const int32_t mark = readIntOr(card, 77, 4, -1);
    if (mark == kSkipMark) return true;
    if (mark == kAbandoned) endRun(0);
  }
}

}  // namespace

void DC0300() {
  rdb.cardUnit = units::kWorkingCopy;
  prob.inputTape = 3;
  prob.outputTape = 4;
  if (rdb.crackingMode == 1 || rdb.io(14) == 1) rdb.cardUnit = kRecycleDeck;

  for (;;) {
    Outcome o = problem();
    if (o == Outcome::NextProblem) continue;
    if (o == Outcome::Error) {
      abandonmentMessage();
      rcb.problem = kAbandoned;
      if (IPRTC3(59) != 0) {
        if (skipToNextProblem()) continue;
        return;
      }
    }
    break;
  }
  if (cst.finalPage > 0) finalPage();
  if (IPRTC3(58) != 0) endRun(0);
}

}  // namespace korva::link3
