// DC0732: the right-hand members of the two other types corrected for the
// arch deflections that all loads of the type just solved cause: the
// abutment loads, the node loads and the concentrated loads of both sides,
// through the arch unit data the calling step loaded (AD1 for column p, AD2
// for column q).
#include <algorithm>

#include "adjust/adjustment_steps.h"
#include "adjust/link7_common.h"

namespace korva::link7 {

namespace {

// Subtracts f x d1 and f x d2 from the members of every node of column c.
void spreadOverColumn(Link7Common& c7, const NodeTables& nodes, int c, int p, int q, float f, double d1, double d2,
                      bool weighted) {
  const auto& NC = nodes.NODEC;
  for (int j = 1; j <= NC(1, c); ++j) {
    const int e = NC(j + 2, c);
    if (weighted) {
      c7.SRHM(e, p) -= (double)f * d1;
      c7.SRHM(e, q) -= (double)f * d2;
    } else {
      c7.SRHM(e, p) -= d1;
      c7.SRHM(e, q) -= d2;
    }
  }
}

// The concentrated load of arch a's side u as its arch deflections take
// it: the arch's own, or, on a vertical abutment (flag 2 or more), the one
// at the lowest arch that its bounding cantilever crosses, in full on that
// arch and nowhere above it.
double concentratedLoad(const Link7Common& c7, const NodeTables& nodes, int a, int u, int t) {
  const auto& NA = nodes.NODEA;
  if (NA(2, a, u) <= 1) return c7.CCLD(a, u, t);
  const int c = NA(3, a, u);
  const int g = c >= 1 && c <= kCantileverIndexes ? nodes.NODEC(1, c) : 0;
  if (g < 1 || g > kNodeArches) return 0.0;
  const int w = g == 1 ? (a == g ? 1 : 0) : (a - 1) / (g - 1);
  return c7.CCLD(g, u, t) * (double)w;
}

}  // namespace

void DC0732(Link7Common& c7, const NodeTables& nodes, int32_t p, int32_t q) {
  const auto& NA = nodes.NODEA;
  const int t = c7.type;
  const bool symmetric = rcb.isym != 0;
  const int noat = (int32_t)runwords::NOAT;
  const int lastSide = symmetric ? 2 : 1;

  for (int a = 1; a <= noat; ++a) {
    const int b = symmetric ? NA(1, a, 2) + 1 : NA(1, a, 1) + NA(1, a, 2) + 1;
    for (int s = 2; s >= lastSide; --s) {
      const int points = s == 2 ? NA(1, a, 2) + 1 : NA(1, a, 1);
      for (int i = 1; i <= points; ++i) {
        const int r = s == 2 ? i : b + 1 - i;
        // Deflections at row r due to the loads of both sides. The terms
        // of the abutment, node and concentrated loads are far larger than
        // their sum, and the sum corrects members that the deflection
        // comparison checks to a few units of the last place of single
        // precision: it is accumulated in double precision.
        double d1 = 0.0;
        double d2 = 0.0;
        for (int u = 2; u >= lastSide; --u) {
          const int base = nodes.MCTL3(a, u) + r;
          const int loads = u == 2 ? NA(1, a, 2) : NA(1, a, 1) - 1;
          auto add = [&](double load, int column) {
            const int m = base + (column - 1) * b;
            d1 += load * (double)c7.AD1(m, u);
            d2 += load * (double)c7.AD2(m, u);
          };
          add(-c7.ACLD(a, u, t), 1);
          for (int k = 1; k <= loads; ++k) add(-c7.SCLD(NA(3 + k, a, u), t), 1 + k);
          add(concentratedLoad(c7, nodes, a, u, t), loads + 2);
        }
        // A node's members take the deflections; the abutment station is a
        // node on a vertical abutment.
        if (i >= 2 || abutmentIsNode(nodes, a, s)) {
          const int e = i >= 2 ? NA(i + 2, a, s) : abutmentNode(nodes, a, s);
          c7.SRHM(e, p) += d1;
          c7.SRHM(e, q) += d2;
          continue;
        }
        // The abutment: the cantilever standing on it moves with it.
        if (NA(2, a, s) == 0) spreadOverColumn(c7, nodes, NA(3, a, s), p, q, 1.0f, d1, d2, false);
        // Along the lowest arch the abutment's movement is spread over the
        // cantilevers towards the crown, falling off with the arch length.
        const int m = NA(1, a, s) - 1;
        if (a == noat && m != 0) {
          const float z = c7.ZLT(m + 2, a, s);
          for (int k = 1; k <= m; ++k) {
            const int c = s == 2 ? NA(3, a, s) - k : NA(3, a, s) + k;
            const float f = (z - c7.ZLT(k + 1, a, s)) / z;
            spreadOverColumn(c7, nodes, c, p, q, f, d1, d2, true);
          }
        }
      }
    }
  }
}

}  // namespace korva::link7
