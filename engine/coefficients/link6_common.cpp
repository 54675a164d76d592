#include "coefficients/link6_common.h"

namespace korva::link6 {

Link6Common work;

void reset() { work = Link6Common{}; }

}  // namespace korva::link6
