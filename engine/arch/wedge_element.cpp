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
void refuseWedge(Work& work) {
  work.stations.ZDATT.fill(0.0);
  work.stations.ZDATT(zdat::CSEC) = 1.0;
  illegalBranchNotice(" THE JOB WAS TERMINATED DUE TO TAKING AN ILLEGAL BRANCH IN SUBROUTINE 0403 ");
  rcb.status = 0;
}

}  // namespace

void DS0403(Work& work, float W) {
  namespace z = zdat;
  const ArchInput& in = work.input;
  const double alfa = in.ALFA;
  const double s = std::sin(alfa);
  const double c = std::cos(alfa);
  const double E = rcb.ec;
  const double w = W;
  const double tw = in.TW;
  const double H = w * s / c;  // the wedge's length along the arch axis
  // In single precision the cosine of 90 degrees is not zero, so the
  // abutment face at right angles is found from the angle itself.
  const bool rightAngle = std::fabs(in.ALFA - kHalfPi) <= kRightAngleTolerance;
  if (!(W > 0.0f) || !(E > 0.0) || rightAngle || !withinSingle(H)) {
    refuseWedge(work);
    return;
  }
  RowValues& v = work.stations.ZDATT;

  // Arch constants of a straight piece of length H and depth W.
  const double A1 = 6.0 * H / (E * w * w * w);
  const double B1 = -H / (E * w * w);
  const double C1 = 12.0 * H * H / (5.0 * E * w * w * w);
  const double B3 = H / (2.0 * E * w);
  const double B2 = -H * H / (2.0 * E * w * w);
  const double C2 = 1.2 * H * (static_cast<double>(rcb.zmuc) + 1.0) / (E * w) + 7.0 * H * H * H / (5.0 * E * w * w * w);
  v(z::A1) = A1;
  v(z::B1) = B1;
  v(z::C1) = C1;
  v(z::B3) = B3;
  v(z::B2) = B2;
  v(z::C2) = C2;

  // Geometry: the abutment face turned back through ALFA.
  const double xsec = 0.5 * tw * s;
  const double ysec = 0.5 * tw * c - 0.5 * w;
  v(z::SSEC) = -s;
  v(z::CSEC) = c;
  v(z::XSEC) = xsec;
  v(z::YSEC) = ysec;
  v(z::ZLRE) = 0.0;
  v(z::ZLRO) = 0.5 * H;

  // Temperature, over the third side L of the triangle of W and TW.
  double l2 = w * w + tw * tw - 2.0 * w * tw * c;
  if (l2 < 0.0) l2 = 0.0;  // W and TW equal and ALFA 0: rounding only
  const double L = std::sqrt(l2);
  v(z::D1TLD) = -static_cast<double>(rcb.c) * static_cast<double>(in.TLIN) * L / (4.0 * w);
  v(z::D2TLD) = -static_cast<double>(rcb.c) * static_cast<double>(in.TUNIF) * ysec;
  v(z::D3TLD) = static_cast<double>(rcb.c) * static_cast<double>(in.TUNIF) * xsec;

  // Radial loads do not act on the wedge.
  for (int k = z::D1RU; k <= z::D3RT; ++k) v(k) = 0.0;
  for (int k = z::RUML; k <= z::RTVL; ++k) v(k) = 0.0;

  // Tangential and twist loads: the unit load over a quarter of H.
  const double F = 1000.0 * H * 0.25;
  v(z::D1SU) = B1 * F;
  v(z::D2SU) = B2 * F;
  v(z::D3SU) = B3 * F;
  v(z::D1ST) = 0.5 * v(z::D1SU);
  v(z::D2ST) = 0.5 * v(z::D2SU);
  v(z::D3ST) = 0.5 * v(z::D3SU);
  v(z::STML) = F * ysec;
  v(z::STHL) = -F * c;
  v(z::STVL) = -F * s;
  v(z::SUML) = 2.0 * v(z::STML);
  v(z::SUHL) = 2.0 * v(z::STHL);
  v(z::SUVL) = 2.0 * v(z::STVL);
  v(z::D1TU) = A1 * F;
  v(z::D2TU) = C1 * F;
  v(z::D3TU) = B1 * F;
  v(z::D1TT) = 0.5 * v(z::D1TU);
  v(z::D2TT) = 0.5 * v(z::D2TU);
  v(z::D3TT) = 0.5 * v(z::D3TU);
  v(z::TUML) = 2.0 * F;
  v(z::TTML) = F;
}

}  // namespace korva::link4
