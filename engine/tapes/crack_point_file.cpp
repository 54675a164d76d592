// The crack-point record: one layout for its writer and its reader.
#include "tapes/crack_point_file.h"

namespace korva::crackpoints {

namespace {

template <class IO, class P>
void pointItems(IO& io, P& p) {
  io(p.cantilever);
  io(p.elevation);
  io(p.upstreamDepth);
  io(p.downstreamDepth);
  io(p.upstreamStress);
  io(p.downstreamStress);
  io(p.change);
  io(p.label);
}

}  // namespace

void writeCrackPoint(Tape& t, const CrackPoint& p) {
  tapes::put(t, [&](auto& io) { pointItems(io, p); });
}

TapeStatus readCrackPoint(Tape& t, CrackPoint& p) {
  return tapes::get(t, [&](auto& io) { pointItems(io, p); });
}

}  // namespace korva::crackpoints
