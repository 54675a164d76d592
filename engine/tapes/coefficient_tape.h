// The coefficient tape (unit 10): link 6's adjustment equations between
// its coefficient step and its inversion, nine blocks in the order of
// (load kind, deflection type) (1,1), (1,2), ... (3,3). A block is its
// NEQUS x NEQUS matrix, row n the equation of node n, written row after
// row in chunks of whole rows (at most the capacity, 6920 words), each a
// chunk header and a chunk data record, and then its right-hand record.
// The records carry no number; the counts of a block's chunks add up to
// NEQUS x NEQUS. Coefficients and right-hand members are held in double
// precision, as the rows are summed.
#pragma once

#include <cstdint>

#include "common/farray.h"
#include "common/tape.h"
#include "tapes/numbered_records.h"

namespace korva::coeftape {

inline constexpr int32_t kCapacity = 6920;  // coefficients of a chunk at most
inline constexpr int kBlocks = 9;

struct ChunkHeader {
  int32_t nequs = 0;
  int32_t count = 0;   // coefficients of the chunk
  int32_t offset = 0;  // block offset (see the tape's description in docs/formats.md)
};

using RightHand = FArray<double, tapes::kEquations>;

void writeChunkHeader(Tape& t, const ChunkHeader& h);
void writeChunkData(Tape& t, const double* data, int32_t count);
void writeRightHand(Tape& t, const RightHand& rhs, int32_t nequs);

// OverLimit when NEQUS is outside 1..144 or the count outside 1..6920.
TapeStatus readChunkHeader(Tape& t, ChunkHeader& h);
TapeStatus readChunkData(Tape& t, double* data, int32_t count);
TapeStatus readRightHand(Tape& t, RightHand& rhs, int32_t nequs);

// The dynamic layout (link 6's dynamic path, read by link 14): eight block
// records, each one N x N flexibility block row after row: (L, D, part) =
// (1,1,C), (1,1,A), (1,2,C), (1,2,A), (2,1,C), (2,1,A), (2,2,C), (2,2,A),
// C built from the cantilevers, A from the arches.
inline constexpr int kDynamicBlocks = 8;

struct BlockHead {
  int32_t number = 0;  // 1..8 in the order above
  int32_t count = 0;   // values of the block, N x N
};

// Refuses (writes nothing, returns false) a count outside 0..6920.
bool writeDynamicBlock(Tape& t, const BlockHead& h, const float* values);
// OverLimit when the count is outside 0..room (the reader's buffer).
TapeStatus readDynamicBlock(Tape& t, BlockHead& h, float* values, int32_t room);

}  // namespace korva::coeftape
