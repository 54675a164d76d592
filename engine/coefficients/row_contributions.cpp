// The cantilever, arch and abutment-load terms of an adjustment equation,
// the sharing of a coefficient that belongs to a point without an unknown,
// and the change print.
#include "coefficients/row_contributions.h"

#include <string>
#include <vector>

#include "coefficients/link6_common.h"
#include "common/fortran_format.h"
#include "common/node_tables.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"

namespace korva::link6 {

namespace {

bool symmetric() { return rcb.isym != 0; }

// Points across arch a.
int32_t archPoints(const NodeTables& nodes, int32_t a) {
  const auto& NODEA = nodes.NODEA;
  return symmetric() ? NODEA(1, a, 2) + 1 : NODEA(1, a, 1) + NODEA(1, a, 2) + 1;
}

// The arch point of point p of side s in the row's direction.
int32_t archPoint(const Work& w, const NodeTables& nodes, int32_t a, int32_t p, int32_t s) {
  return (2 - s) * (archPoints(nodes, a) + 1) - w.sideDirection * p;
}

// Unit loads at the nodes of side s: the crown counts on side 2.
int32_t sideNodes(const NodeTables& nodes, int32_t a, int32_t s) {
  return s == 2 ? nodes.NODEA(1, a, 2) : nodes.NODEA(1, a, 1) - 1;
}

void changes(Work& w, int32_t step) {
  if (w.IOC(4) != 0) DC0607(w, 1, step);
}

}  // namespace

void cantileverNodeTerms(Work& w, const NodeTables& nodes, int32_t c, int32_t i, float f, int32_t step, int32_t s) {
  const auto& NODEC = nodes.NODEC;
  const int32_t n = NODEC(1, c);
  int32_t k = nodes.MCTL2(c) + i;
  for (int32_t j = 1; j <= n; ++j) {
    w.ZCOFZ(NODEC(j + 2, c)) += (double)w.RDFTCN(k) * (double)f;
    k += n + 1;
  }
  changes(w, step);
  DC0604(w, nodes, c, n + 1, s, n, w.RDFTCN(k), f);
}

void DC0603(Work& w, const NodeTables& nodes, int32_t c, int32_t i, float f, int32_t step, int32_t s) {
  cantileverNodeTerms(w, nodes, c, i, f, step, s);
  const int32_t p = nodes.MCTL1(c) + i;
  if (w.L == 1) {
    w.accumulator -= (double)w.baseAndInitial.RDFTIL(p) * (double)f;
  } else if (w.L == 2) {
    w.accumulator -= (double)w.baseAndInitial.TDFTEQ(p) * (double)f;
  }
  changes(w, step);
}

void DC0604(Work& w, const NodeTables& nodes, int32_t c, int32_t b, int32_t s, int32_t n, float v, float f) {
  const auto& NODEA = nodes.NODEA;
  const auto& NODEC = nodes.NODEC;
  auto& ZCOFZ = w.ZCOFZ;
  const double share = (double)v * (double)f;
  const int32_t L = w.L;
  // A free base has no arch under it: b is then not looked at.
  const bool free = NODEC(2, c) == 0;
  const bool fewPoints = !free && NODEA(1, b, s) < 2;
  if (free || (fewPoints && L >= 2)) {
    // Along the cantilever, from its two lowest nodes; a cantilever with a
    // single node gives that node the whole value.
    if (n < 2) {
      ZCOFZ(NODEC(3, c)) += share;
      return;
    }
    const auto& ELEV = w.geometry.ELEV;
    const int32_t m = nodes.MCTL1(c);
    const float e = ELEV(m + n + 1);
    const float e0 = ELEV(m + n);
    const float e1 = ELEV(m + n - 1);
    const float rho = (e0 - e) / (e1 - e0);
    ZCOFZ(NODEC(n + 2, c)) += share * ((double)rho + 1.0);
    ZCOFZ(NODEC(n + 1, c)) += share * (double)(-rho);
  } else if ((fewPoints && L == 1) || w.IOC(11) == 1) {
    ZCOFZ(NODEA(4, b, s)) += share;
  } else {
    // Along the arch, from the side's two points next to its abutment.
    const auto& ZLT = w.geometry.ZLT;
    const float z2 = ZLT(2, b, s);
    const float z3 = ZLT(3, b, s);
    const float rho = z2 / (z3 - z2);
    // On a side of two points the second is the crown, a node of side 2.
    const float sigma = (NODEA(1, b, s) == 2 && s == 1 && L >= 2) ? -1.0f : 1.0f;
    ZCOFZ(NODEA(4, b, s)) += share * ((double)rho + 1.0);
    ZCOFZ(NODEA(5, b, s)) += share * (double)(-rho) * (double)sigma;
  }
}

void DC0605(Work& w, const NodeTables& nodes, int32_t a, int32_t p, int32_t s, int32_t step, float f) {
  const auto& NODEA = nodes.NODEA;
  const auto& NODEC = nodes.NODEC;
  const int32_t NA = archPoints(nodes, a);
  const int32_t r = archPoint(w, nodes, a, p, s);
  for (int32_t side = 2; side >= (symmetric() ? 2 : 1); --side) {
    if (NODEA(2, a, side) == 0) {
      const int32_t c = NODEA(3, a, side);
      const int32_t n = NODEC(1, c);
      const int32_t m = nodes.MCTL1(c);
      // The cantilever's base reactions, sign reversed, due to a unit load
      // at each of its points.
      std::vector<float> CBS((size_t)n + 2);
      for (int32_t k = 1; k <= n + 1; ++k)
        CBS[(size_t)k] = w.L == 1 ? -w.baseAndInitial.RSRRSI(m + k) : -w.baseAndInitial.TMRRSI(m + k);
      const float x = w.ZDEFT(nodes.MCTL3(a, side) + r + (sideNodes(nodes, a, side) + 1) * NA, side) * f / 1000.0f;
      for (int32_t k = 1; k <= n; ++k) w.ZCOFZ(NODEC(k + 2, c)) += (double)x * (double)CBS[(size_t)k];
      changes(w, step);
      DC0604(w, nodes, c, a, side, n, CBS[(size_t)n + 1] * x, 1.0f);
      if (w.L == 1) {
        w.accumulator += (double)w.baseLoads.VDIL(c) * (double)x;
      } else if (w.L == 2) {
        w.accumulator += (double)w.baseLoads.VDEL(c) * (double)x;
      }
    }
    changes(w, step);
  }
}

void archNodeTerms(Work& w, const NodeTables& nodes, int32_t a, int32_t p, int32_t s, int32_t step, float f,
                   int32_t side) {
  const auto& NODEA = nodes.NODEA;
  const int32_t NA = archPoints(nodes, a);
  const int32_t k0 = nodes.MCTL3(a, side) + archPoint(w, nodes, a, p, s);
  const int32_t m = sideNodes(nodes, a, side);
  for (int32_t j = 1; j <= m; ++j) w.ZCOFZ(NODEA(3 + j, a, side)) += (double)w.ZDEFT(k0 + j * NA, side) * (double)f;
  if (m >= 1) changes(w, step);
  // The load at the abutment: on a vertical abutment the node there takes
  // it; elsewhere it is shared out to the nodes next to the abutment.
  const int32_t c = NODEA(3, a, side);
  const int32_t e = abutmentNode(nodes, a, side);
  if (e != 0) {
    w.ZCOFZ(e) += (double)w.ZDEFT(k0, side) * (double)f;
  } else {
    DC0604(w, nodes, c, a, side, nodes.NODEC(1, c), w.ZDEFT(k0, side), f);
  }
  changes(w, step);
}

void DC0606(Work& w, const NodeTables& nodes, int32_t a, int32_t p, int32_t s, int32_t step, float f) {
  const int32_t r = archPoint(w, nodes, a, p, s);
  for (int32_t side = 2; side >= (symmetric() ? 2 : 1); --side) {
    archNodeTerms(w, nodes, a, p, s, step, f, side);
    if (side == 2) {
      w.accumulator += (double)w.archDeflections(r, w.L, a) * (double)f;
      changes(w, step);
    }
  }
}

void DC0607(Work& w, int32_t mode, int32_t step) {
  static const char* const kWord[3] = {"RADIAL", "TANGEN", "TWIST "};
  const int32_t nequs = (int32_t)runwords::NEQUS;
  if (mode != 1) {
    for (int32_t i = 1; i <= nequs; ++i) w.COMPAR(i) = 0.0f;
    w.previousRight = 0.0f;
  }
  std::vector<std::pair<int32_t, float>> pairs;
  for (int32_t i = 1; i <= nequs; ++i) {
    const float z = static_cast<float>(w.ZCOFZ(i));
    if (z == 0.0f) continue;
    const float d = z - w.COMPAR(i);
    if (d == 0.0f) continue;
    pairs.emplace_back(i, d);
    w.COMPAR(i) = z;
  }
  const float rightChange = (float)w.accumulator - w.previousRight;
  w.previousRight = (float)w.accumulator;
  if (!pairs.empty()) {
    DPAGE((int32_t)pairs.size() / 6 + 5);
    printLine("");
    printLine("");
    printLine(fmt::X(32) + "COEFFICIENT CHANGES FOR " + kWord[(w.L >= 1 && w.L <= 3) ? w.L - 1 : 0] + " NODE" +
              fmt::I(w.node, 4) + " THROUGH STEP" + fmt::I(step, 3));
    printLine("");
    for (size_t k = 0; k < pairs.size(); k += 6) {
      std::string line;
      for (size_t j = k; j < pairs.size() && j < k + 6; ++j)
        line += fmt::I(pairs[j].first, 5) + "=" + fmt::E(pairs[j].second, 15, 8);
      printLine(line);
    }
  }
  if (rightChange != 0.0f) {
    DPAGE(2);
    printLine("");
    printLine(" CHANGE IN THE RIGHT HAND COEFFICIENT=" + fmt::E(rightChange, 14, 7));
  }
}

}  // namespace korva::link6
