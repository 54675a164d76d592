// Unit-load solutions of the half arches: a circular arch of constant
// thickness under the uniform radial load and the unit abutment loads
// against the statics of the half arch worked by hand, the triangular loads
// against the uniform load they add up to, the mirror symmetry of the left
// and right solutions on a mirrored arch, the crown hand-over between the
// halves and the illegal branches.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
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
#include "test_support.h"

namespace korva::link4 {
namespace {

constexpr double kR = 300.0;   // axis radius, ft
constexpr double kT = 20.0;    // thickness, ft
constexpr double kE = 4.32e8;  // lb/ft2
constexpr double kQ = 1000.0;  // unit radial load, lb/ft2
const double kEI = kE * kT * kT * kT / 12.0;

// Bending flexibilities of a circular arc of angle phi, free end at the
// crown-side point, in that point's frame.
struct Arc {
  double A1, B1, C1, B3, B2, C2;
};
Arc arc(double phi) {
  const double f = kR / kEI, s = std::sin(phi), c = std::cos(phi);
  return Arc{f * phi,
             f * kR * (phi - s),
             f * kR * (1.0 - c),
             f * kR * kR * (1.5 * phi - 2.0 * s + std::sin(2.0 * phi) / 4.0),
             f * kR * kR * ((1.0 - c) - s * s / 2.0),
             f * kR * kR * (phi / 2.0 - std::sin(2.0 * phi) / 4.0)};
}

// The uniform radial load on an arc of angle a measured from its free
// end: moment, thrust and shear at the far end, and (bending only, since
// the load's moment is q r y) the free end's deflection terms q r B1, B2, B3.
struct Uniform {
  double m, h, v, d1, d2, d3;
};
Uniform uniformOn(double a) {
  const Arc w = arc(a);
  return Uniform{kQ * kR * kR * (1.0 - std::cos(a)),
                 kQ * kR * (1.0 - std::cos(a)),
                 kQ * kR * std::sin(a),
                 kQ * kR * w.B1,
                 kQ * kR * w.B2,
                 kQ * kR * w.B3};
}

// Station rows of one half, abutment first, with the uniform radial load
// terms in closed form and made-up triangular, tangential and twist terms
// (the sum rule below holds for any values).
void fillHalf(Work& w, int side, const std::vector<double>& angles) {
  namespace z = zdat;
  int j = 0;
  for (double phi : angles) {
    ++j;
    const Arc a = arc(phi);
    const Uniform u = uniformOn(phi);
    auto set = [&](int k, double v) { w.stations.table(side, k)(j) = v; };
    set(z::A1, a.A1);
    set(z::B1, a.B1);
    set(z::C1, a.C1);
    set(z::B3, a.B3);
    set(z::B2, a.B2);
    set(z::C2, a.C2);
    set(z::XSEC, kR * std::sin(phi));
    set(z::YSEC, kR * (1.0 - std::cos(phi)));
    set(z::SSEC, std::sin(phi));
    set(z::CSEC, std::cos(phi));
    set(z::ZLRO, kR * phi);
    set(z::D1RU, u.d1);
    set(z::D2RU, u.d2);
    set(z::D3RU, u.d3);
    set(z::RUML, u.m);
    set(z::RUHL, u.h);
    set(z::RUVL, u.v);
    const double f = 0.3 + 0.05 * j;  // triangular share of the uniform terms
    set(z::D1RT, f * u.d1);
    set(z::D2RT, f * u.d2);
    set(z::D3RT, f * u.d3);
    set(z::RTML, f * u.m);
    set(z::RTHL, f * u.h);
    set(z::RTVL, f * u.v);
    for (int k = z::D1SU; k <= z::D3TT; ++k) set(k, 1.0e-6 * (k + j));
    for (int k = z::SUML; k <= z::TTML; ++k) set(k, 100.0 * (k - j));
  }
  fixtures::setHalfStations(w, side, angles, kR, kT);
}

// The abutment constants as the arch input holds them, single.
constexpr double kAlfa = static_cast<float>(4.0e-11), kAlfa2 = static_cast<float>(1.0e-11),
                 kBeta = static_cast<float>(2.0e-10), kGamma = static_cast<float>(3.0e-10);

void setAbutments(Work& w) {
  link4::ArchInput& in = w.input;
  in.ABALFL = in.ABALFR = static_cast<float>(kAlfa);
  in.ABAL2L = in.ABAL2R = static_cast<float>(kAlfa2);
  in.ABBETL = in.ABBETR = static_cast<float>(kBeta);
  in.ABGAML = in.ABGAMR = static_cast<float>(kGamma);
}

// The values of one half after a solution.
struct HalfResult {
  std::vector<double> zm, zh, zv, d1, d2, d3;
  double zma, zha, zva, d1c, d2c, d3c;
};
HalfResult capture(const HalfArchTotals& t, const HalfCrownSummary& s, int n) {
  HalfResult r;
  for (int p = 1; p <= n + 1; ++p) {
    r.zm.push_back(t.ZM(p));
    r.zh.push_back(t.ZH(p));
    r.zv.push_back(t.ZV(p));
    r.d1.push_back(t.D1(p));
    r.d2.push_back(t.D2(p));
    r.d3.push_back(t.D3(p));
  }
  r.zma = s.ZMA;
  r.zha = s.ZHA;
  r.zva = s.ZVA;
  r.d1c = s.D1C;
  r.d2c = s.D2C;
  r.d3c = s.D3C;
  return r;
}

const std::vector<double> kAngles = {0.16, 0.14, 0.13, 0.11, 0.09, 0.07};  // 0.70 in all

class HalfArchTest : public fixtures::Link4Test {
 protected:
  void SetUp() override {
    start();
    w.archctl.IARCH = 2;
    w.input.ELEV = 1100.0f;
    rcb.ianal = 3;
  }

  // A symmetric arch (left half only) or a mirrored pair of halves.
  void prepare(bool symmetric) {
    rcb.isym = symmetric ? 1 : 0;
    fillHalf(w, 0, kAngles);
    if (!symmetric) fillHalf(w, 1, kAngles);
    setAbutments(w);
    DS0406(w);
    ASSERT_EQ(rcb.status, 1);
  }

  // The solutions hold the hand values to some 2E-14 (single-precision
  // work: 3E-7): kClose is their tolerance.
  static constexpr double kClose = 1e-12;
  void expectClose(double got, double want, double rel, const std::string& what) {
    EXPECT_NEAR(got, want, rel * std::fabs(want) + 1e-20) << what;
  }

  int n() { return static_cast<int>(kAngles.size()); }
  // Angle from the crown to point p of a half.
  double toCrown(int p) {
    double a = 0.0;
    for (int j = p; j <= n(); ++j) a += kAngles[j - 1];
    return a;
  }
};

// The uniform radial load on the half of a symmetric arch: the statics at
// every point, the crown deflections and the crown terms by hand.
TEST_F(HalfArchTest, UniformRadialLoadMatchesTheStaticsOfTheHalfArch) {
  prepare(true);
  int32_t L = n() + 1, K = 0;
  DS0413(w, L, K);
  ASSERT_EQ(rcb.status, 1);
  EXPECT_EQ(L, n() + 1);
  EXPECT_EQ(w.currentLoad.LN, 20);
  EXPECT_EQ(w.currentLoad.LT, 0);
  EXPECT_EQ(IABFOR(), 0);
  EXPECT_EQ(w.currentLoad.LSTAT, w.stations.STATNL(n() + 1));

  for (int p = 1; p <= n() + 1; ++p) {
    const Uniform u = uniformOn(toCrown(p));
    const std::string at = " at point " + std::to_string(p);
    expectClose(w.totalsL.ZM(p), u.m, kClose, "M" + at);
    expectClose(w.totalsL.ZH(p), u.h, kClose, "H" + at);
    expectClose(w.totalsL.ZV(p), u.v, kClose, "V" + at);
  }
  EXPECT_EQ(w.totalsL.D1(1), 0.0f);
  EXPECT_EQ(w.totalsL.D2(1), 0.0f);
  EXPECT_EQ(w.totalsL.D3(1), 0.0f);
  // The free crown of the whole half: q r times its B1, B2, B3.
  const double total = toCrown(1);
  const Uniform whole = uniformOn(total);
  expectClose(w.totalsL.D1(n() + 1), whole.d1, kClose, "D1 crown");
  expectClose(w.totalsL.D2(n() + 1), whole.d2, kClose, "D2 crown");
  expectClose(w.totalsL.D3(n() + 1), whole.d3, kClose, "D3 crown");

  // The abutment yields under the reactions; the crown follows rigidly.
  const double xa = kR * std::sin(total), ya = kR * (1.0 - std::cos(total));
  const double sa = std::sin(total), ca = std::cos(total);
  const double theta = kAlfa * whole.m + kAlfa2 * whole.v;
  const double rho = kAlfa2 * whole.m + kGamma * whole.v;
  const double tau = kBeta * whole.h;
  EXPECT_EQ(w.summaryL.ZMA, w.totalsL.ZM(1));
  EXPECT_EQ(w.summaryL.ZHA, w.totalsL.ZH(1));
  EXPECT_EQ(w.summaryL.ZVA, w.totalsL.ZV(1));
  expectClose(w.summaryL.D1C, whole.d1 + theta, kClose, "D1C");
  expectClose(w.summaryL.D2C, whole.d2 + theta * xa + rho * ca + tau * sa, kClose, "D2C");
  expectClose(w.summaryL.D3C, whole.d3 + theta * ya + rho * sa - tau * ca, kClose, "D3C");
  // A symmetric arch has no crown shear under a symmetric load.
  EXPECT_EQ(w.crown.CD1, w.summaryL.D1C);
  EXPECT_EQ(w.crown.CD2, 0.0f);
  EXPECT_EQ(w.crown.CD3, w.summaryL.D3C);
}

// Unit loads at the abutment of a symmetric arch: forces go straight into
// the abutment, movements carry the half as a rigid body.
TEST_F(HalfArchTest, AbutmentLoadsByHand) {
  prepare(true);
  const double total = toCrown(1);
  const double xa = kR * std::sin(total), ya = kR * (1.0 - std::cos(total));
  const double sa = std::sin(total), ca = std::cos(total);

  // Radial unit force, plain abutment.
  int32_t L = 0, K = 1;
  DS0413(w, L, K);
  ASSERT_EQ(rcb.status, 1);
  EXPECT_EQ(w.currentLoad.LN, 21 + n());
  EXPECT_EQ(IABFOR(), 1);
  EXPECT_EQ(IABSID(), 6);
  EXPECT_EQ(w.totalsL.ZM(1), 0.0f);
  EXPECT_EQ(w.totalsL.ZH(1), 0.0f);
  EXPECT_EQ(w.totalsL.ZV(1), 1000.0f);
  for (int p = 2; p <= n() + 1; ++p) {
    EXPECT_EQ(w.totalsL.ZM(p), 0.0f);
    EXPECT_EQ(w.totalsL.ZV(p), 0.0f);
    EXPECT_EQ(w.totalsL.D1(p), 0.0f);
    EXPECT_EQ(w.totalsL.D2(p), 0.0f);
    EXPECT_EQ(w.totalsL.D3(p), 0.0f);
  }
  expectClose(w.summaryL.D1C, 1000.0 * kAlfa2, kClose, "D1C");
  expectClose(w.summaryL.D2C, 1000.0 * (kGamma * ca + kAlfa2 * xa), kClose, "D2C");
  expectClose(w.summaryL.D3C, 1000.0 * (kGamma * sa + kAlfa2 * ya), kClose, "D3C");
  EXPECT_EQ(w.crown.CD2, 0.0f);

  // Twist: a unit moment.
  K = 3;
  DS0413(w, L, K);
  EXPECT_EQ(w.totalsL.ZM(1), 1000.0f);
  EXPECT_EQ(w.totalsL.ZV(1), 0.0f);
  expectClose(w.summaryL.D1C, 1000.0 * kAlfa, kClose, "D1C twist");
  expectClose(w.summaryL.D3C, 1000.0 * (kAlfa * ya + kAlfa2 * sa), kClose, "D3C twist");

  // A vertical abutment moves: radially by 0.01, or turns by 0.0001.
  w.arcon.IVERTL = 1;
  K = 1;
  DS0413(w, L, K);
  EXPECT_EQ(IABFOR(), 0);
  EXPECT_EQ(w.totalsL.D2(1), 0.01);
  for (int p = 2; p <= n() + 1; ++p) {
    const double fromAbutment = total - toCrown(p);
    EXPECT_EQ(w.totalsL.ZV(p - 1), 0.0f);
    EXPECT_EQ(w.totalsL.D1(p), 0.0f);
    expectClose(w.totalsL.D2(p), 0.01 * std::cos(fromAbutment), kClose, "D2 moved");
    expectClose(w.totalsL.D3(p), 0.01 * std::sin(fromAbutment), kClose, "D3 moved");
  }
  expectClose(w.crown.CD1, 0.0, 0.0, "CD1 moved");
  expectClose(w.crown.CD3, 0.01 * sa, kClose, "CD3 moved");
  w.arcon.IVERTL = 0;
  K = 4;
  DS0413(w, L, K);
  EXPECT_EQ(IABFOR(), 0);
  for (int p = 1; p <= n() + 1; ++p) EXPECT_EQ(w.totalsL.D1(p), 0.0001);
  expectClose(w.totalsL.D2(n() + 1), 0.0001 * xa, kClose, "D2 turned");
  expectClose(w.totalsL.D3(n() + 1), 0.0001 * ya, kClose, "D3 turned");
}

// The triangular loads peaking at points 1 to n + 1 add up to the uniform
// load: every segment gets T from one and U - T from the next. This ties
// the segment terms and every deflection form to the uniform solution.
TEST_F(HalfArchTest, TriangularLoadsAddUpToTheUniformLoad) {
  prepare(true);
  for (int32_t K : {1, 2, 3}) {
    const int dir = K - 1;
    // The uniform load of the direction, through the radial tables.
    StationTables saved = w.stations;
    const int uk[3] = {zdat::D1RU, zdat::D1SU, zdat::D1TU};
    const int um[3] = {zdat::RUML, zdat::SUML, zdat::TUML};
    for (int j = 1; j <= n(); ++j) {
      for (int k = 0; k < 3; ++k) w.stations.leftTable(zdat::D1RU + k)(j) = saved.leftTable(uk[dir] + k)(j);
      w.stations.leftTable(zdat::RUML)(j) = saved.leftTable(um[dir])(j);
      w.stations.leftTable(zdat::RUHL)(j) = dir == 2 ? 0.0 : saved.leftTable(um[dir] + 1)(j);
      w.stations.leftTable(zdat::RUVL)(j) = dir == 2 ? 0.0 : saved.leftTable(um[dir] + 2)(j);
    }
    int32_t L = n() + 1, K0 = 0;
    DS0413(w, L, K0);
    const HalfResult u = capture(w.totalsL, w.summaryL, n());
    w.stations = saved;

    std::vector<double> sum(6 * (n() + 1), 0.0);
    for (L = 1; L <= n() + 1; ++L) {
      DS0413(w, L, K);
      ASSERT_EQ(rcb.status, 1);
      EXPECT_EQ(w.currentLoad.LN, 20 + n() + 1 - L);
      EXPECT_EQ(w.currentLoad.LSTAT, w.stations.STATNL(L));
      const HalfResult r = capture(w.totalsL, w.summaryL, n());
      for (int p = 0; p <= n(); ++p) {
        sum[6 * p + 0] += double(r.zm[p]);
        sum[6 * p + 1] += double(r.zh[p]);
        sum[6 * p + 2] += double(r.zv[p]);
        sum[6 * p + 3] += double(r.d1[p]);
        sum[6 * p + 4] += double(r.d2[p]);
        sum[6 * p + 5] += double(r.d3[p]);
      }
    }
    for (int p = 0; p <= n(); ++p) {
      const std::string at = " K " + std::to_string(K) + " point " + std::to_string(p + 1);
      const double scaleZ = std::fabs(u.zm[0]) + std::fabs(u.zh[0]) + std::fabs(u.zv[0]);
      EXPECT_NEAR(sum[6 * p + 0], u.zm[p], kClose * scaleZ * kR) << "M" << at;
      EXPECT_NEAR(sum[6 * p + 1], u.zh[p], kClose * scaleZ) << "H" << at;
      EXPECT_NEAR(sum[6 * p + 2], u.zv[p], kClose * scaleZ) << "V" << at;
      const double dn[3] = {u.d1[n()], u.d2[n()], u.d3[n()]};
      for (int k = 0; k < 3; ++k) {
        const double want = k == 0 ? u.d1[p] : (k == 1 ? u.d2[p] : u.d3[p]);
        EXPECT_NEAR(sum[6 * p + 3 + k], want, kClose * std::fabs(dn[k]) + 1e-20) << "D" << k + 1 << at;
      }
    }
  }
}

// On a mirrored arch the right solution is the left one in mirror image:
// the same values at every point, the load numbered on the other side of
// the crown, the D2 crown term and the tangential or twist crown load
// with the opposite sign, and the wedge's tangential shear reversed.
TEST_F(HalfArchTest, RightHalfMirrorsTheLeftHalf) {
  prepare(false);
  w.arcon.KWEDL = w.arcon.KWEDR = 1;
  w.summaryL.SINW = w.summaryR.SINW = 0.25f;
  w.summaryL.COSW = w.summaryR.COSW = std::sqrt(1.0f - 0.0625f);
  const int N = n() + 1;
  struct Case {
    int32_t L, K;
  };
  const Case cases[] = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 1}, {2, 2}, {3, 1}, {5, 3}, {N, 1}, {N, 2}, {N, 3}};
  for (const Case& c : cases) {
    const std::string what = "L " + std::to_string(c.L) + " K " + std::to_string(c.K);
    int32_t L = c.L, K = c.K;
    DS0413(w, L, K);
    ASSERT_EQ(rcb.status, 1) << what;
    const HalfResult left = capture(w.totalsL, w.summaryL, n());
    const int32_t lnLeft = w.currentLoad.LN;
    const double cd1Left = w.crown.CD1, cd3Left = w.crown.CD3;
    L = c.L;
    DS0415(w, L, K);
    ASSERT_EQ(rcb.status, 1) << what;
    const HalfResult right = capture(w.totalsR, w.summaryR, n());
    EXPECT_EQ(lnLeft + w.currentLoad.LN, 40) << what;
    if (c.L == 0) {
      EXPECT_EQ(IABSID(), 7) << what;
    }
    const double s = (c.L == N && c.K >= 2) ? -1.0 : 1.0;
    const bool wedgeShear = c.L == 0 && c.K == 2;
    for (int p = 0; p < N; ++p) {
      EXPECT_EQ(right.zm[p], s * left.zm[p]) << what << " point " << p + 1;
      EXPECT_EQ(right.zh[p], s * left.zh[p]) << what << " point " << p + 1;
      EXPECT_EQ(right.zv[p], (wedgeShear && p == 0 ? -1.0 : s) * left.zv[p]) << what << " point " << p + 1;
      EXPECT_EQ(right.d1[p], s * left.d1[p]) << what << " point " << p + 1;
      EXPECT_EQ(right.d2[p], s * left.d2[p]) << what << " point " << p + 1;
      EXPECT_EQ(right.d3[p], s * left.d3[p]) << what << " point " << p + 1;
    }
    if (!wedgeShear) {
      EXPECT_DOUBLE_EQ(right.d1c, s * left.d1c) << what;
      EXPECT_DOUBLE_EQ(right.d2c, -s * left.d2c) << what;
      EXPECT_DOUBLE_EQ(right.d3c, s * left.d3c) << what;
    }
    if (c.L == N) {
      // The right crown call completes the crown load: the left results
      // come back and the crown load terms are the two halves' sums.
      for (int p = 0; p < N; ++p) {
        EXPECT_EQ(w.totalsL.ZM(p + 1), left.zm[p]) << what;
        EXPECT_EQ(w.totalsL.D2(p + 1), left.d2[p]) << what;
      }
      EXPECT_EQ(w.crown.CD1, left.d1c + right.d1c) << what;
      EXPECT_EQ(w.crown.CD2, left.d2c + right.d2c) << what;
      EXPECT_EQ(w.crown.CD3, left.d3c + right.d3c) << what;
    } else {
      // A load on one half leaves the other half unloaded.
      for (int p = 1; p <= N; ++p) {
        EXPECT_EQ(w.totalsL.ZM(p), 0.0f) << what;
        EXPECT_EQ(w.totalsL.ZV(p), 0.0f) << what;
        EXPECT_EQ(w.totalsL.D2(p), 0.0f) << what;
      }
      EXPECT_EQ(w.summaryL.ZVA, 0.0f) << what;
      EXPECT_EQ(w.crown.CD1, right.d1c) << what;
      EXPECT_EQ(w.crown.CD2, right.d2c) << what;
      EXPECT_EQ(w.crown.CD3, right.d3c) << what;
      EXPECT_EQ(cd1Left, left.d1c) << what;
      EXPECT_EQ(cd3Left, left.d3c) << what;
    }
  }
  // A left load alone clears the right half.
  int32_t L = 3, K = 1;
  DS0413(w, L, K);
  for (int p = 1; p <= N; ++p) {
    EXPECT_EQ(w.totalsR.ZM(p), 0.0f);
    EXPECT_EQ(w.totalsR.D3(p), 0.0f);
  }
  EXPECT_EQ(w.summaryR.ZVA, 0.0f);
}

// The uniform load: the right call completes the left one and leaves the
// crown point in the caller's load number.
TEST_F(HalfArchTest, UniformLoadOnBothHalves) {
  prepare(false);
  int32_t L = n() + 1, K = 0;
  DS0413(w, L, K);
  const double d1cl = w.summaryL.D1C, d2cl = w.summaryL.D2C, d3cl = w.summaryL.D3C;
  const double zm1 = w.totalsL.ZM(1);
  L = 1;  // any load number of 1 or more will do on the right
  DS0415(w, L, K);
  ASSERT_EQ(rcb.status, 1);
  EXPECT_EQ(L, n() + 1);
  EXPECT_EQ(w.currentLoad.LN, 20);
  EXPECT_EQ(w.totalsL.ZM(1), zm1);
  EXPECT_EQ(w.totalsR.ZM(1), zm1);
  EXPECT_EQ(w.crown.CD1, d1cl + w.summaryR.D1C);
  EXPECT_EQ(w.crown.CD2, d2cl + w.summaryR.D2C);
  EXPECT_DOUBLE_EQ(w.summaryR.D2C, -d2cl);
  EXPECT_EQ(w.crown.CD3, d3cl + w.summaryR.D3C);
}

// Illegal branches: the message, status word 0, and no table written past.
TEST_F(HalfArchTest, IllegalBranches) {
  prepare(false);
  const std::string m413 =
      std::string(20, ' ') + " THE PROGRAM WAS TERMINATED DUE TO TAKING AN ILLEGAL BRANCH IN SUBROUTINE 0413  ";
  const std::string m415 =
      std::string(20, ' ') + " THE PROGRAM WAS TERMINATED DUE TO TAKING AN ILLEGAL BRANCH IN SUBROUTINE 0415  ";
  EXPECT_EQ(m415.size(), 100u);
  struct Case {
    bool right;
    int32_t L, K;
    int32_t ivert, kwed, isym;
  };
  const Case cases[] = {
      {false, -1, 1, 0, 0, 0},      {true, -1, 1, 0, 0, 0},       // negative load point
      {false, n() + 2, 1, 0, 0, 0}, {true, n() + 2, 2, 0, 0, 0},  // beyond the crown
      {true, 40, 3, 0, 0, 0},                                     // beyond the tables
      {false, 0, 1, -1, 0, 0},      {true, 0, 2, 0, -1, 0},       // negative flags
      {false, 3, 1, 0, 0, -1},                                    // negative ISYM
  };
  for (const Case& c : cases) {
    const size_t first = units::listing().lines().size();
    rcb.status = 1;
    (c.right ? w.arcon.IVERTR : w.arcon.IVERTL) = c.ivert;
    (c.right ? w.arcon.KWEDR : w.arcon.KWEDL) = c.kwed;
    rcb.isym = c.isym;
    int32_t L = c.L, K = c.K;
    if (c.right) DS0415(w, L, K);
    else DS0413(w, L, K);
    EXPECT_EQ(rcb.status, 0) << c.right << " " << c.L;
    const auto& lines = units::listing().lines();
    ASSERT_EQ(lines.size(), first + 5);
    EXPECT_EQ(lines[first + 2], c.right ? m415 : m413);
    EXPECT_EQ(lines[first], "");
    EXPECT_EQ(lines[first + 4], "");
    EXPECT_EQ(L, c.L);
    w.arcon = ArchConstantWords{};
  }
  // A half without segments can still be moved, but carries no load.
  w.stations.NR = 0;
  w.arcon.IVERTR = 1;
  int32_t L = 0, K = 1;
  DS0415(w, L, K);
  EXPECT_EQ(rcb.status, 1);
  EXPECT_EQ(w.totalsR.D2(1), 0.01);
  L = 1;
  DS0415(w, L, K);
  EXPECT_EQ(rcb.status, 0);
}

class HalfArchSolutionsOfTheExampleDam : public fixtures::Link4Test {};

// The example dam's last arch, with the tables link 1 and the arch
// constants left: every load of every kind gives finite values.
TEST_F(HalfArchSolutionsOfTheExampleDam, EveryLoadIsFinite) {
  ASSERT_TRUE(fixtures::throughLinkFour(w, test::exampleDeck()));
  const bool symmetric = rcb.isym != 0;
  auto finite = [](const HalfArchTotals& t, int n) {
    for (int p = 1; p <= n + 1; ++p)
      for (double v : {t.ZM(p), t.ZH(p), t.ZV(p), t.D1(p), t.D2(p), t.D3(p)})
        if (!std::isfinite(v)) return false;
    return true;
  };
  // Kind 0 the uniform load (at the crown point), 4 the rotation (at the
  // abutment), 1 to 3 the abutment load and the triangular loads.
  for (int32_t K = 0; K <= 4; ++K) {
    const int32_t first = K == 0 ? w.stations.NL + 1 : 0;
    const int32_t last = K == 4 ? 0 : w.stations.NL + 1;
    for (int32_t L = first; L <= last; ++L) {
      int32_t l = L, k = K;
      DS0413(w, l, k);
      EXPECT_EQ(rcb.status, 1) << L << " " << K;
      EXPECT_TRUE(finite(w.totalsL, w.stations.NL)) << L << " " << K;
      EXPECT_TRUE(std::isfinite(w.crown.CD1) && std::isfinite(w.crown.CD2) && std::isfinite(w.crown.CD3));
      if (symmetric) continue;
      // The right half's matching load: its crown point after the left one.
      l = L == w.stations.NL + 1 ? w.stations.NR + 1 : L;
      if (l > w.stations.NR + 1) continue;
      DS0415(w, l, k);
      EXPECT_EQ(rcb.status, 1) << L << " " << K;
      EXPECT_TRUE(finite(w.totalsR, w.stations.NR)) << L << " " << K;
      EXPECT_TRUE(std::isfinite(w.crown.CD1) && std::isfinite(w.crown.CD2) && std::isfinite(w.crown.CD3));
    }
  }
}

}  // namespace
}  // namespace korva::link4
