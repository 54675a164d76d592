// DC1000, the driver of link 10: control card 1-10, the uncracked section
// tables of the first cracking cycle, the stress reload, the cracking cycle
// and the maximum and minimum stress tables, then the link's time.
#include <string>

#include "common/card.h"
#include "common/clocks.h"
#include "common/crack_sections.h"
#include "common/node_tables.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/stress_tables.h"
#include "common/units.h"
#include "crack/crack_cards.h"
#include "crack/crack_state.h"
#include "crack/crack_steps.h"
#include "crack/link10_driver.h"
#include "crack/link10_edits.h"
#include "crack/stress_reload.h"
#include "crack/stress_summaries.h"

namespace korva::link10 {

namespace {

constexpr int32_t kAbandoned = 9898;
constexpr int32_t kThisLink = 10;

// Card 1-10 from unit IN: false, with its message, when the format or link
// number is wrong. The end of the problem's cards reads as a blank card and
// stays for the run driver.
bool readControlCard(OptionDigits& IOC) {
  const Card card = nextCard();
  const int32_t format = readIntOr(card, 1, 1, -1);
  if (format != 1) {
    blankLines(2);
    printLine(" THE FORMAT NUMBER WAS NOT PUNCHED CORRECTLY IN COL.1- IT SHOULD HAVE BEEN -1-, THE PROGRAM RECEIVED" +
              I(format, 2));
    return false;
  }
  const int32_t link = readIntOr(card, 4, 2, -1);
  if (link != rcb.link) {
    blankLines(2);
    printLine(
        " THE LINK NUMBER WAS NOT PUNCHED CORRECTLY INCOLS.4-5- IT SHOULD HAVE BEEN -10-, THE PROGRAM RECEIVED ," +
        I(link, 3));
    return false;
  }
  for (int k = 1; k <= 60; ++k) IOC(k) = readInt(card, 10 + k, 1);
  // In the automatic cracking mode every pass is a cracking cycle, and the
  // run driver, not a cycle card, gives the cycle number and controls.
  if (rdb.crackingMode != 0) {
    IOC(1) = 1;
    IOC(12) = 0;
  }
  return true;
}

// The counts of the stress tables in memory (link 8's or a reload's):
// false, with its line, when they are not those of a dam, as when link 8 has
// not run.
bool tablesInPlace() {
  const int32_t imin = IMIN, imax = IMAX, ld = LD, noat = NOAT, n = IDXM1;
  if (imin >= 1 && imin <= imax && imax <= 25 && ld >= imin && ld <= imax && noat >= 1 && noat <= 12 && n >= 1 &&
      n <= kNodes)
    return true;
  DPAGE(3);
  blankLines(2);
  printLine(" LINK 10 FINDS NO STRESS TABLES OF A DAM IN MEMORY (LINK 8 HAS NOT RUN). THE PROBLEM IS ABANDONED.");
  return false;
}

// The thicknesses and centres of gravity before cracking, kept for the
// cracked sections of later cycles, printed with the concrete-weight
// moments.
void keepUncrackedTables(CrackCycle& crack, const NodeTables& nodes, const StressTables& st,
                         const CrackSectionTables& crackSections, CarriedCrackState& carried) {
  const int32_t idxm1 = IDXM1, imin = IMIN, imax = IMAX, ld = LD, noat = NOAT;
  for (int32_t i = 1; i <= idxm1; ++i) carried.ORIGT(i) = st.ZT(i);
  DPAGE(-1);
  for (int32_t k = imin; k <= imax; ++k) {
    DPAGE(noat + 5);
    printLine("");
    printLine(X(50) + "ORIGINAL CANTILEVER THICKNESSES");
    printLine(X(58) + "CANTILEVER" + I(k - ld + 20, 4));
    printLine(X(52) + "ELEV." + X(16) + "THICKNESS");
    printLine("");
    for (int32_t j = 1; j <= nodes.NODEC(1, k) + 1; ++j) {
      const int32_t p = nodes.MCTL1(k) + j;
      printLine(X(50) + F(st.ELEV(p), 8, 2) + X(14) + F(carried.ORIGT(p), 8, 2));
    }
  }
  crack.ORIGMC = crackSections.ZMCNWGT;
  DPAGE(-1);
  for (int32_t k = imin; k <= imax; ++k) {
    const int32_t c = k - ld + 20;
    DPAGE(noat + 5);
    blankLines(2);
    printLine(X(33) + "ORIGINAL MOMENT DUE TO CONCRETE AND TOTAL MOMENT BEFORE CRACKING");
    printLine(X(57) + "CANTILEVER" + I(c, 4));
    printLine(X(35) + "ELEV." + X(13) + "CONC. MOMENT" + X(16) + "TOTAL MOMENT");
    printLine("");
    for (int32_t j = 1; j <= nodes.NODEC(1, k) + 1; ++j) {
      const int32_t p = nodes.MCTL1(k) + j;
      printLine(X(31) + F(st.ELEV(p), 8, 2) + X(12) + E(crack.ORIGMC(c, j), 16, 8) + X(12) + E(crack.TOTMOM(p), 16, 8));
    }
  }
  for (int32_t i = 1; i <= idxm1; ++i) carried.ORIGLG(i) = st.ZLG(i);
  carried.uncrackedKept = 1;
}

}  // namespace

void DC1000(ProblemTables& tables) {
  Work w{};
  runLink10(w, tables);
}

void runLink10(Work& w, ProblemTables& tables) {
  const OptionDigits& IOC = w.IOC;
  rcb.prognm.set("   STRESS ANALIZER PROGRAM    ");
  rcb.link = kThisLink;
  float seconds = 0.0f;
  DC0908(0, seconds);

  IN = units::kWorkingCopy;
  IOUT = units::kListing;
  if (rdb.crackingMode != 0) IN = 11;
  if (rdb.io(14) == 1) IN = rdb.recycleUnit;

  if (!readControlCard(w.IOC)) {
    rcb.problem = kAbandoned;
    return;
  }
  if (rdb.cracking.cycle == 1 && rdb.crackingMode != 0) {
    if (!tablesInPlace()) {
      rcb.problem = kAbandoned;
      return;
    }
    keepUncrackedTables(w.crack, tables.nodes, tables.st, tables.crackSections, tables.cycle.carried);
  }
  if (IOC(11) != 0) {
    if (!reloadStresses(tables.nodes, tables.st)) {
      rcb.problem = kAbandoned;
      return;
    }
    w.thisRun.reloaded = 1;
  }
  if ((IOC(1) != 0 || IOC(2) != 0) && !tablesInPlace()) {
    rcb.problem = kAbandoned;
    return;
  }
  DPAGE(-1);
  if (IOC(1) != 0)
    DC1007(w, tables.nodes, tables.st, tables.crackSections, tables.deflectionMaxima, tables.cycle.carried);
  if (IOC(2) != 0) DC1010(w, tables.nodes, tables.st);

  DC0908(2, seconds);
  DPAGE(-1);
  blankLines(2);
  printLine(" TIME REQUIRED FOR THE STRESS ANALIZER PROGRAM" + F(seconds, 6, 2));
}

}  // namespace korva::link10
