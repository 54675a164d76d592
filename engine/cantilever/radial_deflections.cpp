// DC0311, the radial deflections of a load on the current cantilever:
// curvature and shear strain integrated from the base up to the top of the
// grouted part by the trapezoidal rule on the section points, starting from
// the rotation (and, for the crown cantilever, the deflection) that the
// foundation gives the base. DC0312 lists one unit load; DC0345 gives the
// crack ratios of a cracked base in the automatic cracking mode.
#include <string>

#include "cantilever/link3_common.h"
#include "cantilever/link3_listing.h"
#include "cantilever/link3_steps.h"
#include "common/crack_sections.h"
#include "common/fortran_format.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"

namespace korva::link3 {

using fmt::E;
using fmt::F;
using fmt::I;
using fmt::X;

void DC0345(const Work& w, const CrackSectionTables& crackSections, float& r1, float& r2, float& r3, int32_t mode) {
  const int nc = w.cant.number;
  const float T = w.cant.CT(1);
  const float Tc = w.crack.FT(1);
  const float a = crackSections.DE(nc, 1) - T / 2.0f;
  const float b = w.crack.CD(1, 1) != 0.0f ? crackSections.DE(nc, 1) - w.crack.CD(1, 1) - Tc / 2.0f
                                           : crackSections.DD(nc, 1) + w.crack.CD(1, 2) + Tc / 2.0f;
  const float q = a / b;
  const float t = T / Tc;
  switch (mode) {
    case 1: r1 = q * (t * t); break;
    case 2: r1 = q; break;
    case 3:
      r1 = q * (t * t);
      r2 = q * t;
      break;
    case 4:
      r1 = q * (t * t);
      r2 = q * t;
      r3 = q;
      break;
    default: break;
  }
}

bool crackedBase(const CrackedSections& crack) {
  return rdb.crackingMode != 0 && rdb.cracking.cycle != 1 && (crack.CD(1, 1) != 0.0f || crack.CD(1, 2) != 0.0f);
}

float& foundationConstant(Work& w, int c) {
  if (w.cant.number == 20) return w.prob.CABUTL(c);
  return w.cant.number < 20 ? w.prob.CABUTR(5 * (w.cant.rightCount - 1) + c)
                            : w.prob.CABUTL(5 * (w.cant.leftCount - 1) + c);
}

int32_t& constantsScaled(Work& w) { return w.prob.constantsScaled(w.cant.number); }

namespace {

float& constant(Work& w, int c) { return foundationConstant(w, c); }

// The radial constants, scaled once per link-3 call by the crack ratios of
// a cracked base (the crown: constants 3 to 5; another cantilever: 4, 5).
void scaleRadialConstants(Work& w, const CrackSectionTables& crackSections) {
  if (!crackedBase(w.crack) || (constantsScaled(w) & kRadialScaled) != 0) return;
  float r1 = 1.0f, r2 = 1.0f, r3 = 1.0f;
  const bool crown = w.cant.number == 20;
  DC0345(w, crackSections, r1, r2, r3, crown ? 4 : 3);
  constant(w, 4) *= r1;
  constant(w, 5) *= r2;
  if (crown) constant(w, 3) *= r3;
  constantsScaled(w) |= kRadialScaled;
}

}  // namespace

void DC0311(Work& w, const CrackSectionTables& crackSections, int32_t mode, const Points& XA, const Elevations& XI) {
  const int L = w.cant.M - w.cant.NAUG;
  if (L < 1) return;
  scaleRadialConstants(w, crackSections);
  const float c4 = constant(w, 4), c5 = constant(w, 5);
  const float theta0 = w.tabs.ZM(1) * c4 + w.tabs.V(1) * c5;
  const float delta0 = w.cant.number == 20 ? w.tabs.ZM(1) * c5 + w.tabs.V(1) * constant(w, 3) : 0.0f;

  const float EC = rcb.ec;
  w.tabs.DR(L) = delta0;
  float c = w.tabs.ZM(1) / (EC * XI(1));
  float s = w.tabs.V(1) / XA(1);
  float theta = theta0, y = 0.0f, u = delta0;
  for (int i = 2; i <= L; ++i) {
    const float h = w.cant.DZO2(i);
    const float ci = w.tabs.ZM(i) / (EC * XI(i));
    const float si = w.tabs.V(i) / XA(2 * i - 1);
    const float thetai = theta + (c + ci) * h;
    const float yi = y + (thetai + theta) * h;
    // Under concentrated unit loading no shear strain is counted in the
    // interval just above the load.
    if (IPRTC3(53) != 0 && s != 0.0f && si == 0.0f) s = 0.0f;
    const float ui = u + (si + s) * w.cst.ZKG * h;
    w.tabs.DR(L - i + 1) = yi + ui;
    if (IPRTC3(8) != 0) {
      blankLines(2);
      printLine(I(i, 7) + I(L - i + 1, 7) + I(2 * i - 1, 7));
      printLine(E(h, 18, 7) + E(c, 18, 7) + E(s, 18, 7) + E(theta, 18, 7) + E(y, 18, 7) + E(u, 18, 7) + E(ci, 18, 7));
      printLine(E(si, 18, 7) + E(thetai, 18, 7) + E(yi, 18, 7) + E(ui, 18, 7) + E(w.tabs.DR(L - i + 1), 18, 7));
    }
    c = ci;
    s = si;
    theta = thetai;
    y = yi;
    u = ui;
  }
  if (mode != 0) return;

  // The unit load's column of the radial tables, at the real elevations
  // from the top of the grouted part down.
  w.tabs.TOPDR(w.loop.unitLoad) = w.tabs.DR(1);
  int col = 0;
  for (int i = 1; i <= L; ++i) {
    const int e = L - i + 1;
    if (w.cant.INDIC(e) != 0) continue;
    const int m = w.loop.radialOffset + ++col;
    w.tabs.TM(m) = w.tabs.ZM(e);
    w.tabs.TV(m) = w.tabs.V(e);
    w.tabs.TDR(m) = w.tabs.DR(i);
  }
  w.loop.radialOffset += w.cant.loadPoints();
}

void DC0312(const Work& w) {
  const int L = w.cant.M - w.cant.NAUG;
  const int k = w.cant.M - w.loop.J + 1;
  DPAGE(L + 10);
  blankLines(5);
  printLine(X(20) + "RADIAL DEFLECTIONS DUE TO UNIT LOADING ON CANTILEVER" + I(w.cant.number, 3) + " DUE TO A LOAD AT" +
            F(w.cant.ELEV(k), 8, 2));
  blankLines(1);
  printLine(X(75) + "RADIAL");
  printLine(X(33) + "ELEVATION" + X(7) + "SHEAR" + X(8) + "MOMENT" + X(5) + "DEFLECTION");
  blankLines(1);
  for (int i = 1; i <= L; ++i) {
    const int e = L - i + 1;
    printLine(X(33) + F(w.cant.ELEV(e), 8, 2) + X(4) + F(w.tabs.V(e), 10, 0) + X(4) + F(w.tabs.ZM(e), 10, 0) + X(4) +
              F(w.tabs.DR(i), 10, 7));
  }
}

}  // namespace korva::link3
