// The records of the coefficient tape.
#include "tapes/coefficient_tape.h"

namespace korva::coeftape {

namespace {

template <class IO, class H>
void headerItems(IO& io, H& h) {
  io(h.nequs);
  io(h.count);
  io(h.offset);
}

}  // namespace

void writeChunkHeader(Tape& t, const ChunkHeader& h) {
  tapes::put(t, [&](auto& io) { headerItems(io, h); });
}

void writeChunkData(Tape& t, const double* data, int32_t count) {
  // The count is held against the chunk capacity before the span is formed. With 144 equations a
  // chunk of whole rows ends at 48 rows, 6912 coefficients.
  const int n = tapes::room(count, kCapacity);
  tapes::put(t, [&](auto& io) { io.span(data, n); });
}

void writeRightHand(Tape& t, const RightHand& rhs, int32_t nequs) {
  tapes::put(t, [&](auto& io) { io(rhs, nequs); });
}

TapeStatus readChunkHeader(Tape& t, ChunkHeader& h) {
  TapeStatus s = tapes::get(t, [&](auto& io) { headerItems(io, h); });
  // The limits are tested only on a header read whole. The count that passes is the one the caller
  // hands to readChunkData, so it must fit a buffer of kCapacity.
  if (s == TapeStatus::Ok && (h.nequs < 1 || h.nequs > tapes::kEquations || h.count < 1 || h.count > kCapacity))
    return TapeStatus::OverLimit;
  return s;
}

TapeStatus readChunkData(Tape& t, double* data, int32_t count) {
  const int n = tapes::room(count, kCapacity);
  return tapes::get(t, [&](auto& io) { io.span(data, n); });
}

TapeStatus readRightHand(Tape& t, RightHand& rhs, int32_t nequs) {
  return tapes::get(t, [&](auto& io) { io(rhs, nequs); });
}

namespace {

template <class IO, class H, class V>
void blockItems(IO& io, H& h, V* values, int32_t room) {
  io(h.number);
  io(h.count);
  // On a read the count is known only once it has come off the record, so it is checked between
  // the count and the values. A count outside the room leaves the values untouched.
  if (!io.within(h.count, 0, room)) return;
  io.span(values, h.count);
}

}  // namespace

bool writeDynamicBlock(Tape& t, const BlockHead& h, const float* values) {
  // Checked before the put, so that no record holding just a head is started. The largest square
  // block that fits is 83 x 83, 6889 values; 84 x 84 would need 7056.
  if (h.count < 0 || h.count > kCapacity) return false;
  tapes::put(t, [&](auto& io) { blockItems(io, h, values, kCapacity); });
  return true;
}

TapeStatus readDynamicBlock(Tape& t, BlockHead& h, float* values, int32_t room) {
  return tapes::get(t, [&](auto& io) { blockItems(io, h, values, room); });
}

}  // namespace korva::coeftape
