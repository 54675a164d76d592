// Number texts of the front end: every number written into a grid, a deck
// or a drawing, and every number read from one, goes through these.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korva::front {

// Fixed notation with d decimals and at most 8 significant digits: the exact
// binary value is rounded once, exact ties away from zero, then padded with
// zeros to d decimals. Scientific notation only when the integer part has more
// than 8 digits. A value that rounds to zero has no sign.
std::string fixed(double x, int d);

// Fixed notation with d decimals and at most p significant digits (fixed() is
// fixedPrecision(x, 8, d)).
std::string fixedPrecision(double x, int p, int d);

// x rounded half away from zero to 2 decimals (the rounding of every value
// converted between the unit systems).
double round2(double x);

// The shortest text of at most 15 significant digits.
std::string general(double x);

// A pixel coordinate: the nearest integer, halves to even. Not-a-number and
// infinities give 0 (callers skip such values before they get here).
int pixel(double x);

// The number in a text: "." as separator, an optional sign, digits, an
// optional exponent, blanks around; nothing else.
std::optional<double> parseNumber(std::string_view text);

// An integer text: an optional sign and digits, blanks around.
std::optional<long> parseInteger(std::string_view text);

std::string trim(std::string_view text);

// Two texts of a form hold the same value: the same number, or the same
// text when either is not a number. A value the user left as it stood keeps
// its copy in the other unit system: converting it back and forth would move
// it by the rounding of the conversion.
bool sameValue(std::string_view a, std::string_view b);

}  // namespace korva::front
