// The two numberings of the adjustment nodes, the identification table,
// the final control tables and the check of the tables for links 6 and 7.
#include "organize/node_numbering.h"

#include <algorithm>
#include <string>

#include "common/fortran_format.h"
#include "common/node_tables.h"
#include "common/page_control.h"
#include "common/units.h"

namespace korva::link5 {

using fmt::I;
using fmt::X;

void numberCantileverNodes(NodeTables &nodes, int32_t imin, int32_t imax, int32_t ld) {
  auto &NODEA = nodes.NODEA;
  auto &NODEC = nodes.NODEC;
  int32_t hi = imax;
  int32_t lo = imin;
  int32_t counter = 0;
  const int32_t arches = NODEC(1, ld);
  for (int32_t q = 1; q <= arches && hi >= lo; ++q) {
    for (int32_t x = hi; x >= lo; --x) NODEC(q + 2, x) = ++counter;
    NODEA(3, q, 2) = hi + 1;
    NODEA(3, q, 1) = lo - 1;
    if (NODEC(1, hi) == q) {
      --hi;
    } else {
      NODEA(3, q, 2) = hi;
    }
    if (NODEC(1, lo) == q) {
      ++lo;
    } else {
      NODEA(3, q, 1) = lo;
    }
  }
  NODEA(3, 1, 2) = imax;
  NODEA(3, 1, 1) = imin;
}

namespace {

void refuseNumbering(const std::string &why) {
  printLine(" THE ADJUSTMENT NODES CANNOT BE NUMBERED: " + why);
  printLine(" THE PROBLEM IS ABANDONED.");
}

bool onSide(int32_t x, int32_t s, int32_t ld) { return s == 2 ? x >= ld : x < ld; }

// The adjusted cantilevers of side s (the crown cantilever on side 2)
// that cross arch N.
int32_t sideCrossings(const NodeTables &nodes, int32_t N, int32_t s, int32_t imin, int32_t imax, int32_t ld) {
  int32_t n = 0;
  for (int32_t x = imin; x <= imax; ++x)
    if (onSide(x, s, ld) && nodes.NODEC(1, x) >= N) ++n;
  return n;
}

// The outermost adjusted cantilever of side s crossing arch N, 0 if none.
int32_t outermostCrossing(const NodeTables &nodes, int32_t N, int32_t s, int32_t imin, int32_t imax, int32_t ld) {
  int32_t c = 0;
  for (int32_t x = imin; x <= imax; ++x)
    if (onSide(x, s, ld) && nodes.NODEC(1, x) >= N && (c == 0 || (s == 2 ? x > c : x < c))) c = x;
  return c;
}

// Stations of side s of arch N that are nodes when its abutment station
// is none: side 2 counts the crown.
int32_t stationNodes(const NodeTables &nodes, int32_t N, int32_t s) {
  return s == 2 ? nodes.NODEA(1, N, 2) : nodes.NODEA(1, N, 1) - 1;
}

}  // namespace

bool endsOnBoundingCantilever(const NodeTables &nodes, int32_t N, int32_t s, int32_t imin, int32_t imax, int32_t ld) {
  if (nodes.NODEA(2, N, s) == 0) return false;
  return sideCrossings(nodes, N, s, imin, imax, ld) == stationNodes(nodes, N, s) + 1;
}

bool checkAbutmentFlags(const NodeTables &nodes, int32_t noat, bool symmetric, int32_t imin, int32_t imax, int32_t ld) {
  const auto &NODEA = nodes.NODEA;
  const auto &NODEC = nodes.NODEC;
  for (int32_t N = 1; N <= noat; ++N) {
    for (int32_t s = 2; s >= (symmetric ? 2 : 1); --s) {
      if (NODEA(2, N, s) == 0) continue;
      for (int32_t x = imin; x <= imax; ++x) {
        if (onSide(x, s, ld) && NODEC(2, x) != 0 && NODEC(1, x) + 1 == N) {
          refuseNumbering("ARCH NO." + I(noat - N + 1, 3) + " HAS A VERTICAL ABUTMENT ON ITS " +
                          (s == 2 ? "LEFT" : "RIGHT") + " HALF, BUT CANTILEVER" + I(x - ld + 20, 3) + " STANDS ON IT.");
          return false;
        }
      }
    }
  }
  return true;
}

ArchCounts numberArchNodes(NodeTables &nodes, int32_t noat, bool symmetric, int32_t imin, int32_t imax, int32_t ld) {
  auto &NODEA = nodes.NODEA;
  DPAGE(-1);
  units::plot().line(fmt::ListLine().text("* NUMBER OF ARCHES AND CANTILEVERS").str());
  units::plot().line(fmt::ListLine().i(noat).i(imax - imin + 1).str());
  printLine(X(10) + "IDENTIFICATION OF INTERSECTION");
  printLine(X(12) + "0F ARCHES AND CANTILEVERS");
  printLine("");
  printLine(X(2) + "ARCH NO" + X(5) + "N U M B E R I N G  S Y S T E M");
  printLine("");

  // Nodes of side 2 of arch N, the abutment node of a vertical abutment
  // on the bounding cantilever included.
  auto leftNodes = [&](int32_t N) {
    return NODEA(1, N, 2) + (endsOnBoundingCantilever(nodes, N, 2, imin, imax, ld) ? 1 : 0);
  };
  int32_t counter = 0;
  for (int32_t N = 1; N <= noat; ++N) {
    const int32_t first = counter + 1;
    // Side 2 from its abutment: a vertical abutment's node comes first.
    if (endsOnBoundingCantilever(nodes, N, 2, imin, imax, ld)) ++counter;
    const int32_t m = NODEA(1, N, 2);
    for (int32_t e = 1; e <= m; ++e) NODEA(3 + e, N, 2) = ++counter;
    if (!symmetric) {
      const int32_t r = NODEA(1, N, 1) - 1;
      for (int32_t e = 1; e <= r; ++e) NODEA(3 + e, N, 1) = counter + r + 1 - e;
      NODEA(4 + r, N, 1) = counter;  // the crown node, shared with side 2
      counter += r;
      // Side 1 ends at its abutment: a vertical abutment's node is last.
      if (endsOnBoundingCantilever(nodes, N, 1, imin, imax, ld)) ++counter;
    }
    const int32_t d = leftNodes(1) - leftNodes(N);
    std::string line = X(4) + I(N, 2) + X(d >= 1 && d <= 11 ? 4 + 4 * d : 4);
    for (int32_t k = first; k <= counter; ++k) line += I(k, 4);
    printLine(line);
  }

  ArchCounts c;
  if (symmetric) {
    c.nu = c.ns = NODEA(1, 1, 2) + 1;
  } else {
    c.nu = NODEA(1, 1, 1) + NODEA(1, 1, 2) + 1;
    c.ns = std::max(NODEA(1, 1, 2) + 1, NODEA(1, 1, 1) + 1);
  }
  c.nequs = counter;
  return c;
}

int32_t archRegionSize(int32_t nL, int32_t nR, bool symmetric) {
  if (symmetric) return (nL + 1) * nL;
  return std::max(nL + 1, nR) * (nL + nR - 1);
}

int32_t finishNodeTables(NodeTables &nodes, int32_t noat, int32_t ki, int32_t imin, int32_t imax, int32_t ld) {
  auto &NODEA = nodes.NODEA;
  auto &MCTL3 = nodes.MCTL3;
  int32_t total = 0;
  MCTL3(1, 1) = MCTL3(1, 2) = 0;
  for (int32_t N = 1; N <= noat; ++N) {
    const int32_t a = NODEA(1, N, 2) + 1;
    const int32_t b = NODEA(1, N, 1);
    total += (std::max(a, b) + 1) * (NODEA(1, N, 2) + NODEA(1, N, 1) + 1);
    MCTL3(N + 1, 1) = MCTL3(N + 1, 2) = total;
  }
  // The flags as the later links read them. A vertical abutment on its
  // bounding cantilever keeps the arch record's flag, at least 2, and is
  // bounded by the outermost cantilever crossing it; any other flagged
  // side is 1, like the top arch's crest ends, and on arches 2 and 3
  // bounded by the top arch's outer cantilever.
  for (int32_t s = ki; s <= 2; ++s) {
    for (int32_t N = 1; N <= noat; ++N) {
      if (N > 1 && NODEA(2, N, s) == 0) continue;
      if (endsOnBoundingCantilever(nodes, N, s, imin, imax, ld)) {
        NODEA(2, N, s) = std::max(NODEA(2, N, s), 2);
        const int32_t c = outermostCrossing(nodes, N, s, imin, imax, ld);
        if (c != 0) NODEA(3, N, s) = c;
      } else {
        NODEA(2, N, s) = 1;
        if (N == 2 || N == 3) NODEA(3, N, s) = NODEA(3, 1, s);
      }
    }
  }
  return std::max(MCTL3(noat + 1, 1), MCTL3(noat + 1, 2));
}

bool checkNodeTables(const NodeTables &nodes, int32_t noat, bool symmetric, int32_t imin, int32_t imax, int32_t ld,
                     int32_t nequs) {
  const auto &NODEA = nodes.NODEA;
  const auto &NODEC = nodes.NODEC;
  auto number = [ld](int32_t x) { return x - ld + 20; };
  int32_t crossings = 0;
  for (int32_t x = imin; x <= imax; ++x) {
    if (NODEC(1, x) < 1 || NODEC(1, x) > noat) {
      refuseNumbering("CANTILEVER" + I(number(x), 3) + " CROSSES" + I(NODEC(1, x), 3) + " ARCHES OF" + I(noat, 3) +
                      ".");
      return false;
    }
    if (NODEC(2, x) != 0 && NODEC(1, x) >= noat) {
      refuseNumbering("CANTILEVER" + I(number(x), 3) + " STANDS ON THE ABUTMENT OF ARCH" + I(NODEC(1, x) + 1, 3) +
                      ", BELOW THE LOWEST ARCH.");
      return false;
    }
    crossings += NODEC(1, x);
  }
  if (crossings != nequs) {
    refuseNumbering("THE CANTILEVERS CROSS THE ARCHES" + I(crossings, 4) + " TIMES, THE ARCHES HAVE" + I(nequs, 4) +
                    " NODES.");
    return false;
  }
  // The walk of links 6 and 7 over each arch.
  int32_t node = 0;
  for (int32_t a = 1; a <= noat; ++a) {
    int32_t crossing = 0;
    for (int32_t x = imin; x <= imax; ++x)
      if (NODEC(1, x) >= a) ++crossing;
    // A vertical abutment on the bounding cantilever adds the abutment
    // station's node to its side.
    const int32_t v2 = abutmentIsNode(nodes, a, 2) ? 1 : 0;
    const int32_t v1 = !symmetric && abutmentIsNode(nodes, a, 1) ? 1 : 0;
    const int32_t side2 = NODEA(1, a, 2) + v2;
    const int32_t side1 = symmetric ? 0 : std::max(NODEA(1, a, 1) - 1, 0) + v1;
    if (side2 + side1 != crossing) {
      refuseNumbering("ARCH" + I(a, 3) + " HAS" + I(side2 + side1, 3) + " NODES BUT" + I(crossing, 3) +
                      " ADJUSTED CANTILEVERS CROSS IT.");
      return false;
    }
    for (int32_t s = 2; s >= (symmetric ? 2 : 1); --s) {
      const int32_t c = NODEA(3, a, s);
      if (c < imin || c > imax) {
        refuseNumbering("ARCH" + I(a, 3) + " ENDS ON CANTILEVER" + I(number(c), 4) + ", WHICH IS NOT ADJUSTED.");
        return false;
      }
    }
    // The walk: side 2 from the abutment (its abutment node first), then
    // side 1 from the crown (its abutment node last).
    int32_t c = NODEA(3, a, 2) - (NODEA(2, a, 2) == 0 ? 1 : 0);
    for (int32_t k = 1; k <= side2 + side1; ++k, --c) {
      int32_t archNode = 0;
      if (k <= side2) {
        archNode = v2 != 0 && k == 1 ? abutmentNode(nodes, a, 2) : NODEA(3 + k - v2, a, 2);
      } else {
        const int32_t q = k - side2;  // 1 next to the crown
        archNode = v1 != 0 && q == side1 ? abutmentNode(nodes, a, 1) : NODEA(side1 - v1 + 4 - q, a, 1);
      }
      ++node;
      if (c < imin || c > imax || NODEC(1, c) < a || NODEC(a + 2, c) != node || archNode != node) {
        refuseNumbering("ARCH" + I(a, 3) + " AND CANTILEVER" + I(number(c), 4) + " DO NOT MEET AT NODE" + I(node, 4) +
                        ".");
        return false;
      }
    }
  }
  return true;
}

}  // namespace korva::link5
