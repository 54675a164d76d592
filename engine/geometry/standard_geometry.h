// Standard geometry of a one- or two-centred dam: the stage driver GEOS2
// (declared in link1_stages.h), the crown tables DC0130 and the check that
// the first elevation card is the base of the crown cantilever.
#pragma once

#include "geometry/link1_common.h"

namespace korva::link1 {

// Crown tables and grouted arch count (kept in the arch layout);
// prints the crown table (MIO(16)) and punches the crown cards (MIO(19)).
// Status word 0, or 1 with reason code 15 (grouted-to elevation above the
// crown entries, or more crown entries than the tables hold).
void DC0130(Work& w);

// The first elevation card must carry procedure control 1 (the base of the
// crown cantilever). When it does not, but the first arch has no opening
// or lies at the base elevation, the warning is printed and ICNTRL(1) is
// set to 1; otherwise the fatal message, status word 1 and reason code 9.
// True when the first card is (now) the base card.
bool firstCardIsCrownBase(ArchTables& arches);

}  // namespace korva::link1
