// Fixed-column edits: field widths, rounding, dropped leading zeros and the
// asterisk fill of a value that does not fit.
#include "common/fortran_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace fmt = korva::fmt;

namespace {

struct Case {
  double v;
  int w, d;
  const char* want;
};

std::string show(const Case& c) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "v=%.17g w=%d d=%d", c.v, c.w, c.d);
  return buf;
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

}  // namespace

TEST(FortranFormat, IntegerEdit) {
  struct ICase {
    int64_t v;
    int w;
    const char* want;
  };
  const std::vector<ICase> cases = {
      {42, 5, "   42"},
      {-42, 5, "  -42"},
      {0, 1, "0"},
      {9999, 4, "9999"},
      {12345, 4, "****"},
      {-999, 4, "-999"},
      {-1000, 4, "****"},  // the sign needs its column
      {-5, 1, "*"},
      {100, 2, "**"},  // a case number of 100 in a two-column field
      {std::numeric_limits<int64_t>::min(), 20, "-9223372036854775808"},
      {std::numeric_limits<int64_t>::min(), 19, "*******************"},
      {7, 0, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(fmt::I(c.v, c.w), c.want) << c.v << " I" << c.w;
}

TEST(FortranFormat, FixedEditRoundingAndPoint) {
  const std::vector<Case> cases = {
      {3.14159, 8, 3, "   3.142"},
      {-3.14159, 8, 3, "  -3.142"},
      {5.0, 3, 0, " 5."},  // no decimals: the point still shows
      {5.0, 2, 0, "5."},
      {0.4, 2, 0, "0."},
      {0.4, 1, 0, "."},  // zero dropped, the point remains
      {0.0, 6, 2, "  0.00"},
      // Exact half-way values round away from zero, as by hand.
      {0.125, 5, 2, " 0.13"},
      {0.375, 5, 2, " 0.38"},
      {2.5, 3, 0, " 3."},
      {3.5, 3, 0, " 4."},
      {-2.5, 4, 0, " -3."},
      {-0.125, 5, 2, "-0.13"},
      // Not ties: the exact binary value decides.
      {2.675, 5, 2, " 2.67"},                      // 2.67499999...
      {static_cast<double>(0.15f), 4, 1, " 0.2"},  // float 0.15 is 0.150000006
      {0.15, 4, 1, " 0.1"},                        // double 0.15 is 0.149999999...
      {99.96, 5, 1, "100.0"},                      // rounding carries into a new digit
      {123456.0f, 9, 1, " 123456.0"},
  };
  for (const auto& c : cases) EXPECT_EQ(fmt::F(c.v, c.w, c.d), c.want) << show(c);
}

TEST(FortranFormat, FixedEditLeadingZeroSignAndOverflow) {
  const std::vector<Case> cases = {
      {0.5, 5, 3, "0.500"},
      {0.5, 4, 3, ".500"},
      {-0.5, 6, 3, "-0.500"},
      {-0.5, 5, 3, "-.500"},
      {-0.5, 4, 3, "****"},
      // A negative value rounding to zero keeps its sign while it fits.
      {-0.004, 6, 2, " -0.00"},
      {-0.004, 5, 2, "-0.00"},
      {-0.004, 4, 2, "-.00"},
      {-0.004, 3, 2, "***"},
      {-0.0, 5, 2, "-0.00"},  // negative zero prints its sign, as printf does
      {0.004, 3, 2, ".00"},
      // A leading digit other than 0 is never dropped.
      {1.5, 3, 2, "***"},
      {999.96, 5, 1, "*****"},     // rounds to 1000.0
      {69444.44, 6, 3, "******"},  // the rock modulus example
      {100.0, 6, 3, "******"},
      {1e300, 8, 2, "********"},
      {-1e300, 8, 2, "********"},
      {kNaN, 5, 2, "*****"},
      {kInf, 5, 2, "*****"},
      {-kInf, 5, 2, "*****"},
      {1.0, 3, 3, "***"},  // no room for the point and three decimals
  };
  for (const auto& c : cases) EXPECT_EQ(fmt::F(c.v, c.w, c.d), c.want) << show(c);
}

// A table column whose values can outgrow its decimals keeps its columns
// and gives up decimals, never digits before the point.
TEST(FortranFormat, FittedEditGivesUpDecimalsBeforeItsColumns) {
  const std::vector<Case> cases = {
      {14420.559, 11, 3, "  14420.559"},  // fits as it is
      {24000000.0, 11, 3, "24000000.00"},  // the inertia of a 660-ft section
      {-10000.0, 10, 4, "-10000.000"},     // a centre's abscissa beyond -9999.9999
      {-199999.99, 10, 4, "-199999.99"},
      {999999999.4, 10, 4, "999999999."},  // down to no decimal
      {1.0e10, 10, 4, "**********"},       // beyond even Fw.0
      {kNaN, 11, 3, "***********"},
  };
  for (const auto& c : cases) EXPECT_EQ(fmt::Fitted(c.v, c.w, c.d), c.want) << show(c);
}

TEST(FortranFormat, ExponentEdit) {
  const std::vector<Case> cases = {
      {12346.0, 11, 4, " 0.1235E+05"},
      {-12346.0, 11, 4, "-0.1235E+05"},
      {12346.0, 14, 4, "    0.1235E+05"},
      {12345.0, 11, 4, " 0.1235E+05"},  // exact half-way: away from zero
      {-12345.0, 11, 4, "-0.1235E+05"},
      {250.0, 7, 1, "0.3E+03"},
      {12355.0, 11, 4, " 0.1236E+05"},
      {12345.5, 11, 4, " 0.1235E+05"},  // just above the tie
      {0.0, 10, 4, "0.0000E+00"},
      {-0.0, 11, 4, "-0.0000E+00"},
      {1.0, 10, 4, "0.1000E+01"},
      {0.001, 10, 4, "0.1000E-02"},
      {static_cast<double>(-12345.678f), 14, 8, "-.12345678E+05"},
      {static_cast<double>(12345.678f), 14, 8, "0.12345678E+05"},
      {static_cast<double>(4.32e8f), 12, 5, " 0.43200E+09"},
      {static_cast<double>(5.6e-6f), 12, 5, " 0.56000E-05"},
      // Rounding to d significant digits, carrying into the exponent.
      {9.99996, 10, 4, "0.1000E+02"},
      {0.96, 7, 1, "0.1E+01"},
      {7.0, 7, 1, "0.7E+01"},
      {0.125, 8, 2, "0.13E+00"},  // exact half-way: away from zero
      {0.375, 8, 2, "0.38E+00"},
      // Three-digit exponents take the E's column.
      {1.5e100, 10, 4, "0.1500+101"},
      {1.5e-101, 10, 4, "0.1500-100"},
      {1.5e-100, 10, 4, "0.1500E-99"},
      {std::numeric_limits<double>::denorm_min(), 10, 4, "0.4941-323"},
      {-1.5e100, 10, 4, "-.1500+101"},
  };
  for (const auto& c : cases) EXPECT_EQ(fmt::E(c.v, c.w, c.d), c.want) << show(c);
}

TEST(FortranFormat, ExponentEditLeadingZeroAndOverflow) {
  const std::vector<Case> cases = {
      {12346.0, 9, 4, ".1235E+05"}, {-12346.0, 10, 4, "-.1235E+05"}, {-12346.0, 9, 4, "*********"},
      {12346.0, 8, 4, "********"},  {kNaN, 9, 2, "*********"},       {kInf, 9, 2, "*********"},
      {-kInf, 9, 2, "*********"},   {1.0, 6, 0, "******"},  // no significant digits asked for
  };
  for (const auto& c : cases) EXPECT_EQ(fmt::E(c.v, c.w, c.d), c.want) << show(c);
}

TEST(FortranFormat, BlanksAndText) {
  EXPECT_EQ(fmt::X(3), "   ");
  EXPECT_EQ(fmt::X(0), "");
  EXPECT_EQ(fmt::A("ABC", 5), "  ABC");
  EXPECT_EQ(fmt::A("ABCDEF", 4), "ABCD");
  EXPECT_EQ(fmt::A("ABC", 3), "ABC");
  EXPECT_EQ(fmt::A("ABC", 0), "");
  EXPECT_EQ(fmt::A("", 3), "   ");
  EXPECT_EQ(fmt::A(" LEFT  "), " LEFT  ");  // as it stands, blanks kept
  using namespace std::string_view_literals;
  EXPECT_EQ(fmt::A("AB\0C"sv), "AB C");
  EXPECT_EQ(fmt::A("\0\0"sv, 4), "    ");
  EXPECT_EQ(fmt::A("A\0BCD"sv, 3), "A B");
}

TEST(FortranFormat, OctalEditShowsTheWordsBits) {
  EXPECT_EQ(fmt::O(535, 18), std::string(14, ' ') + "1027");
  EXPECT_EQ(fmt::O(0, 3), "  0");
  EXPECT_EQ(fmt::O(0xFFFFFFFFu, 18), std::string(7, ' ') + "37777777777");  // -1
  EXPECT_EQ(fmt::O(0xFFFFFFFFu, 10), "**********");
}

TEST(FortranFormat, FreeFormLineFields) {
  struct RCase {
    float v;
    const char* want;
  };
  // 15 columns: fixed in 11 and four blanks from 0.1 to below 10 000 000
  // (decided on the value rounded to 7 digits), else the exponent form.
  const std::vector<RCase> reals = {
      {0.0f, "   0.000000    "},       {1.0f, "   1.000000    "},        {-2.5f, "  -2.500000    "},
      {0.1f, "  0.1000000    "},       {0.5f, "  0.5000000    "},        {123.4567f, "   123.4567    "},
      {1234567.0f, "   1234567.    "}, {-9999999.0f, "  -9999999.    "}, {9999999.5f, "  0.1000000E+08"},
      {0.0999f, "  0.9990000E-01"},    {-1.5e-7f, " -0.1500000E-06"},    {3.0e12f, "  0.3000000E+13"},
  };
  for (const auto& c : reals) EXPECT_EQ(fmt::listReal(c.v), c.want) << c.v;

  EXPECT_EQ(fmt::ListLine().text("* NUMBER OF ARCHES AND CANTILEVERS").str(), " * NUMBER OF ARCHES AND CANTILEVERS");
  EXPECT_EQ(fmt::ListLine().i(2).i(-13).str(), "           2         -13");
  EXPECT_EQ(fmt::ListLine().i(7).text("ARCH").text("S").r(1.5f).str(), "           7 ARCHS   1.500000    ");
}
