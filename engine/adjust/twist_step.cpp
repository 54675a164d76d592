// DM0712, the twist step. The twist loads of the cycle add their own twist
// moments to those the tangential step left in block 1 of record 1 of the
// adjusted-load tape; before that the tangential right-hand members are
// restored from the equation tape and the radial and tangential members
// corrected for the arch deflections of all twist loads.
#include "adjust/adjustment_steps.h"
#include "adjust/link7_common.h"
#include "adjust/tape_input.h"
#include "common/units.h"
#include "tapes/adjusted_load_tape.h"
#include "tapes/equation_tape.h"

namespace korva::link7 {

namespace {

const char* const kTag = " IN SR 7-12.";
const char* const kInstead = ",WAS READ INSTEAD OF";

}  // namespace

void DM0712(Link7Common& c7, const NodeTables& nodes) {
  const int n = (int32_t)runwords::IDXM1;
  const int neq = (int32_t)runwords::NEQUS;
  const auto& NC = nodes.NODEC;

  adjtape::LoadRecord1 r1;
  if (!readLoadRecord1(r1, kTag, kInstead)) return;
  FArray<float, kMaxPoints> wmomt = r1.twistMoments;
  FArray<float, kMaxEquations> cld;
  for (int e = 1; e <= neq; ++e) cld(e) = static_cast<float>(c7.SCLD(e, kTwist));

  const tapes::Counts sizes = counts();
  eqtape::SectionTables sections;
  if (!fetchRecord(c7, 2, kTag,
                   [&](Tape& t, int32_t, int32_t& no) { return eqtape::readSectionTables(t, sections, sizes, no); }))
    return;
  const FArray<float, kMaxColumns>& rxras = sections.RXRAS;
  for (int32_t nrec : {25, 26}) {
    auto& table = nrec == 25 ? c7.AD1 : c7.AD2;
    if (!fetchRecord(c7, nrec, kTag,
                     [&](Tape& t, int32_t r, int32_t& no) { return eqtape::readArchUnitData(t, r, table, sizes, no); }))
      return;
  }
  // Twist moment at point i due to a unit twist load at point q.
  eqtape::TwistSquares squares;
  if (!fetchRecord(c7, 28, kTag,
                   [&](Tape& t, int32_t, int32_t& no) { return eqtape::readTwistSquares(t, squares, sizes, no); }))
    return;
  const FArray<float, kMaxSquare>& thtwcn = squares.ZM;
  eqtape::BaseAndInitial values;
  if (!fetchRecord(c7, 31, kTag, [&](Tape& t, int32_t r, int32_t& no) {
        return eqtape::readBaseAndInitial(t, r, values, sizes, no);
      }))
    return;
  c7.BASEV = values.TMRRSI;
  const int32_t tangential = 42 + 6 * c7.recordOffset;
  eqtape::RightHand rhm;
  if (!fetchRecord(c7, tangential, kTag,
                   [&](Tape& t, int32_t r, int32_t& no) { return eqtape::readRightHand(t, r, rhm, neq, no); }))
    return;
  for (int e = 1; e <= neq; ++e) c7.SRHM(e, 2) = rhm(e);

  // Base values of the initial loads: the base twist moments of the
  // tangential step turned by each cantilever's factor.
  const int imin = (int32_t)runwords::IMIN;
  const int imax = (int32_t)runwords::IMAX;
  for (int c = imin; c <= imax; ++c) c7.BASEIV(c) = wmomt(nodes.MCTL1(c) + NC(1, c) + 1) * rxras(c);

  DC0730(c7, nodes, kTwist);
  DC0732(c7, nodes, 1, 2);

  for (int c = imin; c <= imax; ++c) {
    const int nn = NC(1, c);
    const int o = nodes.MCTL1(c);
    const int m = nodes.MCTL2(c);
    const int side = c < (int32_t)runwords::LD ? 1 : 2;
    wmomt(o + 1) = 0.0f;
    for (int i = 2; i <= nn + 1; ++i) {
      float sum = 0.0f;
      for (int q = 1; q <= i; ++q) {
        float load;
        if (q <= nn) {
          load = cld(NC(q + 2, c));
        } else if (NC(2, c) == 0) {
          load = baseByElevation(c7, nodes, c, [&](int r) { return cld(NC(r + 2, c)); });
        } else {
          load = static_cast<float>(c7.ACLD(nn + 1, side, kTwist));
        }
        sum += thtwcn(m + (q - 1) * (nn + 1) + i) * load;
      }
      wmomt(o + i) = wmomt(o + i) + sum;
    }
  }

  if (!readLoadRecord1(r1, kTag, kInstead)) return;
  Tape& l2 = units::tape(rcb.l2);
  l2.backspace();
  r1.twistMoments = wmomt;
  adjtape::writeRecord1(l2, r1, n);

  if (c7.IOC(1) != 0) DC0731(c7, 12);
  rcb.status = 0;
}

}  // namespace korva::link7
