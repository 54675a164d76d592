/*
 * Moves one array-tape record per call, with the header layout shared by its writer and reader.
 * Row calls check the column count before they touch the tape, and the caller must pass the count
 * the header gave; the row number read is returned unchecked.
 */
#include "tapes/array_tape.h"

namespace korva::arraytape {

namespace {

template <class IO, class H>
void headerItems(IO& io, H& h) {
  io(h.columns);
  io(h.rows);
}

}  // namespace

void writeArrayHeader(Tape& t, const ArrayHeader& h) {
  tapes::put(t, [&](auto& io) { headerItems(io, h); });
}

bool writeArrayRow(Tape& t, int32_t row, const float* values, int32_t columns) {
  if (columns < 0 || columns > kMaxColumns) return false;
  tapes::put(t, [&](auto& io) {
    io(row);
    io.span(values, columns);
  });
  return true;
}

TapeStatus readArrayHeader(Tape& t, ArrayHeader& h) {
  return tapes::get(t, [&](auto& io) { headerItems(io, h); });
}

TapeStatus readArrayRow(Tape& t, int32_t& row, float* values, int32_t columns) {
  if (columns < 0 || columns > kMaxColumns) return TapeStatus::OverLimit;
  return tapes::get(t, [&](auto& io) {
    io(row);
    io.span(values, columns);
  });
}

}  // namespace korva::arraytape
