// Storage of the abutment points of both sides.
#include "geometry/abutment_points.h"

namespace korva::link1 {

AbutmentPoints abut;

}  // namespace korva::link1
