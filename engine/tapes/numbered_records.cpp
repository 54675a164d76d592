#include "tapes/numbered_records.h"

#include "common/run_control.h"

namespace korva::tapes {

bool Counts::withinLimits() const {
  return idxm1 >= 0 && idxm1 <= kPoints && idxm2 >= 0 && idxm2 <= kSquares && imin >= 1 && imax <= kIndexes &&
         imin <= imax + 1 && nu >= 0 && nu <= kArchPoints && ns >= 0 && ns <= kHalfStations && noat >= 0 &&
         noat <= kArches && (ki == 1 || ki == 2) && archTableSize >= 0 && archTableSize <= kArchUnitData &&
         nequs >= 0 && nequs <= kEquations;
}

Counts countsOfRunControl() {
  Counts c;
  c.idxm1 = rcb.idxm1().i();
  c.idxm2 = rcb.idxm2().i();
  c.imin = rcb.imin().i();
  c.imax = rcb.imax().i();
  c.nu = rcb.nu().i();
  c.ns = rcb.ns().i();
  c.noat = rcb.noat().i();
  c.ki = rcb.ki().i();
  c.archTableSize = rcb.link5Word().i();
  c.nequs = rcb.nequs().i();
  return c;
}

}  // namespace korva::tapes
