// Cantilevers and radial lines against the reference line of the
// three-centred geometry: the station of a point of the reference line, the
// cut of a radial line with it, the angle PHI (DI0165), the base point
// (DI0167), the station of a PCC (DC0168); the downstream-face point of a
// radial line and the cantilever section (DI0166).
#include <cmath>
#include <string>

#include "common/fortran_format.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"
#include "geometry/link1_common.h"
#include "geometry/three_centred_sections.h"
#include "geometry/three_centred_tables.h"

namespace korva::link1 {

namespace {

using fmt::F;
using fmt::I;
using fmt::X;

// Acceptance tolerances about a PCC angle, degrees: of the angle PHI (and
// of a point of the reference line), and of the downstream-face point.
constexpr float kPhiTolerance = 0.0005f;
constexpr float kFaceTolerance = 0.0001f;

// The arc tangent folds the result into -90 to 90 degrees, so a point must lie upstream of its
// centre (y greater than yc) for the angle to be its own; one straight behind the centre gives the
// angle of the opposite point. With centre (0, -100) and point (-50, -13.4), 50 / 86.6 gives 30
// degrees, positive because the point is toward -x.
float angleAbout(float xc, float yc, float x, float y) { return std::atan((xc - x) / (y - yc)) * kDegreesPerRadian; }

// The reference line's flank centre and PCC angle u of a side (u negative
// on the right).
void referenceFlank(const ThreeCentredTables& threeCentred, int32_t side, float& xf, float& yf, float& u) {
  const auto& c = threeCentred.COMDAT;
  xf = side == 0 ? c(3) : c(5);
  yf = side == 0 ? c(4) : c(6);
  // COMDAT(10) holds a magnitude, so the right side is negated here. The acceptance tests take
  // |u|; the sign shows only in the detail print of DC0168.
  u = side == 0 ? c(9) : -c(10);
}

void printAxisFailure(AxisCut f) {
  if (f == AxisCut::NoIntersection) {
    printLine(X(10) + "NO INTERSECTION FOUND ON EITHER SEGMENT (THE SECOND ATTEMP CAME CAME OUT IMAGINARY)");
  } else {
    printLine(X(10) + "PHI IS GREATER THAN THE BOUND ON THE INNER SEGMENT-  OR LESS THAN THE BOUND FOR THE OUTER PART");
  }
}

void printCentreUsed(bool flank) {
  printLine(X(10) + (flank ? "THE OUTER EXTRADOS CENTER WAS BEING USED" : "THE INNER EXTRADOS CENTER WAS BEING USED"));
}

// The values follow the order of the ReferencePlane fields. One line takes 2 + 14 x 9 = 128
// columns.
void printPlaneRecord(const ThreeCentredTables& threeCentred) {
  const ReferencePlane& p = threeCentred.plane;
  const float v[14] = {p.XEI, p.YEI, p.XII, p.YII, p.XEO, p.YEO,  p.XIO,
                       p.YIO, p.REI, p.RII, p.REO, p.RIO, p.PCCE, p.PCCI};
  std::string s = X(2);
  for (float x : v) s += X(1) + F(x, 8, 2);
  printLine(s);
}

}  // namespace

float referenceStation(const ThreeCentredTables& threeCentred, float t, bool flank, int32_t side) {
  const auto& c = threeCentred.COMDAT;
  float xf = 0.0f, yf = 0.0f, u = 0.0f;
  referenceFlank(threeCentred, side, xf, yf, u);
  // Arc length from the crown. On the flank it is the whole central arc to the PCC plus the flank
  // arc beyond it; t and u may be subtracted because the arcs are tangent there and share the
  // angle. With radii 500 and 800, |u| = 30 and |t| = 40 this gives 261.80 + 139.63 = 401.43.
  const float a =
      flank ? c(7) * std::fabs(u) / kDegreesPerRadian + c(8) * (std::fabs(t) - std::fabs(u)) / kDegreesPerRadian
            : c(7) * std::fabs(t) / kDegreesPerRadian;
  const float s0 = rcb.comm(1);
  // The sign of the crown station gives the direction of stationing.
  const float length = s0 >= 0.0f ? (side == 1 ? -a : a) : (side == 0 ? -a : a);
  // The sign of the crown station is only a flag, so its magnitude is the starting value. For a
  // length of 401.43 a crown station of 1000 gives 1401.43 on the left and 598.57 on the right;
  // -1000 swaps the two. Zero counts as positive.
  return std::fabs(s0) + length;
}

// Each attempt cuts the full circle of one arc, and the angle of the cut about that circle's
// centre then tells whether the point is on the part of the circle in use. p is written only when
// the result is Found.
AxisCut referenceLineCut(const ThreeCentredTables& threeCentred, float x0, float y0, float A, int32_t side,
                         bool flankFirst, AxisPoint& p) {
  const auto& c = threeCentred.COMDAT;
  float xf = 0.0f, yf = 0.0f, u = 0.0f;
  referenceFlank(threeCentred, side, xf, yf, u);
  struct Attempt {
    bool found = false;
    AxisPoint at;
    // Both bounds include |u| itself, since the PCC belongs to both arcs; whichever arc is tried
    // first then keeps it.
    bool accepted() const {
      return found && (at.flank ? std::fabs(at.t) >= std::fabs(u) : std::fabs(at.t) <= std::fabs(u));
    }
    // A member function of a local struct cannot read the local variables of the enclosing
    // function, so each attempt carries its own copy of the PCC angle.
    float u = 0.0f;
  };
  auto attempt = [&](bool flank) {
    Attempt a;
    a.u = u;
    a.at.flank = flank;
    const float cx = flank ? xf : c(1), cy = flank ? yf : c(2), r = flank ? c(8) : c(7);
    int32_t ierr = 0;
    // A miss prints the message of DC0150 at once, even when the other arc then gives the point.
    // The coordinates keep their zeros in that case, so found must be tested before t is used.
    DC0150(x0, y0, cx, cy, r, A, a.at.X, a.at.Y, ierr);
    a.found = ierr == 0;
    if (a.found) a.at.t = angleAbout(cx, cy, a.at.X, a.at.Y);
    return a;
  };
  const Attempt first = attempt(flankFirst);
  if (first.accepted()) {
    p = first.at;
    return AxisCut::Found;
  }
  const Attempt second = attempt(!flankFirst);
  // A miss on the second arc ends the search before the tolerance pass. That pass therefore always
  // has a second point, while the first may still be a miss.
  if (!second.found) return AxisCut::NoIntersection;
  if (second.accepted()) {
    p = second.at;
    return AxisCut::Found;
  }
  // A point exactly at the reference PCC can miss both bounds by round-off.
  for (const Attempt* a : {&first, &second}) {
    // With |u| = 30, a central point at 30.0003 fails |t| <= 30 but is only 0.0003 off and is
    // taken here, provided the other arc did not accept its own point.
    if (a->found && std::fabs(std::fabs(a->at.t) - std::fabs(u)) <= kPhiTolerance) {
      p = a->at;
      return AxisCut::Found;
    }
  }
  return AxisCut::Bound;
}

// Works backwards from the base coordinates: the angle is taken about the central extrados centre,
// and about the flank centre only if the first lies beyond the PCC. BASCOR(N) must be filled
// before the call. PHI and IEXT are written only on success.
void DI0165(Work& w, int32_t N, float ELEV, float& PHI, int32_t& IEXT) {
  w.lines.ELEV = ELEV;
  // DI0164 builds the plane for the side in KI, so KI must be set before it. Cantilever 20, the
  // crown, counts as left.
  KI = N < 20 ? 1 : 0;
  DI0164(w, ELEV);
  if (rcb.status != 0) return;
  const ReferencePlane& p = w.threeCentred.plane;
  const float XB = w.threeCentred.BASCOR(N, 1), YB = w.threeCentred.BASCOR(N, 2);
  const float P = std::fabs(p.PCCE);
  int32_t tried = 1;
  int32_t ext = 1;
  float phi = angleAbout(p.XEI, p.YEI, XB, YB);
  bool ok = std::fabs(phi) <= P || std::fabs(std::fabs(phi) - P) <= kPhiTolerance;
  if (!ok) {
    tried = 2;
    ext = 2;
    phi = angleAbout(p.XEO, p.YEO, XB, YB);
    // The flank bound is the reverse of the central one. With P = 35, an angle of 36 about the
    // central centre is refused; if the same base is seen at 35.5 about the flank centre, it is
    // accepted with IEXT 2.
    ok = std::fabs(phi) >= P || std::fabs(std::fabs(phi) - P) <= kPhiTolerance;
  }
  if (!ok) {
    printLine("1");
    printLine("");
    printLine(X(10) + "FAILURE OCCURED WHILE COMPUTING ANGLE PHI FORCANTILEVER," + I(N, 3) + " AT ELEVATION" +
              F(w.lines.ELEV, 8, 2) + " (TRIED BOTH PROCEDURES)");
    std::string s = X(10);
    for (float v : {phi, p.PCCE, p.XEO, p.XEI, XB, p.YEO, p.YEI, YB}) s += F(v, 15, 5);
    printLine(s);
    rcb.status = 1;
    return;
  }
  PHI = phi;
  IEXT = ext;
  if (rcb.mio(35) != 0) {
    printLine("");
    printLine("");
    printLine(X(25) + "COMPUTATIONAL DETAILS FOR ANGLE PHI FOR CANTILEVER" + I(N, 3) + " AT ELEVATION" +
              F(w.lines.ELEV, 8, 2));
    printLine(X(5) + "PHI=" + F(PHI, 5, 1) + X(3) + "THE EXTRADOS CENTER INDICATOR  (1=INNER)=" + I(IEXT, 2) +
              " THE PROCEDURE NUMBER=" + I(tried, 2) + X(3) +
              "(THE ANGLE TO THE P.C.C. AT THIS ELEVATION=" + F(p.PCCE, 5, 1) + ")");
  }
  rcb.status = 0;
}

// With N of 1 or more the side and the plane are worked out here and the side argument is ignored.
// With N = 0 nothing is recomputed: threeCentred.plane must already hold the wanted elevation and
// side.
void DI0167(Work& w, int32_t N, float& PHI, float& XB, float& YB, int32_t side) {
  float A = PHI;
  if (N >= 1) {
    side = N < 20 ? 1 : 0;
    KI = side;
    w.lines.ELEV = w.threeCentred.CBELEV(N);
    DI0164(w, w.lines.ELEV);
    if (rcb.status != 0) return;
    PHI = 0.0f;
    // PHIBSE is a magnitude, while the line is drawn with a signed angle, negative on the right.
    A = side == 1 ? -w.threeCentred.PHIBSE(N) : w.threeCentred.PHIBSE(N);
  } else {
    KI = side;
  }
  const ReferencePlane& p = w.threeCentred.plane;
  // The comparison selects both the centre the line starts from and the arc tried first. An angle
  // equal to the PCC angle stays with the central centre.
  const bool fromFlank = std::fabs(A) > std::fabs(p.PCCE);
  AxisPoint at;
  const AxisCut cut = fromFlank ? referenceLineCut(w.threeCentred, p.XEO, p.YEO, A, side, true, at)
                                : referenceLineCut(w.threeCentred, p.XEI, p.YEI, A, side, false, at);
  if (cut != AxisCut::Found) {
    printLine("1");
    printLine("");
    printLine("");
    printLine(" AN ERROR OCCURED WHILE COMPUTING BASE COORDINATES ON THE AXIS FOR CANTILEVER" + I(N, 3));
    printCentreUsed(fromFlank);
    printAxisFailure(cut);
    rcb.status = 1;
    return;
  }
  XB = at.X;
  YB = at.Y;
  // The station uses the angle about the centre of the reference arc, not A, which belongs to the
  // extrados centre. With N = 0 it goes to S(0), overwriting the previous one.
  w.threeCentred.S(N) = referenceStation(w.threeCentred, at.t, at.flank, side);
  if (rcb.mio(29) == 1) printPlaneRecord(w.threeCentred);
  rcb.status = 0;
}

void DC0168(Work& w, int32_t ISIDE, float ELEV, float PHI, float& STA) {
  KI = ISIDE;
  DI0164(w, ELEV);
  if (rcb.status != 0) return;
  const ReferencePlane& p = w.threeCentred.plane;
  AxisPoint at;
  // The flank centre lies on the central radius through the PCC, so at the PCC angle a line from
  // it is the same line as from the central centre. The flank arc is tried first, but the point
  // may still fall on the central arc.
  const AxisCut cut = referenceLineCut(w.threeCentred, p.XEO, p.YEO, PHI, ISIDE, true, at);
  if (cut != AxisCut::Found) {
    printLine("1");
    printLine("");
    printLine("");
    printLine(" AN ERROR OCCURED WHILE COMPUTING BASE COORDINATES ON THE AXIS IN SR 1-50 CALLED BY 1-68 AT ELEVATION" +
              F(ELEV, 8, 2) + " WITH PHI=" + F(PHI, 7, 2));
    printCentreUsed(true);
    printAxisFailure(cut);
    rcb.status = 1;
    return;
  }
  STA = referenceStation(w.threeCentred, at.t, at.flank, ISIDE);
  if (rcb.mio(25) == 1) {
    float xf = 0.0f, yf = 0.0f, u = 0.0f;
    // Called again only for the signed PCC angle printed as PHIAA; the centre is not used here.
    referenceFlank(w.threeCentred, ISIDE, xf, yf, u);
    DPAGE(6);
    printLine("");
    printLine("");
    printLine(X(10) +
              "THE FOLLOWING VALUES WERE USED TO COMPUTE THE STATION OF THE POINT OF COMPOUND CURVATURE AT ELEVATION " +
              F(ELEV, 8, 2) + " ONSIDE ," + I(ISIDE, 1));
    printLine(X(15) + "PHI = " + F(PHI, 11, 6) + X(5) + "IPRO = " + I(at.flank ? 2 : 1, 1) + X(5) +
              "XBASE = " + F(at.X, 11, 5) + X(5) + "YBASE = " + F(at.Y, 11, 5));
    printLine(X(15) + "PHIAA = " + F(u, 11, 6) + X(5) + "THEATA = " + F(at.t, 11, 6) + X(5) + "STA = " + F(STA, 8, 2));
  }
  rcb.status = 0;
}

// The line starts from the extrados centre but the point is judged by its angle about its own
// intrados centre, so theta generally differs from PHI. Q must be a magnitude, as it is compared
// with |theta|. On failure cut is left as it was.
FaceCutFailure downstreamCut(float XE, float YE, float PHI, bool beyondPcc, bool trial, const Circle& central,
                             const Circle& flank, float Q, bool tolerant, FaceCut& cut) {
  struct Attempt {
    bool found = false;
    bool flank = false;
    float XD = 0.0f, YD = 0.0f, theta = 0.0f;
  };
  auto attempt = [&](bool onFlank) {
    Attempt a;
    a.flank = onFlank;
    const Circle& c = onFlank ? flank : central;
    int32_t ierr = 0;
    DC0150(XE, YE, c.x, c.y, c.r, PHI, a.XD, a.YD, ierr);
    a.found = ierr == 0;
    if (a.found) a.theta = std::atan((c.x - a.XD) / (a.YD - c.y)) * kDegreesPerRadian;
    return a;
  };
  auto strict = [&](const Attempt& a) {
    return a.found && (a.flank ? std::fabs(a.theta) >= Q : std::fabs(a.theta) <= Q);
  };
  auto near = [&](const Attempt& a) { return a.found && std::fabs(std::fabs(a.theta) - Q) <= kFaceTolerance; };
  auto take = [&](const Attempt& a, int32_t procedure) {
    cut.XD = a.XD;
    cut.YD = a.YD;
    cut.theta = a.theta;
    cut.indicator = a.flank ? 2 : 1;
    cut.procedure = procedure;
    return FaceCutFailure::None;
  };

  const Attempt first = attempt(beyondPcc);
  // With Q = 28 and a central point at 28.00005, a tolerant call takes it as procedure 1 without
  // trying the flank circle; otherwise the other circle gets its chance first if trial is set.
  if (strict(first) || (tolerant && near(first))) return take(first, 1);
  if (trial) {
    const Attempt second = attempt(!beyondPcc);
    if (strict(second) || (tolerant && near(second))) return take(second, 2);
    // Without the tolerance in the tests, a point exactly at the intrados
    // PCC can miss both bounds by round-off.
    if (near(first)) return take(first, 2);
    // Reached only after both attempts, so procedure is 2 whichever point is taken.
    if (near(second)) return take(second, 2);
    return FaceCutFailure::TrialBoth;
  }
  if (near(first)) return take(first, 1);
  // The single-attempt codes record both the circle used and whether the line missed it or hit
  // outside its bound; printFaceCutFailure picks its wording from them.
  if (!first.found) return beyondPcc ? FaceCutFailure::FlankNone : FaceCutFailure::CentralNone;
  return beyondPcc ? FaceCutFailure::FlankBound : FaceCutFailure::CentralBound;
}

void printFaceCutFailure(FaceCutFailure f) {
  switch (f) {
    case FaceCutFailure::None: return;
    case FaceCutFailure::TrialBoth:
      printLine(X(10) + "THE PROPER INTRADOS CENTER IS NOT INDICATED BY ANGLES TO THE US FACE- AND MUST BE GUESSED AT");
      printLine(X(10) + " BOTH PROCEDURES HAVE BEEN TRIED");
      return;
    default: break;
  }
  printLine(X(10) + "SELECTION OF THE INTRADOS CENTER (INNER OR OUTER) IS DEFINED BY UP STREAM ANGLES");
  const bool onFlank = f == FaceCutFailure::FlankNone || f == FaceCutFailure::FlankBound;
  printLine(X(10) +
            (onFlank ? "THE OUTER INTRADOS RADIUS WAS BEING USED" : "THE INNER INTRADOS RADIUS WAS BEING USED"));
  if (f == FaceCutFailure::CentralNone || f == FaceCutFailure::FlankNone) {
    printLine(X(10) + "NO INTERSECTION ON EITHER PART (THE SECOND ATTEMPT CAME OUT IMAGINARY)");
  } else {
    printLine(
        X(10) +
        "NO INTERSECTION ON EITHER PART (ON THE SECONDATTEMPT PHI WAS EITHER GREATER THAN THE BOUND FOR THE INNER "
        "PART OR ");
    printLine(X(10) + "LESS THAN THE BOUND ON THE OUTER PART");
  }
}

// Kept apart from the reason lines so that a caller can name its cantilever and elevation between
// the two, as DI0166 does.
void printFaceCutHeading() {
  printLine("1");
  printLine("");
  printLine("");
  printLine(
      " AN ERROR OCCURED WHILE COMPUTING THE COORDINATES OF INTERSECTION ON THE DOWNSTREAM FACE (FOR THE THICKNESS "
      "AND ANGLE BETA");
}

FaceCutFailure radialSection(int32_t N, float ELEV, float XB, float YB, float XE, float YE, float RE, float PHI,
                             bool beyondPcc, bool trial, const Circle& central, const Circle& flank, float Q,
                             bool tolerant, RadialSection& s) {
  // Positive when the base point lies inside the extrados circle: a radius of 520 with the base
  // 500 from the centre gives 20. It is set before the face cut, so it is filled even when that
  // fails.
  s.USP = RE - std::sqrt((XB - XE) * (XB - XE) + (YB - YE) * (YB - YE));
  const float a = PHI / kDegreesPerRadian;
  // The sine is subtracted because positive angles turn toward -x. From centre (0, -500) with RE =
  // 520 and PHI = 30 the upstream face point is (-260, -49.67).
  const float UX = XE - RE * std::sin(a);
  const float UY = YE + RE * std::cos(a);
  if (rcb.mio(36) != 0) {
    printLine("");
    printLine("");
    printLine(X(25) + "COMPUTATIONAL DETAILS FOR THE UP STREAM PROJECTION FOR CANTILEVER" + I(N, 3) + " AT ELEVATION" +
              F(ELEV, 8, 2));
    printLine(X(5) + "USP=" + F(s.USP, 10, 5) + " UP STREAM FACE COORDINATES ARE  X=" + F(UX, 8, 2) +
              " Y=" + F(UY, 8, 2));
  }
  FaceCut& cut = s.cut;
  const FaceCutFailure f = downstreamCut(XE, YE, PHI, beyondPcc, trial, central, flank, Q, tolerant, cut);
  if (f != FaceCutFailure::None) return f;
  const float dx = cut.XD - UX, dy = cut.YD - UY;
  s.THICK = std::sqrt(dx * dx + dy * dy);
  // Magnitudes make beta independent of the side: theta = -33.2 with PHI = -30 gives 3.2, as the
  // mirrored left-side pair does. It is negative when the intrados angle is the smaller.
  s.BETA = std::fabs(cut.theta) - std::fabs(PHI);
  if (rcb.mio(37) != 0) {
    printLine("");
    printLine("");
    printLine(X(25) + "COMPUTATIONAL DETAILS FOR THE THICKNESS AND ANGLE BETA FOR CANTILEVER" + I(N, 3) +
              " AT ELEVATION" + F(ELEV, 8, 2));
    printLine(X(5) + "INTRADOS CENTER INDICATOR (1=INNER)=" + I(cut.indicator, 2) + " PROCEDURE NUMBER=" +
              I(cut.procedure, 2) + " DOWN STREAM FACE COORDINATES X=" + F(cut.XD, 8, 2) + " Y=" + F(cut.YD, 8, 2));
    printLine(X(5) + "THICKNESS=" + F(s.THICK, 10, 5) + " ANGLE THEATA=" + F(cut.theta, 5, 1) +
              " ANGLE BETA=" + F(s.BETA, 5, 1));
  }
  if (rcb.mio(38) != 0) {
    printLine(X(5) + I(N, 3) + F(ELEV, 12, 2) + F(PHI, 16, 5) + F(s.USP, 16, 5) + F(RE, 16, 5) + F(s.THICK, 16, 5) +
              F(s.BETA, 16, 5));
  }
  return FaceCutFailure::None;
}

void DI0166(Work& w, int32_t N, float ELEV, float& PHI, float& THICK, float& USP, float& BETA) {
  w.lines.ELEV = ELEV;
  // The routines called below set KI to their own side; leave puts the caller's value back on
  // every exit.
  const int32_t entrySwitch = KI;
  auto leave = [&](int32_t status) {
    KI = entrySwitch;
    rcb.status = status;
  };

  float phi = PHI;
  int32_t indicator = 1;
  float XB = 0.0f, YB = 0.0f;
  if (N >= 1) {
    DI0165(w, N, w.lines.ELEV, phi, indicator);
    if (rcb.status != 0) return leave(1);
    XB = w.threeCentred.BASCOR(N, 1);
    YB = w.threeCentred.BASCOR(N, 2);
  } else {
    // An angle of zero, the crown, goes to the left side, in keeping with cantilever 20.
    const int32_t side = phi >= 0.0f ? 0 : 1;
    KI = side;
    // This must come before DI0167, which with N = 0 relies on the plane left here.
    DI0164(w, ELEV);
    if (rcb.status != 0) return leave(1);
    // The same strict test as in DI0167, so the section is measured from the centre the base point
    // was drawn from.
    indicator = std::fabs(phi) > std::fabs(w.threeCentred.plane.PCCE) ? 2 : 1;
    float line = phi;
    DI0167(w, 0, line, XB, YB, side);
    if (rcb.status != 0) return leave(1);
  }

  const ReferencePlane& p = w.threeCentred.plane;
  const float XE = indicator == 1 ? p.XEI : p.XEO;
  const float YE = indicator == 1 ? p.YEI : p.YEO;
  const float RE = indicator == 1 ? p.REI : p.REO;
  // Replaces the central radius that DI0164 left here.
  w.lines.RE = RE;
  RadialSection sec;
  // The intrados circle to start with follows from the upstream angle; ICOMDT(5) = 2 also allows
  // the other circle to be tried.
  const FaceCutFailure f = radialSection(N, w.lines.ELEV, XB, YB, XE, YE, RE, phi, std::fabs(phi) > std::fabs(p.PCCE),
                                         w.threeCentred.ICOMDT(5) == 2, Circle{p.XII, p.YII, p.RII},
                                         Circle{p.XIO, p.YIO, p.RIO}, std::fabs(p.PCCI), true, sec);
  if (f != FaceCutFailure::None) {
    printFaceCutHeading();
    printLine(" WHILE PROCESSING CANTILEVER" + I(N, 3) + " AT ELEVATION" + F(w.lines.ELEV, 8, 2) + " WITH ANGLE " +
              F(phi, 9, 5) + " IN SUBROUTINE 1-66");
    printFaceCutFailure(f);
    return leave(1);
  }
  // Outputs are written only now, so after a failure the caller's PHI, THICK, USP and BETA are
  // unchanged.
  THICK = sec.THICK;
  USP = sec.USP;
  BETA = sec.BETA;
  PHI = phi;
  leave(0);
}

}  // namespace korva::link1
