// Link 14's option digits.
#include "dynamic/link14_common.h"

#include "common/run_control.h"

namespace korva::link14 {

int32_t MIO(int k) { return rcb.mio(k); }

}  // namespace korva::link14
