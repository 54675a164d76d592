#include "coefficients/link6_common.h"

namespace korva::link6 {

Link6Common work;
TapeArray memoryArray;

void reset() {
  work = Link6Common{};
  memoryArray = TapeArray{};
}

}  // namespace korva::link6
