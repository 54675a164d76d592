// Link 4's common data: nothing that outlives a run of the link.
#include "arch/link4_common.h"

namespace korva::link4 {

void reset() {}

}  // namespace korva::link4
