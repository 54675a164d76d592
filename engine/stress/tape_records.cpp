/*
 * Judges how each tape record was read and ends the job when one is wrong. recordInPlace takes the
 * outcome of a finished read, while passOver does its own reading of first words. Both report
 * through recordOutOfPlace, which prints the lines and sets the status, so a caller only has to
 * return on false.
 */
#include "stress/tape_records.h"

#include <string>

#include "common/units.h"
#include "stress/stress_edits.h"

namespace korva::link8 {

namespace {

const char* tapeName(LinkTape t) { return t == LinkTape::Equation ? "EQUATION TAPE" : "ADJUSTED-LOAD TAPE"; }
int32_t tapeUnit(LinkTape t) { return t == LinkTape::Equation ? rcb.l1 : rcb.l2; }

}  // namespace

void recordOutOfPlace(LinkTape tape, int32_t read, int32_t expected, bool ended, bool isShort) {
  printLine(" JOB TERMINATED BECAUSE RECORD" + I(read, 4) + " WAS READ INSTEAD OF" + I(expected, 4));
  const std::string where = std::string(" THE ") + tapeName(tape) + " (UNIT" + I(tapeUnit(tape), 3) + ")";
  if (ended) printLine(where + " ENDED BEFORE RECORD" + I(expected, 4));
  else if (isShort) printLine(where + " HOLDS RECORD" + I(expected, 4) + " SHORT OF ITS ITEMS");
  rcb.status = 1;
}

bool recordInPlace(LinkTape which, TapeStatus s, int32_t number, int32_t expected) {
  // Stored before the outcome is tested, so the word shows the number read after a failure too.
  runwords::recordCounter = number;
  if (s == TapeStatus::Ok) return true;
  if (s == TapeStatus::Missing) recordOutOfPlace(which, 0, expected, true, false);
  else if (s == TapeStatus::Foreign) recordOutOfPlace(which, number, expected, false, false);
  else recordOutOfPlace(which, number, expected, false, true);
  return false;
}

bool passOver(LinkTape which, Tape& t, int32_t firstRecord, int32_t n) {
  // With n zero or less the tape is not moved and the result is true.
  for (int32_t k = 0; k < n; ++k) {
    int32_t word = 0;
    bool whole = false;
    if (t.readFirstWord(word, whole) != TapeRead::Ok) {
      recordOutOfPlace(which, 0, firstRecord + k, true, false);
      return false;
    }
  }
  return true;
}

}  // namespace korva::link8
