// Link 1's shared work area.
#include "geometry/link1_work.h"

namespace korva::link1 {

// Digits 2, 7, 10, 13, 18, 20 and 31 set.
const FArray<int32_t, 40> KIOC = {{0, 1, 0, 0, 0, 0, 1, 0, 0, 1,  //
                                   0, 0, 1, 0, 0, 0, 0, 1, 0, 1,  //
                                   0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  //
                                   1, 0, 0, 0, 0, 0, 0, 0, 0, 0}};

Link1Work work;

}  // namespace korva::link1
