// The crack-point file (unit 21, fort.21 in the working folder): one record
// for every cantilever point and face that stays cracked in a crack pass,
// written by link 10's cracked-section step and read back by its crack
// listing. Started anew by every cracking cycle.
#pragma once

#include <cstdint>

#include "common/farray.h"
#include "common/tape.h"
#include "tapes/record_items.h"

namespace korva::crackpoints {

struct CrackPoint {
  int32_t cantilever = 0;      // cantilever number
  float elevation = 0.0f;      // feet
  float upstreamDepth = 0.0f;  // next cycle's depths, feet
  float downstreamDepth = 0.0f;
  float upstreamStress = 0.0f;  // this cycle's stresses, psi
  float downstreamStress = 0.0f;
  float change = 0.0f;  // the relaxed depth change applied (0 for a held point)
  FText<8> label;       // "NEWPOINT" or blanks
};

void writeCrackPoint(Tape& t, const CrackPoint& p);
// The next record whole: Missing at the end of the file, Short otherwise.
TapeStatus readCrackPoint(Tape& t, CrackPoint& p);

}  // namespace korva::crackpoints
