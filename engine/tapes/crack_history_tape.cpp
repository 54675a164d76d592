// Link 10's history record: one layout for its writer and its reader.
#include "tapes/crack_history_tape.h"

namespace korva::history {

namespace {

template <class IO, class R>
void recordItems(IO& io, R& r, int32_t n) {
  io(r.cycle);
  for (int m = 1; m <= 2; ++m)
    for (int f = 1; f <= 2; ++f) io.span(&r.depths(1, f, m), n);
  for (int f = 1; f <= 2; ++f) io.span(&r.stresses(1, f), n);
}

}  // namespace

bool writeHistoryRecord(Tape& t, const HistoryRecord& r, int32_t n) {
  if (n < 0 || n > kMaxPoints) return false;
  tapes::put(t, [&](auto& io) { recordItems(io, r, n); });
  return true;
}

TapeStatus readHistoryRecord(Tape& t, HistoryRecord& r, int32_t n) {
  if (n < 0 || n > kMaxPoints) return TapeStatus::OverLimit;
  RecordIn rec;
  if (t.read(rec) != TapeRead::Ok) return TapeStatus::Missing;
  tapes::Get io{rec};
  recordItems(io, r, n);
  if (!rec.ok()) return TapeStatus::Short;
  return rec.wordsLeft() != 0 ? TapeStatus::Foreign : TapeStatus::Ok;
}

}  // namespace korva::history
