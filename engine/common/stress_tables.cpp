/*
 * Converts between an arch's stations and its cantilevers. The two numberings run in opposite
 * directions, so their sum is constant along an arch, and both conversions subtract from that one
 * offset.
 */
#include "common/stress_tables.h"

#include "common/node_tables.h"
#include "common/run_control.h"

namespace korva::stresses {

int32_t stationCount(const NodeTables& nodes, int32_t a) {
  int32_t m = nodes.NODEA(1, a, 2) + 1;
  if (rcb.isym == 0) m += nodes.NODEA(1, a, 1);
  return m;
}

namespace {
int32_t leftOffset(const NodeTables& nodes, int32_t a) { return nodes.NODEA(3, a, 2) + boundingStation(nodes, a, 2); }
}  // namespace

int32_t cantileverUnderStation(const NodeTables& nodes, int32_t a, int32_t s) {
  int32_t c = leftOffset(nodes, a) - s;
  const int32_t imin = runwords::IMIN, imax = runwords::IMAX;
  if (c > imax) c = imax;
  if (c < imin) c = imin;
  return c;
}

// Not clamped, so a cantilever that misses the arch can give a station outside 1..M(a).
int32_t stationOnCantilever(const NodeTables& nodes, int32_t a, int32_t i) { return leftOffset(nodes, a) - i; }

float stationValue(const NodeTables& nodes, const StressTables& tables, int32_t a, int32_t s) {
  // The crown is stored with the left half. With 6 and 5 in NODEA(1,a,2) and NODEA(1,a,1),
  // stations 1 to 7 read side 2, and 8 to 12 read side 1 entries 5 down to 1.
  if (s <= nodes.NODEA(1, a, 2) + 1) return tables.STN(s, a, 2);
  return tables.STN(stationCount(nodes, a) - s + 1, a, 1);
}

int32_t pointCount(const NodeTables& nodes, int32_t i) { return nodes.NODEC(1, i) + 1; }

}  // namespace korva::stresses
