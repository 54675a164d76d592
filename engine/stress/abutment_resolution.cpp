// Resolution of forces and moments on the abutments.
//
// At each point of the contact line the cantilever's forces and the arch's
// abutment forces are taken to the plane of the abutment, which leans by
// PSI from the vertical: X tangential, Y radial (upstream), Z vertical
// (downward). The resultants are given per foot of foundation width (times
// cos PSI), with their dips, the eccentricity of the total resultant from
// the centre of the thickness, and the shear-friction factors
// Q = (c T + N f) / S along the radial direction and normal to it.
#include "stress/abutment_resolution.h"

#include <cmath>
#include <string>

#include "common/node_tables.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"
#include "stress/stress_edits.h"
#include "stress/stress_state.h"

namespace korva::link8 {

namespace {

constexpr float kRightAngle = 1.5707962f;
constexpr float kCappedAngle = 1.562069f;  // 89.5 degrees
constexpr float kDegrees = 57.29578f;
constexpr float kZeroComponent = 1.0e-6f;

// The linear spread of a lowest-arch abutment force down to zero at the
// crown: 0 when the two elevations are the same.
float spread(float e, float crown, float abutment) {
  const float d = abutment - crown;
  return d == 0.0f ? 0.0f : (e - crown) / d;
}

void printHeadings() {
  printLine("");
  printLine(X(37) + "RESOLUTION OF FORCES AND MOMENTS ON ABUTMENTS");
  printLine(X(9) + "DEFINITIONS");
  printLine(X(11) + "R-XY,R-XZ,R-YZ,R-XYZ = RESULTANT FORCES ON A ONE FOOT WIDE FOUNDATION.");
  printLine(X(11) +
            "A-XY,A-XZ,A-YZ,A-XYZ = ANGULAR LOCATIONS OF FORCES,I.E.,A-XY IS THE ANGLE MEASURED FROMX(TANGENTIAL),");
  printLine(X(34) + "TOWARD Y(RADIAL). (+)A-XY IS UPSTREAM. A-XZ,A-YZ, AND A-XYZ ARE THE DIPS OF");
  printLine(X(34) + "THE RESULTANTS. (+) IS DOWNWARD.");
  printLine(X(11) + "ECC = ECCENTRICITY OF R-XYZ FROM THE CENTER OF THICKNESS ON THE FOUNDATION. (+) IS UPSTREAM.");
  printLine(X(11) +
            "Q = SHEAR FRICTION FACTOR OF SAFETY ALONG THE PLANE OF THE ABUTMENT. Q1 IS INTHE RADIAL DIRECTION,");
  printLine(X(15) + "( + IS UPSTREAM), Q2 IS IN THE DIRECTION NORMAL TO RADIAL( + IS DOWN).");
  printLine(X(5) +
            "NOTE - THE ELEVATIONS ARE LISTED SEQUENTIALLY DOWN THE RIGHT SIDE OF THE DAM AND THEN UP THE LEFT SIDE ");
  printLine(X(5) + "LOOKING UPSTREAM.");
  blankLines(3);
  printLine(X(1) + "ELEVATION" + X(7) + "XY PLANE" + X(12) + "XZ PLANE" + X(12) + "YZ PLANE" + X(11) + "XYZ PLANE" +
            X(10) + "ECC" + X(13) + "Q");
  std::string second = X(16) + "R" + X(8) + "A";
  for (int k = 0; k < 3; ++k) second += X(10) + "R" + X(8) + "A";
  printLine(second + X(22) + "Q1" + X(7) + "Q2");
  blankLines(2);
}

std::string rowLine(float elevation, const RowResolution& r) {
  return X(2) + F(elevation, 7, 2) + X(2) + F(r.RXY, 10, 0) + X(1) + F(r.AXY, 7, 1) + X(2) + F(r.RXZ, 10, 0) + X(1) +
         F(r.AXZ, 7, 1) + X(2) + F(r.RYZ, 10, 0) + X(1) + F(r.AYZ, 7, 1) + X(2) + F(r.RXYZ, 10, 0) + X(1) +
         F(r.AXYZ, 7, 1) + X(3) + F(r.ECC, 8, 3) + X(4) + F(r.Q1, 8, 3) + F(r.Q2, 9, 3);
}

}  // namespace

ContactLine contactLine() {
  ContactLine line;
  const int32_t imin = IMIN, imax = IMAX, noat = NOAT, ld = LD;
  const bool symmetric = rcb.isym != 0;
  const int32_t n = imax - imin + 3;
  line.n = n;
  line.first = symmetric ? 2 : 1;
  auto& rows = line.rows;
  for (int32_t i = imin; i <= imax; ++i) {
    ContactRow& r = rows(i - imin + 2);
    const int32_t jb = nodes.MCTL1(i) + pointCount(i);
    r.EL = st.ELEV(jb);
    r.VT = st.TSIC(jb);
    r.FT = st.TTM(jb);
    r.CW = st.CWT(jb);
    r.CM = st.TRBM(jb);
    r.T = st.ZT(jb);
    r.GL = st.ZLG(jb);
    r.VC = st.CS(i);
    r.PSI = st.SI(i);
  }
  // The crest ends: the top points of the outermost cantilevers, with no
  // cantilever forces.
  const int32_t jr = nodes.MCTL1(imin) + 1, jl = nodes.MCTL1(imax) + 1;
  rows(1).EL = st.ELEV(jr);
  rows(1).PSI = std::atan(shared.rightAbutmentSlopeTangent);
  rows(1).T = st.ZT(jr);
  rows(1).GL = st.ZLG(jr);
  rows(n).EL = st.ELEV(jl);
  rows(n).PSI = std::atan(shared.leftAbutmentSlopeTangent);
  rows(n).T = st.ZT(jl);
  rows(n).GL = st.ZLG(jl);
  // Arch a ends at row n + 1 - a on the left and at row a on the right (a
  // half dam has no right abutments), each moved one row towards the crest
  // for every arch below the top one that ends on a vertical abutment on
  // its bounding cantilever: such an arch ends on no base and has no row.
  int32_t lowestLeft = 0, lowestRight = 0;
  int32_t shiftLeft = 0, shiftRight = 0;
  for (int32_t a = 1; a <= noat; ++a) {
    const bool verticalLeft = a > 1 && abutmentIsNode(a, 2);
    const bool verticalRight = a > 1 && !symmetric && abutmentIsNode(a, 1);
    if (verticalLeft) ++shiftLeft;
    if (verticalRight) ++shiftRight;
    lowestLeft = lowestRight = 0;
    if (!verticalLeft) {
      lowestLeft = n + 1 - a + shiftLeft;
      ContactRow& left = rows(lowestLeft);
      left.FA = st.AM(1, a);
      left.HA = st.AH(1, a);
      left.VA = st.AV(1, a);
    }
    if (symmetric || verticalRight) continue;
    const int32_t m = stationCount(a);
    lowestRight = a - shiftRight;
    ContactRow& right = rows(lowestRight);
    right.FA = st.AM(m, a);
    right.HA = st.AH(m, a);
    right.VA = st.AV(m, a);
  }
  const int32_t kc = ld - imin + 2;
  rows(kc).FA = rows(kc).HA = rows(kc).VA = 0.0f;
  // The bases on the valley floor between the lowest arch's abutments and
  // the crown carry those abutment forces, falling linearly to zero at the
  // crown's base.
  for (int32_t s = 1; lowestRight != 0 && s <= kc - 1 - lowestRight; ++s) {
    const ContactRow& abut = rows(lowestRight);
    ContactRow& r = rows(lowestRight + s);
    const float k = spread(r.EL, rows(kc).EL, abut.EL);
    r.FA = abut.FA * k;
    r.HA = abut.HA * k;
    r.VA = abut.VA * k;
  }
  for (int32_t s = 1; lowestLeft != 0 && s <= lowestLeft - 1 - kc; ++s) {
    const ContactRow& abut = rows(lowestLeft);
    ContactRow& r = rows(kc + s);
    const float k = spread(r.EL, rows(kc).EL, abut.EL);
    r.FA = abut.FA * k;
    r.HA = abut.HA * k;
    r.VA = abut.VA * k;
  }
  return line;
}

void foundationConstants(float& c, float& f) {
  if (rcb.mio(61) == 0) {
    c = 43200.0f;
    f = 0.5f;
    return;
  }
  c = static_cast<float>((100 * rcb.mio(61) + 10 * rcb.mio(62)) * 144);
  f = 0.1f * static_cast<float>(rcb.mio(63)) + 0.01f * static_cast<float>(rcb.mio(64));
}

RowResolution resolveRow(const ContactRow& r, float c, float f) {
  RowResolution o;
  float psi = r.PSI;
  if (psi > kRightAngle) psi = kCappedAngle;
  o.psi = psi;
  const float tp = std::tan(psi);
  float X = r.HA + r.VT * tp;
  float Y = r.VA + r.VC * tp;
  float Z = r.VT + r.CW * tp;
  if (X == 0.0f) X = kZeroComponent;
  if (Y == 0.0f) Y = kZeroComponent;
  if (Z == 0.0f) Z = kZeroComponent;
  o.X = X;
  o.Y = Y;
  o.Z = Z;
  const float rxz = std::sqrt(X * X + Z * Z);
  const float rxyz = std::sqrt(rxz * rxz + Y * Y);
  const float rxy = std::sqrt(X * X + Y * Y);
  const float ryz = std::sqrt(Y * Y + Z * Z);
  const float alpha = std::atan(std::fabs(X) / Z);
  const float theta = kRightAngle - alpha - psi;
  const float cp = std::cos(psi), ca = std::cos(alpha), sa = std::sin(alpha);
  const float moment = cp * (r.FA * sa + (r.CM + (0.5f * r.T - r.GL) * r.CW) * tp * ca + r.FT * (tp * sa + ca));
  const float xy = std::atan(Y / X);
  o.AXY = xy * kDegrees;
  if (X < 0.0f && Y < 0.0f) o.AXY = o.AXY - 180.0f;
  if (X < 0.0f && Y > 0.0f) o.AXY = o.AXY + 180.0f;
  o.AXZ = 90.0f - alpha * kDegrees;
  o.AYZ = std::atan(Z / std::fabs(Y)) * kDegrees;
  o.AXYZ = std::atan(Z / rxy) * kDegrees;
  o.RXY = rxy * cp;
  o.RXZ = rxz * cp;
  o.RYZ = ryz * cp;
  o.RXYZ = rxyz * cp;
  o.ECC = moment / o.RXYZ;
  const float s1 = o.RXY * std::sin(xy);
  const float s2 = o.RXZ * std::sin(theta);
  const float normal = o.RXZ * std::cos(theta);
  const float resisting = c * r.T + normal * f;
  o.Q1 = resisting / s1;
  o.Q2 = std::fabs(theta) < 0.0001f ? 999.999f : resisting / s2;
  return o;
}

void DC0850() {
  const ContactLine line = contactLine();
  float c = 0.0f, f = 0.0f;
  foundationConstants(c, f);
  DPAGE(-10);
  printHeadings();
  for (int32_t k = line.first; k <= line.n; ++k) {
    const ContactRow& r = line.rows(k);
    printLine(rowLine(r.EL, resolveRow(r, c, f)));
  }
}

}  // namespace korva::link8
