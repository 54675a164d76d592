// Half-arch station tables: the merge of a pending piece into the current
// section (DS0405) and the store of the current section as a row (DS0404).
#include "arch/arch_stations.h"

#include <string>

#include "arch/arch_control.h"
#include "common/listing.h"
#include "common/run_control.h"
#include "common/units.h"

namespace korva::link4 {

namespace {

using Member = StationTable StationTables::*;

// The 47 tables of each half in entry order.
constexpr Member kLeft[kRowValues] = {
    &StationTables::A1L,    &StationTables::B1L,   &StationTables::C1L,    &StationTables::B3L,
    &StationTables::B2L,    &StationTables::C2L,   &StationTables::D1TLDL, &StationTables::D2TLDL,
    &StationTables::D3TLDL, &StationTables::D1RUL, &StationTables::D2RUL,  &StationTables::D3RUL,
    &StationTables::D1RTL,  &StationTables::D2RTL, &StationTables::D3RTL,  &StationTables::D1SUL,
    &StationTables::D2SUL,  &StationTables::D3SUL, &StationTables::D1STL,  &StationTables::D2STL,
    &StationTables::D3STL,  &StationTables::D1TUL, &StationTables::D2TUL,  &StationTables::D3TUL,
    &StationTables::D1TTL,  &StationTables::D2TTL, &StationTables::D3TTL,  &StationTables::RUMLL,
    &StationTables::RUHLL,  &StationTables::RUVLL, &StationTables::RTMLL,  &StationTables::RTHLL,
    &StationTables::RTVLL,  &StationTables::SUMLL, &StationTables::SUHLL,  &StationTables::SUVLL,
    &StationTables::STMLL,  &StationTables::STHLL, &StationTables::STVLL,  &StationTables::TUMLL,
    &StationTables::TTMLL,  &StationTables::XSECL, &StationTables::YSECL,  &StationTables::SSECL,
    &StationTables::CSECL,  &StationTables::ZLREL, &StationTables::ZLROL};

constexpr Member kRight[kRowValues] = {
    &StationTables::A1R,    &StationTables::B1R,   &StationTables::C1R,    &StationTables::B3R,
    &StationTables::B2R,    &StationTables::C2R,   &StationTables::D1TLDR, &StationTables::D2TLDR,
    &StationTables::D3TLDR, &StationTables::D1RUR, &StationTables::D2RUR,  &StationTables::D3RUR,
    &StationTables::D1RTR,  &StationTables::D2RTR, &StationTables::D3RTR,  &StationTables::D1SUR,
    &StationTables::D2SUR,  &StationTables::D3SUR, &StationTables::D1STR,  &StationTables::D2STR,
    &StationTables::D3STR,  &StationTables::D1TUR, &StationTables::D2TUR,  &StationTables::D3TUR,
    &StationTables::D1TTR,  &StationTables::D2TTR, &StationTables::D3TTR,  &StationTables::RUMLR,
    &StationTables::RUHLR,  &StationTables::RUVLR, &StationTables::RTMLR,  &StationTables::RTHLR,
    &StationTables::RTVLR,  &StationTables::SUMLR, &StationTables::SUHLR,  &StationTables::SUVLR,
    &StationTables::STMLR,  &StationTables::STHLR, &StationTables::STVLR,  &StationTables::TUMLR,
    &StationTables::TTMLR,  &StationTables::XSECR, &StationTables::YSECR,  &StationTables::SSECR,
    &StationTables::CSECR,  &StationTables::ZLRER, &StationTables::ZLROR};

Member memberOf(const Member (&tables)[kRowValues], int k) {
  if (k < 1 || k > kRowValues) tableOverrun("STATION TABLE", k, kRowValues);
  return tables[k - 1];
}

// One load case of the merge: the pending piece's moment, forces and
// deflections and the current section's, carried into one row.
struct LoadInput {
  double M, H, V, d1, d2, d3;
};

// The pending piece's flexibilities seen at the current section's crown-side
// point, and the current section's geometry.
struct MergeFrame {
  double x, y, s, co;     // current XSEC, YSEC, SSEC, CSEC
  double xp, yp, sp, cp;  // pending XSEC, YSEC, SSEC, CSEC
  double A1p, B1p, C1p;
  double b, q, bx, cx, by, cy;
};

// Moment and forces at the pending piece's abutment-side point, and the
// deflections of the current section's crown-side point.
LoadInput combine(const MergeFrame& f, const LoadInput& p, const LoadInput& c) {
  LoadInput r;
  r.M = p.M + c.M - c.H * f.yp + c.V * f.xp;
  r.H = p.H + c.H * f.cp + c.V * f.sp;
  r.V = p.V - c.H * f.sp + c.V * f.cp;
  r.d1 = p.d1 + c.d1 + f.A1p * c.M - f.B1p * c.H + f.C1p * c.V;
  r.d2 = c.d2 + p.d1 * f.x + p.d2 * f.co - p.d3 * f.s + f.q * c.M - f.bx * c.H + f.cx * c.V;
  r.d3 = c.d3 + p.d1 * f.y + p.d2 * f.s + p.d3 * f.co + f.b * c.M - f.by * c.H + f.cy * c.V;
  return r;
}

// The six values of a load case: ML, HL, VL at entries m, m+1, m+2 (the
// twist cases have no forces: h < 0) and D1, D2, D3 at entries d to d+2.
LoadInput loadAt(const RowValues& v, int m, int h, int d) {
  LoadInput r;
  r.M = v(m);
  r.H = h > 0 ? v(h) : 0.0;
  r.V = h > 0 ? v(h + 1) : 0.0;
  r.d1 = v(d);
  r.d2 = v(d + 1);
  r.d3 = v(d + 2);
  return r;
}

void storeLoad(RowValues& v, int m, int h, int d, const LoadInput& r) {
  v(m) = r.M;
  if (h > 0) {
    v(h) = r.H;
    v(h + 1) = r.V;
  }
  v(d) = r.d1;
  v(d + 1) = r.d2;
  v(d + 2) = r.d3;
}

// Pending input of a triangular case: w times the uniform plus (1 - w)
// times the triangular values; current input: w times the triangular.
LoadInput blend(double w, const LoadInput& uniform, const LoadInput& triangular) {
  const double v = 1.0 - w;
  return {w * uniform.M + v * triangular.M,   w * uniform.H + v * triangular.H,   w * uniform.V + v * triangular.V,
          w * uniform.d1 + v * triangular.d1, w * uniform.d2 + v * triangular.d2, w * uniform.d3 + v * triangular.d3};
}

LoadInput scaled(double w, const LoadInput& a) { return {w * a.M, w * a.H, w * a.V, w * a.d1, w * a.d2, w * a.d3}; }

// Share of the current section in a triangular load over both pieces. Two
// pieces without length carry no triangular load to share: the whole weight
// stays with the current section rather than dividing zero by zero.
double currentShare(double lc, double lp) {
  const double sum = lc + lp;
  if (sum == 0.0) return 1.0;
  return lc / sum;
}

}  // namespace

StationTable& StationTables::leftTable(int k) { return this->*memberOf(kLeft, k); }
StationTable& StationTables::rightTable(int k) { return this->*memberOf(kRight, k); }
const StationTable& StationTables::leftTable(int k) const { return this->*memberOf(kLeft, k); }
const StationTable& StationTables::rightTable(int k) const { return this->*memberOf(kRight, k); }

void DS0405(StationTables& stations) {
  namespace z = zdat;
  const RowValues c = stations.ZDATI;   // current section, before the merge
  const RowValues& p = stations.ZDATT;  // pending piece
  RowValues& r = stations.ZDATI;

  MergeFrame f;
  f.x = c(z::XSEC);
  f.y = c(z::YSEC);
  f.s = c(z::SSEC);
  f.co = c(z::CSEC);
  f.xp = p(z::XSEC);
  f.yp = p(z::YSEC);
  f.sp = p(z::SSEC);
  f.cp = p(z::CSEC);
  const double x = f.x, y = f.y, s = f.s, co = f.co;

  // Temperature terms.
  r(z::D1TLD) = c(z::D1TLD) + p(z::D1TLD);
  r(z::D2TLD) = c(z::D2TLD) + p(z::D1TLD) * x + p(z::D2TLD) * co - p(z::D3TLD) * s;
  r(z::D3TLD) = c(z::D3TLD) + p(z::D1TLD) * y + p(z::D2TLD) * s + p(z::D3TLD) * co;

  // Arch constants: the pending piece's flexibilities carried to the
  // current section's crown-side point.
  const double A1p = p(z::A1), B1p = p(z::B1), C1p = p(z::C1);
  const double B3p = p(z::B3), B2p = p(z::B2), C2p = p(z::C2);
  const double b = A1p * y + B1p * co + C1p * s;
  const double q = A1p * x - B1p * s + C1p * co;
  r(z::A1) = c(z::A1) + A1p;
  r(z::B1) = c(z::B1) + b;
  r(z::C1) = c(z::C1) + q;
  r(z::B3) = c(z::B3) + (2.0 * b - A1p * y) * y + 2.0 * B2p * s * co + B3p * co * co + C2p * s * s;
  r(z::B2) = c(z::B2) + b * x + (C1p * co - B1p * s) * y + B2p * (co * co - s * s) + s * co * (C2p - B3p);
  r(z::C2) = c(z::C2) + (2.0 * q - A1p * x) * x - 2.0 * B2p * s * co + B3p * s * s + C2p * co * co;
  f.A1p = A1p;
  f.B1p = B1p;
  f.C1p = C1p;
  f.b = b;
  f.q = q;
  f.bx = B1p * x - B3p * s + B2p * co;
  f.cx = C1p * x - B2p * s + C2p * co;
  f.by = B1p * y + B3p * co + B2p * s;
  f.cy = C1p * y + B2p * co + C2p * s;

  // Uniform radial load.
  const LoadInput pRU = loadAt(p, z::RUML, z::RUHL, z::D1RU);
  storeLoad(r, z::RUML, z::RUHL, z::D1RU, combine(f, pRU, loadAt(c, z::RUML, z::RUHL, z::D1RU)));

  // Triangular radial load, shared along LRE.
  double w = currentShare(c(z::ZLRE), p(z::ZLRE));
  r(z::ZLRE) = c(z::ZLRE) + p(z::ZLRE);
  {
    const LoadInput pRT = loadAt(p, z::RTML, z::RTHL, z::D1RT);
    const LoadInput cRT = loadAt(c, z::RTML, z::RTHL, z::D1RT);
    storeLoad(r, z::RTML, z::RTHL, z::D1RT, combine(f, blend(w, pRU, pRT), scaled(w, cRT)));
  }

  // Tangential and twist loads: complete analysis only.
  if (rcb.ianal > 2) {
    const LoadInput pSU = loadAt(p, z::SUML, z::SUHL, z::D1SU);
    storeLoad(r, z::SUML, z::SUHL, z::D1SU, combine(f, pSU, loadAt(c, z::SUML, z::SUHL, z::D1SU)));

    w = currentShare(c(z::ZLRO), p(z::ZLRO));
    r(z::ZLRO) = c(z::ZLRO) + p(z::ZLRO);
    const LoadInput pST = loadAt(p, z::STML, z::STHL, z::D1ST);
    const LoadInput cST = loadAt(c, z::STML, z::STHL, z::D1ST);
    storeLoad(r, z::STML, z::STHL, z::D1ST, combine(f, blend(w, pSU, pST), scaled(w, cST)));

    // Twist: moments only, the triangular case with the tangential weight.
    const LoadInput pTU = loadAt(p, z::TUML, -1, z::D1TU);
    storeLoad(r, z::TUML, -1, z::D1TU, combine(f, pTU, loadAt(c, z::TUML, -1, z::D1TU)));
    const LoadInput pTT = loadAt(p, z::TTML, -1, z::D1TT);
    const LoadInput cTT = loadAt(c, z::TTML, -1, z::D1TT);
    storeLoad(r, z::TTML, -1, z::D1TT, combine(f, blend(w, pTU, pTT), scaled(w, cTT)));
  }

  // Chord geometry of the merged row.
  r(z::XSEC) = x + f.xp * co - f.yp * s;
  r(z::YSEC) = y + f.yp * co + f.xp * s;
  r(z::SSEC) = f.sp * co + f.cp * s;
  r(z::CSEC) = f.cp * co - s * f.sp;
}

void DS0404(Work& w, int32_t ID) {
  if (ID < 1 || ID > kStationRows) {
    // More stored sections than the tables hold.
    illegalBranchNotice(" THE JOB WAS TERMINATED DUE TO TAKING AN ILLEGAL BRANCH IN SUBROUTINE 0404 ");
    rcb.status = 0;
    return;
  }
  const bool left = w.archctl.ISIDE == 0;
  for (int k = 1; k <= kRowValues; ++k) {
    StationTable& t = left ? w.stations.leftTable(k) : w.stations.rightTable(k);
    t(ID) = w.stations.ZDATI(k);
  }
}

}  // namespace korva::link4
