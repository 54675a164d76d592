/*
 * Turns numbers into the text of a form's cells and reads typed text back, through to_chars and
 * from_chars, so the decimal sign is a point whatever the locale. The fixed-decimal path finds the
 * decimal exponent, rounds the digits and falls back to scientific text when the number needs more
 * digits than allowed. The parsers return no value instead of throwing, and the value comparison
 * builds on them. The functions share no state, so they can be called in any order.
 */
#include "number_formats.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>

namespace korva::front {

namespace {

// Decimal digits of |x| rounded at k decimals (k >= 0), exact ties away from
// zero. A tie at k decimals means x * 2^(k+1) is an odd integer, since
// x * 2 * 10^k = x * 2^(k+1) * 5^k and 5^k is odd.
std::string roundedDigits(double ax, int k) {
  char buf[400];
  const double scaled = std::ldexp(ax, k + 1);
  // Below 9.0e15, just under 2^53, a double can still hold an odd integer. to_chars alone would
  // send a tie to the even digit: 0.125 at 2 decimals gives 0.125 * 8 = 1, odd, so it is handled
  // below and becomes 0.13, not 0.12.
  const bool tie = scaled < 9.0e15 && std::floor(scaled) == scaled && std::fmod(scaled, 2.0) == 1.0;
  if (!tie) {
    auto r = std::to_chars(buf, buf + sizeof buf, ax, std::chars_format::fixed, k);
    return std::string(buf, r.ptr);
  }
  // The tie is exact at k + 1 decimals; drop the final 5 and carry upward.
  auto r = std::to_chars(buf, buf + sizeof buf, ax, std::chars_format::fixed, k + 1);
  std::string s(buf, r.ptr - 1);
  if (!s.empty() && s.back() == '.') s.pop_back();
  int i = static_cast<int>(s.size()) - 1;
  for (; i >= 0; --i) {
    if (s[i] == '.') continue;
    if (s[i] == '9') {
      s[i] = '0';
    } else {
      ++s[i];
      break;
    }
  }
  // The carry ran through every digit: 9.5 at 0 decimals leaves 9, which turns to 0 and needs a
  // leading 1 to make 10.
  if (i < 0) s.insert(s.begin(), '1');
  return s;
}

// floor(log10(ax)) for ax > 0: the table covers every value the front end
// formats; outside it the exponent comes from the scientific text.
int decimalExponent(double ax) {
  static const double kPowers[] = {1e-12, 1e-11, 1e-10, 1e-9, 1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3,
                                   1e-2,  1e-1,  1e0,   1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,   1e9,   1e10,  1e11, 1e12, 1e13, 1e14, 1e15, 1e16};
  if (ax >= 1e-12 && ax < 1e16) {
    // Entry e holds 10^(e - 12); 250 stops at e = 14, exponent 2. Comparing avoids a rounded log10
    // near a power of ten.
    int e = 0;
    while (e + 1 < static_cast<int>(std::size(kPowers)) && kPowers[e + 1] <= ax) ++e;
    return e - 12;
  }
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, ax, std::chars_format::scientific, 16);
  std::string_view s(buf, r.ptr - buf);
  auto e = s.find('e');
  int exp = 0;
  std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), exp);
  return exp;
}

// Keeps p significant digits, without trailing zeros, plus sign or exponent padding: 1.50e+08
// becomes 1.5E8.
std::string scientific(double x, int p) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, p - 1);
  std::string s(buf, r.ptr);
  auto e = s.find('e');
  std::string mant = s.substr(0, e);
  if (mant.find('.') != std::string::npos) {
    while (mant.back() == '0') mant.pop_back();
    if (mant.back() == '.') mant.pop_back();
  }
  int exp = std::stoi(s.substr(e + 1));
  return mant + "E" + std::to_string(exp);
}

}  // namespace

std::string fixedPrecision(double x, int p, int d) {
  if (!std::isfinite(x)) return std::isnan(x) ? "NAN" : (x > 0 ? "INF" : "-INF");
  const double ax = std::fabs(x);
  int k = d;
  // With p = 8 and d = 2, 1234567.891 has exponent 6, so k = 1: it rounds to 1234567.9 and is
  // padded to 1234567.90.
  if (ax != 0.0) k = std::min(d, p - 1 - decimalExponent(ax));
  std::string digits;
  if (k < 0) {
    return scientific(x, p);
  }
  digits = roundedDigits(ax, k);
  const auto point = digits.find('.');
  const size_t intLen = point == std::string::npos ? digits.size() : point;
  // Rounding can add an integer digit: 99999999.6 becomes 100000000, nine digits against p = 8,
  // and is written 1E8.
  if (static_cast<int>(intLen) > p) return scientific(x, p);
  if (k < d) {
    if (point == std::string::npos && d > 0) digits += '.';
    digits.append(static_cast<size_t>(d - std::max(k, 0)), '0');
  }
  bool zero = digits.find_first_not_of("0.") == std::string::npos;
  // A negative value that rounds to zero loses its sign: -0.001 at 2 decimals is 0.00.
  if (x < 0 && !zero) digits.insert(digits.begin(), '-');
  return digits;
}

std::string fixed(double x, int d) { return fixedPrecision(x, 8, d); }

double round2(double x) {
  // x * 100 rounded as its exact value: the product's rounding error comes
  // back exactly from a fused multiply-add, and only decides at a tie.
  const double p = x * 100.0;
  const double err = std::fma(x, 100.0, -p);
  double r = std::round(p);
  // std::round moves a half away from zero; when err shows the exact product lies nearer zero than
  // the half, the result steps back.
  if (std::fabs(p - std::trunc(p)) == 0.5) {
    if (p > 0 && err < 0) r = std::floor(p);
    if (p < 0 && err > 0) r = std::ceil(p);
  }
  return r / 100.0;
}

std::string general(double x) {
  if (!std::isfinite(x)) return std::isnan(x) ? "NAN" : (x > 0 ? "INF" : "-INF");
  if (x == 0.0) return "0";
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14);
  std::string s(buf, r.ptr);
  auto e = s.find('e');
  int exp = std::stoi(s.substr(e + 1));
  // The exponent is read after rounding to 15 digits, so a carry into the next power of ten is
  // already counted.
  if (exp >= 15 || exp < -5) return scientific(x, 15);
  // Round once to 15 significant digits, then drop trailing zeros.
  r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, std::max(0, 14 - exp));
  std::string f(buf, r.ptr);
  if (f.find('.') != std::string::npos) {
    while (f.back() == '0') f.pop_back();
    if (f.back() == '.') f.pop_back();
  }
  if (f == "-0") f = "0";
  return f;
}

int pixel(double x) {
  if (!std::isfinite(x) || std::fabs(x) > 1.0e9) return 0;
  // In the default rounding mode halves go to the even integer: 2.5 gives 2, 3.5 gives 4.
  return static_cast<int>(std::nearbyint(x));
}

std::string trim(std::string_view text) {
  const auto b = text.find_first_not_of(" \t\r\n");
  if (b == std::string_view::npos) return {};
  const auto e = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(b, e - b + 1));
}

// The scan admits digits with an optional sign, point and exponent, so .5 and 5. pass, while inf,
// nan and 1,5, which from_chars would accept in whole or part, do not.
std::optional<double> parseNumber(std::string_view text) {
  std::string s = trim(text);
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t ed = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++ed;
    if (ed == 0) return std::nullopt;
  }
  if (i != s.size()) return std::nullopt;
  const char* b = s.data();
  // from_chars refuses a leading plus sign.
  if (*b == '+') ++b;
  double v = 0.0;
  auto r = std::from_chars(b, s.data() + s.size(), v);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<long> parseInteger(std::string_view text) {
  std::string s = trim(text);
  if (s.empty()) return std::nullopt;
  const char* b = s.data();
  if (*b == '+') ++b;
  long v = 0;
  auto r = std::from_chars(b, s.data() + s.size(), v);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

// Numbers compare by value, so 1.50 equals 1.5; two non-numbers compare as trimmed text, and a
// number never equals a non-number.
bool sameValue(std::string_view a, std::string_view b) {
  const auto x = parseNumber(a), y = parseNumber(b);
  if (x && y) return *x == *y;
  return !x && !y && trim(a) == trim(b);
}

}  // namespace korva::front
