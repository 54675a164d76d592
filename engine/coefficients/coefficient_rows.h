// The coefficient step of the static path: the nine coefficient matrices
// of the adjustment equations, row by row, onto the coefficient tape.
#pragma once

#include <cstdint>

namespace korva::link6 {

// Reads its tables from the equation tape (L1) through the positioner and
// writes the nine blocks on the coefficient tape (L3). Status word 0, or 1
// after a positioning or read failure or a floor term that cannot be
// formed, with its lines on the listing.
void DC0602();

// The chunking of a block onto the coefficient tape (used by DC0602 and
// kept apart for its tests). storeRow moves the row in ZCOFZ, the equation
// of node `node`, into the chunk buffer and clears ZCOFZ; a chunk is
// written as soon as the next row might not fit. True when this row
// closed a chunk. closeBlock writes what is left of the block (unless its
// last row closed a chunk) and the block's right-hand record RHCZ.
bool storeRow(int32_t node);
void closeBlock(bool lastRowClosedChunk);

}  // namespace korva::link6
