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
#include <vector>

#include "common/node_tables.h"
#include "common/page_control.h"
#include "common/physical_constants.h"
#include "common/run_control.h"
#include "common/units.h"
#include "stress/stress_edits.h"
#include "stress/stress_state.h"

namespace korva::link8 {

namespace {

constexpr float kRightAngle = 1.5707962f;
constexpr float kCappedAngle = 1.562069f;  // 89.5 degrees
constexpr float kZeroComponent = 1.0e-6f;
constexpr float kVanishingAngle = 0.0001f;  // radians
constexpr float kReplacedFactor = 999.999f;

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
         F(r.AXYZ, 7, 1) + X(3) + F(r.ECC, 8, 3) + X(4) + FE(r.Q1, 8, 3) + FE(r.Q2, 9, 3);
}

// The base of cantilever i: its forces at its base point.
ContactRow baseRow(const NodeTables& nodes, const StressTables& st, int32_t i) {
  ContactRow r;
  const int32_t jb = nodes.MCTL1(i) + pointCount(nodes, i);
  r.EL = st.ELEV(jb);
  r.VT = st.TSIC(jb);
  r.FT = st.TTM(jb);
  r.CW = st.CWT(jb);
  r.CM = st.TRBM(jb);
  r.T = st.ZT(jb);
  r.GL = st.ZLG(jb);
  r.VC = st.CS(i);
  r.PSI = st.SI(i);
  r.cantilever = i;
  return r;
}

// A crest end: the top point of the outermost cantilever, no cantilever
// forces, the abutment's slope at the grout elevation.
ContactRow crestRow(const NodeTables& nodes, const StressTables& st, int32_t i, float slopeTangent) {
  ContactRow r;
  const int32_t j = nodes.MCTL1(i) + 1;
  r.EL = st.ELEV(j);
  r.PSI = std::atan(slopeTangent);
  r.T = st.ZT(j);
  r.GL = st.ZLG(j);
  return r;
}

// The end of arch a on a vertical wall of side s: its abutment section on
// the node of the cantilever it ends on, which stands on an arch below;
// the wall vertical, no cantilever base there.
ContactRow wallRow(const NodeTables& nodes, const StressTables& st, int32_t a, int32_t s) {
  ContactRow r;
  const int32_t j = nodes.MCTL1(nodes.NODEA(3, a, s)) + a;
  r.EL = st.ELEV(j);
  r.T = st.ZT(j);
  r.GL = st.ZLG(j);
  return r;
}

void takeArchEnd(ContactRow& r, const StressTables& st, int32_t a, int32_t station) {
  r.FA = st.AM(station, a);
  r.HA = st.AH(station, a);
  r.VA = st.AV(station, a);
}

// One side of the contact line from its crest end down to the crown's
// base, the crown not included: the crest end with the top arch's end; then
// arch by arch downward the end of each lower arch, on the base of the next
// cantilever towards the crown or on its vertical wall; then the bases on
// the valley floor, which carry the lowest arch's abutment forces falling
// linearly to zero at the crown's base. Side 1 (right) walks the
// cantilevers from IMIN up, side 2 (left) from IMAX down.
std::vector<ContactRow> sideRows(const NodeTables& nodes, const SharedWords& shared, const StressTables& st,
                                 int32_t side, float crownElevation) {
  const int32_t imin = IMIN, imax = IMAX, noat = NOAT, ld = LD;
  const int32_t step = side == 1 ? 1 : -1;
  int32_t i = side == 1 ? imin : imax;
  auto station = [&](int32_t a) { return side == 1 ? stationCount(nodes, a) : 1; };
  std::vector<ContactRow> rows;
  rows.push_back(
      crestRow(nodes, st, i, side == 1 ? shared.rightAbutmentSlopeTangent : shared.leftAbutmentSlopeTangent));
  takeArchEnd(rows.back(), st, 1, station(1));
  size_t lowest = 0;
  for (int32_t a = 2; a <= noat; ++a) {
    if (abutmentIsNode(nodes, a, side)) {
      rows.push_back(wallRow(nodes, st, a, side));
    } else {
      if (i == ld) continue;  // no base left on this side (a layout link 5 does not make)
      rows.push_back(baseRow(nodes, st, i));
      i += step;
      lowest = rows.size() - 1;
    }
    takeArchEnd(rows.back(), st, a, station(a));
  }
  for (; i != ld; i += step) {
    ContactRow r = baseRow(nodes, st, i);
    if (lowest != 0) {
      const ContactRow& abut = rows[lowest];
      const float k = spread(r.EL, crownElevation, abut.EL);
      r.FA = abut.FA * k;
      r.HA = abut.HA * k;
      r.VA = abut.VA * k;
    }
    rows.push_back(r);
  }
  return rows;
}

}  // namespace

ContactLine contactLine(const NodeTables& nodes, const SharedWords& shared, const StressTables& st) {
  ContactLine line;
  const bool symmetric = rcb.isym != 0;
  const ContactRow crown = baseRow(nodes, st, LD);  // no arch ends at the crown's base
  std::vector<ContactRow> rows;
  if (!symmetric) rows = sideRows(nodes, shared, st, 1, crown.EL);
  rows.push_back(crown);
  const std::vector<ContactRow> left = sideRows(nodes, shared, st, 2, crown.EL);
  rows.insert(rows.end(), left.rbegin(), left.rend());
  // A half dam has no right side: its rows begin at row 2.
  line.first = symmetric ? 2 : 1;
  line.n = line.first - 1 + static_cast<int32_t>(rows.size());
  if (line.n > kContactRows) tableOverrun("ABUTMENT TABLE ROWS", line.n, kContactRows);
  for (size_t k = 0; k < rows.size(); ++k) line.rows(line.first + static_cast<int32_t>(k)) = rows[k];
  return line;
}

void foundationConstants(float& c, float& f) {
  if (rcb.mio(61) == 0) {
    c = 43200.0f;
    f = 0.5f;
    return;
  }
  c = static_cast<float>(100 * rcb.mio(61) + 10 * rcb.mio(62)) * kPsfPerPsi;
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
  o.AXY = xy * kDegreesPerRadian;
  if (X < 0.0f && Y < 0.0f) o.AXY = o.AXY - 180.0f;
  if (X < 0.0f && Y > 0.0f) o.AXY = o.AXY + 180.0f;
  o.AXZ = 90.0f - alpha * kDegreesPerRadian;
  o.AYZ = std::atan(Z / std::fabs(Y)) * kDegreesPerRadian;
  o.AXYZ = std::atan(Z / rxy) * kDegreesPerRadian;
  o.RXY = rxy * cp;
  o.RXZ = rxz * cp;
  o.RYZ = ryz * cp;
  o.RXYZ = rxyz * cp;
  o.ECC = moment / o.RXYZ;
  const float s1 = o.RXY * std::sin(xy);
  const float s2 = o.RXZ * std::sin(theta);
  const float normal = o.RXZ * std::cos(theta);
  const float resisting = c * r.T + normal * f;
  // Each factor is replaced where its divisor vanishes: the radial one
  // when the resultant in the XY plane lies along X, the other when the
  // one in the XZ plane lies along the abutment.
  o.Q1 = std::fabs(xy) < kVanishingAngle ? kReplacedFactor : resisting / s1;
  o.Q2 = std::fabs(theta) < kVanishingAngle ? kReplacedFactor : resisting / s2;
  return o;
}

void DC0850(const NodeTables& nodes, const SharedWords& shared, const StressTables& st) {
  const ContactLine line = contactLine(nodes, shared, st);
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
