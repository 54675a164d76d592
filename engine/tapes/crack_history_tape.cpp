// The records of the history tapes: one layout for each writer and its reader.
#include "tapes/crack_history_tape.h"

namespace korva::history {

namespace {

template <class IO, class R>
void recordItems(IO& io, R& r, int32_t n) {
  io(r.cycle);
  // The first n entries go out for each pair of f and m, then for each f of the stresses: six
  // spans, so 60 values after the cycle for n = 10.
  for (int m = 1; m <= 2; ++m)
    for (int f = 1; f <= 2; ++f) io.span(&r.depths(1, f, m), n);
  for (int f = 1; f <= 2; ++f) io.span(&r.stresses(1, f), n);
}

template <class IO, class R>
void completionItems(IO& io, R& r) {
  io(r.mark);
  io(r.cycleTimeTotal);
  io(r.cycleTimeSecond);
  io(r.failedCycles);
  io(r.oscillations);
  io(r.LOASHA);
  io(r.cumulativeChange);
  // Both point tables are moved at their full size, whatever part of them is in use, so the length
  // of this record does not depend on any count.
  io.span(&r.POINT(1, 1), 2 * kCantilevers);
  io(r.ICNTADJ);
  io.span(&r.IPNTADJ(1, 1), 2 * kMaxPoints);
}

}  // namespace

void writeCardImage(Tape& t, const CardImage& c) {
  tapes::put(t, [&](auto& io) { io(c.columns); });
}

TapeStatus readCardImage(Tape& t, CardImage& c) {
  return tapes::get(t, [&](auto& io) { io(c.columns); });
}

void writeCompletionRecord(Tape& t, const CompletionRecord& r) {
  tapes::put(t, [&](auto& io) { completionItems(io, r); });
}

TapeStatus readCompletionRecord(Tape& t, CompletionRecord& r) {
  const TapeStatus s = tapes::get(t, [&](auto& io) { completionItems(io, r); });
  // The mark is compared only after a whole read; otherwise the status of the read stands.
  return s == TapeStatus::Ok && r.mark != kCompletionMark ? TapeStatus::Foreign : s;
}

bool writeHistoryRecord(Tape& t, const HistoryRecord& r, int32_t n) {
  if (n < 0 || n > kMaxPoints) return false;
  tapes::put(t, [&](auto& io) {
    recordItems(io, r, n);
    io(r.uncrackedDeflection);
  });
  return true;
}

TapeStatus readHistoryRecord(Tape& t, HistoryRecord& r, int32_t n) {
  if (n < 0 || n > kMaxPoints) return TapeStatus::OverLimit;
  // The record is taken apart by hand because it may rightly end in two places, before or after
  // the deflection.
  RecordIn rec;
  if (t.read(rec) != TapeRead::Ok) return TapeStatus::Missing;
  tapes::Get io{rec};
  recordItems(io, r, n);
  if (!rec.ok()) return TapeStatus::Short;
  // Cleared so that a record without the deflection does not keep the value of the one read before
  // it.
  r.uncrackedDeflection = 0.0f;
  if (rec.wordsLeft() == 0) return TapeStatus::Ok;  // the record of a run that kept no deflection
  io(r.uncrackedDeflection);
  // Values still left mean another layout or point count: a record written for 10 points and read
  // for 9 has six too many and is Foreign.
  return rec.wordsLeft() != 0 ? TapeStatus::Foreign : TapeStatus::Ok;
}

}  // namespace korva::history
