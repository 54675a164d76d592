// The section tables that link 3 leaves in memory for link 10's cracking:
// the face and axis radii of every cantilever section and the moments of
// the concrete weight before cracking. Kept across the cycles of a cracking
// problem (a cantilever a pass does not work keeps what an earlier pass
// left); clean when a problem starts.
//
// Indexing (cantilever number n, 1..33, crown 20; elevation j):
//   DE, DD, DAXIS: j is link 3's elevation index 1..N counted from the
//     base (link 3's node 2j - 1); link 10's point k of N points is j =
//     N + 1 - k;
//   ZMCNWGT: j is the node counted from the top (entry 1, the top, stays
//     zero).
#pragma once

#include "common/farray.h"

namespace korva {

inline constexpr int kCrackCantileverNumbers = 33;
inline constexpr int kCrackElevations = 17;

struct CrackSectionTables {
  using Table = FArray2<float, kCrackCantileverNumbers, kCrackElevations>;
  Table DE;       // radius of the upstream face, feet
  Table DD;       // radius of the downstream face: DE less the thickness
  Table DAXIS;    // radius of the reference axis: DE less the upstream projection
  Table ZMCNWGT;  // moment of the concrete weight (filled in the automatic cracking mode)
};

}  // namespace korva
