// Shears and moments of the unit loads: DC0310, the triangular radial unit
// load at one real elevation of the grouted part; DC0343, the concentrated
// unit load used instead under concentrated unit loading; DC0313, the
// horizontal unit forces of the tangential and twist loads. Each keeps the
// load's base shear, moment and horizontal force.
#include "cantilever/link3_common.h"
#include "cantilever/link3_listing.h"
#include "cantilever/link3_steps.h"
#include "common/fortran_format.h"
#include "common/page_control.h"
#include "common/units.h"

namespace korva::link3 {

namespace {

constexpr float kThird = 1.0f / 3.0f;
constexpr float kTwoThirds = 2.0f / 3.0f;

// Below the lowest loaded elevation kl the shear stays that of kl and the
// moment grows with it interval by interval.
void constantShearBelow(Work& w, int kl) {
  for (int i = kl - 1; i >= 1; --i) {
    w.tabs.V(i) = w.tabs.V(kl);
    w.tabs.ZM(i) = w.tabs.ZM(i + 1) + 2.0f * w.cant.DZO2(i + 1) * w.tabs.V(kl);
  }
}

}  // namespace

void DC0310(Work& w) {
  if (IPRTC3(53) != 0) {
    DC0343(w);
    return;
  }
  const int M = w.cant.M;
  const int J = w.loop.J;
  const int k = M - J + 1;
  const float rerx = w.cant.RERX(k);
  for (int i = M; i >= k; --i) {
    w.tabs.V(i) = 0.0f;
    w.tabs.ZM(i) = 0.0f;
  }

  // Upper half, from the real elevation above down to the load; the first
  // load worked (the top load point) has none.
  float V0 = 0.0f, M0 = 0.0f;
  if (w.loop.unitLoad != 1) {
    int ku = k + 1;
    while (ku < w.cant.M && w.cant.INDIC(ku) != 0) ++ku;
    const float Hu = w.cant.ELEV(ku) - w.cant.ELEV(k);
    for (int i = ku - 1; i >= k; --i) {
      const float d = w.cant.ELEV(ku) - w.cant.ELEV(i);
      const float v = -500.0f * d * d / Hu;
      const float m = v * d * kThird;
      w.tabs.V(i) = v * rerx;
      w.tabs.ZM(i) = m * rerx;
      V0 = v;
      M0 = m;
    }
  }

  // Lower half, from the load down to the real elevation below (the base
  // when none below is real); a load at the base has none.
  if (J != M) {
    int kl = k - 1;
    while (kl > 1 && w.cant.INDIC(kl) != 0) --kl;
    const float Hl = w.cant.ELEV(k) - w.cant.ELEV(kl);
    for (int i = k - 1; i >= kl; --i) {
      const float p = -1000.0f * (w.cant.ELEV(i) - w.cant.ELEV(kl)) / Hl;
      const float d = w.cant.ELEV(k) - w.cant.ELEV(i);
      const float f = (-1000.0f - p) * d * 0.5f;
      const float g = p * d;
      const float v = V0 + f + g;
      const float m = M0 + f * d * kTwoThirds + g * d * 0.5f + V0 * d;
      w.tabs.V(i) = v * rerx;
      w.tabs.ZM(i) = m * rerx;
    }
    constantShearBelow(w, kl);
  }
  w.tabs.BASEM(w.loop.unitLoad) = w.tabs.ZM(1);
  w.tabs.BASEV(w.loop.unitLoad) = w.tabs.V(1);
}

void DC0343(Work& w) {
  DPAGE(3);
  blankLines(2);
  printLine(fmt::X(35) + "CONCENTRATED LOADS ARE BEING USED FOR UNIT LOADING");
  const int M = w.cant.M;
  const int J = w.loop.J;
  const int k = M - J + 1;
  for (int i = M; i >= k; --i) {
    w.tabs.V(i) = 0.0f;
    w.tabs.ZM(i) = 0.0f;
  }
  w.tabs.V(k) = 1000.0f;
  if (J != M) {
    for (int i = k - 1; i >= 1; --i) {
      w.tabs.V(i) = 1000.0f;
      w.tabs.ZM(i) = w.tabs.ZM(i + 1) + 2.0f * w.cant.DZO2(i + 1) * 1000.0f;
    }
  }
  w.tabs.BASEV(w.loop.unitLoad) = w.tabs.V(1);
  w.tabs.BASEM(w.loop.unitLoad) = w.tabs.ZM(1);
}

void DC0313(Work& w) {
  const int k = w.cant.M - w.loop.J + 1;
  const float ratio = IPRTC3(53) != 0 ? 1.0f : w.cant.RORX(k) / w.cant.RERX(k);
  for (int i = 1; i <= w.cant.M; ++i) w.tabs.H(i) = w.tabs.V(i) * ratio;
  w.tabs.BASEH(w.loop.unitLoad) = w.tabs.H(1);
}

}  // namespace korva::link3
