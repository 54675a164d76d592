// The tables through which the stages of the three-centred geometry pass
// their results: the crown card 8-1 and the PCC angles of the 9-1 cards,
// the centres, radii and PCC angles at the computed elevations, the
// cantilever description, the reference-line constants, the station table,
// the reference-plane record of one elevation and side, and the point table
// of every cantilever.
//
// Plan frame of the whole path (feet): the origin is the crown point of the
// reference line (the dam axis) at the elevation considered; y runs along
// the crown section, positive upstream; x runs across the valley, the left
// side at negative x. Angles are degrees measured at a centre from the +y
// direction, positive toward -x (the left side): right-side angles are held
// as positive magnitudes and negated where a line is drawn.
//
// Arch k (1 = the lowest) of the elevation cards stands at computed
// elevation 2k - 1; computed elevation 2k (k below the top) is the
// intermediate elevation above it. Cantilever 20 is the crown cantilever,
// 21, 22, ... lie on the left side, 19, 18, ... on the right.
//
// The tables are part of link 1's work value: they start at zero with
// each call of its driver and keep their contents from one geometry problem
// of that call to the next; the deck check of the path makes sure that no
// row an earlier problem left is read.
#pragma once

#include <cstdint>

#include "common/farray.h"

namespace korva::link1 {

// Computed elevations the tables hold (2 x 13 - 1), hence arch elevations.
inline constexpr int kMaxComputedElevations = 25;
inline constexpr int kMaxThreeCentredArches = 13;
// Cantilever numbers 1 to 35; at most 25 cantilevers in one dam.
inline constexpr int kMaxCantileverNumber = 35;
inline constexpr int kMaxThreeCentredCantilevers = 25;
// Arches of procedure control 0 the arch stage can take.
inline constexpr int kMaxOrdinaryArches = 12;

// Card 8-1.
struct CrownCard {
  int32_t mode = 0;           // PHICC mode, columns 10-11
  int32_t rightSwitch = 0;    // 0: the right side takes the left side's angles
  int32_t topSwitch = 0;      // 0: both top values are the crown thickness at the top
  float constantLeft = 0.0f;  // constant extrados PCC angle, left (or both sides)
  float constantRight = 0.0f;
  float topLeft = 0.0f;   // columns 36-45
  float topRight = 0.0f;  // columns 46-55
};

// The plan geometry of one elevation and one side (DI0164): centres of the
// central arcs, of the flank arcs of the side, the four radii and the PCC
// angles of the side (positive magnitudes).
struct ReferencePlane {
  float XEI = 0.0f, YEI = 0.0f;  // central extrados centre
  float XII = 0.0f, YII = 0.0f;  // central intrados centre
  float XEO = 0.0f, YEO = 0.0f;  // flank extrados centre of the side
  float XIO = 0.0f, YIO = 0.0f;  // flank intrados centre of the side
  float REI = 0.0f, RII = 0.0f;  // radii of the central arcs
  float REO = 0.0f, RIO = 0.0f;  // radii of the flank arcs
  float PCCE = 0.0f;             // extrados PCC angle about (XEI, YEI)
  float PCCI = 0.0f;             // intrados PCC angle about (XII, YII)
};

// Stations along the reference line, S(0) .. S(35): S(N) of cantilever N
// (or, outside the outermost cantilever of a side, of the top arch's
// abutment), S(0) of the last point given by its angle.
struct StationTable {
  float v[kMaxCantileverNumber + 1]{};
  float& operator()(int n) {
    if (n < 0 || n > kMaxCantileverNumber) tableOverrun("S", n, kMaxCantileverNumber);
    return v[n];
  }
  const float& operator()(int n) const { return const_cast<StationTable&>(*this)(n); }
};

struct ThreeCentredTables {
  CrownCard card;
  // PCC angles of the 9-1 card of arch k: 1 left extrados, 2 right
  // extrados, 3 left intrados, 4 right intrados.
  FArray2<float, 15, 4> PHICCC;

  // By computed elevation n.
  FArray<float, kMaxComputedElevations> HELEV;
  // Centres: 1-2 central extrados, 3-4 central intrados, 5-6 left flank
  // extrados, 7-8 left flank intrados, 9-10 right flank extrados, 11-12
  // right flank intrados (x then y).
  FArray2<float, kMaxComputedElevations, 12> COORD;
  // PCC angles: 1 left extrados, 2 left intrados, 3 right extrados, 4
  // right intrados.
  FArray2<float, kMaxComputedElevations, 4> PHICC;
  // 1 central RE, 2 central RI, 3 flank RE, 4 flank RI.
  FArray2<float, kMaxComputedElevations, 4> RADII;

  // By cantilever number: base elevation, angle at the base (magnitude),
  // type (0 laid out by an arch of procedure control 0, 1 by 1, 2, 4 or 5)
  // and base coordinates (1 x, 2 y).
  FArray<float, kMaxCantileverNumber> CBELEV;
  FArray<float, kMaxCantileverNumber> PHIBSE;
  FArray<int32_t, kMaxCantileverNumber> ITYPE;
  FArray2<float, kMaxCantileverNumber, 2> BASCOR;

  // The reference line, a three-centred curve through the origin: 1-2 the
  // central centre, 3-4 the left flank centre, 5-6 the right flank centre,
  // 7 the central radius AXALRL, 8 the flank radius AXALRR, 9-10 the left
  // and right PCC angles, 11-12 the left and right top values.
  FArray<float, 12> COMDAT;
  // 1 computed elevations, 2 index of the reference elevation E0, 3 lowest
  // and 4 highest cantilever number, 5 intrados centre choice (1 by the
  // upstream angles, 2 by trial), 6 arches of procedure control 0, 7 and 8
  // type-1 cantilevers of the left and the right side.
  FArray<int32_t, 8> ICOMDT;

  StationTable S;
  ReferencePlane plane;

  // Point table of every cantilever: NOENTR(N) levels, STORE(N, e, m) with
  // m = 1 thickness, 2 upstream projection, 3 |PHI|, 4 angle beta, 5
  // extrados radius, 6 elevation. The layout stores them from the base up;
  // the properties stage turns them top down.
  FArray<int32_t, kMaxCantileverNumber> NOENTR;
  FArray3<float, kMaxCantileverNumber, kMaxComputedElevations, 6> STORE;
};

}  // namespace korva::link1
