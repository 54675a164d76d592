// Basic arch data and crown equations of the current arch (DS0406).
//
// DS0406 carries each half arch's station rows from the abutment to the
// crown: running totals of the arch constants, the abutment seen from every
// point, every point seen from the crown, and the temperature-load terms.
// From the crown-end values and the abutment constants it forms the crown
// equations in the crown moment M0, thrust H0 and shear V0. The load
// routines solve them once per load with the coefficients left here.
//
// Points of a half of N rows: 1 at the abutment, N + 1 at the crown; row j
// runs from point j to point j + 1. In a point's frame x runs along the arch
// axis toward the half's abutment and y toward the centre of curvature.
//
// Every word keeps its value from one arch to the next of the work value
// until overwritten; for a symmetric arch the right half, CMV, CHV and the
// cofactors keep what an earlier arch left.
//
// The data (totals, crown summaries, crown equations) is in link4_common.h.
#pragma once

#include <cstdint>

#include "arch/link4_common.h"

namespace korva::link4 {

// Basic arch data and crown equations of the current arch: the first step
// of every load loop. Status word 1 when the arch is ready: NLOAD set, the
// arch record on the unit-load tape, and, with control digit 19 positive,
// the basic arch data of each half printed. Status 0 after an illegal
// branch (a half without rows or beyond 18 rows, a negative ISYM or digit
// 19) or singular crown equations: message on the listing, NLOAD 0 and no
// arch record.
void DS0406(Work& w);

// The number of loads an arch gets (NLOAD): ianal the analysis type,
// symmetric for ISYM non-zero, npl and npr the points of the halves,
// extraRotation for control digit 14 non-zero.
int32_t archLoadCount(int32_t ianal, bool symmetric, int32_t npl, int32_t npr, bool extraRotation);

}  // namespace korva::link4
