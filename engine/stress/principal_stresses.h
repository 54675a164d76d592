// Principal stresses at a point of a dam face (DC0845): the two principal
// stresses in the plane of the face and the turn of their directions from
// the arch and cantilever directions.
#pragma once

#include <cstdint>

#include "common/node_tables.h"
#include "common/stress_tables.h"

namespace korva::link8 {

struct Work;

// The stress state at one face point, lb/ft².
struct FacePoint {
  float AS = 0.0f;        // arch stress parallel to the face
  float CS = 0.0f;        // cantilever (vertical) stress on the horizontal section
  float BETA = 0.0f;      // angle of the face, degrees (0 upstream)
  float TANPHI = 0.0f;    // slope of the face from the vertical
  float TXZ = 0.0f;       // tangential shear on the horizontal section
  float TZY = 0.0f;       // radial shear on the horizontal section (0 upstream)
  float pressure = 0.0f;  // normal pressure on the face
};

// The intermediate values the diagnostic lines show.
struct PrincipalTrace {
  float PHIPRM = 0.0f, SECPHI = 0.0f, SHEAR = 0.0f, AVS = 0.0f, AMS = 0.0f;
  float TANALF = 0.0f, DRADUS = 0.0f, SIGN = 0.0f;
};

struct Principal {
  float P1 = 0.0f;      // within 45 degrees of the cantilever direction, print unit
  float P2 = 0.0f;      // within 45 degrees of the arch direction, print unit
  int32_t degrees = 0;  // ALPHA, signed whole degrees
  int32_t minutes = 0;  // 0..59
  bool finite = true;   // false when P1 or P2 overflowed (the angle is then left 0 0)
  PrincipalTrace trace;
};

// The computation alone, with the stress unit factor applied to P1 and P2.
// When the shear and the half difference of the two normal stresses are both
// zero the state is the same in every direction and the angle is 0 0; a
// zero half difference with a shear gives -45 or +45 degrees.
// Face stresses that are finite but near the top of the REAL range can
// give P1 or P2 beyond it: `finite` is then false and the angle 0 0.
Principal principalAtPoint(const FacePoint& f, float factor);

// DC0845: one face point. face 0 upstream, 1 downstream; baseCantilever 0
// for a point on an arch (results at (station, arch)), else the index of a
// cantilever whose base lies below the lowest arch (results in its PRINST
// row). An upstream call keeps its result for the downstream call of the
// same point (in the work value), which writes the principal-stress line
// on the listing and the plot file when IOC(4) is 1 or more. IOC(7) adds
// the diagnostic lines.
// When P1 or P2 is not a finite number nothing is stored or written: one
// line names the point, the status becomes 1 and the result is false (the
// problem is abandoned).
bool DC0845(Work& w, const NodeTables& nodes, stresses::StressTables& st, const FacePoint& f, int32_t station,
            int32_t arch, int32_t face, int32_t baseCantilever, float elevation);

}  // namespace korva::link8
