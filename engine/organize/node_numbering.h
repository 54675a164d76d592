// Numbering of the adjustment nodes, where the arches cross the adjusted
// cantilevers, and the control tables that locate each cantilever's and
// each arch's data on the reorganized-data tape (common/node_tables.h).
#pragma once

#include <cstdint>

#include "common/node_tables.h"

namespace korva::link5 {

// Cantilever numbering, once every cantilever is read: NODEC(q+2,x), the
// node of cantilever x on arch q, counted along each arch from the highest
// index to the lowest, and NODEA(3,q,s), the cantilever bounding arch q.
// NODEC(1..2,x) are set for x in imin..imax.
void numberCantileverNodes(NodeTables& nodes, int32_t imin, int32_t imax, int32_t ld);

struct ArchCounts {
  int32_t nu = 0;     // points of the top arch
  int32_t ns = 0;     // the larger station count of its halves
  int32_t nequs = 0;  // the last node number
};

// Whether side s of arch N ends on its bounding cantilever, as the arch
// record's vertical-abutment flag and the crossings say: the flag is set
// and one more adjusted cantilever of the side crosses the arch than the
// half has stations after its abutment. Reads the flags the arch step
// stored, before the final tables.
bool endsOnBoundingCantilever(const NodeTables& nodes, int32_t N, int32_t s, int32_t imin, int32_t imax, int32_t ld);

// A vertical-abutment flag on an abutment that a cantilever stands on is
// refused (false, with its line): the flag says no cantilever is based
// there.
bool checkAbutmentFlags(const NodeTables& nodes, int32_t noat, bool symmetric, int32_t imin, int32_t imax, int32_t ld);

// Arch numbering, once the first pass has read every arch: NODEA(4..,N,s)
// from NODEA(1,N,s), the node of a vertical abutment on its bounding
// cantilever counted first on side 2 and last on side 1; the
// identification table on a new listing page and the two plot-file lines.
ArchCounts numberArchNodes(NodeTables& nodes, int32_t noat, bool symmetric, int32_t imin, int32_t imax, int32_t ld);

// Final tables after the arch step's last record: MCTL3, the abutment
// flags as links 6 to 8 read them (0 a cantilever stands on the abutment,
// 1 none and no node there, 2 or more a vertical abutment on the bounding
// cantilever) and the bounding cantilever of a flagged side (a vertical
// abutment's the outermost crossing it, a flag 1 on arches 2 and 3 the
// top arch's); returns the combined arch-table size.
int32_t finishNodeTables(NodeTables& nodes, int32_t noat, int32_t ki, int32_t imin, int32_t imax, int32_t ld);

// Region of arch unit data that an arch of nL left (and nR right) stations
// takes: max(nL + 1, nR) blocks of w points, (nL + 1) nL when symmetric.
int32_t archRegionSize(int32_t nL, int32_t nR, bool symmetric);

// The node tables as links 6 and 7 walk them: every arch's nodes, side 2
// from the abutment to the crown and then side 1, must be the nodes of the
// cantilevers crossing it, one after another, and both numberings must end
// at nequs, and a cantilever based on an abutment must stand on an arch.
// False, with a line naming the arch and cantilever, otherwise.
bool checkNodeTables(const NodeTables& nodes, int32_t noat, bool symmetric, int32_t imin, int32_t imax, int32_t ld,
                     int32_t nequs);

}  // namespace korva::link5
