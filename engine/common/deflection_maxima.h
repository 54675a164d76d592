// The deflection maxima that link 7's deflection comparison leaves for link
// 10 of the same problem: per adjustment type t (1 radial, 2 tangential, 3
// twist) the largest cantilever deflection of the last comparison of that
// type. Clean when a problem starts.
#pragma once

#include <cstdint>

#include "common/farray.h"

namespace korva {

struct DeflectionMaxima {
  FArray2<float, 2, 3> DELMX;  // (1,t) elevation, ft; (2,t) the deflection with its sign
  FArray<int32_t, 3> MXCDL;    // cantilever number of that deflection
};

}  // namespace korva
