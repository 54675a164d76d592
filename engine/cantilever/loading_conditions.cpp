// DC0327: the additional loading conditions of a problem. Each condition
// that the arch link solved works every cantilever's initial loads again
// under the condition's water, grout, top of concrete, temperature and
// special loads, and appends its own part to the unit-load tape: the
// control record, per cantilever its lead, initial-load (and earthquake)
// and abutment records, and the closing lead record. The unit loads are
// those of the main loading, kept per cantilever; a cantilever whose load
// points or adjustment differ under the condition has them worked again
// (without unit-load records).
#include <cmath>
#include <string>

#include "cantilever/link3_common.h"
#include "cantilever/link3_listing.h"
#include "cantilever/link3_steps.h"
#include "common/card_unit.h"
#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"

namespace korva::link3 {

using fmt::E;
using fmt::F;
using fmt::I;
using fmt::X;

namespace {

// The option digits of the condition card, columns 27 to 42 in this order.
constexpr int kConditionDigits[16] = {2, 3, 5, 10, 18, 19, 25, 30, 31, 32, 33, 37, 38, 51, 6, 11};

// The run control words of the main loading that a condition replaces:
// those a condition takes from its job header, the temperature controls
// of its totals trailer and the option digits of its card.
struct MainLoading {
  ultape::JobHeader header;
  int32_t itemp2 = 0, itemp3 = 0, itemp5 = 0;
  FArray<int32_t, 60> digits;
};

MainLoading mainLoading() {
  MainLoading m;
  m.header = ultape::jobHeaderOf();
  m.itemp2 = rcb.itemp2;
  m.itemp3 = rcb.itemp3;
  m.itemp5 = rcb.itemp5;
  for (int k = 1; k <= 60; ++k) m.digits(k) = IPRTC3(k);
  return m;
}

// The main loading's words back in the block.
void restore(const MainLoading& m) {
  ultape::takeJobHeader(m.header);
  rcb.itemp2 = m.itemp2;
  rcb.itemp3 = m.itemp3;
  rcb.itemp5 = m.itemp5;
  for (int k = 1; k <= 60; ++k) IPRTC3(k) = m.digits(k);
}

// The condition card (format 10): special loads, sixteen option digits,
// the tail water and the linear temperature load at the base of the crown.
// False when it is not a format-10 card of link 3, or (named, reason 33)
// when it holds a value no dam can have.
bool readConditionCard(ProblemWords& prob) {
  CardUnit& cards = units::cards(rdb.cardUnit);
  Card card = cards.read();
  if (endOfProblemCards(card)) {
    cards.backspace();
    return false;
  }
  if (readIntOr(card, 1, 2, -1) != 10 || readIntOr(card, 5, 1, -1) != 3) return false;
  prob.ITAIL = readInt(card, 11, 1);
  prob.ICE = readInt(card, 12, 1);
  prob.ISILT = readInt(card, 13, 1);
  prob.IDYNEQ = readInt(card, 14, 1);
  prob.IALTER = readInt(card, 15, 1);
  for (int i = 0; i < 16; ++i) IPRTC3(kConditionDigits[i]) = readInt(card, 27 + i, 1);
  prob.TWELEV = readReal(card, 47, 11, 5);
  prob.TL03(1) = readReal(card, 58, 8, 3);
  // As the condition's listing and summary sheet show them.
  return cardValueShown(prob.TWELEV, 7, 1, card, 47, 11, "TAILWATER SURFACE ELEVATION", "10-3") &&
         cardValueShown(prob.TL03(1), 8, 3, card, 58, 8, "LINEAR TEMPERATURE LOAD AT THE BASE OF THE CROWN", "10-3");
}

void takeConditionWords(Work& w, int j) {
  ultape::takeJobHeader(w.cond.header(j));
  rcb.itemp2 = w.cond.IQTEMP(1, j);
  rcb.itemp3 = w.cond.IQTEMP(2, j);
  rcb.itemp5 = w.cond.IQTEMP(3, j);
  for (int k = 1; k <= 12; ++k) w.prob.TL03(k + 1) = w.cond.QTL03(k, j);
}

void conditionListing(const ProblemWords& prob, int j) {
  DPAGE(18);
  blankLines(3);
  printLine(X(5) + "ADDITIONAL LOADING CONDITION NUMBER" + I(j, 3) + " IS DEFINED AS ");
  blankLines(2);
  printLine(X(6) + "RESERVOIR WATER SURFACE ELEVATION=" + F(WSEL, 8, 2));
  blankLines(1);
  printLine(X(6) + "TAIL WATER ELEVATION=" + F(prob.TWELEV, 8, 2));
  blankLines(1);
  printLine(X(6) + "GROUT ELEVATION=" + F(GRTEL, 8, 2));
  blankLines(1);
  printLine(X(6) + "TOP OF CONCRETE ELEVATION=" + F(TOFCON, 8, 2));
  blankLines(1);
  printLine(X(6) + "THE TEMPERATURE CONTROLS ARE SET AS  ITEMP2=" + I(rcb.itemp2, 2) + ", ITEMP3=" + I(rcb.itemp3, 2) +
            ", ITEMP5=" + I(rcb.itemp5, 2));
  blankLines(1);
  printLine(X(6) + "SPECIAL LOADING INDICATORS ARE SET AS  ITAIL=" + I(prob.ITAIL, 2) + ", ICE=" + I(prob.ICE, 2) +
            ", ISILT=" + I(prob.ISILT, 2) + ",IDYNEQ=," + I(prob.IDYNEQ, 2) + ", IALTER=" + I(prob.IALTER, 2));
  if (rcb.itemp3 == 0) return;
  DPAGE(prob.NCTO + 7);
  blankLines(3);
  printLine(X(48) + "LINEAR TEMPERATURE LOADING");
  printLine(X(48) + "FOR THIS CONDITION IS ");
  blankLines(1);
  printLine(X(48) + "ELEVATION" + X(5) + "LOAD");
  for (int k = 1; k <= prob.NCTO; ++k) printLine(X(48) + F(prob.CELEV(k), 8, 2) + X(4) + F(prob.TL03(k), 8, 3));
}

// The projection of a face at a surface, on the straight line through the
// two section points of the half interval that holds it, below elevation
// k (the lowest elevation above the surface, or the top): at an arch
// elevation it is that elevation's own point.
float faceAt(const Cantilever& cant, float surface, int32_t above, bool downstream) {
  const int M = cant.M;
  int k = M - above + 1;
  if (k > M) k = M;
  const float mid = cant.ELEV(k) - cant.DZO2(k);
  const bool upper = surface > mid;
  const int pa = upper ? 2 * k - 1 : 2 * k - 2;
  const float ea = upper ? cant.ELEV(k) : mid;
  const float eb = upper ? mid : cant.ELEV(k - 1);
  auto at = [&](int p) { return downstream ? cant.CT(p) - cant.USP(p) : cant.USP(p); };
  const float P1 = at(pa), P0 = at(pa - 1);
  const float p = P1 + (P0 - P1) / (ea - eb) * (ea - surface);
  if (IPRTC3(14) > 0)
    printLine(X(4) + E(P1, 14, 7) + X(4) + E(P0, 14, 7) + X(4) + E(ea, 14, 7) + X(4) + E(eb, 14, 7) + X(4) +
              E(p, 14, 7));
  return p;
}

// The projections at the condition's water surfaces. A surface at or below
// the base keeps the value read with the cantilever; a reservoir above the
// top is taken at the top, as the geometry link takes it.
void surfaceProjections(Work& w) {
  const int M = w.cant.M;
  const float wsel = WSEL;
  if (M >= 2 && !(wsel <= w.cant.ELEV(1))) {
    const bool over = !(wsel <= w.cant.ELEV(M));
    w.cant.WSUSP = faceAt(w.cant, over ? w.cant.ELEV(M) : wsel, over ? 1 : w.cant.NAWS, false);
  }
  if (w.prob.ITAIL != 0 && M >= 2 && w.prob.TWELEV > w.cant.ELEV(1)) w.cant.DSPTWS = faceAt(w.cant, w.prob.TWELEV, w.cant.NATWS, true);
}

// The main loading's unit loads of the current cantilever, or the unit
// loads worked again when they do not fit the condition. False after a
// failed step.
bool unitLoadsOfTheMainLoading(Work& w, const CrackSectionTables& crackSections) {
  const KeptUnitLoads* k = w.cant.number >= 1 && w.cant.number <= kMaxCantileverNumber ? &w.keptLoads(w.cant.number) : nullptr;
  if (k == nullptr || k->kept == 0 || k->n != w.cant.loadPoints() || k->IADJ != w.cant.IADJ)
    return workUnitLoads(w, crackSections, false);
  w.tabs.TV = k->TV;
  w.tabs.TM = k->TM;
  w.tabs.TH = k->TH;
  w.tabs.TDR = k->TDR;
  w.tabs.TDTAN = k->TDTAN;
  w.tabs.BASEM = k->BASEM;
  w.tabs.BASEV = k->BASEV;
  w.tabs.baseScaled = 1;
  return true;
}

// The cantilevers of one condition, to the closing lead record. False
// after a failed step.
bool conditionCantilevers(Work& w, CrackSectionTables& crackSections) {
  for (;;) {
    DC0307(w, crackSections);
    const int32_t s = rcb.status;
    if (s == 2) continue;
    if (s == 3) break;
    if (s == 4) return false;
    surfaceProjections(w);
    w.cant.NREAL = w.cant.MREAL - 1;
    writeLead(w, w.cant.number);
    DC0308(w.cant);
    if (!unitLoadsOfTheMainLoading(w, crackSections)) return false;
    DC0334(w, crackSections);
    if (rcb.status > 0) return false;
    abutmentRecord(w);
  }
  writeLead(w, w.cant.number);
  DC0336(w);
  return true;
}

// The conditions one after the other: 0 when each was worked or skipped, 1
// after a refused card or a failed step.
int32_t workConditions(Work& w, CrackSectionTables& crackSections, const SharedWords& shared) {
  const int conditions = MLTLDS;
  for (int j = 1; j <= conditions; ++j) {
    if (!readConditionCard(w.prob)) return 1;
    if (w.cond.IQSKIP(j) == 0) {
      DPAGE(60);
      blankLines(3);
      printLine(" APPARENTLY THE ARCH PROGRAM SKIPPED ADDITIONAL LOAD CONDITION NUMBER" + I(j, 4));
      continue;
    }
    takeConditionWords(w, j);
    DPAGE(-1);
    if (IPRTC3(11) != 0) conditionListing(w.prob, j);

    // The geometry input from its first cantilever again: past the head of
    // the geometry tape, or from the start of the card-mode tape.
    if (IPRTC3(40) != 0) {
      if (!passGeometryTapeHead(w.prob)) return 1;
    } else {
      units::tape(w.prob.inputTape).rewind();
    }

    // In the cracking mode every condition sees the cracks of the cycle:
    // the main loading has read the crack-card file to its end.
    if (IPRTC3(44) != 0) units::cards(rdb.crackCardUnit).rewind();
    w.cant.leftCount = 0;
    w.cant.rightCount = 0;
    DC0306(w, shared);
    if (rcb.status > 1) return 1;
    if (!conditionCantilevers(w, crackSections)) return 1;
  }
  return 0;
}

}  // namespace

void keepUnitLoads(Work& w) {
  if (w.cant.number < 1 || w.cant.number > kMaxCantileverNumber) return;
  KeptUnitLoads& k = w.keptLoads(w.cant.number);
  k.kept = 1;
  k.n = w.cant.loadPoints();
  k.IADJ = w.cant.IADJ;
  k.TV = w.tabs.TV;
  k.TM = w.tabs.TM;
  k.TH = w.tabs.TH;
  k.TDR = w.tabs.TDR;
  k.TDTAN = w.tabs.TDTAN;
  k.BASEM = w.tabs.BASEM;
  k.BASEV = w.tabs.BASEV;
}

void DC0327(Work& w, CrackSectionTables& crackSections, const SharedWords& shared) {
  int32_t status = 0;
  {
    // Links 5 to 8 analyse the main loading, and the abandonment message
    // after a refused condition names it: its words are put back whichever
    // way the conditions end.
    const RestoredOnExit mainWords(mainLoading(), restore);
    status = workConditions(w, crackSections, shared);
  }
  rcb.status = status;
}

}  // namespace korva::link3
