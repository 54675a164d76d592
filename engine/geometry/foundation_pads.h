// Foundation pads of the three-centred geometry: extra concrete near the
// abutments that thickens the cantilevers from their bases up to the
// pad's top and lengthens the arches over a length from the abutment. The
// pad description of the pad cards (formats 10, 11, 12) and the pad
// routines the three-centred properties call. Sides: 1 the left side
// (cantilevers 20 and above), 2 the right side; faces: 1 upstream, 2
// downstream.
#pragma once

#include <cstdint>

#include "common/farray.h"

namespace korva::link1 {

struct Work;

struct PadDescription {
  int32_t IPADSW = 0;                // 1: the downstream tops as punched, else the upstream ones
  int32_t NSEGUS = 0, NSEGDS = 0;    // segments of the upstream and downstream pad face
  float OFFUS = 0.0f, OFFDS = 0.0f;  // offsets at the pad's top from the cantilever to its faces
  float HVUS = 0.0f, HVDS = 0.0f;    // heights of the vertical segments at the base
  // Segment i of a face: 1 horizontal offset of its lower end from the
  // cantilever face at the pad's top, 2 its depth below the top, 3 its slope.
  FArray3<float, 20, 3, 2> PADDES;
  // By arch elevation k (ELEVS order), face and side: the pad length
  // along the arch from the abutment, and the pad's top elevation on the
  // cantilevers based at that arch (0: no pad on that face).
  FArray3<float, 15, 2, 2> PLEN;
  FArray3<float, 15, 2, 2> TOPEL;
  int32_t NPADAJ = 0;  // pad lengths the congruity check corrected
};

// The pad tape: one record per corrected pad length.
inline constexpr int kPadTapeUnit = 2;

// Pad cards ("SR1-58"): card 10, the 11 cards of each face, a card 12 per
// arch; the printed description. Status 0, or 1 after its message.
void DI0158(Work& w);

// Pad congruity ("SR1-59"): the arch pad lengths made to agree with the
// cantilevers' pad tops, the corrections on the pad tape, the cantilever
// sections under the pad replaced by the sections with it. Status 0 or 1.
void DI0159(Work& w);

// The congruity listing at the end of the properties: the corrections
// read back from the pad tape. False (message, status 1) when the tape
// holds fewer records than were counted.
bool printPadCorrections(Work& w);

// The pad pass over the arch-side tables ("SR1-60"): the pad-end sections,
// their properties, delta RE and the voussoir thicknesses. Status 0 or 1.
void DI0160(Work& w);

// The cantilevers on a pad recomputed with their pad elevations ("SR1-61").
// Status 0 or 1.
void DI0161(Work& w);

}  // namespace korva::link1
