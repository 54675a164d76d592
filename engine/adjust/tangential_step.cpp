// DM0711, the tangential step. The tangential loads of the cycle twist every
// cantilever: their twist moments and the twist rotations they cause are
// taken from the twist right-hand members, the twist moments at the bases
// of the abutment cantilevers are applied to the arches, and blocks 1 and 2
// of record 1 of the adjusted-load tape are replaced. Before that the radial
// right-hand members are restored from the equation tape and the radial and
// twist members corrected for the arch deflections of the tangential loads.
#include "adjust/adjustment_steps.h"
#include "adjust/link7_common.h"
#include "adjust/tape_input.h"
#include "common/clocks.h"
#include "common/page_control.h"
#include "common/units.h"
#include "tapes/adjusted_load_tape.h"
#include "tapes/equation_tape.h"

namespace korva::link7 {

namespace {

// Tables of the step, read afresh on every call.
struct TangentialTables {
  FArray<float, kMaxPoints> ZI;
  FArray<float, kMaxColumns> RXRAS;
  FArray<float, kMaxSquare> TMTEC;  // twist moment at point i due to a unit tangential load at point q
  FArray2<float, 5, kMaxColumns> CABUT;
  FArray<float, kMaxEquations> CLD;
  FArray<float, kMaxPoints> TWMOMT;
  FArray<float, kMaxPoints> WDFTCN;
};

bool readTables(Link7Common& c7, TangentialTables& tt) {
  const int neq = (int32_t)runwords::NEQUS;
  const tapes::Counts c = counts();
  eqtape::SectionTables sections;
  if (!fetchRecord(c7, 2, "",
                   [&](Tape& t, int32_t, int32_t& no) { return eqtape::readSectionTables(t, sections, c, no); }))
    return false;
  tt.ZI = sections.ZI;
  tt.RXRAS = sections.RXRAS;
  for (int e = 1; e <= neq; ++e) tt.CLD(e) = static_cast<float>(c7.SCLD(e, kTangential));
  eqtape::BaseLoads base;
  if (!fetchRecord(c7, 6, "", [&](Tape& t, int32_t, int32_t& no) { return eqtape::readBaseLoads(t, base, no); }))
    return false;
  c7.BASEIV = base.VDEL;
  for (int32_t nrec : {19, 21}) {
    auto& table = nrec == 19 ? c7.AD1 : c7.AD2;
    if (!fetchRecord(c7, nrec, "",
                     [&](Tape& t, int32_t r, int32_t& no) { return eqtape::readArchUnitData(t, r, table, c, no); }))
      return false;
  }
  eqtape::TwistSquares squares;
  if (!fetchRecord(c7, 28, "",
                   [&](Tape& t, int32_t, int32_t& no) { return eqtape::readTwistSquares(t, squares, c, no); }))
    return false;
  tt.TMTEC = squares.TECCN;
  if (!fetchRecord(c7, 29, "",
                   [&](Tape& t, int32_t, int32_t& no) { return eqtape::readAbutmentConstants(t, tt.CABUT, no); }))
    return false;
  eqtape::BaseAndInitial values;
  if (!fetchRecord(c7, 31, "",
                   [&](Tape& t, int32_t r, int32_t& no) { return eqtape::readBaseAndInitial(t, r, values, c, no); }))
    return false;
  c7.BASEV = values.TMRRSI;
  const int32_t radial = 38 + 3 * c7.recordOffset;
  eqtape::RightHand rhm;
  if (!fetchRecord(c7, radial, "",
                   [&](Tape& t, int32_t r, int32_t& no) { return eqtape::readRightHand(t, r, rhm, neq, no); }))
    return false;
  for (int e = 1; e <= neq; ++e) c7.SRHM(e, 1) = rhm(e);
  return true;
}

// Twist moments of the tangential loads at every point of column j, and the
// twist rotations they cause, taken from the twist right-hand members.
void columnTwist(Link7Common& c7, const NodeTables& nodes, int j, TangentialTables& tt, float f) {
  const auto& NC = nodes.NODEC;
  const int n = NC(1, j);
  const int o = nodes.MCTL1(j);
  const int m = nodes.MCTL2(j);
  const bool right = j < (int32_t)runwords::LD;
  const int side = right ? 1 : 2;
  tt.TWMOMT(o + 1) = 0.0f;
  for (int i = 2; i <= n + 1; ++i) {
    float sum = 0.0f;
    for (int q = 1; q <= i; ++q) {
      float load;
      if (q <= n) {
        load = tt.CLD(NC(q + 2, j));
      } else if (NC(2, j) == 0) {
        load = baseByElevation(c7, nodes, j, [&](int r) { return tt.CLD(NC(r + 2, j)); });
      } else {
        load = static_cast<float>(c7.ACLD(n + 1, side, kTangential));
      }
      sum += tt.TMTEC(m + (q - 1) * (n + 1) + i) * load;
    }
    tt.TWMOMT(o + i) = sum;
  }
  // Only the crown cantilever turns at its base.
  if (j == kCrownColumn) tt.WDFTCN(o + n + 1) = tt.TWMOMT(o + n + 1) * tt.CABUT(1, kCrownColumn);
  integrateTwist(c7, nodes, j, tt.TWMOMT, tt.ZI, f, right ? -1.0f : 1.0f, tt.WDFTCN);
  for (int i = n; i >= 1; --i) c7.SRHM(NC(i + 2, j), 3) -= (double)tt.WDFTCN(o + i);
}

// Twist right-hand members of the arches for the twist moments at the bases
// of their abutment cantilevers.
void archEffects(Link7Common& c7, const NodeTables& nodes, TangentialTables& tt) {
  const auto& NA = nodes.NODEA;
  const auto& NC = nodes.NODEC;
  const bool symmetric = rcb.isym != 0;
  const int noat = (int32_t)runwords::NOAT;
  const int ld = (int32_t)runwords::LD;
  for (int a = 2; a <= noat; ++a) {
    float v[3] = {0.0f, 0.0f, 0.0f};
    for (int s = 2; s >= (symmetric ? 2 : 1); --s) {
      // Only a cantilever standing on the abutment turns it: no base lies
      // on the top arch's ends nor on a vertical abutment.
      const float factor = NA(2, a, s) == 0 ? 0.001f : 0.0f;
      const int cs = NA(3, a, s);
      const int ks = nodes.MCTL1(cs) + NC(1, cs) + 1;
      v[s] = tt.TWMOMT(ks) * tt.RXRAS(cs) * factor;
    }
    const int q2 = NA(1, a, 2) + 1;
    const int q1 = symmetric ? 0 : NA(1, a, 1);
    const int d = q1 + q2;
    for (int s = 2; s >= (symmetric ? 2 : 1); --s) {
      const int points = s == 2 ? q2 : q1;
      for (int i = 1; i <= points; ++i) {
        const int p2 = s == 2 ? nodes.MCTL3(a, 2) + d * q2 + i : nodes.MCTL3(a, 2) + d * (q2 + 1) + 1 - i;
        float value = v[2] * c7.AD2(p2, 2);
        if (!symmetric) {
          const int p1 = s == 2 ? nodes.MCTL3(a, 1) + d * q1 + i : nodes.MCTL3(a, 1) + d * (q1 + 1) + 1 - i;
          value = value + v[1] * c7.AD2(p1, 1);
        }
        // A node's member takes the value; so does the abutment station of
        // a vertical abutment, the bounding cantilever's node.
        if (i >= 2 || abutmentIsNode(nodes, a, s)) {
          c7.SRHM(i >= 2 ? NA(i + 2, a, s) : abutmentNode(nodes, a, s), 3) -= (double)value;
          continue;
        }
        // An abutment with no cantilever base on it has no node equation.
        if (NA(2, a, s) != 0) continue;
        int c = NA(3, a, s);
        for (int k = 1; k <= NC(1, c); ++k) c7.SRHM(NC(k + 2, c), 3) += (double)value;
        const int mm = NA(1, a, s) - 1;
        if (a == noat && mm != 0) {
          const float w = tt.WDFTCN(nodes.MCTL1(ld) + NC(1, ld) + 1);
          const float z0 = c7.ZLT(mm + 2, a, s);
          for (int k = 1; k <= mm; ++k) {
            c += s == 2 ? -1 : 1;
            const float r = c7.ZLT(k + 1, a, s);
            const float add = (z0 - r) / z0 * value - r / z0 * w;
            for (int e = 1; e <= NC(1, c); ++e) c7.SRHM(NC(e + 2, c), 3) += (double)add;
          }
        }
      }
    }
  }
}

}  // namespace

void integrateTwist(const Link7Common& c7, const NodeTables& nodes, int j, const FArray<float, kMaxPoints>& moments,
                    const FArray<float, kMaxPoints>& zi, float f, float sign, FArray<float, kMaxPoints>& rotation) {
  const int n = nodes.NODEC(1, j);
  const int o = nodes.MCTL1(j);
  FArray<float, kMaxColumnPoints> zmo2gi;
  zmo2gi(1) = 0.0f;
  for (int i = 2; i <= n + 1; ++i) zmo2gi(i) = moments(o + i) * f / zi(o + i);
  for (int i = n; i >= 1; --i) {
    rotation(o + i) =
        (zmo2gi(i + 1) + zmo2gi(i)) * (c7.ELEV(o + i) - c7.ELEV(o + i + 1)) * 0.5f * sign + rotation(o + i + 1);
  }
}

void DM0711(Link7Common& c7, const NodeTables& nodes) {
  const int n = (int32_t)runwords::IDXM1;
  units::tape(rcb.l2).rewind();
  TangentialTables tt;
  if (!readTables(c7, tt)) return;

  DC0730(c7, nodes, kTangential);
  DC0732(c7, nodes, 1, 3);
  const float f = (1.0f + rcb.zmuc) / rcb.ec;
  for (int j = (int32_t)runwords::IMIN; j <= (int32_t)runwords::IMAX; ++j) columnTwist(c7, nodes, j, tt, f);

  if (!fetchRecord(c7, 27, "", [&](Tape& t, int32_t r, int32_t& no) {
        return eqtape::readArchUnitData(t, r, c7.AD2, counts(), no);
      }))
    return;
  archEffects(c7, nodes, tt);

  adjtape::LoadRecord1 r1;
  if (!readLoadRecord1(r1)) return;
  Tape& l2 = units::tape(rcb.l2);
  l2.backspace();
  for (int p = 1; p <= n; ++p) {
    r1.twistMoments(p) = tt.TWMOMT(p);
    r1.twistDeflections(p) = tt.WDFTCN(p);
  }
  r1.number = 1;
  adjtape::writeRecord1(l2, r1, n);

  if (c7.IOC(1) != 0) DC0731(c7, 11);
  if (c7.IOC(8) != 0) {
    DPAGE(2 * (n / 10 + 1));
    pointTable("TWIST MOMENTS DUE TO TANGENTIAL LOADS", tt.TWMOMT.data(), n);
    pointTable("TWIST DEFLECTIONS DUE TO TANGENTIAL LOADS", tt.WDFTCN.data(), n);
  }
  rcb.status = 0;
}

}  // namespace korva::link7
