// Listing of the unit arch data of one load (DS0416). Not part of this
// build yet.
#include "arch/arch_control.h"
#include "arch/load_loops.h"

namespace korva {

void DS0416() {}

}  // namespace korva
