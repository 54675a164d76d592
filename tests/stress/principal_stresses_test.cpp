// Principal stresses at a face point: Mohr's circle invariants over random
// states, the angle's direction and print form, and the degenerate states.
#include "stress/principal_stresses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>

#include "stress/stress_state.h"
#include "stress_fixtures.h"

namespace korva::link8 {
namespace {

using fixtures::D;

// The face-parallel cantilever stress and face shear, in double precision.
struct Plane {
  double sc, as, shear;
};

Plane facePlane(const FacePoint& f) {
  const double b = D(f.BETA) * M_PI / 180.0;
  const double phi = D(f.TANPHI) * std::cos(b);
  const double sec2 = phi * phi + 1.0;
  return {D(f.CS) * sec2 - D(f.pressure) * phi * phi, D(f.AS),
          (D(f.TXZ) * std::cos(b) - D(f.TZY) * std::sin(b)) * std::sqrt(sec2)};
}

double angleOf(const Principal& p) {
  const double m = p.minutes / 60.0;
  return p.degrees < 0 ? p.degrees - m : p.degrees + m;
}

TEST(PrincipalStresses, InvariantsAndDirectionsOverRandomStates) {
  std::mt19937 gen(20261227);
  std::uniform_real_distribution<float> stress(-40000.0f, 40000.0f), slope(-0.6f, 0.6f), beta(-30.0f, 30.0f);
  for (int k = 0; k < 2000; ++k) {
    FacePoint f{stress(gen),
                stress(gen),
                beta(gen),
                slope(gen),
                stress(gen) * 0.3f,
                stress(gen) * 0.2f,
                std::fabs(stress(gen)) * 0.1f};
    const Principal r = principalAtPoint(f, 1.0f);
    const Plane p = facePlane(f);
    const double scale = 40000.0 * 40000.0;
    EXPECT_NEAR(D(r.P1 + r.P2), p.sc + p.as, 0.05) << k;
    EXPECT_NEAR(D(r.P1) * D(r.P2), p.sc * p.as - p.shear * p.shear, 2e-6 * scale) << k;
    // ALPHA turns P2 from the arch direction: tan 2 ALPHA = 2 shear / (as - sc),
    // and the normal stress in that direction is P2, at right angles P1.
    const double alpha = 0.5 * std::atan(2.0 * p.shear / (p.as - p.sc));
    if (std::fabs(alpha) > 44.9 * M_PI / 180.0) continue;  // P1 and P2 interchangeable at 45 degrees
    // Below one degree the print keeps the magnitude alone (0 57 for -0.95).
    const double want = alpha * 180.0 / M_PI;
    EXPECT_NEAR(angleOf(r), r.degrees == 0 ? std::fabs(want) : want, 1.0 / 60.0 + 1e-3) << k;
    const double c = std::cos(alpha), s = std::sin(alpha);
    const double tol = 0.05 + 2e-6 * (std::fabs(p.sc) + std::fabs(p.as) + std::fabs(p.shear));
    EXPECT_NEAR(D(r.P2), p.as * c * c + p.sc * s * s + 2.0 * p.shear * s * c, tol) << k;
    EXPECT_NEAR(D(r.P1), p.as * s * s + p.sc * c * c - 2.0 * p.shear * s * c, tol) << k;
    EXPECT_GE(r.minutes, 0);
    EXPECT_LE(r.minutes, 59);
  }
}

TEST(PrincipalStresses, EdgeCases) {
  struct Case {
    const char* what;
    FacePoint f;
    float p1, p2;
    int deg, min;
  } cases[] = {
      {"no shear", {100.0f, 300.0f, 0, 0, 0, 0, 0}, 300.0f, 100.0f, 0, 0},
      {"no shear, arch larger", {500.0f, 300.0f, 0, 0, 0, 0, 0}, 300.0f, 500.0f, 0, 0},
      {"equal normals, positive shear", {200.0f, 200.0f, 0, 0, 50.0f, 0, 0}, 150.0f, 250.0f, -45, 0},
      {"equal normals, negative shear", {200.0f, 200.0f, 0, 0, -50.0f, 0, 0}, 150.0f, 250.0f, 45, 0},
      {"every direction principal", {200.0f, 200.0f, 0, 0, 0, 0, 0}, 200.0f, 200.0f, 0, 0},
      {"top arch end", {-700.0f, 0, 0, 0, 0, 0, 0}, 0.0f, -700.0f, 0, 0},
  };
  for (const Case& c : cases) {
    const Principal r = principalAtPoint(c.f, 1.0f);
    EXPECT_FLOAT_EQ(r.P1, c.p1) << c.what;
    EXPECT_FLOAT_EQ(r.P2, c.p2) << c.what;
    EXPECT_EQ(r.degrees, c.deg) << c.what;
    EXPECT_EQ(r.minutes, c.min) << c.what;
  }
}

// A state whose angle is given: sc = 0, as = 1, shear from tan 2 alpha.
Principal atAngle(double degrees) {
  const double a = degrees * M_PI / 180.0;
  FacePoint f;
  f.AS = 1000.0f;
  f.TXZ = static_cast<float>(1000.0 * std::tan(2.0 * a) / 2.0);
  return principalAtPoint(f, 1.0f);
}

TEST(PrincipalStresses, AngleInDegreesAndTruncatedMinutes) {
  Principal r = atAngle(-12.99);
  EXPECT_EQ(r.degrees, -12);
  EXPECT_EQ(r.minutes, 59);
  r = atAngle(-0.5);
  EXPECT_EQ(r.degrees, 0);
  EXPECT_EQ(r.minutes, 30);
  r = atAngle(30.2499);
  EXPECT_EQ(r.degrees, 30);
  EXPECT_EQ(r.minutes, 14);  // 14.994: truncated, never rounded
}

// Face points on a work value of the test's own.
class FacePoints : public fixtures::Link8Test {};

// Two runs' work values side by side, the engine not reset: a downstream
// point's line pairs it with the upstream result of its own run, and a run
// whose option digits ask for no lines writes none.
TEST(PrincipalStresses, EachRunPairsTheDownstreamPointWithItsOwnUpstreamResult) {
  const auto printed = std::make_unique<Work>(), silent = std::make_unique<Work>();
  const auto tables = std::make_unique<ProblemTables>();
  const NodeTables& nodes = tables->nodes;
  StressTables& st = tables->st;
  printed->IOC(4) = 1;
  st.stressFactor = 1.0f;
  const size_t listed = units::listing().lines().size(), plotted = units::plot().lines().size();
  EXPECT_TRUE(DC0845(*printed, nodes, st, FacePoint{100.0f, 300.0f, 0, 0, 0, 0, 0}, 1, 1, 0, 0, 950.0f));
  EXPECT_TRUE(DC0845(*silent, nodes, st, FacePoint{-500.0f, 700.0f, 0, 0, 0, 0, 0}, 1, 1, 0, 0, 950.0f));
  EXPECT_TRUE(DC0845(*silent, nodes, st, FacePoint{-40.0f, 10.0f, 0, 0, 0, 0, 0}, 1, 1, 1, 0, 950.0f));
  EXPECT_EQ(units::listing().lines().size(), listed);
  EXPECT_TRUE(DC0845(*printed, nodes, st, FacePoint{50.0f, 20.0f, 0, 0, 0, 0, 0}, 1, 1, 1, 0, 950.0f));
  ASSERT_EQ(units::listing().lines().size(), listed + 1);
  ASSERT_EQ(units::plot().lines().size(), plotted + 1);
  //        upstream P1 300 P2 100 (the cantilever stress the larger), downstream P1 20 P2 50
  EXPECT_EQ(
      units::listing().lines().back(),
      "                 950.0      300.      100.      0  0                       20.       50.      0  0      950.0");
  EXPECT_EQ(units::plot().lines().back(), units::listing().lines().back());
}

TEST_F(FacePoints, StoresByFaceAndPrintsTheDownstreamLine) {
  Work& w = start();
  const NodeTables& nodes = tables().nodes;
  StressTables& st = tables().st;
  LD = 13;
  w.IOC(4) = 1;
  st.stressFactor = 0.006944444f;
  FacePoint up{14400.0f, 28800.0f, 0, 0, 0, 0, 0};
  FacePoint down{-1440.0f, 7200.0f, 0, 0, 0, 0, 0};
  DC0845(w, nodes, st, up, 3, 2, 0, 0, 910.5f);
  EXPECT_TRUE(units::listing().lines().empty());
  DC0845(w, nodes, st, down, 3, 2, 1, 0, 910.5f);
  EXPECT_FLOAT_EQ(st.PSUSP1(3, 2), 200.0f);
  EXPECT_FLOAT_EQ(st.PSUSP2(3, 2), 100.0f);
  EXPECT_FLOAT_EQ(st.PSDSP1(3, 2), 50.0f);
  EXPECT_FLOAT_EQ(st.PSDSP2(3, 2), -10.0f);
  ASSERT_EQ(units::listing().lines().size(), 1u);
  const std::string line = units::listing().lines()[0];
  EXPECT_EQ(line, units::plot().lines().at(0));
  //        1234567890123456789012345678901234567890123456789012
  EXPECT_EQ(line.substr(0, 52), "                 910.5      200.      100.      0  0");
  EXPECT_EQ(line.substr(52, 20), std::string(20, ' '));
  EXPECT_EQ(line.substr(72), "   50.      -10.      0  0      910.5");

  // A base below the lowest arch: its PRINST row, marked filled even at
  // elevation 0.
  DC0845(w, nodes, st, up, 0, 0, 0, 14, 0.0f);
  DC0845(w, nodes, st, down, 0, 0, 1, 14, 0.0f);
  EXPECT_FLOAT_EQ(st.PRINST(4, 1), 200.0f);
  EXPECT_FLOAT_EQ(st.PRINST(4, 4), -10.0f);
  EXPECT_EQ(st.PRINSTFILLED(4), 1);
  EXPECT_EQ(st.PRINSTFILLED(3), 0);
}

TEST_F(FacePoints, DiagnosticLinesPrecedeTheLineAndLeaveThePlotFileAlone) {
  Work& w = start();
  const NodeTables& nodes = tables().nodes;
  StressTables& st = tables().st;
  LD = 13;
  w.IOC(4) = 1;
  w.IOC(7) = 1;
  st.stressFactor = 1.0f;
  DC0845(w, nodes, st, FacePoint{1, 2, 0, 0, 0, 0, 0}, 1, 1, 0, 0, 1.0f);
  DC0845(w, nodes, st, FacePoint{1, 2, 0, 0, 0, 0, 0}, 1, 1, 1, 0, 1.0f);
  const auto& l = units::listing().lines();
  ASSERT_EQ(l.size(), 11u);
  EXPECT_EQ(l[2].substr(0, 4), " AS=");
  EXPECT_EQ(l[4].substr(0, 8), " TANALF=");
  EXPECT_EQ(l[4].substr(l[4].size() - 9), " SIGN= 1.");
  EXPECT_EQ(units::plot().lines().size(), 1u);
}

TEST_F(FacePoints, StressesBeyondTheRealRangeAbandonTheProblemAtThePoint) {
  Work& w = start();
  const NodeTables& nodes = tables().nodes;
  StressTables& st = tables().st;
  LD = 13;
  w.IOC(4) = 1;
  st.stressFactor = 1.0f;
  // Finite face stresses whose half difference overflows.
  const FacePoint f{3.0e38f, -3.0e38f, 0, 0, 0, 0, 0};
  EXPECT_FALSE(principalAtPoint(f, 1.0f).finite);
  EXPECT_TRUE(DC0845(w, nodes, st, FacePoint{1, 2, 0, 0, 0, 0, 0}, 0, 0, 0, 14, 1000.0f));
  EXPECT_FALSE(DC0845(w, nodes, st, f, 0, 0, 1, 14, 1000.0f));
  EXPECT_EQ(rcb.status, 1);
  EXPECT_EQ(st.PRINSTFILLED(4), 0);
  EXPECT_TRUE(units::plot().lines().empty());
  ASSERT_EQ(units::listing().lines().size(), 1u);
  EXPECT_EQ(units::listing().lines()[0],
            " CANTILEVER 21 AT ITS BASE, ELEVATION  1000.00: THE PRINCIPAL STRESSES AT THE DOWNSTREAM FACE ARE NOT "
            "FINITE NUMBERS, SO THE PROBLEM IS ABANDONED.");
}

}  // namespace
}  // namespace korva::link8
