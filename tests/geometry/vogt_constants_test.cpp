// Vogt's constants of the rock foundation: the worked values at B/A 1 and 4,
// the classical tables of the foundation-deformation constants, the listed
// table, and a B/A and a rock Poisson's ratio that cannot be used.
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

class VogtConstants : public ::testing::Test {
 protected:
  void SetUp() override {
    test::resetEngine();
    foundation = FoundationState{};
  }
  void compute(float ba, float nu, bool divideC4 = false, bool list = false) {
    foundation.BARAT = ba;
    rcb.rockPoisson = nu;
    rcb.mio(23) = divideC4 ? 1 : 0;
    rcb.mio(15) = list ? 1 : 0;
    DC0206();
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
  for (const auto& w : cases) {
    SCOPED_TRACE(testing::Message() << "B/A " << w.ba << (w.divideC4 ? " C4 divided" : ""));
    compute(w.ba, 0.2f, w.divideC4);
    EXPECT_EQ(rcb.status, 0);
    for (int k = 1; k <= 6; ++k) EXPECT_NEAR(foundation.C(k), w.c[k - 1], 0.0005f) << "C" << k;
  }
}

// The classical tables at B/A = 1 (Poisson's ratio 0.2): rotation under
// moment (ALFA PRIME, C1), rotation under twist (DELTA PRIME, C2),
// deflection under thrust (BETA PRIME, C3), deflection under shear (GAMA
// PRIME, C5) and the cross term (ALFA D PRIME, C6). The tables are read to
// the second decimal: half a unit of it covers their rounding.
TEST_F(VogtConstants, AgreeWithClassicalTablesAtSquareContact) {
  compute(1.0f, 0.2f);
  EXPECT_NEAR(foundation.C(1), 4.32f, 0.005f);
  EXPECT_NEAR(foundation.C(2), 4.65f, 0.005f);
  EXPECT_NEAR(foundation.C(3), 0.62f, 0.005f);
  EXPECT_NEAR(foundation.C(5), 1.02f, 0.005f);
  EXPECT_NEAR(foundation.C(6), 0.345f, 0.005f);
  // At B/A = 1 the cross term has the closed form (1 - nu - 2 nu^2) 3/(2 pi).
  EXPECT_NEAR(foundation.C(6), 0.72 * 3.0 / (2.0 * 3.14159265358979), 2e-6);
}

// Without a Poisson's ratio the shear terms reduce to F2 alone: at B/A = 2
// the arguments B/2A of C3 and 2A/B of C4 meet, so C3 and C4 agree; and
// the twist term is its first polynomial at u = 1.
TEST_F(VogtConstants, PoissonRatioZero) {
  compute(2.0f, 0.0f);
  EXPECT_EQ(foundation.C(3), foundation.C(4));
  EXPECT_NEAR(foundation.C(2), 0.06366198 * (90.0 - 24.0 + 5.0 - 0.375 + 0.08037143), 1e-5);
  compute(2.0f, 0.2f);
  EXPECT_GT(foundation.C(4), foundation.C(3));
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

TEST_F(VogtConstants, BaRatioThatIsNotPositive) {
  for (float ba : {0.0f, -2.0f, std::nanf("")}) {
    SCOPED_TRACE(ba);
    SetUp();
    for (int k = 1; k <= 6; ++k) foundation.C(k) = 7.0f;
    compute(ba, 0.2f);
    EXPECT_EQ(rcb.status, 99);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(foundation.C(k), 7.0f);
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
