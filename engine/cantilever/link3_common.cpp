// Link 3's reset: nothing to put back.
#include "cantilever/link3_common.h"

namespace korva::link3 {

void reset() {}

}  // namespace korva::link3
