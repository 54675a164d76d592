/*
 * Copies the counts that size the numbered records from the run control words and tests them
 * against the table limits. The copying tests nothing itself, so withinLimits is a separate call
 * for the user of the counts.
 */
#include "tapes/numbered_records.h"

#include "common/run_control.h"

namespace korva::tapes {

bool Counts::withinLimits() const {
  // imin = 1 with imax = 0 passes as an empty range; imin = 3 with imax = 1 does not.
  return idxm1 >= 0 && idxm1 <= kPoints && idxm2 >= 0 && idxm2 <= kSquares && imin >= 1 && imax <= kIndexes &&
         imin <= imax + 1 && nu >= 0 && nu <= kArchPoints && ns >= 0 && ns <= kHalfStations && noat >= 0 &&
         noat <= kArches && (ki == 1 || ki == 2) && archTableSize >= 0 && archTableSize <= kArchUnitData &&
         nequs >= 0 && nequs <= kEquations;
}

Counts countsOfRunControl() {
  Counts c;
  c.idxm1 = (int32_t)runwords::IDXM1;
  c.idxm2 = (int32_t)runwords::IDXM2;
  c.imin = (int32_t)runwords::IMIN;
  c.imax = (int32_t)runwords::IMAX;
  c.nu = (int32_t)runwords::NU;
  c.ns = (int32_t)runwords::NS;
  c.noat = (int32_t)runwords::NOAT;
  c.ki = (int32_t)runwords::KI;
  c.archTableSize = (int32_t)runwords::link5Word;
  c.nequs = (int32_t)runwords::NEQUS;
  return c;
}

}  // namespace korva::tapes
