// The steps of a half-arch unit-load solution that the distributed and the
// concentrated loading share.
#include "arch/half_arch.h"

namespace korva::link4 {

namespace {

constexpr double kUnitMove = 0.01;        // unit radial or tangential movement, ft
constexpr double kUnitRotation = 0.0001;  // unit rotation, radians

// The load tables of one case, by their entries in a row of the station
// tables (twist: no thrust or shear).
LoadTables loadTables(const StationTables& st, int side, int d1, int m, bool forces) {
  // Each group of three tables is found by consecutive entry numbers, so the D1, D2, D3 and the M,
  // H, V tables must stay adjacent in that order. Without forces the last two pointers are null,
  // which LoadTables::at reads as zero thrust and shear.
  return LoadTables{&st.table(side, d1),     &st.table(side, d1 + 1), &st.table(side, d1 + 2), &st.table(side, m),
                    forces ? &st.table(side, m + 1) : nullptr, forces ? &st.table(side, m + 2) : nullptr};
}

}  // namespace

HalfArch halfArch(Work& w, int side) {
  namespace z = zdat;
  const StationTables& st = w.stations;
  const bool right = side != 0;
  // The initializers follow the member order of HalfArch. Many neighbours share a type, so a
  // swapped pair would still compile. The tables and totals are bound by reference into w, which
  // must outlive the result; IVERT, KWED, ABALF and ABAL2 are copies.
  return HalfArch{side,
                  right,
                  right ? st.NR : st.NL,
                  st.table(side, z::A1),
                  st.table(side, z::B1),
                  st.table(side, z::C1),
                  st.table(side, z::B2),
                  st.table(side, z::B3),
                  st.table(side, z::C2),
                  st.table(side, z::XSEC),
                  st.table(side, z::YSEC),
                  st.table(side, z::SSEC),
                  st.table(side, z::CSEC),
                  {loadTables(st, side, z::D1RU, z::RUML, true), loadTables(st, side, z::D1SU, z::SUML, true),
                   loadTables(st, side, z::D1TU, z::TUML, false)},
                  {loadTables(st, side, z::D1RT, z::RTML, true), loadTables(st, side, z::D1ST, z::STML, true),
                   loadTables(st, side, z::D1TT, z::TTML, false)},
                  right ? st.STATNR : st.STATNL,
                  right ? w.totalsR : w.totalsL,
                  right ? w.summaryR : w.summaryL,
                  right ? w.currentLoad.TD1R : w.currentLoad.TD1L,
                  right ? w.currentLoad.TD2R : w.currentLoad.TD2L,
                  right ? w.currentLoad.TD3R : w.currentLoad.TD3L,
                  right ? w.currentLoad.TZMR : w.currentLoad.TZML,
                  right ? w.currentLoad.TZHR : w.currentLoad.TZHL,
                  right ? w.currentLoad.TZVR : w.currentLoad.TZVL,
                  right ? w.arcon.IVERTR : w.arcon.IVERTL,
                  right ? w.arcon.KWEDR : w.arcon.KWEDL,
                  right ? w.input.ABALFR : w.input.ABALFL,
                  right ? w.input.ABAL2R : w.input.ABAL2L};
}

void setLoadTerms(HalfArch& h, int j, const Terms& t) {
  h.TD1(j) = t.d1;
  h.TD2(j) = t.d2;
  h.TD3(j) = t.d3;
  h.TZM(j) = t.m;
  h.TZH(j) = t.h;
  h.TZV(j) = t.v;
}

// With n = 5, left points 1 to 6 get numbers 25 down to 20 and right points 1 to 6 get 15 up to
// 20, so both halves give the crown point the same number.
int32_t loadNumber(const HalfArch& h, int32_t L) { return h.right ? L + 19 - h.n : 20 + h.n + 1 - L; }

void startLoad(Work& w, HalfArch& h) {
  HalfArchTotals& t = h.T;
  const int32_t n = h.n;
  t.D1(1) = 0.0;
  t.D2(1) = 0.0;
  t.D3(1) = 0.0;
  t.ZM(n + 1) = 0.0;
  t.ZH(n + 1) = 0.0;
  t.ZV(n + 1) = 0.0;
  if (h.right) {
    // These end values are the ones keepLeftCrownPart does not copy, so they are set here before
    // restoreLeftCrownPart fills in the rest.
    w.totalsL.D1(1) = 0.0;
    w.totalsL.D2(1) = 0.0;
    w.totalsL.D3(1) = 0.0;
    const int32_t nl = w.stations.NL;
    // solveLoad checks the range of the right half's own n only; this test keeps nl + 1 within the
    // point tables.
    if (nl >= 0 && nl < kStationPoints) {
      w.totalsL.ZM(nl + 1) = 0.0;
      w.totalsL.ZH(nl + 1) = 0.0;
      w.totalsL.ZV(nl + 1) = 0.0;
    }
  }
}

void abutmentMovement(HalfArch& h, int32_t kind) {
  HalfArchTotals& t = h.T;
  const int32_t n = h.n;
  // Zero force at point 1 also means that crownTerms adds no yielding to the movement. Point n + 1
  // is already zero from startLoad.
  for (int p = 1; p <= n; ++p) {
    t.ZM(p) = 0.0;
    t.ZH(p) = 0.0;
    t.ZV(p) = 0.0;
  }
  if (kind < 2) {
    t.D2(1) = kUnitMove;
    for (int j = 1; j <= n; ++j) {
      t.D1(j + 1) = 0.0;
      // Each point is resolved directly from the abutment movement, not from the point before it.
      // With COSA 0.8 and SINA 0.6, D2 is 0.008 and D3 is 0.006, still 0.01 in total.
      t.D2(j + 1) = kUnitMove * t.COSA(j);
      t.D3(j + 1) = kUnitMove * t.SINA(j);
    }
  } else if (kind == 2) {
    t.D3(1) = -kUnitMove;
    for (int j = 1; j <= n; ++j) {
      t.D1(j + 1) = 0.0;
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
}

void abutmentForce(HalfArch& h, int32_t kind, double P) {
  HalfArchTotals& t = h.T;
  const int32_t n = h.n;
  const bool wedge = h.KWED != 0;
  // All three are cleared first because each branch below sets only the components its force has.
  t.ZM(1) = 0.0;
  t.ZH(1) = 0.0;
  t.ZV(1) = 0.0;
  if (kind < 2) {
    if (wedge) {
      // The wedge splits P without changing its size: for P = 1000, SINW 0.6 and COSW 0.8, the
      // thrust is -600 and the shear 800.
      t.ZH(1) = -P * h.S.SINW;
      t.ZV(1) = P * h.S.COSW;
    } else {
      t.ZV(1) = P;
    }
  } else if (kind == 2) {
    if (wedge) {
      t.ZH(1) = -P * h.S.COSW;
      t.ZV(1) = h.right ? P * h.S.SINW : -P * h.S.SINW;
    } else {
      t.ZH(1) = -P;
    }
  } else {
    t.ZM(1) = P;  // the wedge plays no part in the twist moment
  }
  IABFOR() = 1;
  // The half's own deflections stay zero, so its crown terms come wholly from the yielding that
  // crownTerms derives from the forces at point 1.
  for (int p = 2; p <= n + 1; ++p) {
    t.D1(p) = 0.0;
    t.D2(p) = 0.0;
    t.D3(p) = 0.0;
  }
  for (int p = 2; p <= n; ++p) {
    t.ZM(p) = 0.0;
    t.ZH(p) = 0.0;
    t.ZV(p) = 0.0;
  }
}

void carryForces(HalfArch& h, int32_t top) {
  HalfArchTotals& t = h.T;
  // Runs downward because each point reads the finished values at j + 1; the caller must have set
  // point top + 1. A top of 0 does nothing.
  for (int j = top; j >= 1; --j) {
    t.ZM(j) = h.TZM(j) + t.ZM(j + 1) - t.ZH(j + 1) * h.YSEC(j) + t.ZV(j + 1) * h.XSEC(j);
    // Thrust and shear are turned through the segment's angle: 100 and 50 with CSEC 0.8 and SSEC
    // 0.6 become 110 and -20 before the segment's own load is added.
    t.ZH(j) = h.TZH(j) + t.ZH(j + 1) * h.CSEC(j) + t.ZV(j + 1) * h.SSEC(j);
    t.ZV(j) = h.TZV(j) + t.ZV(j + 1) * h.CSEC(j) - t.ZH(j + 1) * h.SSEC(j);
  }
}

Carry rigidCarry(const HalfArch& h, int32_t j) {
  const HalfArchTotals& t = h.T;
  // The rotation is unchanged but shifts the far end by D1 times XSEC and YSEC, while D2 and D3
  // are turned into the next point's directions. Point j must already be solved.
  return {t.D1(j), t.D1(j) * h.XSEC(j) + t.D2(j) * h.CSEC(j) - t.D3(j) * h.SSEC(j),
          t.D1(j) * h.YSEC(j) + t.D3(j) * h.CSEC(j) + t.D2(j) * h.SSEC(j)};
}

void crownTerms(HalfArch& h) {
  HalfArchTotals& t = h.T;
  HalfCrownSummary& s = h.S;
  const int N = h.n + 1;
  s.ZMA = t.ZM(1);
  s.ZHA = t.ZH(1);
  s.ZVA = t.ZV(1);
  s.D1C = t.D1(N) + s.ZMA * h.ABALF + s.ZVA * h.ABAL2;
  // Only the carried deflection changes sign for the right half; the yielding terms are added as
  // they stand.
  const double d2 = h.right ? -t.D2(N) : t.D2(N);
  s.D2C = d2 + s.ZMA * t.TS(6) + s.ZHA * t.TS(7) + s.ZVA * t.TS(8);
  s.D3C = t.D3(N) + s.ZMA * t.TS(1) + s.ZHA * t.TS(2) + s.ZVA * t.TS(3);
}

void keepLeftCrownPart(Work& w, int32_t nl) {
  if (nl > kStationRows) nl = kStationRows;
  for (int p = 1; p <= nl; ++p) {
    // Deflections are taken from p + 1 and forces from p, skipping the fixed abutment and the free
    // crown. This overwrites the left load terms, so it must follow the left solution.
    w.currentLoad.TD1L(p) = w.totalsL.D1(p + 1);
    w.currentLoad.TD2L(p) = w.totalsL.D2(p + 1);
    w.currentLoad.TD3L(p) = w.totalsL.D3(p + 1);
    w.currentLoad.TZML(p) = w.totalsL.ZM(p);
    w.currentLoad.TZHL(p) = w.totalsL.ZH(p);
    w.currentLoad.TZVL(p) = w.totalsL.ZV(p);
  }
}

void restoreLeftCrownPart(Work& w, int32_t nl) {
  if (nl > kStationRows) nl = kStationRows;
  for (int p = 1; p <= nl; ++p) {
    // The right half's solution writes its load terms to the right arrays, so the kept values
    // survive it; another left load in between would replace them.
    w.totalsL.ZM(p) = w.currentLoad.TZML(p);
    w.totalsL.ZH(p) = w.currentLoad.TZHL(p);
    w.totalsL.ZV(p) = w.currentLoad.TZVL(p);
    w.totalsL.D1(p + 1) = w.currentLoad.TD1L(p);
    w.totalsL.D2(p + 1) = w.currentLoad.TD2L(p);
    w.totalsL.D3(p + 1) = w.currentLoad.TD3L(p);
  }
}

void clearHalfResults(Work& w, int side, int32_t n) {
  HalfArchTotals& t = side == 0 ? w.totalsL : w.totalsR;
  HalfCrownSummary& s = side == 0 ? w.summaryL : w.summaryR;
  int32_t last = n + 1;
  // The limit holds the loop within the tables for a large n; a negative n clears no points.
  if (last > kStationPoints) last = kStationPoints;
  for (int p = 1; p <= last; ++p) {
    t.D1(p) = 0.0;
    t.D2(p) = 0.0;
    t.D3(p) = 0.0;
    t.ZM(p) = 0.0;
    t.ZH(p) = 0.0;
    t.ZV(p) = 0.0;
  }
  // D1C, D2C and D3C keep their old values; for a load on one half alone, DS0413 and DS0415 take
  // the crown terms from the loaded half.
  s.ZMA = 0.0;
  s.ZHA = 0.0;
  s.ZVA = 0.0;
}

}  // namespace korva::link4
