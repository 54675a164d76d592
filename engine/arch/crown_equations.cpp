// Basic arch data and crown equations (DS0406): the station rows of each
// half carried from the abutment to the crown, the crown equations of the
// arch, its load count and its record on the unit-load tape.
#include "arch/crown_equations.h"

#include <cmath>
#include <string>

#include "arch/arch_constants.h"
#include "arch/arch_control.h"
#include "arch/arch_input.h"
#include "arch/arch_stations.h"
#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"
#include "tapes/unit_load_tape.h"

namespace korva::link4 {

namespace {

using fmt::E;
using fmt::I;
using fmt::X;

// The abutment constants of one half.
struct AbutmentConstants {
  double alfa;   // rotation per unit moment
  double alfa2;  // rotation per unit force across the axis
  double beta;   // displacement along the axis per unit force along it
  double gamma;  // displacement across the axis per unit force across it
};

AbutmentConstants leftConstants(const Work& w) {
  const ArchInput& in = w.input;
  return {in.ABALFL, in.ABAL2L, in.ABBETL, in.ABGAML};
}

AbutmentConstants rightConstants(const Work& w) {
  const ArchInput& in = w.input;
  return {in.ABALFR, in.ABAL2R, in.ABBETR, in.ABGAMR};
}

bool rowsFit(int32_t n) { return n >= 1 && n <= kStationRows; }

void illegalBranch() {
  illegalBranchNotice(" THE JOB WAS TERMINATED DUE TO TAKING AN ILLEGAL BRANCH IN SUBROUTINE 0406 ");
}

// One row of the basic arch data: six values to a line, each line
// beginning with the label again; the values single, as every listing of
// link 4 holds them.
void printRow(const char* label, const double* v, int n) {
  for (int first = 0; first < n; first += 6) {
    std::string s = X(2) + label;
    for (int k = first; k < n && k < first + 6; ++k) s += E(single(v[k]), 15, 8) + ",  ";
    printLine(s);
  }
}

void printHalf(int32_t side, int32_t n, const HalfArchTotals& t) {
  DPAGE(n <= 6 ? 20 : 34);
  printLine("");
  printLine(X(35) + (side == 0 ? "*** BASIC ARCH DATA----LEFT SIDE ***" : "*** BASIC ARCH DATA---RIGHT SIDE ***"));
  printLine("");
  printRow(" XOP=", t.XOP.data(), n);
  printRow(" YOP=", t.YOP.data(), n);
  printRow("SINO=", t.SINO.data(), n);
  printRow("COSO=", t.COSO.data(), n);
  printRow(" XAP=", t.XAP.data(), n);
  printRow(" YAP=", t.YAP.data(), n);
  printRow("SINA=", t.SINA.data(), n);
  printRow("COSA=", t.COSA.data(), n);
  printRow(" A1T=", t.A1T.data(), n);
  printRow(" B1T=", t.B1T.data(), n);
  printRow(" C1T=", t.C1T.data(), n);
  printRow(" B2T=", t.B2T.data(), n);
  printRow(" C2T=", t.C2T.data(), n);
  printRow(" B3T=", t.B3T.data(), n);
  printRow("  TS=", t.TS.data(), 10);
}

// Carries the n rows of one half (side 0 left, 1 right) from the abutment
// to the crown: running totals, abutment and crown coordinates, the
// temperature-load terms, the crown summary and the abutment-constant
// terms; prints the half when control digit 19 is positive. n is within
// 1..18.
// The running totals, coordinates and abutment terms of a half of n rows
// are all numbers within the range of a real.
bool dataFinite(const HalfArchTotals& t, int32_t n) {
  for (int32_t j = 1; j <= n; ++j) {
    for (double v : {t.A1T(j), t.B1T(j), t.C1T(j), t.B3T(j), t.B2T(j), t.C2T(j), t.XAP(j), t.YAP(j), t.SINA(j),
                     t.COSA(j), t.XOP(j), t.YOP(j), t.SINO(j), t.COSO(j)})
      if (!withinSingle(v)) return false;
  }
  for (int k = 1; k <= 10; ++k)
    if (!withinSingle(t.TS(k))) return false;
  return true;
}

bool halfToCrown(Work& w, int32_t side, int32_t n, const AbutmentConstants& ab, HalfArchTotals& t,
                 HalfCrownSummary& sum) {
  namespace z = zdat;
  const StationTables& st = w.stations;
  const StationTable& A1 = st.table(side, z::A1);
  const StationTable& B1 = st.table(side, z::B1);
  const StationTable& C1 = st.table(side, z::C1);
  const StationTable& B3 = st.table(side, z::B3);
  const StationTable& B2 = st.table(side, z::B2);
  const StationTable& C2 = st.table(side, z::C2);
  const StationTable& D1TLD = st.table(side, z::D1TLD);
  const StationTable& D2TLD = st.table(side, z::D2TLD);
  const StationTable& D3TLD = st.table(side, z::D3TLD);
  const StationTable& XSEC = st.table(side, z::XSEC);
  const StationTable& YSEC = st.table(side, z::YSEC);
  const StationTable& SSEC = st.table(side, z::SSEC);
  const StationTable& CSEC = st.table(side, z::CSEC);

  // Start: the temperature load has no statics; row 1 as it stands.
  t.D1(1) = 0.0;
  t.D2(1) = 0.0;
  t.D3(1) = 0.0;
  t.ZM(n + 1) = 0.0;
  t.ZH(n + 1) = 0.0;
  t.ZV(n + 1) = 0.0;
  t.ZM(1) = 0.0;
  t.ZH(1) = 0.0;
  t.ZV(1) = 0.0;
  t.A1T(1) = A1(1);
  t.B1T(1) = B1(1);
  t.C1T(1) = C1(1);
  t.B3T(1) = B3(1);
  t.B2T(1) = B2(1);
  t.C2T(1) = C2(1);
  t.XAP(1) = XSEC(1);
  t.YAP(1) = YSEC(1);
  t.SINA(1) = SSEC(1);
  t.COSA(1) = CSEC(1);
  t.D1(2) = D1TLD(1);
  t.D2(2) = D2TLD(1);
  t.D3(2) = D3TLD(1);

  // Abutment to crown: the totals of rows 1..j-1 turned and shifted into
  // the frame of point j + 1, plus row j.
  for (int32_t j = 2; j <= n; ++j) {
    const double c = CSEC(j);
    const double s = SSEC(j);
    const double x = XSEC(j);
    const double y = YSEC(j);
    const double a1 = t.A1T(j - 1);
    const double b1 = t.B1T(j - 1);
    const double c1 = t.C1T(j - 1);
    const double b3 = t.B3T(j - 1);
    const double b2 = t.B2T(j - 1);
    const double c2 = t.C2T(j - 1);

    t.A1T(j) = a1 + A1(j);
    const double u = b1 * c + c1 * s;
    const double v = c1 * c - b1 * s;
    const double p = u + a1 * y;
    const double q = v + a1 * x;
    t.B1T(j) = p + B1(j);
    t.C1T(j) = q + C1(j);
    t.B2T(j) = p * x + v * y + b2 * (c * c - s * s) + (c2 - b3) * s * c + B2(j);
    t.B3T(j) = (p + u) * y + 2.0 * b2 * s * c + b3 * c * c + c2 * s * s + B3(j);
    t.C2T(j) = (q + v) * x - 2.0 * b2 * s * c + b3 * s * s + c2 * c * c + C2(j);

    t.D1(j + 1) = t.D1(j) + D1TLD(j);
    t.D2(j + 1) = t.D1(j) * x + t.D2(j) * c - t.D3(j) * s + D2TLD(j);
    t.D3(j + 1) = t.D1(j) * y + t.D2(j) * s + t.D3(j) * c + D3TLD(j);
    t.ZM(j) = 0.0;
    t.ZH(j) = 0.0;
    t.ZV(j) = 0.0;

    t.XAP(j) = t.XAP(j - 1) * c - t.YAP(j - 1) * s + x;
    t.YAP(j) = t.YAP(j - 1) * c + t.XAP(j - 1) * s + y;
    t.SINA(j) = t.SINA(j - 1) * c + t.COSA(j - 1) * s;
    t.COSA(j) = t.COSA(j - 1) * c - t.SINA(j - 1) * s;
  }

  // The abutment and the half's constants seen from the crown.
  sum.XA = t.XAP(n);
  sum.YA = t.YAP(n);
  sum.SA = t.SINA(n);
  sum.CA = t.COSA(n);
  sum.A1C = t.A1T(n);
  sum.B1C = t.B1T(n);
  sum.C1C = t.C1T(n);
  sum.B3C = t.B3T(n);
  sum.B2C = t.B2T(n);
  sum.C2C = t.C2T(n);

  // Every point seen from the crown: the lever arms of the crown forces.
  t.XOP(1) = t.XAP(n);
  t.YOP(1) = t.YAP(n);
  t.SINO(1) = t.SINA(n);
  t.COSO(1) = t.COSA(n);
  for (int32_t j = 2; j <= n; ++j) {
    const double c = CSEC(j - 1);
    const double s = SSEC(j - 1);
    const double x = XSEC(j - 1);
    const double y = YSEC(j - 1);
    t.SINO(j) = t.SINO(j - 1) * c - t.COSO(j - 1) * s;
    t.COSO(j) = t.COSO(j - 1) * c + t.SINO(j - 1) * s;
    t.XOP(j) = t.XOP(j - 1) - x * t.COSO(j) + y * t.SINO(j);
    t.YOP(j) = t.YOP(j - 1) - y * t.COSO(j) - x * t.SINO(j);
  }

  // The first load's terms at the crown and its statics at the abutment.
  sum.D1C = t.D1(n + 1);
  sum.D2C = t.D2(n + 1);
  sum.D3C = t.D3(n + 1);
  sum.ZMA = t.ZM(1);
  sum.ZHA = t.ZH(1);
  sum.ZVA = t.ZV(1);

  // Abutment-constant terms; the right half's x coordinates are mirrored.
  const double xa = sum.XA;
  const double ya = sum.YA;
  const double sa = sum.SA;
  const double ca = sum.CA;
  const double m = side == 0 ? 1.0 : -1.0;
  t.TS(1) = ab.alfa * ya;
  t.TS(2) = -ab.beta * ca;
  t.TS(3) = ab.gamma * sa;
  t.TS(4) = ab.alfa2 * sa;
  t.TS(5) = ab.alfa2 * ya;
  t.TS(6) = m * (ab.alfa * xa);
  t.TS(7) = m * (ab.beta * sa);
  t.TS(8) = m * (ab.gamma * ca);
  t.TS(9) = m * (ab.alfa2 * ca);
  t.TS(10) = m * (ab.alfa2 * xa);

  if (!dataFinite(t, n)) return false;
  if (IOC(19) > 0) printHalf(side, n, t);
  return true;
}

// A half whose basic arch data are not all numbers is refused before they
// are listed.
void nonFiniteArchData(const Work& w, int32_t side) {
  blankLines(2);
  printLine(X(20) + " THE BASIC ARCH DATA OF THE " + std::string(side == 0 ? "LEFT" : "RIGHT") + " HALF OF ARCH NO." +
            I(w.archctl.IARCH, 3) + " ARE NOT FINITE NUMBERS.");
}

// The sums the load routines use in place of entries 1, 3, 6 and 8.
void foldAbutmentTerms(FArray<double, 10>& ts) {
  ts(1) = ts(1) + ts(4);
  ts(3) = ts(3) + ts(5);
  ts(6) = ts(6) + ts(9);
  ts(8) = ts(8) + ts(10);
}

void symmetricCrownEquations(Work& w, const AbutmentConstants& ab) {
  const FArray<double, 10>& ts = w.totalsL.TS;
  const double xa = w.summaryL.XA;
  const double ya = w.summaryL.YA;
  const double sa = w.summaryL.SA;
  const double ca = w.summaryL.CA;
  const int32_t nl = w.stations.NL;
  w.crown.CMM = w.totalsL.A1T(nl) + ab.alfa;
  w.crown.CMH = w.totalsL.B1T(nl) + ts(1) + ts(4);
  w.crown.CHH = w.totalsL.B3T(nl) + ts(1) * ya - ts(2) * ca + ts(3) * sa + 2.0 * ts(5) * sa;
  w.crown.CVV = w.totalsL.C2T(nl) + ts(6) * xa + ts(7) * sa + ts(8) * ca + 2.0 * ts(10) * ca;
  w.crown.DETC = w.crown.CMM * w.crown.CHH - w.crown.CMH * w.crown.CMH;
  foldAbutmentTerms(w.totalsL.TS);
  w.crown.CD1 = w.summaryL.D1C;
  w.crown.CD2 = 0.0;
  w.crown.CD3 = w.summaryL.D3C;
}

void nonsymmetricCrownEquations(Work& w, const AbutmentConstants& abl, const AbutmentConstants& abr) {
  const FArray<double, 10>& l = w.totalsL.TS;
  const FArray<double, 10>& r = w.totalsR.TS;
  const double xaL = w.summaryL.XA, yaL = w.summaryL.YA, saL = w.summaryL.SA, caL = w.summaryL.CA;
  const double xaR = w.summaryR.XA, yaR = w.summaryR.YA, saR = w.summaryR.SA, caR = w.summaryR.CA;
  const int32_t nl = w.stations.NL;
  const int32_t nr = w.stations.NR;
  w.crown.CMM = w.totalsL.A1T(nl) + w.totalsR.A1T(nr) + abl.alfa + abr.alfa;
  w.crown.CMH = w.totalsL.B1T(nl) + w.totalsR.B1T(nr) + l(1) + l(4) + r(1) + r(4);
  w.crown.CMV = w.totalsL.C1T(nl) - w.totalsR.C1T(nr) + l(6) + l(9) + r(6) + r(9);
  w.crown.CHV = w.totalsL.B2T(nl) - w.totalsR.B2T(nr) + l(1) * xaL + l(2) * saL + l(3) * caL + l(4) * xaL + l(5) * caL -
                r(1) * xaR - r(2) * saR - r(3) * caR - r(4) * xaR - r(5) * caR;
  w.crown.CVV = w.totalsL.C2T(nl) + w.totalsR.C2T(nr) + l(6) * xaL + l(7) * saL + l(8) * caL + 2.0 * l(9) * xaL -
                r(6) * xaR - r(7) * saR - r(8) * caR - 2.0 * r(9) * xaR;
  w.crown.CHH = w.totalsL.B3T(nl) + w.totalsR.B3T(nr) + l(1) * yaL - l(2) * caL + l(3) * saL + 2.0 * l(4) * yaL +
                r(1) * yaR - r(2) * caR + r(3) * saR + 2.0 * r(4) * yaR;
  w.crown.CD1 = w.summaryL.D1C + w.summaryR.D1C;
  w.crown.CD2 = w.summaryL.D2C - w.summaryR.D2C;
  w.crown.CD3 = w.summaryL.D3C + w.summaryR.D3C;
  w.crown.COF11 = w.crown.CHH * w.crown.CVV - w.crown.CHV * w.crown.CHV;
  w.crown.COF12 = w.crown.CMH * w.crown.CVV - w.crown.CMV * w.crown.CHV;
  w.crown.COF13 = w.crown.CHH * w.crown.CMV - w.crown.CMH * w.crown.CHV;
  w.crown.DETC = w.crown.CMM * w.crown.COF11 - w.crown.CMH * w.crown.COF12 - w.crown.CMV * w.crown.COF13;
  w.crown.COF22 = w.crown.CMM * w.crown.CVV - w.crown.CMV * w.crown.CMV;
  w.crown.COF23 = w.crown.CMH * w.crown.CMV - w.crown.CMM * w.crown.CHV;
  w.crown.COF33 = w.crown.CMM * w.crown.CHH - w.crown.CMH * w.crown.CMH;
  foldAbutmentTerms(w.totalsL.TS);
  foldAbutmentTerms(w.totalsR.TS);
}

// Below this fraction of the diagonal product the determinant is rounding.
constexpr double kSingularRatio = 1.0e-6;

// The crown equations can be solved: every word the solution divides by
// or multiplies with is a number, and the divisors are not zero.
bool solvable(const Work& w, bool symmetric) {
  auto finite = [](double v) { return std::isfinite(v); };
  bool ok = finite(w.crown.CMM) && finite(w.crown.CMH) && finite(w.crown.CHH) && finite(w.crown.CVV) &&
            finite(w.crown.DETC) && finite(w.crown.CD1) && finite(w.crown.CD2) && finite(w.crown.CD3);
  // A determinant that is zero to within the rounding of its terms: the
  // product of the diagonal's sizes measures them.
  double scale = std::fabs(w.crown.CMM) * std::fabs(w.crown.CHH);
  if (!symmetric) scale = scale * std::fabs(w.crown.CVV);
  ok = ok && std::fabs(w.crown.DETC) > kSingularRatio * scale;
  if (symmetric) return ok && w.crown.CVV != 0.0;
  return ok && finite(w.crown.CMV) && finite(w.crown.CHV) && finite(w.crown.COF11) && finite(w.crown.COF12) &&
         finite(w.crown.COF13) && finite(w.crown.COF22) && finite(w.crown.COF23) && finite(w.crown.COF33);
}

void singularEquations(const Work& w) {
  printLine("");
  printLine("");
  printLine(X(20) + " THE CROWN EQUATIONS OF ARCH NO." + I(w.archctl.IARCH, 3) +
            " CANNOT BE SOLVED: THEIR DETERMINANT IS ZERO OR NOT A NUMBER.");
  illegalBranch();
}

// The arch record: the crown point's ZLRO value, which no row holds, is
// written as 0.
void writeArchRecord(const Work& w, bool symmetric) {
  const StationTables& st = w.stations;
  const ArchInput& in = w.input;
  ultape::ArchRecord a;
  a.arch = w.archctl.IARCH;
  // The arch's own elevation, its left half's: a right half read from its
  // own header card may give another.
  a.elevation = w.arcon.ELEVL;
  a.NLOAD = w.archctl.NLOAD;
  a.IVERTL = w.arcon.IVERTL;
  a.NPL = st.NL + 1;
  for (int32_t k = 1; k <= a.NPL; ++k) {
    a.STATNL(k) = st.STATNL(k);
    a.ZLROL(k) = k <= st.NL ? single(st.ZLROL(k)) : 0.0f;
    a.SECTL(k) = st.SECTL(k);
  }
  if (!symmetric) {
    a.IVERTR = w.arcon.IVERTR;
    a.NPR = st.NR + 1;
    for (int32_t k = 1; k <= a.NPR; ++k) {
      a.STATNR(k) = st.STATNR(k);
      a.ZLROR(k) = k <= st.NR ? single(st.ZLROR(k)) : 0.0f;
      a.SECT(k) = st.SECT(k);
    }
  }
  a.KWEDL = w.arcon.KWEDL;
  a.ALFAL = in.ALFAL;
  a.ANGWL = single(w.summaryL.ANGW);
  a.ARLSTL = in.ARLSTL;
  a.KWEDR = w.arcon.KWEDR;
  a.ALFAR = in.ALFAR;
  a.ANGWR = single(w.summaryR.ANGW);
  a.ARLSTR = in.ARLSTR;
  ultape::writeArchRecord(units::tape(w.archctl.outputTape), a, symmetric);
}

// An arch that cannot be prepared gets no loads and no arch record.
void fail(Work& w) {
  w.archctl.NLOAD = 0;
  rcb.status = 0;
}

}  // namespace

int32_t archLoadCount(int32_t ianal, bool symmetric, int32_t npl, int32_t npr, bool extraRotation) {
  if (ianal <= 0) return 1;
  if (ianal == 1) return symmetric ? 3 : 4;
  if (ianal == 2) return symmetric ? npl + 3 : npl + npr + 3;
  if (symmetric) return 3 * npl + 5 + (extraRotation ? 1 : 0);
  return 3 * npl + 3 * npr + 5 + (extraRotation ? 2 : 0);
}

void DS0406(Work& w) {
  const int32_t nl = w.stations.NL;
  // A negative print digit is an illegal branch, as are halves without
  // rows or with more rows than the station tables hold.
  if (!rowsFit(nl) || IOC(19) < 0) {
    illegalBranch();
    fail(w);
    return;
  }
  const AbutmentConstants abl = leftConstants(w);
  if (!halfToCrown(w, 0, nl, abl, w.totalsL, w.summaryL)) {
    nonFiniteArchData(w, 0);
    illegalBranch();
    fail(w);
    return;
  }

  if (rcb.isym < 0) {
    illegalBranch();
    fail(w);
    return;
  }
  const bool symmetric = rcb.isym > 0;
  const bool extra = IOC(14) != 0;
  if (symmetric) {
    symmetricCrownEquations(w, abl);
    if (!solvable(w, true)) {
      singularEquations(w);
      fail(w);
      return;
    }
    w.archctl.NLOAD = archLoadCount(rcb.ianal, true, nl + 1, 0, extra);
    writeArchRecord(w, true);
    rcb.status = 1;
    return;
  }

  // Nonsymmetric arch: the right half is checked before the arch record is
  // written, so that an arch that fails leaves nothing on the tape.
  w.input.KWEDGE = w.arcon.KWEDR + w.arcon.KWEDL;
  const int32_t nr = w.stations.NR;
  if (!rowsFit(nr)) {
    illegalBranch();
    fail(w);
    return;
  }
  const AbutmentConstants abr = rightConstants(w);
  if (!halfToCrown(w, 1, nr, abr, w.totalsR, w.summaryR)) {
    nonFiniteArchData(w, 1);
    illegalBranch();
    fail(w);
    return;
  }
  nonsymmetricCrownEquations(w, abl, abr);
  if (!solvable(w, false)) {
    singularEquations(w);
    fail(w);
    return;
  }
  w.archctl.NLOAD = archLoadCount(rcb.ianal, false, nl + 1, nr + 1, extra);
  writeArchRecord(w, false);
  rcb.status = 1;
}

}  // namespace korva::link4
