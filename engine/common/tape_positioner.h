// The tape positioner of links 6 and 7: leaves the tape in unit word L1
// so that the next read takes the numbered record asked for. Every record
// of that tape begins with its number, in ascending order; the layouts of
// the equation tape leave gaps in the numbering (the radial layout holds
// records 1 to 18 and 35 to 38), so a record is found by its number, not by
// counting records.
#pragma once

#include <cstdint>

namespace korva {

// nrec 0 rewinds. Otherwise the tape is rewound and read forward, the first
// word of each record alone, up to the record numbered nrec, which the next
// read then takes. Status word 0 when positioned; 1, with its lines on the
// listing, when a record numbered above nrec comes first (the tape has no
// record nrec), when the tape ends before it, or when a record is too short
// to hold its number. A non-zero trace prints the record positioned for.
void DC0608(int32_t nrec, int32_t trace);
// The positioner of link 6's dynamic rows: the same search. (Positioning
// by counting records had a second attempt, whose line alone differed;
// finding the record by its number needs none.)
void DC0646(int32_t nrec, int32_t trace);

}  // namespace korva
