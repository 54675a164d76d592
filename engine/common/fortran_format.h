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
// Fw.d for a value of a table whose real range is wider than Fw.d shows:
// the same w columns with as many of the d decimals as the value leaves
// room for, down to none ("24000000.00" in F11.3's columns); asterisks only
// when Fw.0 cannot hold it either.
std::string Fitted(double v, int w, int d);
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
// Ow: the 32 bits of a word in octal, right-justified in w columns.
std::string O(uint32_t v, int w);

// A free-form line of the plot file (a list-directed write): a text that
// opens the line, or follows a number, is written after one blank; texts
// that follow texts are joined as they stand; an integer takes 12 columns
// right-justified; a real 15 columns with 7 significant digits, fixed in
// the first 11 columns and 4 blanks after when it rounds to at least 0.1
// and below 10 000 000 (zero too, as 0.000000), else 0.1234567E+08.
class ListLine {
 public:
  ListLine& text(std::string_view s);
  ListLine& i(int64_t v);
  ListLine& r(float v);
  const std::string& str() const { return s_; }

 private:
  std::string s_;
  bool afterNumber_ = false;
};

// The 15 columns of a real in a free-form line.
std::string listReal(float v);

}  // namespace korva::fmt
