// Arch layout of a one- or two-centred dam: the crown tables, the
// cantilever points of both sides and the abutment angles of every arch,
// kept for the later geometry stages (cantilever layout, abutment
// properties, areas, geometry tape, statistics), and the routines that lay
// the arches out.
#pragma once

#include <cstdint>

#include "common/farray.h"
#include "geometry/arch_tables.h"

namespace korva::link1 {

// Crown entries the crown tables (and the geometry tape) hold.
inline constexpr int kMaxCrownEntries = 13;
// Cantilever points a side may have.
inline constexpr int kMaxCantileverPoints = 30;

struct ArchLayout {
  // Crown tables, one entry per elevation card with procedure control 0
  // or 1, lowest first.
  int32_t NCTO = 0;                       // crown entries
  FArray<float, kMaxCrownEntries> CTO;    // half crown thickness, feet
  FArray<float, kMaxCrownEntries> CELEV;  // elevation, feet
  FArray<float, 15> CTL03;                // linear temperature load, degrees
  int32_t groutedArches = 0;              // entries at or below the grouted-to elevation, less one

  // Cantilever points of each side, as angles about the axis centre
  // (radians), entry 1 the crown cantilever.
  FArray<float, kMaxCantileverPoints> AAAL;
  FArray<float, kMaxCantileverPoints> AAAR;
  int32_t pointsLeft = 0;
  int32_t pointsRight = 0;

  // Arches laid out so far (1 = the lowest); 99 after the end record.
  int32_t archNumber = 0;
  // Voussoirs per section of the arch being laid out.
  int32_t NV = 1;

  // Per elevation card: angle about the axis centre of the abutment point
  // of each side (radians; the wedge midpoint when there is a wedge), the
  // vertical abutment flags and the average thickness of each side of a
  // laid-out arch (feet).
  ArchReals ANGLAL;
  ArchReals ANGLAR;
  ArchDigits IVABTL;
  ArchDigits IVABTR;
  ArchReals TAVEL;
  ArchReals TAVER;
};

extern ArchLayout layout;

// Station of the point of the dam axis at angle A (radians) about the axis
// centre on side `side` (0 left, 1 right): the crown station plus (left)
// or minus (right) the arc along the axis at the current elevation.
float axisStation(float A, int32_t side);

// Lays out every arch over the elevation cards and writes the arch
// records and the arch end record on the geometry work tape. Status word
// 1 when every arch side succeeded, 0 when one failed (no end record).
void DC0129();

// Side KI of elevation card j. Status word 0 laid out and written; 1
// nothing to lay out (cantilever point only, or none); 2 error (message
// printed; reason code 8 for a wedge angle not beyond the radial abutment).
void DC0128(int32_t j);

}  // namespace korva::link1
