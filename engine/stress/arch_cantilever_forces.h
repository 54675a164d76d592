// Arch forces and cantilever moments (DT0816): the adjusted loads times the
// unit-load forces of the equation tape.
#pragma once

#include <cstdint>

#include "stress/stress_state.h"

namespace korva::link8 {

// DT0816: AM, AH and AV at every station of every arch, over the radial,
// tangential and twist loads (the radial loads alone in the radial layout of
// the equation tape), with the arch forces of the initial loads; VC at the
// base of every cantilever (CS); the cantilever moment M (TRBM) and the
// tangential shear force VTA (TSIC) at every point (zero in the radial
// layout, which has no tangential unit shears). The equation tape stands
// before its record 10; it is left after record 28 (after 4 in the radial
// layout). Status 1 after a record out of place. The unit-load forces are
// read into the work value; IOC(1) and IOC(5) ask for the tables.
void DT0816(Work& w, const NodeTables& nodes, StressTables& st);

// The load at the base of cantilever c for a kind (1 radial, 2
// tangential): the abutment load of the arch at whose abutment the base
// lies, else the line through the loads of the two lowest nodes carried
// down to the base elevation.
float baseLoad(const NodeTables& nodes, const StressTables& st, int32_t c, int32_t kind);

}  // namespace korva::link8
