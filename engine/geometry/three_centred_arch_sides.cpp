// Arch properties by side of the three-centred geometry (a stage of
// DC0153): every side of every ordinary arch from its abutment to the
// crown as a chain of sections between the cantilevers that cross it, the
// section in which the upstream face's PCC lies split at the PCC; for each
// section its starting station, extrados radius, the angle it spans, its
// adjustment control and its thicknesses at equal angular steps, kept as
// the arch-side records of the work tape; the listings and link-4 card
// images on request; the arch count lowered by the arches above the grout
// elevation.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"
#include "geometry/geometry_utilities.h"
#include "geometry/link1_common.h"
#include "geometry/three_centred_properties.h"
#include "geometry/three_centred_sections.h"
#include "geometry/three_centred_tables.h"

namespace korva::link1 {

namespace {

using fmt::F;
using fmt::I;
using fmt::X;

const char* const kSideNames[2] = {"LEFT ", "RIGHT"};

// One section as the listing shows it.
struct SectionRow {
  float from, to;
  int32_t control;
  float RE, dphi;    // dphi in degrees
  float start, end;  // thicknesses at the abutment and the crown end
};

void printSideHeading(const ArchSide& a, int32_t side, bool vertical) {
  const gtape::ArchSideHeader& h = a.h;
  DPAGE(h.sections + 15);
  blankLines(3);
  printLine(X(21) + "GEOMETRIC PROPERTIES OF THE " + kSideNames[side] + " SIDEOF ARCH NUMBER," + I(h.arch, 3) +
            " AT ELEVATION" + F(h.elevation, 8, 2));
  printLine("");
  printLine(X(30) + "THIS IS A" + I(h.sections, 3) + " SECTION ARCH WITH" + I(h.adjustedPoints, 3) +
            " ADJUSTED POINTS.");
  printLine("");
  printLine(X(30) + "TEMPERATURE LOADING IS" + X(4) + "UNIFORM=" + F(h.uniformTemperature, 8, 3) + X(3) +
            "LINEAR=" + F(h.linearTemperature, 8, 3));
  if (vertical) {
    printLine("");
    printLine(X(30) + "THIS SIDE OF THE ARCH HAS A VERTICAL ABUTMENT.");
  }
  blankLines(3);
  printLine(X(42) + "ARCH PROPERTIES DETAILED BY SECTION");
  blankLines(2);
  printLine(X(15) + "SECTION" + X(3) + "SECTION RUNNING" + X(3) + "ADJUSTMENT" + X(14) + "DELTA" + X(6) + "ABUTMENT" +
            X(9) + "CROWN");
  printLine(X(17) + "NO." + X(4) + "FROM STA  TO   STA" + X(2) + "CONTROL" + X(5) + "RE" + X(10) + "PHI" + X(7) +
            "THICKNESS" + X(7) + "THICKNESS");
}

void printThicknessTable(const ArchSide& a, int32_t side) {
  const int32_t k = a.h.thicknesses;
  DPAGE(k / 10 + 6);
  blankLines(side == 0 ? 3 : 2);
  printLine(X(20) + "COMPLETE TABLE OF THICKNESSES FOR THE " + (side == 0 ? "LEFT" : "RIGHT") + " SIDE OF ARCH" +
            I(a.h.arch, 3) + " AT ELEVATION" + F(a.h.elevation, 8, 2));
  printLine("");
  for (int32_t i = 1; i <= k; i += 10) {
    std::string row = X(1);
    for (int32_t m = i; m <= std::min(k, i + 9); ++m) row += F(a.d.THCK(m), 12, 5);
    printLine(row);
  }
}

void punchSide(const ArchSide& a, int32_t side) {
  TextOut& punch = units::text(kPunchUnit);
  const gtape::ArchSideHeader& h = a.h;
  const std::string digit = side == 0 ? "0" : "1";
  punch.line("8001" + I(h.arch, 2) + digit + "0" + I(h.verticalAbutment, 1) + I(h.wedge, 1) + F(h.elevation, 9, 3) +
             "03" + I(h.sections, 2) + I(h.adjustedPoints, 2) + F(h.uniformTemperature, 6, 2) +
             F(h.linearTemperature, 6, 2) + F(h.ALFA, 10, 7) + F(h.wedgeIncrement, 10, 7) + F(h.TW, 10, 5) +
             F(h.BETA, 9, 6) + I(rcb.problem, 4));
  const int32_t n = h.voussoirs;
  for (int32_t J = 1; J <= h.sections; ++J) {
    const int32_t k = n * J;
    punch.line("90" + I(J + 1, 2) + I(h.arch, 2) + digit + I(J, 2) + I(a.d.ICONT(J), 1) + F(a.d.STATON(J), 11, 4) +
               F(a.d.ARE(J), 13, 5) + F(a.d.DELPHI(J), 10, 8) + F(a.d.THCK(k - 2), 10, 5) + F(a.d.THCK(k - 1), 11, 5) +
               F(a.d.THCK(k), 11, 5) + I(rcb.problem, 4));
  }
  const int32_t J = h.sections + 1;
  const float crownRE = h.sections > 0 ? a.d.ARE(h.sections) : 0.0f;
  punch.line("90" + I(J + 1, 2) + I(h.arch, 2) + digit + I(J, 2) + "1" + F(a.d.STATON(J), 11, 4) + F(crownRE, 13, 5) +
             F(0.0f, 10, 8) + F(a.d.THCK(h.thicknesses), 10, 5) + X(22) + I(rcb.problem, 4));
}

// Angles closer than this, degrees, are one angle: a few units of the last
// place of single precision at the angles of an arch.
constexpr float kSameAngle = 1.0e-5f;

// Side `side` (0 left, 1 right) of arch row j; false after the message of
// a failure.
bool describeSide(Work& w, int32_t j, int32_t side) {
  ThreeCentredTables& t = w.threeCentred;
  ThreeCentredProperties& p = w.threeCentredProperties;
  ArchControlTables& c = p.control;
  const int32_t E = t.ICOMDT(6) + 1 - j;
  const int32_t D = 2 * j - 1;
  const int32_t abutment = side == 0 ? p.AL + 1 - j : p.AR - 1 + j;
  const int32_t q = side == 0 ? abutment - 20 : 20 - abutment;
  const int32_t inward = side == 0 ? -1 : 1;  // from one cantilever to the next toward the crown
  const float sign = side == 0 ? 1.0f : -1.0f;
  float& pcc = side == 0 ? c.ACCL(j) : c.ACCR(j);
  const float pccThickness = side == 0 ? c.TCCL(j) : c.TCCR(j);
  const float elev = c.AELEV(j);
  const int32_t NDIV = p.NDIV;

  ArchSide& a = p.sides(E, side + 1);
  a = ArchSide{};
  gtape::ArchSideHeader& h = a.h;
  gtape::ArchSideData& d = a.d;
  h.elevation = elev;
  h.arch = E;
  h.side = side;
  h.verticalAbutment = side == 0 ? c.IVAL(j) : c.IVAR(j);
  h.wedge = side == 0 ? c.IWCL(j) : c.IWCR(j);
  h.voussoirs = NDIV;
  h.adjustedPoints = q;
  h.uniformTemperature = c.TLU(j);
  h.linearTemperature = c.TLL(j);

  std::vector<SectionRow> rows;
  float G = t.STORE(abutment, D, 1);  // thickness at the section's start
  float H = t.STORE(abutment, D, 3);  // angle at its start
  float I0 = t.S(abutment);           // station at its start
  int32_t J = 0, k = 0;

  auto section = [&](float toAngle, float re, int32_t control, float endThickness, float endStation) {
    const float dphi = H - toAngle;
    if (J + 1 > gtape::kMaxSections || k + NDIV + 1 > kMaxSideThicknesses) {
      gtape::refuseRecord("THE " + std::string(side == 0 ? "LEFT" : "RIGHT") + " SIDE OF ARCH" + I(E, 3) +
                          " AT ELEVATION" + F(elev, 8, 2) + " NEEDS MORE THAN" + I(gtape::kMaxSections, 3) +
                          " SECTIONS OR" + I(kMaxSideThicknesses, 4) + " THICKNESSES");
      return false;
    }
    d.THCK(++k) = G;
    for (int32_t i = 1; i <= NDIV - 1; ++i) {
      float phi = sign * (H - static_cast<float>(i) * dphi / static_cast<float>(NDIV));
      float thick = 0.0f, usp = 0.0f, beta = 0.0f;
      DI0166(w, 0, elev, phi, thick, usp, beta);
      if (rcb.status != 0) {
        sectionCutFailed("ARCH PROPERTIES", std::string("THE ") + sideName(side) + " SIDE OF ARCH" + I(E, 3), elev);
        return false;
      }
      d.THCK(++k) = thick;
    }
    J += 1;
    d.STATON(J) = I0;
    d.ARE(J) = re;
    d.DELPHI(J) = dphi / kDegreesPerRadian;
    d.ICONT(J) = control;
    rows.push_back({I0, endStation, control, re, dphi, G, endThickness});
    I0 = endStation;
    G = endThickness;
    H = toAngle;
    return true;
  };

  bool pccDone = false;
  for (int32_t K = 1; K <= q; ++K) {
    const int32_t O = abutment + inward * K;
    const float v = t.STORE(O, D, 3);
    if (!pccDone && v < pcc) {
      pccDone = true;
      // An abutment already inside the PCC has no PCC section; a PCC at the
      // section's start or end (a cantilever or abutment at it, within the
      // rounding of the angles) none of zero span: it counts as passed there.
      if (!(K == 1 && H < pcc) && H - pcc > kSameAngle && pcc - v > kSameAngle) {
        // The top arch's first section lies on the flank arcs at the top.
        const float re = j == 1 && K == 1 ? t.RADII(2 * w.arches.NELEV - 1, 3) : t.STORE(O - inward, D, 5);
        float station = 0.0f;
        DC0168(w, side, elev, sign * pcc, station);
        if (rcb.status != 0) {
          sectionCutFailed("ARCH PROPERTIES",
                           std::string("THE PCC OF THE ") + sideName(side) + " SIDE OF ARCH" + I(E, 3), elev);
          return false;
        }
        if (!section(pcc, re, 0, pccThickness, station)) return false;
      }
      if (!(K == 1 && H < pcc)) pcc = 0.0f;
    }
    if (!section(v, t.STORE(O, D, 5), 1, t.STORE(O, D, 1), t.S(O))) return false;
  }
  // The crown end: its station, the RE of the crown's section, no span.
  d.STATON(J + 1) = I0;
  d.ARE(J + 1) = J > 0 ? d.ARE(J) : 0.0f;
  d.DELPHI(J + 1) = 0.0f;
  d.ICONT(J + 1) = 1;
  d.THCK(++k) = G;
  h.sections = J;
  h.thicknesses = k;

  // Card values near the top of the range of a real (a base station, pad
  // offsets) can leave tables that are no numbers: refused before they are
  // punched, listed or put on the work tape.
  const std::string what = "ARCH PROPERTIES OF THE " + std::string(sideName(side)) + " SIDE OF ARCH" + I(E, 3) +
                           " AT ELEVATION" + F(elev, 8, 2);
  for (int32_t i = 1; i <= J + 1; ++i)
    if (!valuesFinite({d.STATON(i), d.ARE(i), d.DELPHI(i)}, what, "ARCH GEOMETRY")) return false;
  for (int32_t i = 1; i <= k; ++i)
    if (!valuesFinite({d.THCK(i)}, what, "ARCH GEOMETRY")) return false;

  if (rcb.mio(19) != 0) punchSide(a, side);
  if (rcb.mio(14) != 0) {
    printSideHeading(a, side, h.verticalAbutment > 0);
    for (size_t r = 0; r < rows.size(); ++r) {
      const SectionRow& s = rows[r];
      printLine(X(17) + I((int32_t)r + 1, 2) + X(4) + F(s.from, 8, 2) + X(3) + F(s.to, 8, 2) + X(5) + I(s.control, 1) +
                X(3) + F(s.RE, 12, 5) + X(3) + F(s.dphi, 7, 3) + X(3) + F(s.start, 12, 5) + X(3) + F(s.end, 12, 5));
    }
  }
  if (rcb.mio(15) != 0) printThicknessTable(a, side);
  return true;
}

}  // namespace

bool archSideProperties(Work& w) {
  ThreeCentredTables& t = w.threeCentred;
  ThreeCentredProperties& p = w.threeCentredProperties;
  const int32_t m = w.arches.NELEV;
  // The two abutment points of the top arch: their thickness and angle.
  t.STORE(p.AL, 1, 1) = t.COMDAT(11);
  t.STORE(p.AL, 1, 3) = w.arches.PHIL(m);
  t.STORE(p.AR, 1, 1) = t.COMDAT(12);
  t.STORE(p.AR, 1, 3) = w.arches.PHIR(m);
  DPAGE(-1);
  int32_t above = 0;
  const int32_t NA = t.ICOMDT(6);
  for (int32_t j = 1; j <= NA; ++j) {
    w.lines.ELEV = p.control.AELEV(j);
    if (p.control.AELEV(j) > static_cast<float>(GRTEL)) above += 1;
    for (int32_t side = 0; side <= 1; ++side)
      if (!describeSide(w, j, side)) return false;
  }
  p.NA = NA - above;
  rcb.status = 0;
  return true;
}

}  // namespace korva::link1
