// The listing tables that the steps print on request: DC0731, the right-hand
// members of the three types, two node equations a line, after the step that
// has just changed them; and the tables of one value per cantilever point.
#include <cmath>
#include <string>

#include "adjust/adjustment_steps.h"
#include "adjust/link7_common.h"
#include "common/clocks.h"
#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/units.h"

namespace korva::link7 {

using fmt::E;
using fmt::I;
using fmt::X;

namespace {

// Each value is narrowed from double to float for printing only. A half takes 48 columns, so two
// halves with their margins of 8 and 9 fill a line of 113.
std::string half(const Link7Common& c7, int e) {
  return I(e, 3) + X(4) + E((float)c7.SRHM(e, 1), 11, 4) + X(4) + E((float)c7.SRHM(e, 2), 11, 4) + X(4) +
         E((float)c7.SRHM(e, 3), 11, 4);
}

}  // namespace

void DC0731(const Link7Common& c7, int32_t n) {
  const int neq = (int32_t)runwords::NEQUS;
  float avr[3];
  for (int t = 1; t <= 3; ++t) {
    float sum = 0.0f;
    // Absolute values are summed, so members of opposite sign do not cancel in the average.
    for (int e = 1; e <= neq; ++e) sum += std::fabs((float)c7.SRHM(e, t));
    avr[t - 1] = sum / (float)neq;
  }
  DPAGE(-1);
  // More than 100 equations are split over two tables: 150 equations print as 1 to 100, then 101
  // to 150.
  const int parts = neq <= 100 ? 1 : 2;
  for (int part = 1; part <= parts; ++part) {
    const int f = part == 1 ? 1 : 101;
    const int l = part == 1 && parts == 2 ? 100 : neq;
    // Five heading lines and one row for every two equations; the sixth line covers an odd last
    // row. For 51 equations, 25 + 6 = 31 lines, that is 26 rows and 5 heading lines.
    DPAGE((l - f + 1) / 2 + 6);
    blankLines(2);
    printLine(X(14) + "TABULATION OF RIGHT-HAND MEMBERS AFTER MODIFICATION BY SUBROUTINE 7-" + I(n, 2) +
              " AT ADJUSTMENT CYCLE" + I(c7.cycle, 3));
    blankLines(1);
    printLine(X(5) + "NODE NO." + X(5) + "RADIAL" + X(7) + "TANGENTIAL" + X(8) + "TWIST" + X(7) + "NODE NO." + X(6) +
              "RADIAL" + X(7) + "TANGENTIAL" + X(8) + "TWIST");
    for (int e = f; e <= l; e += 2) {
      std::string line = X(8) + half(c7, e);
      if (e + 1 <= l) line += X(9) + half(c7, e + 1);
      printLine(line);
    }
  }
  DPAGE(3);
  blankLines(2);
  printLine(X(3) + "AVERAGE VALUES OF THE RIGHT HAND MEMBERS" + X(3) + "RADIAL=" + E(avr[0], 16, 8) + X(3) +
            "TANGENTIAL=" + E(avr[1], 16, 8) + X(3) + "TWIST=" + E(avr[2], 16, 8));
}

// Prints ten values a line, so 23 values give lines of 10, 10 and 3. The callers count the page
// lines with DPAGE beforehand, as nothing here does.
void pointTable(const char* title, const float* values, int n) {
  blankLines(3);
  printLine(X(10) + title);
  blankLines(1);
  for (int first = 0; first < n; first += 10) {
    std::string line = " ";
    for (int k = first; k < n && k < first + 10; ++k) line += E(values[k], 13, 4);
    printLine(line);
  }
}

}  // namespace korva::link7
