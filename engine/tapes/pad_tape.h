// The pad tape (unit 2, scratch): the pad lengths that link 1's pad
// congruity check corrected in the current problem, one record each, read
// back for the congruity listing.
#pragma once

#include <cstdint>

#include "common/tape.h"
#include "tapes/record_items.h"

namespace korva::padtape {

struct Correction {
  float elevation = 0.0f;  // arch elevation
  int32_t cantilever = 0;  // cantilever number
  int32_t face = 0;        // 1 upstream, 2 downstream
};

void writeCorrection(Tape& t, const Correction& c);
TapeStatus readCorrection(Tape& t, Correction& c);

}  // namespace korva::padtape
