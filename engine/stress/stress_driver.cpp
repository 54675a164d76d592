// Driver of link 8, the stresses and abutment forces. This link's computation is not yet built: the
// driver returns at once and the chain goes on.
#include "stress/link8_driver.h"

namespace korva::link8 {

void DC0800() {}

}  // namespace korva::link8
