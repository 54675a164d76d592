// Crown forces and point values of one load: symmetric arch (DS0412),
// nonsymmetric arch (DS0414). Not part of this build yet.
#include "arch/arch_control.h"
#include "arch/load_loops.h"

namespace korva {

void DS0412() {}
void DS0414(int32_t& point) { (void)point; }

}  // namespace korva
