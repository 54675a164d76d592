// DC0330: the tail water against the downstream face of the current
// cantilever: its horizontal pressure, integrated from the tail-water
// surface down into shears and moments, and the weight of the water
// resting on the face where it slopes downstream going down, with its
// moment about the centroid of each section.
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

void DC0330(Work& w, const Points& UPW, const Points& UPM, const Points& XLG, const Points& CTW) {
  const int M = w.cant.M;
  const int NATWS = w.cant.NATWS;
  // Horizontal shear and moment, weight of vertical water and its moment,
  // by elevation from the top, for the table.
  Elevations VH, ZMH, WVWV, ZMVWV;
  for (int K = 1; K <= NATWS && K <= M; ++K) w.tabs.PD(K) = 0.0f;
  if (M <= NATWS) {
    DPAGE(5);
    blankLines(2);
    printLine(X(1) + "THE BASE OF CANTILEVER NUMBER" + I(w.cant.number, 3) +
              " IS AT OR ABOVE THE TAILWATER SURFACE, THUS TAILWATER LOADING WILL NOT BE APPLIED.");
    blankLines(2);
    return;
  }

  // The first wet elevation: triangles from the surface down.
  const int K0 = NATWS + 1;
  const int r0 = M - NATWS;
  const int j0 = 2 * r0 - 1;
  float h = w.prob.TWELEV - w.cant.ELEV(r0);
  float p = kUnitWeightOfWater * h;
  w.tabs.PD(K0) = p;
  float q = p * w.cant.RDRX(r0);
  float S = 0.5f * q * h;
  float Mh = S * h / 3.0f;
  w.tabs.V(r0) += S;
  w.tabs.ZM(r0) += Mh;
  VH(K0) = S;
  ZMH(K0) = Mh;
  float x = CTW(j0) - UPW(j0);
  float W = 0.5f * q * (x - w.cant.DSPTWS);
  float R = -W * (w.cant.DSPTWS + 2.0f * x) / 3.0f;
  float Mv = (XLG(j0) - UPM(j0)) * W + R;
  w.tabs.TW(K0) += W;
  w.tabs.ZM(r0) += Mv;
  WVWV(K0) = W;
  ZMVWV(K0) = Mv;

  // Every lower elevation: the trapezoid of each interval.
  for (int K = K0 + 1; K <= M; ++K) {
    const int r = M - K + 1;
    const int j = 2 * r - 1;
    const float d = w.cant.DZO2(r + 1);
    const float qa = q, Sa = S, Mha = Mh, xa = x;
    h = h + 2.0f * d;
    p = kUnitWeightOfWater * h;
    w.tabs.PD(K) = p;
    q = p * w.cant.RDRX(r);
    S = Sa + d * (qa + q);
    Mh = Mha + (2.0f * d / 3.0f) * (3.0f * Sa + 2.0f * d * qa + d * q);
    w.tabs.V(r) += S;
    w.tabs.ZM(r) += Mh;
    VH(K) = S;
    ZMH(K) = Mh;
    x = CTW(j) - UPW(j);
    const float dx = x - xa;
    const float qm = 0.5f * (q + qa);
    W = W + qm * dx;
    const float xm = CTW(j + 1) - UPW(j + 1);
    R = R - (dx / 6.0f) * (qa * xa + 4.0f * qm * xm + q * x);
    Mv = (XLG(j) - UPM(j)) * W + R;
    w.tabs.TW(K) += W;
    w.tabs.ZM(r) += Mv;
    WVWV(K) = W;
    ZMVWV(K) = Mv;
  }

  if (IPRTC3(51) != 0) {
    DPAGE(M - NATWS + 8);
    blankLines(3);
    printLine(X(25) + "COMPONENTS OF FORCES DUE TO TAILWATER LOADING ON CANTILEVER NUMBER" + I(w.cant.number, 3));
    blankLines(2);
    printLine(X(40) + "HORIZONTAL WATER" + X(21) + "VERTICAL WATER");
    printLine(X(20) + "ELEVATION" + X(8) + "SHEAR" + X(12) + "MOMENT" + X(12) + "WEIGHT" + X(12) + "MOMENT");
    for (int K = K0; K <= M; ++K) {
      printLine(X(20) + F(w.cant.ELEV(M - K + 1), 8, 2) + X(4) + E(VH(K), 14, 7) + X(4) + E(ZMH(K), 14, 7) + X(4) +
                E(WVWV(K), 14, 7) + X(4) + E(ZMVWV(K), 14, 7));
    }
  }
}

}  // namespace korva::link3
