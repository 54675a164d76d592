// Crown forces and point values of one load: symmetric arch (DS0412),
// nonsymmetric arch (DS0414).
//
// The half-arch solution leaves the load's own moments, thrusts and shears
// of each half cut free at the crown, its deflection terms and the crown
// load terms CD1, CD2, CD3 (for the temperature load DS0406 leaves them).
// Here the crown equations are solved for the crown moment, thrust and
// shear, their effect is added at every point, the abutment's yielding
// under the total abutment forces is carried out to every point, and the
// load's two records go on the unit-load tape: the load header record and
// the load data record (moments, thrusts, shears, radial, tangential and
// angular deflections at every point). DS0416 lists the load before and
// after when the print digits ask for it.
//
// A symmetric arch is worked on its left half; the right half of a
// nonsymmetric arch has mirrored frames, so its crown shear, tangential
// and angular terms change sign against the left half's.
//
// Two guards beyond the plain algebra: a half outside the point tables and
// a load whose results are not finite numbers (an effective arch height of
// zero under concentrated unit loading, or an overflow) are refused with
// the illegal-branch message; no record is written for them.
#include <cmath>
#include <string>

#include "arch/arch_constants.h"
#include "arch/arch_control.h"
#include "arch/arch_input.h"
#include "arch/arch_stations.h"
#include "arch/crown_equations.h"
#include "arch/load_loops.h"
#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/run_control.h"
#include "common/units.h"
#include "tapes/unit_load_tape.h"

namespace korva::link4 {

namespace {

using fmt::I;
using fmt::X;

void illegalBranch(const char* number) {
  illegalBranchNotice(std::string(" PROGRAM TERMINATED DUE TO TAKING AN ILLEGAL BRANCH IN SUBROUTINE ") + number + " ");
  rcb.status = 0;
}

bool rowsFit(int32_t n) { return n >= 1 && n <= kStationRows; }

// Abutment constants of a side: rotation per unit moment (ALFA), rotation
// per unit shear and radial movement per unit moment (ALFA 2), radial
// movement per unit shear (GAMA), tangential movement per unit thrust (BETA).
struct Abutment {
  double ALFA, ALFA2, GAMA, BETA;
};

Abutment leftAbutment() {
  const ArchInput& in = input;
  return {in.ABALFL, in.ABAL2L, in.ABGAML, in.ABBETL};
}

Abutment rightAbutment() {
  const ArchInput& in = input;
  return {in.ABALFR, in.ABAL2R, in.ABGAMR, in.ABBETR};
}

// Listing of the external forces and D-terms before the crown forces are
// added. False for a negative print digit 16.
bool printBefore() {
  if (IOC(16) < 0) return false;
  if (IOC(16) > 0) {
    IDTLST = 1;
    DS0416();
  }
  IDTLST = 0;
  return true;
}

// Listing of the final values: on request (digit 17 equal to 1), for the
// unit rotation at the abutment, and for the uniform radial load when
// digit 11 asks for it.
void printAfter() {
  if (IOC(17) == 1 || LT == 4 || (LT == 0 && LC == 4 && IOC(11) != 0)) DS0416();
}

// The load's values are numbers within the range of a real.
bool finite(const HalfArchTotals& t, int32_t points) {
  for (int32_t p = 1; p <= points; ++p)
    for (double v : {t.ZM(p), t.ZH(p), t.ZV(p), t.D1(p), t.D2(p), t.D3(p)})
      if (!withinSingle(v)) return false;
  return true;
}

// A load whose values are not numbers is not put on the tape.
bool resultsFinite(int32_t nl, int32_t nr, bool symmetric) {
  if (finite(totalsL, nl + 1) && (symmetric || finite(totalsR, nr + 1))) return true;
  blankLines(2);
  printLine(X(20) + " THE RESULTS OF LOAD NO." + I(LN, 3) + " OF ARCH NO." + I(archctl.IARCH, 3) + " ARE NOT NUMBERS.");
  return false;
}

// Under concentrated unit loading the deflections are divided by the arch's
// effective height: a zero height is refused before the division.
bool heightToScaleBy() {
  if (input.HEFF != 0.0f) return true;
  blankLines(2);
  printLine(X(20) + " THE EFFECTIVE HEIGHT OF ARCH NO." + I(archctl.IARCH, 3) +
            " IS ZERO: THE DEFLECTIONS OF LOAD NO." + I(LN, 3) + " CANNOT BE SCALED.");
  return false;
}

// A point table of the load as the tape holds it, single.
ultape::PointValues singles(const StationPointTable& t) {
  ultape::PointValues v;
  for (int p = 1; p <= kStationPoints; ++p) v(p) = single(t(p));
  return v;
}

// The load header record and the load data record.
void writeRecords(int32_t nl, int32_t nr, bool symmetric) {
  Tape& tape = units::tape(archctl.outputTape);
  ultape::writeLoadHeader(tape, ultape::LoadHeader{LC, LN, LT, LSTAT});
  ultape::LoadData d;
  // The left half's six tables, then (nonsymmetric) the right half's.
  const StationPointTable* work[12] = {&ZML, &ZHL, &ZVL, &D2L, &D3L, &D1L, &ZMR, &ZHR, &ZVR, &D2R, &D3R, &D1R};
  ultape::PointValues* held[12] = {&d.ZML, &d.ZHL, &d.ZVL, &d.D2L, &d.D3L, &d.D1L,
                                   &d.ZMR, &d.ZHR, &d.ZVR, &d.D2R, &d.D3R, &d.D1R};
  for (int k = 0; k < (symmetric ? 6 : 12); ++k) *held[k] = singles(*work[k]);
  ultape::writeLoadData(tape, d, nl + 1, nr + 1, symmetric);
}

// The crown forces' moment, thrust and shear at the points of the left
// half (TZM, TZH, TZV), their deflection terms (TD1, TD2, TD3, entry i for
// point i + 1) and the total forces at points 1 to n.
void leftCrownEffect(int32_t n, StationPointTable& TZM, StationPointTable& TZH, StationPointTable& TZV,
                     StationTable& TD1, StationTable& TD2, StationTable& TD3) {
  const double M0 = CM0, H0 = CH0, V0 = CV0;
  for (int32_t i = 1; i <= n; ++i) {
    TZM(i) = M0 + H0 * YOPL(i) + V0 * XOPL(i);
    TZH(i) = H0 * COSOL(i) - V0 * SINOL(i);
    TZV(i) = V0 * COSOL(i) + H0 * SINOL(i);
  }
  for (int32_t i = 1; i <= n; ++i) {
    const int32_t j = i + 1;
    TD2(i) = C1TL(i) * TZM(j) + B2TL(i) * TZH(j) + C2TL(i) * TZV(j);
    TD3(i) = -B1TL(i) * TZM(j) - B3TL(i) * TZH(j) - B2TL(i) * TZV(j);
    TD1(i) = A1TL(i) * TZM(j) + B1TL(i) * TZH(j) + C1TL(i) * TZV(j);
    ZML(i) = TZM(i) - ZML(i);
    ZHL(i) = TZH(i) + ZHL(i);
    ZVL(i) = TZV(i) - ZVL(i);
  }
}

// Movement of the left abutment under the total forces at point 1.
struct Movement {
  double radial, tangential, angular;
};

Movement leftMovement(const Abutment& a) {
  return {ZVL(1) * a.GAMA + ZML(1) * a.ALFA2, -ZHL(1) * a.BETA, ZML(1) * a.ALFA + ZVL(1) * a.ALFA2};
}

// Total deflections of the left half: the abutment point, then points 2
// to n + 1 with the abutment's movement carried out to them.
void leftDeflections(int32_t n, const Movement& m, const StationTable& TD1, const StationTable& TD2,
                     const StationTable& TD3) {
  const double Ra = m.radial, Ta = m.tangential, Aa = m.angular;
  D2L(1) = Ra - D2L(1);
  D3L(1) = Ta + D3L(1);
  D1L(1) = Aa - D1L(1);
  for (int32_t i = 1; i <= n; ++i) {
    const int32_t j = i + 1;
    D2L(j) = Ra * COSAL(i) + Ta * SINAL(i) + Aa * XAPL(i) + TD2(i) - D2L(j);
    D3L(j) = Ta * COSAL(i) - Ra * SINAL(i) - Aa * YAPL(i) + TD3(i) + D3L(j);
    D1L(j) = Aa + TD1(i) - D1L(j);
  }
}

// The applied abutment force, added back at the left abutment point.
void leftAbutmentForce() {
  ZML(1) = ZML(1) + ZMAL;
  ZHL(1) = ZHL(1) - ZHAL;
  ZVL(1) = ZVL(1) + ZVAL;
}

// Radial and tangential deflection of the left abutment point turned
// through the abutment angle.
void leftAbutmentAngle() {
  const double c = COSWL, s = SINWL;
  const double d2 = D2L(1), d3 = D3L(1);
  D2L(1) = d2 * c - d3 * s;
  D3L(1) = d3 * c + d2 * s;
}

}  // namespace

void DS0412() {
  const int32_t n = stations.NL;
  if (!rowsFit(n) || !printBefore()) {
    illegalBranch("0412");
    return;
  }

  // Crown moment and thrust from the moment and thrust equations, crown
  // shear from its own equation.
  CM0 = (CD1 * CHH - CD3 * CMH) / DETC;
  CH0 = (CD3 * CMM - CD1 * CMH) / DETC;
  CV0 = CD2 / CVV;

  // Work arrays of this call alone, not the half-arch solution's kept ones.
  StationPointTable ownTZM, ownTZH, ownTZV;
  StationTable ownTD1, ownTD2, ownTD3;
  ownTZM(n + 1) = ZML(n + 1) = CM0;
  ownTZH(n + 1) = ZHL(n + 1) = CH0;
  ownTZV(n + 1) = ZVL(n + 1) = CV0;
  leftCrownEffect(n, ownTZM, ownTZH, ownTZV, ownTD1, ownTD2, ownTD3);

  // The abutment moves under the forces before any applied abutment force
  // is added back.
  leftDeflections(n, leftMovement(leftAbutment()), ownTD1, ownTD2, ownTD3);

  if (IABFOR < 0) {
    illegalBranch("0412");
    return;
  }
  if (IABFOR > 0) leftAbutmentForce();
  if (arcon.KWEDL < 0) {
    illegalBranch("0412");
    return;
  }
  if (arcon.KWEDL > 0) leftAbutmentAngle();

  // Concentrated unit loading: deflections per unit effective height; the
  // temperature load is left as it is.
  if (IOC(10) != 0 && LC != 3) {
    if (!heightToScaleBy()) {
      illegalBranch("0412");
      return;
    }
    const double h = input.HEFF;
    for (int32_t p = 1; p <= n + 1; ++p) {
      D1L(p) = D1L(p) / h;
      D2L(p) = D2L(p) / h;
      D3L(p) = D3L(p) / h;
    }
  }
  if (!resultsFinite(n, 0, true)) {
    illegalBranch("0412");
    return;
  }
  writeRecords(n, 0, true);

  printAfter();
  rcb.status = 1;
}

void DS0414(int32_t& point) {
  (void)point;  // the load point plays no part: everything is in the shared words
  const int32_t nl = stations.NL;
  const int32_t nr = stations.NR;
  if (!rowsFit(nl) || !rowsFit(nr) || !printBefore()) {
    illegalBranch("0414");
    return;
  }

  // The three crown equations by their cofactors. The crown shear's three
  // terms are summed thrust term first, then the moment's, then the
  // shear's, the order of this load-by-load solution.
  CM0 = (CD1 * COF11 - CD3 * COF12 - CD2 * COF13) / DETC;
  CH0 = (CD3 * COF22 - CD1 * COF12 + CD2 * COF23) / DETC;
  CV0 = (CD3 * COF23 - CD1 * COF13 + CD2 * COF33) / DETC;
  const double M0 = CM0, H0 = CH0, V0 = CV0;

  // Crown points: the right half sees the crown shear reversed.
  StationPointTable TZM, TZH, TZV;
  StationTable TD1, TD2, TD3;
  ZML(nl + 1) = M0;
  ZHL(nl + 1) = H0;
  ZVL(nl + 1) = V0;
  ZMR(nr + 1) = M0;
  ZHR(nr + 1) = H0;
  ZVR(nr + 1) = -V0;
  TZM(nl + 1) = M0;
  TZH(nl + 1) = H0;
  TZV(nl + 1) = V0;
  TZMR(nr + 1) = M0;
  TZHR(nr + 1) = H0;
  TZVR(nr + 1) = -V0;

  leftCrownEffect(nl, TZM, TZH, TZV, TD1, TD2, TD3);

  // Right half, in its mirrored frames.
  for (int32_t i = 1; i <= nr; ++i) {
    TZMR(i) = M0 + H0 * YOPR(i) - V0 * XOPR(i);
    TZHR(i) = H0 * COSOR(i) + V0 * SINOR(i);
    TZVR(i) = -V0 * COSOR(i) + H0 * SINOR(i);
  }
  for (int32_t i = 1; i <= nr; ++i) {
    const int32_t j = i + 1;
    TD2R(i) = C1TR(i) * TZMR(j) + B2TR(i) * TZHR(j) + C2TR(i) * TZVR(j);
    TD3R(i) = B1TR(i) * TZMR(j) + B3TR(i) * TZHR(j) + B2TR(i) * TZVR(j);
    TD1R(i) = -A1TR(i) * TZMR(j) - B1TR(i) * TZHR(j) - C1TR(i) * TZVR(j);
    ZMR(i) = TZMR(i) - ZMR(i);
    ZHR(i) = TZHR(i) + ZHR(i);
    ZVR(i) = TZVR(i) - ZVR(i);
  }

  // Both abutments' movements first, then the points of each half.
  const Movement left = leftMovement(leftAbutment());
  const Abutment ar = rightAbutment();
  const double Rb = ZVR(1) * ar.GAMA + ZMR(1) * ar.ALFA2;
  const double Tb = ZHR(1) * ar.BETA;
  const double Ab = -ZMR(1) * ar.ALFA - ZVR(1) * ar.ALFA2;
  leftDeflections(nl, left, TD1, TD2, TD3);
  D2R(1) = Rb - D2R(1);
  D3R(1) = Tb - D3R(1);
  D1R(1) = Ab + D1R(1);
  // The right work arrays are left at zero for the right half-arch
  // solution, which sets only the stations of its own load.
  for (int32_t i = 1; i <= nr; ++i) {
    TZMR(i) = 0.0;
    TZHR(i) = 0.0;
    TZVR(i) = 0.0;
    const int32_t j = i + 1;
    D2R(j) = Rb * COSAR(i) - Tb * SINAR(i) - Ab * XAPR(i) + TD2R(i) - D2R(j);
    D3R(j) = Tb * COSAR(i) + Rb * SINAR(i) - Ab * YAPR(i) + TD3R(i) - D3R(j);
    D1R(j) = Ab + TD1R(i) + D1R(j);
  }

  if (IABFOR < 0) {
    illegalBranch("0414");
    return;
  }
  if (IABFOR > 0) {
    leftAbutmentForce();
    ZMR(1) = ZMR(1) + ZMAR;
    ZHR(1) = ZHR(1) - ZHAR;
    ZVR(1) = ZVR(1) + ZVAR;
  }
  if (arcon.KWEDL < 0) {
    illegalBranch("0414");
    return;
  }
  if (arcon.KWEDL > 0) leftAbutmentAngle();
  if (arcon.KWEDR < 0) {
    illegalBranch("0414");
    return;
  }
  if (arcon.KWEDR > 0) {
    const double c = COSWR, s = SINWR;
    const double d2 = D2R(1), d3 = D3R(1);
    D2R(1) = d2 * c + d3 * s;
    D3R(1) = d3 * c - d2 * s;
  }

  // Concentrated unit loading, every load: radial deflections reversed and
  // tangential ones kept, except under a tangential load on the right half
  // (load number below 20), then all per unit effective height.
  if (IOC(10) != 0) {
    if (!heightToScaleBy()) {
      illegalBranch("0414");
      return;
    }
    const double f = (LT == 2 && LN < 20) ? 1.0 : -1.0;
    const double h = input.HEFF;
    for (HalfArchTotals* t : {&totalsL, &totalsR}) {
      const int32_t points = (t == &totalsL ? nl : nr) + 1;
      for (int32_t p = 1; p <= points; ++p) {
        t->D2(p) = t->D2(p) * f;
        t->D3(p) = t->D3(p) * -f;
      }
      for (int32_t p = 1; p <= points; ++p) {
        t->D1(p) = t->D1(p) / h;
        t->D2(p) = t->D2(p) / h;
        t->D3(p) = t->D3(p) / h;
      }
    }
  }
  if (!resultsFinite(nl, nr, false)) {
    illegalBranch("0414");
    return;
  }
  writeRecords(nl, nr, false);

  printAfter();
  rcb.status = 1;
}

}  // namespace korva::link4
