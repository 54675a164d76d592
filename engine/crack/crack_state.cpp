// Link 10's carried crack cycle state and its reset.
#include "crack/crack_state.h"

namespace korva::link10 {

Carried carried;

void reset() { carried = Carried{}; }

}  // namespace korva::link10
