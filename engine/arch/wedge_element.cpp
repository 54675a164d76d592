// Wedge element (DS0403): the triangle of concrete between the radial
// section at the abutment point and the actual abutment face, as one piece
// of the half arch with its 47 station values, left pending in ZDATT.
#include <cmath>
#include <string>

#include "arch/arch_input.h"
#include "arch/arch_stations.h"
#include "common/listing.h"
#include "common/run_control.h"
#include "common/units.h"

namespace korva::link4 {

namespace {

constexpr float kHalfPi = 1.5707964f;
// Within a thousandth of a radian of 90 degrees the wedge is H = W tan ALFA
// more than a thousand widths long: no wedge.
constexpr float kRightAngleTolerance = 1.0e-3f;

// A wedge without thickness at the abutment, an abutment face at right
// angles to the section, or no concrete modulus cannot be built: the piece
// then becomes one that changes nothing when merged (no flexibility, no
// load, no length, no turn) and the routine reports its illegal branch.
void refuseWedge() {
  ZDATT.fill(0.0f);
  ZDATT(zdat::CSEC) = 1.0f;
  illegalBranchNotice(" THE JOB WAS TERMINATED DUE TO TAKING AN ILLEGAL BRANCH IN SUBROUTINE 0403 ");
  rcb.status = 0;
}

}  // namespace

void DS0403(float W) {
  namespace z = zdat;
  const ArchInput& in = input;
  const float s = std::sin(in.ALFA);
  const float c = std::cos(in.ALFA);
  const float E = rcb.ec;
  const float H = W * s / c;  // the wedge's length along the arch axis
  // In single precision the cosine of 90 degrees is not zero, so the
  // abutment face at right angles is found from the angle itself.
  const bool rightAngle = std::fabs(in.ALFA - kHalfPi) <= kRightAngleTolerance;
  if (!(W > 0.0f) || !(E > 0.0f) || rightAngle || !std::isfinite(H)) {
    refuseWedge();
    return;
  }
  RowValues& v = ZDATT;

  // Arch constants of a straight piece of length H and depth W.
  const float A1 = 6.0f * H / (E * W * W * W);
  const float B1 = -H / (E * W * W);
  const float C1 = 12.0f * H * H / (5.0f * E * W * W * W);
  const float B3 = H / (2.0f * E * W);
  const float B2 = -H * H / (2.0f * E * W * W);
  const float C2 = 1.2f * H * (rcb.zmuc + 1.0f) / (E * W) + 7.0f * H * H * H / (5.0f * E * W * W * W);
  v(z::A1) = A1;
  v(z::B1) = B1;
  v(z::C1) = C1;
  v(z::B3) = B3;
  v(z::B2) = B2;
  v(z::C2) = C2;

  // Geometry: the abutment face turned back through ALFA.
  const float xsec = 0.5f * in.TW * s;
  const float ysec = 0.5f * in.TW * c - 0.5f * W;
  v(z::SSEC) = -s;
  v(z::CSEC) = c;
  v(z::XSEC) = xsec;
  v(z::YSEC) = ysec;
  v(z::ZLRE) = 0.0f;
  v(z::ZLRO) = 0.5f * H;

  // Temperature, over the third side L of the triangle of W and TW.
  float l2 = W * W + in.TW * in.TW - 2.0f * W * in.TW * c;
  if (l2 < 0.0f) l2 = 0.0f;  // W and TW equal and ALFA 0: rounding only
  const float L = std::sqrt(l2);
  v(z::D1TLD) = -rcb.c * in.TLIN * L / (4.0f * W);
  v(z::D2TLD) = -rcb.c * in.TUNIF * ysec;
  v(z::D3TLD) = rcb.c * in.TUNIF * xsec;

  // Radial loads do not act on the wedge.
  for (int k = z::D1RU; k <= z::D3RT; ++k) v(k) = 0.0f;
  for (int k = z::RUML; k <= z::RTVL; ++k) v(k) = 0.0f;

  // Tangential and twist loads: the unit load over a quarter of H.
  const float F = 1000.0f * H * 0.25f;
  v(z::D1SU) = B1 * F;
  v(z::D2SU) = B2 * F;
  v(z::D3SU) = B3 * F;
  v(z::D1ST) = 0.5f * v(z::D1SU);
  v(z::D2ST) = 0.5f * v(z::D2SU);
  v(z::D3ST) = 0.5f * v(z::D3SU);
  v(z::STML) = F * ysec;
  v(z::STHL) = -F * c;
  v(z::STVL) = -F * s;
  v(z::SUML) = 2.0f * v(z::STML);
  v(z::SUHL) = 2.0f * v(z::STHL);
  v(z::SUVL) = 2.0f * v(z::STVL);
  v(z::D1TU) = A1 * F;
  v(z::D2TU) = C1 * F;
  v(z::D3TU) = B1 * F;
  v(z::D1TT) = 0.5f * v(z::D1TU);
  v(z::D2TT) = 0.5f * v(z::D2TU);
  v(z::D3TT) = 0.5f * v(z::D3TU);
  v(z::TUML) = 2.0f * F;
  v(z::TTML) = F;
}

}  // namespace korva::link4
