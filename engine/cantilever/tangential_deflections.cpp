// DC0314 and DC0344, the tangential deflections and the twists of the
// horizontal forces of a load on the current cantilever: the shear strain
// over the section areas, and the force over the moments of inertia,
// integrated from the base up to the top of the grouted part. Only the
// crown cantilever has a foundation term.
#include <string>

#include "cantilever/link3_common.h"
#include "cantilever/link3_listing.h"
#include "cantilever/link3_steps.h"
#include "common/fortran_format.h"
#include "common/units.h"

namespace korva::link3 {

using fmt::E;
using fmt::F;
using fmt::I;

namespace {

// The crown constant c (2 tangential, 1 twist), scaled once per link-3
// call by the crack ratio of a cracked base.
float crownConstant(Work& w, const CrackSectionTables& crackSections, int c, int32_t bit, int32_t ratioMode) {
  if (crackedBase(w.crack) && (constantsScaled(w) & bit) == 0) {
    float r = 1.0f, unused2 = 1.0f, unused3 = 1.0f;
    DC0345(w, crackSections, r, unused2, unused3, ratioMode);
    w.prob.CABUTL(c) *= r;
    constantsScaled(w) |= bit;
  }
  return w.prob.CABUTL(c);
}

// The load's column of a tangential or twist table, at the real
// elevations from the top of the grouted part down.
void storeColumn(const Work& w, int L, const Elevations& SDEF, Table& CDEF, const Elevations* UFOR, Table* CFOR) {
  int col = 0;
  for (int i = 1; i <= L; ++i) {
    const int e = L - i + 1;
    if (w.cant.INDIC(e) != 0) continue;
    const int m = w.loop.tangentialOffset + ++col;
    CDEF(m) = SDEF(i);
    if (CFOR != nullptr) (*CFOR)(m) = (*UFOR)(e);
  }
}

}  // namespace

void DC0314(Work& w, const CrackSectionTables& crackSections, int32_t mode, const Points& XA, const Elevations& /*XI*/,
            const Elevations& UFOR, Elevations& SDEF, Table& CDEF, Table& CFOR, int32_t topmode) {
  const int L = w.cant.M - w.cant.NAUG;
  if (L < 1) return;
  const float delta0 = w.cant.number == 20 ? -crownConstant(w, crackSections, 2, kTangentialScaled, 2) * UFOR(1) : 0.0f;
  const float sigma = w.cant.sideSign;
  SDEF(L) = delta0;
  float s = UFOR(1) / XA(1);
  float delta = delta0;
  for (int i = 2; i <= L; ++i) {
    const float h = w.cant.DZO2(i);
    const float si = UFOR(i) / XA(2 * i - 1);
    if (IPRTC3(53) != 0 && s != 0.0f && si == 0.0f) s = 0.0f;
    const float deltai = delta - (s + si) * h * (2.0f * w.cst.Z1O2G) * sigma;
    SDEF(L - i + 1) = deltai;
    if (IPRTC3(13) != 0) {
      printLine(I(i, 6) + I(L - i + 1, 6) + I(2 * i - 1, 6) + E(s, 18, 7) + E(si, 18, 7) + E(h, 18, 7) +
                E(delta, 18, 7) + E(deltai, 18, 7));
    }
    s = si;
    delta = deltai;
  }
  if (topmode == 0) w.tabs.TOPDTN(w.loop.unitLoad) = SDEF(1);
  if (mode == 0) storeColumn(w, L, SDEF, CDEF, &UFOR, &CFOR);
}

void DC0344(Work& w, const CrackSectionTables& crackSections, int32_t mode, const Points& /*XA*/, const Elevations& XI,
            const Elevations& UFOR, Elevations& SDEF, Table& CDEF, int32_t topmode) {
  const int L = w.cant.M - w.cant.NAUG;
  if (L < 1) return;
  const float theta0 = w.cant.number == 20 ? crownConstant(w, crackSections, 1, kTwistScaled, 1) * UFOR(1) : 0.0f;
  const float sigma = w.cant.sideSign;
  SDEF(L) = theta0;
  float t = UFOR(1) / XI(1);
  float theta = theta0;
  for (int i = 2; i <= L; ++i) {
    const float h = w.cant.DZO2(i);
    const float ti = UFOR(i) / XI(i);
    const float thetai = theta + (t + ti) * h * w.cst.Z1O2G * sigma;
    SDEF(L - i + 1) = thetai;
    if (IPRTC3(13) != 0) {
      printLine(I(i, 4) + I(L - i + 1, 4) + I(2 * i - 1, 4) + F(scaled(t, 6), 11, 5) + F(scaled(ti, 6), 11, 5) +
                F(scaled(h, 6), 9, 5) + F(scaled(theta, 8), 11, 6) + F(scaled(thetai, 8), 11, 6));
    }
    t = ti;
    theta = thetai;
  }
  if (topmode == 0) w.tabs.TOPDTS(w.loop.unitLoad) = SDEF(1);
  if (mode == 0) storeColumn(w, L, SDEF, CDEF, nullptr, nullptr);
}

}  // namespace korva::link3
