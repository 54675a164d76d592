// The pad tape: its record layout, writer and reader.
#include "tapes/pad_tape.h"

namespace korva::padtape {

namespace {

template <class IO, class R>
void correctionItems(IO& io, R& c) {
  io(c.elevation);
  io(c.cantilever);
  io(c.face);
}

}  // namespace

void writeCorrection(Tape& t, const Correction& c) {
  tapes::put(t, [&](auto& io) { correctionItems(io, c); });
}

TapeStatus readCorrection(Tape& t, Correction& c) {
  return tapes::get(t, [&](auto& io) { correctionItems(io, c); });
}

}  // namespace korva::padtape
