// One half arch as the unit-load solutions read and write it: the
// distributed loads of DS0413 (left, or a symmetric arch) and DS0415
// (right), and the concentrated loads of DC0419 and DC0420.
//
// The half is a curved cantilever fixed at its abutment (point 1) and free
// at the crown (point n + 1). The steps here are those both solutions take
// in the same way: the unit movement or unit force at the abutment, the
// moments, thrusts and shears carried from the crown to the abutment, the
// rigid carry of a point's deflections over a segment, the half's crown
// terms with the yielding abutment, and the pairing of the two halves of a
// crown-point load. Each solution sets up its own load terms and carries
// its deflections in its own order of operations.
#pragma once

#include <cstdint>

#include "arch/link4_common.h"

namespace korva::link4 {

// A segment's load terms: D1, D2, D3 at its crown-side point and the
// resultant M, H, V at its abutment-side point.
struct Terms {
  double d1 = 0.0, d2 = 0.0, d3 = 0.0, m = 0.0, h = 0.0, v = 0.0;
};

// The six station tables of one load case; twist has no thrust or shear
// tables.
struct LoadTables {
  const StationTable *d1, *d2, *d3, *m, *h, *v;
  Terms at(int j) const { return Terms{(*d1)(j), (*d2)(j), (*d3)(j), (*m)(j), h ? (*h)(j) : 0.0, v ? (*v)(j) : 0.0}; }
};

struct HalfArch {
  int side;    // 0 left (or the whole symmetric arch), 1 right
  bool right;  // the right half's mirror-image frame
  int32_t n;   // segments; points 1 to n + 1
  const StationTable &A1, &B1, &C1, &B2, &B3, &C2;
  const StationTable &XSEC, &YSEC, &SSEC, &CSEC;
  LoadTables uniform[3];     // radial, tangential, twist
  LoadTables triangular[3];  // the same directions
  const PointGeometryTable& STATN;
  HalfArchTotals& T;    // running totals; the load's D1 ... ZV
  HalfCrownSummary& S;  // abutment forces and crown terms
  StationTable &TD1, &TD2, &TD3;
  StationPointTable &TZM, &TZH, &TZV;
  int32_t IVERT, KWED;
  double ABALF, ABAL2;
};

// Half 0 (left) or 1 (right) of the current arch.
HalfArch halfArch(Work& w, int side);

// The load terms of segment j.
void setLoadTerms(HalfArch& h, int j, const Terms& t);

// Load number of point L: the left half's points numbered down from the
// crown point 20 + n + 1, the right half's up to the crown point 20.
int32_t loadNumber(const HalfArch& h, int32_t L);

// The load's start: no deflection at the fixed abutment, no force at the
// free crown; for the right half also the left half's (a right load reaches
// the crown forces with the left half unloaded, or with its kept part).
void startLoad(Work& w, HalfArch& h);

// A unit movement of the abutment, kind 0 or 1 radial, 2 tangential,
// otherwise the rotation: the half moves as a rigid body and carries
// nothing.
void abutmentMovement(HalfArch& h, int32_t kind);
// A unit force (kind 0 or 1 radial, 2 tangential; across a wedge face when
// the half has one) or moment (any other kind) P at the abutment: it goes
// straight into the abutment and the half does not deform. Sets IABFOR.
void abutmentForce(HalfArch& h, int32_t kind, double P);

// Moments, thrusts and shears at points top down to 1, from the forces at
// the point above and the load terms of each segment.
void carryForces(HalfArch& h, int32_t top);

// Rigid carry of point j's deflections over segment j.
struct Carry {
  double d1, d2, d3;
};
Carry rigidCarry(const HalfArch& h, int32_t j);

// Abutment reactions and the half's crown terms: the free half's crown
// deflections plus its rigid movement with the yielding abutment.
void crownTerms(HalfArch& h);

// The left half's results of a crown-point (or uniform) load, kept in its
// work arrays for the right half's call, and put back by it.
void keepLeftCrownPart(Work& w, int32_t nl);
void restoreLeftCrownPart(Work& w, int32_t nl);

// The half of the given side unloaded: no deflection or force at points 1
// to n + 1 (within the tables), no abutment force.
void clearHalfResults(Work& w, int side, int32_t n);

}  // namespace korva::link4
