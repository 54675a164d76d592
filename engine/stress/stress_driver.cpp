// Driver of link 8, the stresses and abutment forces. This link's computation is not yet built: the
// driver returns at once and the chain goes on.
#include "run/links.h"

namespace korva {

void DC0800() {}

}  // namespace korva
