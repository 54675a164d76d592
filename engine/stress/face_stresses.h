// Stresses on both faces of the arches and cantilevers (DT0817) and the
// extreme of a parabolic shear distribution across the thickness (DC0846).
#pragma once

#include <cstdint>

#include "stress/stress_state.h"

namespace korva::link8 {

// DC0846: A and B are the values at the two faces of a parabolic
// distribution across the thickness, C is minus six times its mean; the
// result is the value of largest magnitude the parabola takes between the
// faces.
float DC0846(float A, float B, float C);

// DT0817: from the forces, moments, pressures and section properties in
// link 8's tables, in this order: the tangential shear stresses TXZ on the
// horizontal cantilever sections; the arch stresses at both faces; the
// cantilever stresses at both faces and parallel to them with the radial
// shear TZY; the resolution of forces on the abutments (not for a
// stage-construction study); the rock-plane shear stresses at the bases and
// the arch abutments. Tables on the listing when IOC(1) or IOC(5) is set
// (the rock-plane table with IOC(1)), in lb/ft². The divisors were checked
// when the input was read.
void DT0817(const OptionDigits& IOC, const NodeTables& nodes, const SharedWords& shared, StressTables& st);

}  // namespace korva::link8
