// Stages of link 1 not built yet: the foundation stage (GEOS4), and the
// three-centred geometry (GEOS3), which abandons the problem until its path
// exists.
#include "common/run_control.h"
#include "common/units.h"
#include "geometry/link1_work.h"
#include "run/services.h"

namespace korva::link1 {


void GEOS3() {
  rcb.prognm.set("GEOMETRY PROGRAM- 3 CENTERED  ");
  DPAGE(2);
  printLine("");
  printLine(" THREE-CENTERED ARCH GEOMETRY (LINES-OF-CENTERS CODE 3 ON CARD 3-0) IS NOT AVAILABLE IN THIS BUILD. "
            "THE PROBLEM IS ABANDONED.");
  rcb.status = 99;
}

}  // namespace korva::link1
