// What the foundation stage of link 1 (the listing's link 2) shares between
// its steps: the contact outline of the dam on the rock, the shape ratio
// B/A of the idealized rectangular contact area, Vogt's constants C1 to C6
// and the card-number word. Valid from the foundation cards to the end of
// the foundation step; the abutment points themselves are in
// abutment_points.h.
#pragma once

#include <cstdint>

#include "common/farray.h"
#include "common/run_control.h"

namespace korva::link1 {

// Points the contact outline may have.
inline constexpr int kMaxOutlinePoints = 40;

using OutlineReals = FArray<float, kMaxOutlinePoints>;

struct FoundationState {
  // Contact outline: X runs along the developed contact line from the top
  // of the left abutment down to the lowest point and up the other side
  // (never decreasing, X(1) = 0); Y is the cantilever abutment thickness.
  OutlineReals X, Y;
  int32_t NPTS = 0;   // points of the outline (at most 40)
  OutlineReals AREA;  // AREA(i): area under the outline from X(1) to X(i)

  float BARAT = 0.0f;  // B/A of the idealized rectangle
  // Vogt's constants, printed as K1 to K6 on the basic constants card:
  // C1 ALFA PRIME, C2 DELTA PRIME, C3 BETA PRIME, C4 GAMA C PRIME,
  // C5 GAMA PRIME, C6 ALFA D PRIME.
  FArray<float, 6> C;

  int32_t ICARD = 0;  // card number of the card being tested
};

extern FoundationState foundation;

// The same words under their own names.
inline float& BARAT = foundation.BARAT;
inline int32_t& NPTS = foundation.NPTS;

namespace link2 {

// Link 2's option digits IOC(1) to IOC(40): the words MIO(1) to MIO(40).
inline int32_t& IOC(int k) {
  if (k < 1 || k > 40) tableOverrun("IOC", k, 40);
  return rcb.mio(k);
}

}  // namespace link2

}  // namespace korva::link1
