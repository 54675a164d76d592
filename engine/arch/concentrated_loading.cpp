// Concentrated unit loading of a nonsymmetric arch: the load loop DC0421
// and the solutions of one concentrated unit load on the left (DC0419) and
// the right (DC0420) half arch.
//
// A concentrated unit load is a force of 1000 lb, radial or tangential, or
// a twist moment of 1000 lb-ft, acting at one point of the arch. Each half
// is taken as a cantilever fixed at its abutment and free at the crown:
// the routine finds the moments, thrusts and shears the load causes at
// every point of the half, the deflections of every point, and the crown
// load terms with the yielding abutment's movement. DS0414 then solves the
// crown forces and writes and lists the load. The crown load is shared by
// the two halves (500 lb each); the left crown call keeps its results in
// the work arrays until the right crown call completes the load.
#include <string>

#include "arch/arch_control.h"
#include "arch/crown_equations.h"
#include "arch/half_arch.h"
#include "arch/load_loops.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"

namespace korva::link4 {

namespace {

using Half = HalfArch;

void illegalBranch(const char* number) {
  illegalBranchNotice(std::string(" THE JOB WAS TERMINATED DUE TO TAKING AN ILLEGAL BRANCH IN SUBROUTINE ") + number +
                      " ");
  rcb.status = 0;
}

// The load's own terms at segment M = I - 1 (or at every segment for the
// uniform radial load).
void loadTerms(Half& h, int32_t I, int32_t J, double P) {
  if (J == 0) {
    for (int32_t K = 1; K <= h.n; ++K) setLoadTerms(h, K, h.uniform[0].at(K));
    return;
  }
  const int32_t M = I - 1;
  if (J == 1) {
    h.TD1(M) = P * h.C1(M);
    h.TD2(M) = P * h.C2(M);
    h.TD3(M) = P * h.B2(M);
    h.TZM(M) = P * h.XSEC(M);
    h.TZH(M) = P * h.SSEC(M);
    h.TZV(M) = P * h.CSEC(M);
  } else if (J == 2) {
    h.TD1(M) = P * h.B1(M);
    h.TD2(M) = P * h.B2(M);
    h.TD3(M) = P * h.B3(M);
    h.TZM(M) = P * h.YSEC(M);
    h.TZH(M) = -P * h.CSEC(M);
    h.TZV(M) = P * h.SSEC(M);
  } else {
    h.TD1(M) = P * h.A1(M);
    h.TD2(M) = P * h.C1(M);
    h.TD3(M) = P * h.B1(M);
    h.TZM(M) = P;
    h.TZH(M) = 0.0;
    h.TZV(M) = 0.0;
  }
}

using Triple = Carry;

Triple carry(const Half& h, int32_t K) { return rigidCarry(h, K); }

// Flexibility of segment K under the forces at point K + 1.
Triple segmentFlex(const Half& h, int32_t K) {
  const HalfArchTotals& T = h.T;
  const double m = T.ZM(K + 1), hh = T.ZH(K + 1), v = T.ZV(K + 1);
  return {h.A1(K) * m - h.B1(K) * hh + h.C1(K) * v, h.C1(K) * m - h.B2(K) * hh + h.C2(K) * v,
          h.B1(K) * m - h.B3(K) * hh + h.B2(K) * v};
}

// Flexibility of the stretch from the abutment to point K + 1.
Triple runningFlex(const Half& h, int32_t K) {
  const HalfArchTotals& T = h.T;
  const double m = T.ZM(K + 1), hh = T.ZH(K + 1), v = T.ZV(K + 1);
  return {T.A1T(K) * m - T.B1T(K) * hh + T.C1T(K) * v, T.C1T(K) * m - T.B2T(K) * hh + T.C2T(K) * v,
          T.B1T(K) * m - T.B3T(K) * hh + T.B2T(K) * v};
}

void setPoint(Half& h, int32_t p, const Triple& d) {
  h.T.D1(p) = d.d1;
  h.T.D2(p) = d.d2;
  h.T.D3(p) = d.d3;
}

// Deflections, carried from the abutment to the crown.
void deflections(Half& h, int32_t I, int32_t J) {
  const int32_t n = h.n;
  for (int32_t K = 1; K <= n; ++K) {
    if (J == 0) {
      if (K == 1) {
        const Triple ft = runningFlex(h, 1);
        setPoint(h, 2, {h.TD1(1) + ft.d1, h.TD2(1) + ft.d2, h.TD3(1) + ft.d3});
      } else if (K < n) {
        const Triple r = carry(h, K);
        const Triple f = segmentFlex(h, K);
        setPoint(h, K + 1, {r.d1 + h.TD1(K) + f.d1, r.d2 + h.TD2(K) + f.d2, r.d3 + h.TD3(K) + f.d3});
      } else {
        const Triple r = carry(h, K);
        setPoint(h, K + 1, {r.d1 + h.TD1(K), r.d2 + h.TD2(K), r.d3 + h.TD3(K)});
      }
    } else if (K + 1 < I) {
      setPoint(h, K + 1, runningFlex(h, K));
    } else if (K + 1 == I) {
      const Triple r = carry(h, K);
      setPoint(h, K + 1, {r.d1 + h.TD1(K), r.d2 + h.TD2(K), r.d3 + h.TD3(K)});
    } else {
      setPoint(h, K + 1, carry(h, K));
    }
  }
}

// One concentrated unit load on a half arch: I the point loaded (0 the
// abutment load, n + 1 the crown), J the direction.
// False, with the illegal-branch message, for a point or a half outside
// the tables.
bool solveHalf(Work& w, Half& h, int32_t I, int32_t J, const char* number) {
  const int32_t N = h.n + 1;
  // Guards that correct data never reach: nothing is written past a table.
  if (h.n < 1 || h.n > kStationRows || I < 0 || I > N || J < 0 || J > 4 ||
      (h.right && (w.stations.NL < 1 || w.stations.NL > kStationRows))) {
    illegalBranch(number);
    return false;
  }

  DPAGE(3);
  printLine("");
  printLine("");
  printLine(std::string(10, ' ') + "CONCENTRATED UNIT LOADING IS BEING USED");

  IABFOR() = 0;
  for (int32_t K = 1; K <= h.n; ++K) {
    h.TD1(K) = 0.0;
    h.TD2(K) = 0.0;
    h.TD3(K) = 0.0;
  }
  for (int32_t K = 1; K <= N; ++K) {
    h.TZM(K) = 0.0;
    h.TZH(K) = 0.0;
    h.TZV(K) = 0.0;
  }
  startLoad(w, h);
  w.currentLoad.LN = loadNumber(h, I);
  w.currentLoad.LT = J;
  double P = 1000.0;
  if (I == N) P = (h.right && J != 1) ? -500.0 : 500.0;
  if (I >= 1) w.currentLoad.LSTAT = h.STATN(I);

  if (I <= 1) {
    IABSID() = h.right ? 7 : 6;
    // The vertical abutment is tested first: it turns the abutment load
    // (I = 0) into a unit movement. A unit load at point 1 stays a force:
    // the arch ends there on its bounding cantilever, whose node the point
    // is, and the load of that node goes into the abutment as on a plain
    // side (as the triangular load at point 1 does).
    if ((h.IVERT != 0 && I == 0) || J == 4) {
      abutmentMovement(h, J);
    } else {
      abutmentForce(h, J, P);
    }
  } else {
    loadTerms(h, I, J, P);
    carryForces(h, h.n);
    deflections(h, I, J);
  }
  crownTerms(h);
  return true;
}

}  // namespace

void DC0419(Work& w, int32_t& LOADNO, int32_t& LKIND) {
  const int32_t I = LOADNO;
  const int32_t J = LKIND;
  Half h = halfArch(w, 0);
  if (!solveHalf(w, h, I, J, "0419")) return;
  w.crown.CD1 = w.summaryL.D1C;
  w.crown.CD2 = w.summaryL.D2C;
  w.crown.CD3 = w.summaryL.D3C;
  if (I == h.n + 1) {
    // Left crown half-load: kept for the right crown call.
    keepLeftCrownPart(w, h.n);
  } else {
    clearHalfResults(w, 1, w.stations.NR);
  }
  rcb.status = 1;
}

void DC0420(Work& w, int32_t& LOADNO, int32_t& LKIND) {
  const int32_t I = LOADNO;
  const int32_t J = LKIND;
  Half h = halfArch(w, 1);
  if (!solveHalf(w, h, I, J, "0420")) return;
  const int32_t nl = w.stations.NL;
  if (I == h.n + 1) {
    // Right crown half-load: the left half kept by DC0419 completes it.
    restoreLeftCrownPart(w, nl);
    w.crown.CD1 = w.summaryL.D1C + w.summaryR.D1C;
    w.crown.CD2 = w.summaryL.D2C + w.summaryR.D2C;
    w.crown.CD3 = w.summaryL.D3C + w.summaryR.D3C;
  } else {
    clearHalfResults(w, 0, nl);
    w.crown.CD1 = w.summaryR.D1C;
    w.crown.CD2 = w.summaryR.D2C;
    w.crown.CD3 = w.summaryR.D3C;
  }
  rcb.status = 1;
}

void DC0421(Work& w) {
  // A load whose solution step fails writes no records: the arch is then
  // failed, so that its arch record never announces loads the tape lacks.
  bool failed = false;
  auto solve = [&w, &failed](int32_t& point) {
    DS0414(w, point);
    if (rcb.status == 0) failed = true;
  };
  DS0406(w);
  if (rcb.status <= 0) {
    printLine("");
    printLine("");
    printLine(std::string(10, ' ') + "AN ERROR HAS OCCURRED IN S.R. 4-6 CALLED BY S.R. 4-21");
    rcb.status = 0;
    return;
  }
  const int32_t nL = w.stations.NL;
  const int32_t nR = w.stations.NR;

  // Temperature change, with the terms DS0406 left.
  w.currentLoad.LT = 1;
  LC() = 3;
  int32_t L = -1;
  solve(L);

  // An analysis type of 0 or below is worked as temperature only, one
  // above 3 as a complete analysis: the loads DS0406 counted.
  const int32_t ianal = rcb.ianal;
  const int32_t last = ianal <= 0 ? 0 : (ianal == 1 ? 1 : (ianal == 2 ? 1 : (IOC(14) != 0 ? 4 : 3)));
  for (int32_t J = 1; J <= last; ++J) {
    // The loads at the left and the right abutment.
    LC() = 2;
    L = 0;
    DC0419(w, L, J);
    solve(L);
    DC0420(w, L, J);
    solve(L);
    if (J == 4) break;
    if (J == 1) {
      // The uniform radial load over both halves, one load.
      int32_t K = 0;
      LC() = 4;
      L = nL + 1;
      DC0419(w, L, K);
      L = nR + 1;
      DC0420(w, L, K);
      solve(L);
      if (ianal == 1) break;
    }
    // Left points, the crown's left half kept; then the right points, the
    // right crown call completing the crown load.
    LC() = 1;
    for (L = 1; L <= nL + 1; ++L) {
      DC0419(w, L, J);
      if (L <= nL) solve(L);
    }
    for (L = 1; L <= nR + 1; ++L) {
      DC0420(w, L, J);
      solve(L);
    }
  }
  if (failed) {
    printLine("");
    printLine("");
    printLine(std::string(10, ' ') + "A LOAD OF THIS ARCH COULD NOT BE SOLVED IN S.R. 4-21; THE ARCH IS NOT COMPLETE.");
    rcb.status = 0;
    return;
  }
  rcb.status = 1;
}

}  // namespace korva::link4
