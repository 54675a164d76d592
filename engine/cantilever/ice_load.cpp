// DC0331: the ice load on the current cantilever, a horizontal line load
// at the ice elevation reduced to the axis by the upstream-face radius
// ratio there, giving a constant shear below it and a moment growing with
// the height above each elevation.
#include <string>

#include "cantilever/link3_common.h"
#include "cantilever/link3_listing.h"
#include "cantilever/link3_loads.h"
#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/units.h"

namespace korva::link3 {

using fmt::F;
using fmt::I;
using fmt::X;

void DC0331(Work& w) {
  const int M = w.cant.M;
  const int r1 = M - w.cant.NAICE;
  if (r1 <= 0) return;
  const float ice = w.cst.iceElevation;
  float rho = w.cant.RERX(r1);
  if (ice != w.cant.ELEV(r1)) {
    rho = w.cant.RERX(r1) +
          (w.cant.RERX(r1 + 1) - w.cant.RERX(r1)) / (w.cant.ELEV(r1 + 1) - w.cant.ELEV(r1)) * (ice - w.cant.ELEV(r1));
  }
  const float F0 = -w.cst.iceLoad * rho;
  float Mi = F0 * (ice - w.cant.ELEV(r1));
  const bool table = IPRTC3(25) != 0;
  auto row = [&](int r) {
    if (table) printLine(X(43) + F(w.cant.ELEV(r), 8, 2) + X(4) + F(F0, 9, 1) + X(4) + F(Mi, 10, 0));
  };
  if (table) {
    DPAGE(M + 8);
    blankLines(3);
    printLine(X(22) + "TABULATION OF MOMENTS AND SHEARS DUE TO ICE LOADING ON CANTILEVER NUMBER" + I(w.cant.number, 3));
    blankLines(3);
    printLine(X(45) + "ELEV" + X(8) + "SHEAR" + X(8) + "MOMENT");
    blankLines(1);
  }
  row(r1);
  w.tabs.ZM(r1) += Mi;
  w.tabs.V(r1) += F0;
  for (int K = w.cant.NAICE + 2; K <= M; ++K) {
    const int r = M - K + 1;
    Mi = Mi + 2.0f * F0 * w.cant.DZO2(r + 1);
    row(r);
    w.tabs.ZM(r) += Mi;
    w.tabs.V(r) += F0;
  }
}

}  // namespace korva::link3
