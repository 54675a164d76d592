// DC0300, link 3, the cantilever link: its problem loop and its cantilever
// loop, the lead records of the cantilever part of the unit-load tape, the
// minimum dead-load stress table on the listing and the plot file, the
// final page and the error exit with its skip to the next problem.
#include <memory>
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
bool workUnitLoads(Work& w, const CrackSectionTables& crackSections, bool records) {
  const bool adjusted = w.cant.IADJ == 1;
  // The cracking mode works the unit loads on the cracked sections.
  const bool cracked = IPRTC3(44) != 0;
  const int32_t n = w.cant.recordCount();
  w.loop.rework = 0;
  w.tabs.baseScaled = 0;
  for (;;) {
    w.loop.radialOffset = 0;
    w.loop.tangentialOffset = 0;
    w.loop.eccentricityOffset = 0;
    w.loop.unitLoad = 0;
    w.cant.N = w.cant.M - 1;
    // The top deflections of this cantilever only (a radial analysis
    // leaves the tangential ones unset).
    w.tabs.TOPDR = PerLoad{};
    w.tabs.TOPDTN = PerLoad{};
    w.tabs.TOPDTS = PerLoad{};
    if (n - 1 <= 0) {
      // No unit load is worked: the base forces of the lone load point are
      // zero, and an adjusted cantilever writes its unit-load records as
      // 1 x 1 tables of zeros, which the data-organization link reads.
      w.tabs.BASEM(1) = 0.0f;
      w.tabs.BASEV(1) = 0.0f;
      w.tabs.BASEH(1) = 0.0f;
      if (adjusted) {
        for (Table* t : {&w.tabs.TDR, &w.tabs.TM, &w.tabs.TV, &w.tabs.TDTAN, &w.tabs.TDTST, &w.tabs.TTECC, &w.tabs.TH})
          (*t)(1) = 0.0f;
        if (records) {
          DC0317(w);
          if (rcb.ianal >= 3) DC0318(w);
        }
      }
      return true;
    }
    for (int J = w.cant.NAUG + 1; J <= w.cant.M; ++J) {
      w.loop.J = J;
      if (w.cant.INDIC(w.cant.M - J + 1) != 0) continue;
      w.loop.unitLoad += 1;
      DC0310(w);
      if (adjusted) DC0311(w, crackSections, 0, cracked ? w.crack.PA : w.cant.A, cracked ? w.crack.FZI : w.cant.ZI);
      if (rcb.ianal < 3) {
        if (adjusted && IPRTC3(27) > 0) DC0312(w);
        continue;
      }
      DC0313(w);
      if (!adjusted) continue;
      const Points& XA = cracked ? w.crack.PA : w.cant.A;
      const Elevations& XI = cracked ? w.crack.PZI : w.cant.ZI;
      DC0314(w, crackSections, 0, XA, XI, w.tabs.H, w.tabs.DTAN, w.tabs.TDTAN, w.tabs.TH, 0);
      DC0344(w, crackSections, 0, XA, XI, w.tabs.H, w.tabs.DTST, w.tabs.TDTST, 0);
      if (cracked) DC0315(w, 0, w.crack.PUSP, w.crack.PZLG, w.crack.PCTO);
      else DC0315(w, 0, w.cant.USP, w.cant.ZLG, w.prob.CTO);
      if (rcb.status != 1) return false;
      if (IPRTC3(16) > 0) DC0316(w);
      w.loop.tangentialOffset += n;
    }
    if (!adjusted) return true;
    rcb.status = 1;
    DC0319(w);
    if (rcb.status == 2) continue;
    if (records) {
      DC0317(w);
      if (rcb.ianal >= 3) DC0318(w);
    }
    return true;
  }
}

void abutmentRecord(Work& w) {
  if (IPRTC3(44) != 0) DC0325(w, w.crack.FA, w.crack.FT, w.crack.FZI, w.crack.PZI, w.crack.FZLG, w.crack.PZLG);
  else DC0325(w, w.cant.A, w.cant.CT, w.cant.ZI, w.cant.ZI, w.cant.ZLG, w.cant.ZLG);
}

void writeLead(const Work& w, int32_t number) {
  ultape::CantileverLead lead;
  lead.number = number;
  lead.based = w.cant.IBASED;
  lead.adjusted = w.cant.IADJ;
  lead.NREAL = w.cant.NREAL;
  lead.c = w.cant.recordCount();
  ultape::writeCantileverLead(units::tape(w.prob.outputTape), lead);
}

namespace {

constexpr int kRecycleDeck = 11;

CardUnit& cardUnit() { return units::cards(rdb.cardUnit); }
Tape& outputTape(const ProblemWords& prob) { return units::tape(prob.outputTape); }

std::string minimumRowText(const MinimumTables& mins, int i, int32_t number) {
  std::string row = X(17) + I(number, 3);
  if (mins.worked(i) == 0) return row;
  row += X(4) + F(mins.DELC(i), 8, 2) + X(4) + F(mins.DELS(i), 8, 2) + X(4) + F(mins.DMINS(i), 6, 0) + X(13) +
         F(mins.UELC(i), 8, 2) + X(4) + F(mins.UELS(i), 8, 2) + X(4) + F(mins.UMINS(i), 6, 0);
  return row;
}

void minimumTable(Work& w) {
  int rows = rcb.isym != 0 ? w.prob.NPTL : w.prob.NPTL + w.prob.NPTR;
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
    const int32_t number = i <= w.prob.NPTL ? i + 19 : w.prob.NPTL - i + 20;
    w.cant.number = number;
    const std::string row = minimumRowText(w.mins, i, number);
    plot.line(row);
    const bool starred = w.mins.worked(i) != 0 && (w.mins.DMINS(i) < -250.0f || w.mins.UMINS(i) < -100.0f);
    if (starred) printLine(" * * * * * * * * " + row.substr(17) + " * * * * * * * *");
    else printLine(row);
  }
}

void finalPage() {
  printLine(std::string("1 THIS IS THE FINAL PAGE OF OUTPUT FROM THE PROGRAM") + kLinkIdentification);
  printLine("1");
}

void abandonmentMessage(const ProblemWords& prob) {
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
void deadLoadStresses(Work& w) {
  float dmins = 0.0f, dels = 0.0f, delc = 0.0f, umins = 0.0f, uels = 0.0f, uelc = 0.0f;
  const int r = w.cant.number >= 20 ? w.cant.number - 19 : w.prob.NPTL + 20 - w.cant.number;
  const bool row = r >= 1 && r <= kMinimumRows;
  if (row) {
    dmins = w.mins.DMINS(r), dels = w.mins.DELS(r), delc = w.mins.DELC(r);
    umins = w.mins.UMINS(r), uels = w.mins.UELS(r), uelc = w.mins.UELC(r);
  }
  DC0305(w, dmins, dels, delc, umins, uels, uelc);
  if (!row) return;
  w.mins.DMINS(r) = dmins, w.mins.DELS(r) = dels, w.mins.DELC(r) = delc;
  w.mins.UMINS(r) = umins, w.mins.UELS(r) = uels, w.mins.UELC(r) = uelc;
  w.mins.worked(r) = 1;
}

// The cantilever loop of the main loading. False after a failed step.
bool cantileverLoop(Work& w, CrackSectionTables& crackSections) {
  for (;;) {
    DC0307(w, crackSections);
    const int32_t s = rcb.status;
    if (s == 2) continue;
    if (s == 3) return true;
    if (s == 4) return false;
    writeLead(w, w.cant.number);
    DC0308(w.cant);
    if (w.cant.IADJ == 1) {
      if (IPRTC3(44) != 0)
        DC0309(w, w.crack.FA, w.crack.FT, w.crack.FZI, w.crack.PZI, w.crack.FZLG, w.crack.PZLG, w.cant.CT, w.crack.PT);
      else DC0309(w, w.cant.A, w.cant.CT, w.cant.ZI, w.cant.ZI, w.cant.ZLG, w.cant.ZLG, w.cant.CT, w.cant.CT);
    }
    if (!workUnitLoads(w, crackSections, true)) return false;

    DC0334(w, crackSections);
    if (rcb.status > 0) return false;
    abutmentRecord(w);
    keepUnitLoads(w);
    if (rcb.ianal >= 3) DC0326(w);
    deadLoadStresses(w);
  }
}

Outcome problem(Work& w, CrackSectionTables& crackSections, const SharedWords& shared) {
  float unused = 0.0f;
  DC0908(0, unused);
  w.cst.card15 = 1;
  DC0301(w);
  if (rcb.status == 2) return Outcome::Error;
  if (rcb.status == 3) return Outcome::Final;
  DPAGE(-1);
  IPRTC3(44) = rdb.crackingMode;
  if (rdb.io(13) != 0) IPRTC3(53) = 1;
  if (IPRTC3(45) != 0) {
    DC0302(w.prob);
    if (rcb.status > 0) return Outcome::Error;
  }
  if (IPRTC3(40) == 0) {
    DC0303(w.prob);
    if (rcb.status == 0) return Outcome::Error;
  }
  w.cant.leftCount = 0;
  w.cant.rightCount = 0;
  rcb.icomm(12) = 1;
  DC0306(w, shared);
  if (rcb.status == 2) return Outcome::Error;

  w.mins.worked.fill(0);
  w.keptLoads.fill(KeptUnitLoads{});
  // The foundation constants as read: none scaled by crack ratios yet.
  w.prob.constantsScaled.fill(0);
  if (!cantileverLoop(w, crackSections)) return Outcome::Error;

  writeLead(w, ultape::kClosingLead);
  minimumTable(w);
  DC0336(w);
  if (MLTLDS != 0) {
    DC0327(w, crackSections, shared);
    if (rcb.status > 0) return Outcome::Error;
  }
  units::tape(w.prob.inputTape).rewind();
  outputTape(w.prob).rewind();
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

void DC0300(ProblemTables& tables) {
  // Every call starts clean: no problem word, cantilever, table or minimum
  // of an earlier call reaches it.
  const auto w = std::make_unique<Work>();
  runCantileverLink(*w, tables);
}

void runCantileverLink(Work& w, ProblemTables& tables) {
  rdb.cardUnit = units::kWorkingCopy;
  if (rdb.crackingMode == 1 || rdb.io(14) == 1) rdb.cardUnit = kRecycleDeck;

  for (;;) {
    Outcome o = problem(w, tables.crackSections, tables.shared);
    if (o == Outcome::NextProblem) continue;
    if (o == Outcome::Error) {
      abandonmentMessage(w.prob);
      rcb.problem = kAbandoned;
      if (IPRTC3(59) != 0) {
        if (skipToNextProblem()) continue;
        return;
      }
    }
    break;
  }
  if (w.cst.finalPage > 0) finalPage();
  if (IPRTC3(58) != 0) endRun(0);
}

}  // namespace korva::link3
