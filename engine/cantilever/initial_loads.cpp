// DC0334: the initial loads of the current cantilever under the current
// loading condition, in their fixed order: the reservoir water with its
// earthquake part and the concrete weight with the vertical water on every
// cantilever; tail water, ice and silt when the problem asks for them; and,
// for an adjusted cantilever, the radial deflections of these loads, the
// linear temperature loads, the initial-load record, the tangential
// deflections of the earthquake and the earthquake record; previous-stage
// water, modifications and card loads when the problem gives them.
#include "cantilever/link3_common.h"
#include "cantilever/link3_loads.h"
#include "cantilever/link3_steps.h"
#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/run_control.h"
#include "common/units.h"

namespace korva::link3 {

namespace {

void fail() { rcb.status = 1; }

}  // namespace

void DC0334() {
  for (Elevations* t : {&tabs.P, &tabs.PD, &tabs.ZM, &tabs.V, &tabs.H, &tabs.DR, &tabs.DTAN}) *t = Elevations{};
  loop.radialOffset = 0;
  loop.tangentialOffset = 0;
  loop.eccentricityOffset = 0;

  // The section tables of the loads: in the cracking mode the cracked
  // ones, the uncracked upstream projection kept for the water when
  // digit 2 eliminates uplift from the cracks.
  const bool cracked = IPRTC3(44) != 0;
  const Points& UPW = cracked && IPRTC3(2) == 0 ? crack.FUSP : cant.USP;
  const Points& UPM = cracked ? crack.FUSP : cant.USP;
  const Points& XLG = cracked ? crack.FZLG : cant.ZLG;
  const Points& CTW = cracked ? crack.FT : cant.CT;
  const Points& XA = cracked ? crack.PA : cant.A;
  const Elevations& XI = cracked ? crack.FZI : cant.ZI;
  const Elevations& XIT = cracked ? crack.PZI : cant.ZI;

  DC0322(1);
  DC0320(UPW, UPM, XLG);
  if (rcb.status > 1) return fail();

  if (cst.additionalLoads != 0) {
    if (prob.ITAIL != 0) DC0330(UPW, UPM, XLG, CTW);
    if (prob.ICE > 0) DC0331();
    if (prob.ISILT > 0) {
      DC0332();
      if (rcb.status != 0) return fail();
    }
    if (static_cast<int32_t>(ISTAGE) != 0) {
      DC0337(UPW, UPM, XLG);
      if (rcb.status != 0) return fail();
    }
    if (prob.IALTER != 0) {
      DC0335();
      if (rcb.status > 0) return fail();
    }
  }

  if (cant.IADJ != 1) {
    rcb.status = 0;
    return;
  }
  DC0311(1, XA, XI);
  if (rcb.itemp3 != 0 || rcb.itemp5 != 0) {
    DC0321();
    if (rcb.status == 0) return fail();
  }
  if (prob.IDYNEQ != 0) {
    DC0304();
    if (rcb.status > 0) return fail();
  }
  if (prob.timeDependentEq != 0) {
    DC0340();
    if (rcb.status == 1) {
      blankLines(2);
      printLine(fmt::X(10) + "PROBLEM OCCURRED IN SR-40");
      return fail();
    }
  }
  DC0323();
  if (prob.ZLMDA != 0.0f && rcb.ianal >= 3) DC0314(1, XA, XIT, tabs.H, tabs.DTAN, tabs.TDTAN, tabs.TH, 1);
  if (cst.earthquake != 0) DC0324();
  rcb.status = 0;
}

}  // namespace korva::link3
