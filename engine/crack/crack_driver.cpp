// Driver of link 10, the stress summaries and cracking. This link's computation is not yet built: the
// driver returns at once and the chain goes on.
#include "crack/link10_driver.h"

namespace korva::link10 {

void DC1000() {}

}  // namespace korva::link10
