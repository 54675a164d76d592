// Fixed-column edits for listing and plot-file lines. The digits come from
// std::to_chars: correctly rounded from the exact binary value, and always
// with "." as the decimal point, whatever the locale. A value that lies
// exactly half-way between two printed values rounds away from zero, as an
// engineer rounds by hand (0.125 in F5.2 prints 0.13).
#include "common/fortran_format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace korva::fmt {

namespace {

std::string stars(int w) { return std::string(w > 0 ? w : 0, '*'); }

// Right-justifies s (at most w characters) in w columns.
std::string rightJustify(std::string_view s, int w) {
  std::string out(w - static_cast<int>(s.size()), ' ');
  out.append(s);
  return out;
}

// True when a * 10^p (a >= 0) has a fractional part of exactly one half.
// a is a binary fraction, so this is decided exactly without decimal digits.
bool halfTie(double a, int p) {
  if (!std::isfinite(a) || a == 0.0) return false;
  if (p >= 0) {
    if (p > 1000) return false;
    double t = std::ldexp(a, p + 1);
    return std::isfinite(t) && t == std::floor(t) && std::fmod(t, 2.0) == 1.0;
  }
  int q = -p;
  if (q > 22) return false;  // 5^q no longer exact
  double r = std::ldexp(a, -(q - 1));
  if (r != std::floor(r)) return false;
  double five = 1.0;
  for (int k = 0; k < q; ++k) five *= 5.0;
  if (std::fmod(r, five) != 0.0) return false;
  return std::fmod(r / five, 2.0) == 1.0;
}

// Moves an exact half-way value a hair away from zero so that the correct
// rounding of to_chars rounds it away from zero.
double awayOnTie(double v, int p) {
  if (halfTie(std::fabs(v), p)) return std::nextafter(v, std::copysign(HUGE_VAL, v));
  return v;
}

}  // namespace

std::string I(int64_t v, int w) {
  if (w <= 0) return {};
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  std::string_view s(buf, r.ptr - buf);
  if (static_cast<int>(s.size()) > w) return stars(w);
  return rightJustify(s, w);
}

std::string F(double v, int w, int d) {
  if (w <= 0) return {};
  // The point alone takes a column, so d must leave room for it.
  if (!std::isfinite(v) || d < 0 || d >= w) return stars(w);
  // Room for w + 1 characters: one more than the field, so that a leading
  // "0" can still be dropped. A value too long for that cannot fit at all.
  const int room = w + 1 - (d == 0 ? 1 : 0);
  std::string buf(room, '\0');
  v = awayOnTie(v, d);
  auto r = std::to_chars(buf.data(), buf.data() + room, v, std::chars_format::fixed, d);
  if (r.ec != std::errc()) return stars(w);
  buf.resize(r.ptr - buf.data());
  if (d == 0) buf.push_back('.');  // "5." : the point always shows
  if (static_cast<int>(buf.size()) > w) {
    const size_t z = buf[0] == '-' ? 1 : 0;  // where the integer part starts
    if (buf.size() > z + 1 && buf[z] == '0' && buf[z + 1] == '.') buf.erase(z, 1);
    if (static_cast<int>(buf.size()) > w) return stars(w);
  }
  return rightJustify(buf, w);
}

std::string Fitted(double v, int w, int d) {
  std::string s = F(v, w, d);
  while (d > 0 && s.find('*') != std::string::npos) s = F(v, w, --d);
  return s;
}

std::string E(double v, int w, int d) {
  if (w <= 0) return {};
  // The shortest form is ".d...dE+xx": d + 5 columns.
  if (!std::isfinite(v) || d <= 0 || d + 5 > w) return stars(w);
  // d significant digits as d.ddd...e+xx, then shifted to 0.dddd form.
  std::string sci(d + 24, '\0');
  if (v != 0.0) {
    // The decimal exponent of the value itself, before any rounding.
    char probe[40];
    auto pr = std::to_chars(probe, probe + sizeof probe, std::fabs(v), std::chars_format::scientific, 16);
    std::string_view ps(probe, (size_t)(pr.ptr - probe));
    int e10 = std::atoi(std::string(ps.substr(ps.find('e') + 1)).c_str());
    v = awayOnTie(v, d - 1 - e10);
  }
  auto r = std::to_chars(sci.data(), sci.data() + sci.size(), std::fabs(v), std::chars_format::scientific, d - 1);
  if (r.ec != std::errc()) return stars(w);
  sci.resize(r.ptr - sci.data());
  const size_t epos = sci.find('e');
  std::string digits;
  digits.reserve(d);
  for (size_t k = 0; k < epos; ++k)
    if (sci[k] != '.') digits.push_back(sci[k]);
  int ex = std::atoi(sci.c_str() + epos + 1);  // "+05", "-100"
  if (v != 0.0) ex += 1;                       // 1.235e4 = 0.1235e5

  std::string out;
  out.reserve(w);
  if (std::signbit(v)) out.push_back('-');
  out += "0.";
  out += digits;
  const int mag = ex < 0 ? -ex : ex;
  if (mag <= 99) out.push_back('E');  // three exponent digits take the E's column
  out.push_back(ex < 0 ? '-' : '+');
  if (mag > 99) out.push_back(static_cast<char>('0' + mag / 100));
  out.push_back(static_cast<char>('0' + mag / 10 % 10));
  out.push_back(static_cast<char>('0' + mag % 10));

  if (static_cast<int>(out.size()) > w) {
    out.erase(std::signbit(v) ? 1 : 0, 1);  // drop the leading zero
    if (static_cast<int>(out.size()) > w) return stars(w);
  }
  return rightJustify(out, w);
}

std::string X(int n) { return std::string(n > 0 ? n : 0, ' '); }

std::string A(std::string_view s, int w) {
  if (w >= 0 && static_cast<int>(s.size()) > w) s = s.substr(0, w);
  std::string out;
  const int pad = w > static_cast<int>(s.size()) ? w - static_cast<int>(s.size()) : 0;
  out.reserve(pad + s.size());
  out.append(pad, ' ');
  for (char c : s) out.push_back(c == '\0' ? ' ' : c);
  return out;
}

std::string O(uint32_t v, int w) {
  if (w <= 0) return {};
  char buf[16];
  auto r = std::to_chars(buf, buf + sizeof buf, v, 8);
  std::string_view s(buf, (size_t)(r.ptr - buf));
  if (static_cast<int>(s.size()) > w) return stars(w);
  return rightJustify(s, w);
}

std::string listReal(float v) {
  if (v == 0.0f) return F(0.0, 11, 6) + X(4);
  if (std::isfinite(v)) {
    // The decimal exponent of the value rounded to 7 significant digits
    // decides the form: 0.1 <= rounded < 10 000 000 is fixed.
    char sci[32];
    auto r = std::to_chars(sci, sci + sizeof sci, std::fabs(v), std::chars_format::scientific, 6);
    std::string_view s(sci, (size_t)(r.ptr - sci));
    const int e10 = std::atoi(std::string(s.substr(s.find('e') + 1)).c_str());
    if (e10 >= -1 && e10 <= 6) return F(v, 11, 6 - e10) + X(4);
  }
  return E(v, 15, 7);
}

ListLine& ListLine::text(std::string_view t) {
  if (s_.empty() || afterNumber_) s_.push_back(' ');
  s_.append(t);
  afterNumber_ = false;
  return *this;
}

ListLine& ListLine::i(int64_t v) {
  s_ += I(v, 12);
  afterNumber_ = true;
  return *this;
}

ListLine& ListLine::r(float v) {
  s_ += listReal(v);
  afterNumber_ = true;
  return *this;
}

}  // namespace korva::fmt
