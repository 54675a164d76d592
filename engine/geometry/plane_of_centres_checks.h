// Plane-of-centres checks: the checking card 6-1 and the tests of the
// line-element description against it, the heading cards and itself.
#pragma once

#include "geometry/link1_common.h"

namespace korva::link1 {

// Reads card 6-1 and checks the faces and lines of centres at the top of
// the dam (card 6-1), at the base (heading cards 3-1, 4-1) and at every
// joint between elements. Status word 0; or 1 with reason code 6 (card 6-1
// missing) or 7 (a fatal diagnostic or a line that could not be evaluated,
// after the elevation cards are read and their tables printed).
void DC0126(Work& w);

}  // namespace korva::link1
