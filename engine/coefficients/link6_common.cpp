// Link 6's reset.
#include "coefficients/link6_common.h"

namespace korva::link6 {

void reset() {}

}  // namespace korva::link6
