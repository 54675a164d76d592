// The coefficient step of the static path: the nine coefficient matrices
// of the adjustment equations, row by row, onto the coefficient tape.
#pragma once

#include <cstdint>
#include <functional>

#include "coefficients/link6_common.h"
#include "common/node_tables.h"
#include "common/run_control.h"
#include "common/tape.h"
#include "tapes/record_items.h"

namespace korva::link6 {

// The nodes of arch a in the order of the rows: side 2 from its abutment
// to the crown, then side 1 from the crown outward (none for a symmetric
// dam), with the side direction of each; row(p, s, c) builds the row of
// point p of side s on cantilever c, false stops the walk (and gives false).
// A side bounded by a cantilever (abutment flag not 0) starts on it; a
// vertical abutment on it (flag 2 or more) is itself a node, point 1.
template <class Row>
bool walkArchRows(Work& w, const NodeTables& nodes, int32_t a, Row&& row) {
  const auto& NODEA = nodes.NODEA;
  int32_t c = NODEA(3, a, 2) - (NODEA(2, a, 2) != 0 ? 0 : 1);
  w.sideDirection = -1;
  for (int32_t p = abutmentIsNode(nodes, a, 2) ? 1 : 2; p <= NODEA(1, a, 2) + 1; ++p, --c)
    if (!row(p, 2, c)) return false;
  if (rcb.isym == 0) {
    w.sideDirection = 1;
    for (int32_t p = NODEA(1, a, 1); p >= (abutmentIsNode(nodes, a, 1) ? 1 : 2); --p, --c)
      if (!row(p, 1, c)) return false;
  }
  return true;
}

// Reads its tables from the equation tape (L1) through the positioner and
// writes the nine blocks on the coefficient tape (L3). Status word 0, or 1
// after a positioning or read failure or a floor term that cannot be
// formed, with its lines on the listing.
void DC0602(Work& w, const NodeTables& nodes);

// Positions the equation tape (L1) for the record that holds, in this
// problem's layout, what the complete layout holds in record n, and reads
// it with read(tape, number on the tape, number read); false (status 1,
// lines printed) when either fails.
bool readNumbered(const Work& w, int32_t n, const std::function<TapeStatus(Tape&, int32_t, int32_t&)>& read);

// The chunking of a block onto the coefficient tape (used by DC0602 and
// kept apart for its tests). storeRow moves the row in ZCOFZ, the equation
// of node `node`, into the chunk buffer and clears ZCOFZ; a chunk is
// written as soon as the next row might not fit. True when this row
// closed a chunk. closeBlock writes what is left of the block (unless its
// last row closed a chunk) and the block's right-hand record RHCZ.
bool storeRow(Work& w, int32_t node);
void closeBlock(Work& w, bool lastRowClosedChunk);

}  // namespace korva::link6
