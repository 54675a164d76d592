// DC1007, one cracking cycle, and DC1006, its handling of a cycle without
// solution: the cycle card, the history of the last two cycles on fort.8 and
// fort.9, the test of results beyond any dam, the entering table, the crack
// step with its listing, the cards, the recap on fort.16 and the
// end-of-cracking test.
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "common/card.h"
#include "common/card_unit.h"
#include "common/deflection_maxima.h"
#include "common/node_tables.h"
#include "common/page_control.h"
#include "common/physical_constants.h"
#include "common/run_control.h"
#include "common/stress_tables.h"
#include "common/units.h"
#include "crack/crack_cards.h"
#include "crack/crack_state.h"
#include "crack/crack_steps.h"
#include "crack/link10_edits.h"
#include "crack/stress_summaries.h"
#include "tapes/crack_history_tape.h"
#include "tapes/crack_point_file.h"
#include "tapes/cycle_recap_file.h"

namespace korva::link10 {

namespace {

constexpr int kCrackCardUnit = 12;
constexpr int kRecapUnit = 16;
constexpr int kCrackPointUnit = 21;
// A cracked dam is softer than the uncracked one, but a largest radial
// deflection more than this many times the uncracked dam's is a solution
// running away, not a dam.
constexpr float kDeflectionBound = 3.0f;

std::string fortName(int unit) { return "fort." + std::to_string(unit); }

// The cycle card: the card after card 1-10 on the unit that card came from.
void readCycleCard() {
  const Card card = nextCard();
  CrackingControls& c = rdb.cracking;
  c.cycle = readInt(card, 1, 5);
  c.failedRms = readInt(card, 6, 5);
  c.failedCycles = readInt(card, 11, 5);
  c.oscillations = readInt(card, 16, 5);
  c.crackThreshold = readReal(card, 21, 10, 5);
  c.stressTolerance = readReal(card, 31, 10, 5);
  c.relaxation = readReal(card, 41, 10, 5);
  c.stop = readInt(card, 51, 5);
}

// A line of words standing at the given columns (1-based).
std::string atColumns(const std::vector<std::pair<int, const char*>>& words) {
  std::string s;
  for (const auto& [col, w] : words) {
    if (static_cast<int>(s.size()) < col - 1) s.resize(static_cast<size_t>(col - 1), ' ');
    s += w;
  }
  return s;
}

void enteringTable(CrackCycle& crack, const NodeTables& nodes, const StressTables& st,
                   const CrackSectionTables& crackSections, CarriedCrackState& carried, int32_t cycle) {
  DPAGE(-5);
  blankLines(2);
  printLine(X(14) + "THICKNESSES, CRACK DEPTHS AND CANTILEVER NORMAL STRESSES UPON ENTERING LINK 10 ON CYCLE" +
            I(cycle, 3));
  printLine("");
  const char* label[2] = {crack.ICUR == 1 ? "NOW " : "LAST", crack.ICUR == 2 ? "NOW " : "LAST"};
  printLine(X(50) + label[0] + X(38) + label[1]);
  printLine(X(4) + "CANT NO." + X(2) + "ELEV." + X(5) + "THICKNESS" + X(3) + "CDU" + X(6) + "CDD" + X(8) + "SU" + X(9) +
            "SD" + X(8) + "CDU" + X(6) + "CDD" + X(8) + "SU" + X(9) + "SD");
  DC1003(crack, nodes, st, crackSections, carried, 3);
}

void crackListingHeading(int32_t cycle) {
  DPAGE(6);
  blankLines(2);
  printLine(X(30) + "CRACK LOCATIONS AND DEPTHS RESULTING FROM CYCLE" + I(cycle, 3) + " STRESSES");
  printLine("");
  printLine(X(32) + "CANTILEVER" + X(16) + "CRACK DEPTHS" + X(7) + "CHANGE");
  printLine(X(34) + "NUMBER" + X(2) + "ELEVATION" + X(3) + "UPSTREAM" + X(2) + "DOWNSTREAM" + X(4) + "IN CD");
}

void crackPointLine(const crackpoints::CrackPoint& p) {
  DPAGE(1);
  printLine(X(36) + I(p.cantilever, 2) + F(p.elevation, 11, 2) + F(p.upstreamDepth, 11, 2) +
            F(p.downstreamDepth, 11, 2) + F(p.change, 11, 2) + X(2) + std::string(p.label.c, 8));
}

// The crack points of the cycle from the crack-point file: all of them with
// digit 3 at 0, else on each face of each cantilever the one at the
// elevation the single-point reduction keeps.
void listCrackPoints(const Work& w, const CarriedCrackState& carried) {
  const CrackCycle& crack = w.crack;
  Tape& t = units::tape(kCrackPointUnit);
  crackpoints::CrackPoint p;
  if (w.IOC(3) == 0) {
    t.rewind();
    while (crackpoints::readCrackPoint(t, p) == TapeStatus::Ok) crackPointLine(p);
    return;
  }
  const int32_t imin = IMIN, imax = IMAX;
  for (int32_t k = imin; k <= imax; ++k) {
    const int32_t icant = k + crack.ICOFF;
    for (int32_t iface = 1; iface <= 2; ++iface) {
      t.rewind();
      while (crackpoints::readCrackPoint(t, p) == TapeStatus::Ok) {
        if (p.cantilever == icant && p.elevation == carried.POINT(icant, iface)) {
          crackPointLine(p);
          break;
        }
      }
    }
  }
}

// The history record of the cycle before: false, with its line, when it is
// missing or is not a record of this dam's points.
bool readHistory(CrackCycle& crack, int32_t readUnit, int32_t n) {
  history::HistoryRecord r;
  const TapeStatus s = history::readHistoryRecord(units::tape(readUnit), r, n);
  if (s != TapeStatus::Ok) {
    const char* why = s == TapeStatus::Missing ? "IS MISSING"
                      : s == TapeStatus::Short ? "IS SHORT"
                                               : "HOLDS MORE POINTS THAN THIS DAM";
    DPAGE(3);
    blankLines(2);
    printLine(" CYCLE" + I(rdb.cracking.cycle, 3) + " NEEDS THE HISTORY RECORD OF THE CYCLE BEFORE, WHICH " + why +
              " ON " + fortName(readUnit) + ". THE PROBLEM IS ABANDONED.");
    return false;
  }
  for (int32_t m = 1; m <= 2; ++m)
    for (int32_t f = 1; f <= 2; ++f)
      for (int32_t j = 1; j <= n; ++j) crack.CRKDEP(j, f, m) = r.depths(j, f, m);
  for (int32_t f = 1; f <= 2; ++f)
    for (int32_t j = 1; j <= n; ++j) crack.CNTSTR(j, f, crack.INXT) = r.stresses(j, f);
  crack.uncrackedDeflection = r.uncrackedDeflection;
  return true;
}

void writeHistory(const CrackCycle& crack, int32_t writeUnit, int32_t n) {
  history::HistoryRecord r;
  r.cycle = rdb.cracking.cycle;
  for (int32_t m = 1; m <= 2; ++m)
    for (int32_t f = 1; f <= 2; ++f)
      for (int32_t j = 1; j <= n; ++j) r.depths(j, f, m) = crack.CRKDEP(j, f, m);
  for (int32_t f = 1; f <= 2; ++f)
    for (int32_t j = 1; j <= n; ++j) r.stresses(j, f) = crack.CNTSTR(j, f, crack.ICUR);
  r.uncrackedDeflection = crack.uncrackedDeflection;
  history::writeHistoryRecord(units::freshTape(writeUnit), r, n);
}

std::string recapLine(const recap::RecapFigures& f) {
  return X(16) + I(f.cycle, 2) + F(f.relaxation, 8, 2) + F(f.largestDeflection, 10, 3) + F(f.largestArchStress, 9, 0) +
         F(f.increase, 8, 0) + F(f.decrease, 8, 0) + F(f.change, 9, 0) + F(f.cumulativeChange, 8, 0) +
         F(f.percentChange, 8, 1) + I(f.newPoints, 6) + I(f.revised, 6) + I(f.held, 6) + I(f.totalPoints, 6);
}

void recapHeading(int32_t cycle) {
  DPAGE(-(cycle + 6));
  blankLines(2);
  printLine(X(43) + "BRIEF RECAP OF CRACKING OPERATIONS");
  printLine("");
  printLine("");
  printLine(atColumns({{96, "NO. OF OLD"}}));
  printLine(atColumns({{74, "TOTAL"}, {98, "POINTS"}, {108, "TOTAL"}}));
  printLine(atColumns({{16, "CYCLE"},
                       {23, "RELAX"},
                       {30, "MAX.RAD."},
                       {40, "MAX ARCH"},
                       {50, "CRACK"},
                       {58, "CRACK"},
                       {66, "CRACK"},
                       {74, "CRACK"},
                       {90, "NEW"},
                       {103, "NOT"},
                       {108, "POINTS"}}));
  printLine(atColumns({{15, "NUMBER"},
                       {22, "FACTOR"},
                       {29, "DEFLECTION"},
                       {41, "STRESS"},
                       {48, "INCREASE"},
                       {57, "DECREASE"},
                       {66, "CHANGE"},
                       {74, "LENGTH"},
                       {82, "CHANGE"},
                       {90, "POINTS"},
                       {97, "REV."},
                       {103, "REV."},
                       {108, "CRACKED"}}));
}

// The recap with digit 15: the lines of the earlier cycles from fort.16,
// the record-length line, this cycle's record in place of the end record,
// and this cycle's line.
void cycleRecap(const CrackCycle& crack, const recap::RecapFigures& now, int32_t n) {
  Tape& t = units::tape(kRecapUnit);
  t.rewind();
  recapHeading(now.cycle);
  for (;;) {
    recap::RecapFigures old;
    const recap::RecapEntry e = recap::readRecapEntry(t, old);
    if (e == recap::RecapEntry::Figures) {
      printLine(recapLine(old));
      continue;
    }
    // The new record takes the place of what ends the recaps.
    if (e != recap::RecapEntry::Missing) t.backspace();
    if (e == recap::RecapEntry::Missing || e == recap::RecapEntry::Mark)
      printLine(" THE CYCLE RECAP FILE fort.16 HAS NO END RECORD: ITS END STANDS FOR IT.");
    if (e == recap::RecapEntry::Short)
      printLine(" THE CYCLE RECAP FILE fort.16 HOLDS A SHORT RECORD: IT STANDS FOR THE END RECORD.");
    break;
  }
  printLine(" RECORD LENGTH DATA " + I(n, 5) + I(crack.ICUR, 5) + I(4 * n + 13, 5));
  recap::RecapRecord r;
  r.figures = now;
  for (int32_t f = 1; f <= 2; ++f)
    for (int32_t j = 1; j <= n; ++j) {
      r.depths(j, f) = crack.CRKDEP(j, f, crack.ICUR);
      r.stresses(j, f) = crack.CNTSTR(j, f, crack.ICUR);
    }
  recap::writeRecapRecord(t, r, n);
  recap::writeRecapEnd(t);
  t.rewind();
  printLine(recapLine(now));
}

// The largest arch stress of the arch digit 15 names: SMAX when above
// |SMIN|, else -|SMIN|; 0 for an arch the dam does not have.
float largestArchStress(const OptionDigits& IOC, const NodeTables& nodes, const StressTables& st) {
  const int32_t arch = IOC(15);
  if (arch < 1 || arch > NOAT) return 0.0f;
  float smax = 0.0f, smin = 0.0f;
  DC1009(nodes, st, arch, smax, smin);
  return smax > std::fabs(smin) ? smax : -std::fabs(smin);
}

// Why the results of this cycle's analysis are beyond any dam, or "" when
// they are a dam's: a figure that its listing field cannot hold (the
// largest radial deflection of the adjustment, F12.9; a face stress of the
// stress tables, F7.0 in their unit), or a largest radial deflection more
// than three times the uncracked dam's.
std::string beyondAnyDam(const NodeTables& nodes, const StressTables& st, const DeflectionMaxima& deflectionMaxima,
                         float uncracked) {
  const float d = deflectionMaxima.DELMX(2, 1);
  if (!fitsListingField(d, 12, 9)) return "THE LARGEST RADIAL DEFLECTION" + E(d, 12, 4) + " FT DOES NOT FIT ITS FIELD";
  if (uncracked != 0.0f && std::fabs(d) > kDeflectionBound * std::fabs(uncracked))
    return "THE LARGEST RADIAL DEFLECTION" + F(d, 8, 3) + " FT IS OVER THREE TIMES THE UNCRACKED DAM'S" +
           F(uncracked, 8, 3) + " FT";
  const float k = st.stressFactor;
  const std::string unit = " " + std::string(st.unitLabel.c, 3);
  const int32_t noat = NOAT;
  for (int32_t a = 1; a <= noat; ++a)
    for (int32_t s = 1; s <= stresses::stationCount(nodes, a); ++s)
      for (const float v : {st.ASUS(s, a), st.ASDS(s, a), st.ASPFDS(s, a)})
        if (!fitsListingField(v * k, 7, 0))
          return "A STRESS OF ARCH" + I(a, 3) + E(v * k, 12, 4) + unit + " DOES NOT FIT ITS FIELD";
  const int32_t n = IDXM1;
  for (int32_t p = 1; p <= n; ++p)
    for (const float v : {st.CSUS(p), st.CSDS(p), st.CSPFUS(p), st.CSPFDS(p)})
      if (!fitsListingField(v * k, 7, 0))
        return "A CANTILEVER STRESS AT ELEVATION" + F(st.ELEV(p), 8, 2) + E(v * k, 12, 4) + unit +
               " DOES NOT FIT ITS FIELD";
  return "";
}

// Whether the analysis of this cycle has a solution: its adjustment met
// its limits and its results are a dam's (a line says why not).
bool hasSolution(const NodeTables& nodes, const StressTables& st, const DeflectionMaxima& deflectionMaxima,
                 int32_t cycle, float uncracked) {
  if (rdb.cracking.failedRms != 0) return false;
  const std::string why = beyondAnyDam(nodes, st, deflectionMaxima, uncracked);
  if (why.empty()) return true;
  DPAGE(3);
  blankLines(2);
  printLine(" THE RESULTS OF CYCLE" + I(cycle, 3) + " ARE BEYOND ANY DAM: " + why + ".");
  return false;
}

}  // namespace

void DC1006(Work& w, const NodeTables& nodes, const StressTables& st, const CrackSectionTables& crackSections,
            CarriedCrackState& carried, bool solved) {
  CrackingControls& c = rdb.cracking;
  if (!solved) {
    c.failedCycles += 1;
    if (c.failedCycles > 4) {
      blankLines(2);
      printLine(" THIS JOB IS BEING TERMINATED AT THE END OF THE" + I(c.cycle, 3) +
                " CYCLE BECAUSE A SOLUTION WAS NOT OBTAINED ON ANY OF THE LAST 4 CYCLES");
      c.stop = 1;
      rcb.status = 2;
      return;
    }
    DPAGE(6);
    printLine(X(17) + " A SOLUTION WAS NOT OBTAINED DURING CYCLE" + I(c.cycle, 3) +
              " ALL CRACK DEPTHS WILL BE REDUCED BY ONE HALF");
    printLine("");
    printLine(X(38) + "CANTILEVER" + X(16) + "CRACK DEPTHS");
    printLine(X(40) + "NUMBER" + X(2) + "ELEVATION" + X(3) + "UPSTREAM" + X(2) + "DOWNSTREAM");
    DC1003(w.crack, nodes, st, crackSections, carried, 1);
    cardPass(w, nodes, st, true);
    rcb.status = 1;
    return;
  }
  if (c.failedCycles != 0) {
    c.failedCycles = 0;
    c.oscillations += 1;
    if (c.oscillations > 3) {
      blankLines(2);
      printLine(" THIS JOB IS BEING TERMINATED AT THE END OF THE" + I(c.cycle, 3) + "CYCLE.");
      printLine(" THE PROCEDURE SEEMS TO BE OSCILATING IN AND OUT OF THE NO SOLUTION CONDITION.");
      c.stop = 1;
      rcb.status = 2;
      return;
    }
  }
  rcb.status = 0;
}

void DC1007(Work& w, const NodeTables& nodes, const StressTables& st, const CrackSectionTables& crackSections,
            const DeflectionMaxima& deflectionMaxima, CarriedCrackState& carried) {
  const OptionDigits& IOC = w.IOC;
  CrackCycle& crack = w.crack;
  rdb.historyUnits(1) = 8;
  rdb.historyUnits(2) = 9;
  rdb.crackCardUnit = kCrackCardUnit;
  // The crack points start anew, and so do this cycle's history tape and,
  // on cycle 1, the recap: none of them is read.
  units::freshTape(kCrackPointUnit);
  if (IOC(12) == 0) units::cards(kCrackCardUnit).rewind();

  crack.ICOFF = 20 - LD;
  crack.NEWPTS = crack.NREV = crack.NNOTRV = 0;
  crack.CRKINC = crack.CRKDEC = 0.0f;
  if (IOC(12) != 0) readCycleCard();
  CrackingControls& c = rdb.cracking;
  if (c.relaxation == 0.0f) c.relaxation = 1.0f;

  const int32_t cycle = c.cycle;
  crack.ICUR = std::abs(cycle % 2) + 1;
  crack.INXT = 3 - crack.ICUR;
  const int32_t readUnit = 7 + crack.ICUR, writeUnit = 7 + crack.INXT;
  if (cycle != 1) units::tape(readUnit).rewind();
  const int32_t n = IDXM1;
  const int32_t cur = crack.ICUR, nxt = crack.INXT;

  bool solved = true;
  if (cycle == 1) {
    // A first cycle starts from an uncracked dam: no depths, no held points,
    // no point kept by the reduction of an earlier cycle. With a solution it
    // keeps the uncracked dam's largest radial deflection, the measure of
    // the later cycles.
    crack.CRKDEP = decltype(crack.CRKDEP){};
    carried.POINT = decltype(carried.POINT){};
    carried.ICNTADJ = decltype(carried.ICNTADJ){};
    carried.IPNTADJ = decltype(carried.IPNTADJ){};
    for (int32_t f = 1; f <= 2; ++f)
      for (int32_t j = 1; j <= n; ++j) crack.CNTSTR(j, f, nxt) = 0.0f;
    Tape& r = units::freshTape(kRecapUnit);
    recap::writeRecapEnd(r);
    r.rewind();
    solved = hasSolution(nodes, st, deflectionMaxima, cycle, 0.0f);
    crack.uncrackedDeflection = solved ? deflectionMaxima.DELMX(2, 1) : 0.0f;
  } else {
    if (!readHistory(crack, readUnit, n)) {
      c.convergence = kNotConverged;
      rcb.status = 1;
      rcb.problem = 9898;
      return;
    }
    solved = hasSolution(nodes, st, deflectionMaxima, cycle, crack.uncrackedDeflection);
  }
  // A cycle without a solution, the first one too, halves the depths (none
  // in the first) and counts for the stop rules.
  bool halved = false;
  if (cycle != 1 || !solved) {
    DC1006(w, nodes, st, crackSections, carried, solved);
    if (rcb.status == 2) {
      c.convergence = kNotConverged;
      rcb.status = 1;
      return;
    }
    halved = rcb.status == 1;
  }

  if (!halved) {
    for (int32_t j = 1; j <= n; ++j) {
      crack.CNTSTR(j, 1, cur) = st.CSUS(j) / kPsfPerPsi;
      crack.CNTSTR(j, 2, cur) = st.CSDS(j) / kPsfPerPsi;
    }
    if (IOC(13) != 0) enteringTable(crack, nodes, st, crackSections, carried, cycle);
    crackListingHeading(cycle);
    DC1003(crack, nodes, st, crackSections, carried, 2);
    if (IOC(3) == 1) DC1003(crack, nodes, st, crackSections, carried, 4);
    cardPass(w, nodes, st, false);
    listCrackPoints(w, carried);
  } else {
    // A cycle without solution has no stresses of its own.
    for (int32_t f = 1; f <= 2; ++f)
      for (int32_t j = 1; j <= n; ++j) crack.CNTSTR(j, f, cur) = 0.0f;
  }

  writeHistory(crack, writeUnit, n);

  recap::RecapFigures now;
  now.cycle = cycle;
  now.relaxation = c.relaxation;
  now.increase = crack.CRKINC;
  now.decrease = crack.CRKDEC;
  now.newPoints = crack.NEWPTS;
  now.revised = crack.NREV;
  now.held = crack.NNOTRV;
  now.totalPoints = crack.NEWPTS + crack.NREV + crack.NNOTRV;
  now.change = crack.CRKINC - crack.CRKDEC;
  carried.cumulativeChange = carried.cumulativeChange + now.change;
  now.cumulativeChange = carried.cumulativeChange;
  now.percentChange =
      carried.cumulativeChange == 0.0f ? 0.0f : std::fabs(now.change) / carried.cumulativeChange * 100.0f;
  if (IOC(15) != 0) {
    now.largestDeflection = deflectionMaxima.DELMX(2, 1);
    now.largestArchStress = largestArchStress(IOC, nodes, st);
    cycleRecap(crack, now, n);
  }

  // A cycle without a solution has not converged, whatever its counts.
  c.convergence = halved ? kNotConverged : crack.NEWPTS + crack.NREV;
  if (!halved && now.percentChange < 1.0f && IOC(5) == 1) carried.endOfCracking = 1;

  Tape& written = units::tape(writeUnit);
  written.endfile();
  if (rdb.crackingMode != 0) {
    // The file ends after this cycle's cards: a cycle that writes fewer
    // cards, or none, leaves none of the cycle before for link 3.
    CardUnit& cards = units::cards(kCrackCardUnit);
    cards.endfile();
    cards.rewind();
  }
  written.rewind();
  if (cycle != 1) units::tape(readUnit).rewind();
}

}  // namespace korva::link10
