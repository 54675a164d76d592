// Link 1's common data and its reset.
#include "geometry/link1_common.h"

namespace korva::link1 {

// Digits 2, 7, 10, 13, 18, 20 and 31 set.
const FArray<int32_t, 40> KIOC = {{0, 1, 0, 0, 0, 0, 1, 0, 0, 1,  //
                                   0, 0, 1, 0, 0, 0, 0, 1, 0, 1,  //
                                   0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  //
                                   1, 0, 0, 0, 0, 0, 0, 0, 0, 0}};

void reset() {}

}  // namespace korva::link1
