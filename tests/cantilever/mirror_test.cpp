// The same dam described two ways: a cylinder in a V canyon, equal on both
// sides, worked as nonsymmetric and as symmetric. Mirror cantilevers (21
// and 19, 22 and 18, ...) of the nonsymmetric run carry the same
// geometry, radial, initial-load, abutment and eccentricity records and opposite
// tangential deflections and twists; the symmetric run's cantilevers carry
// the nonsymmetric run's records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "arch/link4_driver.h"
#include "cantilever/link3_driver.h"
#include "cantilever_fixtures.h"
#include "geometry/link1_driver.h"

using namespace korva;
using namespace korva::link3;
using namespace korva::link3::fixtures;

namespace {

std::map<int32_t, CantileverRecords> run(const std::string& deck) {
  std::map<int32_t, CantileverRecords> byNumber;
  EXPECT_TRUE(loadDeckProblem(test::readDeck(deck)));
  link1::DCGEO3(test::problem());
  link4::DC0400(test::problem());
  link3::DC0300(test::problem());
  EXPECT_NE(rcb.problem, 9898) << deck;
  CantileverPart part = readCantileverPart(units::tape(4));
  EXPECT_EQ(part.fault, "") << deck;
  for (const CantileverRecords& r : part.cantilevers) byNumber[r.lead.number] = r;
  return byNumber;
}

// a and b equal to within single-precision rounding of sums of mirrored
// terms; sign -1 compares a with -b.
void near(float a, float b, float sign, const std::string& what) {
  const float scale = std::max(std::fabs(a), std::fabs(b));
  EXPECT_LE(std::fabs(a - sign * b), 2e-5f * scale + 1e-30f) << what << ": " << a << " " << b;
}

void sameRecords(const CantileverRecords& a, const CantileverRecords& b, float tangentialSign,
                 const std::string& what) {
  ASSERT_EQ(a.lead.c, b.lead.c) << what;
  ASSERT_EQ(a.lead.MREAL(), b.lead.MREAL()) << what;
  const int n = a.lead.c, m = a.lead.MREAL();
  for (int k = 1; k <= m; ++k) {
    near(a.geometry.ZI1(k), b.geometry.ZI1(k), 1.0f, what + " I");
    near(a.geometry.T(k), b.geometry.T(k), 1.0f, what + " thickness");
    near(a.geometry.UTAN(k), b.geometry.UTAN(k), 1.0f, what + " upstream slope");
    near(a.geometry.DTANG(k), b.geometry.DTANG(k), 1.0f, what + " downstream slope");
  }
  for (int k = 1; k <= n * n; ++k) {
    near(a.radial.TDR(k), b.radial.TDR(k), 1.0f, what + " TDR");
    near(a.radial.TM(k), b.radial.TM(k), 1.0f, what + " TM");
    near(a.tangential.TDTAN(k), b.tangential.TDTAN(k), tangentialSign, what + " TDTAN");
    near(a.tangential.TDTST(k), b.tangential.TDTST(k), tangentialSign, what + " TDTST");
    near(a.tangential.TTECC(k), b.tangential.TTECC(k), 1.0f, what + " TTECC");
    near(a.tangential.TH(k), b.tangential.TH(k), 1.0f, what + " TH");
  }
  for (int k = 1; k <= n; ++k) near(a.initial.DR(k), b.initial.DR(k), 1.0f, what + " initial deflection");
  for (int k = 1; k <= m; ++k) {
    near(a.initial.TW(k), b.initial.TW(k), 1.0f, what + " weight");
    near(a.initial.ZMC(k), b.initial.ZMC(k), 1.0f, what + " moment for stresses");
    near(a.initial.P(k), b.initial.P(k), 1.0f, what + " upstream pressure");
  }
  near(a.abutment.S0, b.abutment.S0, 1.0f, what + " initial base shear");
  near(a.abutment.F, b.abutment.F, 1.0f, what + " factor");
  for (int k = 1; k <= n; ++k) {
    near(a.abutment.BASEM(k), b.abutment.BASEM(k), 1.0f, what + " base moment");
    near(a.abutment.BASEV(k), b.abutment.BASEV(k), 1.0f, what + " base shear");
    near(a.thrusts.BASEH(k), b.thrusts.BASEH(k), 1.0f, what + " base thrust");
  }
}

}  // namespace

TEST(Mirror, EqualSidesGiveMirroredCantileverRecords) {
  const auto unsym = run("v_canyon_unsymmetric.dat");
  ASSERT_EQ(unsym.size(), 7u);
  for (int k = 1; k <= 3; ++k) {
    sameRecords(unsym.at(20 + k), unsym.at(20 - k), -1.0f,
                "cantilevers " + std::to_string(20 + k) + "/" + std::to_string(20 - k));
  }
  const auto sym = run("v_canyon_symmetric.dat");
  ASSERT_EQ(sym.size(), 4u);
  for (int number = 20; number <= 23; ++number)
    sameRecords(sym.at(number), unsym.at(number), 1.0f, "symmetric " + std::to_string(number));
}
