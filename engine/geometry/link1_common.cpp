// Link 1's built-in option digits.
#include "geometry/link1_common.h"

namespace korva::link1 {

// Digits 2, 7, 10, 13, 18, 20 and 31 set.
const FArray<int32_t, 40> KIOC = {{0, 1, 0, 0, 0, 0, 1, 0, 0, 1,  //
                                   0, 0, 1, 0, 0, 0, 0, 1, 0, 1,  //
                                   0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  //
                                   1, 0, 0, 0, 0, 0, 0, 0, 0, 0}};

}  // namespace korva::link1
