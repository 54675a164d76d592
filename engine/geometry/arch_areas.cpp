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
float cardAxisAngle(Work& w, int32_t side, float phiDegrees) {
  KI = side;
  DC0113(w);
  float A = 0.0f;
  DC0123(w.lines, phiDegrees / kDegreesPerRadian, A);
  return A;
}

void printAreas(const ArchAreas& areas, float volume) {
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

void DC0115(Work& w, int32_t side, float A, float Z, float& AREAL) {
  KI = side;
  w.lines.ELEV = Z;
  DC0113(w);
  float PHI = 0.0f, RAXIS = 0.0f;
  DC0122(w.lines, A, PHI, RAXIS);
  const float s = std::sin(PHI);
  const float e = w.lines.D;
  const float beta = UASIN(e * s == 0.0f ? 0.0f : e * s / w.lines.RI, w.lines.domainFaults);
  float RD = 0.0f, psi = 0.0f, T = 0.0f;
  DC0117(w.lines, PHI, s, RD, psi, T);
  AREAL = (w.lines.RE * w.lines.RE * PHI - w.lines.RI * w.lines.RI * (PHI + beta) - RD * e * s) * 0.5f;
}

void DC0118(Work& w) {
  const int32_t status = rcb.status;
  // Filled afresh for every problem: no area of an earlier problem stands
  // in the table or the volume.
  w.areas = ArchAreas{};
  for (int32_t j = 2; j <= w.arches.NELEV; ++j) {
    const float Z = w.arches.ELEVS(j);
    float area = 0.0f, left = 0.0f, right = 0.0f;
    if (w.arches.ICNTRL(j) == 0) {
      DC0115(w, 0, w.layout.ANGLAL(j), Z, left);
      if (rcb.isym == 0) {
        DC0115(w, 1, w.layout.ANGLAR(j), Z, right);
        area = left + right;
      } else {
        area = 2.0f * left;
      }
    } else if (rcb.isym != 0) {
      w.lines.ELEV = Z;
      DC0115(w, 0, cardAxisAngle(w, 0, w.arches.PHIL(j)), Z, left);
      area = 2.0f * left;
    } else if (w.arches.PHIL(j) * w.arches.PHIR(j) > 0.0f) {
      w.lines.ELEV = Z;
      const float AL = cardAxisAngle(w, 0, w.arches.PHIL(j));
      const float AR = cardAxisAngle(w, 1, w.arches.PHIR(j));
      DC0115(w, 0, AL, Z, left);
      DC0115(w, 1, AR, Z, right);
      area = left + right;
    } else {
      continue;
    }
    w.areas.NAREA += 1;
    w.areas.AAREA(w.areas.NAREA) = area;
    w.areas.AELEV(w.areas.NAREA) = Z;
  }

  float volume = 0.0f;
  if (w.areas.NAREA > 0) {
    volume = 0.6666667f * (w.areas.AELEV(1) - static_cast<float>(BASEL)) * w.areas.AAREA(1);
    for (int32_t k = 2; k <= w.areas.NAREA; ++k)
      volume = volume + (w.areas.AELEV(k) - w.areas.AELEV(k - 1)) * (w.areas.AAREA(k - 1) + w.areas.AAREA(k)) * 0.5f;
  }
  volume = volume / kCubicFeetPerYard;
  concreteVolume = volume;

  if (rcb.mio(3) != 0) printAreas(w.areas, volume);
  rcb.status = status;
}

}  // namespace korva::link1
