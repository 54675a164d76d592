// Horizontal areas of the arches and the volume of concrete in the dam.
#pragma once

#include <cstdint>

#include "geometry/link1_common.h"

namespace korva::link1 {

// Areas of every arch above the base of the crown cantilever and the
// volume of concrete (cubic yards, into the run control word that link 1
// calls concreteVolume); the "AREAS OF THE ARCHES" table when MIO(3) is
// set. Leaves the status word as it was.
void DC0118(Work& w);

// Half area of the arch at elevation Z on one side (0 left, 1 right), from
// the crown to the radial line through the axis point at angle A (radians):
// stores the side into KI and evaluates the faces at Z.
void DC0115(Work& w, int32_t side, float A, float Z, float& AREAL);

}  // namespace korva::link1
