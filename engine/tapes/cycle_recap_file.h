// The cycle recap file (unit 16, fort.16 in the working folder): one recap
// record per cracking cycle made with link 10's digit 15, closed by an end
// record holding the single integer 999. Cycle 1 starts it anew.
//
// Recap record, 13 + 4N words (N cantilever points): the 13 figures of the
// cycle's recap line, then the crack depths and the stresses of the cycle's
// slot. Only the 13 figures are read back.
#pragma once

#include <cstdint>

#include "common/farray.h"
#include "common/tape.h"
#include "tapes/record_items.h"

namespace korva::recap {

inline constexpr int kMaxPoints = 190;
inline constexpr int32_t kEndWord = 999;

// The recap line's figures, in the record's order.
struct RecapFigures {
  int32_t cycle = 0;
  float largestDeflection = 0.0f;  // largest radial deflection of the last adjustment
  float largestArchStress = 0.0f;  // psi, of the arch given by digit 15
  float increase = 0.0f;           // CRKINC, feet
  float decrease = 0.0f;           // CRKDEC, feet
  float change = 0.0f;             // increase - decrease
  float cumulativeChange = 0.0f;
  float percentChange = 0.0f;
  int32_t totalPoints = 0, newPoints = 0, revised = 0, held = 0;
  float relaxation = 0.0f;
};

struct RecapRecord {
  RecapFigures figures;
  FArray2<float, kMaxPoints, 2> depths;    // (point, face): face outer, points 1..N inner
  FArray2<float, kMaxPoints, 2> stresses;  // the same
};

// False (nothing written) when n is outside 0..190.
bool writeRecapRecord(Tape& t, const RecapRecord& r, int32_t n);
void writeRecapEnd(Tape& t);

enum class RecapEntry {
  Figures,  // a recap record: its figures read
  End,      // the end record 999
  Mark,     // an end-of-file mark (read past)
  Missing,  // the end of the tape
  Short,    // a record shorter than its 13 figures
};
RecapEntry readRecapEntry(Tape& t, RecapFigures& f);

}  // namespace korva::recap
