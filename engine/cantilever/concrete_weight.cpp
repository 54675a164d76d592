// DC0320: the weight of the cantilever's concrete, the water standing on
// its sloping upstream face (vertical water) and, with an earthquake, the
// inertia of its concrete. It works down from the top one block between
// two elevations at a time, by Simpson's rule on the section points.
// Moments are taken about the centroid of each horizontal section.
#include <cmath>
#include <string>

#include "cantilever/link3_common.h"
#include "cantilever/link3_listing.h"
#include "cantilever/link3_loads.h"
#include "cantilever/link3_steps.h"
#include "common/crack_sections.h"
#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/physical_constants.h"
#include "common/run_control.h"
#include "common/units.h"

namespace korva::link3 {

using fmt::F;
using fmt::I;
using fmt::X;

namespace {

void heading(const Cantilever& cant) {
  // The heading takes nine lines and the table has M - 1 rows, M + 8 lines in all, which the M +
  // 10 asked for covers.
  DPAGE(cant.M + 10);
  blankLines(4);
  printLine(X(31) + "FORCES DUE TO CONCRETE AND VERTICAL WATER ONCANTILEVER ," + I(cant.number, 2));
  printLine(" ELEVATION" + X(4) + "WEIGHT" + X(6) + "MOMENT" + X(2) + "WATER PRES" + X(5) + "WEIGHT" + X(6) + "MOMENT" +
            X(8) + "INERTIAL EFFECTS OF CONCRETE");
  printLine(X(15) + "DUE TO CONCRETE" + X(4) + "AT THE AXIS  DUE TO VERTICAL WATER" + X(7) + "VCIR" + X(8) + "VCIT" +
            X(9) + "MCIR");
  printLine(X(13) + "(X10)" + X(6) + "(X100)" + X(31) + "(X10)" + X(32) + "(X100)");
  blankLines(1);
}

}  // namespace

// V and ZM are added to, so they must hold their starting values before the call; H is
// overwritten, and only with an earthquake. TW, ZMC, DELTAW and DELTAM are filled by k, counted
// down from the top, while V, H and ZM go by elevation j, counted up from the base. A failure
// returns status 2 with a reason, and the rows already worked stay written.
void DC0320(Work& w, CrackSectionTables& crackSections, const Points& UPW, const Points& UPM, const Points& XLG) {
  const int M = w.cant.M;
  const bool table = IPRTC3(19) != 0;
  const bool trace = IPRTC3(18) != 0;
  if (table) heading(w.cant);

  int32_t J = 0;
  DC0329(w.cant.ELEV.data(), M, TOFCON, J);
  // Status 2 from the search only brings a message, and the work goes on with the J it returned.
  // Below, the same value 2 is set to tell the caller that the work has stopped.
  if (rcb.status == 2) {
    printLine(" THE TOP OF CONCRETE IS NOT AT AN ARCH ELEVATION");
  } else if (rcb.status == 3 || rcb.status == 4) {
    rcb.reason = rcb.status == 3 ? 15 : 16;
    rcb.status = 2;
    return;
  }

  const float tofcon = TOFCON, wsel = WSEL;
  const float uwco3 = w.cst.UWCO3;
  const bool quake = w.prob.ZLMDA != 0.0f;
  // Each elevation j owns section point 2j - 1. The values ending in _t start at the top of
  // concrete, not at the top of the cantilever, and wait there until the first block with
  // concrete.
  const int t = 2 * J - 1;
  // The loop starts at k = 2, so the top row is set here.
  w.tabs.TW(1) = 0.0f;
  w.tabs.ZMC(1) = 0.0f;
  float SW = 0.0f, SM = 0.0f, SWW = 0.0f, RW = 0.0f, VCIR = 0.0f, VCIT = 0.0f, MCIR = 0.0f;
  float a_t = w.cant.A(t);
  float m_t = w.cant.A(t) * (XLG(t) - UPM(t));
  float c_t = w.cant.A(t) * std::cos(w.cant.PHI(t) / kDegreesPerRadian);
  float s_t = w.cant.A(t) * std::sin(w.cant.PHI(t) / kDegreesPerRadian);
  // With water over the top of concrete the first wet block starts with that head on it. Otherwise
  // it starts at the water surface, where the pressure is zero.
  float p_t = wsel > tofcon ? kUnitWeightOfWater * (wsel - tofcon) : 0.0f;
  bool wet = false;
  // Values of a step kept for its listing and diagnostics: a step that
  // does not form one shows what an earlier step left.
  float MC = 0.0f, q = 0.0f, MW = 0.0f, DW = 0.0f, DM = 0.0f;
  float d = 0.0f, y = 0.0f, over = 0.0f, p_b = 0.0f, p_m = 0.0f, WV = 0.0f, bArm = 0.0f, tArm = 0.0f, simpson = 0.0f;
  float sinB = 0.0f, sinM = 0.0f, c_b = 0.0f, c_m = 0.0f, s_b = 0.0f, s_m = 0.0f;
  float dVCIR = 0.0f, dVCIT = 0.0f, dM0 = 0.0f, dM = 0.0f;

  for (int k = 2; k <= M; ++k) {
    const int j = M - k + 1;
    // Point b is the bottom of the block, b + 1 its middle and b + 2 its top. With M = 8 and k =
    // 2, j is 7 and the block runs from point 15 through 14 to 13.
    const int b = 2 * j - 1;
    const float E = w.cant.ELEV(j);
    const float h = w.cant.DZO2(j + 1);
    const float arm_b = XLG(b) - UPM(b);
    const bool concrete = E < tofcon;
    // Kept for the trace, because p_t, c_t and s_t already hold the values of the bottom section
    // when it is printed.
    const float a_top = a_t, m_top = m_t, c_top = c_t, s_top = s_t, p_top = p_t;
    bool laterWet = false;

    if (concrete) {
      // Simpson's rule over a height of 2h needs the factor h / 3, so UWCO3 must carry the third
      // along with the unit weight. For areas 10, 12 and 14 and h = 5, the sum 10 + 48 + 14 = 72
      // gives a volume of 72 * 5 / 3 = 120.
      DW = (a_t + 4.0f * w.cant.A(b + 1) + w.cant.A(b)) * uwco3 * h;
      w.tabs.DELTAW(k) = DW;
      // Concrete below BOFCON still gets its DELTAW and DELTAM, but SW and SM stop growing there.
      if (E >= w.prob.BOFCON) SW = SW + DW;
      DM = (m_t + 4.0f * w.cant.A(b + 1) * (XLG(b + 1) - UPM(b + 1)) + w.cant.A(b) * arm_b) * h * uwco3;
      w.tabs.DELTAM(k) = DM;
      if (E >= w.prob.BOFCON) SM = SM + DM;
      // SM is taken about one fixed reference line, so it can simply be summed; this step moves
      // the total to the centroid of section b. With SW = 100, an arm of 12 and SM = 1000, MC is
      // 200.
      MC = SW * arm_b - SM;
      // The moment of the concrete goes either to ZMC or into the loads ZM, never to both, or it
      // would count twice. Exactly at BOFCON a nonzero ISTAGE sends it to ZM.
      if (E >= w.prob.BOFCON && !(E == w.prob.BOFCON && static_cast<int32_t>(ISTAGE) != 0)) {
        w.tabs.ZMC(k) = MC;
        if (rdb.crackingMode != 0 && w.cant.number >= 1 && w.cant.number <= kMaxPoints)
          crackSections.ZMCNWGT(w.cant.number, k) = MC;
        // This option moves the moment from ZMC to ZM after the copy for the crack sections is
        // made, so that copy keeps MC.
        if (IPRTC3(54) != 0) {
          w.tabs.ZM(j) = w.tabs.ZM(j) + MC;
          w.tabs.ZMC(k) = 0.0f;
        }
      } else {
        w.tabs.ZM(j) = w.tabs.ZM(j) + MC;
        w.tabs.ZMC(k) = 0.0f;
      }
    } else {
      // A block at or above the top of concrete holds no concrete.
      w.tabs.DELTAW(k) = 0.0f;
      w.tabs.DELTAM(k) = 0.0f;
      w.tabs.ZMC(k) = 0.0f;
    }

    if (E < wsel) {
      d = wsel - E;
      float u_t, u_b;
      if (!wet) {
        // The first wet block starts at the face position of the water surface, WSUSP, which need
        // not be a section point. That is why it has no middle point for Simpson's rule and is
        // worked as a trapezoid below.
        u_t = w.cant.WSUSP;
        u_b = concrete ? UPM(b) : UPW(b);
      } else {
        u_t = UPW(b + 2);
        u_b = UPW(b);
        laterWet = true;
      }
      // y is the horizontal width of water standing on the block. It is negative where the
      // projection shrinks downward, and the block then takes weight away from SWW.
      y = u_b - u_t;
      q = kUnitWeightOfWater * d;
      over = 0.0f;
      if (quake) {
        over = DC0328(w.cst, E);
        q = q + over;
      }
      // q is the pressure at the axis; RERX turns it into the pressure for the upstream face.
      p_b = q * w.cant.RERX(j);
      p_m = (p_b + p_t) * 0.5f;
      WV = p_m * y;
      SWW = SWW + WV;
      if (!wet) {
        // The centroid of a trapezoid of pressure. With p_t = 0 it lies a third of the width from
        // u_b, and with equal pressures half the width.
        const float x_c = u_b - (u_b - u_t) * 0.33333334f * (p_b + p_t + p_t) / (p_b + p_t);
        RW = -x_c * SWW;
      } else {
        bArm = p_b * u_b;
        tArm = p_t * u_t;
        simpson = ((4.0f * p_m * UPW(b + 1) + p_b * u_b + p_t * u_t) / 6.0f) * y;
        // RW gathers the water moment about the axis with its sign reversed, so subtracting it in
        // MW adds the arm of the water to the arm of the centroid.
        RW = RW - simpson;
      }
      MW = arm_b * SWW - RW;
      w.tabs.ZM(j) = w.tabs.ZM(j) + MW;
      // The bottom pressure becomes the top pressure of the next block, so this must follow every
      // use of p_t above.
      p_t = p_b;
      wet = true;
    }

    if (quake && concrete) {
      sinB = std::sin(w.cant.PHI(b) / kDegreesPerRadian);
      sinM = std::sin(w.cant.PHI(b + 1) / kDegreesPerRadian);
      c_b = w.cant.A(b) * std::cos(w.cant.PHI(b) / kDegreesPerRadian);
      // The 4 of Simpson's rule is already inside c_m and s_m, so the sums below add them without
      // a factor.
      c_m = 4.0f * w.cant.A(b + 1) * std::cos(w.cant.PHI(b + 1) / kDegreesPerRadian);
      s_b = w.cant.A(b) * sinB;
      s_m = 4.0f * w.cant.A(b + 1) * sinM;
      // The moment needs the shear from above this block, so it is saved before VCIR takes in the
      // block's own share.
      const float V0 = VCIR;
      dVCIR = -w.prob.ZLMDA * uwco3 * h * (c_b + c_m + c_t);
      VCIR = VCIR + dVCIR;
      w.tabs.V(j) = w.tabs.V(j) + VCIR;
      dVCIT = w.prob.ZLMDA * uwco3 * h * (s_b + s_m + s_t);
      VCIT = VCIT + dVCIT;
      w.tabs.H(j) = VCIT;
      // Simpson's rule for the moment about the bottom section: the arms are 2h at the top, h in
      // the middle and zero at the bottom, so c_b drops out.
      dM0 = -w.prob.ZLMDA * uwco3 * h * h * (2.0f * c_t + c_m);
      // The shear from above acts over the full block height 2h. With V0 = -100 and h = 5 it adds
      // -1000.
      dM = 2.0f * h * V0 + dM0;
      MCIR = MCIR + dM;
      w.tabs.ZM(j) = w.tabs.ZM(j) + MCIR;
      c_t = c_b;
      s_t = s_b;
    }

    // A heavy concrete or a strong earthquake of finite values can still
    // overflow these sums: stop before they are listed or kept as loads.
    for (float v : {SW, MC, q, SWW, MW, VCIR, VCIT, MCIR, SWW + SW, w.tabs.ZM(j)}) {
      // SWW + SW is tested as well, since two finite sums can still overflow when added for TW.
      if (std::isfinite(v)) continue;
      printLine(" CANTILEVER" + I(w.cant.number, 3) + " AT ELEVATION" + F(E, 9, 2) +
                ": THE WEIGHT, WATER AND INERTIA FORCES ARE NOT FINITE NUMBERS.");
      printLine(" THIS CANTILEVER CANNOT BE WORKED AND THE PROBLEM IS ABANDONED.");
      rcb.reason = 33;
      rcb.status = 2;
      return;
    }
    if (trace && k <= w.cant.NAWS + 3) {
      const Points& U = laterWet ? UPW : UPM;
      printLine(" TOPA=" + F(a_top, 11, 5) + X(5) + "MIDA=" + F(4.0f * w.cant.A(b + 1), 11, 5) + X(5) + "BOTA=" +
                F(w.cant.A(b), 11, 5) + X(5) + "DZ OVER 2=" + F(h, 10, 5) + X(5) + "DELTA WC=" + F(DW, 10, 0));
      blankLines(1);
      printLine(" TOP USP=" + F(U(b + 2), 10, 5) + X(5) + "MID USP=" + F(U(b + 1), 10, 5) + X(5) +
                "BOT USP=" + F(U(b), 10, 5) + X(5) + "TOP AREA TIMES ARM=" + F(m_top, 11, 2) + X(5));
      blankLines(1);
      printLine(" MID AREA TIMES ARM=" + F(4.0f * w.cant.A(b + 1) * (XLG(b + 1) - UPM(b + 1)), 11, 2) + X(5) +
                "BDT AREA TIMES ARM=" + F(w.cant.A(b) * arm_b, 11, 2) + X(5) +
                "CHANGE IN THE REFERENCE MOMENT=" + F(scaled(DM, -1), 11, 0) + X(5));
      blankLines(1);
      printLine(" REFERENCE MOMENT=" + F(scaled(SM, -2), 11, 2));
      blankLines(1);
      printLine(" Y=" + F(d, 10, 5) + X(5) + "DELTA USP=" + F(y, 10, 5) + X(5) + "BOT PRES AT THE AXIS=" + F(q, 10, 2) +
                X(5) + "RE OVER RAXIS=" + F(w.cant.RERX(j), 10, 7) + X(5));
      blankLines(1);
      printLine(" OVERPRESSURE DUE TO EARTHQUAKE=" + F(over, 10, 4) + X(5) + "BOT PRES=" + F(p_b, 10, 2) + X(5) +
                "MID PRES=" + F(p_m, 10, 2) + X(5) + "TOP PRES=" + F(p_top, 10, 2));
      blankLines(1);
      printLine("CHANGE IN WEIGHT DUE TO VERTICAL WATER=" + F(WV, 10, 0) + X(5) + "BPRES TIMES ARM=" + F(bArm, 10, 0) +
                X(5) + "TPRES TIMES ARM=" + F(tArm, 10, 0));
      blankLines(1);
      printLine(" DELTA REFERENCE MOMENT FOR VW=" + F(simpson, 10, 0) + X(5) + "REFERENCE MOMENT DUE TO VW," +
                F(scaled(RW, -1), 10, 0));
      blankLines(1);
      if (quake) {
        printLine(" B SIN PHI=" + F(sinB, 10, 8) + X(5) + "M SIN PHI=" + F(sinM, 10, 8) + X(5));
        blankLines(1);
        printLine(" B AREA TIMES COS PHI=" + F(c_b, 10, 4) + X(5) + "M AREA TIMES MCOS PHI=" + F(c_m, 10, 4) + X(5) +
                  "T AREA TIMES TCOS PHI=" + F(c_top, 10, 4));
        blankLines(1);
        printLine("DELTA VCIR=" + F(dVCIR, 10, 0));
        blankLines(1);
        if (rcb.ianal >= 3) {
          printLine(" BAREA TIMES SIN PHI=" + F(s_b, 10, 4) + X(5) + "MAREA TIMES SIN PHI=" + F(s_m, 10, 4) + X(5) +
                    "TAREA TIMES SIN PHI=" + F(s_top, 10, 4));
          blankLines(1);
          printLine(" DELTA VCIT=" + F(dVCIT, 10, 2));
          blankLines(1);
        }
        printLine(" CHANGE IN THE REFERENCE MOMENT DUE TO CONCRETE INERTIA=" + F(dM0, 10, 0));
        blankLines(1);
        printLine("CHANGE IN THE MOMENT DUE TO CONCRETE INERTIA=" + F(dM, 10, 0));
        blankLines(1);
      }
    }
    if (table) {
      printLine(X(1) + F(E, 7, 1) + X(2) + F(scaled(SW, -1), 10, 0) + X(2) + F(scaled(MC, -2), 10, 0) + X(2) +
                F(q, 10, 2) + X(2) + F(SWW, 10, 1) + X(2) + F(scaled(MW, -1), 10, 0) + X(2) + F(VCIR, 10, 0) + X(2) +
                F(VCIT, 10, 1) + X(2) + F(scaled(MCIR, -2), 10, 0));
    }
    // Above the top of concrete these stay at point t, so the first block with concrete finds its
    // proper top section.
    if (concrete) {
      a_t = w.cant.A(b);
      m_t = w.cant.A(b) * arm_b;
    }
    w.tabs.TW(k) = SWW + SW;
  }

  // This also clears a status 2 left by the search for the top of concrete.
  rcb.status = 1;
  if (IPRTC3(54) != 0) {
    DPAGE(3);
    blankLines(2);
    printLine(X(10) +
              "THE MOMENT DUE TO THE WEIGHT OF CONCRETE WILLBE DISTRIBUTED BETWEEN THE ARCHES AND THE CANTILEVERS ");
  }
}

}  // namespace korva::link3
