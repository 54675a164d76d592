// Link 1's line description of the dam in the plane of centres: the element
// tables of the upstream face, the downstream face and the lines of centres
// (read from the TYPE 5 cards by DC0104), the reading state, and the
// evaluation words that DC0113 sets at the current elevation for the side
// selected by KI. Every geometry stage of link 1 reads the evaluation words;
// only DC0104 writes the tables.
//
// Lines and their stored frames (the value a line evaluates to):
//   1 J  upstream face              upstream projection = -card abscissa
//   2 K  downstream face            downstream projection = card abscissa
//   3 L  left downstream centres    AXALRL - card abscissa
//   4 M  left upstream centres      AXALRL - card abscissa
//   5 L  right downstream centres   AXALRR - card abscissa
//   6 M  right upstream centres     AXALRR - card abscissa
#pragma once

#include <cstdint>

#include "common/farray.h"

namespace korva::link1 {

// Elements of one description over all lines.
inline constexpr int kMaxElements = 60;
// Entries of a line's control tables.
inline constexpr int kLineEntries = 15;
// Entries the evaluation searches (and the most elements a line may have).
inline constexpr int kEvaluatedEntries = 10;

using LineElevations = FArray<float, kLineEntries>;
using LineElements = FArray<int32_t, kLineEntries>;

struct LineDescription {
  // Evaluation words, at the current elevation for the side KI.
  float ELEV = 0.0f;    // current elevation (also the top elevation of a TYPE 5 card)
  float AXIALR = 0.0f;  // side axial radius, AXALRL or AXALRR
  float ZJ = 0.0f;      // upstream projection (line J)
  float ZK = 0.0f;      // downstream projection (line K)
  float ZL = 0.0f;      // downstream line of centres of the side (stored value)
  float ZM = 0.0f;      // upstream line of centres of the side (stored value)
  float RE = 0.0f;      // upstream-face radius about the upstream line of centres
  float RI = 0.0f;      // downstream-face radius about the downstream line of centres
  float D = 0.0f;       // centre offset, ZL - ZM

  // Element tables, element n = 1..60 in the order stored. Straight: lower
  // end abscissa, lower end elevation, slope. Circular: centre abscissa,
  // centre elevation, radius (stored frame).
  FArray<float, kMaxElements> XT;
  FArray<float, kMaxElements> YT;
  FArray<float, kMaxElements> RAD;

  // Line control tables, entry i = the line's i-th element from the bottom:
  // top elevation, and +n (straight element n) or -n (circular element n).
  LineElevations ZJEL, ZKEL, ZLELL, ZMELL, ZLELR, ZMELR;
  LineElements JELMNO, KELMNO, LELNOL, MELNOL, LELNOR, MELNOR;

  // Reading state of DC0104.
  int32_t lineCounter = 0;       // line being read, 1..6
  int32_t elementCount = 0;      // elements stored over all lines
  int32_t lineElementCount = 0;  // elements counted in the current line
  float runningX = 0.0f;         // stored abscissa at the top of the line so far
  float runningY = 0.0f;         // elevation of that top

  // Card words of the last TYPE 5 card (its top elevation goes into ELEV).
  float cardSlope = 0.0f;
  float cardCentreX = 0.0f;
  float cardCentreY = 0.0f;
  float cardRadius = 0.0f;

  // Arc sines and square roots met with an argument outside their domain
  // (beyond round-off) since a caller last set it to 0. The routines print
  // their message and go on with a bounded value; a caller that can abandon
  // the problem clears this word, computes, and tests it.
  int32_t domainFaults = 0;

  // Control tables of line 1..6.
  LineElevations& maxElevations(int line);
  LineElements& elementNumbers(int line);
};

extern LineDescription lines;

}  // namespace korva::link1
