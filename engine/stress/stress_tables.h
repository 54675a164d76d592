// The stress tables of link 8 and their plot-file sections (DT0818).
#pragma once

#include "stress/stress_state.h"

namespace korva::link8 {

// DT0818: IOC(2) passes (0 taken as 1) over the arch stress tables, the
// cantilever stress tables with the rock-plane shear, the principal
// stresses of every face point (computed on the first pass, and on every
// pass when IOC(4) asks for the per-cantilever tables) and the principal
// stresses along both abutments; then the metric note when the stresses
// are printed in tonnes per square metre (IOC(6) = 2). Every stress is
// printed in psi or t/m²; the principal tables hold that unit. A face point
// whose principal stresses are not finite abandons the problem (status 1)
// before the principal and abutment tables are written. The defaults of
// IOC(2) and IOC(6) stay in the work value for the rest of the run.
void DT0818(Work& w, const NodeTables& nodes, StressTables& st);

}  // namespace korva::link8
