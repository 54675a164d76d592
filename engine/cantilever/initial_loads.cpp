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

void DC0334(Work& w, CrackSectionTables& crackSections) {
  for (Elevations* t : {&w.tabs.P, &w.tabs.PD, &w.tabs.ZM, &w.tabs.V, &w.tabs.H, &w.tabs.DR, &w.tabs.DTAN})
    *t = Elevations{};
  w.loop.radialOffset = 0;
  w.loop.tangentialOffset = 0;
  w.loop.eccentricityOffset = 0;

  // The section tables of the loads: in the cracking mode the cracked
  // ones, the uncracked upstream projection kept for the water when
  // digit 2 eliminates uplift from the cracks.
  const bool cracked = IPRTC3(44) != 0;
  const Points& UPW = cracked && IPRTC3(2) == 0 ? w.crack.FUSP : w.cant.USP;
  const Points& UPM = cracked ? w.crack.FUSP : w.cant.USP;
  const Points& XLG = cracked ? w.crack.FZLG : w.cant.ZLG;
  const Points& CTW = cracked ? w.crack.FT : w.cant.CT;
  const Points& XA = cracked ? w.crack.PA : w.cant.A;
  const Elevations& XI = cracked ? w.crack.FZI : w.cant.ZI;
  const Elevations& XIT = cracked ? w.crack.PZI : w.cant.ZI;

  DC0322(w, 1);
  DC0320(w, crackSections, UPW, UPM, XLG);
  if (rcb.status > 1) return fail();

  if (w.cst.additionalLoads != 0) {
    if (w.prob.ITAIL != 0) DC0330(w, UPW, UPM, XLG, CTW);
    if (w.prob.ICE > 0) DC0331(w);
    if (w.prob.ISILT > 0) {
      DC0332(w);
      if (rcb.status != 0) return fail();
    }
    if (static_cast<int32_t>(ISTAGE) != 0) {
      DC0337(w, UPW, UPM, XLG);
      if (rcb.status != 0) return fail();
    }
    if (w.prob.IALTER != 0) {
      DC0335(w);
      if (rcb.status > 0) return fail();
    }
  }

  if (w.cant.IADJ != 1) {
    rcb.status = 0;
    return;
  }
  DC0311(w, crackSections, 1, XA, XI);
  if (rcb.itemp3 != 0 || rcb.itemp5 != 0) {
    DC0321(w);
    if (rcb.status == 0) return fail();
  }
  if (w.prob.IDYNEQ != 0) {
    DC0304(w);
    if (rcb.status > 0) return fail();
  }
  if (w.prob.timeDependentEq != 0) {
    DC0340(w);
    if (rcb.status == 1) {
      blankLines(2);
      printLine(fmt::X(10) + "PROBLEM OCCURRED IN SR-40");
      return fail();
    }
  }
  DC0323(w);
  if (w.prob.ZLMDA != 0.0f && rcb.ianal >= 3)
    DC0314(w, crackSections, 1, XA, XIT, w.tabs.H, w.tabs.DTAN, w.tabs.TDTAN, w.tabs.TH, 1);
  if (w.cst.earthquake != 0) DC0324(w);
  rcb.status = 0;
}

}  // namespace korva::link3
