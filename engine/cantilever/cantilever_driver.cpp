// Driver of link 3, the cantilever analysis. This link's computation is not yet built: the
// driver returns at once and the chain goes on.
#include "cantilever/link3_driver.h"

namespace korva::link3 {

void DC0300() {}

}  // namespace korva::link3
