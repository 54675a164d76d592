// The pad pass over the arch-side tables (DI0160, "SR1-60"): the half
// arches whose pad lengths reach along them from the abutment.
#include <string>

#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/run_control.h"
#include "common/units.h"
#include "geometry/foundation_pads.h"
#include "geometry/link1_common.h"
#include "geometry/three_centred_properties.h"
#include "geometry/three_centred_tables.h"

namespace korva::link1 {

namespace {

using fmt::F;

// The first row of the arch elevations equal to elev, 0 when none.
int32_t elevationRow(float elev) {
  for (int32_t e = 1; e <= arches.NELEV; ++e)
    if (arches.ELEVS(e) == elev) return e;
  return 0;
}

}  // namespace

void DI0160() {
  const ThreeCentredProperties& p = threeCentredProperties;
  for (int32_t side = 1; side <= 2; ++side) {
    for (int32_t K = 1; K <= threeCentred.ICOMDT(6); ++K) {
      const float elev = p.sides(K, side).h.elevation;
      const int32_t e = elevationRow(elev);
      if (e == 0 || (pads.PLEN(e, 1, side) == 0.0f && pads.PLEN(e, 2, side) == 0.0f)) continue;
      blankLines(2);
      printLine(fmt::X(10) + "THE ARCH AT ELEVATION" + F(elev, 8, 2) + " CARRIES A PAD ON THE " + sideName(side - 1) +
                " SIDE: PADS ALONG THE ARCHES ARE NOT AVAILABLE IN THIS BUILD. THE PROBLEM IS ABANDONED.");
      rcb.status = 1;
      return;
    }
  }
  rcb.status = 0;
}

}  // namespace korva::link1
