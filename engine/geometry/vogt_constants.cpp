// Vogt's constants of the rock foundation (DC0206) and their factor
// functions (DC0207 to DC0211). The factors hold 24/pi, 2/pi, 1/(2 pi) and
// 0.2/pi as single-precision constants; all arithmetic is single precision.
#include "geometry/vogt_constants.h"

#include <cmath>
#include <string>

#include "common/fortran_format.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"
#include "geometry/link1_common.h"

namespace korva::link1 {

namespace {

using fmt::F;
using fmt::X;
using link2::IOC;

constexpr float kF1 = 7.6394372f;   // 24/pi
constexpr float kF2 = 0.63661975f;  // 2/pi
constexpr float kF4 = 0.15915494f;  // 1/(2 pi)
constexpr float kF5 = 0.06366198f;  // 0.2/pi

// x ln((1 + s)/x), a term of F1, F2 and F3.
float edgeTerm(float x, float s) { return x * std::log((1.0f + s) / x); }

}  // namespace

float DC0207(float x) {
  const float x2 = x * x;
  const float x3 = x2 * x;
  const float x4 = x2 * x2;
  const float x5 = x4 * x;
  const float s = std::sqrt(1.0f + x2);
  return kF1 * ((s * (3.0f - 14.0f * x2 - 2.0f * x4) + 15.0f * x3 + 2.0f * x5 - 3.0f) / (15.0f * x) + edgeTerm(x, s));
}

float DC0208(float x) {
  const float x2 = x * x;
  const float x3 = x2 * x;
  const float s = std::sqrt(1.0f + x2);
  const float s3 = s * s * s;
  return kF2 * (std::log(x + s) + edgeTerm(x, s) - (s3 - 1.0f - x3) / (3.0f * x));
}

float DC0209(float x) {
  const float x2 = x * x;
  const float x3 = x2 * x;
  const float s = std::sqrt(1.0f + x2);
  return kF2 * (edgeTerm(x, s) - (s * (2.0f * x2 - 1.0f) - 2.0f * x3 + 1.0f) / (3.0f * x));
}

float DC0210(float x) {
  const float x2 = x * x;
  const float x3 = x2 * x;
  return 1.0f - kF4 * (4.0f * (x2 + 1.0f) * std::atan(1.0f / x) - 3.0f * x - x3 * std::log((x2 + 1.0f) / x2) +
                       std::log(x2 + 1.0f) / x);
}

float DC0211(float x) {
  const float nu = rcb.rockPoisson;
  const float u = 1.0f / x;
  const float u2 = u * u;
  const float u4 = u2 * u2;
  const float u6 = u4 * u2;
  const float a = 24.0f * u;
  const float b = 5.0f * u2;
  const float c = 0.375f * u4;
  const float d = 0.08037143f * u6;
  const float P = 90.0f - a + b - c + d;
  const float Q = 90.0f - 2.0f * a + 3.0f * b - 5.0f * c + 7.0f * d;
  const float R = a - 2.0f * b + 4.0f * c - 6.0f * d;
  return kF5 * (P + nu * Q - nu * nu * R);
}

void DC0206() {
  FoundationState& f = foundation;
  const float x = f.BARAT;
  // The factors divide by B/A and take logarithms of it: a B/A that is
  // zero, negative or not a number would pass infinite constants on.
  if (!(x > 0.0f) || !std::isfinite(x)) {
    DPAGE(1);
    printLine(" B/A (" + F(x, 10, 4) + ") IS NOT POSITIVE, SO VOGTS CONSTANTS CANNOT BE COMPUTED.");
    rcb.status = 99;
    return;
  }
  const float nu = rcb.rockPoisson;
  const float xh = 0.5f * x;   // B/2A
  const float xi = 1.0f / xh;  // 2A/B

  const float k1 = 1.0f - nu * nu;
  const float k2 = 1.0f - nu - 2.0f * nu * nu;
  const float k3 = nu + nu * nu;

  f.C(1) = k1 * DC0207(x);
  f.C(2) = DC0211(xh);
  f.C(3) = k1 * DC0208(xh);
  f.C(4) = k1 * DC0208(xi) + k3 * DC0209(xi);
  if (IOC(23) != 0) f.C(4) = f.C(4) / xi;
  f.C(5) = k1 * DC0208(x) + k3 * DC0209(x);
  f.C(6) = k2 * DC0210(x);
  // The rock's Poisson's ratio enters squared: a ratio far outside any rock
  // leaves constants that are not numbers, refused before they are listed
  // or used.
  for (int k = 1; k <= 6; ++k) {
    if (std::isfinite(f.C(k))) continue;
    DPAGE(1);
    printLine(" VOGTS CONSTANT C" + std::to_string(k) + " IS NOT A FINITE NUMBER FOR B/A=" + fmt::E(x, 14, 7) +
              " AND THE ROCK'S POISSONS RATIO" + fmt::E(nu, 14, 7) + ", SO VOGTS CONSTANTS CANNOT BE COMPUTED.");
    rcb.status = 99;
    return;
  }

  if (IOC(15) == 0) return;
  DPAGE(20);
  printLine(X(45) + "TABULATION OF VOGTS CONSTANTS");
  printLine("");
  printLine("");
  printLine(" B/A=" + F(x, 10, 6));
  printLine("");
  printLine(" POISSONS RATIO FOR THE ROCK=" + F(nu, 5, 2));
  for (int k = 0; k < 4; ++k) printLine("");

  struct Row {
    const char* use;
    float argument;
    int width, decimals;
    const char* figure;
  };
  const Row rows[6] = {
      {" USED IN THE COMPUTATION OF ALFA  PRIME  (X=", x, 5, 1, ")  SEE FIG. 5"},
      {" USED IN THE COMPUTATION OF DELTA PRIME  (X=", xh, 5, 1, ")  SEE FIG. 8"},
      {" USED IN THE COMPUTATION OF BETA  PRIME  (X=", xh, 5, 1, ")  SEE FIG. 6"},
      {" USED IN THE COMPUTATION OF GAMA C PRIME (X=", xi, 6, 3, ")  SEE FIG. 7"},
      {" USED IN THE COMPUTATION OF GAMA  PRIME  (X=", x, 5, 1, ")  SEE FIG. 7"},
      {" USED IN THE COMPUTATION OF ALFA D PRIME (X=", x, 5, 1, ")  SEE FIG. 9"},
  };
  for (int k = 1; k <= 6; ++k) {
    const Row& r = rows[k - 1];
    if (k > 1) printLine("");
    printLine(X(24) + "C" + std::to_string(k) + "=" + F(f.C(k), 7, 4) + r.use + F(r.argument, r.width, r.decimals) +
              r.figure);
  }
}

}  // namespace korva::link1
