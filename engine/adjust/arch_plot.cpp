// DC0740, the arch plot preparation asked for by IOC(2): it would prepare a
// plot of each arch's loads and deflections that no output shows, so it
// prepares nothing and the listing, plot file and tapes are the same with or
// without IOC(2).
#include "adjust/adjustment_steps.h"

namespace korva::link7 {

void DC0740(float*, float*, float*, float&, const char*, int32_t&, int32_t&, int32_t&, float&, float&) {}

}  // namespace korva::link7
