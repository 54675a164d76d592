// Card images and their fixed-column fields, read with blanks as zeros.
#include "common/card.h"

#include <cerrno>
#include <cstdlib>
#include <string>

#include "common/fortran_format.h"
#include "common/run_stop.h"

namespace korva {

namespace {
// Shared by the whole program: badField names it for a card whose file pointer is null, so it must
// be set before the fields of another source are read.
std::string g_source = "DECK";
}

void setCardSource(const std::string& name) { g_source = name; }
const std::string& cardSource() { return g_source; }

Card Card::fromLine(std::string_view line, int number) {
  Card c;
  c.number = number;
  // The newline has to go first, since a carriage return is looked for only at the very end of
  // what is left.
  if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  for (size_t k = 0; k < 80 && k < line.size(); ++k) c.text[k] = line[k];
  return c;
}

// The view points into this card's text, so it must not outlive the card. A field running past
// column 80 is cut there: first 78 with width 5 becomes width 81 - 78 = 3.
std::string_view Card::cols(int first, int width) const {
  if (first < 1) first = 1;
  if (first > 80 || width <= 0) return {};
  if (first - 1 + width > 80) width = 81 - first;
  return std::string_view(text.data() + first - 1, (size_t)width);
}

// Leading blanks are passed over; after the sign every blank is a zero.
bool tryReadInt(std::string_view f, int32_t& out) {
  size_t k = 0;
  while (k < f.size() && f[k] == ' ') ++k;
  bool neg = false;
  if (k < f.size() && (f[k] == '+' || f[k] == '-')) {
    neg = f[k] == '-';
    ++k;
  }
  int64_t v = 0;
  for (; k < f.size(); ++k) {
    char ch = f[k];
    int dgt;
    // A trailing blank therefore multiplies by ten: " 12 " reads as 120, and "1 2" as 102.
    if (ch == ' ') dgt = 0;
    else if (ch >= '0' && ch <= '9') dgt = ch - '0';
    else return false;
    v = v * 10 + dgt;
    // Testing after each digit keeps v far from 64-bit overflow however wide the field. 2147483648
    // itself passes here because it is valid with a minus sign; the test after the loop refuses it
    // when positive.
    if (v > 2147483648LL) return false;
  }
  if (neg) v = -v;
  if (v > 2147483647LL || v < -2147483648LL) return false;
  // Reached only on success, so a refused field leaves out unchanged.
  out = (int32_t)v;
  return true;
}

// Fw.d with blanks as zeros: a decimal point overrides the implied decimals;
// an exponent is "E" or "D" with an optional sign, or a sign alone.
bool tryReadReal(std::string_view f, int decimals, float& out) {
  size_t k = 0;
  while (k < f.size() && f[k] == ' ') ++k;
  std::string digits;  // mantissa digits
  bool neg = false, point = false;
  long fracDigits = 0;
  if (k < f.size() && (f[k] == '+' || f[k] == '-')) {
    neg = f[k] == '-';
    ++k;
  }
  for (; k < f.size(); ++k) {
    char ch = f[k];
    if (ch == ' ') ch = '0';
    if (ch >= '0' && ch <= '9') {
      digits += ch;
      if (point) ++fracDigits;
    } else if (ch == '.' && !point) {
      point = true;
    } else {
      // A second decimal point also ends the mantissa, and is then refused below because it cannot
      // open an exponent.
      break;
    }
  }
  long expo = 0;
  if (k < f.size()) {
    char ch = f[k];
    if (ch == 'E' || ch == 'e' || ch == 'D' || ch == 'd') {
      ++k;
      while (k < f.size() && f[k] == ' ') ++k;
    } else if (ch != '+' && ch != '-') {
      return false;
    }
    // With a sign alone, k still stands on that sign, so "1.5-3" is read here as 1.5 times ten to
    // the -3.
    bool eneg = false;
    if (k < f.size() && (f[k] == '+' || f[k] == '-')) {
      eneg = f[k] == '-';
      ++k;
    }
    for (; k < f.size(); ++k) {
      char c2 = f[k] == ' ' ? '0' : f[k];
      if (c2 < '0' || c2 > '9') return false;
      expo = expo * 10 + (c2 - '0');
      // Stops the exponent from growing without bound in a long field, well before the arithmetic
      // could overflow.
      if (expo > 100000) return false;
    }
    if (eneg) expo = -expo;
  }
  // An all-blank field, or an exponent without a mantissa, counts as zero.
  if (digits.empty()) digits = "0";
  // The implied decimals count blanks read as zeros too: with decimals 2, "12345" becomes 12345e-2
  // = 123.45, while "1.5" becomes 15e-1 whatever decimals is.
  if (!point) fracDigits = decimals;
  long e10 = expo - fracDigits;
  std::string s = (neg ? "-" : "") + digits + "e" + std::to_string(e10);
  errno = 0;
  // The text holds only digits and an exponent, no point, so the conversion does not depend on the
  // locale's decimal sign.
  float v = std::strtof(s.c_str(), nullptr);
  out = v;  // overflow gives infinity: refused below
  // Unlike tryReadInt, out has already been written when this refuses. A value too small for a
  // float is not refused.
  if (v > 3.4e38f || v < -3.4e38f) return false;
  return true;
}

namespace {
// Does not return, which lets the readers go straight on to return their value. The field is
// quoted with its blanks, so the columns can be counted in the message.
[[noreturn]] void badField(const Card& card, int first, int width) {
  std::string cols = std::to_string(first) + "-" + std::to_string(first + width - 1);
  const std::string where = card.file ? " OF LINE" + fmt::I(card.number, 5) + " OF " + card.file
                                      : " OF CARD NO." + fmt::I(card.number, 5) + " OF " + g_source;
  std::string msg = " JOB TERMINATED. THE FIELD IN COLUMNS " + cols + where + " IS NOT A NUMBER: \"" +
                    std::string(card.cols(first, width)) + "\"";
  stopRun(msg);
}
}  // namespace

int32_t readInt(const Card& card, int firstCol, int width) {
  int32_t v = 0;
  if (!tryReadInt(card.cols(firstCol, width), v)) badField(card, firstCol, width);
  return v;
}

// A blank field is a valid zero and gives 0, not the fallback.
int32_t readIntOr(const Card& card, int firstCol, int width, int32_t fallback) {
  int32_t v = 0;
  return tryReadInt(card.cols(firstCol, width), v) ? v : fallback;
}

// Blanks inside the field stay: "  1 2 " gives "1 2". An all-blank field gives an empty string,
// which impossibleMaterial relies on.
std::string punched(const Card& card, int firstCol, int width) {
  std::string_view f = card.cols(firstCol, width);
  const size_t a = f.find_first_not_of(' ');
  if (a == std::string_view::npos) return {};
  return std::string(f.substr(a, f.find_last_not_of(' ') - a + 1));
}

std::string modulusTooLarge(const std::string& what, const std::string& cardName, const Card& card, int firstCol,
                            int width) {
  return "THE " + what + " ON CARD " + cardName + ", " + punched(card, firstCol, width) +
         " MILLION PSI, IS TOO LARGE TO BE CONVERTED TO POUNDS PER SQUARE FOOT.";
}

// Formats the value and looks for the asterisks of an overfull field, so rounding and sign are
// counted as in the listing: width 6 with 2 decimals holds 999.99 but not 1000.00.
bool fitsListingField(float value, int width, int decimals) {
  return fmt::F(value, width, decimals).find('*') == std::string::npos;
}

std::string beyondAnyDam(const std::string& what, const std::string& cardName, const Card& card, int firstCol,
                         int width) {
  return "THE " + what + " ON CARD " + cardName + ", " + punched(card, firstCol, width) +
         ", IS BEYOND THE RANGE OF ANY DAM.";
}

// The comparisons are written negated so that a value that is not a number is refused as well. The
// sign is tested before the lower limit: a negative modulus is called negative, a zero modulus too
// soft, and a zero unit weight passes.
std::string impossibleMaterial(Material kind, float value, const std::string& what, const std::string& cardName,
                               const Card& card, int firstCol, int width) {
  const char* fault = nullptr;
  if (kind == Material::PoissonsRatio) {
    if (!(value >= 0.0f && value <= 0.5f)) fault = "IS OUTSIDE 0 TO 0.5, THE RANGE OF ANY MATERIAL.";
  } else if (!(value >= 0.0f)) {
    fault = "IS NEGATIVE.";
  } else if (kind == Material::Modulus && value < 0.01f) {
    fault = "IS BELOW 0.01 MILLION PSI, SOFTER THAN ANY CONCRETE OR ROCK.";
  }
  if (!fault) return {};
  std::string v = punched(card, firstCol, width);
  if (v.empty()) v = "BLANK";
  return "THE " + what + " ON CARD " + cardName + ", " + v + ", " + fault;
}

namespace {
std::string withoutBlanks(std::string_view f) {
  std::string s;
  for (char ch : f)
    if (ch != ' ') s += ch;
  return s;
}
}  // namespace

// The stripped copy lives until tryReadInt returns, long enough for the view passed to it. On
// failure badField quotes the field as it stands on the card, blanks included.
int32_t readIntBlanksIgnored(const Card& card, int firstCol, int width) {
  int32_t v = 0;
  if (!tryReadInt(withoutBlanks(card.cols(firstCol, width)), v)) badField(card, firstCol, width);
  return v;
}

// Dropping blanks also changes where the implied point falls: with decimals 1, "12  " is 1.2 here
// but 120.0 through readReal.
float readRealBlanksIgnored(const Card& card, int firstCol, int width, int decimals) {
  float v = 0.0f;
  if (!tryReadReal(withoutBlanks(card.cols(firstCol, width)), decimals, v)) badField(card, firstCol, width);
  return v;
}

float readReal(const Card& card, int firstCol, int width, int decimals) {
  float v = 0.0f;
  if (!tryReadReal(card.cols(firstCol, width), decimals, v)) badField(card, firstCol, width);
  return v;
}

}  // namespace korva
