// Vogt's constants C1 to C6 of the rock foundation: dimensionless factors of
// the rock's deformation under the abutment forces, functions of the shape
// ratio B/A of the contact area and of the rock's Poisson's ratio.
#pragma once

#include "geometry/link1_common.h"

namespace korva::link1 {

// Computes C1 to C6 of the foundation values from their BARAT and the rock
// Poisson's ratio; lists them when IOC(15) is set; divides C4 by 2A/B when IOC(23)
// is set. A B/A that is not positive: message, constants untouched and
// status word 99.
void DC0206(FoundationState& f);

// The factor functions of one positive argument x, in double precision:
// their terms grow as x to the fifth and cancel, so single precision would
// lose every digit of them near x = 30.
double DC0207(double x);  // F1: rotation under moment (C1)
double DC0208(double x);  // F2: deflection under thrust and shear (C3, C4, C5)
double DC0209(double x);  // F3: Poisson term of the shear deflections (C4, C5)
double DC0210(double x);  // F4: cross term, rotation under shear (C6)
double DC0211(double x);  // F5: rotation under twist (C2); reads the rock Poisson's ratio

}  // namespace korva::link1
