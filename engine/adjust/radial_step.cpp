// DM0710, the radial step: the base values and arch unit data of the radial
// loads, the twist right-hand members restored, the radial abutment and
// concentrated loads, and (except in the final radial adjustment) the
// tangential and twist right-hand members corrected for the arch
// deflections of all radial loads. A radial analysis has no tangential or
// twist members to restore or correct.
#include "adjust/adjustment_steps.h"
#include "adjust/link7_common.h"
#include "adjust/tape_input.h"
#include "tapes/equation_tape.h"

namespace korva::link7 {

void DM0710(Link7Common& c7, const NodeTables& nodes) {
  const int neq = (int32_t)runwords::NEQUS;
  const tapes::Counts c = counts();
  eqtape::BaseLoads base;
  if (!fetchRecord(c7, 6, "", [&](Tape& t, int32_t, int32_t& no) { return eqtape::readBaseLoads(t, base, no); }))
    return;
  c7.BASEIV = base.VDIL;
  for (int32_t nrec : {14, 15}) {
    auto& table = nrec == 14 ? c7.AD1 : c7.AD2;
    if (!fetchRecord(c7, nrec, "",
                     [&](Tape& t, int32_t r, int32_t& no) { return eqtape::readArchUnitData(t, r, table, c, no); }))
      return;
  }
  eqtape::BaseAndInitial values;
  if (!fetchRecord(c7, 31, "",
                   [&](Tape& t, int32_t r, int32_t& no) { return eqtape::readBaseAndInitial(t, r, values, c, no); }))
    return;
  c7.BASEV = values.RSRRSI;
  // The tangential and twist right-hand members exist only when the tape
  // carries those types.
  const bool others = tapeTypes() == 3;
  if (others) {
    const int32_t twist = 46 + 9 * c7.recordOffset;
    eqtape::RightHand rhm;
    if (!fetchRecord(c7, twist, "",
                     [&](Tape& t, int32_t r, int32_t& no) { return eqtape::readRightHand(t, r, rhm, neq, no); }))
      return;
    for (int e = 1; e <= neq; ++e) c7.SRHM(e, 3) = rhm(e);
  }

  DC0730(c7, nodes, kRadial);
  if (rcb.reason != kLastCycle) {
    if (others) DC0732(c7, nodes, 2, 3);
    if (c7.IOC(1) != 0) DC0731(c7, 10);
  }
  rcb.status = 0;
}

}  // namespace korva::link7
