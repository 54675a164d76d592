// Arch and cantilever stresses on both faces.
//
// Cantilever sections carry the weight CW and the moment M about the
// section's centre of gravity: CW/AC + M LG/IC upstream, CW/AC - M (T-LG)/IC
// downstream. Arch sections are one foot high rectangles of thickness t:
// H/t + 6M/t² at the extrados, H/t - 6M/t² at the intrados. The stress
// parallel to a face leaning by PHI from the vertical adds the face
// pressure's share; the downstream face is also turned by BETA in plan,
// which brings in the arch stress and the tangential shear.
#include "stress/face_stresses.h"

#include <cmath>
#include <string>

#include "common/node_tables.h"
#include "common/page_control.h"
#include "common/physical_constants.h"
#include "common/run_control.h"
#include "stress/abutment_resolution.h"
#include "stress/stress_edits.h"
#include "stress/stress_state.h"

namespace korva::link8 {

// Takes the shear parabola across the thickness from its values A (upstream) and B (downstream)
// and C, which is minus six times its mean. With x running from 0 at B's face to 1 at A's, the
// curve is B - a x + b x², and its integral over that range is -C/6. Callers pass C as 6V/T, so
// the mean shear is -V/T. For A = B = 0 and C = 6, a = b = 6, x = 0.5 and the result is -1.5.
float DC0846(float A, float B, float C) {
  const float a = C + 2.0f * A + 4.0f * B;
  const float b = C + 3.0f * A + 3.0f * B;
  // With b zero the curve is a straight line without a turning point, so an end value governs; the
  // test also keeps the division below from failing.
  if (b != 0.0f) {
    const float x = a / (2.0f * b);
    if (x > 0.0f && x < 1.0f) {
      const float v = B - a * x + x * x * b;
      // The turning value counts only if it is at least as large in magnitude as both ends. A = B
      // = 100 with C = 0 turns at -50, so 100 is returned.
      if (std::fabs(v) >= std::fabs(A) && std::fabs(v) >= std::fabs(B)) return v;
    }
  }
  // The larger magnitude wins with its sign kept; on a tie B, the downstream value, is returned.
  return std::fabs(A) > std::fabs(B) ? A : B;
}

namespace {

bool printForces(const OptionDigits& IOC) { return IOC(1) != 0 || IOC(5) != 0; }

// The conversion factor is an argument because section 2 uses the five-figure constant while
// sections 3 and 5 use kRadiansPerDegree; using one for both would shift the printed figures
// slightly.
float tanDegrees(float deg, float factor) { return std::sin(deg * factor) / std::cos(deg * factor); }

// Section 1: the tangential shear TXZ at both faces of every point.
void shearStresses(const OptionDigits& IOC, const NodeTables& nodes, StressTables& st) {
  const bool print = printForces(IOC);
  const int32_t imin = IMIN, imax = IMAX;
  if (print) {
    DPAGE(-11);
    printLine("");
    printLine(X(28) + "*SHEAR STRESSES(TXZ) IN HORIZONTAL PLANES OF CANTILEVER ELEMENTS");
    printLine(X(44) + "(ACTING IN TANGENTIAL DIRECTION)");
    printLine("");
    printLine(X(10) + "DEFINITIONS ");
    printLine(X(12) + "AC = AREA OF HORIZONTAL CANTILEVER SECTION");
    printLine(X(12) + "LG = DISTANCE FROM UPSTREAM FACE TO CENTER OF GRAVITY OF HORIZONTAL CANTILEVER SECTION");
    printLine(X(12) + "IC = MOMENT OF INERTIA OF HORIZONTAL CANTILEVER SECTION");
    printLine(X(12) + "T = THICKNESS OF DAM IN RADIAL DIRECTION");
    printLine(X(12) + "VTA = TOTAL HORIZONTAL TANGENTIAL SHEAR FORCE");
    printLine(X(12) + "MTW = TOTAL TWISTING MOMENT ON HORIZONTAL CANTILEVER SECTION ");
  }
  for (int32_t i = imin; i <= imax; ++i) {
    const int32_t n = pointCount(nodes, i);
    if (print) {
      // The count covers the five heading lines below and one line per point, so it has to change
      // with the headings.
      DPAGE(n + 5);
      printLine("");
      printLine(X(53) + "CANTILEVER NO " + I(i + 7, 2));
      printLine(X(9) + "ELEVATION" + X(6) + "1/AC" + X(8) + "LG/IC" + X(7) + "(T-LG)/IC" + X(6) + "VTA" + X(10) +
                "MTW" + X(14) + "SHEAR STRESS");
      printLine(X(94) + "POUNDS/SQ.FT.");
      printLine(X(88) + "UPSTREAM    DOWNSTREAM");
    }
    for (int32_t p = 1; p <= n; ++p) {
      const int32_t j = nodes.MCTL1(i) + p;
      const float r1 = 1.0f / st.ZA(j);
      // The twist terms use the PCLG, PCI and PCT properties, whereas section 3 takes its bending
      // terms from ZLG, ZI and ZT; only the area ZA serves both.
      const float r2 = st.PCLG(j) / st.PCI(j);
      const float r3 = (st.PCT(j) - st.PCLG(j)) / st.PCI(j);
      // The direct shear is the same at both faces, while the twisting moment adds to it upstream
      // and takes from it downstream. For a section 10 ft thick and one foot wide, AC = 10 and
      // LG/IC = 0.06, so VTA = 1000 and MTW = 600 give -136 upstream and -64 downstream.
      st.TXZU(j) = -(st.TSIC(j) * r1 + st.TTM(j) * r2);
      st.TXZD(j) = -(st.TSIC(j) * r1 - st.TTM(j) * r3);
      if (print)
        printLine(X(9) + F(st.ELEV(j), 9, 2) + X(3) + F(r1, 10, 8) + X(3) + F(r2, 10, 8) + X(3) + F(r3, 10, 8) + X(3) +
                  F(st.TSIC(j), 10, 0) + X(3) + F(st.TTM(j), 12, 0) + X(3) + F(st.TXZU(j), 10, 0) + X(3) +
                  F(st.TXZD(j), 10, 0));
    }
  }
}

// Section 2: arch stresses at both faces, and parallel to the downstream face.
void archStresses(const OptionDigits& IOC, const NodeTables& nodes, StressTables& st) {
  const bool print = printForces(IOC);
  const int32_t noat = NOAT, ld = LD;
  if (print) {
    DPAGE(-3);
    printLine("");
    printLine(X(43) + "  ARCH STRESS PARALLEL TO FACES");
    printLine(X(25) + "STRESSES PRINTED FROM LEFT ABUTMENT TO RIGHT ABUTMENT LOOKING UPSTREAM");
  }
  for (int32_t a = 1; a <= noat; ++a) {
    const int32_t m = stationCount(nodes, a);
    if (print) {
      DPAGE(m + 4);
      printLine("");
      printLine(X(42) + "ARCH NUMBER" + I(a, 3) + " AT ELEVATION" + F(st.ELEV(nodes.MCTL1(ld) + a), 9, 2));
      printLine(X(51) + "ARCH FORCES" + X(28) + "TAN" + X(16) + "ARCH STRESSES (PSF)");
      printLine(X(7) + "STATION" + X(5) + "1/AREA" + X(5) + "C/I" + X(8) + "MOMENT" + X(7) + "THRUST" + X(8) + "SHEAR" +
                X(5) + "BETA" + X(8) + "PHID" + X(8) + "TXZD" + X(3) + "EXTRADOS" + X(3) + "INTRADOS");
    }
    for (int32_t s = 1; s <= m; ++s) {
      // Point a of the cantilever under the station lies at the elevation of arch a, so its
      // thickness, face slope, pressure and TXZD apply to this arch section.
      const int32_t j = nodes.MCTL1(cantileverUnderStation(nodes, a, s)) + a;
      const float tb = tanDegrees(st.ZBETA(j), kRadiansPerDegreeFiveFigures);
      const float d = st.TXZD(j) * 2.0f * st.SDS(j) * tb;
      const float r1 = 1.0f / st.UCT(j);
      // For a rectangle one foot high C/I is 6/t². With t = 10, a thrust of 100000 and a moment of
      // 50000 give 13000 at the extrados and 7000 at the intrados.
      const float r2 = 6.0f * r1 * r1;
      st.ASUS(s, a) = st.AH(s, a) * r1 + st.AM(s, a) * r2;
      st.ASDS(s, a) = st.AH(s, a) * r1 - st.AM(s, a) * r2;
      // The factor 1 + tan² BETA turns the stress into the direction of the downstream face, less
      // the shares of the face pressure and of TXZD from section 1. With BETA zero it equals ASDS.
      // ASDS itself stays unturned, because sections 3 and 5 read it as the horizontal arch
      // stress.
      st.ASPFDS(s, a) = st.ASDS(s, a) * (tb * tb + 1.0f) - st.PD(j) * (tb * tb) - d;
      if (print)
        printLine(F(stationValue(nodes, st, a, s), 14, 2) + X(3) + F(r1, 8, 6) + X(1) + F(r2, 8, 6) + X(1) +
                  F(st.AM(s, a), 12, 0) + X(1) + F(st.AH(s, a), 12, 0) + X(1) + F(st.AV(s, a), 12, 0) + X(1) +
                  F(st.ZBETA(j), 10, 6) + X(1) + F(st.SDS(j), 10, 6) + X(1) + F(st.TXZD(j), 10, 0) + X(1) +
                  F(st.ASUS(s, a), 10, 0) + X(1) + F(st.ASPFDS(s, a), 10, 0));
    }
  }
}

// The elevation of the crown cantilever's base, where the arch stresses of a
// base on the valley floor fall to zero.
float crownBaseElevation(const NodeTables& nodes, const StressTables& st) {
  const int32_t ld = LD;
  return st.ELEV(nodes.MCTL1(ld) + nodes.NODEC(1, ld) + 1);
}

// Section 3: cantilever stresses at both faces, parallel to them, and TZY.
void cantileverStresses(const OptionDigits& IOC, const NodeTables& nodes, StressTables& st) {
  const bool print = printForces(IOC);
  const int32_t imin = IMIN, imax = IMAX, ld = LD, noat = NOAT;
  const float g = kRadiansPerDegree;
  const float eb = crownBaseElevation(nodes, st);
  if (print) {
    DPAGE(-11);
    printLine("");
    printLine(X(41) + "* CANTILEVER STRESSES PARALLEL TO FACE");
    printLine("");
    printLine(X(10) + "DEFINITIONS ");
    printLine(X(12) + "PHIU = SLOPE UPSTREAM EDGE OF CANTILEVER MAKES WITH VERTICAL");
    printLine(X(12) + "PHID = SLOPE DOWNSTREAM EDGE OF CANTILEVER MAKES WITH VERTICAL");
    printLine(X(12) + "BETAD = ANGLE BETWEEN REAND RI AT THE DOWNSTREAM FACE IN DEGREES ");
    printLine(X(12) + "PU = NORMAL PRESSURE AT UPSTREAM FACE OF DAM");
    printLine(X(12) + "PD = NORMAL PRESSURE AT DOWNSTREAM FACE OF DAM");
    printLine(X(12) + "CW = TOTAL WEIGHT OF CANTILEVER,INCLUDING VERTICAL WATER LOAD");
    printLine(X(12) + "CM= TOTAL MOMENT OF CANTILEVER");
  }
  for (int32_t i = imin; i <= imax; ++i) {
    const int32_t n = pointCount(nodes, i);
    if (print) {
      DPAGE(n + 5);
      printLine("");
      printLine(X(54) + "CANTILEVER NO " + I(i + 7, 2));
      printLine(X(1) + "ELEVATION" + X(3) + "1/AC" + X(4) + "LG/IC" + X(3) + "(T-LG)/IC" + X(2) + "BETAD" + X(4) +
                "PHIU" + X(5) + "PHID" + X(5) + "PU" + X(6) + "PD" + X(6) + "CW" + X(7) + "CM" + X(6) +
                "CANTILEVER STRESSES");
      printLine(X(103) + "POUNDS/SQ.FT.");
      printLine(X(101) + "UPSTREAM DOWNSTREAM");
    }
    for (int32_t p = 1; p <= n; ++p) {
      const int32_t j = nodes.MCTL1(i) + p;
      const float tb = tanDegrees(st.ZBETA(j), g);
      const float r1 = 1.0f / st.ZA(j);
      const float r2 = st.ZLG(j) / st.ZI(j);
      const float r3 = (st.ZT(j) - st.ZLG(j)) / st.ZI(j);
      const float u = st.SUS(j) * st.SUS(j);
      const float w = st.SDS(j) * st.SDS(j);
      // This is sin² PHID. On a vertical downstream face w, q and SDS are all zero, so the stress
      // parallel to the face is simply CSDS.
      const float q = w / (w + 1.0f);
      float sigma;
      // The point lies on an arch, either above the base or at a base standing at an arch
      // abutment, so the arch stress there is read directly.
      if (p < n || nodes.NODEC(2, i) != 0) {
        sigma = st.ASDS(stationOnCantilever(nodes, p, i), p);
      } else {
        // A base below the lowest arch takes that arch's abutment stress, reduced linearly to zero
        // at the crown base. With the crown base at 100, the lowest arch at 150 and this base at
        // 120, the ratio is 0.4.
        const float ratio = (st.ELEV(j) - eb) / (st.ELEV(j - 1) - eb);
        // Cantilevers numbered below LD stand on the right side and use the arch's last station;
        // the others use station 1, the left abutment.
        const int32_t s = i < ld ? nodes.NODEA(1, noat, 1) + nodes.NODEA(1, noat, 2) + 1 : 1;
        sigma = st.ASDS(s, noat) * ratio;
      }
      st.CSUS(j) = st.CWT(j) * r1 + st.TRBM(j) * r2;
      st.CSDS(j) = st.CWT(j) * r1 - st.TRBM(j) * r3;
      // A face slope of 0.2 gives u = 0.04, so a vertical stress of 1000 under a pressure of 500
      // becomes 1040 - 20 = 1020.
      st.CSPFUS(j) = st.CSUS(j) * (u + 1.0f) - u * st.PU(j);
      st.CSPFDS(j) = st.CSDS(j) * (w + 1.0f) - st.PD(j) * w + (sigma - st.PD(j)) * (tb * tb) * q -
                     2.0f * st.TXZD(j) * tb * st.SDS(j);
      // Radial shear that balances the stresses on the leaning, turned downstream face; section 5
      // reads it at the base, so this section has to run first.
      st.TZYD(j) = (st.CSDS(j) - st.PD(j)) * st.SDS(j) - st.TXZD(j) * tb;
      if (print)
        printLine(X(1) + F(st.ELEV(j), 9, 2) + X(1) + F(r1, 8, 5) + X(1) + F(r2, 8, 5) + X(1) + F(r3, 8, 5) + X(1) +
                  F(st.ZBETA(j), 8, 4) + X(1) + F(st.SUS(j), 8, 5) + X(1) + F(st.SDS(j), 8, 5) + X(1) +
                  F(st.PU(j), 7, 0) + X(1) + F(st.PD(j), 7, 0) + F(st.CWT(j), 9, 0) + X(1) + FE(st.TRBM(j), 10, 0) +
                  X(1) + F(st.CSPFUS(j), 8, 0) + X(1) + F(st.CSPFDS(j), 8, 0));
    }
  }
}

// Section 5: radial shear on the rock plane at every base and at the arch
// abutments, each reduced to the extreme of its parabola across the
// thickness.
void rockPlaneStresses(const OptionDigits& IOC, const NodeTables& nodes, StressTables& st) {
  const bool print = IOC(1) != 0;
  const int32_t imin = IMIN, imax = IMAX, ld = LD, noat = NOAT;
  const float g = kRadiansPerDegree;
  const int32_t jb = nodes.MCTL1(ld) + nodes.NODEC(1, ld) + 1;
  if (print) {
    DPAGE(-11);
    printLine("");
    printLine(X(33) + "* SHEAR STRESSES ON ROCK PLANE AT U.S. AND D.S. FACES");
    printLine(X(46) + "(ACTING IN RADIAL DIRECTION)");
    printLine("");
    printLine(X(10) + "DEFINITIONS ");
    printLine(X(12) + "BETA = TANGENT OF ANGLE BETWEEN RE AND RI AT THE DOWNSTREAM FACE");
    printLine(X(12) + "PHI = SLOPE OF FACE CANTILEVER MAKES WITH VERTICAL");
    printLine(X(12) +
              "TZY = HORIZONTAL CANTILEVER SHEAR STRESS ACTING IN RADIAL DIRECTION ON A HORIZONTAL PLANE"
              "(POUNDS/SQ.FT.)");
    printLine(X(12) + "TXY = HORIZONTAL ARCH SHEAR STRESS ACTING IN RADIAL DIRECTION ON A VERTICAL RADIAL PLANE");
    printLine(X(12) + "TRY = TYZ*SIN(SI)+TXY*COS(SI)");
    printLine(X(12) + "SI = ANGLE A TANGENT TO AN ABUTMENT POINT MAKES WITH THE VERTICAL");
    printLine(X(3) + "CANTILEVER" + X(4) + "PHIU" + X(7) + "PHID" + X(7) + "BETA" + X(8) + "TZYU" + X(5) + "TZYD" +
              X(5) + "TXYU" + X(5) + "TXYD" + X(5) + "SI" + X(12) + "TRYU" + X(9) + "TRYD");
  }
  for (int32_t i = imin; i <= imax; ++i) {
    const int32_t f = nodes.NODEC(2, i);
    const int32_t n = pointCount(nodes, i);
    const int32_t j = nodes.MCTL1(i) + n;
    // Where the base stands at an arch abutment, its point number is also the arch number;
    // otherwise the lowest arch stands in.
    const int32_t b = f != 0 ? n : noat;
    const float tb = tanDegrees(st.ZBETA(j), g);
    const float psi = st.SI(i);
    const float hu = st.SUS(j), hd = st.SDS(j);
    const float r6 = 6.0f / st.PCT(j);
    const int32_t side = i < ld ? 1 : 2;
    const int32_t s = i < ld ? nodes.NODEA(1, b, 1) + nodes.NODEA(1, b, 2) + 1 : 1;
    float V, sigma, W;
    if (f != 0) {
      V = st.AV(s, b);
      sigma = st.ASDS(s, b);
      // The concentrated radial load at the abutment is taken off the arch shear before it is
      // resolved onto the rock plane. The factor 6/T puts it in the form DC0846 expects for C.
      W = r6 * std::cos(psi) * (V - st.CCLD(b, side, 1));
    } else {
      const float ratio = (st.ELEV(j) - st.ELEV(jb)) / (st.ELEV(j - 1) - st.ELEV(jb));
      V = st.AV(s, noat) * ratio;
      sigma = st.ASDS(s, noat) * ratio;
      W = i == ld ? 0.0f : r6 * std::cos(psi) * (V - st.CCLD(noat, side, 1) * ratio);
    }
    const float txyd = tb * (sigma - st.PD(j)) - hd * st.TXZD(j);
    const float txyu = hu * st.TXZU(j);
    // The sign is opposite to that of TZYD because the two faces look in opposite radial
    // directions.
    const float tzyu = -(st.CSUS(j) - st.PU(j)) * hu;
    // On a vertical contact (psi = 0) only the arch shear TXY remains, and on a level one only the
    // cantilever shear TZY.
    const float tryu = tzyu * std::sin(psi) + txyu * std::cos(psi);
    const float tryd = st.TZYD(j) * std::sin(psi) + txyd * std::cos(psi);
    st.TRYM(i) = DC0846(tryu, tryd, W);
    // Only a base at an arch abutment has an arch entry to fill. This extreme is for the vertical
    // radial plane, so it uses the full V without the cosine or the deduction made in W.
    if (f != 0) st.TXYM(b, side) = DC0846(txyu, txyd, r6 * V);
    if (print)
      printLine(X(6) + I(i + 7, 2) + X(7) + F(hu, 8, 5) + X(3) + F(hd, 8, 5) + X(3) + F(tb, 8, 5) + X(3) +
                F(tzyu, 7, 0) + X(2) + F(st.TZYD(j), 7, 0) + X(2) + F(txyu, 7, 0) + X(2) + F(txyd, 7, 0) + X(2) +
                F(psi, 8, 5) + X(3) + F(tryu, 10, 0) + X(3) + F(tryd, 10, 0));
  }
  // The crest ends of the top arch: the mean shear over the abutment
  // thickness, as the parabola's extreme.
  st.TXYM(1, 2) = -(st.AV(1, 1) * 1.5f / TABUTL);
  // Side 1 is filled only when the dam is not symmetric. The factor 1.5 is what DC0846 yields for
  // zero shear at both faces.
  if (rcb.isym == 0) st.TXYM(1, 1) = -(st.AV(stationCount(nodes, 1), 1) * 1.5f / TABUTR);
}

}  // namespace

// The order matters: section 1 sets the TXZU and TXZD that the later sections read, section 2 the
// ASDS used by sections 3 and 5, and section 3 the CSUS and TZYD used by section 5. The forces and
// moments of DT0816 have to be in the tables beforehand.
void DT0817(const OptionDigits& IOC, const NodeTables& nodes, const SharedWords& shared, StressTables& st) {
  shearStresses(IOC, nodes, st);
  archStresses(IOC, nodes, st);
  cantileverStresses(IOC, nodes, st);
  // DC0850 gets the tables as const and changes no stress; its place here sets where its table
  // falls in the listing, and it is left out when stageConstruction is nonzero.
  if (shared.stageConstruction == 0) DC0850(nodes, shared, st);
  rockPlaneStresses(IOC, nodes, st);
  rcb.status = 0;
}

}  // namespace korva::link8
