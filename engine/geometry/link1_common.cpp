// Link 1's common data and its reset.
#include "geometry/link1_common.h"

#include "geometry/three_centred_tables.h"

namespace korva::link1 {

// Digits 2, 7, 10, 13, 18, 20 and 31 set.
const FArray<int32_t, 40> KIOC = {{0, 1, 0, 0, 0, 0, 1, 0, 0, 1,  //
                                   0, 0, 1, 0, 0, 0, 0, 1, 0, 1,  //
                                   0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  //
                                   1, 0, 0, 0, 0, 0, 0, 0, 0, 0}};

Link1Work work;
ArchTables arches;
LineDescription lines;
ArchLayout layout;
AbutmentPoints abut;
ArchAreas areas;
FoundationState foundation;
AbutmentConstantTables abutmentConstants;

void reset() {
  work = Link1Work{};
  arches = ArchTables{};
  lines = LineDescription{};
  layout = ArchLayout{};
  abut = AbutmentPoints{};
  areas = ArchAreas{};
  foundation = FoundationState{};
  abutmentConstants = AbutmentConstantTables{};
  resetThreeCentred();
}

}  // namespace korva::link1
