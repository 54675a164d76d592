// DC0322, the horizontal reservoir water on the upstream face of the
// current cantilever (pressures, shears, moments), with the earthquake
// pressure of DC0328 and the correction for water over the top of the dam.
// The shear is the trapezoidal integral of the face load from the surface
// down; the moment adds the shear from above times the interval and the
// moment of the interval's trapezoid.
#include <cmath>
#include <string>

#include "cantilever/link3_common.h"
#include "cantilever/link3_listing.h"
#include "cantilever/link3_loads.h"
#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/physical_constants.h"
#include "common/units.h"

namespace korva::link3 {

using fmt::E;
using fmt::F;
using fmt::I;
using fmt::X;

float DC0328(const ProblemConstants& cst, float Y) {
  const float h0 = cst.HT, p0 = cst.ZLWH;
  const float a = (WSEL - Y) / h0;
  const float b = a * (2.0f - a);
  // Beyond the reservoir's depth (a above 2, or Y above the surface) the
  // curve has no root: its square-root term is taken as 0.
  const float c = b > 0.0f ? std::sqrt(b) : 0.0f;
  const float pe = 0.3675f * (b + c) * p0;
  if (IPRTC3(17) != 0) {
    printLine(X(1) + F(h0, 7, 1) + X(2) + F(Y, 7, 1) + X(2) + F(p0, 7, 1) + X(2) + F(a, 10, 7) + X(2) +
              F(2.0f - a, 11, 7) + X(2) + F(b, 11, 7) + X(2) + F(c, 11, 7) + X(2) + F(pe, 12, 5));
  }
  return pe;
}

void DC0322(Work& w, int32_t add) {
  const int M = w.cant.M;
  if (w.cant.ELEV(1) >= WSEL) return;
  const float s = add != 0 ? 1.0f : -1.0f;
  // Hydrostatic shear and moment at each submerged elevation, from the
  // base, before the sign is applied (for the table).
  Elevations VQ, QM;
  // The earthquake pressure belongs to the present reservoir alone: the
  // removal of a previous stage's water takes off its hydrostatic part.
  const bool quake = w.prob.ZLMDA != 0.0f && add != 0;
  int i = M - w.cant.NAWS;
  int j = w.cant.NAWS + 1;

  // The first submerged elevation: the triangle from the surface down.
  float d = WSEL - w.cant.ELEV(i);
  float r = w.cant.RERX(i);
  float p = kUnitWeightOfWater * d;
  float v = p * d * -0.5f * r;
  float m = v * d / 3.0f;
  float pe = 0.0f, ve = 0.0f, me = 0.0f;
  if (quake) {
    pe = DC0328(w.cst, w.cant.ELEV(i));
    ve = -(0.726f * pe * d * r);
    me = 0.412f * ve * d;
  }
  if (WSEL > TOFCON) {
    // Water over the top: the triangle above the top of concrete presses
    // on nothing.
    const float a = WSEL - TOFCON;
    const float vt = kUnitWeightOfWater * a * a * w.cant.RERX(M) * 0.5f;
    const float mt = vt * (d - (a + a) / 3.0f);
    v = v + vt;
    m = m + mt;
    if (w.prob.ZLMDA > 0.0f) {
      blankLines(4);
      printLine(
          " AN ERROR IN THE COMPUTATION OF FORCES DUE TO HORIZONTAL WATER HAS OCCURED BECAUSE THE WATER SURFACE IS" +
          F(a, 6, 1));
      printLine(" FEET ABOVE THE TOP OF THE DAM, AND EARTHQUAKE LOADING IS NOT CORRECT.");
    }
  }
  if (WSEL > w.cant.ELEV(M)) {
    // The crest under the overflowing water carries its depth's pressure.
    const float top = w.cant.ELEV(M);
    w.tabs.P(1) += kUnitWeightOfWater * (WSEL - top) * s + (quake ? DC0328(w.cst, top) : 0.0f);
  }
  w.tabs.P(j) += p * s + pe;
  w.tabs.V(i) += v * s + ve;
  w.tabs.ZM(i) += m * s + me;
  VQ(i) = v;
  QM(i) = m;

  // Every lower elevation: the trapezoid of each interval.
  for (j = w.cant.NAWS + 2; j <= M; ++j) {
    i = M - j + 1;
    const float h = w.cant.DZO2(i + 1);
    const float vu = -p * h * r;
    d = d + 2.0f * h;
    r = w.cant.RERX(i);
    p = kUnitWeightOfWater * d;
    w.tabs.P(j) += p * s;
    const float vl = h * r * (-p);
    const float vnew = v + vu + vl;
    w.tabs.V(i) += vnew * s;
    VQ(i) = vnew;
    m = m + h * 0.6666667f * (3.0f * v + 2.0f * vu + vl);
    w.tabs.ZM(i) += m * s;
    QM(i) = m;
    pe = ve = me = 0.0f;
    if (quake) {
      // The earthquake totals above the elevation, with its own RE/RAXIS.
      pe = DC0328(w.cst, w.cant.ELEV(i));
      w.tabs.P(j) += pe;
      ve = -(0.726f * pe * d * r);
      me = 0.412f * ve * d;
      w.tabs.V(i) += ve;
      w.tabs.ZM(i) += me;
    }
    v = vnew;
    if (IPRTC3(26) != 0) {
      printLine(X(1) + I(j, 2) + X(4) + I(i, 2) + X(4) + F(h, 7, 2) + X(4) + F(d, 8, 2) + X(4) + E(vnew, 16, 8) + X(4) +
                E(vu, 16, 8) + X(4) + E(vl, 16, 8) + X(4) + E(m, 16, 8));
      printLine(X(4) + E(ve, 16, 8) + X(4) + E(me, 16, 8) + X(4) + E(pe, 16, 8) + X(4) + E(r, 16, 8) + X(4) +
                E(p, 16, 8) + X(4) + E(w.cant.ELEV(i), 16, 8));
    }
  }

  if (IPRTC3(37) != 0) {
    DPAGE(M - w.cant.NAWS + 9);
    blankLines(4);
    printLine(X(24) + "MOMENTS AND SHEARS DUE TO HORIZONTAL WATER LOADING ON CANTILEVER NUMBER" + I(w.cant.number, 3));
    if (s < 0.0f) printLine(X(25) + "(FORCES DUE TO WATER ON THE PREVIOUS STAGE REMOVED" + " FROM THIS STAGE)");
    blankLines(3);
    printLine(X(36) + "ELEVATION" + X(9) + "SHEAR" + X(14) + "MOMENT");
    for (int k = 1; k <= M - w.cant.NAWS; ++k)
      printLine(X(36) + F(w.cant.ELEV(k), 8, 2) + E(VQ(k), 20, 8) + E(QM(k), 20, 8));
  }
}

}  // namespace korva::link3
