// DC0334: the initial loads of the current cantilever under the current
// loading condition. The loads are not built yet: the step reports success
// and adds nothing.
#include "cantilever/link3_steps.h"
#include "common/run_control.h"

namespace korva::link3 {

void DC0334() { rcb.status = 0; }

}  // namespace korva::link3
