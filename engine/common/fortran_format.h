// Fixed-column edits for the listing and the plot file, as the engine's
// tables are laid out: every number right-justified in its field, a number
// that does not fit fills its field with asterisks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korva::fmt {

// Iw: integer right-justified in w columns.
std::string I(int64_t v, int w);
// Fw.d: fixed point, w columns, d decimals, rounded (a value exactly half-way
// rounds away from zero); always shows the point
// ("5." when d is 0). The leading zero before the point is dropped when the
// field has no room for it (F4.3 of 0.5 prints ".500"). A negative value that
// rounds to zero keeps its sign ("-0.00").
std::string F(double v, int w, int d);
// Ew.d: exponent form with d significant digits, "0.1234E+05"; the leading
// zero is dropped when there is no room; a three-digit exponent drops the E
// ("0.1234+100").
std::string E(double v, int w, int d);
// nX: n blanks.
std::string X(int n);
// Aw: text in w columns: the first w characters, or right-justified when
// shorter. Aw with w < 0 writes the text as it stands. A NUL character (a
// text member never set) prints as a blank.
std::string A(std::string_view s, int w = -1);

}  // namespace korva::fmt
