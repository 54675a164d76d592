// Cantilever layout of the three-centred geometry (DC0152): for every
// cantilever its base point on the reference line and its station, then,
// at each computed elevation from its base up, the cut of the arch along
// the radial line of the extrados through the base point (angle PHI,
// upstream projection, thickness, angle beta, extrados radius) into the
// point table STORE. It works on the centres tabulated by the crown
// properties. An error drops the cantilever and is counted; the run is
// cancelled at the end when any was.
#include <cmath>
#include <string>

#include "common/fortran_format.h"
#include "common/run_control.h"
#include "common/units.h"
#include "geometry/link1_common.h"
#include "geometry/three_centred_sections.h"
#include "geometry/three_centred_stages.h"
#include "geometry/three_centred_tables.h"

namespace korva::link1 {

namespace {

using fmt::E;
using fmt::F;
using fmt::I;
using fmt::X;

// Tolerance about the extrados PCC angle, degrees, taken only when both
// procedures of the angle PHI fail by round-off.
constexpr float kPhiTolerance = 0.0005f;

// The computed elevation of cantilever N's base: the row of the arch that
// laid it out (arch k stands at row 2k - 1); 0 when no arch lies there.
int32_t baseLevel(Work& w, int32_t N) {
  const float base = w.threeCentred.CBELEV(N);
  for (int32_t k = 1; k <= w.arches.NELEV; ++k) {
    if (w.arches.ELEVS(k) == base && 2 * k - 1 <= w.threeCentred.ICOMDT(1)) return 2 * k - 1;
  }
  return 0;
}

// The centres, radii and PCC angles of side `side` at computed elevation k.
struct WorkingSet {
  float xe, ye;    // central extrados centre
  float xfe, yfe;  // flank extrados centre of the side
  Circle central, flank;
  float PE, PI;  // PCC angles, negative on the right
};

WorkingSet workingSet(const ThreeCentredTables& t, int32_t k, int32_t side) {
  WorkingSet ws{};
  ws.xe = t.COORD(k, 1);
  ws.ye = t.COORD(k, 2);
  const int f = side == 0 ? 5 : 9;
  ws.xfe = t.COORD(k, f);
  ws.yfe = t.COORD(k, f + 1);
  ws.central = Circle{t.COORD(k, 3), t.COORD(k, 4), t.RADII(k, 2)};
  ws.flank = Circle{t.COORD(k, f + 2), t.COORD(k, f + 3), t.RADII(k, 4)};
  ws.PE = side == 0 ? t.PHICC(k, 1) : -t.PHICC(k, 3);
  ws.PI = side == 0 ? t.PHICC(k, 2) : -t.PHICC(k, 4);
  return ws;
}

float angleAbout(float xc, float yc, float x, float y) { return std::atan((xc - x) / (y - yc)) * kDegreesPerRadian; }

// Lays out cantilever N; false after its error message.
bool layOut(Work& w, int32_t N) {
  ThreeCentredTables& t = w.threeCentred;
  const int32_t side = N < 20 ? 1 : 0;
  KI = side;
  const int32_t i0 = baseLevel(w, N);
  if (i0 == 0) {
    printLine("1");
    printLine("");
    printLine("");
    printLine(" NO ELEVATION IN THE HELEV TABLE IS EQUAL TO THE BASE ELEVATION (" + E(t.CBELEV(N), 14, 3) +
              ") OF CANTILEVER" + I(N, 3));
    return false;
  }

  // Base point on the reference line.
  const WorkingSet base = workingSet(t, i0, side);
  const float A = side == 1 ? -t.PHIBSE(N) : t.PHIBSE(N);
  const bool fromFlank = std::fabs(A) > std::fabs(base.PE);
  AxisPoint B;
  const AxisCut cut = fromFlank ? referenceLineCut(w.threeCentred, base.xfe, base.yfe, A, side, true, B)
                                : referenceLineCut(w.threeCentred, base.xe, base.ye, A, side, false, B);
  if (cut != AxisCut::Found) {
    printLine("1");
    printLine("");
    printLine("");
    printLine(" AN ERROR OCCURED WHILE COMPUTING BASE COORDINATES ON THE AXIS FOR CANTILEVER" + I(N, 3));
    printLine(X(10) +
              (fromFlank ? "THE OUTER EXTRADOS CENTER WAS BEING USED" : "THE INNER EXTRADOS CENTER WAS BEING USED"));
    printLine(X(10) +
              (cut == AxisCut::NoIntersection
                   ? "NO INTERSECTION FOUND ON EITHER SEGMENT (THE SECOND ATTEMP CAME CAME OUT IMAGINARY)"
                   : "PHI IS GREATER THAN THE BOUND ON THE INNER SEGMENT-  OR LESS THAN THE BOUND FOR THE OUTER "
                     "PART"));
    return false;
  }
  t.S(N) = referenceStation(t, B.t, B.flank, side);
  if (rcb.mio(34) != 0) {
    printLine("");
    printLine("");
    printLine(X(25) + "COMPUTATIONAL DETAILS FOR BASE COORDINATES ONTHE AXIS FOR CANTILEVER," + I(N, 3));
    printLine(X(5) + "BASE PHI ANGLE=" + F(A, 5, 1) + X(3) + "EXTRADOS CENTER INDICATOR (1=INNER)=" +
              I(fromFlank ? 2 : 1, 2) + X(3) + "AXIS CENTER INDICATOR (1=INNER)=" + I(B.flank ? 2 : 1, 2));
    printLine(X(5) + "BASE COORDINATES ARE X=" + F(B.X, 8, 2) + " Y=" + F(B.Y, 8, 2) + X(3) +
              "THE ANGLE ABOUT THE AXIS CENTER TO THIS POINT=" + F(B.t, 5, 1) + X(2) + "STATION=" + F(t.S(N), 8, 2));
  }

  float p = side == 0 ? t.COMDAT(9) : t.COMDAT(10);
  int32_t e = 0;
  for (int32_t k = i0; k <= t.ICOMDT(1); ++k) {
    // A cantilever of type 1 keeps its base level and the next, then goes
    // on from the reference elevation up.
    if (t.ITYPE(N) != 0 && e == 2 && k < t.ICOMDT(2)) continue;
    e += 1;
    const WorkingSet ws = workingSet(t, k, side);
    const float PE = std::fabs(ws.PE);

    // Angle PHI of the base point about an extrados centre.
    struct Procedure {
      bool flank;
      float phi;
      bool accepted;
    };
    auto procedure = [&](bool flank) {
      const float phi = flank ? angleAbout(ws.xfe, ws.yfe, B.X, B.Y) : angleAbout(ws.xe, ws.ye, B.X, B.Y);
      return Procedure{flank, phi, flank ? std::fabs(phi) >= PE : std::fabs(phi) <= PE};
    };
    const Procedure first = procedure(p > PE);
    Procedure used = first;
    int32_t tried = 1;
    if (!first.accepted) {
      tried = 2;
      const Procedure second = procedure(!first.flank);
      used = second;
      // A base point exactly at the PCC can miss both bounds by round-off.
      if (!second.accepted) {
        const auto near = [&](const Procedure& q) { return std::fabs(std::fabs(q.phi) - PE) <= kPhiTolerance; };
        if (near(first)) {
          used = first;
          used.accepted = true;
        } else if (near(second)) {
          used.accepted = true;
        }
      }
    }
    if (!used.accepted) {
      printLine("1");
      printLine("");
      printLine(X(10) + "FAILURE OCCURED WHILE COMPUTING ANGLE PHI FORCANTILEVER," + I(N, 3) + " AT ELEVATION" +
                F(t.HELEV(k), 8, 2) + " (TRIED BOTH PROCEDURES)");
      return false;
    }
    const float phi = used.phi;
    const int32_t indicator = used.flank ? 2 : 1;
    if (rcb.mio(35) != 0) {
      printLine("");
      printLine("");
      printLine(X(25) + "COMPUTATIONAL DETAILS FOR ANGLE PHI FOR CANTILEVER" + I(N, 3) + " AT ELEVATION" +
                F(t.HELEV(k), 8, 2));
      printLine(X(5) + "PHI=" + F(phi, 5, 1) + X(3) + "THE EXTRADOS CENTER INDICATOR  (1=INNER)=" + I(indicator, 2) +
                " THE PROCEDURE NUMBER=" + I(tried, 2) + X(3) +
                "(THE ANGLE TO THE P.C.C. AT THIS ELEVATION=" + F(ws.PE, 5, 1) + ")");
    }
    p = std::fabs(phi);

    const float XE = used.flank ? ws.xfe : ws.xe;
    const float YE = used.flank ? ws.yfe : ws.ye;
    const float RE = used.flank ? t.RADII(k, 3) : t.RADII(k, 1);
    w.lines.RE = RE;
    RadialSection sec;
    const FaceCutFailure f = radialSection(N, t.HELEV(k), B.X, B.Y, XE, YE, RE, phi, std::fabs(phi) > PE,
                                           t.ICOMDT(5) == 2, ws.central, ws.flank, std::fabs(ws.PI), false, sec);
    if (f != FaceCutFailure::None) {
      printFaceCutHeading();
      printLine(" WHILE PROCESSING CANTILEVER" + I(N, 3) + " AT ELEVATION" + F(t.HELEV(k), 8, 2));
      printFaceCutFailure(f);
      return false;
    }
    t.STORE(N, e, 1) = sec.THICK;
    t.STORE(N, e, 2) = sec.USP;
    t.STORE(N, e, 3) = std::fabs(phi);
    t.STORE(N, e, 4) = sec.BETA;
    t.STORE(N, e, 5) = RE;
    t.STORE(N, e, 6) = t.HELEV(k);
  }
  t.NOENTR(N) = e;
  return true;
}

}  // namespace

void DC0152(Work& w) {
  ThreeCentredTables& t = w.threeCentred;
  t.NOENTR.fill(0);
  int32_t errors = 0;
  for (int32_t N = t.ICOMDT(3); N <= t.ICOMDT(4); ++N) {
    if (!layOut(w, N)) errors += 1;
  }
  if (errors == 0) {
    rcb.status = 0;
    return;
  }
  printLine("");
  printLine("");
  printLine("");
  printLine(X(10) + "THIS RUN IS BEING CANCELLED BECAUSE" + I(errors, 3) + " ERRORS NOTED DURING PROCESSING");
  rcb.status = 1;
}

}  // namespace korva::link1
