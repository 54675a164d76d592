// Per-arch tables of the elevation cards (TYPE 7 cards of link 1): one entry
// per arch, entry k = the k-th card read, lowest arch first and the top of
// the dam last. DC0112 fills them; the arch layout, cantilever, abutment,
// foundation and statistics stages of link 1 read entries 1 to NELEV.
#pragma once

#include <cstdint>

#include "common/farray.h"

namespace korva::link1 {

// Arches (elevation cards) a dam may have.
inline constexpr int kMaxArches = 15;

using ArchReals = FArray<float, kMaxArches>;
using ArchDigits = FArray<int32_t, kMaxArches>;

struct ArchTables {
  int32_t NELEV = 0;  // arch count: elevation cards read, 1 to 15

  ArchReals ELEVS;    // arch elevation, feet
  ArchDigits ICNTRL;  // procedure control digit (column 6)
  ArchDigits ISUPPL;  // supplementary abutment control digit (column 7)
  ArchDigits IABUT;   // vertical abutment control digit (column 8)
  ArchDigits IWEDGE;  // wedge control digit (column 9)
  ArchDigits IADJUS;  // adjustment control digit (column 10)
  ArchReals PHIL;     // phi angle to the radial abutment, left, degrees
  ArchReals PHIR;     // phi angle to the radial abutment, right, degrees
                      // (0 for a symmetric dam: PHIL holds the mean)
  ArchReals PHIWL;    // phi angle to the wedge, left, degrees
  ArchReals PHIWR;    // phi angle to the wedge, right, degrees
                      // (as punched, also for a symmetric dam)
  ArchReals TL02;     // uniform temperature load (0 when ITEMP2 is 0)
  ArchReals TL03;     // linear temperature load (0 when ITEMP3 is 0)
  // Rock modulus at the left and right abutment of the arch, pounds per
  // square foot when the rock modulus varies by elevation (IVARER non-zero);
  // otherwise the values as punched (psi / 1,000,000), unused.
  ArchReals ERL;
  ArchReals ERR;
};

extern ArchTables arches;

}  // namespace korva::link1
