// Successive conversions of a matrix in place, without pivoting: the
// inversion kernel of link 14 (the sum of the flexibility matrices of
// arches and cantilevers).
#pragma once

#include <cstdint>

namespace korva {

// How the conversions ended: 0 when all N were made, else the number of
// the conversion whose divisor was zero or not a finite number (and
// which).
struct Conversion {
  int32_t failedAt = 0;
  bool zeroDivisor = false;
};

// Z holds N rows of L = N + M values, row after row; q is room for L + 1
// values. Each conversion divides the first row by its first element d
// (the reciprocal of d in its last place), subtracts from every other row
// its first element times that row, moves every row up a place and a column
// left, and puts the divided row last. After N conversions Z holds the
// inverse (M = 0). Each product is formed, then subtracted, in this order,
// in single precision; the row loop vectorises with the same bits.
Conversion convertMatrix(float* Z, int32_t N, int32_t M, float* q);

}  // namespace korva
