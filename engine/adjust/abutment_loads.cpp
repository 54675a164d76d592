// DC0730: the loads of one type at the ends of the arches. The abutment load
// of every arch side is extrapolated from the trial loads next to the
// abutment, or is the trial load of the node there when the side ends on a
// vertical abutment on its bounding cantilever; where a cantilever stands
// on the abutment, the concentrated load balances that cantilever's base.
#include <cmath>
#include <string>

#include "adjust/adjustment_steps.h"
#include "adjust/link7_common.h"
#include "common/clocks.h"
#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/units.h"

namespace korva::link7 {

using fmt::F;
using fmt::I;
using fmt::X;

namespace {

const char* const kWord[3] = {"RADIAL", "TANGEN", "TWIST "};

// Abutment load of arch a, side s, type t.
double abutmentLoad(const Link7Common& c7, const NodeTables& nodes, int a, int s, int t) {
  const auto& NA = nodes.NODEA;
  const auto& NC = nodes.NODEC;
  const auto& SCLD = c7.SCLD;
  if (const int e = abutmentNode(nodes, a, s); e != 0) return SCLD(e, t);
  const int p = NA(1, a, s);
  const int e1 = NA(4, a, s);
  if (p >= 2) {
    if (c7.IOC(11) == 1) return SCLD(e1, t);
    // The line through the two stations next to the abutment, taken there.
    // Past the crown (right side, two stations) the crown's tangential and
    // twist loads count in the sense of the left side.
    const double u1 = SCLD(e1, t);
    double u2 = SCLD(NA(5, a, s), t);
    if (s == 1 && p == 2 && t >= 2) u2 = -u2;
    const double z2 = c7.ZLT(2, a, s);
    const double z3 = c7.ZLT(3, a, s);
    return (u1 - u2) * z3 / (z3 - z2) + u2;
  }
  if (t == 1) return SCLD(e1, 1);
  // One station: the line by elevation down the abutment cantilever through
  // its points on the two arches above, taken at its base. A cantilever
  // without those two points takes the load of the station next to the
  // abutment.
  const int c = NA(3, a, s);
  const int n = NC(1, c);
  if (a < 3 || n < 2 || n < a - 1) return SCLD(e1, t);
  const int k = nodes.MCTL1(c) + n;
  const double y1 = SCLD(NC(a + 1, c), t);
  const double y0 = SCLD(NC(a, c), t);
  const auto& E = c7.ELEV;
  return (y1 - y0) * (double)(E(k + 1) - E(k - 1)) / (double)(E(k) - E(k - 1)) + y0;
}

void loadTable(const Link7Common& c7, int t) {
  const int noat = (int32_t)runwords::NOAT;
  DPAGE(noat + 6);
  blankLines(2);
  printLine(X(25) + kWord[t - 1] + " CONCENTRATED AND ABUTMENT LOADS FOR ADJUSTMENT CYCLE NUMBER" + I(c7.cycle, 3));
  blankLines(1);
  printLine(X(25) + "ARCH" + X(5) + "CONCENTRATED LOADS" + X(24) + "ABUTMENT LOADS");
  printLine(X(26) + "NO" + X(4) + "RIGHT SIDE" + X(3) + "LEFT SIDE" + X(17) + "RIGHT SIDE" + X(5) + "LEFT SIDE");
  for (int a = 1; a <= noat; ++a) {
    printLine(X(26) + I(a, 2) + X(4) + F((float)c7.CCLD(a, 1, t), 9, 0) + X(4) + F((float)c7.CCLD(a, 2, t), 9, 0) +
              X(17) + F((float)c7.ACLD(a, 1, t), 10, 3) + X(4) + F((float)c7.ACLD(a, 2, t), 10, 3));
  }
}

}  // namespace

void DC0730(Link7Common& c7, const NodeTables& nodes, int32_t t) {
  const auto& NA = nodes.NODEA;
  const auto& NC = nodes.NODEC;
  const int ki = (int32_t)runwords::KI;
  const int noat = (int32_t)runwords::NOAT;
  for (int s = ki; s <= 2; ++s)
    for (int a = 1; a <= noat; ++a) c7.ACLD(a, s, t) = abutmentLoad(c7, nodes, a, s, t);

  for (int a = 2; a <= noat; ++a) {
    for (int s = ki; s <= 2; ++s) {
      if (NA(2, a, s) != 0) continue;
      const int c = NA(3, a, s);
      const int n = NC(1, c);
      const int o = nodes.MCTL1(c);
      double sum = 0.0;
      for (int i = 1; i <= n; ++i) sum += (double)c7.BASEV(o + i) * c7.SCLD(NC(i + 2, c), t);
      sum = sum + c7.ACLD(a, s, t) * (double)c7.BASEV(o + n + 1) + (double)c7.BASEIV(c);
      c7.CCLD(a, s, t) = -sum * 0.001;
    }
  }
  if (c7.IOC(7) != 0) loadTable(c7, t);
}

}  // namespace korva::link7
