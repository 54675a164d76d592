// The cycle recap file: one layout for the recap record's writer and reader.
#include "tapes/cycle_recap_file.h"

namespace korva::recap {

namespace {

template <class IO, class F>
void figureItems(IO& io, F& f) {
  io(f.cycle);
  io(f.largestDeflection);
  io(f.largestArchStress);
  io(f.increase);
  io(f.decrease);
  io(f.change);
  io(f.cumulativeChange);
  io(f.percentChange);
  io(f.totalPoints);
  io(f.newPoints);
  io(f.revised);
  io(f.held);
  io(f.relaxation);
}

}  // namespace

bool writeRecapRecord(Tape& t, const RecapRecord& r, int32_t n) {
  if (n < 0 || n > kMaxPoints) return false;
  tapes::put(t, [&](auto& io) {
    figureItems(io, r.figures);
    // Each span is one face's run of n points, so the points of a face must lie next to each other
    // in storage. With n = 20 the record has 13 + 4 x 20 = 93 words.
    for (int f = 1; f <= 2; ++f) io.span(&r.depths(1, f), n);
    for (int f = 1; f <= 2; ++f) io.span(&r.stresses(1, f), n);
  });
  return true;
}

void writeRecapEnd(Tape& t) {
  tapes::put(t, [](auto& io) { io(kEndWord); });
}

RecapEntry readRecapEntry(Tape& t, RecapFigures& f) {
  RecordIn rec;
  const TapeRead got = t.read(rec);
  if (got == TapeRead::EndOfFile) return RecapEntry::Mark;
  if (got != TapeRead::Ok) return RecapEntry::Missing;
  // The size is tested before the value, so a recap record of cycle 999 still reads as figures.
  // The word is taken from a copy, which leaves rec at its start for figureItems when the word is
  // not the end word.
  if (rec.size() == 4) {
    RecordIn word = rec;
    if (word.i() == kEndWord) return RecapEntry::End;
  }
  tapes::Get io{rec};
  figureItems(io, f);
  return rec.ok() ? RecapEntry::Figures : RecapEntry::Short;
}

}  // namespace korva::recap
