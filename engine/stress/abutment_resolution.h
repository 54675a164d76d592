// Resolution of the forces and moments on the abutments (DC0850).
#pragma once

#include <cstdint>

#include "common/farray.h"
#include "stress/stress_state.h"

namespace korva::link8 {

// The crest ends, up to 25 cantilever bases and the ends of up to 11 arches
// on each side on vertical walls.
inline constexpr int kContactRows = 49;

// A point of the contact line: the forces of the cantilever standing there
// (at its base; none where no base stands) and of the arch ending there.
struct ContactRow {
  float EL = 0.0f;         // elevation
  float VT = 0.0f;         // VTA, tangential shear force of the cantilever
  float FT = 0.0f;         // MTW, its twisting moment
  float CW = 0.0f;         // its weight with the vertical water load
  float CM = 0.0f;         // its moment
  float T = 0.0f;          // thickness of the section
  float GL = 0.0f;         // LG, upstream face to the centre of gravity
  float VC = 0.0f;         // VC, radial shear force
  float PSI = 0.0f;        // angle of the abutment tangent with the vertical, radians
  float FA = 0.0f;         // moment of the arch ending there
  float HA = 0.0f;         // its thrust
  float VA = 0.0f;         // its radial shear
  int32_t cantilever = 0;  // index of the cantilever whose base this is; 0 for a crest or wall end
};

// The resultants of a row on a foundation one foot wide (pounds), their
// angles (degrees), the eccentricity of the total resultant (feet) and the
// two shear-friction factors of safety; with the components X (tangential),
// Y (radial, upstream) and Z (vertical, downward) and the abutment angle
// used.
struct RowResolution {
  float X = 0.0f, Y = 0.0f, Z = 0.0f, psi = 0.0f;
  float RXY = 0.0f, AXY = 0.0f, RXZ = 0.0f, AXZ = 0.0f, RYZ = 0.0f, AYZ = 0.0f, RXYZ = 0.0f, AXYZ = 0.0f;
  float ECC = 0.0f, Q1 = 0.0f, Q2 = 0.0f;
};

struct ContactLine {
  int32_t n = 0;      // the last row
  int32_t first = 1;  // 2 for a symmetric dam, which has no right side
  FArray<ContactRow, kContactRows> rows;
};

// The rows down the right side of the dam and up the left side, looking
// upstream, one for each arch end and each cantilever base on the contact
// line: the right crest end, the bases of IMIN..IMAX with the end of an
// arch on a vertical wall just above the base of the cantilever it ends
// on, the left crest end; the arch forces at both abutments of the lowest
// arch spread over the bases on the valley floor.
ContactLine contactLine(const NodeTables& nodes, const SharedWords& shared, const StressTables& st);
// Cohesion c (lb/ft²) and friction coefficient f from MIO(61..64).
void foundationConstants(float& c, float& f);
RowResolution resolveRow(const ContactRow& r, float c, float f);

// DC0850: the table "RESOLUTION OF FORCES AND MOMENTS ON ABUTMENTS" on the
// listing, one page request before it and none after.
void DC0850(const NodeTables& nodes, const SharedWords& shared, const StressTables& st);

}  // namespace korva::link8
