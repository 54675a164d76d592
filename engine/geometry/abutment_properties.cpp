// Abutment properties (DC0125): at every elevation where the dam meets the
// rock on one side, the length of the arch from the crown to the abutment,
// the arch abutment thickness (across the wedge face when the elevation
// card asks for a wedge), the cantilever abutment thickness and RAXIS/RA,
// and the control code that tells the foundation stage which constants the
// point needs. The foundation stage and links 3 and 4 take the constant
// sets in the order of these points, so a point is made exactly where an
// arch or a cantilever has been laid out (or a supplementary point asked
// for).
#include "geometry/abutment_properties.h"

#include <cmath>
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

namespace korva::link1 {

namespace {

using fmt::E;
using fmt::F;
using fmt::I;
using fmt::X;

// The wedge digit puts a wedge on the left for 1, a negative digit or 3
// and more; on the right for 2 and more.
bool wedgeOnSide(int32_t w, int32_t side) { return side == 0 ? (w == 1 || w < 0 || w >= 3) : w >= 2; }

void printTable(const AbutmentPoints& abut, int32_t side, int32_t n) {
  DPAGE(n + 10);
  for (int i = 0; i < 5; ++i) printLine("");
  printLine(X(32) + (side == 0 ? " GEOMETRIC PROPERTIES AT THE ABUTMENT ON THE LEFT SIDE "
                               : " GEOMETRIC PROPERTIES AT THE ABUTMENT ON THE RIGHT SIDE"));
  printLine("");
  printLine("");
  printLine(X(30) + "ELEV" + X(3) + "CON" + X(3) + "LENGTH" + X(8) + "ARCH" + X(7) + "CANTILEVER" + X(5) + "RAXIS/RA");
  printLine(X(37) + "TRL" + X(18) + "ABUTMENT THICKNESS");
  for (int32_t i = 1; i <= n; ++i) {
    printLine(X(28) + F(abut.elev(side)(i), 8, 2) + " " + I(abut.code(side)(i), 2) + " " +
              F(abut.length(side)(i), 10, 4) + X(4) + F(abut.archThickness(side)(i), 10, 4) + X(4) +
              F(abut.cantileverThickness(side)(i), 10, 4) + X(4) + F(abut.raxisOverRa(side)(i), 10, 7));
  }
}

void punchPoints(const AbutmentPoints& abut, int32_t side, int32_t n) {
  TextOut& punch = units::text(kPunchUnit);
  for (int32_t i = 1; i <= n; ++i) {
    punch.line("7" + I(i, 3) + "2" + " " + I(side, 1) + I(abut.code(side)(i), 1) + X(2) + F(abut.elev(side)(i), 8, 2) +
               F(abut.length(side)(i), 11, 5) + F(abut.archThickness(side)(i), 10, 5) +
               F(abut.cantileverThickness(side)(i), 10, 5) + F(abut.raxisOverRa(side)(i), 11, 8) +
               E(abut.rockModulus(side)(i), 14, 8) + X(2) + I(rcb.problem, 4));
  }
}

}  // namespace

int32_t abutmentCode(const ArchTables& arches, int32_t j, int32_t side) {
  const int32_t c = arches.ICNTRL(j);
  const bool left = side == 0;
  // Procedure controls 6 and above lay out neither an arch nor a
  // cantilever: no point (7 asks for a supplementary one).
  if (c == 7) {
    const int32_t s = arches.ISUPPL(j);
    const bool here = left ? s != 2 : s >= 2;
    return here ? kSupplementary : -1;
  }
  if (c <= 0) return kArchAndCantilever;
  switch (c) {
    case 1:
    case 2: return left ? kCantileverOnly : -1;
    case 4: return left ? -1 : kCantileverOnly;
    case 5: return kCantileverOnly;
    default:  // 3, 6, 8, 9
      return -1;
  }
}

void DC0125(Work& w) {
  const int32_t side = KI == 0 ? 0 : 1;
  const bool left = side == 0;
  const int32_t status = rcb.status;
  int32_t n = 0;
  for (int32_t j = 1; j <= w.arches.NELEV; ++j) {
    int32_t code = abutmentCode(w.arches, j, side);
    if (code < 0) continue;
    w.lines.ELEV = w.arches.ELEVS(j);
    DC0113(w);
    float ANGLEA = 0.0f;
    if (code == kSupplementary) {
      // A supplementary point lies at the angle of the elevation card.
      DC0123(w.lines, (left ? w.arches.PHIL(j) : w.arches.PHIR(j)) / kDegreesPerRadian, ANGLEA);
    } else {
      ANGLEA = left ? w.layout.ANGLAL(j) : w.layout.ANGLAR(j);
      if ((left ? w.layout.IVABTL(j) : w.layout.IVABTR(j)) != 0) code = kArchOnly;
    }
    n += 1;

    float PHI = 0.0f, RAXIS = 0.0f;
    DC0122(w.lines, ANGLEA, PHI, RAXIS);
    float s = std::sin(PHI);
    float RD = 0.0f, BETA = 0.0f, T = 0.0f;
    float TA = 0.0f;
    if (wedgeOnSide(w.arches.IWEDGE(j), side)) {
      float phiA = 0.0f, ALFA = 0.0f;
      DC0105(w.lines, (left ? w.arches.PHIL(j) : w.arches.PHIR(j)) / kDegreesPerRadian,
             left ? w.arches.PHIWL(j) : w.arches.PHIWR(j), TA, phiA, ALFA);
      PHI = phiA;
      s = std::sin(PHI);
    } else {
      DC0117(w.lines, PHI, s, RD, BETA, T);
      TA = T;
    }
    const float RO = w.lines.RE - (w.lines.ZJ + w.lines.ZK) * 0.5f;
    DC0117(w.lines, PHI, s, RD, BETA, T);
    const float TC = T;
    const float RA = w.lines.RE - TC * 0.5f;

    w.abut.elev(side)(n) = w.arches.ELEVS(j);
    w.abut.code(side)(n) = code;
    w.abut.length(side)(n) = RO * PHI;
    w.abut.archThickness(side)(n) = TA;
    w.abut.cantileverThickness(side)(n) = TC;
    w.abut.raxisOverRa(side)(n) = RAXIS / RA;
    w.abut.rockModulus(side)(n) = left ? w.arches.ERL(j) : w.arches.ERR(j);
  }
  w.abut.count(side) = n;

  if (rcb.mio(10) != 0) printTable(w.abut, side, n);
  if (rcb.mio(19) != 0) punchPoints(w.abut, side, n);
  rcb.status = status;
}

}  // namespace korva::link1
