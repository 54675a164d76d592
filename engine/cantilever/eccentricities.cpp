// DC0315, the moments due to the tangential eccentricity of the current
// unit load: the horizontal force acts one crown half-thickness inside the
// upstream face at the load's elevation, and every section resists it at
// its own centroid. DC0316 lists everything computed for the unit load.
#include <string>

#include "cantilever/link3_common.h"
#include "cantilever/link3_listing.h"
#include "cantilever/link3_steps.h"
#include "common/fortran_format.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"

namespace korva::link3 {

using fmt::F;
using fmt::I;
using fmt::X;

namespace {

// The crown half-thickness at elevation E, or false when E lies outside
// the crown cantilever's elevations.
bool crownHalfThickness(const ProblemWords& prob, const Elevations& XT0, float E, float& x) {
  // CELEV must rise with i, since the first elevation above E ends the search. Between two
  // elevations the value is interpolated: for 100 and 140 with half-thicknesses 20 and 12, E = 110
  // gives 20 - 8 * 10 / 40 = 18. On false, x is left unchanged.
  for (int i = 1; i <= prob.NCTO; ++i) {
    if (prob.CELEV(i) == E) {
      x = XT0(i);
      return true;
    }
    if (prob.CELEV(i) > E) {
      if (i == 1) return false;
      x = XT0(i - 1) + (XT0(i) - XT0(i - 1)) * (E - prob.CELEV(i - 1)) / (prob.CELEV(i) - prob.CELEV(i - 1));
      return true;
    }
  }
  return false;
}

}  // namespace

// H must already hold the forces of the current unit load. Rows of TECC count down from the top,
// so row J is the elevation of the load.
void DC0315(Work& w, int32_t mode, const Points& XUP, const Points& XLG, const Elevations& XT0) {
  rcb.status = 1;
  const int M = w.cant.M;
  const int J = w.loop.J;
  const int k = M - J + 1;
  const int L = M - w.cant.NAUG;
  // Sections above the load do not feel it.
  for (int j = 1; j <= J - 1; ++j) w.tabs.TECC(j) = 0.0f;

  const float E = w.cant.ELEV(k);
  float x = 0.0f;
  if (!crownHalfThickness(w.prob, XT0, E, x)) {
    DPAGE(4);
    blankLines(1);
    printLine(" CANTILEVER" + I(w.cant.number, 3) + " AT ELEVATION" + F(E, 9, 2) +
              ": THE UNIT LOAD LIES OUTSIDE THE ELEVATIONS OF THE CROWN CANTILEVER, WHOSE HALF THICKNESS IT NEEDS.");
    printLine(" THIS CANTILEVER CANNOT BE WORKED AND THE PROBLEM IS ABANDONED.");
    rcb.reason = 33;
    rcb.status = 2;
    return;
  }
  // The position of the force measured from the axis, positive downstream. It is fixed for the
  // whole unit load.
  const float e0 = x - XUP(2 * k - 1);
  for (int j = J; j <= M; ++j) {
    const int p = 2 * (M - j + 1) - 1;
    // The arm from the force to the centroid of this section. With x = 18 and XUP = 30 at the
    // load, e0 is -12; a section with XLG = 25 and XUP = 32 then has an arm of -7 + 12 = 5.
    w.tabs.TECC(j) = XLG(p) - XUP(p) - e0;
    if (IPRTC3(15) != 0) {
      printLine(I(j, 5) + I(p, 5) + X(2) + F(XLG(p), 11, 5) + X(2) + F(XUP(p), 11, 5) + X(2) + F(e0, 11, 5) + X(2) +
                F(w.tabs.TECC(j), 11, 5));
    }
  }
  // Turns the arms into moments. Row NAUG + i and elevation L - i + 1 are the same section, one
  // counted from the top and the other from the base.
  for (int i = 1; i <= L; ++i) w.tabs.TECC(w.cant.NAUG + i) = w.tabs.TECC(w.cant.NAUG + i) * w.tabs.H(L - i + 1);
  if (mode != 0) return;
  int col = 0;
  for (int i = 1; i <= L; ++i) {
    if (w.cant.INDIC(L - i + 1) != 0) continue;
    // Pseudo elevations are skipped without using up a place, so the kept values stand side by
    // side from the offset on.
    w.tabs.TTECC(w.loop.eccentricityOffset + ++col) = w.tabs.TECC(w.cant.NAUG + i);
  }
  // The offset lives in w.loop between calls, so the order of the mode 0 calls fixes where each
  // unit load's values stand.
  w.loop.eccentricityOffset += w.cant.loadPoints();
}

void DC0316(const Work& w) {
  const int L = w.cant.M - w.cant.NAUG;
  const int k = w.cant.M - w.loop.J + 1;
  DPAGE(L + 10);
  blankLines(4);
  printLine(X(10) + "UNIT FORCES AND DEFLECTIONS ON CANTILEVER NUMBER " + I(w.cant.number, 2) + X(2) +
            "DUE TO A UNIT LOAD PEAKING AT ELEVATION " + F(w.cant.ELEV(k), 8, 2));
  blankLines(2);
  printLine(" ELEVATION" + X(5) + "RADIAL" + X(6) + "RAD BENDING" + X(4) + "THRUST OR" + X(6) + "RADIAL" + X(7) +
            "TANGENTIAL" + X(6) + "TWIST" + X(7) + "MOMENT DUE");
  printLine(X(16) + "SHEAR" + X(9) + "MOMENT" + X(5) + "TWIST MOMENT" + X(3) + "DEFLECTION" + X(4) + "DEFLECTION" +
            X(4) + "DEFLECTION" + X(4) + "TO TAN ECC");
  // The figures in brackets are the powers of ten to multiply a listed value by: a shear of 12345
  // is listed as 123.45 under (+2).
  printLine(X(17) + "(+2)" + X(10) + "(+5)" + X(9) + "(+4)" + X(10) + "(-1)" + X(10) + "(-2)" + X(10) + "(-5)" + X(11) +
            "(+6)");
  blankLines(1);
  for (int i = 1; i <= L; ++i) {
    // Forces are stored by elevation from the base and deflections from the top. With M = 10 and
    // NAUG = 2, the first row takes V(8), DR(1) and TECC(3).
    const int e = L - i + 1;
    printLine(X(1) + F(w.cant.ELEV(e), 8, 2) + X(3) + F(scaled(w.tabs.V(e), -2), 12, 6) + X(3) +
              F(scaled(w.tabs.ZM(e), -5), 11, 6) + X(4) + F(scaled(w.tabs.H(e), -4), 10, 6) + X(4) +
              F(scaled(w.tabs.DR(i), 1), 10, 7) + X(4) + F(scaled(w.tabs.DTAN(i), 2), 10, 7) + X(4) +
              F(scaled(w.tabs.DTST(i), 5), 10, 7) + X(4) + F(scaled(w.tabs.TECC(w.cant.NAUG + i), -6), 10, 6));
  }
}

}  // namespace korva::link3
