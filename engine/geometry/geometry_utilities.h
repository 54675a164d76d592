// Small routines the geometry of link 1 shares: table look-up, arc sine,
// thickness along a radial line, the angle about the axis centre, and the
// placing of a heading's text in its listing columns.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/farray.h"
#include "geometry/link1_common.h"

namespace korva::link1 {

// Table look-up ("SR 1-14"): I := the first entry of the ascending table B
// (entries 1..N) not below X. Status word: 1 B(I) = X; 2 B(I) > X; 3 no
// entry reaches X (I = N + 1); 4 N > 50 (I unchanged). `size` is the
// number of entries the table holds.
void DC0114(const float* B, int32_t size, int32_t N, float X, int32_t& I);
template <int M>
void DC0114(const FArray<float, M>& B, int32_t N, float X, int32_t& I) {
  DC0114(B.data(), M, N, X, I);
}

// Arc sine in radians, -pi/2..pi/2. An argument beyond one prints a
// message and gives +-pi/2.
float UASIN(float X);
// The same, counting an argument beyond round-off (a geometry with no such
// angle) in `domainFaults`.
float UASIN(float X, int32_t& domainFaults);

// Along the radial line at angle PHI (sine SPHI) from the side's upstream
// line of centres, at the evaluation of the line description: RD to the
// downstream face, BETA there, thickness T.
void DC0117(LineDescription& lines, float PHI, float SPHI, float& RD, float& BETA, float& T);

// Angle PHI about the upstream line of centres to the angle A about the
// side's axis centre, at the evaluation of the line description.
void DC0123(LineDescription& lines, float PHI, float& A);

// Values of the geometry that are not finite numbers (card values far
// beyond single precision carried through the arithmetic): a blank line,
// " THE <what> ARE NOT FINITE NUMBERS.", " THE <part> IS NOT VALID AND THE
// PROBLEM IS ABANDONED.", status 99, so that they are neither listed nor
// put on the work tape. True when every value is finite.
bool valuesFinite(std::initializer_list<float> values, const std::string& what, const std::string& part);

// Places text so that it starts in listing column `col` (column 1 being the
// carriage-control column).
inline void putAt(std::string& s, int col, std::string_view text) {
  if ((int)s.size() < col - 1) s.append(col - 1 - s.size(), ' ');
  s += text;
}

}  // namespace korva::link1
