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

void printBeforeCompaction() {
  const int M = cant.M;
  DPAGE(M + 10);
  blankLines(4);
  printLine(X(27) + "PRINT-OUT OF TAPE RECORD 5 (INITIAL DATA) FOR CANTILEVER NUMBER " + I(cant.number, 2));
  blankLines(1);
  printLine(X(7) + "ELEVATION" + X(15) + "INITIAL LOADING" + X(18) + "FORCES FOR STRESSES" + X(13) + "PRESSURES");
  printLine(X(21) + "MOMENT" + X(9) + "SHEAR" + X(7) + "RAD DEFL" + X(8) + "WEIGHT" + X(7) + "MOMENT" + X(6) +
            "AT US FACE" + X(4) + "AT DS FACE");
  printLine(X(10) + "(+0)" + X(9) + "(+10)" + X(9) + "(+8)" + X(10) + "(+0)" + X(10) + "(+8)" + X(9) + "(+10)" + X(10) +
            "(0)" + X(11) + "(0)");
  blankLines(1);
  for (int i = 1; i <= M; ++i) {
    const int k = M - i + 1;
    const int x = k - cant.NAUG;
    std::string row = X(7) + F(cant.ELEV(i), 8, 2) + X(4) + F(scaled(tabs.ZM(i), -10), 10, 7) + X(4) +
                      F(scaled(tabs.V(i), -8), 10, 7);
    row += x > 0 ? X(4) + F(tabs.DR(x), 11, 7) + X(4) : X(19);
    row += F(scaled(tabs.TW(k), -8), 10, 7) + X(4) + F(scaled(tabs.ZMC(k), -10), 10, 7) + X(4) + F(tabs.P(k), 10, 2) +
           X(4) + F(tabs.PD(k), 10, 2);
    printLine(row);
  }
}

}  // namespace

void DC0323() {
  const int M = cant.M;
  for (int k = 1; k <= M; ++k) tabs.ZMC(k) += tabs.ZM(M - k + 1);
  if (IPRTC3(30) != 0) printBeforeCompaction();

  // The tables from the top keep the real elevations only.
  int L = M, t = 0;
  for (int p = 1; p <= cant.MREAL; ++p) {
    for (;;) {
      ++t;
      if (cant.INDIC(M - t + 1) == 0) break;
      for (Elevations* e : {&tabs.TW, &tabs.ZMC, &tabs.P, &tabs.PD})
        for (int q = p + 1; q <= L; ++q) (*e)(q - 1) = (*e)(q);
      L -= 1;
    }
  }
  // So does DR, numbered from the top of the grouted part.
  const int n = M - cant.NAUG;
  int c = 0;
  for (int x = 1; x <= n; ++x)
    if (cant.INDIC(n - x + 1) == 0) tabs.DR(++c) = tabs.DR(x);

  ultape::InitialLoads r;
  const int loadPoints = cant.recordCount();
  for (int k = 1; k <= loadPoints; ++k) r.DR(k) = tabs.DR(k);
  for (int k = 1; k <= cant.MREAL; ++k) {
    r.TW(k) = tabs.TW(k);
    r.ZMC(k) = tabs.ZMC(k);
    r.P(k) = tabs.P(k);
    r.PD(k) = tabs.PD(k);
  }
  ultape::writeInitialLoads(units::tape(prob.outputTape), r, loadPoints, cant.MREAL);

  if (IPRTC3(30) == 2) {
    for (int p = 1; p <= cant.MREAL; ++p) {
      printLine(X(7) + F(cant.RELEV(cant.MREAL - p + 1), 8, 2) + X(32) + F(tabs.DR(p), 11, 7) +
                F(scaled(tabs.TW(p), -8), 14, 7) + F(scaled(tabs.ZMC(p), -10), 14, 7) + F(tabs.P(p), 14, 2) +
                F(tabs.PD(p), 14, 2));
    }
  }
}

void DC0324() {
  // The tangential shears renumbered from the top of the grouted part in a
  // table of their own: the radial unit-load table stays as the unit loads
  // left it, for the card loads of the additional loading conditions.
  Elevations shears;
  const int n = cant.M - cant.NAUG;
  for (int i = 1; i <= n; ++i) shears(n - i + 1) = tabs.H(i);
  int c = 0;
  for (int i = 1; i <= n; ++i) {
    if (cant.INDIC(n - i + 1) != 0) continue;
    ++c;
    shears(c) = shears(i);
    tabs.DTAN(c) = tabs.DTAN(i);
  }
  const int loadPoints = cant.recordCount();
  ultape::EarthquakeLoads r;
  for (int k = 1; k <= loadPoints; ++k) {
    r.TDR(k) = shears(k);
    r.DTAN(k) = tabs.DTAN(k);
  }
  ultape::writeEarthquakeLoads(units::tape(prob.outputTape), r, loadPoints);

  if (IPRTC3(31) != 0) {
    const int m = cant.loadPoints();
    DPAGE(m + 9);
    blankLines(4);
    printLine(X(24) + "INITIAL TANGENTIAL DEFLECTIONS DUE TO EARTHQUAKE FOR CANTILEVER NUMBER " + I(cant.number, 2));
    blankLines(1);
    printLine(X(41) + "ELEVATION" + X(5) + "THRUSTS" + X(6) + "TAN DEFLS");
    printLine(X(57) + "(+5)" + X(9) + "(-2)");
    blankLines(1);
    for (int i = 1; i <= m; ++i) {
      printLine(X(41) + F(cant.RELEV(m - i + 1), 8, 2) + X(4) + F(scaled(shears(i), -5), 10, 7) + X(4) +
                F(scaled(tabs.DTAN(i), 2), 10, 7));
    }
  }
}

}  // namespace korva::link3
