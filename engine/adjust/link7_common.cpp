// Link 7's common data.
#include "adjust/link7_common.h"

namespace korva::link7 {

int32_t archForceCount() { return (int32_t)runwords::link5Word; }

}  // namespace korva::link7
