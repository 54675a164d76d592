// Solution of the adjustment equations' diagonal blocks: their factors by
// elimination with row interchanges, kept on the equation tape for link 7.
#pragma once

#include <cstdint>

#include "coefficients/link6_common.h"

namespace korva::link6 {

// Factors the block of N equations in Z (N rows of N coefficients, one
// after the other) into lu (N x N in double precision) and the row interchanges
// pivot (common/equation_factors.h). Returns 0 when every step was made,
// else the number of the step whose pivot was zero (a singular block) or
// not a finite number; the line naming it is then on the listing.
int32_t DC0681(const double* Z, int32_t N, double* lu, int32_t* pivot);

// The solution step: reads the diagonal blocks (radial-radial, and in a
// complete analysis tangential-tangential and twist-twist) back from the
// coefficient tape (L3), factors each and appends its four factor records
// to the equation tape (L1); rewinds L3. With IOC(9) the inverse worked
// from the factors is printed. Status word 0, or 1 when a block is damaged
// on the tape or singular: its lines are on the listing and no factor
// records follow for it or a later type.
void DC0680(Work& w);

}  // namespace korva::link6
