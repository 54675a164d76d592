// Driver of link 4, the arch analysis. This link's computation is not yet built: the
// driver returns at once and the chain goes on.
#include "run/links.h"

namespace korva {

void DC0400() {}

}  // namespace korva
