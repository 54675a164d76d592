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

Abutment leftAbutment(const Work& w) {
  const ArchInput& in = w.input;
  return {in.ABALFL, in.ABAL2L, in.ABGAML, in.ABBETL};
}

Abutment rightAbutment(const Work& w) {
  const ArchInput& in = w.input;
  return {in.ABALFR, in.ABAL2R, in.ABGAMR, in.ABBETR};
}

// Listing of the external forces and D-terms before the crown forces are
// added. False for a negative print digit 16.
bool printBefore(Work& w) {
  if (IOC(16) < 0) return false;
  if (IOC(16) > 0) {
    IDTLST() = 1;
    DS0416(w);
  }
  IDTLST() = 0;
  return true;
}

// Listing of the final values: on request (digit 17 equal to 1), for the
// unit rotation at the abutment, and for the uniform radial load when
// digit 11 asks for it.
void printAfter(Work& w) {
  if (IOC(17) == 1 || w.currentLoad.LT == 4 || (w.currentLoad.LT == 0 && LC() == 4 && IOC(11) != 0)) DS0416(w);
}

// The load's values are numbers within the range of a real.
bool finite(const HalfArchTotals& t, int32_t points) {
  for (int32_t p = 1; p <= points; ++p)
    for (double v : {t.ZM(p), t.ZH(p), t.ZV(p), t.D1(p), t.D2(p), t.D3(p)})
      if (!withinSingle(v)) return false;
  return true;
}

// A load whose values are not numbers is not put on the tape.
bool resultsFinite(const Work& w, int32_t nl, int32_t nr, bool symmetric) {
  if (finite(w.totalsL, nl + 1) && (symmetric || finite(w.totalsR, nr + 1))) return true;
  blankLines(2);
  printLine(X(20) + " THE RESULTS OF LOAD NO." + I(w.currentLoad.LN, 3) + " OF ARCH NO." + I(w.archctl.IARCH, 3) +
            " ARE NOT NUMBERS.");
  return false;
}

// Under concentrated unit loading the deflections are divided by the arch's
// effective height: a zero height is refused before the division.
bool heightToScaleBy(const Work& w) {
  if (w.input.HEFF != 0.0f) return true;
  blankLines(2);
  printLine(X(20) + " THE EFFECTIVE HEIGHT OF ARCH NO." + I(w.archctl.IARCH, 3) +
            " IS ZERO: THE DEFLECTIONS OF LOAD NO." + I(w.currentLoad.LN, 3) + " CANNOT BE SCALED.");
  return false;
}

// A point table of the load as the tape holds it, single.
ultape::PointValues singles(const StationPointTable& t) {
  ultape::PointValues v;
  for (int p = 1; p <= kStationPoints; ++p) v(p) = single(t(p));
  return v;
}

// The load header record and the load data record.
void writeRecords(const Work& w, int32_t nl, int32_t nr, bool symmetric) {
  Tape& tape = units::tape(w.archctl.outputTape);
  ultape::writeLoadHeader(tape, ultape::LoadHeader{LC(), w.currentLoad.LN, w.currentLoad.LT, w.currentLoad.LSTAT});
  ultape::LoadData d;
  // The left half's six tables, then (nonsymmetric) the right half's.
  const StationPointTable* work[12] = {&w.totalsL.ZM, &w.totalsL.ZH, &w.totalsL.ZV, &w.totalsL.D2,
                                       &w.totalsL.D3, &w.totalsL.D1, &w.totalsR.ZM, &w.totalsR.ZH,
                                       &w.totalsR.ZV, &w.totalsR.D2, &w.totalsR.D3, &w.totalsR.D1};
  ultape::PointValues* held[12] = {&d.ZML, &d.ZHL, &d.ZVL, &d.D2L, &d.D3L, &d.D1L,
                                   &d.ZMR, &d.ZHR, &d.ZVR, &d.D2R, &d.D3R, &d.D1R};
  for (int k = 0; k < (symmetric ? 6 : 12); ++k) *held[k] = singles(*work[k]);
  ultape::writeLoadData(tape, d, nl + 1, nr + 1, symmetric);
}

// The crown forces' moment, thrust and shear at the points of the left
// half (TZM, TZH, TZV), their deflection terms (TD1, TD2, TD3, entry i for
// point i + 1) and the total forces at points 1 to n.
void leftCrownEffect(Work& w, int32_t n, StationPointTable& TZM, StationPointTable& TZH, StationPointTable& TZV,
                     StationTable& TD1, StationTable& TD2, StationTable& TD3) {
  const double M0 = w.crown.CM0, H0 = w.crown.CH0, V0 = w.crown.CV0;
  for (int32_t i = 1; i <= n; ++i) {
    TZM(i) = M0 + H0 * w.totalsL.YOP(i) + V0 * w.totalsL.XOP(i);
    TZH(i) = H0 * w.totalsL.COSO(i) - V0 * w.totalsL.SINO(i);
    TZV(i) = V0 * w.totalsL.COSO(i) + H0 * w.totalsL.SINO(i);
  }
  for (int32_t i = 1; i <= n; ++i) {
    const int32_t j = i + 1;
    TD2(i) = w.totalsL.C1T(i) * TZM(j) + w.totalsL.B2T(i) * TZH(j) + w.totalsL.C2T(i) * TZV(j);
    TD3(i) = -w.totalsL.B1T(i) * TZM(j) - w.totalsL.B3T(i) * TZH(j) - w.totalsL.B2T(i) * TZV(j);
    TD1(i) = w.totalsL.A1T(i) * TZM(j) + w.totalsL.B1T(i) * TZH(j) + w.totalsL.C1T(i) * TZV(j);
    w.totalsL.ZM(i) = TZM(i) - w.totalsL.ZM(i);
    w.totalsL.ZH(i) = TZH(i) + w.totalsL.ZH(i);
    w.totalsL.ZV(i) = TZV(i) - w.totalsL.ZV(i);
  }
}

// Movement of the left abutment under the total forces at point 1.
struct Movement {
  double radial, tangential, angular;
};

Movement leftMovement(const Work& w, const Abutment& a) {
  return {w.totalsL.ZV(1) * a.GAMA + w.totalsL.ZM(1) * a.ALFA2, -w.totalsL.ZH(1) * a.BETA,
          w.totalsL.ZM(1) * a.ALFA + w.totalsL.ZV(1) * a.ALFA2};
}

// Total deflections of the left half: the abutment point, then points 2
// to n + 1 with the abutment's movement carried out to them.
void leftDeflections(Work& w, int32_t n, const Movement& m, const StationTable& TD1, const StationTable& TD2,
                     const StationTable& TD3) {
  const double Ra = m.radial, Ta = m.tangential, Aa = m.angular;
  w.totalsL.D2(1) = Ra - w.totalsL.D2(1);
  w.totalsL.D3(1) = Ta + w.totalsL.D3(1);
  w.totalsL.D1(1) = Aa - w.totalsL.D1(1);
  for (int32_t i = 1; i <= n; ++i) {
    const int32_t j = i + 1;
    w.totalsL.D2(j) =
        Ra * w.totalsL.COSA(i) + Ta * w.totalsL.SINA(i) + Aa * w.totalsL.XAP(i) + TD2(i) - w.totalsL.D2(j);
    w.totalsL.D3(j) =
        Ta * w.totalsL.COSA(i) - Ra * w.totalsL.SINA(i) - Aa * w.totalsL.YAP(i) + TD3(i) + w.totalsL.D3(j);
    w.totalsL.D1(j) = Aa + TD1(i) - w.totalsL.D1(j);
  }
}

// The applied abutment force, added back at the left abutment point.
void leftAbutmentForce(Work& w) {
  w.totalsL.ZM(1) = w.totalsL.ZM(1) + w.summaryL.ZMA;
  w.totalsL.ZH(1) = w.totalsL.ZH(1) - w.summaryL.ZHA;
  w.totalsL.ZV(1) = w.totalsL.ZV(1) + w.summaryL.ZVA;
}

// Radial and tangential deflection of the left abutment point turned
// through the abutment angle.
void leftAbutmentAngle(Work& w) {
  const double c = w.summaryL.COSW, s = w.summaryL.SINW;
  const double d2 = w.totalsL.D2(1), d3 = w.totalsL.D3(1);
  w.totalsL.D2(1) = d2 * c - d3 * s;
  w.totalsL.D3(1) = d3 * c + d2 * s;
}

}  // namespace

void DS0412(Work& w) {
  const int32_t n = w.stations.NL;
  if (!rowsFit(n) || !printBefore(w)) {
    illegalBranch("0412");
    return;
  }

  // Crown moment and thrust from the moment and thrust equations, crown
  // shear from its own equation.
  w.crown.CM0 = (w.crown.CD1 * w.crown.CHH - w.crown.CD3 * w.crown.CMH) / w.crown.DETC;
  w.crown.CH0 = (w.crown.CD3 * w.crown.CMM - w.crown.CD1 * w.crown.CMH) / w.crown.DETC;
  w.crown.CV0 = w.crown.CD2 / w.crown.CVV;

  // Work arrays of this call alone, not the half-arch solution's kept ones.
  StationPointTable ownTZM, ownTZH, ownTZV;
  StationTable ownTD1, ownTD2, ownTD3;
  ownTZM(n + 1) = w.totalsL.ZM(n + 1) = w.crown.CM0;
  ownTZH(n + 1) = w.totalsL.ZH(n + 1) = w.crown.CH0;
  ownTZV(n + 1) = w.totalsL.ZV(n + 1) = w.crown.CV0;
  leftCrownEffect(w, n, ownTZM, ownTZH, ownTZV, ownTD1, ownTD2, ownTD3);

  // The abutment moves under the forces before any applied abutment force
  // is added back.
  leftDeflections(w, n, leftMovement(w, leftAbutment(w)), ownTD1, ownTD2, ownTD3);

  if (IABFOR() < 0) {
    illegalBranch("0412");
    return;
  }
  if (IABFOR() > 0) leftAbutmentForce(w);
  if (w.arcon.KWEDL < 0) {
    illegalBranch("0412");
    return;
  }
  if (w.arcon.KWEDL > 0) leftAbutmentAngle(w);

  // Concentrated unit loading: deflections per unit effective height; the
  // temperature load is left as it is.
  if (IOC(10) != 0 && LC() != 3) {
    if (!heightToScaleBy(w)) {
      illegalBranch("0412");
      return;
    }
    const double h = w.input.HEFF;
    for (int32_t p = 1; p <= n + 1; ++p) {
      w.totalsL.D1(p) = w.totalsL.D1(p) / h;
      w.totalsL.D2(p) = w.totalsL.D2(p) / h;
      w.totalsL.D3(p) = w.totalsL.D3(p) / h;
    }
  }
  if (!resultsFinite(w, n, 0, true)) {
    illegalBranch("0412");
    return;
  }
  writeRecords(w, n, 0, true);

  printAfter(w);
  rcb.status = 1;
}

void DS0414(Work& w, int32_t& point) {
  (void)point;  // the load point plays no part: everything is in the work value
  const int32_t nl = w.stations.NL;
  const int32_t nr = w.stations.NR;
  if (!rowsFit(nl) || !rowsFit(nr) || !printBefore(w)) {
    illegalBranch("0414");
    return;
  }

  // The three crown equations by their cofactors. The crown shear's three
  // terms are summed thrust term first, then the moment's, then the
  // shear's, the order of this load-by-load solution.
  w.crown.CM0 =
      (w.crown.CD1 * w.crown.COF11 - w.crown.CD3 * w.crown.COF12 - w.crown.CD2 * w.crown.COF13) / w.crown.DETC;
  w.crown.CH0 =
      (w.crown.CD3 * w.crown.COF22 - w.crown.CD1 * w.crown.COF12 + w.crown.CD2 * w.crown.COF23) / w.crown.DETC;
  w.crown.CV0 =
      (w.crown.CD3 * w.crown.COF23 - w.crown.CD1 * w.crown.COF13 + w.crown.CD2 * w.crown.COF33) / w.crown.DETC;
  const double M0 = w.crown.CM0, H0 = w.crown.CH0, V0 = w.crown.CV0;

  // Crown points: the right half sees the crown shear reversed.
  StationPointTable TZM, TZH, TZV;
  StationTable TD1, TD2, TD3;
  w.totalsL.ZM(nl + 1) = M0;
  w.totalsL.ZH(nl + 1) = H0;
  w.totalsL.ZV(nl + 1) = V0;
  w.totalsR.ZM(nr + 1) = M0;
  w.totalsR.ZH(nr + 1) = H0;
  w.totalsR.ZV(nr + 1) = -V0;
  TZM(nl + 1) = M0;
  TZH(nl + 1) = H0;
  TZV(nl + 1) = V0;
  w.currentLoad.TZMR(nr + 1) = M0;
  w.currentLoad.TZHR(nr + 1) = H0;
  w.currentLoad.TZVR(nr + 1) = -V0;

  leftCrownEffect(w, nl, TZM, TZH, TZV, TD1, TD2, TD3);

  // Right half, in its mirrored frames.
  for (int32_t i = 1; i <= nr; ++i) {
    w.currentLoad.TZMR(i) = M0 + H0 * w.totalsR.YOP(i) - V0 * w.totalsR.XOP(i);
    w.currentLoad.TZHR(i) = H0 * w.totalsR.COSO(i) + V0 * w.totalsR.SINO(i);
    w.currentLoad.TZVR(i) = -V0 * w.totalsR.COSO(i) + H0 * w.totalsR.SINO(i);
  }
  for (int32_t i = 1; i <= nr; ++i) {
    const int32_t j = i + 1;
    w.currentLoad.TD2R(i) = w.totalsR.C1T(i) * w.currentLoad.TZMR(j) + w.totalsR.B2T(i) * w.currentLoad.TZHR(j) +
                            w.totalsR.C2T(i) * w.currentLoad.TZVR(j);
    w.currentLoad.TD3R(i) = w.totalsR.B1T(i) * w.currentLoad.TZMR(j) + w.totalsR.B3T(i) * w.currentLoad.TZHR(j) +
                            w.totalsR.B2T(i) * w.currentLoad.TZVR(j);
    w.currentLoad.TD1R(i) = -w.totalsR.A1T(i) * w.currentLoad.TZMR(j) - w.totalsR.B1T(i) * w.currentLoad.TZHR(j) -
                            w.totalsR.C1T(i) * w.currentLoad.TZVR(j);
    w.totalsR.ZM(i) = w.currentLoad.TZMR(i) - w.totalsR.ZM(i);
    w.totalsR.ZH(i) = w.currentLoad.TZHR(i) + w.totalsR.ZH(i);
    w.totalsR.ZV(i) = w.currentLoad.TZVR(i) - w.totalsR.ZV(i);
  }

  // Both abutments' movements first, then the points of each half.
  const Movement left = leftMovement(w, leftAbutment(w));
  const Abutment ar = rightAbutment(w);
  const double Rb = w.totalsR.ZV(1) * ar.GAMA + w.totalsR.ZM(1) * ar.ALFA2;
  const double Tb = w.totalsR.ZH(1) * ar.BETA;
  const double Ab = -w.totalsR.ZM(1) * ar.ALFA - w.totalsR.ZV(1) * ar.ALFA2;
  leftDeflections(w, nl, left, TD1, TD2, TD3);
  w.totalsR.D2(1) = Rb - w.totalsR.D2(1);
  w.totalsR.D3(1) = Tb - w.totalsR.D3(1);
  w.totalsR.D1(1) = Ab + w.totalsR.D1(1);
  // The right work arrays are left at zero for the right half-arch
  // solution, which sets only the stations of its own load.
  for (int32_t i = 1; i <= nr; ++i) {
    w.currentLoad.TZMR(i) = 0.0;
    w.currentLoad.TZHR(i) = 0.0;
    w.currentLoad.TZVR(i) = 0.0;
    const int32_t j = i + 1;
    w.totalsR.D2(j) = Rb * w.totalsR.COSA(i) - Tb * w.totalsR.SINA(i) - Ab * w.totalsR.XAP(i) + w.currentLoad.TD2R(i) -
                      w.totalsR.D2(j);
    w.totalsR.D3(j) = Tb * w.totalsR.COSA(i) + Rb * w.totalsR.SINA(i) - Ab * w.totalsR.YAP(i) + w.currentLoad.TD3R(i) -
                      w.totalsR.D3(j);
    w.totalsR.D1(j) = Ab + w.currentLoad.TD1R(i) + w.totalsR.D1(j);
  }

  if (IABFOR() < 0) {
    illegalBranch("0414");
    return;
  }
  if (IABFOR() > 0) {
    leftAbutmentForce(w);
    w.totalsR.ZM(1) = w.totalsR.ZM(1) + w.summaryR.ZMA;
    w.totalsR.ZH(1) = w.totalsR.ZH(1) - w.summaryR.ZHA;
    w.totalsR.ZV(1) = w.totalsR.ZV(1) + w.summaryR.ZVA;
  }
  if (w.arcon.KWEDL < 0) {
    illegalBranch("0414");
    return;
  }
  if (w.arcon.KWEDL > 0) leftAbutmentAngle(w);
  if (w.arcon.KWEDR < 0) {
    illegalBranch("0414");
    return;
  }
  if (w.arcon.KWEDR > 0) {
    const double c = w.summaryR.COSW, s = w.summaryR.SINW;
    const double d2 = w.totalsR.D2(1), d3 = w.totalsR.D3(1);
    w.totalsR.D2(1) = d2 * c + d3 * s;
    w.totalsR.D3(1) = d3 * c - d2 * s;
  }

  // Concentrated unit loading, every load: radial deflections reversed and
  // tangential ones kept, except under a tangential load on the right half
  // (load number below 20), then all per unit effective height.
  if (IOC(10) != 0) {
    if (!heightToScaleBy(w)) {
      illegalBranch("0414");
      return;
    }
    const double f = (w.currentLoad.LT == 2 && w.currentLoad.LN < 20) ? 1.0 : -1.0;
    const double h = w.input.HEFF;
    for (HalfArchTotals* t : {&w.totalsL, &w.totalsR}) {
      const int32_t points = (t == &w.totalsL ? nl : nr) + 1;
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
  if (!resultsFinite(w, nl, nr, false)) {
    illegalBranch("0414");
    return;
  }
  writeRecords(w, nl, nr, false);

  printAfter(w);
  rcb.status = 1;
}

}  // namespace korva::link4
