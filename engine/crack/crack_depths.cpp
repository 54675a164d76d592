// DC1001, the cracked-section step: from the crack depths and cantilever
// stresses of this cycle and the one before, the crack depth one face of
// one point is to have in the next cycle, with its totals and its record on
// the crack-point file.
#include <cmath>
#include <string>

#include "common/crack_sections.h"
#include "common/node_tables.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/stress_tables.h"
#include "common/units.h"
#include "crack/crack_state.h"
#include "crack/crack_steps.h"
#include "crack/link10_edits.h"
#include "tapes/crack_point_file.h"

namespace korva::link10 {

namespace {

constexpr int kCrackPointUnit = 21;
// The eccentricity of a point's resultant: nothing computes it.
constexpr float ECCEN = 0.0f;

// The relaxation factor; a zero (blank) factor counts as 1.
float relaxation() {
  const float r = rdb.cracking.relaxation;
  return r == 0.0f ? 1.0f : r;
}

// The depth of the zone in tension under a linear stress between the faces.
float stressRatioEstimate(const CrackCycle& crack, const StressTables& st, int32_t ip) {
  const float su = crack.CNTSTR(ip, 1, crack.ICUR);
  const float sd = crack.CNTSTR(ip, 2, crack.ICUR);
  const float ratio = su >= 0.0f ? std::fabs(su / sd) : std::fabs(sd / su);
  return st.ZT(ip) / (ratio + 1.0f);
}

// The first-pass estimate: the section as a sector one foot wide at the
// axis, its width in proportion to the radius, no tension, the stress
// linear in the radius. Its trace lines go to the listing without page
// control.
float sectorEstimate(const CrackCycle& crack, const NodeTables& nodes, const StressTables& st,
                     const CrackSectionTables& crackSections, const CarriedCrackState& carried, int32_t ip,
                     int32_t iface, int32_t icant, float d, float dp) {
  const int32_t mpt = nodes.NODEC(1, icant - crack.ICOFF) + 2 - crack.IPT;
  const float DE = crackSections.DE(icant, mpt);
  const float DD = crackSections.DD(icant, mpt);
  const float DAXIS = crackSections.DAXIS(icant, mpt);
  // Without the radii of this section (link 3 did not read the cantilever)
  // there is no sector to work on.
  if (!(DE > 0.0f && DD > 0.0f && DAXIS > 0.0f)) return stressRatioEstimate(crack, st, ip);
  // The uncracked section, or link 8's when none was kept in this run.
  const float LG = carried.uncrackedKept != 0 ? carried.ORIGLG(ip) : st.ZLG(ip);
  const float T0 = carried.uncrackedKept != 0 ? carried.ORIGT(ip) : st.ZT(ip);

  auto trace1 = [&](float f) {
    printLine(X(10) + "CANT= " + I(icant, 3) + X(2) + "MPT= " + I(mpt, 4) + X(2) + "IP= " + I(ip, 4) + X(2) +
              "F= " + E(f, 16, 8));
  };
  if (iface == 2) {
    trace1((LG - ECCEN) / DE);
    return stressRatioEstimate(crack, st, ip);
  }
  const float F = (DE - LG + ECCEN) / DD;
  trace1(F);
  printLine(X(10) + "DE= " + link10::F(DE, 10, 4) + X(2) + "LG= " + link10::F(LG, 10, 4) + X(2) +
            "ECC= " + E(ECCEN, 16, 8) + X(2) + "DD= " + link10::F(DD, 10, 4));
  // The ratio of the downstream-face radius to the radius of the line of
  // zero stress; the root is real for F of 1 or more.
  float RDORO = 0.0f;
  if (F >= 1.0f) RDORO = (1.0f / (4.0f * F - 3.0f)) * (std::sqrt(F * F + (F + F) - 2.0f) - (F - 1.0f));
  printLine(X(10) + "RDORO= " + link10::F(RDORO, 10, 4) + X(2) + "DAXIS= " + link10::F(DAXIS, 10, 4));
  if (F < 1.0f) return stressRatioEstimate(crack, st, ip);
  const float RDORE = DD / DE;
  printLine(X(10) + "RDORE= " + link10::F(RDORE, 10, 4));
  if (RDORE < RDORO) {
    const float q = DD / DAXIS;
    const float x = (q * (1.0f / RDORO) - q) * DAXIS;  // depth of the compressed zone
    float DELTA = T0 - x;
    if (DELTA >= 0.0f) {
      if (DELTA / T0 > 0.9f) DELTA = (d + DELTA) * 0.5f;
      return DELTA;
    }
  }
  return (d + dp) * 0.5f;
}

// The refinement of a crack whose stress lies outside the tolerance.
float refinement(const CrackCycle& crack, const StressTables& st, const CarriedCrackState& carried, int32_t ip,
                 int32_t iface, float d, float dp) {
  const int32_t cur = crack.ICUR, nxt = crack.INXT;
  const float s = crack.CNTSTR(ip, iface, cur);
  const float sp = crack.CNTSTR(ip, iface, nxt);
  const float so = crack.CNTSTR(ip, 3 - iface, cur);
  const float t = st.ZT(ip);
  const float tol = rdb.cracking.stressTolerance;
  const float r = relaxation();
  const bool held = carried.IPNTADJ(ip, iface) == 1;
  float DELTA = 0.0f;
  if (d != dp && s >= 0.0f) {
    // Secant rules: k is the depth change per unit of stress change.
    const float k = (d - dp) / (s - sp);
    if (k <= 0.0f) {
      DELTA = -((s - sp) / 250.0f) * t / r;
      if (std::fabs(DELTA) / d > 0.5f) DELTA = -0.5f * d / r;
    } else {
      if (s > 0.0f && k >= 0.2f) DELTA = -0.1f * d;
      if (s > 0.0f && k >= 0.2f && held) DELTA = -0.1f * d / r;
      if (s > 0.0f && k < 0.2f) DELTA = -k * s;  // the step that brings the face stress to zero
      if (s > 0.0f && k < 0.2f && held) DELTA = -k * s / r;
      if (DELTA + d < 0.0f) DELTA = -0.1f * d / r;
    }
    return DELTA;
  }
  // Tolerance rules: z, from the other face, is where the linear stress
  // between so and s reaches the target stress.
  if (s <= 0.0f) {
    const float z = ((so + tol) / (so - s)) * t;
    DELTA = (t - z) / r;
    if (std::fabs(s) > 2.0f * tol) DELTA = 0.1f * d / r;
  } else if (s < so) {
    const float z = ((so - tol) / (so - s)) * t;
    DELTA = (t - z) / r;
    if (std::fabs(s) > 2.0f * tol) DELTA = -0.1f * d / r;
    if (std::fabs(DELTA) / d > 0.25f) DELTA = -0.1f * d / r;
    if (DELTA + d < 0.0f) DELTA = -0.1f * d / r;
  } else {
    DELTA = -0.1f * d / r;
  }
  return DELTA;
}

const char* faceName(int32_t iface) { return iface == 1 ? "UPSTREAM" : "DOWNSTREAM"; }

}  // namespace

void DC1001(CrackCycle& crack, const NodeTables& nodes, const StressTables& st, const CrackSectionTables& crackSections,
            const CarriedCrackState& carried, int32_t ip, int32_t iface, int32_t& count, int32_t mode, int32_t icant,
            int32_t label) {
  static const char* const LAB[3] = {"NEWPOINT", "        ", "        "};
  const int32_t cur = crack.ICUR, nxt = crack.INXT;
  const float d = crack.CRKDEP(ip, iface, cur);
  const float dp = crack.CRKDEP(ip, iface, nxt);
  float DCD = 0.0f;
  float depth = d;
  int32_t* counter = &count;
  const char* lab = LAB[(label >= 1 && label <= 3 ? label : 2) - 1];

  if (mode != 2) {
    float DELTA = 0.0f;
    if (mode == 1) DELTA = refinement(crack, st, carried, ip, iface, d, dp);
    else if (rdb.cracking.cycle > 0) DELTA = stressRatioEstimate(crack, st, ip);
    else DELTA = sectorEstimate(crack, nodes, st, crackSections, carried, ip, iface, icant, d, dp);
    DCD = DELTA * relaxation();
    if (!std::isfinite(DCD)) {
      // A zero stress divisor: the point keeps its depth.
      DPAGE(1);
      printLine(" THE CRACK DEPTH CHANGE OF CANTILEVER" + I(icant, 3) + " AT ELEVATION" + F(st.ELEV(ip), 8, 2) +
                " ON THE " + faceName(iface) + " FACE IS NOT A NUMBER: THE POINT KEEPS ITS DEPTH.");
      DCD = 0.0f;
      counter = &crack.NNOTRV;
      lab = LAB[2];
      if (d == 0.0f) {
        crack.CRKDEP(ip, iface, nxt) = 0.0f;
        return;
      }
    } else {
      depth = d + DCD;
      if (!(depth > 0.0f)) {
        // The crack closes: a change of the section like any other, so it
        // counts among the revised points and the cycle has not converged.
        // (A new point whose estimate gives no depth changes nothing.)
        crack.CRKDEC += d;
        crack.CRKDEP(ip, iface, nxt) = 0.0f;
        if (d > 0.0f) crack.NREV += 1;
        return;
      }
      if (DCD >= 0.0f) crack.CRKINC += DCD;
      else crack.CRKDEC -= DCD;
    }
  }

  *counter += 1;
  crack.CRKDEP(ip, iface, nxt) = depth;
  crackpoints::CrackPoint p;
  p.cantilever = icant;
  p.elevation = st.ELEV(ip);
  p.upstreamDepth = crack.CRKDEP(ip, 1, nxt);
  p.downstreamDepth = crack.CRKDEP(ip, 2, nxt);
  p.upstreamStress = crack.CNTSTR(ip, 1, cur);
  p.downstreamStress = crack.CNTSTR(ip, 2, cur);
  p.change = DCD;
  p.label.set(lab);
  crackpoints::writeCrackPoint(units::tape(kCrackPointUnit), p);
}

}  // namespace korva::link10
