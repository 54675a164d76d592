// DC0323, the initial-load record of an adjusted cantilever: the moment for
// stresses completed, the tables compacted to the real elevations and
// written, with its prints; DC0324, the earthquake record: the tangential
// shears of the concrete inertia and the tangential deflections they cause
// at the load points.
#include <string>

#include "cantilever/link3_common.h"
#include "cantilever/link3_listing.h"
#include "cantilever/link3_loads.h"
#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/units.h"
#include "tapes/cantilever_part.h"

namespace korva::link3 {

using fmt::F;
using fmt::I;
using fmt::X;

namespace {

void printBeforeCompaction(const Work& w) {
  const int M = w.cant.M;
  DPAGE(M + 10);
  blankLines(4);
  printLine(X(27) + "PRINT-OUT OF TAPE RECORD 5 (INITIAL DATA) FOR CANTILEVER NUMBER " + I(w.cant.number, 2));
  blankLines(1);
  printLine(X(7) + "ELEVATION" + X(15) + "INITIAL LOADING" + X(18) + "FORCES FOR STRESSES" + X(13) + "PRESSURES");
  printLine(X(21) + "MOMENT" + X(9) + "SHEAR" + X(7) + "RAD DEFL" + X(8) + "WEIGHT" + X(7) + "MOMENT" + X(6) +
            "AT US FACE" + X(4) + "AT DS FACE");
  printLine(X(10) + "(+0)" + X(9) + "(+10)" + X(9) + "(+8)" + X(10) + "(+0)" + X(10) + "(+8)" + X(9) + "(+10)" + X(10) +
            "(0)" + X(11) + "(0)");
  blankLines(1);
  for (int i = 1; i <= M; ++i) {
    const int k = M - i + 1;
    const int x = k - w.cant.NAUG;
    std::string row = X(7) + F(w.cant.ELEV(i), 8, 2) + X(4) + F(scaled(w.tabs.ZM(i), -10), 10, 7) + X(4) +
                      F(scaled(w.tabs.V(i), -8), 10, 7);
    row += x > 0 ? X(4) + F(w.tabs.DR(x), 11, 7) + X(4) : X(19);
    row += F(scaled(w.tabs.TW(k), -8), 10, 7) + X(4) + F(scaled(w.tabs.ZMC(k), -10), 10, 7) + X(4) +
           F(w.tabs.P(k), 10, 2) + X(4) + F(w.tabs.PD(k), 10, 2);
    printLine(row);
  }
}

}  // namespace

void DC0323(Work& w) {
  const int M = w.cant.M;
  for (int k = 1; k <= M; ++k) w.tabs.ZMC(k) += w.tabs.ZM(M - k + 1);
  if (IPRTC3(30) != 0) printBeforeCompaction(w);

  // The tables from the top keep the real elevations only.
  int L = M, t = 0;
  for (int p = 1; p <= w.cant.MREAL; ++p) {
    for (;;) {
      ++t;
      if (w.cant.INDIC(M - t + 1) == 0) break;
      for (Elevations* e : {&w.tabs.TW, &w.tabs.ZMC, &w.tabs.P, &w.tabs.PD})
        for (int q = p + 1; q <= L; ++q) (*e)(q - 1) = (*e)(q);
      L -= 1;
    }
  }
  // So does DR, numbered from the top of the grouted part.
  const int n = M - w.cant.NAUG;
  int c = 0;
  for (int x = 1; x <= n; ++x)
    if (w.cant.INDIC(n - x + 1) == 0) w.tabs.DR(++c) = w.tabs.DR(x);

  ultape::InitialLoads r;
  const int loadPoints = w.cant.recordCount();
  for (int k = 1; k <= loadPoints; ++k) r.DR(k) = w.tabs.DR(k);
  for (int k = 1; k <= w.cant.MREAL; ++k) {
    r.TW(k) = w.tabs.TW(k);
    r.ZMC(k) = w.tabs.ZMC(k);
    r.P(k) = w.tabs.P(k);
    r.PD(k) = w.tabs.PD(k);
  }
  ultape::writeInitialLoads(units::tape(w.prob.outputTape), r, loadPoints, w.cant.MREAL);

  if (IPRTC3(30) == 2) {
    for (int p = 1; p <= w.cant.MREAL; ++p) {
      printLine(X(7) + F(w.cant.RELEV(w.cant.MREAL - p + 1), 8, 2) + X(32) + F(w.tabs.DR(p), 11, 7) +
                F(scaled(w.tabs.TW(p), -8), 14, 7) + F(scaled(w.tabs.ZMC(p), -10), 14, 7) + F(w.tabs.P(p), 14, 2) +
                F(w.tabs.PD(p), 14, 2));
    }
  }
}

void DC0324(Work& w) {
  // The tangential shears renumbered from the top of the grouted part in a
  // table of their own: the radial unit-load table stays as the unit loads
  // left it, for the card loads of the additional loading conditions.
  Elevations shears;
  const int n = w.cant.M - w.cant.NAUG;
  for (int i = 1; i <= n; ++i) shears(n - i + 1) = w.tabs.H(i);
  int c = 0;
  for (int i = 1; i <= n; ++i) {
    if (w.cant.INDIC(n - i + 1) != 0) continue;
    ++c;
    shears(c) = shears(i);
    w.tabs.DTAN(c) = w.tabs.DTAN(i);
  }
  const int loadPoints = w.cant.recordCount();
  ultape::EarthquakeLoads r;
  for (int k = 1; k <= loadPoints; ++k) {
    r.TDR(k) = shears(k);
    r.DTAN(k) = w.tabs.DTAN(k);
  }
  ultape::writeEarthquakeLoads(units::tape(w.prob.outputTape), r, loadPoints);

  if (IPRTC3(31) != 0) {
    const int m = w.cant.loadPoints();
    DPAGE(m + 9);
    blankLines(4);
    printLine(X(24) + "INITIAL TANGENTIAL DEFLECTIONS DUE TO EARTHQUAKE FOR CANTILEVER NUMBER " + I(w.cant.number, 2));
    blankLines(1);
    printLine(X(41) + "ELEVATION" + X(5) + "THRUSTS" + X(6) + "TAN DEFLS");
    printLine(X(57) + "(+5)" + X(9) + "(-2)");
    blankLines(1);
    for (int i = 1; i <= m; ++i) {
      printLine(X(41) + F(w.cant.RELEV(m - i + 1), 8, 2) + X(4) + F(scaled(shears(i), -5), 10, 7) + X(4) +
                F(scaled(w.tabs.DTAN(i), 2), 10, 7));
    }
  }
}

}  // namespace korva::link3
