// How link 8 takes its records from the equation tape and the adjusted-load
// tape: every record it reads must carry the number expected and be whole.
#pragma once

#include <cstdint>

#include "common/run_control.h"
#include "common/tape.h"
#include "tapes/record_items.h"

namespace korva::link8 {

enum class LinkTape { Equation, AdjustedLoad };

// The termination lines of a record out of place: " JOB TERMINATED BECAUSE
// RECORD" with the number read (0 when the tape ended) " WAS READ INSTEAD
// OF" the number expected; for the end of the tape or a short record a
// second line names the tape. Sets the status word to 1.
void recordOutOfPlace(LinkTape tape, int32_t read, int32_t expected, bool ended, bool isShort);

// The outcome of a record read through the tape's reader: true when it is
// whole and carries the number expected; otherwise the termination lines
// (the number read, 0 when the tape ended). The number read goes into the
// record-number word.
bool recordInPlace(LinkTape which, TapeStatus s, int32_t number, int32_t expected);

// Passes over n records, reading only their first words, unchecked. False,
// with the termination lines, when the tape ends first (the number
// expected is the record that was to be passed over).
bool passOver(LinkTape which, Tape& t, int32_t firstRecord, int32_t n);

}  // namespace korva::link8
