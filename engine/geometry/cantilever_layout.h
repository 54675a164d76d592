// Cantilever layout of a one- or two-centred dam: one vertical cantilever
// based at every arch abutment, sectioned from its base to the top of the
// dam, with the geometric properties of each section, its table on the
// listing, its card images and its records on the geometry work tape.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "geometry/link1_common.h"

namespace korva::link1 {

// The sections without width along the dam axis that one layout of the
// cantilevers met: their count, and the cantilever and elevation of the
// first.
struct SectionFaults {
  int32_t count = 0;
  int32_t firstCantilever = 0;
  float firstElevation = 0.0f;
};

// Lays out the cantilevers of both sides, numbered from the crown (20 the
// crown, 21, 22 ... on the left, 19, 18 ... on the right), and closes the
// cantilever section of the work tape with its end record and end-of-file
// mark. Status word 0 when done; 1 (reason code 9) when the first elevation
// card does not define the base of the crown cantilever or the faces cannot
// be evaluated at a cantilever's base; 99 when a record cannot be written,
// an arc sine or square root met an impossible argument, or a section had
// no width along the dam axis.
void DC0131(Work& w);

// The cantilever of side KI based at elevation card I, numbered K, its
// sections without width counted in `faults`. Status word 1 made, 2 none
// based there, 3 the faces cannot be evaluated at the base elevation; 99
// its records could not be written.
void DC0119(Work& w, SectionFaults& faults, int32_t I, int32_t K);

// The radial section at axis angle A (radians) and elevation Z: thickness,
// upstream projection, PHI (degrees), area and distance LG of the centroid
// from the upstream face per unit length of axis, RD/RAXIS, RE/RAXIS and
// beta (degrees). Leaves Z as the current elevation. A section without
// width along the axis (RAXIS 0, or RE/RAXIS + RD/RAXIS = 0) gives 0 for
// the ratios, the area and LG, and false; at a section point or midpoint
// DC0119 counts it and DC0131 then abandons the problem.
bool DC0120(Work& w, float A, float Z, float& CTI, float& USPI, float& PHII, float& AREAI, float& ZLGI, float& RDRAXI,
            float& RERAXI, float& BETAI);

// Moment of inertia of the trapezoidal section of thickness T whose
// parallel sides are a = RE/RAXIS (upstream) and b = RD/RAXIS, and
// RO/RAXIS, at the current elevation.
void DC0121(const LineDescription& lines, float a, float b, float& ZII, float& RORAXI, float T);

// Values of cantilever K's section at elevation Z that are not finite
// numbers (a dam far too large for single precision, or card values near
// the top of its range): the problem is abandoned there (status 99), before
// they are listed or put on the work tape. True when all are finite.
bool sectionFinite(int32_t K, float Z, std::initializer_list<float> values);

}  // namespace korva::link1
