// DC0733: before the first cycle, record 1 of the adjusted-load tape (all
// zeros), the trial loads preset to -1.0, the concentrated loads cleared,
// and the elevations, arch lengths, node-equation count and the radial and
// (complete adjustment) tangential right-hand members read from the
// equation tape.
#include <string>

#include "adjust/adjustment_steps.h"
#include "adjust/link7_common.h"
#include "adjust/tape_input.h"
#include "common/fortran_format.h"
#include "common/units.h"
#include "tapes/adjusted_load_tape.h"
#include "tapes/equation_tape.h"

namespace korva::link7 {

using fmt::I;

void DC0733(Link7Common& c7) {
  const int n = (int32_t)runwords::IDXM1;
  const int neq = (int32_t)runwords::NEQUS;
  const int noat = (int32_t)runwords::NOAT;
  const int ki = (int32_t)runwords::KI;
  c7.recordOffset = 0;
  Tape& l2 = units::tape(rcb.l2);
  l2.rewind();
  c7.cycle = 1;
  adjtape::writeRecord1(l2, adjtape::LoadRecord1{}, n);
  l2.rewind();
  const int types = tapeTypes();
  for (int t = 1; t <= 3; ++t) {
    // The loads of a type the tape does not carry stay zero.
    for (int i = 1; i <= neq; ++i) c7.SCLD(i, t) = t <= types ? -1.0 : 0.0;
    for (int k = 1; k <= 2; ++k)
      for (int i = 1; i <= noat; ++i) c7.CCLD(i, k, t) = 0.0;
    // A symmetric dam has no right side: its abutment loads stay zero.
    if (ki == 2)
      for (int i = 1; i <= noat; ++i) c7.ACLD(i, 1, t) = 0.0;
  }
  rcb.reason = 0;

  const tapes::Counts c = counts();
  eqtape::ArchGeometry geometry;
  if (!fetchRecord(c7, 30, "",
                   [&](Tape& t, int32_t r, int32_t& no) { return eqtape::readArchGeometry(t, r, geometry, c, no); }))
    return;
  c7.ELEV = geometry.ELEV;
  for (int k = ki; k <= 2; ++k)
    for (int j = 1; j <= noat; ++j)
      for (int i = 1; i <= (int32_t)runwords::NS; ++i) c7.ZLT(i, j, k) = geometry.ZLT(i, j, k);

  eqtape::FactorHead head;
  if (!fetchRecord(c7, 35, "", [&](Tape& t, int32_t r, int32_t& no) { return eqtape::readFactorHead(t, r, head, no); }))
    return;
  if (head.nequs != neq) {
    printLine(" JOB TERMINATED BECAUSE RECORD  35 GIVES" + I(head.nequs, 4) + " NODE EQUATIONS INSTEAD OF" + I(neq, 4));
    rcb.status = 1;
    return;
  }

  for (int t = 1; t <= 2 && t <= types; ++t) {
    const int32_t nrec = t == 1 ? 38 : 42;
    eqtape::RightHand rhm;
    if (!fetchRecord(c7, nrec, "",
                     [&](Tape& tp, int32_t r, int32_t& no) { return eqtape::readRightHand(tp, r, rhm, neq, no); }))
      return;
    for (int e = 1; e <= neq; ++e) c7.SRHM(e, t) = rhm(e);
  }
  rcb.status = 0;
}

}  // namespace korva::link7
