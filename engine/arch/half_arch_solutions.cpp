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

#include "arch/arch_constants.h"
#include "arch/arch_input.h"
#include "arch/arch_stations.h"
#include "arch/crown_equations.h"
#include "arch/load_loops.h"
#include "common/run_control.h"
#include "common/units.h"

namespace korva::link4 {

namespace {

constexpr float kUnitForce = 1000.0f;     // unit force or moment at the abutment
constexpr float kUnitMove = 0.01f;        // unit radial or tangential movement, ft
constexpr float kUnitRotation = 0.0001f;  // unit rotation, radians

// A segment's load terms: D1, D2, D3 at its crown-side point and the
// resultant M, H, V at its abutment-side point.
struct Terms {
  float d1 = 0.0f, d2 = 0.0f, d3 = 0.0f, m = 0.0f, h = 0.0f, v = 0.0f;
};

Terms minus(const Terms& a, const Terms& b) {
  return Terms{a.d1 - b.d1, a.d2 - b.d2, a.d3 - b.d3, a.m - b.m, a.h - b.h, a.v - b.v};
}

// The six tables of one load case; twist has no thrust or shear tables.
struct LoadTables {
  const StationTable *d1, *d2, *d3, *m, *h, *v;
  Terms at(int j) const { return Terms{(*d1)(j), (*d2)(j), (*d3)(j), (*m)(j), h ? (*h)(j) : 0.0f, v ? (*v)(j) : 0.0f}; }
};

// The tables and words of one half as the solution reads and writes them.
struct Half {
  bool right;
  int32_t n;  // segments; points 1 to n + 1
  const StationTable &A1, &B1, &C1, &B2, &B3, &C2;
  const StationTable &XSEC, &YSEC, &SSEC, &CSEC;
  LoadTables uniform[3];  // radial, tangential, twist
  LoadTables triangular[3];
  const StationPointTable& STATN;
  HalfArchTotals& T;
  HalfCrownSummary& S;
  StationTable &TD1, &TD2, &TD3;
  StationPointTable &TZM, &TZH, &TZV;
  int32_t IVERT, KWED;
  float ABALF, ABAL2;
  const char* number;  // routine number in the failure message
};

Half leftHalf() {
  return Half{false,
              stations.NL,
              A1L,
              B1L,
              C1L,
              B2L,
              B3L,
              C2L,
              XSECL,
              YSECL,
              SSECL,
              CSECL,
              {{&D1RUL, &D2RUL, &D3RUL, &RUMLL, &RUHLL, &RUVLL},
               {&D1SUL, &D2SUL, &D3SUL, &SUMLL, &SUHLL, &SUVLL},
               {&D1TUL, &D2TUL, &D3TUL, &TUMLL, nullptr, nullptr}},
              {{&D1RTL, &D2RTL, &D3RTL, &RTMLL, &RTHLL, &RTVLL},
               {&D1STL, &D2STL, &D3STL, &STMLL, &STHLL, &STVLL},
               {&D1TTL, &D2TTL, &D3TTL, &TTMLL, nullptr, nullptr}},
              STATNL,
              totalsL,
              summaryL,
              TD1L,
              TD2L,
              TD3L,
              TZML,
              TZHL,
              TZVL,
              arcon.IVERTL,
              arcon.KWEDL,
              input.ABALFL,
              input.ABAL2L,
              "0413"};
}

Half rightHalf() {
  return Half{true,
              stations.NR,
              A1R,
              B1R,
              C1R,
              B2R,
              B3R,
              C2R,
              XSECR,
              YSECR,
              SSECR,
              CSECR,
              {{&D1RUR, &D2RUR, &D3RUR, &RUMLR, &RUHLR, &RUVLR},
               {&D1SUR, &D2SUR, &D3SUR, &SUMLR, &SUHLR, &SUVLR},
               {&D1TUR, &D2TUR, &D3TUR, &TUMLR, nullptr, nullptr}},
              {{&D1RTR, &D2RTR, &D3RTR, &RTMLR, &RTHLR, &RTVLR},
               {&D1STR, &D2STR, &D3STR, &STMLR, &STHLR, &STVLR},
               {&D1TTR, &D2TTR, &D3TTR, &TTMLR, nullptr, nullptr}},
              STATNR,
              totalsR,
              summaryR,
              TD1R,
              TD2R,
              TD3R,
              TZMR,
              TZHR,
              TZVR,
              arcon.IVERTR,
              arcon.KWEDR,
              input.ABALFR,
              input.ABAL2R,
              "0415"};
}

void illegalBranch(const char* number) {
  printLine("");
  printLine("");
  printLine(std::string(20, ' ') + " THE PROGRAM WAS TERMINATED DUE TO TAKING AN ILLEGAL BRANCH IN SUBROUTINE " +
            number + "  ");
  printLine("");
  printLine("");
  rcb.status = 0;
}

void setSegment(Half& h, int j, const Terms& t) {
  h.TD1(j) = t.d1;
  h.TD2(j) = t.d2;
  h.TD3(j) = t.d3;
  h.TZM(j) = t.m;
  h.TZH(j) = t.h;
  h.TZV(j) = t.v;
}

void clearSegments(Half& h, int from, int to) {
  for (int j = from; j <= to; ++j) setSegment(h, j, Terms{});
}

// Points 1 .. last of a half's results set to zero (last kept in the table).
void clearPoints(HalfArchTotals& t, int32_t last) {
  if (last > kStationPoints) last = kStationPoints;
  for (int p = 1; p <= last; ++p) {
    t.D1(p) = 0.0f;
    t.D2(p) = 0.0f;
    t.D3(p) = 0.0f;
    t.ZM(p) = 0.0f;
    t.ZH(p) = 0.0f;
    t.ZV(p) = 0.0f;
  }
}

// A load at the abutment: a unit movement of a vertical abutment (or the
// unit rotation), otherwise a unit force or moment applied at point 1.
bool abutmentLoad(Half& h, int32_t K) {
  HalfArchTotals& t = h.T;
  const int32_t n = h.n;
  IABSID = h.right ? 7 : 6;
  bool move;
  if (K <= 2) {
    if (h.IVERT < 0 || (h.IVERT == 0 && h.KWED < 0)) return false;
    move = h.IVERT != 0;
  } else {
    move = h.IVERT == 1 || K == 4;
  }

  if (move) {
    // The half moves as a rigid body with its abutment; it carries nothing.
    for (int p = 1; p <= n; ++p) {
      t.ZM(p) = 0.0f;
      t.ZH(p) = 0.0f;
      t.ZV(p) = 0.0f;
    }
    if (K < 2) {
      t.D2(1) = kUnitMove;
      for (int j = 1; j <= n; ++j) {
        t.D1(j + 1) = 0.0f;
        t.D2(j + 1) = kUnitMove * t.COSA(j);
        t.D3(j + 1) = kUnitMove * t.SINA(j);
      }
    } else if (K == 2) {
      t.D3(1) = -kUnitMove;
      for (int j = 1; j <= n; ++j) {
        t.D1(j + 1) = 0.0f;
        t.D2(j + 1) = kUnitMove * t.SINA(j);
        t.D3(j + 1) = -kUnitMove * t.COSA(j);
      }
    } else {
      t.D1(1) = kUnitRotation;
      for (int j = 1; j <= n; ++j) {
        t.D1(j + 1) = kUnitRotation;
        t.D2(j + 1) = kUnitRotation * t.XAP(j);
        t.D3(j + 1) = kUnitRotation * t.YAP(j);
      }
    }
    return true;
  }

  // A force goes straight into the abutment: the half does not deform.
  if (n < 1) return false;
  const float P = kUnitForce;
  const bool wedge = h.KWED != 0;
  t.ZM(1) = 0.0f;
  t.ZH(1) = 0.0f;
  t.ZV(1) = 0.0f;
  if (K < 2) {
    if (wedge) {
      t.ZH(1) = -P * h.S.SINW;
      t.ZV(1) = P * h.S.COSW;
    } else {
      t.ZV(1) = P;
    }
  } else if (K == 2) {
    if (wedge) {
      t.ZH(1) = -P * h.S.COSW;
      t.ZV(1) = h.right ? P * h.S.SINW : -P * h.S.SINW;
    } else {
      t.ZH(1) = -P;
    }
  } else {
    t.ZM(1) = P;
  }
  IABFOR = 1;
  for (int p = 2; p <= n + 1; ++p) {
    t.D1(p) = 0.0f;
    t.D2(p) = 0.0f;
    t.D3(p) = 0.0f;
  }
  for (int p = 2; p <= n; ++p) {
    t.ZM(p) = 0.0f;
    t.ZH(p) = 0.0f;
    t.ZV(p) = 0.0f;
  }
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
    setSegment(h, 1, T.at(1));
    clearSegments(h, 2, n);
  } else if (L <= n) {
    setSegment(h, L - 1, minus(U.at(L - 1), T.at(L - 1)));
    setSegment(h, L, T.at(L));
    clearSegments(h, 1, L - 2);
    clearSegments(h, L + 1, n);
  } else {
    // The crown point: the right half's frame reverses the tangential and
    // twist load of its crown segment.
    const bool reverse = h.right && dir != 0;
    setSegment(h, n, reverse ? minus(T.at(n), U.at(n)) : minus(U.at(n), T.at(n)));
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
  for (int j = n - 1; j >= 1; --j) {
    t.ZM(j) = h.TZM(j) + t.ZM(j + 1) - t.ZH(j + 1) * h.YSEC(j) + t.ZV(j + 1) * h.XSEC(j);
    t.ZH(j) = h.TZH(j) + t.ZH(j + 1) * h.CSEC(j) + t.ZV(j + 1) * h.SSEC(j);
    t.ZV(j) = h.TZV(j) + t.ZV(j + 1) * h.CSEC(j) - t.ZH(j + 1) * h.SSEC(j);
  }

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
    const float M = t.ZM(j + 1), H = t.ZH(j + 1), V = t.ZV(j + 1);
    float d1, d2, d3;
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
      default:  // rigid: nothing acts on the segment
        d1 = t.D1(j);
        d2 = t.D1(j) * h.XSEC(j) + t.D2(j) * h.CSEC(j) - t.D3(j) * h.SSEC(j);
        d3 = t.D1(j) * h.YSEC(j) + t.D3(j) * h.CSEC(j) + t.D2(j) * h.SSEC(j);
        break;
    }
    t.D1(j + 1) = d1;
    t.D2(j + 1) = d2;
    t.D3(j + 1) = d3;
  }
}

// Abutment reactions and the half's crown terms: the free half's crown
// deflections plus its rigid movement with the yielding abutment.
void crownTerms(Half& h) {
  HalfArchTotals& t = h.T;
  HalfCrownSummary& s = h.S;
  const int N = h.n + 1;
  s.ZMA = t.ZM(1);
  s.ZHA = t.ZH(1);
  s.ZVA = t.ZV(1);
  s.D1C = t.D1(N) + s.ZMA * h.ABALF + s.ZVA * h.ABAL2;
  s.D3C = t.D3(N) + s.ZMA * t.TS(1) + s.ZHA * t.TS(2) + s.ZVA * t.TS(3);
  const float d2 = h.right ? -t.D2(N) : t.D2(N);
  s.D2C = d2 + s.ZMA * t.TS(6) + s.ZHA * t.TS(7) + s.ZVA * t.TS(8);
}

// Steps common to both halves, up to the crown terms. False after an
// illegal branch (message printed, status word 0).
bool solveLoad(Half& h, int32_t& LOADNO, int32_t LKIND) {
  HalfArchTotals& t = h.T;
  const int32_t n = h.n;
  const int32_t L = LOADNO;
  IABFOR = 0;
  LT = LKIND;
  LN = h.right ? L + 19 - n : 20 + n + 1 - L;
  if (n < 0 || n > kStationRows) return false;
  t.D1(1) = 0.0f;
  t.D2(1) = 0.0f;
  t.D3(1) = 0.0f;
  t.ZM(n + 1) = 0.0f;
  t.ZH(n + 1) = 0.0f;
  t.ZV(n + 1) = 0.0f;
  if (h.right) {
    D1L(1) = 0.0f;
    D2L(1) = 0.0f;
    D3L(1) = 0.0f;
    const int32_t nl = stations.NL;
    if (nl >= 0 && nl < kStationPoints) {
      ZML(nl + 1) = 0.0f;
      ZHL(nl + 1) = 0.0f;
      ZVL(nl + 1) = 0.0f;
    }
  }

  if (L < 0) return false;
  if (L == 0) {
    if (!abutmentLoad(h, LKIND)) return false;
  } else {
    const bool uniformLoad = LKIND == 0;
    if (uniformLoad && h.right) {
      // The right half takes the uniform load at its crown point, whatever
      // point was passed, and numbers it so.
      LOADNO = n + 1;
      LN = 20;
    }
    if (LOADNO <= kStationPoints) LSTAT = h.STATN(LOADNO);
    if (n < 1) return false;
    if (uniformLoad) {
      for (int j = 1; j <= n; ++j) setSegment(h, j, h.uniform[0].at(j));
    } else if (!triangularTerms(h, L, LKIND)) {
      return false;
    }
    solveHalf(h, LOADNO, uniformLoad);
  }
  crownTerms(h);
  return true;
}

}  // namespace

void DS0413(int32_t& LOADNO, int32_t& LKIND) {
  Half h = leftHalf();
  if (!solveLoad(h, LOADNO, LKIND)) {
    illegalBranch(h.number);
    return;
  }
  const int32_t n = h.n;
  const int32_t L = LOADNO;
  CD1 = D1CL;
  CD2 = D2CL;
  CD3 = D3CL;
  if (rcb.isym < 0) {
    illegalBranch(h.number);
    return;
  }
  if (rcb.isym != 0) {
    // Symmetric arch: the loads act on both halves in mirror image.
    if (LKIND <= 1) {
      CD2 = 0.0f;
    } else if (L < n + 1) {
      CD2 = 0.0f;
    } else if (L == n + 1) {
      CD1 = 0.0f;
      CD3 = 0.0f;
    } else {
      illegalBranch(h.number);
      return;
    }
  } else if (L < n + 1) {
    // A load on the left half alone: the right half is unloaded.
    clearPoints(totalsR, stations.NR + 1);
    ZMAR = 0.0f;
    ZHAR = 0.0f;
    ZVAR = 0.0f;
  } else if (L == n + 1) {
    // The left part of the crown-point or uniform load: kept for DS0415.
    for (int p = 1; p <= n; ++p) {
      TD1L(p) = D1L(p + 1);
      TD2L(p) = D2L(p + 1);
      TD3L(p) = D3L(p + 1);
      TZML(p) = ZML(p);
      TZHL(p) = ZHL(p);
      TZVL(p) = ZVL(p);
    }
  } else {
    illegalBranch(h.number);
    return;
  }
  rcb.status = 1;
}

void DS0415(int32_t& LOADNO, int32_t& LKIND) {
  Half h = rightHalf();
  if (!solveLoad(h, LOADNO, LKIND)) {
    illegalBranch(h.number);
    return;
  }
  const int32_t n = h.n;
  const int32_t L = LOADNO;
  if (L < n + 1) {
    // A load on the right half alone: the left half is unloaded.
    clearPoints(totalsL, stations.NL + 1);
    ZMAL = 0.0f;
    ZHAL = 0.0f;
    ZVAL = 0.0f;
    CD1 = D1CR;
    CD2 = D2CR;
    CD3 = D3CR;
  } else if (L == n + 1) {
    // The crown-point or uniform load: the left results kept by DS0413
    // come back, and the crown load terms are the two halves' sums.
    int32_t nl = stations.NL;
    if (nl > kStationRows) nl = kStationRows;
    for (int p = 1; p <= nl; ++p) {
      ZML(p) = TZML(p);
      ZHL(p) = TZHL(p);
      ZVL(p) = TZVL(p);
      D1L(p + 1) = TD1L(p);
      D2L(p + 1) = TD2L(p);
      D3L(p + 1) = TD3L(p);
    }
    CD1 = D1CL + D1CR;
    CD2 = D2CL + D2CR;
    CD3 = D3CL + D3CR;
  } else {
    illegalBranch(h.number);
    return;
  }
  rcb.status = 1;
}

}  // namespace korva::link4
