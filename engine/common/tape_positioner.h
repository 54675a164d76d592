// The tape positioner of links 6 and 7: leaves the tape in unit word L1
// so that the next read takes the numbered record asked for. Every record
// of that tape begins with its number and record n is the n-th on it.
#pragma once

#include <cstdint>

namespace korva {

// nrec 0 rewinds. Otherwise the tape is rewound and read forward, the first
// word of each record alone, to the record before nrec, whose number is
// checked; a mismatch is retried once (from the start again when the tape
// went past the record, by reading on when it is 1 to 5 short). Status word
// 0 when positioned; 1 after a shortfall of more than 5, a second mismatch,
// or the end of the tape (not retried), each with its lines on the listing.
// A non-zero trace prints the record positioned for.
void DC0608(int32_t nrec, int32_t trace);

}  // namespace korva
