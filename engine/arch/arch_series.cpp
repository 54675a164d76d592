// Power series of the arch angle (DS0401). The closed forms of the voussoir
// integrals (X - sin X and its kin) cancel to a few digits at the small
// angles of a voussoir, so the nine functions are summed as truncated power
// series whose length grows with the angle. Summed in double precision: the
// integration takes their differences between a voussoir's two ends, and
// the arch's deflections are small differences of what it integrates.
#include "arch/arch_series.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "common/fortran_format.h"
#include "common/units.h"

namespace korva::link4 {

namespace {

// The limits of the series lengths, as single-precision angles (a section
// of exactly 90 degrees on its card takes the 90-degree series).
constexpr double kLimit20 = 0.34906584f;  // 20 degrees
constexpr double kLimit50 = 0.87266463f;  // 50 degrees
constexpr double kLimit90 = 1.5707964f;   // 90 degrees
constexpr double kStep18 = 0.31415927f;   // 18 degrees: one more term each

// Beyond 90 degrees the count grows without bound with the angle; the loop
// stops anyway once its running products leave the range of a real.
constexpr double kMaxExtraSteps = 1000.0;

}  // namespace

int seriesTermCount(double X) {
  if (X - kLimit20 <= 0.0) return 5;
  if (X - kLimit50 <= 0.0) return 7;
  if (X - kLimit90 <= 0.0) return 10;
  double steps = (X - kLimit90) / kStep18;
  if (!(steps < kMaxExtraSteps)) steps = kMaxExtraSteps;
  return 11 + static_cast<int>(steps);
}

void DS0401(double X, double& AX, double& BX, double& CX, double& DX, double& EX, double& FX, double& GX,
            double& HX, double& ZJX) {
  const int n = seriesTermCount(X);
  if (X - kLimit90 > 0.0) {
    printLine(std::string(" THE F(X) ROUTINE HAS BEEN REQUESTED TO COMPUTE DATA FOR ") + "AN ANGLE OF " +
              fmt::F(X, 8, 5) + " RADIANS");
    printLine("");
    printLine("");
  }

  const double x2 = X * X;
  double y = 1.0;      // (-X^2)^i
  double p4 = 4.0;     // 4^(i+1)
  double f3 = 6.0;     // (2i+3)!
  double f4 = 24.0;    // (2i+4)!
  double f5 = 120.0;   // (2i+5)!
  double f6 = 720.0;   // (2i+6)!
  double f7 = 5040.0;  // (2i+7)!
  double sa = 0.0, sb = 0.0, sc = 0.0, sd = 0.0, se = 0.0, sf = 0.0, sg = 0.0, sh = 0.0, sj = 0.0;

  for (int i = 0; i <= n; ++i) {
    const double zi = static_cast<double>(i);
    const double p16 = 4.0 * p4;  // 4^(i+2)
    sa = sa + y / f3;
    sb = sb + (p4 - 1.0) * y / f4;
    sc = sc + 2.0 * (p4 - 1.0) * y / f5;
    sd = sd + y / f4;
    se = se + 2.0 * (p4 - zi - 2.0) * y / f5;
    sf = sf + y / f5;
    sg = sg + (p16 - 2.0 * zi * zi - 9.0 * zi - 11.0) * y / f6;
    sh = sh - 2.0 * (p16 - 3.0 * zi - 7.0) * y / f6;
    sj = sj + (2.0 * p16 - 2.0 * zi * zi - 11.0 * zi - 17.0) * y / f7;
    if (i == n) break;

    // Carry the products to term i+1.
    const double t4 = static_cast<double>(2 * i + 4);
    const double t5 = t4 + 1.0;
    const double t6 = t4 + 2.0;
    const double t7 = t4 + 3.0;
    const double t8 = t4 + 4.0;
    const double t9 = t4 + 5.0;
    y = -y * x2;
    p4 = 4.0 * p4;
    f3 = f3 * t4 * t5;
    f4 = f4 * t5 * t6;
    f5 = f5 * t6 * t7;
    f6 = f6 * t7 * t8;
    f7 = f7 * t8 * t9;
    // A term past the range of a real adds nothing the sum can hold: stop
    // rather than divide infinities (angles far beyond a real section).
    if (!std::isfinite(y) || !std::isfinite(f7) || !std::isfinite(8.0 * p4 * y)) break;
  }

  const double x3 = x2 * X;
  const double x4 = x2 * x2;
  const double x5 = x4 * X;
  const double x6 = x4 * x2;
  const double x7 = x6 * X;
  AX = sa * x3;
  BX = sb * x4;
  CX = sc * x5;
  DX = sd * x4;
  EX = se * x5;
  FX = sf * x5;
  GX = sg * x6;
  HX = sh * x6;
  ZJX = sj * x7;
}

}  // namespace korva::link4
