// The tables of the three-centred geometry and their reset.
#include "geometry/three_centred_tables.h"

#include "geometry/three_centred_properties.h"

namespace korva::link1 {

ThreeCentredTables threeCentred;

void resetThreeCentred() {
  threeCentred = ThreeCentredTables{};
  resetThreeCentredProperties();
}

}  // namespace korva::link1
