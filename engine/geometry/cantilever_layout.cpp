// Cantilever layout and properties (DC0131, the driver; DC0119, one
// cantilever; DC0120, the radial section at a point; DC0121, its moment of
// inertia). Every cantilever lies in the vertical plane through the dam
// axis at the axis angle of the arch abutment where it is based; at each
// elevation its section is taken along the radial line from the upstream
// centre through the axis point, a trapezoid whose parallel sides per unit
// length of axis are RE/RAXIS at the upstream face and RD/RAXIS at the
// downstream face.
//
// The "GEOMETRIC PROPERTIES FOR CANTILEVER NUMBER" tables are read back by
// the front end column by column: their headings, the eleven lines between
// the heading and the first row, and the columns of the rows are fixed.
#include "geometry/cantilever_layout.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "common/fortran_format.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"
#include "geometry/arch_face_geometry.h"
#include "geometry/arch_layout.h"
#include "geometry/geometry_utilities.h"
#include "geometry/line_elements.h"
#include "geometry/link1_common.h"
#include "geometry/standard_geometry.h"
#include "tapes/geometry_tape.h"

namespace korva::link1 {

namespace {

using fmt::E;
using fmt::F;
using fmt::I;
using fmt::X;

constexpr int32_t kCrownCantilever = 20;
constexpr int32_t kLayoutFailedReason = 9;

const char* const kSideWord[2] = {"  LEFT", " RIGHT"};

// A radial section without width along the dam axis: the axis point on
// the upstream centre (RAXIS 0), or RE/RAXIS and RD/RAXIS cancelling. Its
// ratios, area and LG would be infinite or undefined. DC0120 tells of the
// section it computed; DC0119 counts those of its section points and
// midpoints (the projections at the water surfaces need no width).
void countSectionFault(SectionFaults& faults, bool hasWidth, int32_t K, float Z) {
  if (hasWidth) return;
  if (faults.count == 0) {
    faults.firstCantilever = K;
    faults.firstElevation = Z;
  }
  faults.count += 1;
}

// The cantilever being laid out: its tables (point j at entry 2j - 1 of
// the point-and-midpoint tables, the midpoint above it at 2j), header and
// station.
struct Cantilever {
  gtape::CantileverHeader h;
  gtape::CantileverData d;
  float station = 0.0f;
};

// The faces could not be evaluated at the base of a cantilever. Laying the
// cantilevers out again would meet the same failure at the same elevation,
// so the layout ends here.
void baseNotEvaluated(const ArchTables& arches, int32_t I, int32_t side) {
  DPAGE(4);
  printLine("");
  printLine("");
  printLine(" THE FACES AND LINES OF CENTERS COULD NOT BE EVALUATED AT ELEVATION" + F(arches.ELEVS(I), 8, 2) +
            ", THE BASE OF A CANTILEVER ON THE " + kSideWord[side] + " SIDE.");
  printLine(" THE CANTILEVERS CANNOT BE LAID OUT- THIS IS A FATAL DIAGNOSTIC.");
  rcb.status = 1;
  rcb.reason = kLayoutFailedReason;
}

// Elevations above card I that are section points of a cantilever based
// there.
int32_t pointsAbove(const ArchTables& arches, int32_t I) {
  int32_t m = 0;
  for (int32_t J = I + 1; J <= arches.NELEV; ++J)
    if (arches.ICNTRL(J) == 0) m += 1;
  return m;
}

void printPreamble(const Cantilever& k) {
  printLine("");
  printLine("");
  printLine(X(38) + "GEOMETRIC PROPERTIES FOR CANTILEVER NUMBER " + I(k.h.number, 2));
  printLine("");
  printLine(X(50) + "STATIONED AT " + F(k.station, 8, 2));
  printLine("");
  printLine(k.h.IBASED == 1 ? " THIS CANTILEVER IS BASED ON AN ARCH" : " THIS CANTILEVER IS NOT BASED ON AN ARCH");
  printLine(k.h.IADJ == 1 ? " THIS CANTILEVER WILL BE ADJUSTED" : " THIS CANTILEVER WILL NOT BE ADJUSTED");
  printLine(" THE UPSTREAM PROJECTION AT THE WATER SURFACE=" + F(k.h.WSUSP, 10, 5) + " " + "WHICH IS AT ELEVATION" +
            F(WSEL, 7, 1));
  printLine(" THE DOWNSTREAM PROJECTION AT THE TAILWATER SURFACE= " + F(k.h.TWDSP, 10, 5) + " " +
            "WHICH IS AT ELEVATION " + F(TWELEV, 7, 1));
  printLine("");
  printLine("");
  printLine(" ELEVATION" + X(4) + "US PROJ" + X(3) + "THICKNESS" + X(2) + "ANGLE BETA" + X(4) + "PHI" + X(6) + "AREA" +
            X(6) + "LG" + X(9) + "I" + X(6) + "RE/RAXIS" + X(3) + "RO/RAXIS" + X(3) + "RD/RAXIS");
  printLine("");
}

void printPointRow(const Cantilever& k, int32_t j, int32_t n) {
  const gtape::CantileverData& d = k.d;
  printLine(" " + F(d.ELEVT(j), 7, 1) + X(3) + F(d.USP(n), 10, 5) + " " + F(d.CT(n), 10, 5) + X(2) +
            F(d.BETA(j), 8, 4) + X(2) + F(d.PHI(n), 8, 4) + " " + F(d.AREA(n), 10, 5) + " " + F(d.ZLG(n), 8, 4) + " " +
            F(d.ZI(j), 11, 3) + " " + F(d.RERAX(j), 10, 7) + " " + F(d.RORAX(j), 10, 7) + " " + F(d.RDRAX(j), 10, 7));
}

void printMidpointRow(const Cantilever& k, float Z, int32_t n) {
  const gtape::CantileverData& d = k.d;
  printLine(" " + F(Z, 7, 1) + X(3) + F(d.USP(n), 10, 5) + " " + F(d.CT(n), 10, 5) + X(12) + F(d.PHI(n), 8, 4) + " " +
            F(d.AREA(n), 10, 5) + " " + F(d.ZLG(n), 8, 4));
}

// Cantilever number, elevation and problem number that end every card.
std::string cardTail(int32_t K, float elev) { return I(K, 2) + F(elev, 8, 2) + I(rcb.problem, 4); }

// Card images of one cantilever. Columns 51-64 of a type-6 card carry the
// extrados radius RE at a section point and the cantilever's station at a
// midpoint.
void punchCantilever(const Cantilever& k) {
  TextOut& punch = units::text(kPunchUnit);
  const gtape::CantileverHeader& h = k.h;
  const gtape::CantileverData& d = k.d;
  const int32_t K = h.number;
  punch.line("9   3 " + I(h.IBASED, 1) + I(h.IADJ, 1) + I(h.NSEC, 2) + F(h.WSUSP, 11, 5) + F(h.TWDSP, 11, 5) + X(34) +
             cardTail(K, d.ELEVT(1)));
  for (int32_t j = 1; j <= h.NSEC; ++j) {
    const int32_t n = 2 * j - 1;
    punch.line("6" + I(n, 3) + "3" + X(5) + F(d.CT(n), 10, 5) + F(d.USP(n), 10, 5) + F(d.PHI(n), 10, 5) +
               F(d.BETA(j), 10, 5) + F(d.TRE(j), 14, 5) + X(2) + cardTail(K, d.ELEVT(j)));
    punch.line("7" + I(n, 3) + "3" + X(5) + E(d.ZI(j), 14, 8) + F(d.AREA(n), 10, 5) + F(d.ZLG(n), 10, 5) +
               F(d.RERAX(j), 11, 8) + F(d.RORAX(j), 11, 8) + cardTail(K, d.ELEVT(j)));
    if (j == h.NSEC) break;
    const int32_t m = n + 1;
    const float elev = d.ELEVT(j) + d.DZO2(j + 1);
    punch.line("6" + I(m, 3) + "3" + X(5) + F(d.CT(m), 10, 5) + F(d.USP(m), 10, 5) + F(d.PHI(m), 10, 5) + X(10) +
               F(k.station, 14, 5) + X(2) + cardTail(K, elev));
    punch.line("7" + I(m, 3) + "3" + X(5) + X(14) + F(d.AREA(m), 10, 5) + F(d.ZLG(m), 10, 5) + X(22) +
               cardTail(K, elev));
  }
}

// One block of the summary listing: its label, then the values ten to a
// line.
template <int N>
void printSummaryBlock(const char* label, const FArray<float, N>& v, int32_t count, int decimals) {
  printLine(std::string(" ") + label);
  std::string row;
  for (int32_t i = 1; i <= count; ++i) {
    row += X(2) + F(v(i), 10, decimals);
    if (i % 10 == 0 || i == count) {
      printLine(row);
      row.clear();
    }
  }
}

void printSummary(const Cantilever& k) {
  const gtape::CantileverData& d = k.d;
  const int32_t NSEC = k.h.NSEC;
  const int32_t NPT = k.h.NPT();
  DPAGE((NPT / 10 + 1) * 5 + 18 + (NSEC / 10 + 1) * 7);
  for (int i = 0; i < 3; ++i) printLine("");
  printLine(X(29) + "SUMMARY LISTING OF GEOMETRIC PROPERTIES FOR CANTILEVER NUMBER " + I(k.h.number, 2));
  for (int i = 0; i < 3; ++i) printLine("");
  printSummaryBlock("THICKNESSES", d.CT, NPT, 4);
  printSummaryBlock("UP STREAM PROJECTIONS", d.USP, NPT, 4);
  printSummaryBlock("PHI ANGLES", d.PHI, NPT, 4);
  printSummaryBlock("BETA ANGLES", d.BETA, NSEC, 4);
  printSummaryBlock("ELEVATIONS", d.ELEVT, NSEC, 4);
  printSummaryBlock("AREAS", d.AREA, NPT, 4);
  printSummaryBlock("LG", d.ZLG, NPT, 4);
  printSummaryBlock("I", d.ZI, NSEC, 2);
  printSummaryBlock("RE / RAXIS", d.RERAX, NSEC, 7);
  printSummaryBlock("RO / RAXIS", d.RORAX, NSEC, 7);
  printSummaryBlock("RD / RAXIS", d.RDRAX, NSEC, 7);
  printSummaryBlock("DELTA Z /2", d.DZO2, NSEC, 4);
}

}  // namespace

bool sectionFinite(int32_t K, float Z, std::initializer_list<float> values) {
  return valuesFinite(values, "GEOMETRIC PROPERTIES OF CANTILEVER NUMBER " + I(K, 2) + " AT ELEVATION" + F(Z, 8, 2),
                      "CANTILEVER GEOMETRY");
}

bool DC0120(Work& w, float A, float Z, float& CTI, float& USPI, float& PHII, float& AREAI, float& ZLGI, float& RDRAXI,
            float& RERAXI, float& BETAI) {
  w.lines.ELEV = Z;
  DC0113(w);
  float phi = 0.0f, RAXIS = 0.0f;
  DC0122(w.lines, A, phi, RAXIS);
  float RD = 0.0f, beta = 0.0f, T = 0.0f;
  DC0117(w.lines, phi, std::sin(phi), RD, beta, T);
  CTI = T;
  USPI = w.lines.RE - RAXIS;
  PHII = phi * kDegreesPerRadian;
  BETAI = beta * kDegreesPerRadian;
  RDRAXI = 0.0f;
  RERAXI = 0.0f;
  AREAI = 0.0f;
  ZLGI = 0.0f;
  if (RAXIS == 0.0f) return false;
  RDRAXI = RD / RAXIS;
  RERAXI = w.lines.RE / RAXIS;
  AREAI = T * (RDRAXI + RERAXI) * 0.5f;
  if (RDRAXI + RERAXI == 0.0f) return false;
  ZLGI = T / 3.0f * (RERAXI + 2.0f * RDRAXI) / (RDRAXI + RERAXI);
  return true;
}

void DC0121(const LineDescription& lines, float a, float b, float& ZII, float& RORAXI, float T) {
  // A section without width (a + b = 0, or a = 0 after DC0120 found one)
  // has neither inertia nor a ratio.
  ZII = a + b == 0.0f ? 0.0f : T * T * T / 36.0f * (a * a + 4.0f * a * b + b * b) / (a + b);
  const float RO = lines.RE - (lines.ZJ + lines.ZK) * 0.5f;
  RORAXI = a == 0.0f ? 0.0f : RO / (lines.RE / a);
}

void DC0119(Work& w, SectionFaults& faults, int32_t I, int32_t K) {
  const int32_t side = KI == 0 ? 0 : 1;
  const bool left = side == 0;

  const ArchDigits& vertical = left ? w.layout.IVABTL : w.layout.IVABTR;
  if (vertical(I) != 0) {
    DPAGE(-3);
    printLine(" THERE WILL NOT BE A CANTILEVER BASED AT ELEVATION " + F(w.arches.ELEVS(I), 8, 2) + " ON THE " +
              kSideWord[side] + "SIDE BECAUSE OF A VERTICAL ABUTMENT");
    printLine("");
    printLine("");
    rcb.status = 2;
    return;
  }
  const int32_t c = w.arches.ICNTRL(I);
  if (c >= 6 || (left && c == 4) || (!left && c == 2)) {
    rcb.status = 2;
    return;
  }

  const float ANGLEA = left ? w.layout.ANGLAL(I) : w.layout.ANGLAR(I);
  w.lines.ELEV = w.arches.ELEVS(I);
  DC0113(w);
  if (rcb.status != 0) {
    rcb.status = 3;
    return;
  }

  Cantilever k;
  gtape::CantileverData& d = k.d;
  float ct = 0.0f, usp = 0.0f, phi = 0.0f, area = 0.0f, zlg = 0.0f, rdrax = 0.0f, rerax = 0.0f, beta = 0.0f;

  // Upstream projection at the reservoir surface (the top of the dam when
  // the reservoir stands above it) and downstream projection at the tail
  // water when the tail water reaches the base.
  const float top = topElevation;
  const float wsel = WSEL;
  const float Zw = wsel <= top ? wsel : top;
  DC0120(w, ANGLEA, Zw, ct, usp, phi, area, zlg, rdrax, rerax, beta);
  k.h.WSUSP = usp;
  k.h.TWDSP = 0.0f;
  if (ITAIL != 0 && w.arches.ELEVS(I) <= static_cast<float>(TWELEV)) {
    DC0120(w, ANGLEA, TWELEV, ct, usp, phi, area, zlg, rdrax, rerax, beta);
    k.h.TWDSP = ct - usp;
  }

  if (!sectionFinite(K, Zw, {k.h.WSUSP, k.h.TWDSP})) return;

  k.h.number = K;
  k.h.IBASED = c == 0 ? 1 : 0;
  const int32_t adj = w.arches.IADJUS(I);
  if (adj == 0) k.h.IADJ = 1;
  else if (left) k.h.IADJ = adj <= 1 ? 1 : 0;
  else k.h.IADJ = adj == 2 ? 1 : 0;

  // Section points: the base and every higher elevation with procedure
  // control 0. More than the work tape carries abandons the problem before
  // anything of the cantilever is printed or written.
  k.h.NSEC = 1 + pointsAbove(w.arches, I);
  if (std::string fault = gtape::cantileverFault(k.h); !fault.empty()) {
    gtape::refuseRecord(fault);
    return;
  }

  k.station = axisStation(w, ANGLEA, side);
  if (!sectionFinite(K, w.arches.ELEVS(I), {k.station})) return;
  const bool table = rcb.mio(7) != 0;
  if (table) {
    DPAGE(2 * pointsAbove(w.arches, I) + 15);
    printPreamble(k);
  }

  // Section points from the base up: the base, then every higher elevation
  // whose procedure control is 0; a midpoint between each two.
  int32_t j = 0, n = 0;
  float previous = w.arches.ELEVS(I);
  int32_t at = I;
  float Z = w.arches.ELEVS(at);
  for (;;) {
    countSectionFault(faults, DC0120(w, ANGLEA, Z, ct, usp, phi, area, zlg, rdrax, rerax, beta), K, Z);
    float zi = 0.0f, rorax = 0.0f;
    DC0121(w.lines, rerax, rdrax, zi, rorax, ct);
    if (!sectionFinite(K, Z, {ct, usp, phi, area, zlg, beta, zi, rerax, rorax, rdrax, w.lines.RE})) return;
    j += 1;
    n += 1;
    d.ELEVT(j) = Z;
    d.BETA(j) = beta;
    d.ZI(j) = zi;
    d.RERAX(j) = rerax;
    d.RORAX(j) = rorax;
    d.RDRAX(j) = rdrax;
    d.DZO2(j) = (Z - previous) / 2.0f;
    d.TRE(j) = w.lines.RE;
    d.CT(n) = ct;
    d.USP(n) = usp;
    d.PHI(n) = phi;
    d.AREA(n) = area;
    d.ZLG(n) = zlg;
    previous = Z;
    if (table) printPointRow(k, j, n);

    bool more = false;
    while (at < w.arches.NELEV) {
      at += 1;
      if (w.arches.ICNTRL(at) == 0) {
        more = true;
        break;
      }
    }
    if (!more) break;

    Z = (Z + w.arches.ELEVS(at)) / 2.0f;
    countSectionFault(faults, DC0120(w, ANGLEA, Z, ct, usp, phi, area, zlg, rdrax, rerax, beta), K, Z);
    if (!sectionFinite(K, Z, {ct, usp, phi, area, zlg})) return;
    n += 1;
    d.CT(n) = ct;
    d.USP(n) = usp;
    d.PHI(n) = phi;
    d.AREA(n) = area;
    d.ZLG(n) = zlg;
    if (table) printMidpointRow(k, Z, n);
    Z = w.arches.ELEVS(at);
  }
  k.h.NSEC = j;

  if (rcb.mio(19) != 0) punchCantilever(k);
  for (int32_t p = 1; p <= j; ++p) d.IPARCH(p) = 0;
  if (!gtape::writeCantilever(units::tape(rcb.l2), k.h, d)) return;  // status 99
  if (rcb.mio(8) != 0) printSummary(k);
  rcb.status = 1;
}

void DC0131(Work& w) {
  w.lines.domainFaults = 0;
  SectionFaults faults;
  if (!firstCardIsCrownBase(w.arches)) return;

  const int32_t N = w.arches.NELEV - 1;
  // The left run, from the crown cantilever outwards; then the right run.
  DPAGE(-1);
  for (int32_t side = 0; side <= 1; ++side) {
    if (side == 1 && rcb.isym != 0) break;
    KI = side;
    int32_t ICNTN = side == 0 ? kCrownCantilever : kCrownCantilever - 1;
    for (int32_t I = side == 0 ? 1 : 2; I <= N; ++I) {
      DC0119(w, faults, I, ICNTN);
      if (rcb.status == 99) return;
      if (rcb.status == 2) continue;
      if (rcb.status == 3) {
        // The first card has been checked (and corrected) already: its
        // check passes again, and the layout cannot go on.
        if (firstCardIsCrownBase(w.arches)) baseNotEvaluated(w.arches, I, side);
        return;
      }
      ICNTN += side == 0 ? 1 : -1;
    }
  }

  if (w.lines.domainFaults != 0 || faults.count != 0) {
    DPAGE(2 + (w.lines.domainFaults != 0 ? 1 : 0) + (faults.count != 0 ? 1 : 0));
    printLine("");
    if (w.lines.domainFaults != 0)
      printLine(" " + I(w.lines.domainFaults, 3) +
                " ARC SINE OR SQUARE ROOT ARGUMENTS OUT OF RANGE WERE MET WHILE THE CANTILEVERS WERE LAID OUT.");
    if (faults.count != 0)
      printLine(" " + I(faults.count, 3) +
                " SECTIONS WITHOUT WIDTH ALONG THE DAM AXIS WERE MET, THE FIRST IN CANTILEVER" +
                I(faults.firstCantilever, 3) + " AT ELEVATION" + F(faults.firstElevation, 8, 2) + ".");
    printLine(" THE CANTILEVER GEOMETRY IS NOT VALID AND THE PROBLEM IS ABANDONED.");
    rcb.status = 99;
    return;
  }

  gtape::writeCantileverEnd(units::tape(rcb.l2), w.lines.ZMELL);
  rcb.status = 0;
}

}  // namespace korva::link1
