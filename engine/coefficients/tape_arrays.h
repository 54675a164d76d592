// The tape-array routines of link 6: an array on a tape (tapes/array_tape.h)
// added to, loaded into or subtracted from the array in memory. Nothing in
// a run calls them.
#pragma once

#include <cstdint>

#include "coefficients/link6_common.h"

namespace korva::link6 {

// Each works on the array in memory m (the work value's memoryArray),
// reads the array from the tape on `unit` at its current position and
// returns the result word: 0 done, 1 refused (its lines printed). Add and
// subtract need the tape's dimensions to be those in memory; load takes
// the tape's. A row record out of order stops the routine there.
int32_t DC0621(TapeArray& m, int32_t unit);  // add
int32_t DC0622(TapeArray& m, int32_t unit);  // load
int32_t DC0667(TapeArray& m, int32_t unit);  // subtract

}  // namespace korva::link6
