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
void constantShearBelow(int kl) {
  for (int i = kl - 1; i >= 1; --i) {
    tabs.V(i) = tabs.V(kl);
    tabs.ZM(i) = tabs.ZM(i + 1) + 2.0f * cant.DZO2(i + 1) * tabs.V(kl);
  }
}

}  // namespace

void DC0310() {
  if (IPRTC3(53) != 0) {
    DC0343();
    return;
  }
  const int M = cant.M;
  const int J = loop.J;
  const int k = M - J + 1;
  const float rerx = cant.RERX(k);
  for (int i = M; i >= k; --i) {
    tabs.V(i) = 0.0f;
    tabs.ZM(i) = 0.0f;
  }

  // Upper half, from the real elevation above down to the load; the first
  // load worked (the top load point) has none.
  float V0 = 0.0f, M0 = 0.0f;
  if (loop.unitLoad != 1) {
    int ku = k + 1;
    while (ku < cant.M && cant.INDIC(ku) != 0) ++ku;
    const float Hu = cant.ELEV(ku) - cant.ELEV(k);
    for (int i = ku - 1; i >= k; --i) {
      const float d = cant.ELEV(ku) - cant.ELEV(i);
      const float v = -500.0f * d * d / Hu;
      const float m = v * d * kThird;
      tabs.V(i) = v * rerx;
      tabs.ZM(i) = m * rerx;
      V0 = v;
      M0 = m;
    }
  }

  // Lower half, from the load down to the real elevation below (the base
  // when none below is real); a load at the base has none.
  if (J != M) {
    int kl = k - 1;
    while (kl > 1 && cant.INDIC(kl) != 0) --kl;
    const float Hl = cant.ELEV(k) - cant.ELEV(kl);
    for (int i = k - 1; i >= kl; --i) {
      const float p = -1000.0f * (cant.ELEV(i) - cant.ELEV(kl)) / Hl;
      const float d = cant.ELEV(k) - cant.ELEV(i);
      const float f = (-1000.0f - p) * d * 0.5f;
      const float g = p * d;
      const float v = V0 + f + g;
      const float m = M0 + f * d * kTwoThirds + g * d * 0.5f + V0 * d;
      tabs.V(i) = v * rerx;
      tabs.ZM(i) = m * rerx;
    }
    constantShearBelow(kl);
  }
  tabs.BASEM(loop.unitLoad) = tabs.ZM(1);
  tabs.BASEV(loop.unitLoad) = tabs.V(1);
}

void DC0343() {
  DPAGE(3);
  blankLines(2);
  printLine(fmt::X(35) + "CONCENTRATED LOADS ARE BEING USED FOR UNIT LOADING");
  const int M = cant.M;
  const int J = loop.J;
  const int k = M - J + 1;
  for (int i = M; i >= k; --i) {
    tabs.V(i) = 0.0f;
    tabs.ZM(i) = 0.0f;
  }
  tabs.V(k) = 1000.0f;
  if (J != M) {
    for (int i = k - 1; i >= 1; --i) {
      tabs.V(i) = 1000.0f;
      tabs.ZM(i) = tabs.ZM(i + 1) + 2.0f * cant.DZO2(i + 1) * 1000.0f;
    }
  }
  tabs.BASEV(loop.unitLoad) = tabs.V(1);
  tabs.BASEM(loop.unitLoad) = tabs.ZM(1);
}

void DC0313() {
  const int k = cant.M - loop.J + 1;
  const float ratio = IPRTC3(53) != 0 ? 1.0f : cant.RORX(k) / cant.RERX(k);
  for (int i = 1; i <= cant.M; ++i) tabs.H(i) = tabs.V(i) * ratio;
  tabs.BASEH(loop.unitLoad) = tabs.H(1);
}

}  // namespace korva::link3
