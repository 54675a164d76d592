// The section routines of the three-centred geometry, which answer at any
// elevation and angle: the line-circle intersection, the description lines
// turned into the radii of both planes of centres, the reference plane of
// one elevation and side, the angle PHI and base point of a cantilever on
// the reference line, the station of a PCC and the cantilever section; and
// the constructions they share with the cantilever layout, which repeats
// them on the tabulated centres.
//
// Status word: 0 on success, 1 after the routine's own message (or after
// the message of a routine it called, whose failure it passes on without
// writing its outputs). KI is the side (0 left, 1 right) where the routine
// says so.
#pragma once

#include <cstdint>

#include "geometry/link1_common.h"

namespace korva::link1 {

// Line-circle intersection ("ROUTINE 1-50"): the line through (X0, Y0) at
// angle ANG (degrees from +y, positive toward -x) and the circle of centre
// (XC, YC) and radius R. (X, Y) := the upstream intersection, IERR 0; an
// angle of 90 degrees or more in magnitude, or a line that misses the
// circle, prints its message and the data line, IERR 1, X and Y untouched.
void DC0150(float X0, float Y0, float XC, float YC, float R, float ANG, float& X, float& Y, int32_t& IERR);

// The six description lines at ELEV (the current elevation is set to it),
// step k evaluating line k: the extrados and intrados radii of the outer
// plane (lines 5 and 6) and of the inner plane (lines 3 and 4); USP and DSP
// are left in lines.ZJ and lines.ZK. A failing step ends it with status 1,
// reason k + 100 (look-up) or k + 90 (evaluation), the radii unwritten.
void DI0162(Work& w, float ELEV, float& REO, float& RIO, float& REI, float& RII);

// The PCC angles at elevation e from the central centres (xe, ye), (xi,
// yi) and the central intrados radius RIi, by the PHICC mode of card 8-1:
// left and right extrados (PLE, PRE) and intrados (PLI, PRI), positive
// magnitudes. 0 on success; 1 e above the top arch (or fewer than two
// arches); 2 or 3 the left or right intrados line missed the intrados
// (DC0150's message printed, the caller prints its own).
int32_t pccAngles(Work& w, float e, float xe, float ye, float xi, float yi, float RIi, float& PLE, float& PLI,
                  float& PRE, float& PRI);

// Centre (x, y) of the flank arc tangent at the PCC angle `angle`
// (degrees, a magnitude) on side `side` to the central arc of centre (xc,
// yc): on the central radius through the PCC, d = flank radius - central
// radius beyond the central centre.
void flankCentre(float xc, float yc, float d, float angle, int32_t side, float& x, float& y);

// Reference plane ("SR1-64") at ELEV for the side KI into
// threeCentred.plane; lines.RE and lines.RI := the central radii.
void DI0164(Work& w, float ELEV);

// Angle PHI ("SR1-65") of cantilever N at ELEV about an extrados centre
// (negative on the right), IEXT 1 central, 2 flank. KI := the cantilever's
// side.
void DI0165(Work& w, int32_t N, float ELEV, float& PHI, int32_t& IEXT);

// Base point (XB, YB) on the reference line and its station S(N) of
// cantilever N (PHI := 0), or, with N = 0, of the radial line at angle PHI
// from the extrados centre of side `side` for the reference plane just
// computed. KI holds the side afterwards.
void DI0167(Work& w, int32_t N, float& PHI, float& XB, float& YB, int32_t side = 0);

// Station STA ("1-68") on the reference line of the radial line at angle
// PHI (negative on the right) from the flank extrados centre of side ISIDE
// at ELEV. KI := ISIDE.
void DC0168(Work& w, int32_t ISIDE, float ELEV, float PHI, float& STA);

// Cantilever section ("SUBROUTINE 1-66") at ELEV along the radial line of
// the extrados through cantilever N's base point (PHI returned), or, with
// N < 1, at angle PHI: thickness, upstream projection and angle beta.
// lines.RE := the extrados radius used; KI is restored.
void DI0166(Work& w, int32_t N, float ELEV, float& PHI, float& THICK, float& USP, float& BETA);

// ---- Constructions shared with the cantilever layout ----

// Station of the point of the reference line seen at angle t (degrees)
// from the centre of the arc it lies on (the flank arc or the central
// arc) on side `side`.
float referenceStation(const ThreeCentredTables& threeCentred, float t, bool flank, int32_t side);

// A point where a radial line meets the reference line.
struct AxisPoint {
  float X = 0.0f, Y = 0.0f;  // the point
  float t = 0.0f;            // its angle about the centre of its arc
  bool flank = false;        // on the flank arc (else the central arc)
};

enum class AxisCut { Found, NoIntersection, Bound };

// The radial line from (x0, y0) at angle A against the reference line of
// side `side`: first the flank arc (flankFirst) or the central arc, then
// the other; a point is accepted on the flank arc when |t| >= |u| and on
// the central arc when |t| <= |u|. When both points miss their bound by
// round-off (0.0005 degree) the nearer attempt in that order is taken.
AxisCut referenceLineCut(const ThreeCentredTables& threeCentred, float x0, float y0, float A, int32_t side,
                         bool flankFirst, AxisPoint& p);

// A circle of the downstream face.
struct Circle {
  float x = 0.0f, y = 0.0f, r = 0.0f;
};

// The downstream-face point on the radial line from the extrados centre
// (XE, YE) at angle PHI.
struct FaceCut {
  float XD = 0.0f, YD = 0.0f;
  float theta = 0.0f;     // angle of the point about its intrados centre
  int32_t indicator = 0;  // 1 central, 2 flank intrados circle
  int32_t procedure = 0;  // attempts made
};

enum class FaceCutFailure { None, TrialBoth, CentralNone, CentralBound, FlankNone, FlankBound };

// By trial: the flank circle first when `beyondPcc`, then the other; by
// the upstream angles: one attempt, the flank circle when `beyondPcc`. A
// central point is accepted when |theta| <= Q, a flank point when |theta|
// >= Q. With `tolerant` a point within 0.0001 degree of Q is accepted at
// once; without it, only after every attempt failed its bound.
FaceCutFailure downstreamCut(float XE, float YE, float PHI, bool beyondPcc, bool trial, const Circle& central,
                             const Circle& flank, float Q, bool tolerant, FaceCut& cut);

// The section along the radial line at angle PHI from the extrados centre
// (XE, YE) of radius RE through the base point (XB, YB): the upstream
// projection, the thickness from the upstream face to the downstream-face
// point (downstreamCut) and the angle beta; the detail prints of MIO(36)
// to MIO(38) for cantilever N at ELEV.
struct RadialSection {
  float USP = 0.0f, THICK = 0.0f, BETA = 0.0f;
  FaceCut cut;
};
FaceCutFailure radialSection(int32_t N, float ELEV, float XB, float YB, float XE, float YE, float RE, float PHI,
                             bool beyondPcc, bool trial, const Circle& central, const Circle& flank, float Q,
                             bool tolerant, RadialSection& s);

// The first line of a downstream-face failure message, and its further
// lines by the case.
void printFaceCutHeading();
void printFaceCutFailure(FaceCutFailure f);

}  // namespace korva::link1
