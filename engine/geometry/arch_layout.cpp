// Arch layout per elevation (DC0129, the loop over the elevation cards, and
// DC0128, one side of one arch): the cantilever points of each side, the
// sections between them, the voussoirs and thicknesses of every section,
// wedges and vertical abutments; the arch records of the geometry work
// tape, the arch card images on the punch unit and the arch tables of the
// listing.
#include "geometry/arch_layout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/fortran_format.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"
#include "geometry/arch_face_geometry.h"
#include "geometry/geometry_utilities.h"
#include "geometry/line_elements.h"
#include "geometry/link1_common.h"
#include "tapes/geometry_tape.h"

namespace korva::link1 {

namespace {

using fmt::F;
using fmt::I;
using fmt::X;

constexpr int kMaxVoussoirs = 12;

const char* const kSideWord[2] = {"LEFT  ", "RIGHT "};

// Side control digits (wedge, vertical abutment): 1 left only, 2 right
// only, 3 or more both sides, 0 neither.
bool selectsSide(int32_t code, int32_t side) {
  if (code >= 3) return true;
  return side == 0 ? code == 1 : code == 2;
}

// The supplementary abutment digit counts 0 as 1 (left side).
bool supplementSelects(int32_t code, int32_t side) { return selectsSide(code == 0 ? 1 : code, side); }

// Radial thickness of the arch at phi about the upstream line of centres.
float thicknessAt(LineDescription& lines, float phi) {
  float RD = 0.0f, BETA = 0.0f, T = 0.0f;
  DC0117(lines, phi, std::sin(phi), RD, BETA, T);
  return T;
}

// A thickness field of a point card; blank beyond the side's last value.
std::string thicknessField(const gtape::ArchSideData& d, int32_t count, int32_t k) {
  return k <= count ? F(d.THCK(k), 10, 5) : X(10);
}

struct Wedge {
  int32_t code = 0;        // 0 none, 1 wedge, 2 wedge at (or moved to) the last point
  float TW = 0.0f;         // face length, feet
  float increment = 0.0f;  // phiA - phi, radians
  float phiA = 0.0f;       // midpoint of the face, radians
  float ALFA = 0.0f;       // degrees
  float BETA = 0.0f;       // radians
};

void punchArchSide(const gtape::ArchSideHeader& h, const gtape::ArchSideData& d) {
  TextOut& punch = units::text(kPunchUnit);
  punch.line("8" + I(1, 3) + I(h.arch, 2) + I(h.side, 1) + "0" + I(h.verticalAbutment, 1) + I(h.wedge, 1) +
             F(h.elevation, 9, 3) + I(h.voussoirs, 2) + I(h.sections, 2) + I(h.adjustedPoints, 2) +
             F(h.uniformTemperature, 6, 2) + F(h.linearTemperature, 6, 2) + F(h.ALFA, 10, 7) +
             F(h.wedgeIncrement, 10, 7) + F(h.TW, 10, 5) + F(h.BETA, 9, 6) + I(rcb.problem, 4));
  const int32_t NV = h.voussoirs;
  for (int32_t p = 1; p <= h.sections + 1; ++p) {
    // The crown point starts no section: its control, radius and width
    // fields stay blank.
    const bool section = p <= h.sections;
    const int32_t first = (p - 1) * NV + 1;
    punch.line("9" + I(p + 1, 3) + I(h.arch, 2) + I(h.side, 1) + I(p, 2) + (section ? I(d.ICONT(p), 1) : X(1)) +
               F(d.STATON(p), 11, 4) + (section ? F(d.ARE(p), 13, 5) : X(13)) +
               (section ? F(d.DELPHI(p), 10, 8) : X(10)) + thicknessField(d, h.thicknesses, first) + X(1) +
               thicknessField(d, h.thicknesses, first + 1) + X(1) + thicknessField(d, h.thicknesses, first + 2) +
               I(rcb.problem, 4));
  }
}

void printArchSide(const gtape::ArchSideHeader& h, const gtape::ArchSideData& d, const Wedge& wedge, float phi0,
                   float average) {
  const int32_t nsec = h.sections;
  const int32_t NV = h.voussoirs;
  const bool voussoirRows = rcb.mio(15) != 0;
  DPAGE(nsec + 14);
  if (voussoirRows && (NV - 1) * nsec > 0) DPAGE((NV - 1) * nsec);
  printLine("");
  printLine("");
  printLine(X(25) + "GEOMETRIC PROPERTIES OF THE " + kSideWord[h.side] + "SIDE OF ARCH" + I(h.arch, 3) + " " +
            "AT ELEVATION " + F(h.elevation, 8, 2));
  printLine("");
  if (h.verticalAbutment != 0) printLine(" THIS SIDE OF THE ARCH HAS A VERTICAL ABUTMENT");
  if (wedge.code != 0) {
    printLine(" A WEDGE OCCURS HERE--PERTINENT DATA FOLLOWS" + X(6) +
              "PHIA= " + F(wedge.phiA * kDegreesPerRadian, 11, 7) + X(4) + "TW= " + F(wedge.TW, 10, 5) + X(4) +
              "ALFA= " + F(wedge.ALFA, 11, 7) + X(4) + "BETA=" + F(wedge.BETA * kDegreesPerRadian, 9, 5));
  }
  printLine(X(15) + "THIS IS A" + I(nsec, 3) + " SECTION ARCH WITH" + I(h.adjustedPoints, 3) +
            " ADJUSTED POINTS. THERE WILL BE" + I(NV, 3) + " VOUSSOIRS PER SECTION.");
  printLine("");
  printLine(X(14) + " THE AVERAGE THICKNESS OF THIS ARCH IS " + F(average, 7, 2) + " FEET.");
  printLine(X(14) + " THE UNIFORM TEMPERATURE LOAD= " + F(h.uniformTemperature, 5, 1) + " DEGREES");
  printLine(X(14) + " THE LINEAR TEMPERATURE LOAD= " + F(h.linearTemperature, 5, 1) + " DEGREES");
  printLine("");
  printLine("");
  printLine(X(34) + "STATION" + X(1) + "CONTROL" + X(4) + "RE" + X(7) + "ANGLEPHI" + X(5) + "THICKNESS");
  printLine(X(33) + F(d.STATON(1), 8, 2) + X(22) + F(phi0 * kDegreesPerRadian, 9, 5) + X(4) + F(d.THCK(1), 10, 5));
  float angle = phi0;
  for (int32_t k = 1; k <= nsec; ++k) {
    if (voussoirRows) {
      for (int32_t v = 2; v <= NV; ++v) printLine(X(76) + F(d.THCK((k - 1) * NV + v), 10, 5));
    }
    angle = angle - d.DELPHI(k);
    printLine(X(33) + F(d.STATON(k + 1), 8, 2) + X(3) + I(d.ICONT(k), 2) + X(3) + F(d.ARE(k), 10, 4) + X(4) +
              F(angle * kDegreesPerRadian, 9, 5) + X(4) + F(d.THCK(k * NV + 1), 10, 5));
  }
}

// The point of side s lies inside (or on) the last cantilever point.
void reportPhiAngle(Work& w, int32_t j, int32_t side, float lastPoint) {
  float phimin = 0.0f, raxis = 0.0f;
  DC0122(w.lines, lastPoint, phimin, raxis);
  phimin = phimin * kDegreesPerRadian;
  const ArchReals& card = side == 0 ? w.arches.PHIL : w.arches.PHIR;
  const float below = j > 1 ? card(j - 1) : 0.0f;
  DPAGE(-2);
  for (int k = 0; k < 5; ++k) printLine("");
  printLine(X(5) + " THERE MAY BE SOMETHING WRONG WITH THE PHI ANGLE ON THE " + kSideWord[side] +
            " SIDE, AT ELEVATION" + F(w.arches.ELEVS(j), 8, 2) + ".");
  printLine(" THE PHI ANGLE AT THIS ELEVATION=" + F(card(j), 6, 2) +
            ".  THE PHI ANGLE AT THE ELEVATION BELOW=" + F(below, 6, 2) + ".");
  printLine(" TO AVOID THIS PROBLEM THE ANGLE MUST BE GREATER THAN " + F(phimin, 7, 2));
}

}  // namespace

float axisStation(const Work& w, float A, int32_t side) {
  return side == 0 ? w.heading.BASSTA + w.lines.AXIALR * A : w.heading.BASSTA - w.lines.AXIALR * A;
}

void DC0129(Work& w) {
  w.layout.pointsLeft = 0;
  w.layout.pointsRight = 0;
  w.layout.archNumber = 0;
  // Per-card results start afresh, so that no value of an earlier problem
  // stands for a card that lays nothing out.
  w.layout.ANGLAL.fill(0.0f);
  w.layout.ANGLAR.fill(0.0f);
  w.layout.IVABTL.fill(0);
  w.layout.IVABTR.fill(0);
  w.layout.TAVEL.fill(0.0f);
  w.layout.TAVER.fill(0.0f);

  if (w.heading.ICONVS > kMaxVoussoirs) {
    printLine("");
    printLine("");
    printLine(
        " MORE THAN 12 VOUSSOIRS PER SECTION HAVE BEENREQUESTED.  THIS IS NOT ALLOWABLE.  THIS REQUEST HAS "
        "BEEN REDUCEDTO 12. /");
    w.heading.ICONVS = kMaxVoussoirs;
  }
  DPAGE(-1);

  int32_t failures = 0;
  for (int32_t j = 1; j <= w.arches.NELEV; ++j) {
    const int32_t c = w.arches.ICNTRL(j);
    if (c == 3 || c >= 6) continue;
    w.layout.NV = (w.heading.ICONVS > 3 && rcb.mio(19) >= 1) ? 3 : std::max<int32_t>(w.heading.ICONVS, 1);
    KI = 0;
    DC0128(w, j);
    bool failed = rcb.status == 2;
    int32_t last = rcb.status;
    if (rcb.isym == 0) {
      KI = 1;
      DC0128(w, j);
      failed = failed || rcb.status == 2;
      last = rcb.status;
    }
    if (failed) failures += 1;
    if (last == 0) w.heading.ICONVS = w.heading.ICONVS - w.heading.IDVOIS;
  }

  if (failures > 0) {
    rcb.status = 0;
    return;
  }
  w.lines.ELEV = 1000.0f;
  w.layout.archNumber = gtape::kEndMark;
  gtape::writeArchEnd(units::tape(rcb.l2), w.lines.ZMELL);
  rcb.status = 1;
}

void DC0128(Work& w, int32_t j) {
  const int32_t side = KI;
  const bool left = side == 0;
  const int32_t c = w.arches.ICNTRL(j);
  if (c > 5 || (!left && c == 2) || (left && c == 4)) {
    rcb.status = 1;
    return;
  }

  float& cardPhi = left ? w.arches.PHIL(j) : w.arches.PHIR(j);
  FArray<float, kMaxCantileverPoints>& P = left ? w.layout.AAAL : w.layout.AAAR;
  int32_t& n = left ? w.layout.pointsLeft : w.layout.pointsRight;
  float phi = cardPhi / kDegreesPerRadian;

  w.lines.ELEV = w.arches.ELEVS(j);
  DC0113(w);

  // Wedge: the abutment face runs from the upstream face at the radial
  // abutment angle to the downstream face at the wedge angle.
  Wedge wedge;
  if (selectsSide(w.arches.IWEDGE(j), side)) {
    const float phiw = left ? w.arches.PHIWL(j) : w.arches.PHIWR(j);
    float A = 0.0f;
    DC0123(w.lines, phi, A);
    wedge.code = 1;
    // Without an earlier point on this side no cantilever can cut the
    // wedge.
    if (n > 0) {
      const float Aprev = P(n);
      const float d = A - Aprev;
      if (d == 0.0f) {
        wedge.code = 2;
      } else if (d < 0.0f) {
        DPAGE(-4);
        float raxis = 0.0f;
        DC0122(w.lines, Aprev, phi, raxis);
        printLine("");
        printLine("");
        printLine(
            " THE WEDGE AT THIS ABUTMENT WOULD HAVE BEEN CUT BY THE ADJACENT CANTILEVER. TO AVOID THIS THE "
            "ANGLE TO THE RADIAL");
        printLine(" ABUTMENT HAS BEEN REDEFINED TO " + F(phi * kDegreesPerRadian, 6, 2));
        printLine("");
        printLine("");
        cardPhi = phi * kDegreesPerRadian;
        wedge.code = 2;
      }
    }
    // The face must run outward from the radial abutment to the wedge
    // angle, whichever kind of wedge this is.
    if (!(phi < phiw / kDegreesPerRadian)) {
      rcb.reason = 8;
      rcb.status = 2;
      return;
    }
    DC0105(w.lines, phi, phiw, wedge.TW, wedge.phiA, wedge.ALFA);
    wedge.increment = wedge.phiA - phi;
    phi = wedge.phiA;
    const float phiwr = phiw / kDegreesPerRadian;
    float RD = 0.0f, T = 0.0f;
    DC0117(w.lines, phiwr, std::sin(phiwr), RD, wedge.BETA, T);
  }

  // Vertical abutment: the arch shares the abutment cantilever of the arch
  // below; with no earlier point on this side there is none to share.
  int32_t v = selectsSide(w.arches.IABUT(j), side) && n > 0 ? 1 : 0;

  float A = 0.0f;
  DC0123(w.lines, phi, A);
  bool append = false;
  if (n > 0 && !(A > P(n))) {
    if (v == 0) {
      reportPhiAngle(w, j, side, P(n));
      rcb.status = 2;
      return;
    }
  } else if (v == 0) {
    append = true;
  }
  if (v == 1) {
    append = j > 1 && w.arches.ICNTRL(j - 1) == 7 && supplementSelects(w.arches.ISUPPL(j - 1), side);
    // Sharing the only point below, the crown cantilever's, would move the
    // crown to the abutment: the lowest arch has no abutment cantilever to
    // share.
    if (!append && n == 1) {
      DPAGE(2);
      printLine("");
      printLine(" THE " + std::string(kSideWord[side]) + "SIDE AT ELEVATION" + F(w.arches.ELEVS(j), 8, 2) +
                " CANNOT HAVE A VERTICAL ABUTMENT: NO ARCH BELOW IT HAS AN ABUTMENT CANTILEVER TO SHARE."
                " THE PROBLEM IS ABANDONED.");
      rcb.status = 2;
      return;
    }
  }
  if (append) {
    if (n == kMaxCantileverPoints) {
      DPAGE(2);
      printLine("");
      printLine(" THE " + std::string(kSideWord[side]) + "SIDE AT ELEVATION" + F(w.arches.ELEVS(j), 8, 2) +
                " NEEDS MORE THAN" + I(kMaxCantileverPoints, 3) + " CANTILEVER POINTS. THE PROBLEM IS ABANDONED.");
      rcb.status = 2;
      return;
    }
    n += 1;
  }
  P(n) = A;
  (left ? w.layout.ANGLAL : w.layout.ANGLAR)(j) = A;
  (left ? w.layout.IVABTL : w.layout.IVABTR)(j) = v;

  if (c != 0 || w.arches.ELEVS(j) > GRTEL) {
    rcb.status = 1;
    return;
  }

  if (left) w.layout.archNumber += 1;
  const int32_t NV = w.layout.NV;
  const bool quarters = rcb.mio(20) == 4;
  const int32_t nsec = quarters ? 4 : n - 1;

  gtape::ArchSideHeader h;
  h.elevation = w.arches.ELEVS(j);
  h.arch = w.layout.archNumber;
  h.side = side;
  h.verticalAbutment = v;
  h.wedge = wedge.code;
  h.voussoirs = NV;
  h.sections = nsec;
  // The adjusted points are the half's stations after its abutment, the
  // crown counted; a side sharing the abutment cantilever of the arch below
  // has its abutment station on that cantilever, one adjusted point more.
  h.adjustedPoints = nsec + (v == 1 && !append && !quarters ? 1 : 0);
  h.thicknesses = nsec * NV + 1;
  // A side that needs more sections or thicknesses than the work tape and
  // the analysis links carry is refused before its tables are filled.
  if (std::string fault = gtape::archSideFault(h); !fault.empty()) {
    gtape::refuseRecord(fault);
    rcb.status = 2;
    return;
  }

  gtape::ArchSideData d;
  float phi0 = 0.0f;
  if (wedge.code == 0) {
    float raxis = 0.0f;
    DC0122(w.lines, P(n), phi0, raxis);
  } else {
    phi0 = cardPhi / kDegreesPerRadian;
  }
  d.STATON(1) = axisStation(w, P(n), side);

  int32_t t = 0;
  phi = phi0;
  for (int32_t k = 1; k <= nsec; ++k) {
    float endPhi = 0.0f;
    if (quarters) {
      endPhi = phi - phi0 * 0.25f;
      float endA = 0.0f;
      DC0123(w.lines, endPhi, endA);
      d.STATON(k + 1) = axisStation(w, endA, side);
    } else {
      const float endA = P(nsec - k + 1);
      float raxis = 0.0f;
      DC0122(w.lines, endA, endPhi, raxis);
      d.STATON(k + 1) = axisStation(w, endA, side);
    }
    const float width = phi - endPhi;
    d.DELPHI(k) = width;
    d.ARE(k) = w.lines.RE;
    d.ICONT(k) = 1;
    const float voussoir = width / static_cast<float>(NV);
    for (int32_t vv = 1; vv <= NV; ++vv) {
      d.THCK(t + vv) = thicknessAt(w.lines, phi);
      phi = phi - voussoir;
    }
    phi = endPhi;
    t += NV;
  }
  const float crown = w.lines.ZJ + w.lines.ZK;
  d.THCK(t + 1) = crown;

  // Average thickness: trapezoids over the section end points, weighted by
  // the arc length of each section at the mean radius. A side without
  // sections (or of no width) has the crown thickness.
  const float meanRadius = w.lines.RE - crown * 0.5f;
  float area = 0.0f;
  float length = 0.0f;
  for (int32_t k = 1; k <= nsec; ++k) {
    const float tStart = d.THCK((k - 1) * NV + 1);
    const float tEnd = d.THCK(k * NV + 1);
    area = area + (tStart + tEnd) * 0.5f * d.DELPHI(k) * meanRadius;
    length = length + d.DELPHI(k) * meanRadius;
  }
  const float average = length != 0.0f ? area / length : crown;
  (left ? w.layout.TAVEL : w.layout.TAVER)(j) = average;

  h.uniformTemperature = rcb.itemp2 != 0 ? w.arches.TL02(j) : 0.0f;
  h.linearTemperature = rcb.itemp3 != 0 ? w.arches.TL03(j) : 0.0f;
  if (wedge.code != 0) {
    h.ALFA = wedge.ALFA / kDegreesPerRadian;
    h.wedgeIncrement = wedge.increment;
    h.TW = wedge.TW;
    h.BETA = wedge.BETA;
  }
  h.delreCount = 0;

  if (!gtape::writeArchSide(units::tape(rcb.l2), h, d)) {
    rcb.status = 2;
    return;
  }
  if (rcb.mio(19) != 0) punchArchSide(h, d);
  if (rcb.mio(14) != 0) printArchSide(h, d, wedge, phi0, average);
  rcb.status = 0;
}

}  // namespace korva::link1
