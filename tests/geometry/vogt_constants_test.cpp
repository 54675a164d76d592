// Vogt's constants of the rock foundation: the worked values at B/A 1 and 4,
// the classical tables of the foundation-deformation constants, every
// constant against an extended-precision evaluation, the listed table, and a
// B/A and a rock Poisson's ratio that cannot be used.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/run_control.h"
#include "common/units.h"
#include "geometry/link1_common.h"
#include "geometry/vogt_constants.h"
#include "geometry_fixtures.h"

namespace korva::link1 {
namespace {

using fixtures::listed;
using fixtures::listing;

class VogtConstants : public fixtures::Link1Test {
 protected:
  void SetUp() override {
    start();
  }
  void compute(float ba, float nu, bool divideC4 = false, bool list = false) {
    w.foundation.BARAT = ba;
    rcb.rockPoisson = nu;
    rcb.mio(23) = divideC4 ? 1 : 0;
    rcb.mio(15) = list ? 1 : 0;
    DC0206(w.foundation);
  }
};

struct Worked {
  float ba;
  bool divideC4;
  float c[6];
};

// The worked values are given to three decimals.
TEST_F(VogtConstants, WorkedValuesAtPoissonPointTwo) {
  const Worked cases[] = {
      {1.0f, false, {4.320f, 4.654f, 0.624f, 1.379f, 1.022f, 0.344f}},
      {1.0f, true, {4.320f, 4.654f, 0.624f, 0.689f, 1.022f, 0.344f}},
      {4.0f, false, {5.153f, 5.906f, 1.248f, 0.715f, 1.767f, 0.550f}},
      {4.0f, true, {5.153f, 5.906f, 1.248f, 1.430f, 1.767f, 0.550f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "B/A " << c.ba << (c.divideC4 ? " C4 divided" : ""));
    compute(c.ba, 0.2f, c.divideC4);
    EXPECT_EQ(rcb.status, 0);
    for (int k = 1; k <= 6; ++k) EXPECT_NEAR(w.foundation.C(k), c.c[k - 1], 0.0005f) << "C" << k;
  }
}

// The step on foundation values of its own, the engine not reset: each
// takes the constants of its own B/A, and the other is not touched.
TEST(VogtConstantsOfAValue, EachFoundationValueTakesItsOwnConstants) {
  rcb.status = 0;
  rcb.rockPoisson = 0.2f;
  rcb.mio(15) = 0;
  rcb.mio(23) = 0;
  FoundationState square, oblong;
  square.BARAT = 1.0f;
  oblong.BARAT = 4.0f;
  DC0206(square);
  EXPECT_EQ(rcb.status, 0);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(oblong.C(k), 0.0f) << "C" << k;
  DC0206(oblong);
  EXPECT_EQ(rcb.status, 0);
  const float squareC[6] = {4.320f, 4.654f, 0.624f, 1.379f, 1.022f, 0.344f};
  const float oblongC[6] = {5.153f, 5.906f, 1.248f, 0.715f, 1.767f, 0.550f};
  for (int k = 1; k <= 6; ++k) {
    EXPECT_NEAR(square.C(k), squareC[k - 1], 0.0005f) << "C" << k;
    EXPECT_NEAR(oblong.C(k), oblongC[k - 1], 0.0005f) << "C" << k;
  }
  EXPECT_EQ(square.BARAT, 1.0f);
}

// The classical tables at B/A = 1 (Poisson's ratio 0.2): rotation under
// moment (ALFA PRIME, C1), rotation under twist (DELTA PRIME, C2),
// deflection under thrust (BETA PRIME, C3), deflection under shear (GAMA
// PRIME, C5) and the cross term (ALFA D PRIME, C6). The tables are read to
// the second decimal: half a unit of it covers their rounding.
TEST_F(VogtConstants, AgreeWithClassicalTablesAtSquareContact) {
  compute(1.0f, 0.2f);
  EXPECT_NEAR(w.foundation.C(1), 4.32f, 0.005f);
  EXPECT_NEAR(w.foundation.C(2), 4.65f, 0.005f);
  EXPECT_NEAR(w.foundation.C(3), 0.62f, 0.005f);
  EXPECT_NEAR(w.foundation.C(5), 1.02f, 0.005f);
  EXPECT_NEAR(w.foundation.C(6), 0.345f, 0.005f);
  // At B/A = 1 the cross term has the closed form (1 - nu - 2 nu^2) 3/(2 pi).
  EXPECT_NEAR(w.foundation.C(6), 0.72 * 3.0 / (2.0 * 3.14159265358979), 2e-6);
}

// Without a Poisson's ratio the shear terms reduce to F2 alone: at B/A = 2
// the arguments B/2A of C3 and 2A/B of C4 meet, so C3 and C4 agree; and
// the twist term is its first polynomial at u = 1.
TEST_F(VogtConstants, PoissonRatioZero) {
  compute(2.0f, 0.0f);
  EXPECT_EQ(w.foundation.C(3), w.foundation.C(4));
  EXPECT_NEAR(w.foundation.C(2), 0.06366198 * (90.0 - 24.0 + 5.0 - 0.375 + 0.08037143), 1e-5);
  compute(2.0f, 0.2f);
  EXPECT_GT(w.foundation.C(4), w.foundation.C(3));
}

TEST_F(VogtConstants, ListedTable) {
  compute(1.0f, 0.2f, true, true);
  EXPECT_TRUE(listed(std::string(45, ' ') + "TABULATION OF VOGTS CONSTANTS"));
  EXPECT_TRUE(listed(" B/A=  1.000000"));
  EXPECT_TRUE(listed(" POISSONS RATIO FOR THE ROCK= 0.20"));
  const std::string lead(24, ' ');
  EXPECT_TRUE(listed(lead + "C1= 4.3200 USED IN THE COMPUTATION OF ALFA  PRIME  (X=  1.0)  SEE FIG. 5"));
  EXPECT_TRUE(listed(lead + "C2= 4.6537 USED IN THE COMPUTATION OF DELTA PRIME  (X=  0.5)  SEE FIG. 8"));
  // The C4 line shows 2A/B although C4 was divided by it.
  EXPECT_TRUE(listed(lead + "C4= 0.6894 USED IN THE COMPUTATION OF GAMA C PRIME (X= 2.000)  SEE FIG. 7"));
  EXPECT_TRUE(listed(lead + "C6= 0.3438 USED IN THE COMPUTATION OF ALFA D PRIME (X=  1.0)  SEE FIG. 9"));

  units::listing().clearLines();
  compute(1.0f, 0.2f, false, false);
  EXPECT_TRUE(listing().empty());
}

// The factor functions in extended precision, as the closed forms give
// them: near B/A = 30 the terms of F1 cancel from some 5E+07 to a result
// near 1, which extended precision still resolves to some eleven digits.
namespace reference {
using R = long double;
const R kPi = 3.14159265358979323846264338327950288L;
R edge(R x, R s) { return x * std::log((1 + s) / x); }
R F1(R x) {
  const R s = std::sqrt(1 + x * x);
  return 24 / kPi *
         ((s * (3 - 14 * x * x - 2 * x * x * x * x) + 15 * x * x * x + 2 * x * x * x * x * x - 3) / (15 * x) +
          edge(x, s));
}
R F2(R x) {
  const R s = std::sqrt(1 + x * x);
  return 2 / kPi * (std::log(x + s) + edge(x, s) - (s * s * s - 1 - x * x * x) / (3 * x));
}
R F3(R x) {
  const R s = std::sqrt(1 + x * x);
  return 2 / kPi * (edge(x, s) - (s * (2 * x * x - 1) - 2 * x * x * x + 1) / (3 * x));
}
R F4(R x) {
  return 1 -
         1 / (2 * kPi) *
             (4 * (x * x + 1) * std::atan(1 / x) - 3 * x - x * x * x * std::log1p(1 / (x * x)) + std::log1p(x * x) / x);
}
R F5(R x, R nu) {
  const R u = 1 / x, a = 24 * u, b = 5 * u * u, c = 0.375L * u * u * u * u, d = 0.08037143L * u * u * u * u * u * u;
  return 0.2L / kPi *
         ((90 - a + b - c + d) + nu * (90 - 2 * a + 3 * b - 5 * c + 7 * d) - nu * nu * (a - 2 * b + 4 * c - 6 * d));
}
// C1 to C6 of B/A x and Poisson's ratio nu.
std::vector<R> constants(R x, R nu, bool divideC4) {
  const R k1 = 1 - nu * nu, k2 = 1 - nu - 2 * nu * nu, k3 = nu + nu * nu, h = x / 2, i = 1 / h;
  const R c4 = k1 * F2(i) + k3 * F3(i);
  return {k1 * F1(x), F5(h, nu), k1 * F2(h), divideC4 ? c4 / i : c4, k1 * F2(x) + k3 * F3(x), k2 * F4(x)};
}
}  // namespace reference

// Over the shapes the contact areas give (B/A 1 to 30) and the rocks'
// Poisson's ratios (0.1 to 0.35), each stored constant is its value rounded
// once to single precision: within one unit of its last place.
TEST_F(VogtConstants, EachConstantIsItsValueRoundedOnce) {
  for (int i = 0; i <= 116; ++i) {
    const float ba = 1.0f + 0.25f * (float)i;
    for (float nu : {0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.35f})
      for (bool divide : {false, true}) {
        compute(ba, nu, divide);
        const std::vector<reference::R> want = reference::constants(ba, nu, divide);
        for (int k = 1; k <= 6; ++k) {
          const float v = (float)want[(size_t)(k - 1)];
          const float ulp = std::nextafter(std::fabs(v), INFINITY) - std::fabs(v);
          EXPECT_LE(std::fabs(w.foundation.C(k) - v), ulp) << "B/A " << ba << ", nu " << nu << ", C" << k;
        }
      }
  }
}

// Two dams whose contact areas give B/A 28.187178 and 28.187153 have the
// same constants to the four decimals listed (C1 5.4487 at Poisson's ratio
// 0.2).
TEST_F(VogtConstants, DamsOfNearlyEqualShapeListEqualConstants) {
  std::vector<std::string> tables[2];
  const float shapes[2] = {28.187178f, 28.187153f};
  for (int d = 0; d < 2; ++d) {
    SetUp();
    compute(shapes[d], 0.2f, false, true);
    for (const std::string& l : listing())
      if (l.find("USED IN THE COMPUTATION OF") != std::string::npos) tables[d].push_back(l);
  }
  ASSERT_EQ(tables[0].size(), 6u);
  EXPECT_EQ(tables[1], tables[0]);
  EXPECT_EQ(tables[0][0].substr(24, 10), "C1= 5.4487");
}

TEST_F(VogtConstants, BaRatioThatIsNotPositive) {
  for (float ba : {0.0f, -2.0f, std::nanf("")}) {
    SCOPED_TRACE(ba);
    SetUp();
    for (int k = 1; k <= 6; ++k) w.foundation.C(k) = 7.0f;
    compute(ba, 0.2f);
    EXPECT_EQ(rcb.status, 99);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(w.foundation.C(k), 7.0f);
    ASSERT_EQ(listing().size(), 1u);
    EXPECT_NE(listing()[0].find("VOGTS CONSTANTS CANNOT BE COMPUTED"), std::string::npos);
  }
}

// A Poisson's ratio far outside any rock (one no card can give any more)
// leaves constants that are no numbers: refused before they are listed.
TEST_F(VogtConstants, PoissonRatioFarOutsideAnyRock) {
  compute(2.0f, -1.0e38f, false, true);
  EXPECT_EQ(rcb.status, 99);
  ASSERT_EQ(listing().size(), 1u);
  EXPECT_NE(listing()[0].find(" VOGTS CONSTANT C1 IS NOT A FINITE NUMBER FOR B/A="), std::string::npos);
}

}  // namespace
}  // namespace korva::link1
