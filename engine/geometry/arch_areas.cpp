// Arch areas and concrete volume (DC0118; DC0115 the half area of one
// side). The half area of an arch is the sector of the upstream face about
// the upstream centre, less the sector of the downstream face about the
// downstream centre and the triangle between the two centres and the
// downstream-face point of the abutment's radial line. The areas are
// integrated over height: two thirds of the lowest arch's area times its
// height above the base (the dam narrows to the base), then the
// trapezoidal rule between arches.
#include "geometry/arch_areas.h"

#include <cmath>

#include "common/fortran_format.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"
#include "geometry/arch_face_geometry.h"
#include "geometry/arch_layout.h"
#include "geometry/geometry_utilities.h"
#include "geometry/line_elements.h"
#include "geometry/link1_common.h"

namespace korva::link1 {

namespace {

using fmt::F;
using fmt::X;

constexpr float kCubicFeetPerYard = 27.0f;

// Axis angle of a side's abutment from the angle of the elevation card
// (degrees about the upstream centre), at the current elevation.
float cardAxisAngle(int32_t side, float phiDegrees) {
  KI = side;
  DC0113();
  float A = 0.0f;
  DC0123(phiDegrees / kDegreesPerRadian, A);
  return A;
}

void printAreas(float volume) {
  DPAGE(-1);
  DPAGE(areas.NAREA + 9);
  printLine("");
  printLine("");
  printLine(X(50) + "AREAS OF THE ARCHES");
  printLine("");
  printLine(X(50) + "ELEVATION" + X(6) + "AREA");
  printLine("");
  for (int32_t k = 1; k <= areas.NAREA; ++k)
    printLine(X(50) + F(areas.AELEV(k), 7, 1) + X(4) + F(areas.AAREA(k), 10, 0));
  printLine("");
  printLine("");
  printLine(" THE VOLUME OF CONCRETE IN THE DAM=" + F(volume, 11, 0) + " CUBIC YARDS.");
}

}  // namespace

void DC0115(int32_t side, float A, float Z, float& AREAL) {
  KI = side;
  lines.ELEV = Z;
  DC0113();
  float PHI = 0.0f, RAXIS = 0.0f;
  DC0122(A, PHI, RAXIS);
  const float s = std::sin(PHI);
  const float e = lines.D;
  const float beta = UASIN(e * s == 0.0f ? 0.0f : e * s / lines.RI);
  float RD = 0.0f, psi = 0.0f, T = 0.0f;
  DC0117(PHI, s, RD, psi, T);
  AREAL = (lines.RE * lines.RE * PHI - lines.RI * lines.RI * (PHI + beta) - RD * e * s) * 0.5f;
}

void DC0118() {
  const int32_t status = rcb.status;
  // Filled afresh for every problem: no area of an earlier problem stands
  // in the table or the volume.
  areas = ArchAreas{};
  for (int32_t j = 2; j <= arches.NELEV; ++j) {
    const float Z = arches.ELEVS(j);
    float area = 0.0f, left = 0.0f, right = 0.0f;
    if (arches.ICNTRL(j) == 0) {
      DC0115(0, layout.ANGLAL(j), Z, left);
      if (rcb.isym == 0) {
        DC0115(1, layout.ANGLAR(j), Z, right);
        area = left + right;
      } else {
        area = 2.0f * left;
      }
    } else if (rcb.isym != 0) {
      lines.ELEV = Z;
      DC0115(0, cardAxisAngle(0, arches.PHIL(j)), Z, left);
      area = 2.0f * left;
    } else if (arches.PHIL(j) * arches.PHIR(j) > 0.0f) {
      lines.ELEV = Z;
      const float AL = cardAxisAngle(0, arches.PHIL(j));
      const float AR = cardAxisAngle(1, arches.PHIR(j));
      DC0115(0, AL, Z, left);
      DC0115(1, AR, Z, right);
      area = left + right;
    } else {
      continue;
    }
    areas.NAREA += 1;
    areas.AAREA(areas.NAREA) = area;
    areas.AELEV(areas.NAREA) = Z;
  }

  float volume = 0.0f;
  if (areas.NAREA > 0) {
    volume = 0.6666667f * (areas.AELEV(1) - static_cast<float>(BASEL)) * areas.AAREA(1);
    for (int32_t k = 2; k <= areas.NAREA; ++k)
      volume = volume + (areas.AELEV(k) - areas.AELEV(k - 1)) * (areas.AAREA(k - 1) + areas.AAREA(k)) * 0.5f;
  }
  volume = volume / kCubicFeetPerYard;
  concreteVolume = volume;

  if (rcb.mio(3) != 0) printAreas(volume);
  rcb.status = status;
}

}  // namespace korva::link1
