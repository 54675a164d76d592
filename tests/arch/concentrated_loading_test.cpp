// Concentrated unit loading: the half solutions against a straight
// cantilever of two segments (closed forms of beam theory, abutment
// movement through the abutment constants), the abutment loads, the
// crown load shared by the two halves, and the load loop DC0421 with the
// order and number of its load records.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "arch/arch_constants.h"
#include "arch/arch_control.h"
#include "arch/arch_fixtures.h"
#include "arch/arch_input.h"
#include "arch/arch_stations.h"
#include "arch/crown_equations.h"
#include "arch/load_loops.h"
#include "common/run_control.h"
#include "common/units.h"
#include "tapes/unit_load_tape.h"
#include "test_support.h"

namespace korva::link4 {
namespace {

using fixtures::expectedLoads;
using fixtures::fillCircleHalf;
using fixtures::Header;
using fixtures::readBack;

// A straight cantilever along x: segment 1 (abutment side) of length a,
// segment 2 of length b, bending stiffness EI, axial flexibility per foot
// f. Constants of a segment are referred to its crown-side end.
constexpr double a = 2.0, b = 1.0, EI = 6.0e6, f = 1.0e-8;
constexpr double alfa = 4.0e-9, alfa2 = 1.0e-9, beta = 3.0e-9, gamma = 5.0e-9;

void fillBeam(Work& w, int side) {
  namespace z = zdat;
  const double len[2] = {a, b};
  for (int j = 1; j <= 2; ++j) {
    const double L = len[j - 1];
    auto set = [&](int k, double v) { w.stations.table(side, k)(j) = static_cast<float>(v); };
    set(z::A1, L / EI);
    set(z::C1, L * L / (2.0 * EI));
    set(z::C2, L * L * L / (3.0 * EI));
    set(z::B3, L * f);
    set(z::XSEC, L);
    set(z::CSEC, 1.0);
    set(z::D1RU, 1.0e-3 * j);
    set(z::D2RU, 2.0e-3 * j);
    set(z::D3RU, 3.0e-3 * j);
    set(z::RUML, 100.0 * j);
    set(z::RUHL, 10.0 * j);
    set(z::RUVL, 1.0 * j);
  }
  HalfArchTotals& T = side == 0 ? w.totalsL : w.totalsR;
  const double at[2] = {a, a + b};
  for (int j = 1; j <= 2; ++j) {
    const double L = at[j - 1];
    T.A1T(j) = static_cast<float>(L / EI);
    T.C1T(j) = static_cast<float>(L * L / (2.0 * EI));
    T.C2T(j) = static_cast<float>(L * L * L / (3.0 * EI));
    T.B3T(j) = static_cast<float>(L * f);
    T.XAP(j) = static_cast<float>(L);
    T.COSA(j) = 1.0f;
  }
  // Abutment terms with the crown at X = a + b, Y = 0, S = 0, C = 1 (the
  // right half's 6 to 8 with the opposite sign).
  const float s = side == 0 ? 1.0f : -1.0f;
  T.TS(1) = 0.0f;
  T.TS(2) = static_cast<float>(-beta);
  T.TS(3) = 0.0f;
  T.TS(6) = s * static_cast<float>(alfa * (a + b) + alfa2);
  T.TS(7) = 0.0f;
  T.TS(8) = s * static_cast<float>(gamma + alfa2 * (a + b));
  for (int p = 1; p <= 3; ++p) (side == 0 ? w.stations.STATNL : w.stations.STATNR)(p) = 10.0f * p + side;
  (side == 0 ? w.stations.NL : w.stations.NR) = 2;
  link4::ArchInput& in = w.input;
  (side == 0 ? in.ABALFL : in.ABALFR) = static_cast<float>(alfa);
  (side == 0 ? in.ABAL2L : in.ABAL2R) = static_cast<float>(alfa2);
  (side == 0 ? in.ABBETL : in.ABBETR) = static_cast<float>(beta);
  (side == 0 ? in.ABGAML : in.ABGAMR) = static_cast<float>(gamma);
  (side == 0 ? w.summaryL.SINW : w.summaryR.SINW) = 0.6f;
  (side == 0 ? w.summaryL.COSW : w.summaryR.COSW) = 0.8f;
}

void expectNear(double got, double want, const char* what) {
  EXPECT_NEAR(got, want, 2e-6 * std::fabs(want) + 1e-12) << what;
}

class ConcentratedHalf : public fixtures::Link4Test {
 protected:
  void SetUp() override {
    start();
    rcb.isym = 0;
    fillBeam(w, 0);
    fillBeam(w, 1);
  }
  void markRight() {
    for (int p = 1; p <= 3; ++p) w.totalsR.ZM(p) = w.totalsR.D2(p) = 7.0f;
    w.summaryR.ZMA = 7.0f;
  }
};

// A radial load at the free end of the cantilever: moments of the statics,
// deflections of beam theory, crown terms with the yielding abutment.
TEST_F(ConcentratedHalf, CrownRadialLoadIsABeamWithAYieldingAbutment) {
  markRight();
  int32_t I = 3, J = 1;
  DC0419(w, I, J);
  EXPECT_EQ(rcb.status, 1);
  EXPECT_EQ(w.currentLoad.LN, 20);
  EXPECT_EQ(w.currentLoad.LT, 1);
  EXPECT_EQ(w.currentLoad.LSTAT, 30.0f);
  EXPECT_EQ(IABFOR(), 0);
  const double P = 500.0, l = a + b;
  expectNear(w.totalsL.ZM(1), P * l, "moment at the abutment");
  expectNear(w.totalsL.ZV(1), P, "shear at the abutment");
  expectNear(w.totalsL.ZM(2), P * b, "moment at point 2");
  EXPECT_EQ(w.totalsL.ZH(1), 0.0f);
  expectNear(w.totalsL.D1(2), P * (a * b + a * a / 2.0) / EI, "slope at point 2");
  expectNear(w.totalsL.D2(2), P * (a * a * a / 3.0 + a * a * b / 2.0) / EI, "deflection at point 2");
  expectNear(w.totalsL.D1(3), P * l * l / (2.0 * EI), "slope at the crown");
  expectNear(w.totalsL.D2(3), P * l * l * l / (3.0 * EI), "deflection at the crown");
  // The abutment turns by alfa M + alfa2 V and moves by alfa2 M + gamma V.
  const double M = P * l, V = P;
  const double theta = alfa * M + alfa2 * V, rho = alfa2 * M + gamma * V;
  expectNear(w.summaryL.D1C, P * l * l / (2.0 * EI) + theta, "crown term 1");
  expectNear(w.summaryL.D2C, P * l * l * l / (3.0 * EI) + theta * l + rho, "crown term 2");
  EXPECT_EQ(w.crown.CD1, w.summaryL.D1C);
  EXPECT_EQ(w.crown.CD2, w.summaryL.D2C);
  EXPECT_EQ(w.crown.CD3, w.summaryL.D3C);
  // The crown half-load is kept for the right half; the right half stays.
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(w.currentLoad.TD2L(k), w.totalsL.D2(k + 1));
    EXPECT_EQ(w.currentLoad.TZML(k), w.totalsL.ZM(k));
  }
  EXPECT_EQ(w.totalsR.ZM(1), 7.0f);
  EXPECT_EQ(w.summaryR.ZMA, 7.0f);
  // The note on the listing, on every call.
  const auto& lines = units::listing().lines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[lines.size() - 1], std::string(10, ' ') + "CONCENTRATED UNIT LOADING IS BEING USED");
  EXPECT_EQ(lines[lines.size() - 2], "");
}

// A load inside the half: the stretch towards the crown moves rigidly and
// carries nothing; the other half is cleared.
TEST_F(ConcentratedHalf, InnerLoadLeavesTheCrownSideRigid) {
  markRight();
  int32_t I = 2, J = 1;
  DC0419(w, I, J);
  EXPECT_EQ(w.currentLoad.LN, 21);
  EXPECT_EQ(w.currentLoad.LSTAT, 20.0f);
  const double P = 1000.0;
  EXPECT_EQ(w.totalsL.ZM(2), 0.0f);
  EXPECT_EQ(w.totalsL.ZV(2), 0.0f);
  expectNear(w.totalsL.ZM(1), P * a, "moment at the abutment");
  expectNear(w.totalsL.D2(2), P * a * a * a / (3.0 * EI), "deflection under the load");
  expectNear(w.totalsL.D1(3), w.totalsL.D1(2), "slope at the crown");
  expectNear(w.totalsL.D2(3), P * a * a * a / (3.0 * EI) + P * a * a / (2.0 * EI) * b, "crown deflection");
  for (int p = 1; p <= 3; ++p) {
    EXPECT_EQ(w.totalsR.ZM(p), 0.0f);
    EXPECT_EQ(w.totalsR.D2(p), 0.0f);
  }
  EXPECT_EQ(w.summaryR.ZMA, 0.0f);

  // Tangential: a thrust of -P; the axial flexibility of the running
  // totals gives the tangential deflection.
  J = 2;
  DC0419(w, I, J);
  expectNear(w.totalsL.ZH(1), -P, "thrust at the abutment");
  expectNear(w.totalsL.D3(2), -(-P) * a * f, "tangential deflection");  // -B3T * ZH
}

// The load at point 1 and the load at the abutment give the same results;
// only the load number and the station differ.
TEST_F(ConcentratedHalf, PointOneIsTheAbutmentLoad) {
  struct Case {
    int32_t kwed, J;
    float zm, zh, zv;
  };
  const Case cases[] = {
      {0, 1, 0.0f, 0.0f, 1000.0f},   {0, 2, 0.0f, -1000.0f, 0.0f},   {0, 3, 1000.0f, 0.0f, 0.0f},
      {1, 1, 0.0f, -600.0f, 800.0f}, {1, 2, 0.0f, -800.0f, -600.0f}, {1, 3, 1000.0f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    w.arcon.KWEDL = c.kwed;
    w.currentLoad.LSTAT = -5.0f;
    int32_t I = 0, J = c.J;
    DC0419(w, I, J);
    EXPECT_EQ(w.currentLoad.LN, 23);
    EXPECT_EQ(w.currentLoad.LSTAT, -5.0f);  // an abutment load keeps the last station
    EXPECT_EQ(IABFOR(), 1);
    EXPECT_EQ(IABSID(), 6);
    EXPECT_NEAR(w.totalsL.ZM(1), c.zm, 1e-3f) << c.kwed << " " << c.J;
    EXPECT_NEAR(w.totalsL.ZH(1), c.zh, 1e-3f) << c.kwed << " " << c.J;
    EXPECT_NEAR(w.totalsL.ZV(1), c.zv, 1e-3f) << c.kwed << " " << c.J;
    for (int p = 2; p <= 3; ++p) EXPECT_EQ(w.totalsL.D2(p), 0.0f);
    EXPECT_EQ(w.totalsL.ZM(2), 0.0f);
    const double zm = w.totalsL.ZM(1), zh = w.totalsL.ZH(1), zv = w.totalsL.ZV(1), d2c = w.summaryL.D2C;
    I = 1;
    DC0419(w, I, J);
    EXPECT_EQ(w.currentLoad.LN, 22);
    EXPECT_EQ(w.currentLoad.LSTAT, 10.0f);
    EXPECT_EQ(w.totalsL.ZM(1), zm);
    EXPECT_EQ(w.totalsL.ZH(1), zh);
    EXPECT_EQ(w.totalsL.ZV(1), zv);
    EXPECT_EQ(w.summaryL.D2C, d2c);
  }
  // On the right a tangential force on a wedge abutment turns the other way.
  w.arcon.KWEDR = 1;
  int32_t I = 0, J = 2;
  DC0420(w, I, J);
  EXPECT_EQ(w.currentLoad.LN, 17);
  EXPECT_EQ(IABSID(), 7);
  EXPECT_NEAR(w.totalsR.ZH(1), -800.0f, 1e-3f);
  EXPECT_NEAR(w.totalsR.ZV(1), 600.0f, 1e-3f);
}

// A vertical abutment, and the rotation of direction 4 on any abutment,
// move the whole half rigidly without a force.
TEST_F(ConcentratedHalf, AbutmentMovementsAreRigid) {
  // Radial movement 0.01, tangential -0.01, rotation 0.0001; the half
  // straight, so the angles turned are 0.
  const std::tuple<int32_t, int32_t, float, float, float> cases[] = {
      {1, 1, 0.0f, 0.01f, 0.0f}, {1, 2, 0.0f, 0.0f, -0.01f}, {1, 3, 0.0001f, 0.0f, 0.0f}, {0, 4, 0.0001f, 0.0f, 0.0f}};
  for (const auto& [ivert, j, d1, d2, d3] : cases) {
    w.arcon.IVERTL = ivert;
    int32_t I = 0, J = j;
    DC0419(w, I, J);
    EXPECT_EQ(IABFOR(), 0);
    EXPECT_EQ(w.currentLoad.LT, j);
    for (int p = 1; p <= 3; ++p) {
      EXPECT_EQ(w.totalsL.ZM(p), 0.0f);
      EXPECT_EQ(w.totalsL.ZV(p), 0.0f);
      EXPECT_FLOAT_EQ(w.totalsL.D1(p), d1);
      EXPECT_FLOAT_EQ(w.totalsL.D3(p), d3);
    }
    EXPECT_FLOAT_EQ(w.totalsL.D2(1), d2);
    // The rotation carries the points by their distance from the abutment.
    const float d2crown = d1 != 0.0f ? 0.0001f * static_cast<float>(a + b) : d2;
    EXPECT_FLOAT_EQ(w.totalsL.D2(3), d2crown);
    EXPECT_EQ(w.summaryL.D2C, w.totalsL.D2(3));  // no force, so no abutment term
  }
}

// The unit load at point 1 of a vertical abutment, the node of its
// bounding cantilever, is the force a plain abutment takes there, not the
// movement of its abutment load.
TEST_F(ConcentratedHalf, PointOneOfAVerticalAbutmentIsAForce) {
  const std::tuple<int32_t, float, float, float> cases[] = {
      {1, 0.0f, 0.0f, 1000.0f}, {2, 0.0f, -1000.0f, 0.0f}, {3, 1000.0f, 0.0f, 0.0f}};
  for (const auto& [j, zm, zh, zv] : cases) {
    w.arcon.IVERTL = 1;
    int32_t I = 1, J = j;
    DC0419(w, I, J);
    EXPECT_EQ(IABFOR(), 1) << j;
    EXPECT_NEAR(w.totalsL.ZM(1), zm, 1e-3f) << j;
    EXPECT_NEAR(w.totalsL.ZH(1), zh, 1e-3f) << j;
    EXPECT_NEAR(w.totalsL.ZV(1), zv, 1e-3f) << j;
    const double d2c = w.summaryL.D2C;
    w.arcon.IVERTL = 0;
    I = 1;
    DC0419(w, I, J);
    EXPECT_EQ(w.summaryL.D2C, d2c) << j;
  }
}

// The crown load: +500 on the left, -500 on the right for the tangential
// and twist directions (+500 radial); the right crown call restores the
// left half and sums the crown terms.
TEST_F(ConcentratedHalf, CrownLoadIsSharedByTheHalves) {
  for (int32_t j : {1, 2, 3}) {
    int32_t I = 3, J = j;
    DC0419(w, I, J);
    const double d1cl = w.summaryL.D1C, d2cl = w.summaryL.D2C, d3cl = w.summaryL.D3C;
    const double zm1 = w.totalsL.ZM(1), zh1 = w.totalsL.ZH(1), d2 = w.totalsL.D2(3);
    I = 3;
    DC0420(w, I, J);
    EXPECT_EQ(w.currentLoad.LN, 20);
    const double sign = j == 1 ? 1.0 : -1.0;
    // Same beam on both sides: the right half's forces are the left's
    // times the sign of its half-load.
    EXPECT_DOUBLE_EQ(w.totalsR.ZM(1), sign * zm1) << j;
    EXPECT_DOUBLE_EQ(w.totalsR.ZH(1), sign * zh1) << j;
    EXPECT_DOUBLE_EQ(w.totalsR.D2(3), sign * d2) << j;
    EXPECT_EQ(w.totalsL.ZM(1), zm1);
    EXPECT_EQ(w.totalsL.D2(3), d2);
    EXPECT_EQ(w.totalsL.D1(1), 0.0f);
    EXPECT_EQ(w.crown.CD1, d1cl + w.summaryR.D1C);
    EXPECT_EQ(w.crown.CD2, d2cl + w.summaryR.D2C);
    EXPECT_EQ(w.crown.CD3, d3cl + w.summaryR.D3C);
    // The right radial crown term is taken with the opposite sign.
    EXPECT_EQ(w.summaryR.D2C, -w.totalsR.D2(3) + w.summaryR.ZMA * w.totalsR.TS(6) + w.summaryR.ZHA * w.totalsR.TS(7) +
                                  w.summaryR.ZVA * w.totalsR.TS(8));
  }
  // A right load alone clears the left half.
  int32_t I = 2, J = 1;
  DC0420(w, I, J);
  EXPECT_EQ(w.currentLoad.LN, 19);
  EXPECT_EQ(w.currentLoad.LSTAT, 21.0f);
  for (int p = 1; p <= 3; ++p) EXPECT_EQ(w.totalsL.ZM(p), 0.0f);
  EXPECT_EQ(w.summaryL.ZMA, 0.0f);
  EXPECT_EQ(w.crown.CD2, w.summaryR.D2C);
}

// The uniform radial load covers every segment; with one segment the half
// is its own segment.
TEST_F(ConcentratedHalf, UniformLoad) {
  int32_t I = 3, J = 0;
  DC0419(w, I, J);
  EXPECT_EQ(w.currentLoad.LT, 0);
  EXPECT_EQ(w.currentLoad.LSTAT, 30.0f);
  // Forces from the crown: point 2 its segment's own, point 1 carried.
  EXPECT_FLOAT_EQ(w.totalsL.ZM(2), 200.0f);
  EXPECT_FLOAT_EQ(w.totalsL.ZV(2), 2.0f);
  EXPECT_FLOAT_EQ(w.totalsL.ZM(1), 100.0f + 200.0f + 2.0f * static_cast<float>(a));
  // Point 2: own terms plus the running flexibility under point 2's forces.
  expectNear(w.totalsL.D2(2), 1.0e-3 * 2.0 + (a * a / (2.0 * EI)) * 200.0 + (a * a * a / (3.0 * EI)) * 2.0, "D2 at 2");

  w.stations.NL = 1;
  I = 2;
  DC0419(w, I, J);
  EXPECT_EQ(w.totalsL.D1(2), w.stations.D1RUL(1));
  EXPECT_EQ(w.totalsL.D2(2), w.stations.D2RUL(1));
  EXPECT_EQ(w.totalsL.ZM(1), w.stations.RUMLL(1));
  EXPECT_EQ(w.totalsL.ZH(1), w.stations.RUHLL(1));
}

// A point beyond the half is refused before any table is touched.
TEST_F(ConcentratedHalf, PointBeyondTheHalfIsRefused) {
  int32_t I = 4, J = 1;
  DC0419(w, I, J);
  EXPECT_EQ(rcb.status, 0);
  w.stations.NR = 19;
  I = 1;
  DC0420(w, I, J);
  EXPECT_EQ(rcb.status, 0);
}

// ---- The load loop ----

class ConcentratedLoop : public fixtures::Link4Test {
 protected:
  void SetUp() override {
    start();
    w.archctl.IARCH = 2;
    rcb.isym = 0;
    IOC(10) = 1;
    w.input.HEFF = 100.0f;
    fixtures::setStiffAbutments(w);
    units::tape(4).clear();
  }
};

TEST_F(ConcentratedLoop, WritesTheCountedLoadsInOrder) {
  struct Case {
    int ianal, ioc14, nL, nR;
  };
  const Case cases[] = {{0, 0, 3, 2}, {1, 0, 3, 2}, {2, 0, 3, 2}, {3, 0, 3, 2},
                        {3, 1, 2, 4}, {2, 1, 1, 1}, {3, 1, 1, 1}};
  for (const Case& c : cases) {
    SetUp();
    rcb.ianal = c.ianal;
    IOC(14) = c.ioc14;
    fillCircleHalf(w, 0, c.nL);
    fillCircleHalf(w, 1, c.nR);
    DC0421(w);
    EXPECT_EQ(rcb.status, 1);
    std::vector<Header> loads;
    int32_t extra = 0;
    const int32_t nload = readBack(false, loads, extra);
    const std::vector<Header> want = expectedLoads(false, c.ianal, c.ioc14 != 0, c.nL, c.nR);
    const std::string what = "IANAL " + std::to_string(c.ianal) + " IOC14 " + std::to_string(c.ioc14);
    EXPECT_EQ(nload, static_cast<int32_t>(want.size())) << what;
    EXPECT_EQ(extra, 0) << what;
    ASSERT_EQ(loads.size(), want.size()) << what;
    for (size_t k = 1; k < want.size(); ++k) {  // the temperature load keeps the previous number
      EXPECT_EQ(loads[k].LC, want[k].LC) << what << " load " << k + 1;
      EXPECT_EQ(loads[k].LN, want[k].LN) << what << " load " << k + 1;
      EXPECT_EQ(loads[k].LT, want[k].LT) << what << " load " << k + 1;
    }
    EXPECT_EQ(loads[0].LC, 3);
    EXPECT_EQ(loads[0].LT, 1);
  }
}

// Basic arch data that fail: the loop's own message after DS0406's, no load.
TEST_F(ConcentratedLoop, FailedArchDataWritesNoLoad) {
  rcb.ianal = 3;
  fillCircleHalf(w, 0, 3);
  w.stations.NR = 0;  // a half without rows
  DC0421(w);
  EXPECT_EQ(rcb.status, 0);
  bool found = false;
  for (const auto& l : units::listing().lines())
    if (l == std::string(10, ' ') + "AN ERROR HAS OCCURRED IN S.R. 4-6 CALLED BY S.R. 4-21") found = true;
  EXPECT_TRUE(found);
  EXPECT_EQ(units::tape(4).position(), 0u);
  Tape& t = units::tape(4);
  t.rewind();
  ultape::ArchRecord rec;
  EXPECT_NE(ultape::readArchRecord(t, rec, false), TapeStatus::Ok);
}

}  // namespace
}  // namespace korva::link4
