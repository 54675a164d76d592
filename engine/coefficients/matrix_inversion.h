// Inversion of the adjustment equations' coefficient matrices.
#pragma once

#include <cstdint>

namespace korva::link6 {

// Inverts in place the N rows of N + M reals stored one after the other in
// Z, by N conversions without pivoting: at each conversion the first word
// of the array is the divisor. With M right-hand columns after each row's
// N coefficients, each row ends holding its M solutions followed by its row
// of the inverse. Single precision in the order written (each element one
// multiply and one subtract; division by the divisor, not multiplication by
// its reciprocal), so the digits are those the later links carry.
//
// Returns 0 when every conversion was made, else the number of the
// conversion whose divisor was zero or not a finite number; the line
// naming it is then on the listing and Z is left after the conversions
// before it.
int32_t DC0681(float* Z, int32_t N, int32_t M);

// The inversion step: reads the diagonal blocks (radial-radial, and in a
// complete analysis tangential-tangential and twist-twist) back from the
// coefficient tape (L3), inverts each and appends its four inverse
// records to the equation tape (L1); rewinds L3. Status word 0, or 1 when
// a block is damaged on the tape or cannot be inverted: its lines are on
// the listing and no inverse records follow for it or a later type.
void DC0680();

}  // namespace korva::link6
