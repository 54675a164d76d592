// Cantilever properties of the three-centred geometry (a stage of DC0153):
// the point table of every cantilever turned top down, the upstream
// projection at the reservoir and the downstream projection at the tail
// water, and at every point the section properties per foot of the
// reference line (area, centroid, moment of inertia and the radius
// ratios), kept as the cantilever records of the work tape; the listing and
// the link-3 card images on request; the crown tables from the crown
// cantilever.
//
// The section of unit length along the reference line is the trapezoid
// whose parallel sides ER = RE / RAXIS and DR = RI / RAXIS lie T apart:
// the faces' arcs scaled to the axis.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"
#include "geometry/geometry_utilities.h"
#include "geometry/link1_common.h"
#include "geometry/pad_sections.h"
#include "geometry/three_centred_properties.h"
#include "geometry/three_centred_tables.h"

namespace korva::link1 {

namespace {

using fmt::F;
using fmt::I;
using fmt::X;

void punchCantilever(const ThreeCentredTables& threeCentred, const CantileverColumn& c, float base, int32_t P) {
  TextOut& punch = units::text(kPunchUnit);
  const gtape::CantileverHeader& h = c.h;
  punch.line("9" + X(3) + "3" + X(1) + I(h.IBASED, 1) + "1" + I(h.NSEC, 2) + F(h.WSUSP, 11, 5) + F(h.TWDSP, 11, 5) +
             X(34) + I(h.number, 2) + F(base, 8, 2) + I(rcb.problem, 4));
  const gtape::CantileverData& d = c.d;
  for (int32_t m = 1; m <= P; ++m) {
    // Point m from the base; the point table runs from the top down.
    const int32_t q = P + 1 - m;
    const auto& s = threeCentred.STORE;
    punch.line("5" + I(m, 3) + "3" + X(5) + F(d.CT(m), 10, 5) + F(d.USP(m), 10, 5) + F(d.PHI(m), 10, 5) +
               F(s(h.number, q, 4), 10, 5) + F(s(h.number, q, 5), 14, 5) + X(2) + I(h.number, 2) +
               F(s(h.number, q, 6), 8, 2) + I(rcb.problem, 4));
  }
}

// The table "GEOMETRIC PROPERTIES FOR CANTILEVER NUMBER" of the column.
void printPropertyTable(const CantileverColumn& c, int32_t P) {
  const gtape::CantileverData& d = c.d;
  DPAGE(P + 7);
  blankLines(3);
  printLine(X(37) + "GEOMETRIC PROPERTIES FOR CANTILEVER NUMBER" + I(c.h.number, 3));
  blankLines(2);
  printLine(X(1) + "ELEVATION" + X(4) + "US PROJ" + X(3) + "THICKNESS" + X(2) + "ANGLE BETA" + X(4) + "PHI" + X(6) +
            "AREA" + X(6) + "LG" + X(9) + "I" + X(6) + "RE/RAXIS" + X(3) + "RO/RAXIS" + X(3) + "RD/RAXIS");
  const int32_t MM = c.h.NSEC;
  for (int32_t j = 1; j <= MM; ++j) {
    const int32_t m = 2 * j - 1;
    printLine(X(1) + F(d.ELEVT(j), 7, 1) + X(3) + F(d.USP(m), 10, 5) + X(1) + F(d.CT(m), 10, 5) + X(1) +
              F(d.BETA(j), 8, 4) + X(2) + F(d.PHI(m), 8, 4) + X(1) + F(d.AREA(m), 10, 5) + X(1) + F(d.ZLG(m), 8, 4) +
              X(1) + F(d.ZI(j), 11, 3) + X(1) + F(d.RERAX(j), 10, 7) + X(1) + F(d.RORAX(j), 10, 7) + X(1) +
              F(d.RDRAX(j), 10, 7));
    if (j == MM) break;
    printLine(X(1) + F(d.ELEVT(j) + d.DZO2(j + 1), 7, 1) + X(3) + F(d.USP(m + 1), 10, 5) + X(1) +
              F(d.CT(m + 1), 10, 5) + X(10) + F(d.PHI(m + 1), 8, 4) + X(1) + F(d.AREA(m + 1), 10, 5) + X(1) +
              F(d.ZLG(m + 1), 8, 4));
  }
}

// The properties of cantilever L; false after the message of a failure.
bool propertiesOf(Work& w, int32_t L) {
  ThreeCentredTables& t = w.threeCentred;
  ThreeCentredProperties& p = w.threeCentredProperties;
  const int32_t P = t.NOENTR(L);
  const bool basic = rcb.mio(7) == 1;
  if (basic) {
    DPAGE(P + 9);
    blankLines(3);
    printLine(X(25) + "BASIC GEOMETRIC PROPERTIES OF CANTILEVER NO." + I(L, 3) + " STATIONED AT" + F(t.S(L), 8, 2));
  }
  // The point table from the top down, as the arch stage reads it.
  for (int32_t q = 1; q <= P / 2; ++q)
    for (int32_t k = 1; k <= 6; ++k) std::swap(t.STORE(L, q, k), t.STORE(L, P + 1 - q, k));

  const float zb = t.STORE(L, P, 6);
  const int32_t MM = (P + 1) / 2;
  const float top = w.arches.ELEVS(w.arches.NELEV);
  float wsusp = 0.0f, twdsp = 0.0f, beta0 = 0.0f;
  const float wsel = WSEL, twelev = TWELEV;
  if (zb < wsel) {
    // A reservoir above the top arch takes the top arch's projection.
    const float at = std::fmin(wsel, top);
    float angle = 0.0f, thick = 0.0f;
    DI0163(w, L, at, angle, thick, wsusp, beta0);
    if (rcb.status != 0) {
      sectionCutFailed("CANTILEVER PROPERTIES", "CANTILEVER" + I(L, 3), at);
      return false;
    }
  }
  if (zb < twelev && ITAIL != 0) {
    float angle = 0.0f, thick = 0.0f, usp = 0.0f;
    DI0163(w, L, twelev, angle, thick, usp, beta0);
    if (rcb.status != 0) {
      sectionCutFailed("CANTILEVER PROPERTIES", "CANTILEVER" + I(L, 3), twelev);
      return false;
    }
    twdsp = thick - usp;
  }
  if (basic) {
    printLine("");
    printLine(X(18) + "THE UPSTREAM PROJECTION AT THE RESERVOIR WATER SURFACE ELEVATION (" + F(wsel, 8, 2) +
              ")=" + F(wsusp, 9, 5));
  }

  const int32_t g = cantileverColumn(t, L);
  p.columns = std::max(p.columns, g);
  CantileverColumn& c = p.cantilevers(g);
  c = CantileverColumn{};
  c.h.number = L;
  c.h.NSEC = MM;
  c.h.IBASED = 1 - t.ITYPE(L);
  c.h.IADJ = 1;
  c.h.WSUSP = wsusp;
  c.h.TWDSP = twdsp;
  if (basic) {
    blankLines(2);
    printLine(X(22) + "ELEVATION" + X(6) + "USP" + X(10) + "THICKNESS" + X(9) + "RE" + X(11) + "PHI" + X(8) + "BETA");
  }

  gtape::CantileverData& d = c.d;
  int32_t j = 0;
  float zp = zb;
  for (int32_t m = 1; m <= P; ++m) {
    const int32_t q = P + 1 - m;
    const float T = t.STORE(L, q, 1);
    d.CT(m) = T;
    d.USP(m) = t.STORE(L, q, 2);
    d.PHI(m) = t.STORE(L, q, 3);
    const float RE = t.STORE(L, q, 5);
    const float z = t.STORE(L, q, 6);
    const bool arch = m % 2 == 1;
    if (arch) {
      j += 1;
      d.BETA(j) = t.STORE(L, q, 4);
      w.lines.ELEV = z;
      d.ELEVT(j) = z;
      if (L == 20) {
        w.layout.CELEV(j) = z;
        w.layout.CTO(j) = T / 2.0f;
        w.layout.NCTO = j;
      }
    }
    const float RAXIS = RE - d.USP(m);
    const float RI = RE - T;
    const float ER = RE / RAXIS;
    const float DR = RI / RAXIS;
    const float SR = ER + DR;
    d.AREA(m) = T * SR / 2.0f;
    d.ZLG(m) = T / 3.0f * (ER + 2.0f * DR) / SR;
    const float DZ = z - zp;
    zp = z;
    if (arch) {
      d.ZI(j) = T * T * T / 36.0f * (ER * ER + 4.0f * ER * DR + DR * DR) / SR;
      d.RDRAX(j) = DR;
      d.RERAX(j) = ER;
      int32_t k = 0;
      DC0114(w.arches.ELEVS, 15, w.lines.ELEV, k);
      if (rcb.status != 1) {
        printLine("1");
        printLine("");
        printLine(X(22) + "AN EXACT MATCH FOR ELEVATION" + F(w.lines.ELEV, 8, 2) +
                  " COULDNOT BE FOUND IN THE ELEVS TABLE ");
        rcb.status = 1;
        return false;
      }
      d.RORAX(j) = (RE - p.CTO2(k)) / RAXIS;
      d.DZO2(j) = DZ;
      d.TRE(j) = RE;
    }
    if (basic) {
      printLine(X(14) + I(m, 4) + X(4) + F(z, 8, 2) + X(4) + F(d.USP(m), 10, 5) + X(4) + F(T, 11, 5) + X(4) +
                F(RE, 12, 5) + X(4) + F(d.PHI(m), 7, 3) + X(3) + F(t.STORE(L, q, 4), 8, 3));
    }
  }
  if (rcb.mio(19) != 0) punchCantilever(w.threeCentred, c, zb, P);
  if (rcb.mio(7) == 2) printPropertyTable(c, P);
  return true;
}

}  // namespace

bool cantileverProperties(Work& w) {
  const ThreeCentredTables& t = w.threeCentred;
  w.threeCentredProperties.columns = 0;
  for (int32_t L = t.ICOMDT(3); L <= t.ICOMDT(4); ++L) {
    if (t.NOENTR(L) == 0) continue;
    if (!propertiesOf(w, L)) return false;
  }
  rcb.status = 0;
  return true;
}

}  // namespace korva::link1
