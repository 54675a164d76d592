// Driver of link 10, the stress summaries and cracking. This link's computation is not yet built: the
// driver returns at once and the chain goes on.
#include "run/links.h"

namespace korva {

void DC1000() {}

}  // namespace korva
