/*
 * Looks up, from the packed node tables, how each arch side meets its abutment.
 */
#include "common/node_tables.h"

namespace korva {

bool abutmentIsNode(const NodeTables& t, int32_t a, int32_t s) { return t.NODEA(2, a, s) >= 2; }

int32_t abutmentNode(const NodeTables& t, int32_t a, int32_t s) {
  if (!abutmentIsNode(t, a, s)) return 0;
  const int32_t c = t.NODEA(3, a, s);
  // An index outside NODEC gives 0, the same answer as an abutment that is no node.
  if (c < 1 || c > kCantileverIndexes || a + 2 > kCantileverEntries) return 0;
  return t.NODEC(a + 2, c);
}

int32_t boundingStation(const NodeTables& t, int32_t a, int32_t s) { return t.NODEA(2, a, s) == 1 ? 2 : 1; }

}  // namespace korva
