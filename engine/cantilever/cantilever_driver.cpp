// Driver of link 3, the cantilever analysis. This link's computation is not yet built: the
// driver returns at once and the chain goes on.
#include "run/links.h"

namespace korva {

void DC0300() {}

}  // namespace korva
