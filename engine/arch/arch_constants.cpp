// Arch constants and load terms of one half arch (DS0402).
//
// Each section of the half arch is a circular arc cut into voussoirs of
// constant thickness and radius. Every voussoir is integrated in closed form
// through the angle functions of DS0401, as for a curved cantilever fixed at
// the section's abutment-side end and free at its station: the arch
// constants are the flexibilities of the free end, the D terms its movements
// under the unit loads (intensity 1000) and the temperature loads, and ML,
// HL and VL the loads' resultant at the fixed end. A section that does not
// end at a station, and a wedge at the abutment, are carried into the next
// stored segment by the merge DS0405.
#include "arch/arch_constants.h"

#include <cmath>
#include <string>

#include "arch/arch_control.h"
#include "arch/arch_input.h"
#include "arch/arch_series.h"
#include "arch/arch_stations.h"
#include "arch/crown_equations.h"
#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"

namespace korva::link4 {

namespace {

using fmt::A;
using fmt::E;
using fmt::F;
using fmt::I;
using fmt::X;

constexpr double kUnitLoad = 1000.0;  // intensity of the unit loads, lb/ft
constexpr double kNearZero = 1.0e-10;  // near angle taken as the station itself
constexpr int kMaxVoussoirs = 12;

// The side word of the half-arch headings, five characters.
const char* halfWord(int32_t side) { return side == 0 ? "LEFT " : "RIGHT"; }

// Heading shared by every refusal: which half arch is meant.
std::string halfName(const Work& work) {
  return std::string(" THE ") + A(halfWord(work.archctl.ISIDE), 6) + "HALF OF ARCH" + I(work.archctl.IARCH, 3) +
         " AT ELEVATION " + F(work.input.ELEV, 8, 2);
}

void refuse(Work& work, const std::string& what, const std::string& detail) {
  printLine("");
  printLine("");
  printLine(halfName(work) + what);
  printLine(detail);
  printLine("");
  rcb.reason = kReasonBeyondTables;
  rcb.status = 2;
}

// The half arch must fit the tables and be integrable: the station rows
// hold 18 segments, a section needs a thickness, an angle and a modulus
// above zero (else its flexibilities would be infinite or undefined).
bool halfArchFits(Work& work) {
  const ArchInput& in = work.input;
  const int32_t nsect = in.NSECT;
  const int32_t nvous = in.NVOUS;
  bool fits = nsect >= 0 && nsect <= kMaxHalfSections && nvous >= 1 && nvous <= kMaxVoussoirs &&
              in.NREPRM <= kMaxReprimes && (rcb.itemp5 == 0 || nsect <= kMaxTempSections);
  const int32_t points = fits ? nsect * nvous + 1 : 0;
  fits = fits && points <= kMaxThickPoints && in.NTHCK >= 1 && in.NTHCK <= kMaxThickPoints;
  // Rows stored and thickness points kept, counted as the integration will.
  int32_t rows = in.KWEDGE >= 2 ? 1 : 0;
  int32_t merged = 0;
  int32_t sectMax = 1;
  for (int32_t i = 1; fits && i <= nsect; ++i) {
    if (in.ICONT(i) != 0 && i - merged + 1 > sectMax) sectMax = i - merged + 1;
    if (in.ICONT(i) == 1) {
      ++rows;
    } else {
      ++merged;
    }
  }
  if (!fits || rows > kStationRows || sectMax > kStationPoints) {
    refuse(work, " DOES NOT FIT THE ARCH TABLES. THE PROBLEM IS ABANDONED.",
           std::string("  STATIONS") + I(rows, 4) + " (AT MOST 18),  SECTIONS" + I(nsect, 4) +
               " (AT MOST 25),  VOUSSOIRS" + I(nvous, 4) + " (1 TO 12),  RE-PRIMES" + I(in.NREPRM, 4) +
               " (AT MOST 10)");
    return false;
  }
  for (int32_t i = 1; i <= nsect; ++i) {
    bool good = in.DELPHI(i) > 0.0f && in.TABEC(i) > 0.0f;
    for (int32_t k = (i - 1) * nvous + 1; k <= i * nvous + 1; ++k) good = good && in.THCK(k) > 0.0f;
    if (!good) {
      refuse(work, " CANNOT BE INTEGRATED. THE PROBLEM IS ABANDONED.",
             std::string("  SECTION") + I(i, 3) + " HAS A THICKNESS, AN ANGLE OR A MODULUS THAT IS NOT ABOVE ZERO.");
      return false;
    }
  }
  if (!(in.THCK(in.NTHCK) > 0.0f) || !(in.THCK(1) > 0.0f)) {
    refuse(work, " CANNOT BE INTEGRATED. THE PROBLEM IS ABANDONED.",
           "  THE THICKNESS AT THE ABUTMENT OR AT THE CROWN IS NOT ABOVE ZERO.");
    return false;
  }
  return true;
}

// The nine angle functions at one angle.
struct AngleFunctions {
  double ax = 0, bx = 0, cx = 0, dx = 0, ex = 0, fx = 0, gx = 0, hx = 0, zjx = 0;
  void at(double x) { DS0401(x, ax, bx, cx, dx, ex, fx, gx, hx, zjx); }
};

// ---- Printed tables ----

// The tables list the values single, as the unit-load tape holds them.
std::string stationRow(const Work& work, int32_t j, const double v[6]) {
  std::string s = X(2) + F(work.input.STATON(j + 1), 8, 2);
  for (int k = 0; k < 6; ++k) s += X(3) + E(single(v[k]), 15, 8);
  return s;
}

void tableHead(const Work& work, int32_t lines, const std::string& title) {
  DPAGE(lines);
  printLine("");
  printLine("");
  printLine(title);
  printLine("");
  printLine(X(1) + "FOR THE " + A(halfWord(work.archctl.ISIDE), 6) + "HALF OF ARCH" + I(work.archctl.IARCH, 3) +
            " AT ELEVATION " + F(work.input.ELEV, 8, 2));
  printLine("");
}

// A D or M table: two heading lines, six entries of the rows per line.
void loadTable(const Work& work, int32_t nrows, const std::string& title, const char* n1, const char* n2, const char* n3,
               const int entries[6]) {
  tableHead(work, nrows + 8, title);
  printLine(X(32) + "UNIFORM LOAD" + X(31) + "TRIANGULAR LOAD");
  printLine(X(3) + "STATION" + X(9) + n1 + X(16) + n2 + X(16) + n3 + X(16) + n1 + X(16) + n2 + X(16) + n3);
  for (int32_t j = 1; j <= nrows; ++j) {
    double v[6];
    for (int k = 0; k < 6; ++k) v[k] = entries[k] == 0 ? 0.0 : work.stations.table(work.archctl.ISIDE, entries[k])(j);
    printLine(stationRow(work, j, v));
  }
}

void printTables(Work& work, int32_t nrows) {
  ArchInput& in = work.input;
  const int32_t side = work.archctl.ISIDE;
  auto row = [&](int32_t j, const int entries[6]) {
    double v[6];
    for (int k = 0; k < 6; ++k) v[k] = work.stations.table(side, entries[k])(j);
    return stationRow(work, j, v);
  };

  // 1: arch constants.
  tableHead(work, nrows + 7, X(53) + "ARCH CONSTANTS");
  printLine(X(3) + "STATION" + X(9) + "A1" + X(16) + "B1" + X(16) + "B2" + X(16) + "B3" + X(16) + "C1" + X(16) + "C2");
  const int constants[6] = {zdat::A1, zdat::B1, zdat::B2, zdat::B3, zdat::C1, zdat::C2};
  for (int32_t j = 1; j <= nrows; ++j) printLine(row(j, constants));

  // 2: temperature load D terms.
  if (rcb.itemp2 != 0 || rcb.itemp3 != 0 || rcb.itemp5 != 0) {
    tableHead(work, nrows + 8, X(48) + "TEMPERATURE LOAD D TERMS");
    printLine(X(18) + "STATION" + X(9) + "D1" + X(16) + "D2" + X(16) + "D3" + X(12) + "UNIFORM" + X(4) + "LINEAR");
    printLine(X(84) + "TEMP LD" + X(4) + "TEMP LD");
    for (int32_t j = 1; j <= nrows; ++j) {
      if (rcb.itemp5 != 0) {
        in.TUNIF = in.TL52(j);
        in.TLIN = in.TL53(j);
      }
      std::string s = X(17) + F(in.STATON(j + 1), 8, 2);
      for (int k = zdat::D1TLD; k <= zdat::D3TLD; ++k) s += X(3) + E(single(work.stations.table(side, k)(j)), 14, 7);
      s += X(4) + X(4) + F(in.TUNIF, 7, 2) + X(4) + F(in.TLIN, 7, 2);
      printLine(s);
    }
  }

  const bool complete = rcb.ianal >= 3;
  const int radial[6] = {10, 11, 12, 13, 14, 15};
  loadTable(work, nrows, X(50) + "RADIAL LOAD D TERMS", "D1", "D2", "D3", radial);
  if (complete) {
    const int tangential[6] = {16, 17, 18, 19, 20, 21};
    loadTable(work, nrows, X(48) + "TANGENTIAL LOAD D TERMS", "D1", "D2", "D3", tangential);
    const int twist[6] = {22, 23, 24, 25, 26, 27};
    loadTable(work, nrows, X(51) + "TWIST LOAD D TERMS", "D1", "D2", "D3", twist);
  }
  const int radialM[6] = {28, 29, 30, 31, 32, 33};
  loadTable(work, nrows, X(45) + "ML, HL, AND VL FOR RADIAL LOADS", "ML", "HL", "VL", radialM);
  if (complete) {
    const int tangentialM[6] = {34, 35, 36, 37, 38, 39};
    loadTable(work, nrows, X(42) + "ML, HL, AND VL FOR TANGENTIAL LOADS", "ML", "HL", "VL", tangentialM);
    // Twist loads have no force terms: their HL and VL columns print zeros.
    const int twistM[6] = {zdat::TUML, 0, 0, zdat::TTML, 0, 0};
    loadTable(work, nrows, X(45) + "ML, HL, AND VL FOR TWIST LOADS", "ML", "HL", "VL", twistM);
  }

  // 9: chord geometry and lengths.
  tableHead(work, nrows + 7, X(55) + "MISC. DATA");
  printLine(X(3) + "STATION" + X(10) + "X" + X(18) + "Y" + X(17) + "SIN" + X(15) + "COS" + X(15) + "LRE" + X(15) +
            "LRO");
  const int misc[6] = {42, 43, 44, 45, 46, 47};
  for (int32_t j = 1; j <= nrows; ++j) printLine(row(j, misc));
}

// ---- Integration of the half arch ----

// The words of the integration that pass from one section to the next.
struct Integration {
  int32_t J = 0;         // stations stored
  int32_t m = 0;         // sections so far that did not end at a station
  bool pending = false;  // values waiting in ZDATT for the next station
  // 1 when the wedge is a complete section: its row comes first, from the
  // abutment face (point 1) to the abutment point (point 2), so every
  // section's end is one point further on.
  int32_t wedgeRow = 0;
};

// Wedge at the abutment: its piece in ZDATT (pending for the first station)
// or, for a wedge that is a complete section, its own station row.
bool startWithWedge(Work& work, Integration& w) {
  ArchInput& in = work.input;
  StationTables& st = work.stations;
  work.arcon.PHIW = 0.0;
  if (in.KWEDGE != 0) {
    work.arcon.PHIW = static_cast<double>(in.ALFA) + static_cast<double>(in.DELTA);
    if (rcb.itemp5 != 0) {
      in.TUNIF = in.TL52(1);
      in.TLIN = in.TL53(1);
    }
    rcb.status = 1;
    DS0403(work, in.THCK(1));
    if (rcb.status == 0) return false;  // refused, with its message
  }
  if (in.KWEDGE == 0) {
    st.SECT(1) = in.THCK(1);
  } else if (in.KWEDGE == 1) {
    st.SECT(1) = in.TW;
    w.pending = true;
  } else {
    for (int k = 1; k <= kRowValues; ++k) st.ZDATI(k) = st.ZDATT(k);
    w.J = 1;
    w.wedgeRow = 1;
    DS0404(work, w.J);
    // Points 1 and 2: the face of the wedge and the abutment point, whose
    // radial section is the first section's start.
    st.SECT(1) = in.TW;
    st.SECT(2) = in.THCK(1);
    printLine("");
    printLine("");
    printLine(X(10) + " THE WEDGE IS A COMPLETE SECTION AND ENDS AT STATION" + F(in.STATON(1), 10, 2) +
              " . ***CHECK RESULTS CAREFULLY ***");
    printLine("");
    printLine("");
  }
  return true;
}

// Radii of section i: the upstream face at both ends (RE-primes) and the
// axis radius at its abutment-side end (ra) and at its station (rb). Sets
// the radius mode and counts off the RE-primes used.
struct SectionRadii {
  double Rs, Re, ra, rb;
};

SectionRadii sectionRadii(Work& work, int32_t i, int32_t k1, int32_t k2) {
  ArchInput& in = work.input;
  const double R = in.ARE(i);
  const double ta = in.THCK(k1);
  const double tb = in.THCK(k2);
  double Rs = R, Re = R, ra = 0.0, rb = 0.0;
  if (in.NREPRM <= 0) {
    work.arcon.IRMODE = 0;
    Rs = R;
    ra = R - ta / 2.0;
    rb = R - tb / 2.0;
  } else if (in.NREPRM == 1) {
    work.arcon.IRMODE = 1;
    Rs = R + static_cast<double>(in.REPRM(i));
    Re = R;
    ra = Rs - ta / 2.0;
    rb = R - tb / 2.0;
    in.NREPRM = 0;
  } else {
    work.arcon.IRMODE = 2;
    Rs = R + static_cast<double>(in.REPRM(i));
    Re = R + static_cast<double>(in.REPRM(i + 1));
    ra = Rs - ta / 2.0;
    rb = Re - tb / 2.0;
    in.NREPRM = in.NREPRM - 1;
  }
  return {Rs, Re, ra, rb};
}

// The integrals over one voussoir from angle phi1 down to phi2, as
// differences of the angle functions at its ends.
struct VoussoirIntegrals {
  double dphi, dAX, dBX, dCX, dDX, dEX, dFX, dGX, dHX, dZJX, dS, S2, SC, AC, CA, P2, P3;
};

VoussoirIntegrals voussoirIntegrals(const AngleFunctions& old, const AngleFunctions& now, double phi1, double phi2) {
  VoussoirIntegrals v;
  v.dphi = phi1 - phi2;
  v.dAX = old.ax - now.ax;
  v.dBX = old.bx - now.bx;
  v.dCX = old.cx - now.cx;
  v.dDX = old.dx - now.dx;
  v.dEX = old.ex - now.ex;
  v.dFX = old.fx - now.fx;
  v.dGX = old.gx - now.gx;
  v.dHX = old.hx - now.hx;
  v.dZJX = old.zjx - now.zjx;
  v.dS = std::sqrt(2.0 * old.bx) - std::sqrt(2.0 * now.bx);
  v.S2 = 2.0 * v.dAX - v.dCX;
  v.SC = 2.0 * (v.dS - v.dBX);
  v.AC = (old.ax * old.ax - now.ax * now.ax) / 2.0;
  v.CA = v.dAX - v.dCX;
  v.P2 = phi1 * phi1 - phi2 * phi2;
  v.P3 = phi1 * phi1 * phi1 - phi2 * phi2 * phi2;
  return v;
}

// One voussoir's thickness t, axis radius r, offset e from the station's
// axis, and the weights of its flexibility.
struct VoussoirWeights {
  double t, r, e, f1, f2, f3, g;
};

// The section's terms that every voussoir adds to.
struct SectionLoads {
  double R;       // upstream-face radius
  double PHISEC;  // section angle
  double Es;      // concrete modulus of the section
  double rc;      // radius at which the tangential and twist loads act
  double kappa;   // shear factor 5(1 + mu)/6
};

// The voussoir's arch constants, linear temperature terms and radial-load
// terms into ZDATI(1..15).
void addConstantsAndRadialLoads(Work& work, RowValues& zi, const VoussoirIntegrals& v, const VoussoirWeights& w,
                                const SectionLoads& s, bool linearTemp) {
  const double P = kUnitLoad;
  const double kappa = s.kappa, e = w.e, f1 = w.f1, f2 = w.f2, f3 = w.f3, g = w.g;
  const double dphi = v.dphi, dAX = v.dAX, dBX = v.dBX, dCX = v.dCX, dDX = v.dDX, dEX = v.dEX, dHX = v.dHX;
  const double dS = v.dS, S2 = v.S2, SC = v.SC, AC = v.AC, CA = v.CA;
  const double R = s.R, PHISEC = s.PHISEC;

  // Arch constants.
  zi(1) += f1 * dphi;
  zi(2) += f2 * dAX + f1 * dphi * e;
  zi(3) += f2 * dS;
  zi(4) += f3 * dCX + g * kappa * (dphi + 2.0 * S2) + f1 * dphi * (e * e) + 2.0 * f2 * dAX * e;
  zi(5) += f3 * dBX + g * kappa * SC + f2 * dS * e;
  zi(6) += f3 * S2 + g * kappa * (3.0 * dphi - 2.0 * S2);

  // Linear temperature change: the moment MT over the voussoir.
  if (linearTemp) {
    const double t = w.t;
    const double MT = -(static_cast<double>(rcb.c) * s.Es * (t * t) * static_cast<double>(work.input.TLIN)) / 12.0;
    zi(7) += MT * f1 * dphi;
    zi(8) += MT * f2 * dS;
    zi(9) += MT * (f2 * dAX + f1 * dphi * e);
  }

  // Radial loads on the upstream face.
  const double u2 = P * R * f2;
  const double u3 = P * R * f3;
  const double ug = P * R * g;
  zi(10) += u2 * dAX;
  zi(11) += u3 * dBX + ug * kappa * (dS + SC);
  zi(12) += u3 * dCX + ug * kappa * (dAX + 2.0 * S2) + e * u2 * dAX;
  zi(13) += (u2 / PHISEC) * dDX;
  zi(14) += (u3 / PHISEC) * dEX + (ug / PHISEC) * kappa * (3.0 * CA + dEX);
  zi(15) += (u3 / PHISEC) * AC + (ug / PHISEC) * kappa * (8.0 * dBX - dHX) / 3.0 + e * (u2 / PHISEC) * dDX;
}

// The voussoir's tangential and twist load terms into ZDATI(16..27)
// (complete analysis): the loads act at radius rc; mu and tau are the
// extra moments of the tangential loads about the axis at r.
void addTangentialAndTwistLoads(Work& work, RowValues& zi, const VoussoirIntegrals& v, const VoussoirWeights& w,
                                const SectionLoads& s) {
  const double P = kUnitLoad;
  const double kappa = s.kappa, e = w.e, r = w.r, f1 = w.f1, f2 = w.f2, f3 = w.f3, g = w.g;
  const double dphi = v.dphi, dAX = v.dAX, dBX = v.dBX, dCX = v.dCX, dDX = v.dDX, dEX = v.dEX, dFX = v.dFX, dGX = v.dGX,
              dHX = v.dHX, dZJX = v.dZJX;
  const double dS = v.dS, S2 = v.S2, AC = v.AC, CA = v.CA, P2 = v.P2, P3 = v.P3;
  const double rc = s.rc, PHISEC = s.PHISEC;
  const double sinm = std::sin(work.arcon.PHIM);
  const double cosm = std::cos(work.arcon.PHIM);
  const double v2 = P * rc * f2;
  const double v3 = P * rc * f3;
  const double vg = P * rc * g;
  const double w1 = P * rc * f1;
  const double w2 = P * rc * f2;
  const double mu = P * rc * sinm * (rc - r);
  const double tau = (P / PHISEC) * rc * (1.0 - cosm) * (rc - r);
  zi(16) += v2 * dDX + mu * f1 * dphi;
  zi(17) += v3 * dEX + vg * kappa * (3.0 * CA - S2) + mu * f2 * dS;
  zi(18) += v3 * AC + vg * kappa * (2.0 * dBX + dS) + e * (v2 * dDX + mu * f1 * dphi) + mu * f2 * dAX;
  zi(19) += (v2 / PHISEC) * dFX + tau * f1 * dphi;
  zi(20) += (v3 / PHISEC) * dGX + (vg / PHISEC) * kappa * dHX + tau * f2 * dS;
  zi(21) += (v3 / PHISEC) * dZJX + (vg / PHISEC) * kappa * (CA + 3.0 * dEX) +
            e * ((v2 / PHISEC) * dFX + tau * f1 * dphi) + tau * f2 * dAX;
  zi(22) += w1 * P2 / 2.0;
  zi(23) += w2 * (S2 + dEX);
  zi(24) += w2 * (AC + dBX) + e * w1 * P2 / 2.0;
  zi(25) += (w1 / PHISEC) * P3 / 6.0;
  zi(26) += (w2 / PHISEC) * (dBX + dGX);
  zi(27) += (w2 / PHISEC) * (dCX + dZJX) + e * (w1 / PHISEC) * P3 / 6.0;
}

// Voussoirs of section i from its abutment-side end (angle PHISEC) to its
// station (angle 0; the angle is measured at the centre from the
// station), summed into ZDATI(1..27).
void integrateVoussoirs(Work& work, int32_t k1, const SectionRadii& radii, const SectionLoads& s,
                        const AngleFunctions& atSection) {
  const ArchInput& in = work.input;
  RowValues& zi = work.stations.ZDATI;
  const bool complete = rcb.ianal >= 3;
  const bool linearTemp = rcb.itemp3 != 0 || rcb.itemp5 != 0;
  const int32_t n = in.NVOUS;
  const double R = s.R;
  const double delta = s.PHISEC / static_cast<double>(n);
  AngleFunctions old = atSection;
  double XX = s.PHISEC;
  double rEndPrev = radii.ra;
  for (int32_t j = 1; j <= n; ++j) {
    const int32_t kk = k1 + j - 1;
    const double t = (static_cast<double>(in.THCK(kk)) + static_cast<double>(in.THCK(kk + 1))) / 2.0;
    const double Iv = t * t * t / 12.0;

    double r = R - t / 2.0;
    if (work.arcon.IRMODE == 1 && j == 1) {
      r = (R + radii.Rs) / 2.0 - t / 2.0;
    } else if (work.arcon.IRMODE == 2) {
      const double rEnd =
          (radii.Rs * static_cast<double>(n - j) + radii.Re * static_cast<double>(j)) / static_cast<double>(n) -
          static_cast<double>(in.THCK(kk + 1)) / 2.0;
      r = (rEndPrev + rEnd) / 2.0;
      rEndPrev = rEnd;
    }
    const double e = radii.rb - r;

    const double phi1 = XX;
    XX = XX - delta;
    AngleFunctions now;
    if (XX - kNearZero > 0.0) now.at(XX);
    const double phi2 = XX;
    const VoussoirIntegrals v = voussoirIntegrals(old, now, phi1, phi2);

    // Weights.
    VoussoirWeights w;
    w.t = t;
    w.r = r;
    w.e = e;
    w.f1 = r / (s.Es * Iv);
    w.f2 = w.f1 * r;
    w.f3 = w.f2 * r;
    w.g = r / (s.Es * t);

    addConstantsAndRadialLoads(work, zi, v, w, s, linearTemp);
    work.arcon.PHIM = phi2 + delta / 2.0;
    if (complete) addTangentialAndTwistLoads(work, zi, v, w, s);
    old = now;
  }
}

// Values of the whole section: chord geometry and lengths, the load
// resultants ML, HL, VL, and the uniform temperature change.
void sectionValues(Work& work, const SectionRadii& radii, const SectionLoads& s, const AngleFunctions& atSection) {
  RowValues& zi = work.stations.ZDATI;
  const bool complete = rcb.ianal >= 3;
  const double P = kUnitLoad;
  const double R = s.R, PHISEC = s.PHISEC, rc = s.rc, ra = radii.ra, rb = radii.rb;
  const double axPhi = atSection.ax, bxPhi = atSection.bx, dxPhi = atSection.dx;
  const double c1 = std::sqrt(2.0 * bxPhi);  // 1 - cos PHISEC
  zi(44) = PHISEC - axPhi;
  zi(45) = 1.0 - c1;
  zi(42) = ra * zi(44);
  zi(43) = rb - ra * zi(45);
  zi(46) = PHISEC * R;
  zi(47) = PHISEC * rc;
  zi(29) = P * R * c1;
  zi(28) = zi(29) * ra;
  zi(30) = P * R * zi(44);
  zi(31) = (P * R / PHISEC) * ra * axPhi;
  zi(32) = zi(31) / ra;
  zi(33) = (P * R / PHISEC) * c1;
  if (complete) {
    zi(35) = -P * rc * zi(44);
    zi(34) = P * rc * rc * axPhi - zi(35) * (rc - ra);
    zi(36) = P * rc * c1;
    zi(38) = -(P * rc / PHISEC) * c1;
    zi(37) = (P * rc / PHISEC) * rc * dxPhi - zi(38) * (rc - ra);
    zi(39) = (P * rc / PHISEC) * axPhi;
    zi(40) = P * rc * PHISEC;
    zi(41) = zi(40) / 2.0;
  }

  // Uniform temperature change: the free movement of the chord.
  if (rcb.itemp2 != 0 || rcb.itemp5 != 0) {
    const double CT = static_cast<double>(rcb.c) * static_cast<double>(work.input.TUNIF);
    zi(8) = zi(8) - CT * zi(43);
    zi(9) = zi(9) + CT * zi(42);
  }
}

// Store section i at a station, or hand it on to the next one.
void storeSection(Work& work, int32_t i, Integration& w) {
  ArchInput& in = work.input;
  StationTables& st = work.stations;
  if (in.ICONT(i) == 1) {
    if (w.pending) {
      DS0405(work.stations);
      w.pending = false;
    }
    w.J = w.J + 1;
    DS0404(work, w.J);
  } else {
    // Only values really pending are merged: a wedge before a first
    // section that does not end at a station is kept, and a control
    // other than 0 or 1 never merges a stale piece.
    if (w.pending) DS0405(work.stations);
    for (int k = 1; k <= kRowValues; ++k) st.ZDATT(k) = st.ZDATI(k);
    // The section's end point is no station: it leaves the list (its place
    // there is i + 1 less the points already removed).
    for (int32_t k = i + 1 - w.m; k < kMaxHalfStations; ++k) in.STATON(k) = in.STATON(k + 1);
    w.m = w.m + 1;
    w.pending = true;
  }
}

// The computed values of rows 1 to J of the half are numbers within the
// range of a real: a section (or wedge) given values beyond it is refused,
// naming the row, before anything of the half is kept or listed.
bool rowsFinite(const Work& work, int32_t J, bool complete) {
  const StationTables& st = work.stations;
  const int32_t side = work.archctl.ISIDE;
  for (int32_t j = 1; j <= J; ++j) {
    for (int k = 1; k <= kRowValues; ++k) {
      const bool computed = complete || k <= 15 || (k >= 28 && k <= 33) || k >= 42;
      if (!computed || withinSingle(st.table(side, k)(j))) continue;
      blankLines(2);
      printLine(X(20) + " THE ARCH CONSTANTS OF ROW" + I(j, 3) + " OF THE " + (side == 0 ? "LEFT" : "RIGHT") +
                " HALF OF ARCH NO." + I(work.archctl.IARCH, 3) + " ARE NOT FINITE NUMBERS.");
      return false;
    }
  }
  return true;
}

// Results of the half: its row count, abutment words, wedge angle, and
// the stations (and, left, the thicknesses) of its points.
void keepHalfResults(Work& work, const Integration& w) {
  ArchInput& in = work.input;
  StationTables& st = work.stations;
  const int32_t J = w.J;
  // A wedge row first: the abutment point's station follows the face's
  // (the wedge has no length along the upstream face), so that point J + 1
  // is the crown, station and thickness.
  if (w.wedgeRow != 0)
    for (int32_t k = J + 1; k >= 2; --k) in.STATON(k) = in.STATON(k - 1);
  const double sinw = std::sin(work.arcon.PHIW);
  const double cosw = std::cos(work.arcon.PHIW);
  if (work.archctl.ISIDE == 0) {
    work.arcon.ELEVL = in.ELEV;
    st.NL = J;
    work.arcon.IVERTL = in.IVERT;
    work.arcon.KWEDL = in.KWEDGE;
    work.summaryL.ANGW = work.arcon.PHIW;
    work.summaryL.SINW = sinw;
    work.summaryL.COSW = cosw;
    for (int32_t k = 1; k <= J + 1; ++k) {
      st.SECTL(k) = st.SECT(k);
      st.STATNL(k) = in.STATON(k);
    }
  } else {
    st.NR = J;
    work.arcon.IVERTR = in.IVERT;
    work.arcon.KWEDR = in.KWEDGE;
    work.summaryR.ANGW = work.arcon.PHIW;
    work.summaryR.SINW = sinw;
    work.summaryR.COSW = cosw;
    for (int32_t k = 1; k <= J + 1; ++k) st.STATNR(k) = in.STATON(k);
  }
}

}  // namespace

void DS0402(Work& work, const SharedWords& shared) {
  DS0409(work, shared);
  if (rcb.status >= 2) return;
  integrateHalfArch(work);
}

void integrateHalfArch(Work& work) {
  if (!halfArchFits(work)) return;

  ArchInput& in = work.input;
  StationTables& st = work.stations;
  RowValues& zi = st.ZDATI;
  const bool complete = rcb.ianal >= 3;
  const double kappa = 5.0 * (1.0 + static_cast<double>(rcb.zmuc)) / 6.0;

  Integration w;
  if (!startWithWedge(work, w)) {
    // A wedge that cannot be built: the half, and with it the problem, is
    // abandoned (the driver's termination) rather than run without it.
    rcb.status = 2;
    return;
  }

  for (int32_t i = 1; i <= in.NSECT; ++i) {
    // Geometry of the section.
    const double R = in.ARE(i);
    const double PHISEC = in.DELPHI(i);
    const int32_t n = in.NVOUS;
    const int32_t k1 = (i - 1) * n + 1;
    const int32_t k2 = k1 + n;
    const SectionLoads s{R, PHISEC, in.TABEC(i), R - static_cast<double>(in.THCK(in.NTHCK)) / 2.0, kappa};

    if (in.ICONT(i) != 0) st.SECT(i - w.m + 1 + w.wedgeRow) = in.THCK(k2);
    const SectionRadii radii = sectionRadii(work, i, k1, k2);
    if (rcb.itemp5 != 0) {
      in.TUNIF = in.TL52(i);
      in.TLIN = in.TL53(i);
    }

    AngleFunctions atSection;
    atSection.at(PHISEC);
    for (int k = 1; k <= 15; ++k) zi(k) = 0.0;
    if (complete)
      for (int k = 16; k <= 27; ++k) zi(k) = 0.0;
    integrateVoussoirs(work, k1, radii, s, atSection);
    sectionValues(work, radii, s, atSection);
    storeSection(work, i, w);
  }

  if (!rowsFinite(work, w.J, complete)) {
    rcb.status = 2;
    return;
  }
  keepHalfResults(work, w);
  if (IOC(13) != 0) printTables(work, w.J);
  rcb.status = 1;
}

}  // namespace korva::link4
