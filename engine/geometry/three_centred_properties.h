// The arch and cantilever properties of the three-centred geometry
// (DC0153) and the tables its stages pass on: the arch control tables, the
// half crown thicknesses, the cantilever records by column, the arch-side
// records by arch and side, and the approximate areas of the arches.
//
// The records are kept in the layouts of the geometry work tape
// (tapes/geometry_tape.h), from which the work-tape stage writes them.
#pragma once

#include <cstdint>
#include <string>

#include "common/farray.h"
#include "common/run_control.h"
#include "tapes/geometry_tape.h"

namespace korva::link1 {

struct ArchTables;
struct Work;

// Link 1's arch-count word: the arches the geometry tape carries (the
// word links 5 and 6 call TABUTL).
inline constexpr RunInt archCountWord{50};

// Cantilever columns: 1 the crown cantilever, then the left-side
// cantilevers 21, 22, ..., then the right-side ones 19, 18, ...
inline constexpr int kMaxCantileverColumns = 25;
// Thickness entries of an arch side: 13 sections of 12 divisions and the
// crown.
inline constexpr int kMaxSideThicknesses = 157;

// Row j of the arch control tables holds the j-th ordinary arch from the
// top down.
struct ArchControlTables {
  FArray<float, 15> AELEV;  // elevation
  FArray<float, 15> ACCL;   // left extrados PCC angle, 0 when beyond the abutment
  FArray<float, 15> ACCR;   // right extrados PCC angle (a magnitude)
  FArray<float, 15> TCCL;   // thickness on the radial line through the left PCC
  FArray<float, 15> TCCR;
  FArray<float, 15> TLU;           // uniform temperature load
  FArray<float, 15> TLL;           // linear temperature load
  FArray<int32_t, 15> IVAL, IVAR;  // 1: vertical abutment on the side
  FArray<int32_t, 15> IWCL, IWCR;  // wedge controls, always 0
};

struct CantileverColumn {
  gtape::CantileverHeader h;
  gtape::CantileverData d;
};

struct ArchSide {
  gtape::ArchSideHeader h;
  gtape::ArchSideData d;
};

struct ThreeCentredProperties {
  ArchControlTables control;
  FArray<float, 20> CTO2;  // half crown thickness by arch (elevation card order)
  int32_t NDIV = 0;        // divisions of each arch section
  int32_t AL = 0, AR = 0;  // abutment slots of the top arch in S
  int32_t NA = 0;          // arches on the work tape
  int32_t columns = 0;     // cantilever columns

  FArray<CantileverColumn, kMaxCantileverColumns> cantilevers;
  // By arch number (1 = the lowest ordinary arch) and side (1 left, 2
  // right).
  FArray2<ArchSide, 15, 2> sides;

  // Approximate areas of the arches: elevation, area, left and right
  // developed lengths, crown thickness, thickness at the left and right
  // PCC (or abutment).
  int32_t areaCount = 0;
  FArray<float, 15> VELEV, VAREA, VALL, VALR, VTPO, VTPL, VTPR;

  // Exact areas of the arches: left, right and total area, and elevation.
  FArray<float, 15> exactLeft, exactRight, exactTotal, exactElev;
};

struct ThreeCentredTables;

// The column of cantilever L in the cantilever records.
int32_t cantileverColumn(const ThreeCentredTables& t, int32_t L);

// The stages of DC0153, in their order (the pad stages of
// geometry/foundation_pads.h between them); each false after its message
// (status word 1, or 99 when a work-tape writer refused a record).
bool setUpArchControl(Work& w);
bool cantileverProperties(Work& w);
bool archSideProperties(Work& w);
bool writeArchRecords(Work& w);
bool writeCantileverRecords(Work& w);
bool abutmentData(Work& w);

// Volume of concrete, cubic feet, from the areas of n arches (elevation
// and area, lowest first): two thirds of the prism on the lowest one down
// to the lowest arch elevation, then the mean area between each two.
float damVolume(const ArchTables& arches, int32_t n, const FArray<float, 15>& elev, const FArray<float, 15>& area);
// The volume line of the listing, in cubic yards.
void printVolume(float cubicFeet);

// A section cut that failed in one of the stages: the message naming the
// stage, the cantilever or arch and the elevation; status word 1.
void sectionCutFailed(const std::string& stage, const std::string& what, float elev);

}  // namespace korva::link1
