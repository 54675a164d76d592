// Driver of link 7, the trial-load adjustment. This link's computation is not yet built: the
// driver returns at once and the chain goes on.
#include "adjust/link7_driver.h"

namespace korva::link7 {

void DC0700() {}

}  // namespace korva::link7
