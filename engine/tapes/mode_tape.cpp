// The records of link 14's mode tape.
#include "tapes/mode_tape.h"

namespace korva::modetape {

// A bad ne is refused before put, so the tape stays untouched. With ne = 40 the record holds 3 + 2
// x 40 = 83 items.
bool writeModeLoads(Tape& t, const ModeLoads& m, const float* ZLDIN, const float* DEF, int32_t ne) {
  if (ne < 1 || ne > kValues) return false;
  tapes::put(t, [&](auto& io) {
    io(m.KMODE);
    io(m.CPS);
    io(m.PF);
    io.span(ZLDIN, ne);
    io.span(DEF, ne);
  });
  return true;
}

bool writeEnergies(Tape& t, const float* SKENRGY, int32_t ne) {
  if (ne < 1 || ne > kValues) return false;
  tapes::put(t, [&](auto& io) { io.span(SKENRGY, ne); });
  return true;
}

TapeStatus readModeLoads(Tape& t, ModeLoads& m, float* ZLDIN, float* DEF, int32_t ne) {
  // A bad ne is stopped by room here, not by a false return; this also bounds shape.
  const int n = tapes::room(ne, kValues);
  float shape[kValues];
  return tapes::get(t, [&](auto& io) {
    io(m.KMODE);
    io(m.CPS);
    io(m.PF);
    io.span(ZLDIN, n);
    // Without DEF the values still go through shape, so a record ending within them is reported
    // Short.
    io.span(DEF ? DEF : shape, n);
  });
}

TapeStatus readEnergies(Tape& t, float* SKENRGY, int32_t ne) {
  const int n = tapes::room(ne, kValues);
  return tapes::get(t, [&](auto& io) { io.span(SKENRGY, n); });
}

}  // namespace korva::modetape
