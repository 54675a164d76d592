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

#include "arch/arch_constants.h"
#include "arch/arch_control.h"
#include "arch/arch_input.h"
#include "arch/arch_stations.h"
#include "arch/crown_equations.h"
#include "arch/load_loops.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"

namespace korva::link4 {

namespace {

// The tables and words of one half arch, as the half solution reads and
// writes them.
struct Half {
  bool right;
  int32_t n;  // stored segments; the half has n + 1 points
  const StationTable &A1, &B1, &C1, &B2, &B3, &C2;
  const StationTable &XSEC, &YSEC, &SSEC, &CSEC;
  const StationTable &D1RU, &D2RU, &D3RU, &RUML, &RUHL, &RUVL;
  const StationPointTable& STATN;
  HalfArchTotals& T;    // running totals, results D1 ... ZV, TS
  HalfCrownSummary& S;  // abutment forces and crown terms
  StationTable &TD1, &TD2, &TD3;
  StationPointTable &TZM, &TZH, &TZV;
  int32_t IVERT, KWED;
  float ABALF, ABAL2, ABGAM, ABBET;
};

Half leftHalf() {
  const ArchInput& in = input;
  return Half{false,        stations.NL, A1L,       B1L,       C1L,       B2L,      B3L,   C2L,   XSECL,
              YSECL,        SSECL,       CSECL,     D1RUL,     D2RUL,     D3RUL,    RUMLL, RUHLL, RUVLL,
              STATNL,       totalsL,     summaryL,  TD1L,      TD2L,      TD3L,     TZML,  TZHL,  TZVL,
              arcon.IVERTL, arcon.KWEDL, in.ABALFL, in.ABAL2L, in.ABGAML, in.ABBETL};
}

Half rightHalf() {
  const ArchInput& in = input;
  return Half{true,         stations.NR, A1R,       B1R,       C1R,       B2R,      B3R,   C2R,   XSECR,
              YSECR,        SSECR,       CSECR,     D1RUR,     D2RUR,     D3RUR,    RUMLR, RUHLR, RUVLR,
              STATNR,       totalsR,     summaryR,  TD1R,      TD2R,      TD3R,     TZMR,  TZHR,  TZVR,
              arcon.IVERTR, arcon.KWEDR, in.ABALFR, in.ABAL2R, in.ABGAMR, in.ABBETR};
}

// Clears the results and abutment forces of a half of n segments.
void clearResults(HalfArchTotals& T, HalfCrownSummary& S, int32_t n) {
  for (int32_t k = 1; k <= n + 1; ++k) {
    T.D1(k) = 0.0f;
    T.D2(k) = 0.0f;
    T.D3(k) = 0.0f;
    T.ZM(k) = 0.0f;
    T.ZH(k) = 0.0f;
    T.ZV(k) = 0.0f;
  }
  S.ZMA = 0.0f;
  S.ZHA = 0.0f;
  S.ZVA = 0.0f;
}

// A unit movement of the abutment (vertical abutment, or the rotation of
// direction 4): the whole half moves rigidly and carries no force.
void abutmentMovement(Half& h, int32_t J) {
  HalfArchTotals& T = h.T;
  if (J <= 1) {
    T.D2(1) = 0.01f;
    for (int32_t K = 1; K <= h.n; ++K) {
      T.D1(K + 1) = 0.0f;
      T.D2(K + 1) = 0.01f * T.COSA(K);
      T.D3(K + 1) = 0.01f * T.SINA(K);
    }
  } else if (J == 2) {
    T.D3(1) = -0.01f;
    for (int32_t K = 1; K <= h.n; ++K) {
      T.D1(K + 1) = 0.0f;
      T.D2(K + 1) = 0.01f * T.SINA(K);
      T.D3(K + 1) = -0.01f * T.COSA(K);
    }
  } else {
    T.D1(1) = 0.0001f;
    for (int32_t K = 1; K <= h.n; ++K) {
      T.D1(K + 1) = 0.0001f;
      T.D2(K + 1) = 0.0001f * T.XAP(K);
      T.D3(K + 1) = 0.0001f * T.YAP(K);
    }
  }
  for (int32_t K = 1; K <= h.n; ++K) {
    T.ZM(K) = 0.0f;
    T.ZH(K) = 0.0f;
    T.ZV(K) = 0.0f;
  }
}

// A unit force or moment at the abutment: it goes straight into the
// abutment, the half itself does not deform.
void abutmentForce(Half& h, int32_t J, float P) {
  HalfArchTotals& T = h.T;
  const float SINW = h.S.SINW;
  const float COSW = h.S.COSW;
  T.ZM(1) = 0.0f;
  T.ZH(1) = 0.0f;
  T.ZV(1) = 0.0f;
  if (J == 3) {
    T.ZM(1) = P;  // the wedge plays no part in the twist moment
  } else if (h.KWED != 0) {
    if (J == 2) {
      T.ZH(1) = -P * COSW;
      T.ZV(1) = h.right ? P * SINW : -P * SINW;
    } else {
      T.ZH(1) = -P * SINW;
      T.ZV(1) = P * COSW;
    }
  } else if (J == 2) {
    T.ZH(1) = -P;
  } else {
    T.ZV(1) = P;
  }
  IABFOR = 1;
  for (int32_t K = 2; K <= h.n + 1; ++K) {
    T.D1(K) = 0.0f;
    T.D2(K) = 0.0f;
    T.D3(K) = 0.0f;
  }
  for (int32_t K = 2; K <= h.n; ++K) {
    T.ZM(K) = 0.0f;
    T.ZH(K) = 0.0f;
    T.ZV(K) = 0.0f;
  }
}

// The load's own terms at segment M = I - 1 (or at every segment for the
// uniform radial load).
void loadTerms(Half& h, int32_t I, int32_t J, float P) {
  if (J == 0) {
    for (int32_t K = 1; K <= h.n; ++K) {
      h.TD1(K) = h.D1RU(K);
      h.TD2(K) = h.D2RU(K);
      h.TD3(K) = h.D3RU(K);
      h.TZM(K) = h.RUML(K);
      h.TZH(K) = h.RUHL(K);
      h.TZV(K) = h.RUVL(K);
    }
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
    h.TZH(M) = 0.0f;
    h.TZV(M) = 0.0f;
  }
}

// Moments, thrusts and shears, carried from the crown to the abutment.
void forces(Half& h) {
  HalfArchTotals& T = h.T;
  for (int32_t K = h.n; K >= 1; --K) {
    T.ZM(K) = h.TZM(K) + T.ZM(K + 1) - T.ZH(K + 1) * h.YSEC(K) + T.ZV(K + 1) * h.XSEC(K);
    T.ZH(K) = h.TZH(K) + T.ZH(K + 1) * h.CSEC(K) + T.ZV(K + 1) * h.SSEC(K);
    T.ZV(K) = h.TZV(K) + T.ZV(K + 1) * h.CSEC(K) - T.ZH(K + 1) * h.SSEC(K);
  }
}

struct Triple {
  float d1, d2, d3;
};

// Rigid carry of point K's deflections over segment K.
Triple carry(const Half& h, int32_t K) {
  const HalfArchTotals& T = h.T;
  return {T.D1(K), T.D1(K) * h.XSEC(K) + T.D2(K) * h.CSEC(K) - T.D3(K) * h.SSEC(K),
          T.D1(K) * h.YSEC(K) + T.D3(K) * h.CSEC(K) + T.D2(K) * h.SSEC(K)};
}

// Flexibility of segment K under the forces at point K + 1.
Triple segmentFlex(const Half& h, int32_t K) {
  const HalfArchTotals& T = h.T;
  const float m = T.ZM(K + 1), hh = T.ZH(K + 1), v = T.ZV(K + 1);
  return {h.A1(K) * m - h.B1(K) * hh + h.C1(K) * v, h.C1(K) * m - h.B2(K) * hh + h.C2(K) * v,
          h.B1(K) * m - h.B3(K) * hh + h.B2(K) * v};
}

// Flexibility of the stretch from the abutment to point K + 1.
Triple runningFlex(const Half& h, int32_t K) {
  const HalfArchTotals& T = h.T;
  const float m = T.ZM(K + 1), hh = T.ZH(K + 1), v = T.ZV(K + 1);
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

// Crown terms of the half: the free half's crown deflections plus its
// rigid movement with the yielding abutment.
void crownTerms(Half& h) {
  HalfArchTotals& T = h.T;
  HalfCrownSummary& S = h.S;
  const int32_t N = h.n + 1;
  S.ZMA = T.ZM(1);
  S.ZHA = T.ZH(1);
  S.ZVA = T.ZV(1);
  S.D1C = T.D1(N) + S.ZMA * h.ABALF + S.ZVA * h.ABAL2;
  const float d2 = h.right ? -T.D2(N) : T.D2(N);
  S.D2C = d2 + S.ZMA * T.TS(6) + S.ZHA * T.TS(7) + S.ZVA * T.TS(8);
  S.D3C = T.D3(N) + S.ZMA * T.TS(1) + S.ZHA * T.TS(2) + S.ZVA * T.TS(3);
}

void illegalBranch(const char* number) {
  printLine("");
  printLine("");
  printLine(std::string(20, ' ') + " THE JOB WAS TERMINATED DUE TO TAKING AN ILLEGAL BRANCH IN SUBROUTINE " + number +
            " ");
  printLine("");
  printLine("");
  rcb.status = 0;
}

// One concentrated unit load on a half arch: I the point loaded (0 the
// abutment load, n + 1 the crown), J the direction.
// False, with the illegal-branch message, for a point or a half outside
// the tables.
bool solveHalf(Half& h, int32_t I, int32_t J, const char* number) {
  const int32_t N = h.n + 1;
  // Guards that correct data never reach: nothing is written past a table.
  if (h.n < 1 || h.n > kStationRows || I < 0 || I > N || J < 0 || J > 4 ||
      (h.right && (stations.NL < 1 || stations.NL > kStationRows))) {
    illegalBranch(number);
    return false;
  }

  DPAGE(3);
  printLine("");
  printLine("");
  printLine(std::string(10, ' ') + "CONCENTRATED UNIT LOADING IS BEING USED");

  HalfArchTotals& T = h.T;
  IABFOR = 0;
  for (int32_t K = 1; K <= h.n; ++K) {
    h.TD1(K) = 0.0f;
    h.TD2(K) = 0.0f;
    h.TD3(K) = 0.0f;
  }
  for (int32_t K = 1; K <= N; ++K) {
    h.TZM(K) = 0.0f;
    h.TZH(K) = 0.0f;
    h.TZV(K) = 0.0f;
  }
  T.D1(1) = 0.0f;
  T.D2(1) = 0.0f;
  T.D3(1) = 0.0f;
  T.ZM(N) = 0.0f;
  T.ZH(N) = 0.0f;
  T.ZV(N) = 0.0f;
  if (h.right) {
    // The left half's abutment deflections and crown forces too.
    const int32_t NLP = stations.NL + 1;
    D1L(1) = 0.0f;
    D2L(1) = 0.0f;
    D3L(1) = 0.0f;
    ZML(NLP) = 0.0f;
    ZHL(NLP) = 0.0f;
    ZVL(NLP) = 0.0f;
  }
  LN = h.right ? 20 - (N - I) : 20 + N - I;
  LT = J;
  float P = 1000.0f;
  if (I == N) P = (h.right && J != 1) ? -500.0f : 500.0f;
  if (I >= 1) LSTAT = h.STATN(I);

  if (I <= 1) {
    IABSID = h.right ? 7 : 6;
    if (h.IVERT != 0 || J == 4) {
      abutmentMovement(h, J);
    } else {
      abutmentForce(h, J, P);
    }
  } else {
    loadTerms(h, I, J, P);
    forces(h);
    deflections(h, I, J);
  }
  crownTerms(h);
  return true;
}

}  // namespace

void DC0419(int32_t& LOADNO, int32_t& LKIND) {
  const int32_t I = LOADNO;
  const int32_t J = LKIND;
  Half h = leftHalf();
  if (!solveHalf(h, I, J, "0419")) return;
  CD1 = D1CL;
  CD2 = D2CL;
  CD3 = D3CL;
  if (I == h.n + 1) {
    // Left crown half-load: kept for the right crown call.
    for (int32_t K = 1; K <= h.n; ++K) {
      TD1L(K) = D1L(K + 1);
      TD2L(K) = D2L(K + 1);
      TD3L(K) = D3L(K + 1);
      TZML(K) = ZML(K);
      TZHL(K) = ZHL(K);
      TZVL(K) = ZVL(K);
    }
  } else if (stations.NR >= 1 && stations.NR <= kStationRows) {
    clearResults(totalsR, summaryR, stations.NR);
  }
  rcb.status = 1;
}

void DC0420(int32_t& LOADNO, int32_t& LKIND) {
  const int32_t I = LOADNO;
  const int32_t J = LKIND;
  Half h = rightHalf();
  if (!solveHalf(h, I, J, "0420")) return;
  const int32_t nl = stations.NL;
  if (I == h.n + 1) {
    // Right crown half-load: the left half kept by DC0419 completes it.
    for (int32_t K = 1; K <= nl; ++K) {
      ZML(K) = TZML(K);
      ZHL(K) = TZHL(K);
      ZVL(K) = TZVL(K);
      D1L(K + 1) = TD1L(K);
      D2L(K + 1) = TD2L(K);
      D3L(K + 1) = TD3L(K);
    }
    CD1 = D1CL + D1CR;
    CD2 = D2CL + D2CR;
    CD3 = D3CL + D3CR;
  } else {
    clearResults(totalsL, summaryL, nl);
    CD1 = D1CR;
    CD2 = D2CR;
    CD3 = D3CR;
  }
  rcb.status = 1;
}

void DC0421() {
  // A load whose solution step fails writes no records: the arch is then
  // failed, so that its arch record never announces loads the tape lacks.
  bool failed = false;
  auto solve = [&failed](int32_t& point) {
    DS0414(point);
    if (rcb.status == 0) failed = true;
  };
  DS0406();
  if (rcb.status <= 0) {
    printLine("");
    printLine("");
    printLine(std::string(10, ' ') + "AN ERROR HAS OCCURRED IN S.R. 4-6 CALLED BY S.R. 4-21");
    rcb.status = 0;
    return;
  }
  const int32_t nL = stations.NL;
  const int32_t nR = stations.NR;

  // Temperature change, with the terms DS0406 left.
  LT = 1;
  LC = 3;
  int32_t L = -1;
  solve(L);

  // An analysis type of 0 or below is worked as temperature only, one
  // above 3 as a complete analysis: the loads DS0406 counted.
  const int32_t ianal = rcb.ianal;
  const int32_t last = ianal <= 0 ? 0 : (ianal == 1 ? 1 : (ianal == 2 ? 1 : (IOC(14) != 0 ? 4 : 3)));
  for (int32_t J = 1; J <= last; ++J) {
    // The loads at the left and the right abutment.
    LC = 2;
    L = 0;
    DC0419(L, J);
    solve(L);
    DC0420(L, J);
    solve(L);
    if (J == 4) break;
    if (J == 1) {
      // The uniform radial load over both halves, one load.
      int32_t K = 0;
      LC = 4;
      L = nL + 1;
      DC0419(L, K);
      L = nR + 1;
      DC0420(L, K);
      solve(L);
      if (ianal == 1) break;
    }
    // Left points, the crown's left half kept; then the right points, the
    // right crown call completing the crown load.
    LC = 1;
    for (L = 1; L <= nL + 1; ++L) {
      DC0419(L, J);
      if (L <= nL) solve(L);
    }
    for (L = 1; L <= nR + 1; ++L) {
      DC0420(L, J);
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
