// Driver of link 6, the coefficient generation. This link's computation is not yet built: the
// driver returns at once and the chain goes on.
#include "coefficients/link6_driver.h"

namespace korva::link6 {

void DC0600() {}

}  // namespace korva::link6
