// Table look-up (DC0114), arc sine (UASIN), thickness along a radial line
// (DC0117) and the angle about the axis centre (DC0123).
#include "geometry/geometry_utilities.h"

#include <cmath>

#include "common/fortran_format.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"
#include "geometry/link1_common.h"

namespace korva::link1 {

namespace {

constexpr float kHalfPi = 1.5707964f;
// An arc-sine argument this close beyond one is taken as round-off.
constexpr float kRoundOff = 1.0e-6f;

void lookUpHeading() {
  printLine("");
  printLine("");
  printLine(" A PROBLEM HAS BEEN ENCOUNTERED IN THE TABLE LOOK-UP ROUTINE (SR 1-14)");
}

}  // namespace

void DC0114(const float* B, int32_t size, int32_t N, float X, int32_t& I) {
  if (N > 50) {
    rcb.status = 4;
    lookUpHeading();
    printLine("");
    printLine("");
    printLine(" SR 1-14 HAS BEEN REQUESTED TO SEARCH A TABLE WITH MORE THAN 50 ENTRIES (" + fmt::I(N, 3) + ")");
    return;
  }
  if (N > size) tableOverrun("LOOK-UP TABLE", N, size);
  rcb.status = 1;
  I = 1;
  while (I <= N) {
    const float d = B[I - 1] - X;
    if (d < 0.0f) {
      I += 1;
      continue;
    }
    if (d == 0.0f) return;
    rcb.status = 2;
    return;
  }
  rcb.status = 3;
  lookUpHeading();
  printLine(" THERE IS NO ITEM IN THE SPECIFIED LIST LARGER THAN THE SEARCH ARGUEMENT.");
  printLine(fmt::X(10) + "ARGUMENT=" + fmt::E(X, 15, 7));
  // With an empty table there is no last item: 0 is shown.
  const float last = N >= 1 ? B[N - 1] : 0.0f;
  printLine(fmt::X(10) + "LAST ITEM IN THE LIST=" + fmt::E(last, 15, 7));
}

bool valuesFinite(std::initializer_list<float> values, const std::string& what, const std::string& part) {
  for (float v : values) {
    if (std::isfinite(v)) continue;
    DPAGE(3);
    printLine("");
    printLine(" THE " + what + " ARE NOT FINITE NUMBERS.");
    printLine(" THE " + part + " IS NOT VALID AND THE PROBLEM IS ABANDONED.");
    rcb.status = 99;
    return false;
  }
  return true;
}

float UASIN(float X) {
  const float a = 1.0f - X * X;
  if (a > 0.0f) return std::atan(X / std::sqrt(a));
  if (a == 0.0f) return std::copysign(kHalfPi, X);
  // Beyond one: the message, then +-pi/2. Only an argument beyond round-off
  // (or not a number) is a geometry with no such angle.
  printLine("");
  printLine("");
  // An argument that is no number (card values near the top of the range of
  // a real) is said so rather than listed as one.
  if (std::isfinite(X)) printLine(" ARCSINE ROUTINE ENTERED WITH ARG. EXCEEDING ONE" + fmt::E(X, 16, 8));
  else printLine(" ARCSINE ROUTINE ENTERED WITH AN ARGUMENT THAT IS NOT A FINITE NUMBER");
  return std::copysign(kHalfPi, X);
}

float UASIN(float X, int32_t& domainFaults) {
  const float a = UASIN(X);
  if (!(std::fabs(X) <= 1.0f + kRoundOff)) domainFaults += 1;
  return a;
}

void DC0117(LineDescription& lines, float PHI, float SPHI, float& RD, float& BETA, float& T) {
  // The thickness is the difference of the extrados radius and the
  // distance to the intrados along the radial line, each many times the
  // thickness near the top of a dam: worked in double precision, the sine
  // of PHI included (SPHI, its single-precision value, marks the crown).
  double rd = (double)lines.RI + (double)lines.D;
  BETA = 0.0f;
  if (PHI != 0.0f && SPHI != 0.0f) {
    const double s = std::sin((double)PHI);
    const double arg = lines.D * SPHI == 0.0f ? 0.0 : (double)lines.D * s / (double)lines.RI;
    const double beta = std::fabs(arg) < 1.0 ? std::asin(arg) : (double)UASIN((float)arg, lines.domainFaults);
    BETA = (float)beta;
    rd = std::sin(beta + (double)PHI) * (double)lines.RI / s;
  }
  RD = (float)rd;
  T = (float)((double)lines.RE - rd);
}

void DC0123(LineDescription& lines, float PHI, float& A) {
  const float arg = lines.ZM == 0.0f ? 0.0f : std::sin(PHI) * lines.ZM / lines.AXIALR;
  A = PHI - UASIN(arg, lines.domainFaults);
}

}  // namespace korva::link1
