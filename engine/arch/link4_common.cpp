// Link 4's reset: the link keeps nothing that outlives a run of it.
#include "arch/link4_common.h"

namespace korva::link4 {

void reset() {}

}  // namespace korva::link4
