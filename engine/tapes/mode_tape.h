// The mode tape of link 14: a scratch tape of its own (unit 14). The eigen
// analysis writes, for every mode and each of its two participation
// factors, record A (mode number, frequency, the first participation
// factor, the load intensities and the mode shape) and record B (the
// energies); the response-spectrum step reads the pairs back in order.
// Every vector has ne = 2 x NEQUS values, the radial components first.
#pragma once

#include <cstdint>

#include "common/tape.h"
#include "tapes/record_items.h"

namespace korva::modetape {

inline constexpr int kUnit = 14;
inline constexpr int kValues = 128;

struct ModeLoads {
  int32_t KMODE = 0;
  float CPS = 0.0f;
  float PF = 0.0f;
};

// Writers refuse (write nothing, return false) ne outside 1..128.
bool writeModeLoads(Tape& t, const ModeLoads& m, const float* ZLDIN, const float* DEF, int32_t ne);
bool writeEnergies(Tape& t, const float* SKENRGY, int32_t ne);
// DEF may be null: the mode shape is then passed over.
TapeStatus readModeLoads(Tape& t, ModeLoads& m, float* ZLDIN, float* DEF, int32_t ne);
TapeStatus readEnergies(Tape& t, float* SKENRGY, int32_t ne);

}  // namespace korva::modetape
