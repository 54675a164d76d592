// Link 14's option digits and its reset.
#include "dynamic/link14_common.h"

#include "common/run_control.h"

namespace korva::link14 {

int32_t MIO(int k) { return rcb.mio(k); }

void reset() {}

}  // namespace korva::link14
