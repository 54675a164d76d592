// DC0321: the linear temperature loads of the current cantilever (a
// temperature difference varying linearly through the thickness), one per
// elevation, from cards 7-3 or from the crown table of loads by arch
// elevation, the loads not given filled in on straight lines by YINTER;
// and the radial deflections they cause, the curvature integrated twice
// from the base, added to DR.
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

using fmt::F;
using fmt::I;
using fmt::X;

void YINTER(float X0, const float* XTAB, const float* YTAB, int32_t I0, int32_t J, float& Y) {
  const float xi = XTAB[I0 - 1], yi = YTAB[I0 - 1];
  Y = yi + (YTAB[J - 1] - yi) / (XTAB[J - 1] - xi) * (X0 - xi);
}

namespace {

bool fail() {
  rcb.status = 0;
  return false;
}

void cardProblem(const Cantilever& cant) {
  blankLines(3);
  printLine(
      " WHILE READING CARD INPUT DESCRIBING THE LINEAR TEMPERATURE LOAD PORTION OF 05 TEMPREATURE FOR CANTILEVER" +
      I(cant.number, 3));
  printLine(" A PROBLEM OCCURED");
}

// Cards 7-3 of the cantilever, ending with its base card, into the loads
// XTL03 by elevation from the base (0.0: none given).
bool loadsFromCards(Work& w, Elevations& XTL03) {
  const int M = w.cant.M;
  CardUnit& cards = units::cards(rdb.cardUnit);
  for (;;) {
    Card card = cards.read();
    if (endOfProblemCards(card)) cards.backspace();
    const int32_t format = readIntOr(card, 1, 1, -1);
    if (format != 7) {
      cardProblem(w.cant);
      printLine(" THE FORMAT NUMBER WAS WRONG (" + I(format, 2) + ") IT SHOULD HAVE BEEN 7");
      return fail();
    }
    w.prob.auxiliary = readIntOr(card, 2, 3, w.prob.auxiliary);
    const int32_t number = readIntOr(card, 8, 2, -1);
    if (number != w.cant.number) {
      cardProblem(w.cant);
      printLine(" DATA FOR CANTILEVER" + I(number, 3) + " WAS READ");
      return fail();
    }
    const float elevation = readReal(card, 11, 10, 4);
    const float load = readReal(card, 21, 11, 5);
    int i = 0;
    for (int k = 1; k <= M && i == 0; ++k)
      if (w.cant.ELEV(k) == elevation) i = k;
    if (i == 0) {
      blankLines(3);
      printLine(" THERE IS NO ELEVATION IN THE ELEV TABLE CORRESPONDING TO" + F(elevation, 10, 2));
      std::string line;
      for (int k = 1; k <= M; ++k) {
        line += F(w.cant.ELEV(k), 12, 2);
        if (k % 10 == 0 || k == M) {
          printLine(line);
          line.clear();
        }
      }
      return fail();
    }
    XTL03(i) = load;
    if (elevation == w.cant.ELEV(1)) return true;
  }
}

// Loads of the crown table at the cantilever's elevations, the base load
// interpolated when the table has none there. kl is the lower bracket of
// that interpolation (0 when none was made).
bool loadsFromTable(const Work& w, Elevations& XTL03, int& kl) {
  const int M = w.cant.M;
  const int n = w.prob.NCTO;
  int k = 1;
  for (int j = 1; j <= M; ++j) {
    while (k < n && w.prob.CELEV(k) < w.cant.ELEV(j)) ++k;
    if (k <= n && w.prob.CELEV(k) == w.cant.ELEV(j)) {
      XTL03(j) = w.prob.TL03(k);
      ++k;
    } else {
      XTL03(j) = 0.0f;
    }
  }
  if (IPRTC3(38) == 2) {
    blankLines(11);
    for (int j = 1; j <= M; ++j) printLine(X(30) + F(w.cant.ELEV(j), 10, 2) + F(XTL03(j), 10, 2));
  }
  if (XTL03(1) != 0.0f) return true;
  int ku = 0;
  for (int i = 1; i <= n && ku == 0; ++i)
    if (w.prob.TL03(i) != 0.0f && w.prob.CELEV(i) > w.cant.ELEV(1)) ku = i;
  if (ku == 0) {
    blankLines(3);
    printLine(
        " WHILE ATTEMPTING TO COMPUTE THE TEMPERATURE LOAD AT THE BASE OF THIS CANTILEVER NO ELEVATION IN THE "
        "CELEV TABLE");
    printLine("WAS GREATER THAN," + F(w.cant.ELEV(1), 10, 2));
    return fail();
  }
  for (int i = ku - 1; i >= 1 && kl == 0; --i)
    if (w.prob.TL03(i) != 0.0f) kl = i;
  if (kl == 0) {
    blankLines(3);
    printLine(
        " WHILE ATTEMPTING TO COMPUTE THE TEMPERATURE LOAD AT THE BASE OF THIS CANTILEVER- ALL LOADS WERE ZERO "
        "BELOW THE ");
    printLine("UPPER BRACKETING LOAD AT POINT," + I(ku, 3));
    return fail();
  }
  YINTER(w.cant.ELEV(1), w.prob.CELEV.data(), w.prob.TL03.data(), kl, ku, XTL03(1));
  return true;
}

// The loads not given, on the straight line from the elevation below to
// the next given load above. The base keeps what it has.
bool fillIn(const Cantilever& cant, Elevations& XTL03) {
  const int M = cant.M;
  int q = 0;
  for (int l = 2; l <= M; ++l) {
    if (XTL03(l) != 0.0f) continue;
    if (q <= l) {
      q = l;
      do {
        ++q;
      } while (q <= M && XTL03(q) == 0.0f);
      if (q > M) {
        blankLines(3);
        printLine(
            " WHILE FILLING IN LOADS NOT GIVEN BY THE TL03 TABLE FOR THE XTL03 TABLE, NO NON-ZERO LOAD COULD BE "
            "FOUND IN THE XTL03 TABLE");
        printLine(" ABOVE ITEM NO." + I(l, 3));
        return fail();
      }
    }
    YINTER(cant.ELEV(l), cant.ELEV.data(), XTL03.data(), l - 1, q, XTL03(l));
  }
  return true;
}

}  // namespace

void DC0321(Work& w) {
  const int M = w.cant.M;
  // The linear temperature load at each elevation, from the base, and the
  // temperature deflection there (table).
  Elevations XTL03, QM;
  int kl = 0;
  const bool given = rcb.itemp5 != 0 ? loadsFromCards(w, XTL03) : loadsFromTable(w, XTL03, kl);
  if (!given || !fillIn(w.cant, XTL03)) return;

  const int n = M - w.cant.NAUG;
  float rho = rcb.c * XTL03(1) / w.cant.CT(1);
  float theta = 0.0f, delta = 0.0f;
  for (int j = 2; j <= n; ++j) {
    const float h = w.cant.DZO2(j);
    const int x = n - j + 1;
    const float rhoj = rcb.c * XTL03(j) / w.cant.CT(2 * j - 1);
    const float thetaj = theta + (rho + rhoj) * h;
    const float deltaj = delta + (thetaj + theta) * h;
    w.tabs.DR(x) += deltaj;
    QM(j) = deltaj;
    if (IPRTC3(35) != 0) {
      printLine(X(1) + "I=" + I(j, 3) + X(4) + "IX1= " + I(x, 2) + X(4) + "IX= " + I(kl, 2) + X(4) +
                "BRO(+6)= " + F(scaled(rho, 6), 10, 7) + X(4) + "URO(+6)= " + F(scaled(rhoj, 6), 10, 7) + X(4) +
                "DZO2= " + F(h, 6, 2) + X(4) + "BS(+4)= " + F(scaled(theta, 4), 10, 7));
      blankLines(1);
      printLine("US(+4)= " + F(scaled(thetaj, 4), 10, 7) + X(4) + "BDR(+0)= " + F(delta, 10, 8) + X(4) +
                "UDR(+0)= " + F(deltaj, 10, 8) + X(4) + "DR= " + F(w.tabs.DR(x), 10, 6) + X(4) +
                "TLO3= " + F(XTL03(j), 6, 2) + X(4) + "CT= " + F(w.cant.CT(2 * j - 1), 10, 4));
      blankLines(2);
    }
    rho = rhoj;
    theta = thetaj;
    delta = deltaj;
  }

  if (IPRTC3(38) != 0) {
    DPAGE(M - w.cant.NAUG + 7);
    blankLines(4);
    printLine(X(13) + "LINEAR TEMPERATURE LOADS AND RADIAL DEFLECTIONS RESULTING THERE FROM FOR CANTILEVER NUMBER " +
              I(w.cant.number, 2));
    blankLines(1);
    printLine(X(56) + "LINEAR" + X(7) + "RADIAL");
    printLine(X(44) + "ELEVATION" + X(4) + "TEMP" + X(6) + "DEFLECTION");
    printLine(X(57) + "LOAD");
    for (int j = 1; j <= n; ++j)
      printLine(X(44) + F(w.cant.ELEV(j), 8, 2) + X(4) + F(XTL03(j), 6, 2) + X(4) + F(QM(j), 10, 7));
  }
  rcb.status = 1;
}

}  // namespace korva::link3
