// Driver of link 5, the data organization. This link's computation is not yet built: the
// driver returns at once and the chain goes on.
#include "organize/link5_driver.h"

namespace korva::link5 {

void DC0500() {}

}  // namespace korva::link5
