// The section routines of the three-centred geometry against closed forms:
// the line-circle intersection, and on the parallel-faced dam B (every arc
// concentric with its reference arc) the reference plane, the angle PHI,
// the base points and stations, the station of a PCC and the cantilever
// section at and between the arch elevations; the PCCs of the eccentric
// dam E are tangency points of the arcs they join.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "common/run_control.h"
#include "geometry/link1_common.h"
#include "geometry/three_centred_sections.h"
#include "geometry/three_centred_tables.h"
#include "geometry_fixtures.h"
#include "three_centred_fixtures.h"

namespace korva::link1 {
namespace {

using namespace fixtures;

constexpr double kTol = 1e-4;
// A thickness between two points of the flank arcs, 600 ft from their
// centre: single precision resolves such coordinates to 6e-5 ft.
constexpr double kCut = 2.5e-4;

// ---------------------------------------------------------------- DC0150

TEST(LineCircleIntersection, Cases) {
  struct Case {
    float x0, y0, xc, yc, r, ang;
    bool found;
    double x, y;
    const char* message;
  };
  const double top = -100.0 + std::sqrt(100.0 * 100.0 - 30.0 * 30.0);
  const Case cases[] = {
      {0, -100, 0, -100, 100, 30, true, -50.0, -13.397, nullptr},
      {0, -100, 0, -100, 100, -30, true, 50.0, -13.397, nullptr},
      {30, -100, 0, -100, 100, 0, true, 30.0, top, nullptr},  // straight upstream
      {0, -100, 0, -100, 100, 90, false, 0, 0, "ANGLES = TO OR GREATER THAN 90 DEGREES CANNOTBE HANDLED"},
      {0, -100, 0, -100, 100, -90, false, 0, 0, "ANGLES = TO OR GREATER THAN 90 DEGREES CANNOTBE HANDLED"},
      {0, -100, 0, -100, 100, 135, false, 0, 0, "ANGLES = TO OR GREATER THAN 90 DEGREES CANNOTBE HANDLED"},
      {0, -100, 0, -100, 100, -135, false, 0, 0, "ANGLES = TO OR GREATER THAN 90 DEGREES CANNOTBE HANDLED"},
      {300, -100, 0, -100, 100, 10, false, 0, 0, "INTERSECTION OF LINE AND CIRCLE WOULD BE IMAGINARY"},
  };
  for (const Case& c : cases) {
    test::resetEngine();
    float x = 7.0f, y = 8.0f;
    int32_t ierr = -1;
    DC0150(c.x0, c.y0, c.xc, c.yc, c.r, c.ang, x, y, ierr);
    SCOPED_TRACE(c.ang);
    if (c.found) {
      EXPECT_EQ(ierr, 0);
      EXPECT_NEAR(x, c.x, 1e-3);
      EXPECT_NEAR(y, c.y, 1e-3);
      EXPECT_TRUE(listing().empty());
    } else {
      EXPECT_EQ(ierr, 1);
      EXPECT_EQ(x, 7.0f);  // untouched
      EXPECT_EQ(y, 8.0f);
      ASSERT_EQ(listing().size(), 4u);
      EXPECT_EQ(listing()[0], "");
      EXPECT_EQ(listing()[2].rfind(std::string(10, ' ') + c.message, 0), 0u) << listing()[2];
      // The data line: the six arguments, E20.7 each.
      EXPECT_EQ(listing()[3].size(), 130u);
      EXPECT_NEAR(num(listing()[3], 111, 130), c.ang, 1e-6);
    }
  }
}

TEST(LineCircleIntersection, RandomLinesMeetTheCircleUpstream) {
  std::mt19937 gen(25);
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  test::resetEngine();
  for (int k = 0; k < 500; ++k) {
    const float xc = 50.0f * unit(gen), yc = -100.0f + 50.0f * unit(gen), r = 100.0f + 50.0f * unit(gen);
    // A point inside the circle, so that every line meets it.
    const float x0 = xc + 0.5f * r * unit(gen), y0 = yc + 0.5f * r * unit(gen);
    // Toward 90 degrees the single-precision residual on the circle grows
    // past 1e-4 ft; arch radial lines stay well inside 45 degrees.
    const float ang = 45.0f * unit(gen);
    float x = 0, y = 0;
    int32_t ierr = 1;
    DC0150(x0, y0, xc, yc, r, ang, x, y, ierr);
    ASSERT_EQ(ierr, 0);
    const double a = (double)ang / kRad;
    const double dx = (double)x - (double)x0, dy = (double)y - (double)y0;
    EXPECT_NEAR(std::hypot((double)x - (double)xc, (double)y - (double)yc), r, kTol) << k;
    // On the line, and upstream of the point along it.
    EXPECT_NEAR(dx * std::cos(a) + dy * std::sin(a), 0.0, kTol) << k;
    EXPECT_GT(-dx * std::sin(a) + dy * std::cos(a), 0.0) << k;
  }
}

// ---------------------------------------------------------------- dam B

class ParallelDam : public fixtures::ThreeCentredTest {
 protected:
  void SetUp() override { ASSERT_EQ(runStages(problemCards("three_centred_parallel")), 0); }
  const ReferencePlane& plane() { return w.threeCentred.plane; }
};

const double kElevations[] = {1000.0, 1037.5, 1050.0, 1100.0, 1150.0, 1199.25, 1200.0, 1250.0, 1300.0};

TEST_F(ParallelDam, ReferencePlaneInClosedForm) {
  for (double z : kElevations) {
    for (int side : {0, 1}) {
      SCOPED_TRACE(std::to_string(z) + " side " + std::to_string(side));
      float reo = 0, rio = 0, rei = 0, rii = 0;
      DI0162(w, (float)z, reo, rio, rei, rii);
      ASSERT_EQ(rcb.status, 0);
      EXPECT_NEAR(rei, kInner + usp(z), kTol);
      EXPECT_NEAR(rii, kInner - dsp(z), kTol);
      EXPECT_NEAR(reo, kOuter + usp(z), kTol);
      EXPECT_NEAR(rio, kOuter - dsp(z), kTol);

      KI = side;
      DI0164(w, (float)z);
      ASSERT_EQ(rcb.status, 0);
      const ReferencePlane& p = plane();
      const double s = side == 0 ? 1.0 : -1.0;
      const double fx = s * (kOuter - kInner) * std::sin(kU / kRad),
                   fy = -kInner - (kOuter - kInner) * std::cos(kU / kRad);
      EXPECT_NEAR(p.XEI, 0.0, kTol);
      EXPECT_NEAR(p.YEI, -kInner, kTol);
      EXPECT_NEAR(p.XII, 0.0, kTol);
      EXPECT_NEAR(p.YII, -kInner, kTol);
      EXPECT_NEAR(p.XEO, fx, kTol);
      EXPECT_NEAR(p.YEO, fy, kTol);
      EXPECT_NEAR(p.XIO, fx, kTol);
      EXPECT_NEAR(p.YIO, fy, kTol);
      EXPECT_NEAR(p.PCCE, kU, kTol);
      EXPECT_NEAR(p.PCCI, kU, kTol);
      EXPECT_EQ(w.lines.RE, p.REI);
      EXPECT_EQ(w.lines.RI, p.RII);
    }
  }
}

TEST_F(ParallelDam, CantileversKeepTheirAngleAndTheSectionOfTheCrown) {
  // Cantilevers 18 to 22 are based at 30, 15, 0, 15 and 30 degrees.
  const double angle[] = {30, 15, 0, 15, 30};
  for (int N = 18; N <= 22; ++N) {
    const double A = angle[N - 18];
    const int side = N < 20 ? 1 : 0;
    const double s = side == 0 ? 1.0 : -1.0;
    SCOPED_TRACE(N);
    // The base point lies on the reference line at the base angle.
    const double bx = A <= kU ? -s * kInner * std::sin(A / kRad)
                              : s * (kOuter - kInner) * std::sin(kU / kRad) - s * kOuter * std::sin(A / kRad);
    const double by = A <= kU ? -kInner + kInner * std::cos(A / kRad)
                              : -kInner - (kOuter - kInner) * std::cos(kU / kRad) + kOuter * std::cos(A / kRad);
    EXPECT_NEAR(w.threeCentred.BASCOR(N, 1), bx, kTol);
    EXPECT_NEAR(w.threeCentred.BASCOR(N, 2), by, kTol);
    EXPECT_NEAR(w.threeCentred.S(N), stationB(A, side), kTol);

    float phi = 0, xb = 0, yb = 0;
    DI0167(w, N, phi, xb, yb);
    ASSERT_EQ(rcb.status, 0);
    EXPECT_EQ(KI, side);
    EXPECT_EQ(xb, w.threeCentred.BASCOR(N, 1));
    EXPECT_EQ(yb, w.threeCentred.BASCOR(N, 2));

    for (double z : kElevations) {
      SCOPED_TRACE(z);
      int32_t iext = 0;
      DI0165(w, N, (float)z, phi, iext);
      ASSERT_EQ(rcb.status, 0);
      EXPECT_NEAR(phi, s * A, kTol);
      EXPECT_EQ(iext, A <= kU ? 1 : 2);

      KI = 1 - side;  // restored by the section
      float t = 0, u = 0, beta = 0;
      phi = 99.0f;
      DI0166(w, N, (float)z, phi, t, u, beta);
      ASSERT_EQ(rcb.status, 0);
      EXPECT_EQ(KI, 1 - side);
      EXPECT_NEAR(phi, s * A, kTol);
      EXPECT_NEAR(t, thickness(z), kCut);
      EXPECT_NEAR(u, usp(z), kTol);
      EXPECT_NEAR(beta, 0.0, kTol);
      EXPECT_NEAR(w.lines.RE, (A <= kU ? kInner : kOuter) + usp(z), kTol);
    }
  }
}

TEST_F(ParallelDam, SectionAlongAnyRadialLine) {
  for (double A : {0.0, 10.0, 19.5, 25.0, 44.0, -10.0, -19.5, -25.0, -44.0}) {
    for (double z : kElevations) {
      SCOPED_TRACE(std::to_string(A) + " at " + std::to_string(z));
      float phi = (float)A, t = 0, u = 0, beta = 0;
      KI = 0;
      DI0166(w, 0, (float)z, phi, t, u, beta);
      ASSERT_EQ(rcb.status, 0);
      EXPECT_EQ(phi, (float)A);
      EXPECT_EQ(KI, 0);
      EXPECT_NEAR(t, thickness(z), kCut);
      EXPECT_NEAR(u, usp(z), kTol);
      EXPECT_NEAR(beta, 0.0, kTol);
      EXPECT_NEAR(w.threeCentred.S(0), stationB(std::fabs(A), A >= 0 ? 0 : 1), kTol);
    }
  }
}

TEST_F(ParallelDam, StationsOfAPccAndTheDirectionOfStationing) {
  for (double s0 : {1000.0, -1000.0}) {
    rcb.comm(1) = (float)s0;
    for (double z : {1000.0, 1125.0, 1300.0}) {
      for (int side : {0, 1}) {
        SCOPED_TRACE(std::to_string(s0) + " " + std::to_string(z) + " side " + std::to_string(side));
        float sta = 0;
        DC0168(w, side, (float)z, side == 0 ? (float)kU : -(float)kU, sta);
        ASSERT_EQ(rcb.status, 0);
        EXPECT_EQ(KI, side);
        EXPECT_NEAR(sta, stationB(kU, side, s0), kTol);
        // Beyond the PCC the flank arc counts with its own radius.
        DC0168(w, side, (float)z, side == 0 ? 35.0f : -35.0f, sta);
        EXPECT_NEAR(sta, stationB(35.0, side, s0), kTol);
        float phi = side == 0 ? 12.0f : -12.0f, xb = 0, yb = 0;
        DI0167(w, 0, phi, xb, yb, side);
        ASSERT_EQ(rcb.status, 0);
        EXPECT_NEAR(w.threeCentred.S(0), stationB(12.0, side, s0), kTol);
      }
    }
  }
}

TEST_F(ParallelDam, ElevationsBeyondTheDescriptionFail) {
  // The top arch a hundredth of a foot below the top of the lines: the
  // lines are evaluated, the PCC angles cannot be interpolated.
  w.arches.ELEVS(4) = 1299.99f;
  units::listing().clearLines();
  float phi = 5.0f, t = -1.0f, u = -1.0f, beta = -1.0f;
  DI0166(w, 0, 1300.0f, phi, t, u, beta);
  EXPECT_EQ(rcb.status, 1);
  EXPECT_EQ(t, -1.0f);  // nothing written
  EXPECT_EQ(u, -1.0f);
  EXPECT_TRUE(
      listed(" WHILE ATTEMPTING TO INTERPOLATE A PHICC ANGLE AT ELEVATION ( 0.13000000E+04) IT WAS FOUND THAT THIS "
             "ELEVATION WAS ABOVE THETOP OF THE DAM."));
  w.arches.ELEVS(4) = 1300.0f;
  DI0166(w, 0, 1300.0f, phi, t, u, beta);
  EXPECT_EQ(rcb.status, 0);

  // Line 5 ends at 1250: its look-up fails in step 5.
  w.lines.ZLELR(1) = 1250.0f;
  float reo = -1, rio = -1, rei = -1, rii = -1;
  DI0162(w, 1260.0f, reo, rio, rei, rii);
  EXPECT_EQ(rcb.status, 1);
  EXPECT_EQ(rcb.reason, 105);
  EXPECT_EQ(rei, -1.0f);
  units::listing().clearLines();
  KI = 1;
  DI0164(w, 1260.0f);
  EXPECT_EQ(rcb.status, 1);
  EXPECT_TRUE(listed(std::string(25, ' ') +
                     "SR1-62 FAILS WHEN CALLED BY SR1-64 FOR PROPERTIES OF THE INNER PLANE AT ELEVATION 1260.00"));
  DC0168(w, 1, 1260.0f, -20.0f, reo);
  EXPECT_EQ(rcb.status, 1);
}

// ---------------------------------------------------------------- dam E

class EccentricDam : public fixtures::ThreeCentredTest {};

// At every computed elevation each PCC lies on both arcs it joins and on
// the line through their centres, on both faces and sides.
TEST_F(EccentricDam, PccsAreTangencyPointsOfTheArcsTheyJoin) {
  ASSERT_EQ(runStages(problemCards("three_centred_eccentric"), 1), 0);
  const ThreeCentredTables& t = w.threeCentred;
  ASSERT_EQ(t.ICOMDT(1), 13);
  for (int n = 1; n <= t.ICOMDT(1); ++n) {
    struct Joint {
      int central, flank, radius, angle;
      double sign;
    };
    // Extrados and intrados, left and right.
    const Joint joints[] = {{1, 5, 1, 1, 1}, {3, 7, 2, 2, 1}, {1, 9, 1, 3, -1}, {3, 11, 2, 4, -1}};
    for (const Joint& j : joints) {
      SCOPED_TRACE(std::to_string(n) + " joint " + std::to_string(j.flank));
      const double cx = t.COORD(n, j.central), cy = t.COORD(n, j.central + 1);
      const double fx = t.COORD(n, j.flank), fy = t.COORD(n, j.flank + 1);
      const double rc = t.RADII(n, j.radius), rf = t.RADII(n, j.radius + 2);
      const double a = (double)t.PHICC(n, j.angle) / kRad;
      const double px = cx - j.sign * rc * std::sin(a), py = cy + rc * std::cos(a);
      EXPECT_NEAR(std::hypot(px - fx, py - fy), rf, kTol);
      // P, C and F on one line, F beyond C.
      EXPECT_NEAR((cx - px) * (fy - py) - (cy - py) * (fx - px), 0.0, kTol * rf);
      EXPECT_NEAR(std::hypot(fx - cx, fy - cy), rf - rc, kTol);
    }
  }
}

}  // namespace
}  // namespace korva::link1
