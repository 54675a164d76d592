// The three-centred geometry path (GEOS3), taken when the lines-of-centres
// code of card 3-0 is 3. The path is not part of this build: it abandons the
// problem with one line saying so, rather than running the standard path on
// data it does not fit.
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"
#include "geometry/link1_common.h"
#include "geometry/link1_stages.h"

namespace korva::link1 {

void GEOS3() {
  rcb.prognm.set("GEOMETRY PROGRAM- 3 CENTERED  ");
  DPAGE(2);
  printLine("");
  printLine(
      " THREE-CENTERED ARCH GEOMETRY (LINES-OF-CENTERS CODE 3 ON CARD 3-0) IS NOT AVAILABLE IN THIS BUILD. "
      "THE PROBLEM IS ABANDONED.");
  rcb.status = 99;
}

}  // namespace korva::link1
