// Loads given on format-8 cards at the load points of the current
// cantilever: DC0338 reads one card per load point (from the top), from the
// card unit, the case file of a multi-case run or unit 17; DC0339 turns a
// load distribution into forces and deflections with the cantilever's
// unit-load tables; DC0340 applies the first values as radial and the
// second as tangential loads, DC0304 the values of column IDYNEQ as radial
// loads.
#include <cmath>
#include <string>

#include "cantilever/link3_common.h"
#include "cantilever/link3_listing.h"
#include "cantilever/link3_loads.h"
#include "common/card_unit.h"
#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"

namespace korva::link3 {

using fmt::A;
using fmt::E;
using fmt::F;
using fmt::I;
using fmt::X;

namespace {

constexpr int kCaseFile = 18;
constexpr int kRestartCards = 17;
const char* const kQuantity[] = {"MOMENTS ", "THRUSTS ", "SHEARS  ", "RAD.DEF.", "TAN.DEF."};
const char* const kQuantityNamed[] = {"MOMENTS", "THRUSTS", "SHEARS", "RADIAL DEFLECTIONS", "TANGENTIAL DEFLECTIONS"};

}  // namespace

void DC0338(Work& w, PerLoad& ZLOAD1, PerLoad& ZLOAD2) {
  const int n = w.cant.loadPoints();
  // The card unit, blanks as zeros; the case file or unit 17, blanks
  // ignored.
  const bool multiCase = rdb.io(14) == 1;
  const bool deck = rdb.restart == 0 && !multiCase;
  CardUnit& cards = units::cards(deck ? rdb.cardUnit : multiCase ? kCaseFile : kRestartCards);
  for (int m = 1; m <= n; ++m) {
    Card card = cards.read();
    if (deck && endOfProblemCards(card)) cards.backspace();
    const int32_t format = readIntOr(card, 1, 1, -1);
    w.prob.auxiliary = readIntOr(card, 2, 3, w.prob.auxiliary);
    const int32_t number = readIntOr(card, 9, 2, -1);
    const float expected = w.cant.RELEV(n - m + 1);
    float elevation = 0.0f;
    bool ok = format == 8 && number == w.cant.number;
    if (ok) {
      elevation = deck ? readReal(card, 11, 8, 2) : readRealBlanksIgnored(card, 11, 8, 2);
      if (!cardValueShown(elevation, 8, 2, card, 11, 8, "ELEVATION", "8 OF CANTILEVER" + I(w.cant.number, 3))) {
        rcb.status = 1;
        return;
      }
      ok = elevation == expected;
    }
    if (!ok) {
      blankLines(2);
      printLine(X(10) + (deck ? "A PROBLEM OCCURRED WHEN READING THE DATA CARDS IN SR 38"
                              : "A PROBLEM OCCURRED WHEN READING THE DATA TAPE  IN SR 38"));
      printLine(X(12) + "FORMAT EXPECTED=  8 - FORMAT READ=" + I(format, 3));
      printLine(X(12) + "CANTILEVER EXPECTED=" + I(w.cant.number, 3) + " -" + " CANTILEVER READ=" + I(number, 3));
      printLine(X(12) + "ELEVATIONEXPECTED=," + F(expected, 8, 2) + " -" + " ELEVATION READ=" + F(elevation, 8, 2));
      rcb.status = 1;
      return;
    }
    ZLOAD1(m) = deck ? readReal(card, 19, 9, 3) : readRealBlanksIgnored(card, 19, 9, 3);
    ZLOAD2(m) = deck ? readReal(card, 28, 9, 3) : readRealBlanksIgnored(card, 28, 9, 3);
    // A load is written in its field's own layout: one that no layout of
    // the field can hold is no load a dam can carry.
    const std::string name = "8 OF CANTILEVER" + I(w.cant.number, 3) + " AT ELEVATION" + F(elevation, 9, 2);
    if (!cardValueShown(ZLOAD1(m), 9, 3, card, 19, 9, "LOAD IN COLUMNS 19-27", name) ||
        !cardValueShown(ZLOAD2(m), 9, 3, card, 28, 9, "LOAD IN COLUMNS 28-36", name)) {
      rcb.status = 1;
      return;
    }
  }
  rcb.status = 0;
}

void DC0339(const Cantilever& cant, const PerLoad& load, const Table& unit, Elevations& force, int32_t type,
            int32_t order) {
  const int M = cant.M;
  const int n = cant.loadPoints();
  PerLoad rowElevation, rowForce;
  int c = 0;
  for (int k = 1; k <= M; ++k) {
    const float E0 = cant.ELEV(M - k + 1);
    bool found = false;
    for (int m = 1; m <= n && !found; ++m) found = cant.RELEV(n - m + 1) == E0;
    if (!found) continue;
    ++c;
    float R = 0.0f;
    for (int q = 1; q <= n; ++q) R += unit(c + (q - 1) * n) * load(q);
    rowElevation(c) = cant.RELEV(n - c + 1);
    rowForce(c) = R;
    float& sum = order == 0 ? force(k - cant.NAUG) : force(M - k + 1);
    sum += R;
    // Loads near the top of the range of a real can overflow the sum:
    // refused before they are listed or kept as loads.
    if (!std::isfinite(R) || !std::isfinite(sum)) {
      cantileverNotWorked(cant.number,
                          std::string("THE ") + kQuantityNamed[type - 1] +
                              " DUE TO THE LOADS OF ITS FORMAT-8 CARDS ARE NOT FINITE NUMBERS.",
                          E0);
      rcb.status = 1;
      return;
    }
  }
  if (IPRTC3(3) != 0) {
    DPAGE(n + 6);
    blankLines(2);
    printLine(X(35) + kQuantity[type - 1] + " DUE TO LOAD DISTRIBUTION SHOWN BELOW");
    printLine(X(50) + " CANTILEVER" + I(cant.number, 3));
    printLine(X(37) + "ELEV." + X(12) + "LOAD" + X(12) + kQuantity[type - 1]);
    for (int k = 1; k <= c; ++k)
      printLine(X(35) + F(rowElevation(k), 8, 2) + X(4) + E(load(k), 14, 4) + X(4) + E(rowForce(k), 14, 4));
  }
  rcb.status = 0;
}

void DC0340(Work& w) {
  // The radial and tangential load distributions, by load point from the
  // top.
  PerLoad sr40First, sr40Second;
  DC0338(w, sr40First, sr40Second);
  if (rcb.status != 0) {
    blankLines(2);
    printLine(X(10) + "ERROR OCCURRED DURING EXECUTION OF SR40");
    rcb.status = 1;
    return;
  }
  DC0339(w.cant, sr40First, w.tabs.TV, w.tabs.V, 3, 1);
  if (rcb.status == 0) DC0339(w.cant, sr40First, w.tabs.TM, w.tabs.ZM, 1, 1);
  if (rcb.status == 0) DC0339(w.cant, sr40Second, w.tabs.TH, w.tabs.H, 2, 1);
  if (rcb.status == 0) DC0339(w.cant, sr40First, w.tabs.TDR, w.tabs.DR, 4, 0);
  if (rcb.status == 0) DC0339(w.cant, sr40Second, w.tabs.TDTAN, w.tabs.DTAN, 5, 0);
}

void DC0304(Work& w) {
  PerLoad first, second;
  DC0338(w, first, second);
  if (rcb.status != 0) {
    blankLines(2);
    printLine(X(10) + "THIS PROBLEM OCCURRED DURING EXECUTION OF SR-4");
    rcb.status = 1;
    return;
  }
  FArray2<float, kMaxLoadPoints, 2> ZLOAD;
  for (int m = 1; m <= kMaxLoadPoints; ++m) {
    ZLOAD(m, 1) = first(m);
    ZLOAD(m, 2) = second(m);
  }
  PerLoad column;
  for (int m = 1; m <= kMaxLoadPoints; ++m) column(m) = ZLOAD(m, w.prob.IDYNEQ);
  DC0339(w.cant, column, w.tabs.TV, w.tabs.V, 3, 4);
  if (rcb.status == 0) DC0339(w.cant, column, w.tabs.TM, w.tabs.ZM, 1, 1);
  if (rcb.status == 0) DC0339(w.cant, column, w.tabs.TDR, w.tabs.DR, 4, 0);
}

}  // namespace korva::link3
