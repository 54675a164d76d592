// The arch and cantilever properties of the three-centred geometry
// (DC0153): its five stages in order; the first, the set-up with the arch
// control tables, the abutment stations of the top arch, the linear
// temperature loads by crown point and the half crown thicknesses; and the
// work-tape records of the arch sides and the cantilevers.
#include "geometry/three_centred_properties.h"

#include <cmath>
#include <string>

#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"
#include "geometry/foundation_pads.h"
#include "geometry/line_elements.h"
#include "geometry/link1_common.h"
#include "geometry/three_centred_sections.h"
#include "geometry/three_centred_stages.h"
#include "geometry/three_centred_tables.h"

namespace korva::link1 {

namespace {

using fmt::F;
using fmt::I;
using fmt::X;

void printArchControlTables(const ThreeCentredProperties& threeCentredProperties, int32_t n) {
  const ArchControlTables& c = threeCentredProperties.control;
  DPAGE(n + 7);
  blankLines(3);
  printLine(X(56) + "ARCH CONTROL TABLES");
  blankLines(1);
  printLine(X(15) + "ANGLES TO U.S. PCCS" + X(5) + "THICKNESSES AT PCCS" + X(5) + "TEMPERATURE LOADS" + X(3) +
            "VERTICAL ABUTMENT CONTROLS" + X(5) + "WEDGE CONTROLS");
  std::string heads = X(5) + "ELEV";
  for (int k = 0; k < 2; ++k) heads += X(7) + "LEFT" + X(8) + "RIGHT";
  heads += X(6) + "UNIFORM" + X(5) + "LINEAR";
  for (int k = 0; k < 2; ++k) heads += X(7) + "LEFT" + X(8) + "RIGHT";
  printLine(heads);
  for (int32_t j = 1; j <= n; ++j) {
    std::string row = X(2) + F(c.AELEV(j), 8, 2);
    for (float v : {c.ACCL(j), c.ACCR(j), c.TCCL(j), c.TCCR(j), c.TLU(j), c.TLL(j)}) row += X(4) + F(v, 8, 3);
    row += X(7) + I(c.IVAL(j), 2) + X(10) + I(c.IVAR(j), 2) + X(10) + I(c.IWCL(j), 2) + X(10) + I(c.IWCR(j), 2);
    printLine(row);
  }
}

// Length along the reference line from the crown to the top arch's
// abutment at angle phi on a side of PCC angle u: the central arc alone
// when the abutment lies inside the reference PCC.
float topAbutmentLength(const ThreeCentredTables& threeCentred, float phi, float u) {
  const auto& k = threeCentred.COMDAT;
  if (phi - u < 0.0f) return k(7) * phi / kDegreesPerRadian;
  return (k(7) * u + k(8) * (phi - u)) / kDegreesPerRadian;
}

}  // namespace

void sectionCutFailed(const std::string& stage, const std::string& what, float elev) {
  DPAGE(3);
  printLine("");
  printLine(" THE " + stage + " OF THE THREE-CENTERED GEOMETRY CANNOT BE COMPLETED: NO SECTION WAS FOUND FOR " + what +
            " AT ELEVATION" + F(elev, 8, 2) + ".");
  printLine(" THE PROBLEM IS ABANDONED.");
  rcb.status = 1;
}

float damVolume(const ArchTables& arches, int32_t n, const FArray<float, 15>& elev, const FArray<float, 15>& area) {
  if (n < 1) return 0.0f;
  float V = 0.6666667f * (elev(1) - arches.ELEVS(1)) * area(1);
  for (int32_t i = 2; i <= n; ++i) V += (elev(i) - elev(i - 1)) * (area(i - 1) + area(i)) * 0.5f;
  return V;
}

void printVolume(float cubicFeet) {
  blankLines(4);
  printLine(X(50) + "VOLUME=" + fmt::E(cubicFeet / 27.0f, 16, 8) + " IN CUBIC YARDS.");
}

int32_t cantileverColumn(const ThreeCentredTables& t, int32_t L) {
  if (L == 20) return 1;
  if (L > 20) return L - 19;
  return t.ICOMDT(4) - L + 1;
}

bool setUpArchControl(Work& w) {
  ThreeCentredTables& t = w.threeCentred;
  ThreeCentredProperties& p = w.threeCentredProperties;
  ArchControlTables& c = p.control;
  rcb.l1 = 3;
  rcb.l2 = 4;
  const float s0 = rcb.comm(1);
  const int32_t m = w.arches.NELEV;
  const int32_t n = t.ICOMDT(6);
  archCountWord = n;
  p.NA = n;

  // Abutment slots of the top arch, just outside the outermost cantilever
  // of each side, and their stations.
  const int32_t nL = t.ICOMDT(6) + t.ICOMDT(7);
  const int32_t nR = t.ICOMDT(6) + t.ICOMDT(8);
  p.AL = 20 + nL;
  p.AR = 20 - nR;
  const float LL = topAbutmentLength(w.threeCentred, w.arches.PHIL(m), t.COMDAT(9));
  const float LR = topAbutmentLength(w.threeCentred, w.arches.PHIR(m), t.COMDAT(10));
  t.S(p.AL) = std::fabs(s0) + (s0 < 0.0f ? -LL : LL);
  t.S(p.AR) = std::fabs(s0) + (s0 > 0.0f ? -LR : LR);

  p.NDIV = rcb.mio(19) != 0 ? 3 : 12;

  for (int32_t j = 1; j <= m; ++j) {
    const int32_t k = m + 1 - j;
    if (w.arches.ICNTRL(k) != 0) continue;
    c.IWCL(j) = 0;
    c.IWCR(j) = 0;
    c.ACCL(j) = t.PHICC(2 * k - 1, 1);
    c.ACCR(j) = t.PHICC(2 * k - 1, 3);
    // A PCC beyond the abutment: none on that side.
    if (c.ACCL(j) > w.arches.PHIL(k)) c.ACCL(j) = 0.0f;
    if (c.ACCR(j) > w.arches.PHIR(k)) c.ACCR(j) = 0.0f;
    c.AELEV(j) = w.arches.ELEVS(k);
    c.TLU(j) = w.arches.TL02(k);
    c.TLL(j) = w.arches.TL03(k);
    for (int32_t side = 0; side <= 1; ++side) {
      float phi = side == 0 ? c.ACCL(j) : -c.ACCR(j);
      float thick = 0.0f, usp = 0.0f, beta = 0.0f;
      DI0166(w, 0, w.arches.ELEVS(k), phi, thick, usp, beta);
      if (rcb.status != 0) {
        sectionCutFailed("ARCH CONTROL TABLES", std::string("THE ") + sideName(side) + " PCC", w.arches.ELEVS(k));
        return false;
      }
      (side == 0 ? c.TCCL : c.TCCR)(j) = thick;
    }
    const int32_t a = w.arches.IABUT(k);
    c.IVAL(j) = a == 0 || a == 2 ? 0 : 1;
    c.IVAR(j) = a == 0 || a == 1 ? 0 : 1;
  }
  if (rcb.mio(39) != 0) printArchControlTables(w.threeCentredProperties, n);

  // Linear temperature loads by crown point, from the base up: a zero at
  // the crown cantilever's base, then the ordinary arches.
  w.layout.CTL03(1) = 0.0f;
  for (int32_t j = 1; j <= n; ++j) w.layout.CTL03(j + 1) = c.TLL(n + 1 - j);

  KI = 0;
  for (int32_t k = 1; k <= m; ++k) {
    w.lines.ELEV = w.arches.ELEVS(k);
    DC0113(w);
    p.CTO2(k) = (w.lines.ZJ + w.lines.ZK) * 0.5f;
  }
  DPAGE(-1);
  rcb.status = 0;
  return true;
}

bool writeArchRecords(Work& w) {
  ThreeCentredProperties& p = w.threeCentredProperties;
  Tape& tape = units::tape(rcb.l2);
  tape.rewind();
  for (int32_t E = 1; E <= p.NA; ++E) {
    for (int32_t s = 1; s <= 2; ++s) {
      const ArchSide& side = p.sides(E, s);
      if (!gtape::writeArchSide(tape, side.h, side.d)) return false;  // status 99
    }
  }
  gtape::writeArchEnd(tape, w.lines.ZMELL);
  return true;
}

bool writeCantileverRecords(Work& w) {
  ThreeCentredProperties& p = w.threeCentredProperties;
  Tape& tape = units::tape(rcb.l2);
  for (int32_t g = 1; g <= p.columns; ++g) {
    const CantileverColumn& col = p.cantilevers(g);
    if (!gtape::writeCantilever(tape, col.h, col.d)) return false;
  }
  gtape::writeCantileverEnd(tape, w.lines.ZMELL);
  return true;
}

void DC0153(Work& w) {
  auto fail = [] {
    if (rcb.status == 0) rcb.status = 1;
  };
  const bool withPads = rcb.mio(30) != 0;
  if (!setUpArchControl(w)) return fail();
  if (!cantileverProperties(w)) return fail();
  if (withPads) {
    // Pad lengths made to agree with the cantilevers' pad tops before the
    // arches are laid out on them.
    DI0159(w);
    if (rcb.status != 0) return fail();
    DPAGE(-1);
  }
  if (!archSideProperties(w)) return fail();
  if (withPads) {
    DI0160(w);
    if (rcb.status != 0) return fail();
  }
  // The arches above the grout elevation are not carried further.
  w.layout.groutedArches = w.threeCentredProperties.NA;
  archCountWord = w.threeCentredProperties.NA;
  if (!writeArchRecords(w)) return fail();
  if (withPads) {
    DI0161(w);
    if (rcb.status != 0) return fail();
  }
  if (!writeCantileverRecords(w)) return fail();
  if (!abutmentData(w)) return fail();
  if (withPads && !printPadCorrections(w)) return fail();
  rcb.status = 0;
}

}  // namespace korva::link1
