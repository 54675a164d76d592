// The tables of the three-centred geometry and their reset.
#include "geometry/three_centred_tables.h"

#include "geometry/foundation_pads.h"
#include "geometry/three_centred_properties.h"

namespace korva::link1 {

ThreeCentredTables threeCentred;

void resetThreeCentred() {
  threeCentred = ThreeCentredTables{};
  resetThreeCentredProperties();
  pads = PadDescription{};
}

}  // namespace korva::link1
