#include "stress/abutment_resolution.h"

namespace korva::link8 {

void DC0850() {}

}  // namespace korva::link8
