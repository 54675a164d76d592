// The line-circle intersection (DC0150), the description lines as radii of
// the two planes of centres (DI0162), the PCC angles at an elevation and
// the reference plane of one elevation and side (DI0164).
#include <cmath>
#include <string>

#include "common/fortran_format.h"
#include "common/run_control.h"
#include "common/units.h"
#include "geometry/geometry_utilities.h"
#include "geometry/line_elements.h"
#include "geometry/link1_common.h"
#include "geometry/three_centred_sections.h"
#include "geometry/three_centred_tables.h"

namespace korva::link1 {

namespace {

using fmt::E;
using fmt::F;
using fmt::X;

void printIntersectionData(float X0, float Y0, float XC, float YC, float R, float ANG) {
  printLine(X(10) + E(X0, 20, 7) + E(Y0, 20, 7) + E(XC, 20, 7) + E(YC, 20, 7) + E(R, 20, 7) + E(ANG, 20, 7));
}

// The interpolated 9-1 angles at e: the interval is the first arch from
// the second up whose elevation is not below e; below the lowest arch the
// first interval is extrapolated. False above the top arch (or with fewer
// than two arches).
bool interpolatePcc(Work& w, float e, float P[5]) {
  const int32_t n = w.arches.NELEV;
  int32_t j = 0;
  for (int32_t k = 2; k <= n; ++k) {
    if (e <= w.arches.ELEVS(k)) {
      j = k;
      break;
    }
  }
  if (j == 0) return false;
  const float t = (e - w.arches.ELEVS(j - 1)) / (w.arches.ELEVS(j) - w.arches.ELEVS(j - 1));
  const auto& tab = w.threeCentred.PHICCC;
  for (int c = 1; c <= 4; ++c) P[c] = tab(j - 1, c) + t * (tab(j, c) - tab(j - 1, c));
  return true;
}

// Angle about (xc, yc) of the point (x, y), degrees.
float angleAbout(float xc, float yc, float x, float y) { return std::atan((xc - x) / (y - yc)) * kDegreesPerRadian; }

}  // namespace

void flankCentre(float xc, float yc, float d, float angle, int32_t side, float& x, float& y) {
  const float a = angle / kDegreesPerRadian;
  x = side == 0 ? xc + d * std::sin(a) : xc - d * std::sin(a);
  y = yc - d * std::cos(a);
}

void DC0150(float X0, float Y0, float XC, float YC, float R, float ANG, float& X, float& Y, int32_t& IERR) {
  // A line at 90 degrees or more to the crown section runs parallel to the
  // valley or away from it; the slope below is infinite at 90 degrees.
  if (ANG >= 90.0f || ANG <= -90.0f) {
    printLine("");
    printLine("");
    printLine(fmt::X(10) + "ANGLES = TO OR GREATER THAN 90 DEGREES CANNOTBE HANDLED BY ROUTINE 1-50 (," +
              E(ANG, 10, 2) + ")");
    printIntersectionData(X0, Y0, XC, YC, R, ANG);
    IERR = 1;
    return;
  }
  // The line passes close to the circle's centre at a distance near its
  // radius: the squares of the quadratic cancel, so it is solved in double
  // precision.
  const double a = (double)ANG / (double)kDegreesPerRadian;
  const double m = -std::sin(a) / std::cos(a);
  const double b = (double)X0 - m * (double)Y0;
  const double d = b - (double)XC;
  const double A = m * m + 1.0;
  const double B = m * d - (double)YC;
  const double C = (double)YC * (double)YC + d * d - (double)R * (double)R;
  const double D = B * B - A * C;
  if (D < 0.0) {
    printLine("");
    printLine("");
    printLine(fmt::X(10) + "INTERSECTION OF LINE AND CIRCLE WOULD BE IMAGINARY, QUANTITY UNDER THE RADICAL SIGN=" +
              E((float)D, 15, 7));
    printIntersectionData(X0, Y0, XC, YC, R, ANG);
    IERR = 1;
    return;
  }
  const double y = -B / A + std::sqrt(D) / A;
  Y = (float)y;
  X = (float)(m * y + b);
  IERR = 0;
}

void DI0162(Work& w, float ELEV, float& REO, float& RIO, float& REI, float& RII) {
  w.lines.ELEV = ELEV;
  float x[7] = {};
  for (int32_t step = 1; step <= 6; ++step) {
    int32_t i = 0;
    DC0114(w.lines.maxElevations(step), kEvaluatedEntries, w.lines.ELEV, i);
    if (rcb.status == 3 || rcb.status == 4) {
      rcb.reason = step + 100;
      rcb.status = 1;
      return;
    }
    DC0127(w.lines, w.lines.elementNumbers(step)(i), x[step]);
    if (rcb.status != 0) {
      rcb.reason = step + 90;
      rcb.status = 1;
      return;
    }
    if (step == 1) w.lines.ZJ = x[1];
    if (step == 2) w.lines.ZK = x[2];
  }
  // The radii as the plane evaluation forms them: inner plane lines 3
  // (intrados centres) and 4 (extrados centres), outer plane lines 5 and 6.
  REI = w.heading.AXALRL - x[4] + w.lines.ZJ;
  RII = w.heading.AXALRL - x[3] - w.lines.ZK;
  REO = w.heading.AXALRR - x[6] + w.lines.ZJ;
  RIO = w.heading.AXALRR - x[5] - w.lines.ZK;
  rcb.status = 0;
}

int32_t pccAngles(Work& w, float e, float xe, float ye, float xi, float yi, float RIi, float& PLE, float& PLI,
                  float& PRE, float& PRI) {
  const CrownCard& card = w.threeCentred.card;
  float P[5] = {};
  if (!interpolatePcc(w, e, P)) return 1;
  if (card.mode == 1 || card.mode == 3) {
    PLE = card.constantLeft;
    PRE = card.rightSwitch != 0 ? card.constantRight : PLE;
  } else {
    PLE = P[1];
    PRE = card.rightSwitch != 0 ? P[2] : P[1];
  }
  if (card.mode == 3 || card.mode == 4) {
    PLI = PLE;
    PRI = PRE;
  } else if (card.mode == 5) {
    PLI = P[3];
    PRI = card.rightSwitch != 0 ? P[4] : P[3];
  } else {
    // The intrados PCC lies on the radial line of the extrados PCC.
    float x = 0.0f, y = 0.0f;
    int32_t ierr = 0;
    DC0150(xe, ye, xi, yi, RIi, PLE, x, y, ierr);
    if (ierr != 0) return 2;
    PLI = angleAbout(xi, yi, x, y);
    PRI = PLI;
    if (card.rightSwitch != 0) {
      DC0150(xe, ye, xi, yi, RIi, -PRE, x, y, ierr);
      if (ierr != 0) return 3;
      PRI = std::fabs(angleAbout(xi, yi, x, y));
    }
  }
  return 0;
}

void DI0164(Work& w, float ELEV) {
  ReferencePlane& p = w.threeCentred.plane;
  w.lines.ELEV = ELEV;
  DI0162(w, ELEV, p.REO, p.RIO, p.REI, p.RII);
  if (rcb.status >= 1) {
    printLine("0");
    printLine("");
    printLine("");
    printLine(X(25) + "SR1-62 FAILS WHEN CALLED BY SR1-64 FOR PROPERTIES OF THE INNER PLANE AT ELEVATION" +
              F(w.lines.ELEV, 8, 2));
    rcb.status = 1;
    return;
  }
  w.lines.RE = p.REI;
  w.lines.RI = p.RII;
  p.XEI = 0.0f;
  p.YEI = w.lines.ZJ - p.REI;
  p.XII = 0.0f;
  p.YII = -(p.RII + w.lines.ZK);

  float EL = 0.0f, IL = 0.0f, ER = 0.0f, IR = 0.0f;
  const int32_t fault = pccAngles(w, ELEV, p.XEI, p.YEI, p.XII, p.YII, p.RII, EL, IL, ER, IR);
  if (fault == 1) {
    printLine("1");
    printLine(" WHILE ATTEMPTING TO INTERPOLATE A PHICC ANGLE AT ELEVATION (" + E(w.lines.ELEV, 15, 8) +
              ") IT WAS FOUND THAT THIS ELEVATION WAS ABOVE THETOP OF THE DAM.");
  } else if (fault == 2 || fault == 3) {
    printLine("0");
    printLine("");
    printLine("");
    if (fault == 2) {
      printLine(X(27) + "NO INTERSECTION ON THE LEFT SIDE DOWNSTREAM FACE AT ANGLE" + F(EL, 8, 3));
    } else {
      printLine(X(26) + "NO INTERSECTION ON THE RIGHT SIDE DOWNSTREAM FACE AT ANGLE" + F(ER, 8, 3));
    }
  }
  if (fault != 0) {
    rcb.status = 1;
    return;
  }

  const int32_t side = KI == 1 ? 1 : 0;
  flankCentre(p.XEI, p.YEI, p.REO - p.REI, side == 1 ? ER : EL, side, p.XEO, p.YEO);
  flankCentre(p.XII, p.YII, p.RIO - p.RII, side == 1 ? IR : IL, side, p.XIO, p.YIO);
  p.PCCE = KI != 0 ? ER : EL;
  p.PCCI = KI != 0 ? IR : IL;
  rcb.status = 0;
}

}  // namespace korva::link1
