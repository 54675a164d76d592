// Driver of link 5, the data organization. This link's computation is not yet built: the
// driver returns at once and the chain goes on.
#include "run/links.h"

namespace korva {

void DC0500() {}

}  // namespace korva
