// Unit-load solution of one half arch: the left half, or the half that
// stands for a symmetric arch (DS0413), and the right half (DS0415).
//
// The half is taken as a curved cantilever fixed at its abutment (point 1)
// and free at the crown (point n + 1). For one load the routine sets up the
// load's own terms per segment (a unit force or movement at the abutment,
// the uniform radial load, or a unit triangular load peaking at a point),
// sums the moments, thrusts and shears from the crown back to the abutment,
// carries the deflections from the fixed abutment out to the crown, and
// forms the half's crown terms with the abutment's yielding under the
// reactions. The crown-force routine (DS0412 or DS0414) then solves the
// crown equations with the crown load terms CD1, CD2, CD3 left here.
//
// The two halves differ only in their mirror-image frames: the right half
// numbers its loads below the crown point 20, changes the sign of its D2
// term at the crown, reverses its tangential and twist crown-point load and
// its wedge shear under a tangential force. On a nonsymmetric arch the left
// crown-point (and uniform-load) call keeps its results in the left work
// arrays; the right call for the same load puts them back and adds the two
// halves' crown terms.
#include <string>

#include "arch/half_arch.h"
#include "arch/load_loops.h"
#include "common/run_control.h"
#include "common/listing.h"

namespace korva::link4 {

namespace {

constexpr double kUnitForce = 1000.0;  // unit force or moment at the abutment

using Half = HalfArch;

Terms minus(const Terms& a, const Terms& b) {
  return Terms{a.d1 - b.d1, a.d2 - b.d2, a.d3 - b.d3, a.m - b.m, a.h - b.h, a.v - b.v};
}

// Routine number of a half in the failure message.
const char* routine(const Half& h) { return h.right ? "0415" : "0413"; }

void illegalBranch(const Half& h) {
  illegalBranchNotice(std::string(" THE PROGRAM WAS TERMINATED DUE TO TAKING AN ILLEGAL BRANCH IN SUBROUTINE ") +
                      routine(h) + "  ");
  rcb.status = 0;
}

void clearSegments(Half& h, int from, int to) {
  for (int j = from; j <= to; ++j) setLoadTerms(h, j, Terms{});
}

// A load at the abutment: a unit movement of a vertical abutment (or the
// unit rotation), otherwise a unit force or moment applied at point 1.
bool abutmentLoad(Half& h, int32_t K) {
  IABSID() = h.right ? 7 : 6;
  bool move;
  if (K <= 2) {
    if (h.IVERT < 0 || (h.IVERT == 0 && h.KWED < 0)) return false;
    move = h.IVERT != 0;
  } else {
    move = h.IVERT == 1 || K == 4;
  }
  if (move) {
    abutmentMovement(h, K);
    return true;
  }
  if (h.n < 1) return false;
  abutmentForce(h, K, kUnitForce);
  return true;
}

// Load terms of a triangular load peaking at point L (1 to n + 1) of
// direction K: the rising half (U - T) on segment L - 1, the falling half
// T on segment L. Every other segment is cleared, so the result never
// depends on what an earlier load left in the work arrays.
bool triangularTerms(Half& h, int32_t L, int32_t K) {
  const int32_t n = h.n;
  if (L > n + 1) return false;
  const int dir = K <= 1 ? 0 : (K == 2 ? 1 : 2);
  const LoadTables& U = h.uniform[dir];
  const LoadTables& T = h.triangular[dir];
  if (L == 1) {
    setLoadTerms(h, 1, T.at(1));
    clearSegments(h, 2, n);
  } else if (L <= n) {
    setLoadTerms(h, L - 1, minus(U.at(L - 1), T.at(L - 1)));
    setLoadTerms(h, L, T.at(L));
    clearSegments(h, 1, L - 2);
    clearSegments(h, L + 1, n);
  } else {
    // The crown point: the right half's frame reverses the tangential and
    // twist load of its crown segment.
    const bool reverse = h.right && dir != 0;
    setLoadTerms(h, n, reverse ? minus(T.at(n), U.at(n)) : minus(U.at(n), T.at(n)));
    clearSegments(h, 1, n - 1);
  }
  return true;
}

// Moments, thrusts and shears from the crown back to the abutment, then
// the deflections from the fixed abutment out to the crown.
void solveHalf(Half& h, int32_t L, bool uniformLoad) {
  HalfArchTotals& t = h.T;
  const int32_t n = h.n;
  if (n == 1) {
    t.D1(2) = h.TD1(1);
    t.D2(2) = h.TD2(1);
    t.D3(2) = h.TD3(1);
    t.ZM(1) = h.TZM(1);
    t.ZH(1) = h.TZH(1);
    t.ZV(1) = h.TZV(1);
    return;
  }
  t.ZM(n) = h.TZM(n);
  t.ZH(n) = h.TZH(n);
  t.ZV(n) = h.TZV(n);
  carryForces(h, n - 1);

  enum Form { kFirst, kAccumulated, kFull, kEnd, kRigid };
  for (int j = 1; j <= n; ++j) {
    Form form;
    if (uniformLoad) {
      form = j == 1 ? kFirst : (j < n ? kFull : kEnd);
    } else if (L <= 2) {
      form = j == 1 ? kFirst : (j == L ? kEnd : kRigid);
    } else {
      form = j < L - 1 ? kAccumulated : (j == L - 1 ? kFull : (j == L ? kEnd : kRigid));
    }
    const double M = t.ZM(j + 1), H = t.ZH(j + 1), V = t.ZV(j + 1);
    double d1, d2, d3;
    switch (form) {
      case kFirst:
        d1 = h.TD1(1) + t.A1T(1) * M - t.B1T(1) * H + t.C1T(1) * V;
        d2 = h.TD2(1) + t.C1T(1) * M - t.B2T(1) * H + t.C2T(1) * V;
        d3 = h.TD3(1) + t.B1T(1) * M - t.B3T(1) * H + t.B2T(1) * V;
        break;
      case kAccumulated:
        d1 = t.A1T(j) * M - t.B1T(j) * H + t.C1T(j) * V;
        d2 = t.C1T(j) * M - t.B2T(j) * H + t.C2T(j) * V;
        d3 = t.B1T(j) * M - t.B3T(j) * H + t.B2T(j) * V;
        break;
      case kFull:
        d1 = t.D1(j) + h.TD1(j) + h.A1(j) * M - h.B1(j) * H + h.C1(j) * V;
        d2 = t.D1(j) * h.XSEC(j) + t.D2(j) * h.CSEC(j) - t.D3(j) * h.SSEC(j) + h.TD2(j) + h.C1(j) * M - h.B2(j) * H +
             h.C2(j) * V;
        d3 = t.D1(j) * h.YSEC(j) + t.D3(j) * h.CSEC(j) + t.D2(j) * h.SSEC(j) + h.TD3(j) + h.B1(j) * M - h.B3(j) * H +
             h.B2(j) * V;
        break;
      case kEnd:
        d1 = t.D1(j) + h.TD1(j);
        d2 = t.D1(j) * h.XSEC(j) + t.D2(j) * h.CSEC(j) - t.D3(j) * h.SSEC(j) + h.TD2(j);
        d3 = t.D1(j) * h.YSEC(j) + t.D3(j) * h.CSEC(j) + t.D2(j) * h.SSEC(j) + h.TD3(j);
        break;
      default: {  // rigid: nothing acts on the segment
        const Carry r = rigidCarry(h, j);
        d1 = r.d1;
        d2 = r.d2;
        d3 = r.d3;
        break;
      }
    }
    t.D1(j + 1) = d1;
    t.D2(j + 1) = d2;
    t.D3(j + 1) = d3;
  }
}

// Steps common to both halves, up to the crown terms. False after an
// illegal branch (message printed, status word 0).
bool solveLoad(Work& w, Half& h, int32_t& LOADNO, int32_t LKIND) {
  const int32_t n = h.n;
  const int32_t L = LOADNO;
  IABFOR() = 0;
  w.currentLoad.LT = LKIND;
  w.currentLoad.LN = loadNumber(h, L);
  if (n < 0 || n > kStationRows) return false;
  startLoad(w, h);

  if (L < 0) return false;
  if (L == 0) {
    if (!abutmentLoad(h, LKIND)) return false;
  } else {
    const bool uniformLoad = LKIND == 0;
    if (uniformLoad && h.right) {
      // The right half takes the uniform load at its crown point, whatever
      // point was passed, and numbers it so.
      LOADNO = n + 1;
      w.currentLoad.LN = 20;
    }
    if (LOADNO <= kStationPoints) w.currentLoad.LSTAT = h.STATN(LOADNO);
    if (n < 1) return false;
    if (uniformLoad) {
      for (int j = 1; j <= n; ++j) setLoadTerms(h, j, h.uniform[0].at(j));
    } else if (!triangularTerms(h, L, LKIND)) {
      return false;
    }
    solveHalf(h, LOADNO, uniformLoad);
  }
  crownTerms(h);
  return true;
}

}  // namespace

void DS0413(Work& w, int32_t& LOADNO, int32_t& LKIND) {
  Half h = halfArch(w, 0);
  if (!solveLoad(w, h, LOADNO, LKIND)) {
    illegalBranch(h);
    return;
  }
  const int32_t n = h.n;
  const int32_t L = LOADNO;
  w.crown.CD1 = w.summaryL.D1C;
  w.crown.CD2 = w.summaryL.D2C;
  w.crown.CD3 = w.summaryL.D3C;
  if (rcb.isym < 0) {
    illegalBranch(h);
    return;
  }
  if (rcb.isym != 0) {
    // Symmetric arch: the loads act on both halves in mirror image.
    if (LKIND <= 1) {
      w.crown.CD2 = 0.0;
    } else if (L < n + 1) {
      w.crown.CD2 = 0.0;
    } else if (L == n + 1) {
      w.crown.CD1 = 0.0;
      w.crown.CD3 = 0.0;
    } else {
      illegalBranch(h);
      return;
    }
  } else if (L < n + 1) {
    // A load on the left half alone: the right half is unloaded.
    clearHalfResults(w, 1, w.stations.NR);
  } else if (L == n + 1) {
    // The left part of the crown-point or uniform load: kept for DS0415.
    keepLeftCrownPart(w, n);
  } else {
    illegalBranch(h);
    return;
  }
  rcb.status = 1;
}

void DS0415(Work& w, int32_t& LOADNO, int32_t& LKIND) {
  Half h = halfArch(w, 1);
  if (!solveLoad(w, h, LOADNO, LKIND)) {
    illegalBranch(h);
    return;
  }
  const int32_t n = h.n;
  const int32_t L = LOADNO;
  if (L < n + 1) {
    // A load on the right half alone: the left half is unloaded.
    clearHalfResults(w, 0, w.stations.NL);
    w.crown.CD1 = w.summaryR.D1C;
    w.crown.CD2 = w.summaryR.D2C;
    w.crown.CD3 = w.summaryR.D3C;
  } else if (L == n + 1) {
    // The crown-point or uniform load: the left results kept by DS0413
    // come back, and the crown load terms are the two halves' sums.
    restoreLeftCrownPart(w, w.stations.NL);
    w.crown.CD1 = w.summaryL.D1C + w.summaryR.D1C;
    w.crown.CD2 = w.summaryL.D2C + w.summaryR.D2C;
    w.crown.CD3 = w.summaryL.D3C + w.summaryR.D3C;
  } else {
    illegalBranch(h);
    return;
  }
  rcb.status = 1;
}

}  // namespace korva::link4
