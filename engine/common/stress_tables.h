// The stress tables that link 8 leaves in memory after it ends: the section
// and face data of every cantilever point, the adjusted loads, the arch
// forces and cantilever moments, the stresses on both faces and the
// principal stresses. Link 8 fills them in every run; link 10 of the same
// problem reads them (or replaces them from its stress reload record) for
// its summaries and its cracking cycle.
//
// Units: lengths in feet, forces in pounds (arch forces per foot of height,
// cantilever forces per foot of width at the axis), stresses in lb/ft²,
// compression positive, except the principal-stress tables, which hold the
// print unit (psi, or tonnes per square metre). ZBETA is in degrees, SI in
// radians.
//
// Indexing:
//   point j: entry MCTL1(c) + p of cantilever c, p = 1 at the top down to
//     NODEC(1,c) + 1 at the base; point p lies on arch p;
//   station (s, a): s = 1 at the left abutment of arch a (looking
//     upstream) to M(a) at its right abutment (the crown for a symmetric
//     dam);
//   side k: 1 the right half, 2 the left half with the crown;
//   cantilever index i: IMIN..IMAX, the crown at LD (13); printed as i + 7.
#pragma once

#include <cstdint>

#include "common/farray.h"
#include "common/node_tables.h"

namespace korva::stresses {

inline constexpr int kPoints = 190;           // cantilever points, nodes and bases
inline constexpr int kCantilevers = 25;       // cantilever indexes
inline constexpr int kStations = 27;          // stations of one arch
inline constexpr int kArches = 12;            // arches
inline constexpr int kSideStations = 14;      // station values of one arch side
inline constexpr int kEquations = 144;        // node equations
inline constexpr int kArchForceCount = 1714;  // arch unit data of one side
inline constexpr int kCoefficients = 1467;    // cantilever coefficient vector
inline constexpr int kBaseRows = 5;           // bases below the lowest arch: the crown and two each side

using PointTable = FArray<float, kPoints>;
using CantileverTable = FArray<float, kCantilevers>;
using StationTable = FArray2<float, kStations, kArches>;
using StationAngles = FArray2<int32_t, kStations, kArches>;
using ArchLoads = FArray3<float, kArches, 2, 3>;  // (arch, side, kind)

struct StressTables {
  // Section and face data of the points.
  PointTable ZI;                                // IC, moment of inertia of the horizontal cantilever section
  PointTable ZA;                                // AC, its area
  PointTable ZLG;                               // LG, upstream face to its centre of gravity
  PointTable ZT;                                // T, thickness of the dam in the radial direction
  PointTable ZBETA;                             // BETA between RE and RI at the downstream face, degrees
  CantileverTable SI;                           // angle of the tangent at the abutment point with the vertical, radians
  PointTable SUS;                               // slope (tangent) of the upstream face from the vertical
  PointTable SDS;                               // slope of the downstream face
  PointTable PCLG;                              // LG for the tangential shear stresses
  PointTable PCI;                               // IC for the tangential shear stresses
  PointTable UCT;                               // thickness of the arch section
  PointTable PCT;                               // T for the tangential and rock-plane shear stresses
  PointTable CWT;                               // CW, weight above the section with the vertical water load
  PointTable CMIMC;                             // radial bending moment of the concrete weight and initial loads
  CantileverTable VDIL;                         // radial shear at the base due to the initial loads
  PointTable PU;                                // normal pressure on the upstream face
  PointTable PD;                                // normal pressure on the downstream face
  FArray3<float, kStations, 3, kArches> ATFRS;  // arch forces of the initial loads (station, kind, arch)
  PointTable ELEV;                              // elevation, feet
  FArray3<float, kSideStations, kArches, 2> STN;  // station value (entry from the abutment, arch, side)
  PointTable RSRRSI;                              // radial-load coefficient of VC
  PointTable CBM;                                 // radial bending moment due to twist effects
  PointTable TVEI;                                // tangential component of the earthquake inertia
  PointTable TTM;                                 // MTW, total twisting moment
  PointTable TSIC;                                // VTA, total horizontal tangential shear force

  // Adjusted loads.
  ArchLoads CCLD;                      // concentrated load at the abutment
  ArchLoads ACLD;                      // abutment load
  FArray2<float, kEquations, 3> SCLD;  // trial load per node equation and kind

  // Arch forces and cantilever moments.
  StationTable AM;     // arch moment
  StationTable AH;     // arch thrust
  StationTable AV;     // arch radial shear
  CantileverTable CS;  // VC, horizontal shear force at the base
  PointTable TRBM;     // M, cantilever moment about the section's centre of gravity

  // Stresses on the faces, lb/ft².
  PointTable TXZU, TXZD;            // tangential shear TXZ on the horizontal section, upstream and downstream
  StationTable ASUS;                // arch stress at the upstream face (extrados)
  StationTable ASDS;                // arch stress at the downstream face on the radial section
  StationTable ASPFDS;              // arch stress parallel to the downstream face
  PointTable CSUS, CSDS;            // cantilever stress on the horizontal section, upstream and downstream
  PointTable CSPFUS, CSPFDS;        // cantilever stress parallel to the upstream and downstream face
  PointTable TZYD;                  // radial cantilever shear TZY at the downstream face
  CantileverTable TRYM;             // extreme rock-plane shear TRY at the base of a cantilever
  FArray2<float, kArches, 2> TXYM;  // extreme radial arch shear TXY at an abutment (arch, side)

  // Principal stresses in the print unit: P1 within 45 degrees of the
  // cantilever direction, P2 within 45 degrees of the arch direction, and
  // the turn ALPHA of P2 from the arch direction in signed whole degrees
  // and minutes 0..59 (the sign on the degrees alone).
  StationTable PSUSP1, PSUSP2, PSDSP1, PSDSP2;
  StationAngles NDEGU, NMINU, NDEGD, NMIND;
  // Bases below the lowest arch, row i - LD + 3 for cantilever i (row 3
  // the crown, 4 and 5 to its left, 2 and 1 to its right): columns P1 and
  // P2 upstream, P1 and P2 downstream, elevation; IPRNST the degrees and
  // minutes upstream, then downstream. PRINSTFILLED(row) is 1 once the
  // row's base has been computed (a base may lie at elevation 0).
  FArray2<float, kBaseRows, 5> PRINST;
  FArray2<int32_t, kBaseRows, 4> IPRNST;
  FArray<int32_t, kBaseRows> PRINSTFILLED;

  float stressFactor = 0.0f;  // lb/ft² to the print unit
  FText<3> unitLabel;         // "PSI" or "TSM"
};

// The station functions, of the node tables given (and the symmetry word
// of the run control block).
//
// Stations of arch a: M(a) = NODEA(1,a,2) + 1, plus NODEA(1,a,1) for a
// dam that is not symmetric.
int32_t stationCount(const NodeTables& nodes, int32_t a);
// The cantilever under station s of arch a: NODEA(3,a,2) + m - s, m being
// the station at which the bounding cantilever meets the left half: 2 when
// it only bounds the arch (NODEA(2,a,2) 1: no cantilever at the abutment
// station), else 1 (a cantilever stands there, or the arch ends on a
// vertical abutment on it). An abutment station without a cantilever of
// its own (the crest ends of the top arch) takes the nearest cantilever
// within IMIN..IMAX.
int32_t cantileverUnderStation(const NodeTables& nodes, int32_t a, int32_t s);
// The station of arch a on cantilever i, the inverse rule:
// NODEA(3,a,2) + m - i.
int32_t stationOnCantilever(const NodeTables& nodes, int32_t a, int32_t i);
// The value printed under STATION for station s of arch a: STN(s,a,2) on
// the left half, STN(M(a)-s+1,a,1) on the right half.
float stationValue(const NodeTables& nodes, const StressTables& tables, int32_t a, int32_t s);
// Points of cantilever i, its base included: NODEC(1,i) + 1.
int32_t pointCount(const NodeTables& nodes, int32_t i);

}  // namespace korva::stresses
