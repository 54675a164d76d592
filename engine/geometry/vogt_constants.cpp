// Vogt's constants of the rock foundation (DC0206) and their factor
// functions (DC0207 to DC0211), evaluated in double precision with the
// factors 24/pi, 2/pi, 1/(2 pi) and 0.2/pi; the constants are stored single.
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

constexpr double kPi = 3.14159265358979323846;
constexpr double kF1 = 24.0 / kPi;
constexpr double kF2 = 2.0 / kPi;
constexpr double kF4 = 1.0 / (2.0 * kPi);
constexpr double kF5 = 0.2 / kPi;

// x ln((1 + s)/x), a term of F1, F2 and F3.
double edgeTerm(double x, double s) { return x * std::log((1.0 + s) / x); }

}  // namespace

double DC0207(double x) {
  const double x2 = x * x;
  const double x3 = x2 * x;
  const double x4 = x2 * x2;
  const double x5 = x4 * x;
  const double s = std::sqrt(1.0 + x2);
  return kF1 * ((s * (3.0 - 14.0 * x2 - 2.0 * x4) + 15.0 * x3 + 2.0 * x5 - 3.0) / (15.0 * x) + edgeTerm(x, s));
}

double DC0208(double x) {
  const double x2 = x * x;
  const double x3 = x2 * x;
  const double s = std::sqrt(1.0 + x2);
  const double s3 = s * s * s;
  return kF2 * (std::log(x + s) + edgeTerm(x, s) - (s3 - 1.0 - x3) / (3.0 * x));
}

double DC0209(double x) {
  const double x2 = x * x;
  const double x3 = x2 * x;
  const double s = std::sqrt(1.0 + x2);
  return kF2 * (edgeTerm(x, s) - (s * (2.0 * x2 - 1.0) - 2.0 * x3 + 1.0) / (3.0 * x));
}

double DC0210(double x) {
  const double x2 = x * x;
  const double x3 = x2 * x;
  return 1.0 - kF4 * (4.0 * (x2 + 1.0) * std::atan(1.0 / x) - 3.0 * x - x3 * std::log((x2 + 1.0) / x2) +
                      std::log(x2 + 1.0) / x);
}

double DC0211(double x) {
  const double nu = (double)rcb.rockPoisson;
  const double u = 1.0 / x;
  const double u2 = u * u;
  const double u4 = u2 * u2;
  const double u6 = u4 * u2;
  const double a = 24.0 * u;
  const double b = 5.0 * u2;
  const double c = 0.375 * u4;
  const double d = 0.08037143 * u6;
  const double P = 90.0 - a + b - c + d;
  const double Q = 90.0 - 2.0 * a + 3.0 * b - 5.0 * c + 7.0 * d;
  const double R = a - 2.0 * b + 4.0 * c - 6.0 * d;
  return kF5 * (P + nu * Q - nu * nu * R);
}

void DC0206(FoundationState& f) {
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

  // The factors in double precision: near B/A = 28 the terms of F1 reach
  // 3.5E+07 and cancel to a result near 1, those of F2 and F3 thousands of
  // times theirs, and single precision errs in the second decimal of C1.
  // The constants are stored single.
  const double n = (double)nu, bOverA = (double)x, Xh = 0.5 * bOverA, Xi = 1.0 / Xh;
  const double k1 = 1.0 - n * n;
  const double k2 = 1.0 - n - 2.0 * n * n;
  const double k3 = n + n * n;

  f.C(1) = (float)(k1 * DC0207(bOverA));
  f.C(2) = (float)DC0211(Xh);
  f.C(3) = (float)(k1 * DC0208(Xh));
  const double c4 = k1 * DC0208(Xi) + k3 * DC0209(Xi);
  f.C(4) = (float)(IOC(23) != 0 ? c4 / Xi : c4);
  f.C(5) = (float)(k1 * DC0208(bOverA) + k3 * DC0209(bOverA));
  f.C(6) = (float)(k2 * DC0210(bOverA));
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
