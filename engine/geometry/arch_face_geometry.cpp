// Plane geometry of one arch: law of cosines (DC0124), axis points about the
// upstream line of centres (DC0122) and the wedge abutment face (DC0105).
#include "geometry/arch_face_geometry.h"

#include <cmath>

#include "common/fortran_format.h"
#include "common/run_control.h"
#include "common/units.h"
#include "geometry/geometry_utilities.h"
#include "geometry/link1_common.h"

namespace korva::link1 {

namespace {

using fmt::E;
using fmt::F;
using fmt::X;

// A negative square-root argument this small beside a*a + b*b is round-off.
constexpr float kRoundOff = 1.0e-6f;

// Sine of a triangle's angle by the law of sines, num / den * s; a zero
// numerator gives 0 even on a degenerate (zero) side.
float sineRatio(float num, float den, float s) {
  if (num * s == 0.0f) return 0.0f;
  return num / den * s;
}

}  // namespace

void DC0124(LineDescription& lines, float a, float b, float cosc, float& c) {
  // Two nearly equal sides about a small angle leave a third side far
  // shorter than either: the squares cancel, so they are summed in double
  // precision.
  const double squares = (double)a * (double)a + (double)b * (double)b;
  const double arg = squares - 2.0 * (double)a * (double)b * (double)cosc;
  if (arg >= 0.0) {
    c = (float)std::sqrt(arg);
    return;
  }
  c = 0.0f;
  if (arg >= -(double)kRoundOff * squares) return;
  // Not round-off (or not a number): no triangle has these sides.
  printLine("");
  printLine("");
  printLine(" AN ATTEMPT WAS MADE TO COMPUTE THE SQUARE ROOT OF A NEGATIVE NUMBER IN SR 1-24 (LAW OF COSINES)");
  printLine(X(10) + "A=" + E(a, 15, 7) + X(4) + "B=" + E(b, 15, 7) + X(4) + "COSC=" + E(cosc, 15, 7));
  lines.domainFaults += 1;
}

void DC0122(LineDescription& lines, float A, float& PHI, float& RAXIS) {
  DC0124(lines, lines.ZM, lines.AXIALR, std::cos(A), RAXIS);
  const float SINPHI = sineRatio(lines.AXIALR, RAXIS, std::sin(A));
  PHI = UASIN(SINPHI, lines.domainFaults);
  if (rcb.mio(17) != 0) {
    printLine("");
    printLine("");
    printLine(" ZM= " + F(lines.ZM, 10, 4) + X(4) + "AXIALR= " + F(lines.AXIALR, 10, 4) + X(4) + "A=" + F(A, 10, 6) +
              X(4) + "RAXIS= " + F(RAXIS, 10, 4) + X(4) + "SINPHI= " + F(SINPHI, 10, 7) + X(4) +
              "PHI= " + F(PHI, 10, 6));
    printLine("");
    printLine("");
  }
}

void DC0105(LineDescription& lines, float phi, float phiw, float& TW, float& phiA, float& ALFA) {
  const float phiwr = phiw / kDegreesPerRadian;
  const float DELTA = phiwr - phi;
  float RDR = 0.0f, BETA = 0.0f, TR = 0.0f;
  DC0117(lines, phi, std::sin(phi), RDR, BETA, TR);
  float RDW = 0.0f, TDW = 0.0f;
  DC0117(lines, phiwr, std::sin(phiwr), RDW, BETA, TDW);
  float chord = 0.0f;
  DC0124(lines, RDR, RDW, std::cos(DELTA), chord);
  const float GAMA = UASIN(sineRatio(RDW, chord, std::sin(DELTA)), lines.domainFaults);
  // Interior angle at the downstream point acute: the outward radial line
  // makes the supplementary angle with the chord.
  const float cosAtP1 = RDR * RDR + chord * chord - RDW * RDW > 0.0f ? -std::cos(GAMA) : std::cos(GAMA);
  DC0124(lines, TR, chord, cosAtP1, TW);
  const float alfa = UASIN(sineRatio(RDW, TW, std::sin(DELTA)), lines.domainFaults);
  ALFA = alfa * kDegreesPerRadian;
  float Y = 0.0f;
  DC0124(lines, TW / 2.0f, lines.RE, std::cos(alfa), Y);
  phiA = phi + UASIN(sineRatio(TW / 2.0f, Y, std::sin(alfa)), lines.domainFaults);
  if (rcb.mio(12) != 0) {
    printLine(" DELTA=" + F(DELTA, 10, 6) + X(5) + "RDR=" + F(RDR, 10, 4) + X(5) + "RDW=" + F(RDW, 10, 4) + X(5) +
              "TR=" + F(TR, 10, 4) + X(5) + "X=" + F(chord, 10, 4) + X(5) + "GAMA=" + F(GAMA, 10, 6));
    printLine(" Y=" + F(Y, 10, 4));
  }
}

}  // namespace korva::link1
