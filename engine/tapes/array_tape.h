// A tape of one array, row after row: a header record (C columns, R rows),
// then R row records, each its row number and its C values. Link 6's
// tape-array routines read it; no run writes one.
#pragma once

#include <cstdint>

#include "common/tape.h"
#include "tapes/record_items.h"

namespace korva::arraytape {

inline constexpr int kMaxColumns = 3281;  // the row buffer

struct ArrayHeader {
  int32_t columns = 0;
  int32_t rows = 0;
};

void writeArrayHeader(Tape& t, const ArrayHeader& h);
// False (nothing written) when the row is longer than the row buffer.
bool writeArrayRow(Tape& t, int32_t row, const float* values, int32_t columns);

TapeStatus readArrayHeader(Tape& t, ArrayHeader& h);
// OverLimit when columns is outside 0..3281.
TapeStatus readArrayRow(Tape& t, int32_t& row, float* values, int32_t columns);

}  // namespace korva::arraytape
