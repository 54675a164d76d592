// Stresses on the faces: the linear distribution over a trapezoidal
// cantilever section and a rectangular arch section integrates back to the
// force and moment; the face-parallel stress and TZY of a face element;
// the extreme of the rock-plane parabola.
#include "stress/face_stresses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "stress/stress_state.h"
#include "stress_fixtures.h"

namespace korva::link8 {
namespace {

using fixtures::applyLayout;
using fixtures::D;
using fixtures::fillSections;
using fixtures::resetAll;
using fixtures::twoArches;

// A horizontal section of thickness t whose width runs linearly from bu at
// the upstream face to bd at the downstream face: area, distance of the
// centre of gravity from the upstream face, and moment of inertia about it,
// by integration.
struct Trapezoid {
  double t, bu, bd;
  double width(double y) const { return bu + (bd - bu) * y / t; }
  template <class F>
  double integrate(F f) const {
    const int n = 20000;
    double s = 0.0;
    for (int k = 0; k < n; ++k) {
      const double y = (k + 0.5) * t / n;
      s += f(y) * width(y) * t / n;
    }
    return s;
  }
  double area() const {
    return integrate([](double) { return 1.0; });
  }
  double lg() const {
    return integrate([](double y) { return y; }) / area();
  }
  double inertia() const {
    const double g = lg();
    return integrate([g](double y) { return (y - g) * (y - g); });
  }
};

TEST(FaceStresses, CantileverStressesIntegrateBackToWeightAndMoment) {
  struct Case {
    const char* what;
    Trapezoid z;
    float cw, m;
  } cases[] = {
      {"no moment", {30.0, 1.0, 1.3}, 4.0e5f, 0.0f},
      {"no weight", {30.0, 1.0, 1.3}, 0.0f, 2.5e6f},
      {"moment bending upstream in compression", {45.0, 1.1, 0.8}, 9.0e5f, 6.0e6f},
      {"moment of the other sign", {12.0, 1.0, 1.0}, 2.0e5f, -8.0e5f},
  };
  for (const Case& c : cases) {
    resetAll();
    NodeTables& nodes = test::problem().nodes;
    const SharedWords& shared = test::problem().shared;
    StressTables& st = test::problem().st;
    applyLayout(nodes, twoArches());
    fillSections(nodes, st);
    const int32_t j = nodes.MCTL1(13) + 1;
    st.ZT(j) = static_cast<float>(c.z.t);
    st.ZA(j) = static_cast<float>(c.z.area());
    st.ZLG(j) = static_cast<float>(c.z.lg());
    st.ZI(j) = static_cast<float>(c.z.inertia());
    st.CWT(j) = c.cw;
    st.TRBM(j) = c.m;
    DT0817(OptionDigits{}, nodes, shared, st);
    // Compression positive; M positive compresses the upstream face.
    const double su = D(st.CSUS(j)), sd = D(st.CSDS(j)), g = c.z.lg();
    auto sigma = [&](double y) { return su + (sd - su) * y / c.z.t; };
    const double force = c.z.integrate(sigma);
    const double moment = c.z.integrate([&](double y) { return sigma(y) * (g - y); });
    const double scale = 1.0 + std::fabs(D(c.cw)) + std::fabs(D(c.m)) / c.z.t;
    EXPECT_NEAR(force, D(c.cw), 2e-5 * scale) << c.what;
    EXPECT_NEAR(moment, D(c.m), 2e-5 * scale * c.z.t) << c.what;
  }
}

TEST(FaceStresses, ArchStressesOfARectangle) {
  resetAll();
  NodeTables& nodes = test::problem().nodes;
  const SharedWords& shared = test::problem().shared;
  StressTables& st = test::problem().st;
  applyLayout(nodes, twoArches());
  fillSections(nodes, st);
  const float h[] = {5.0e5f, 0.0f, 7.0e5f}, m[] = {0.0f, 3.0e6f, -2.0e6f};
  for (int s = 1; s <= 3; ++s) {
    st.AH(s, 1) = h[s - 1];
    st.AM(s, 1) = m[s - 1];
  }
  DT0817(OptionDigits{}, nodes, shared, st);
  for (int s = 1; s <= 3; ++s) {
    const double t = D(st.UCT(nodes.MCTL1(cantileverUnderStation(nodes, 1, s)) + 1));
    EXPECT_NEAR(D(st.ASUS(s, 1)), D(h[s - 1]) / t + 6.0 * D(m[s - 1]) / (t * t), 0.05) << s;
    EXPECT_NEAR(D(st.ASDS(s, 1)), D(h[s - 1]) / t - 6.0 * D(m[s - 1]) / (t * t), 0.05) << s;
  }
}

// A face element leaning by phi from the vertical carries the pressure p
// on the face and no shear along it, and the stress sf parallel to it.
// Turned to the horizontal plane it gives the vertical stress and the
// radial shear; the face-parallel formulas must turn them back.
TEST(FaceStresses, FaceParallelStressAndRadialShearOfAFaceElement) {
  const double phis[] = {0.0, 0.1, 0.35, 0.6};
  for (double tanphi : phis) {
    resetAll();
    NodeTables& nodes = test::problem().nodes;
    const SharedWords& shared = test::problem().shared;
    StressTables& st = test::problem().st;
    applyLayout(nodes, twoArches());
    fillSections(nodes, st);
    const double phi = std::atan(tanphi), sf = 3000.0, p = 1200.0;
    const double c = std::cos(phi), s = std::sin(phi);
    const double sz = sf * c * c + p * s * s;  // vertical stress
    const double tzy = (sf - p) * s * c;       // shear on the horizontal plane
    const int32_t j = nodes.MCTL1(13) + 1;
    st.SUS(j) = st.SDS(j) = static_cast<float>(tanphi);
    st.ZBETA(j) = 0.0f;
    st.PU(j) = st.PD(j) = static_cast<float>(p);
    // CW alone, T = LG = 2 and AC = 1: both faces get CW.
    st.ZA(j) = 1.0f;
    st.ZLG(j) = 1.0f;
    st.ZT(j) = 2.0f;
    st.TRBM(j) = 0.0f;
    st.CWT(j) = static_cast<float>(sz);
    DT0817(OptionDigits{}, nodes, shared, st);
    EXPECT_NEAR(D(st.CSPFUS(j)), sf, 1e-2) << tanphi;
    EXPECT_NEAR(D(st.CSPFDS(j)), sf, 1e-2) << tanphi;
    EXPECT_NEAR(D(st.TZYD(j)), tzy, 1e-2) << tanphi;
    if (tanphi == 0.0) {
      EXPECT_FLOAT_EQ(st.CSPFUS(j), st.CSUS(j));
    }
  }
}

double parabolaExtreme(double A, double B, double C) {
  // f(t) = B - a t + b t^2 on 0..1, sampled densely.
  const double a = C + 2 * A + 4 * B, b = C + 3 * A + 3 * B;
  double best = B;
  for (int k = 0; k <= 100000; ++k) {
    const double t = k / 100000.0, v = B - a * t + b * t * t;
    if (std::fabs(v) > std::fabs(best)) best = v;
  }
  return best;
}

TEST(FaceStresses, ParabolaExtremeAgainstDenseSampling) {
  EXPECT_FLOAT_EQ(DC0846(0.0f, 0.0f, -6.0f * 40.0f), 60.0f);  // 1.5 times the mean
  EXPECT_FLOAT_EQ(DC0846(10.0f, 0.0f, 0.0f), 10.0f);
  EXPECT_FLOAT_EQ(DC0846(-7.0f, 7.0f, 0.0f), 7.0f);   // a tie takes B
  EXPECT_FLOAT_EQ(DC0846(4.0f, -1.0f, -9.0f), 4.0f);  // C + 3A + 3B = 0
  std::mt19937 gen(846);
  std::uniform_real_distribution<float> v(-500.0f, 500.0f);
  for (int k = 0; k < 500; ++k) {
    const float A = v(gen), B = v(gen), C = 6.0f * v(gen);
    const double want = parabolaExtreme(D(A), D(B), D(C));
    EXPECT_NEAR(D(DC0846(A, B, C)), want, 1e-3 * (1.0 + std::fabs(want))) << A << " " << B << " " << C;
  }
}

TEST(FaceStresses, TopArchAbutmentShearIsTheParabolaOfTheMeanShear) {
  resetAll();
  NodeTables& nodes = test::problem().nodes;
  const SharedWords& shared = test::problem().shared;
  StressTables& st = test::problem().st;
  applyLayout(nodes, twoArches());
  fillSections(nodes, st);
  st.AV(1, 1) = 3000.0f;
  st.AV(5, 1) = -1200.0f;
  DT0817(OptionDigits{}, nodes, shared, st);
  EXPECT_FLOAT_EQ(st.TXYM(1, 2), DC0846(0.0f, 0.0f, 6.0f * 3000.0f / 20.0f));
  EXPECT_FLOAT_EQ(st.TXYM(1, 1), -(-1200.0f * 1.5f / 20.0f));
}

}  // namespace
}  // namespace korva::link8
