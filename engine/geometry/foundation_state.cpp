// Storage of the foundation stage's shared values.
#include "geometry/foundation_state.h"

namespace korva::link1 {

FoundationState foundation;

}  // namespace korva::link1
