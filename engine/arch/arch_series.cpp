// Power series of the arch angle (DS0401). The closed forms of the voussoir
// integrals (X - sin X and its kin) cancel to a few digits at the small
// angles of a voussoir in single precision, so the nine functions are summed
// as truncated power series whose length grows with the angle.
#include "arch/arch_series.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "common/fortran_format.h"
#include "common/units.h"

namespace korva::link4 {

namespace {

constexpr float kLimit20 = 0.34906584f;  // 20 degrees
constexpr float kLimit50 = 0.87266463f;  // 50 degrees
constexpr float kLimit90 = 1.5707964f;   // 90 degrees
constexpr float kStep18 = 0.31415927f;   // 18 degrees: one more term each

// Beyond 90 degrees the count grows without bound with the angle; the loop
// stops anyway once its running products leave single precision.
constexpr float kMaxExtraSteps = 1000.0f;

}  // namespace

int seriesTermCount(float X) {
  if (X - kLimit20 <= 0.0f) return 5;
  if (X - kLimit50 <= 0.0f) return 7;
  if (X - kLimit90 <= 0.0f) return 10;
  float steps = (X - kLimit90) / kStep18;
  if (!(steps < kMaxExtraSteps)) steps = kMaxExtraSteps;
  return 11 + static_cast<int>(steps);
}

void DS0401(float X, float& AX, float& BX, float& CX, float& DX, float& EX, float& FX, float& GX, float& HX,
            float& ZJX) {
  const int n = seriesTermCount(X);
  if (X - kLimit90 > 0.0f) {
    printLine(std::string(" THE F(X) ROUTINE HAS BEEN REQUESTED TO COMPUTE DATA FOR ") + "AN ANGLE OF " +
              fmt::F(X, 8, 5) + " RADIANS");
    printLine("");
    printLine("");
  }

  const float x2 = X * X;
  float y = 1.0f;      // (-X^2)^i
  float p4 = 4.0f;     // 4^(i+1)
  float f3 = 6.0f;     // (2i+3)!
  float f4 = 24.0f;    // (2i+4)!
  float f5 = 120.0f;   // (2i+5)!
  float f6 = 720.0f;   // (2i+6)!
  float f7 = 5040.0f;  // (2i+7)!
  float sa = 0.0f, sb = 0.0f, sc = 0.0f, sd = 0.0f, se = 0.0f, sf = 0.0f, sg = 0.0f, sh = 0.0f, sj = 0.0f;

  for (int i = 0; i <= n; ++i) {
    const float zi = static_cast<float>(i);
    const float p16 = 4.0f * p4;  // 4^(i+2)
    sa = sa + y / f3;
    sb = sb + (p4 - 1.0f) * y / f4;
    sc = sc + 2.0f * (p4 - 1.0f) * y / f5;
    sd = sd + y / f4;
    se = se + 2.0f * (p4 - zi - 2.0f) * y / f5;
    sf = sf + y / f5;
    sg = sg + (p16 - 2.0f * zi * zi - 9.0f * zi - 11.0f) * y / f6;
    sh = sh - 2.0f * (p16 - 3.0f * zi - 7.0f) * y / f6;
    sj = sj + (2.0f * p16 - 2.0f * zi * zi - 11.0f * zi - 17.0f) * y / f7;
    if (i == n) break;

    // Carry the products to term i+1.
    const float t4 = static_cast<float>(2 * i + 4);
    const float t5 = t4 + 1.0f;
    const float t6 = t4 + 2.0f;
    const float t7 = t4 + 3.0f;
    const float t8 = t4 + 4.0f;
    const float t9 = t4 + 5.0f;
    y = -y * x2;
    p4 = 4.0f * p4;
    f3 = f3 * t4 * t5;
    f4 = f4 * t5 * t6;
    f5 = f5 * t6 * t7;
    f6 = f6 * t7 * t8;
    f7 = f7 * t8 * t9;
    // A term past single precision adds nothing the sum can hold: stop
    // rather than divide infinities (angles far beyond a real section).
    if (!std::isfinite(y) || !std::isfinite(f7) || !std::isfinite(8.0f * p4 * y)) break;
  }

  const float x3 = x2 * X;
  const float x4 = x2 * x2;
  const float x5 = x4 * X;
  const float x6 = x4 * x2;
  const float x7 = x6 * X;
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
