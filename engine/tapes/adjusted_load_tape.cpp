// The adjusted-load tape: one layout per record, for its writer and its
// reader.
#include "tapes/adjusted_load_tape.h"

namespace korva::adjtape {

namespace {

using tapes::get;
using tapes::put;

// Zero is accepted, so a record may hold nothing but its number; a negative count or one above the
// table size is refused.
bool countOk(int32_t n, int32_t max) { return n >= 0 && n <= max; }

// Writer and reader run this same list, so the order of the items on the tape is fixed in one
// place. For a write R is deduced as const, for a read as the record to fill.
template <class IO, class R>
void record1Items(IO& io, R& r, int32_t n) {
  io(r.number);
  io(r.twistMoments, n);
  io(r.twistDeflections, n);
  io(r.radialDeflections, n);
  io(r.bendingMoments, n);
}

template <class IO, class R>
void record2Items(IO& io, R& r, int32_t noat, int32_t nequs) {
  io(r.number);
  // The arch runs fastest, then the side, then the type. With noat = 2 the first items are
  // (1,1,1), (2,1,1), (1,2,1), (2,2,1), and then type 2 starts at (1,1,2).
  for (int t = 1; t <= 3; ++t)
    for (int k = 1; k <= 2; ++k)
      for (int i = 1; i <= noat; ++i) io(r.CCLD(i, k, t));
  for (int t = 1; t <= 3; ++t)
    for (int k = 1; k <= 2; ++k)
      for (int i = 1; i <= noat; ++i) io(r.ACLD(i, k, t));
  for (int t = 1; t <= 3; ++t)
    for (int i = 1; i <= nequs; ++i) io(r.SCLD(i, t));
}

TapeStatus numbered(TapeStatus s, int32_t number, int32_t expected) {
  // A record of another number is another record, whole or not (a record
  // too short to hold a number stays short).
  if (s == TapeStatus::Ok && number != expected) return TapeStatus::Foreign;
  // Zero is what the readers preset, so it means that no number was reached.
  if (s == TapeStatus::Short && number != expected && number != 0) return TapeStatus::Foreign;
  return s;
}

}  // namespace

bool writeRecord1(Tape& t, const LoadRecord1& r, int32_t n) {
  if (!countOk(n, kMaxPoints)) return false;
  put(t, [&](auto& io) { record1Items(io, r, n); });
  return true;
}

TapeStatus readRecord1(Tape& t, LoadRecord1& r, int32_t n) {
  if (!countOk(n, kMaxPoints)) return TapeStatus::OverLimit;
  // Cleared first so that a number left from an earlier read cannot turn a short record into a
  // foreign one.
  r.number = 0;
  const TapeStatus s = get(t, [&](auto& io) { record1Items(io, r, n); });
  return numbered(s, r.number, 1);
}

bool writeRecord2(Tape& t, const LoadRecord2& r, int32_t noat, int32_t nequs) {
  if (!countOk(noat, kMaxArches) || !countOk(nequs, kMaxEquations)) return false;
  put(t, [&](auto& io) { record2Items(io, r, noat, nequs); });
  return true;
}

TapeStatus readRecord2(Tape& t, LoadRecord2& r, int32_t noat, int32_t nequs) {
  if (!countOk(noat, kMaxArches) || !countOk(nequs, kMaxEquations)) return TapeStatus::OverLimit;
  r.number = 0;
  const TapeStatus s = get(t, [&](auto& io) { record2Items(io, r, noat, nequs); });
  return numbered(s, r.number, 2);
}

}  // namespace korva::adjtape
