// Link 10's history record on the history tapes (units 8 and 9, fort.8 and
// fort.9 in the working folder): the crack state that one cracking cycle
// leaves for the next. A cycle n writes it as the first record of tape
// 9 - MOD(n, 2), closed by an end-of-file mark, and cycle n + 1 reads it
// there. The automatic cracking mode keeps further files behind it.
//
// One record of 1 + 6N words, N the number of cantilever points: the cycle
// number, the crack depths of both cycle slots and the stresses of the
// cycle's own slot.
#pragma once

#include <cstdint>

#include "common/farray.h"
#include "common/tape.h"
#include "tapes/record_items.h"

namespace korva::history {

inline constexpr int kMaxPoints = 190;

struct HistoryRecord {
  int32_t cycle = 0;
  FArray3<float, kMaxPoints, 2, 2> depths;  // (point, face, slot): slot 1, 2 outer, face, points 1..N inner
  FArray2<float, kMaxPoints, 2> stresses;   // (point, face): face outer, points 1..N inner
};

// Words of the record for N points.
inline int32_t recordWords(int32_t n) { return 1 + 6 * n; }

// False (nothing written) when n is outside 0..190.
bool writeHistoryRecord(Tape& t, const HistoryRecord& r, int32_t n);
// The next record whole: Missing at an end-of-file mark or the end of the
// tape, Short when it holds fewer than 1 + 6n words, Foreign when it holds
// more (the record of a dam of more points).
TapeStatus readHistoryRecord(Tape& t, HistoryRecord& r, int32_t n);

}  // namespace korva::history
