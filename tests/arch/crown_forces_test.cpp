// Crown forces and point values of one load: a fixed circular arch of
// small thickness under the uniform radial load against the ring under
// uniform pressure (thrust p R, nearly no moment), a symmetric against a
// nonsymmetric arch of the same circle, the crown and abutment rules, the
// concentrated-loading scaling and signs, the listings the print digits
// ask for, the failure paths, and the records read back from the tape.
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
#include "tapes/unit_load_tape.h"
#include "test_support.h"

namespace korva::link4 {
namespace {

constexpr float kP = 1000.0f;  // unit radial load, lb/ft2 of upstream face
constexpr float kR = 300.0f;   // upstream-face radius, ft
constexpr float kT = 6.0f;     // thickness, ft

// The values of one half after a load.
struct HalfValues {
  StationPointTable ZM, ZH, ZV, D1, D2, D3;
};

HalfValues take(const HalfArchTotals& t) { return {t.ZM, t.ZH, t.ZV, t.D1, t.D2, t.D3}; }

class CrownForces : public fixtures::Link4Test {
 protected:
  void SetUp() override {
    start();
    fixtures::setConcreteArch1(w);
  }

  // One half of the circle on rigid rock: nsect sections of angle phi.
  void prepareHalf(int32_t side, int32_t nsect, float phi, float t = kT) {
    link4::ArchInput& in = w.input;
    w.archctl.ISIDE = side;
    in.ELEV = 1000.0f;
    in.NSECT = nsect;
    in.NVOUS = 4;
    in.NTHCK = nsect * 4 + 1;
    in.TUNIF = 10.0f;
    in.TLIN = 5.0f;
    in.STATON(1) = 0.0f;
    for (int32_t i = 1; i <= nsect; ++i) {
      in.ARE(i) = kR;
      in.DELPHI(i) = phi;
      in.ICONT(i) = 1;
      in.TABEC(i) = rcb.ec;
      in.STATON(i + 1) = in.STATON(i) + (kR - t / 2.0f) * phi;
    }
    for (int32_t k = 1; k <= in.NTHCK; ++k) in.THCK(k) = t;
    integrateHalfArch(w);
    ASSERT_EQ(rcb.status, 1);
  }

  // A symmetric arch of six sections of thickness t, its basic data in place.
  void symmetricArch(float t = kT) {
    rcb.isym = 1;
    prepareHalf(0, 6, 0.15f, t);
    DS0406(w);
    ASSERT_EQ(rcb.status, 1);
  }

  // A nonsymmetric arch of the same circle: six sections left, three right.
  void nonsymmetricArch() {
    rcb.isym = 0;
    prepareHalf(0, 6, 0.15f);
    prepareHalf(1, 3, 0.30f);
    DS0406(w);
    ASSERT_EQ(rcb.status, 1);
  }

  // Yielding rock at both abutments.
  void elasticAbutments() {
    link4::ArchInput& in = w.input;
    in.ABALFL = 5e-12f;
    in.ABAL2L = 1.7e-11f;
    in.ABGAML = 6e-9f;
    in.ABBETL = 5e-9f;
    in.ABALFR = 8e-12f;
    in.ABAL2R = 2.5e-11f;
    in.ABGAMR = 9e-9f;
    in.ABBETR = 4e-9f;
  }

  void uniformLoadSymmetric() {
    LC() = 4;
    int32_t L = w.stations.NL + 1, K = 0;
    DS0413(w, L, K);
    DS0412(w);
  }

  void uniformLoadNonsymmetric() {
    LC() = 4;
    int32_t K = 0;
    int32_t L = w.stations.NL + 1;
    DS0413(w, L, K);
    L = w.stations.NR + 1;
    DS0415(w, L, K);
    DS0414(w, L);
  }

  void temperatureLoad(bool symmetric) {
    LC() = 3;
    w.currentLoad.LT = 1;
    int32_t L = -1;
    if (symmetric) DS0412(w);
    else DS0414(w, L);
  }

  int countLines(const std::string& part) {
    int n = 0;
    for (const auto& l : units::listing().lines())
      if (l.find(part) != std::string::npos) ++n;
    return n;
  }
  bool hasLine(const std::string& s) {
    for (const auto& l : units::listing().lines())
      if (l == s) return true;
    return false;
  }
};

// The fixed arch of small thickness carries the uniform pressure almost as
// a ring does: thrust p R at every point, and the moment, the shear and
// the thrust's shortfall from p R, all due to the rib shortening, vanish
// with the square of the thickness. The rigid abutment does not move. The
// records on the tape hold the load and the values as they stand.
TEST_F(CrownForces, RingUnderUniformPressureAndItsRecords) {
  const double H = kP * kR;
  HalfValues half[2];
  for (int k = 0; k < 2; ++k) {
    SetUp();
    symmetricArch(k == 0 ? 6.0f : 3.0f);
    uniformLoadSymmetric();
    ASSERT_EQ(rcb.status, 1);
    half[k] = take(w.totalsL);
  }
  const int32_t n = w.stations.NL;
  for (int32_t p = 1; p <= n + 1; ++p) {
    EXPECT_NEAR(half[0].ZH(p), H, 0.003 * H) << p;
    EXPECT_LT(std::fabs(half[0].ZV(p)), 0.002 * H) << p;
    EXPECT_NEAR(half[1].ZM(p) / half[0].ZM(p), 0.25, 0.005) << p;
    if (p <= n) {
      EXPECT_NEAR(half[1].ZV(p) / half[0].ZV(p), 0.25, 0.01) << p;
    }
    EXPECT_NEAR((H - half[1].ZH(p)) / (H - half[0].ZH(p)), 0.25, 0.01) << p;
  }
  // At t = 6 ft the moment is a few percent of the thrust times the
  // thickness, largest at the abutment and of the other sign at the crown.
  EXPECT_LT(std::fabs(half[0].ZM(1)), 0.03 * H * static_cast<double>(kT));
  EXPECT_LT(half[0].ZM(1) * half[0].ZM(n + 1), 0.0);
  EXPECT_EQ(w.totalsL.ZM(n + 1), w.crown.CM0);
  EXPECT_EQ(w.totalsL.ZH(n + 1), w.crown.CH0);
  EXPECT_EQ(w.totalsL.ZV(n + 1), w.crown.CV0);
  for (double d : {w.totalsL.D1(1), w.totalsL.D2(1), w.totalsL.D3(1)}) EXPECT_EQ(d, 0.0);

  Tape& t = units::tape(4);
  ASSERT_EQ(t.records(), 3u);
  t.rewind();
  ultape::ArchRecord a;
  ASSERT_EQ(ultape::readArchRecord(t, a, true), TapeStatus::Ok);
  ultape::LoadHeader h;
  ASSERT_EQ(ultape::readLoadHeader(t, h), TapeStatus::Ok);
  EXPECT_EQ(h.LC, 4);
  EXPECT_EQ(h.LN, 20);
  EXPECT_EQ(h.LT, 0);
  EXPECT_EQ(h.LSTAT, w.currentLoad.LSTAT);
  ultape::LoadData d;
  ASSERT_EQ(ultape::readLoadData(t, d, a.NPL, 0, true), TapeStatus::Ok);
  // The record holds the values single.
  for (int32_t p = 1; p <= n + 1; ++p) {
    EXPECT_EQ(d.ZML(p), static_cast<float>(w.totalsL.ZM(p)));
    EXPECT_EQ(d.ZHL(p), static_cast<float>(w.totalsL.ZH(p)));
    EXPECT_EQ(d.ZVL(p), static_cast<float>(w.totalsL.ZV(p)));
    EXPECT_EQ(d.D2L(p), static_cast<float>(w.totalsL.D2(p)));
    EXPECT_EQ(d.D3L(p), static_cast<float>(w.totalsL.D3(p)));
    EXPECT_EQ(d.D1L(p), static_cast<float>(w.totalsL.D1(p)));
  }
  EXPECT_TRUE(t.atEnd());
}

// The same circle as a nonsymmetric arch with halves of six and three
// sections: the same crown forces, thrust p R on both halves, the right
// half's crown shear reversed, the right work arrays left at zero, and a
// data record of both halves.
TEST_F(CrownForces, NonsymmetricArchOfTheSameCircle) {
  symmetricArch();
  uniformLoadSymmetric();
  const double m0 = w.crown.CM0, h0 = w.crown.CH0;
  const HalfValues sym = take(w.totalsL);

  SetUp();
  nonsymmetricArch();
  w.currentLoad.TZMR.fill(5.0f);
  w.currentLoad.TZHR.fill(5.0f);
  w.currentLoad.TZVR.fill(5.0f);
  uniformLoadNonsymmetric();
  ASSERT_EQ(rcb.status, 1);
  const int32_t nl = w.stations.NL, nr = w.stations.NR;
  const double H = kP * kR;
  // The same arch either way, to the rounding of double precision
  // (measured: 1E-14 of the ring's thrust and moment).
  const double same = 1e-12;
  EXPECT_NEAR(w.crown.CH0, h0, same * H);
  EXPECT_NEAR(w.crown.CM0, m0, same * H * static_cast<double>(kT));
  for (int32_t p = 1; p <= nl + 1; ++p) {
    EXPECT_NEAR(w.totalsL.ZH(p), sym.ZH(p), same * H) << p;
    EXPECT_NEAR(w.totalsL.ZM(p), sym.ZM(p), same * H * static_cast<double>(kT)) << p;
  }
  for (int32_t p = 1; p <= nr + 1; ++p) EXPECT_NEAR(w.totalsR.ZH(p), H, 0.005 * H) << p;
  EXPECT_EQ(w.totalsL.ZV(nl + 1), w.crown.CV0);
  EXPECT_EQ(w.totalsR.ZV(nr + 1), -w.crown.CV0);
  EXPECT_EQ(w.totalsR.ZM(nr + 1), w.crown.CM0);
  // Both abutment moments agree with the symmetric arch's.
  EXPECT_NEAR(w.totalsR.ZM(1), sym.ZM(1), same * H * static_cast<double>(kT));
  for (int32_t p = 1; p <= nr; ++p) {
    EXPECT_EQ(w.currentLoad.TZMR(p), 0.0f);
    EXPECT_EQ(w.currentLoad.TZHR(p), 0.0f);
    EXPECT_EQ(w.currentLoad.TZVR(p), 0.0f);
  }
  EXPECT_EQ(w.currentLoad.TZMR(nr + 1), w.crown.CM0);
  EXPECT_EQ(w.currentLoad.TZVR(nr + 1), -w.crown.CV0);

  Tape& t = units::tape(4);
  ASSERT_EQ(t.records(), 3u);
  t.rewind();
  t.skipRecord();
  t.skipRecord();
  RecordIn raw;
  ASSERT_EQ(t.read(raw), TapeRead::Ok);
  EXPECT_EQ(raw.size(), 4u * (6 * (nl + 1) + 6 * (nr + 1)));
  t.rewind();
  t.skipRecord();
  t.skipRecord();
  ultape::LoadData d;
  ASSERT_EQ(ultape::readLoadData(t, d, nl + 1, nr + 1, false), TapeStatus::Ok);
  EXPECT_EQ(d.ZVL(nl + 1), static_cast<float>(w.crown.CV0));
  EXPECT_EQ(d.ZVR(nr + 1), static_cast<float>(-w.crown.CV0));
  EXPECT_EQ(d.D1R(nr + 1), static_cast<float>(w.totalsR.D1(nr + 1)));
  EXPECT_EQ(d.D2R(1), static_cast<float>(w.totalsR.D2(1)));
}

// The crown forces make the two halves meet: whatever the load, the left
// and the right half's deflections at the crown agree (the right half's
// mirrored signs are already undone in its own equations), to the rounding
// of double precision (measured: 1E-14 of the largest deflection).
TEST_F(CrownForces, HalvesMeetAtTheCrown) {
  struct Case {
    int32_t lc, side, L, K;  // side 0: left half's solution alone
  };
  for (const Case& c :
       {Case{3, 0, -1, 1}, Case{1, 0, 3, 1}, Case{1, 1, 2, 1}, Case{1, 0, 2, 2}, Case{1, 1, 1, 3}, Case{2, 1, 0, 1}}) {
    SetUp();
    elasticAbutments();
    nonsymmetricArch();
    LC() = c.lc;
    int32_t L = c.L, K = c.K;
    if (c.lc == 3) w.currentLoad.LT = 1;
    else if (c.side == 0) DS0413(w, L, K);
    else DS0415(w, L, K);
    DS0414(w, L);
    ASSERT_EQ(rcb.status, 1);
    const int32_t nl = w.stations.NL + 1, nr = w.stations.NR + 1;
    auto scale = [](const StationPointTable& a, int32_t n) {
      double m = 0.0;
      for (int32_t p = 1; p <= n; ++p) m = std::fmax(m, std::fabs(a(p)));
      return m;
    };
    const std::string what =
        std::to_string(c.lc) + " " + std::to_string(c.side) + " " + std::to_string(c.L) + " " + std::to_string(c.K);
    EXPECT_NEAR(w.totalsL.D2(nl), w.totalsR.D2(nr), 1e-12 * scale(w.totalsL.D2, nl)) << what;
    EXPECT_NEAR(w.totalsL.D3(nl), w.totalsR.D3(nr), 1e-12 * scale(w.totalsL.D3, nl)) << what;
    EXPECT_NEAR(w.totalsL.D1(nl), w.totalsR.D1(nr), 1e-12 * scale(w.totalsL.D1, nl)) << what;
    EXPECT_EQ(w.totalsR.ZV(nr), -w.totalsL.ZV(nl)) << what;
  }
}

// With no crown load terms and rigid rock the crown forces vanish and the
// abutment stays put: the crown point holds exactly 0 whatever it held,
// and elsewhere the totals are the entry terms with the signs of each
// half's frame. An applied abutment force changes point 1's forces only,
// never the deflections.
TEST_F(CrownForces, NoCrownForcesAndAppliedAbutmentForce) {
  auto fill = [](HalfArchTotals& t, int32_t points, double k) {
    for (int32_t p = 1; p <= points; ++p) {
      t.ZM(p) = k * 10.0 * p;
      t.ZH(p) = k * 20.0 * p;
      t.ZV(p) = k * 30.0 * p;
      t.D1(p) = k * 1e-6 * p;
      t.D2(p) = k * 2e-6 * p;
      t.D3(p) = k * 3e-6 * p;
    }
  };
  for (bool symmetric : {true, false}) {
    // Signs of the totals against the entry terms: M, H, V, D1, D2, D3.
    struct Signs {
      double m, h, v, d1, d2, d3;
    };
    struct Side {
      HalfArchTotals* t;
      int32_t points;
      double k;
      Signs s;
      double *zma, *zha, *zva;
    };
    for (int32_t iabfor : {0, 1}) {
      SetUp();
      if (symmetric) symmetricArch();
      else nonsymmetricArch();
      std::vector<Side> sides = {{&w.totalsL,
                                  w.stations.NL + 1,
                                  1.0,
                                  {-1, 1, -1, -1, -1, 1},
                                  &w.summaryL.ZMA,
                                  &w.summaryL.ZHA,
                                  &w.summaryL.ZVA}};
      if (!symmetric)
        sides.push_back({&w.totalsR,
                         w.stations.NR + 1,
                         2.0,
                         {-1, 1, -1, 1, -1, -1},
                         &w.summaryR.ZMA,
                         &w.summaryR.ZHA,
                         &w.summaryR.ZVA});
      for (const Side& sd : sides) {
        fill(*sd.t, sd.points, sd.k);
        *sd.zma = 1000.0 * sd.k;
        *sd.zha = 2000.0 * sd.k;
        *sd.zva = 3000.0 * sd.k;
      }
      w.crown.CD1 = w.crown.CD2 = w.crown.CD3 = 0.0;
      IABFOR() = iabfor;
      LC() = 2;
      int32_t L = 0;
      if (symmetric) DS0412(w);
      else DS0414(w, L);
      ASSERT_EQ(rcb.status, 1);
      for (const Side& sd : sides) {
        const HalfArchTotals& t = *sd.t;
        const int32_t c = sd.points;
        EXPECT_EQ(t.ZM(c), 0.0);
        EXPECT_EQ(t.ZH(c), 0.0);
        EXPECT_EQ(t.ZV(c), 0.0);
        const double k = sd.k;
        for (int32_t p = 1; p <= c; ++p) {
          const bool forced = iabfor == 1 && p == 1;
          if (p < c) {
            EXPECT_EQ(t.ZM(p), sd.s.m * k * 10.0 * p + (forced ? 1000.0 * k : 0.0)) << symmetric << p;
            EXPECT_EQ(t.ZH(p), sd.s.h * k * 20.0 * p - (forced ? 2000.0 * k : 0.0)) << symmetric << p;
            EXPECT_EQ(t.ZV(p), sd.s.v * k * 30.0 * p + (forced ? 3000.0 * k : 0.0)) << symmetric << p;
          }
          EXPECT_EQ(t.D1(p), sd.s.d1 * k * 1e-6 * p) << symmetric << p;
          EXPECT_EQ(t.D2(p), sd.s.d2 * k * 2e-6 * p) << symmetric << p;
          EXPECT_EQ(t.D3(p), sd.s.d3 * k * 3e-6 * p) << symmetric << p;
        }
      }
    }
  }
}

// A wedge turns the abutment point's radial and tangential deflections
// through the abutment angle, each side in its own sense.
TEST_F(CrownForces, WedgeTurnsTheAbutmentDeflections) {
  elasticAbutments();
  nonsymmetricArch();
  uniformLoadNonsymmetric();
  const HalfValues l0 = take(w.totalsL), r0 = take(w.totalsR);
  ASSERT_NE(l0.D2(1), 0.0);
  ASSERT_NE(r0.D3(1), 0.0);

  SetUp();
  elasticAbutments();
  nonsymmetricArch();
  w.arcon.KWEDL = w.arcon.KWEDR = 1;
  w.summaryL.SINW = w.summaryR.SINW = 0.6;
  w.summaryL.COSW = w.summaryR.COSW = 0.8;
  uniformLoadNonsymmetric();
  ASSERT_EQ(rcb.status, 1);
  EXPECT_EQ(w.totalsL.D2(1), l0.D2(1) * 0.8 - l0.D3(1) * 0.6);
  EXPECT_EQ(w.totalsL.D3(1), l0.D3(1) * 0.8 + l0.D2(1) * 0.6);
  EXPECT_EQ(w.totalsR.D2(1), r0.D2(1) * 0.8 + r0.D3(1) * 0.6);
  EXPECT_EQ(w.totalsR.D3(1), r0.D3(1) * 0.8 - r0.D2(1) * 0.6);
  EXPECT_EQ(w.totalsL.D2(2), l0.D2(2));
}

// Concentrated unit loading: a symmetric arch divides the deflections of
// every load but the temperature load by the effective height; a
// nonsymmetric arch divides every load's and sets the signs by the load.
// The header is the same either way; forces are never scaled.
TEST_F(CrownForces, ConcentratedLoadingScalesTheDeflections) {
  symmetricArch();
  temperatureLoad(true);
  const HalfValues tmp = take(w.totalsL);
  uniformLoadSymmetric();
  const HalfValues u = take(w.totalsL);

  SetUp();
  symmetricArch();
  IOC(10) = 1;
  w.input.HEFF = 4.0f;
  temperatureLoad(true);
  for (int32_t p = 1; p <= w.stations.NL + 1; ++p) EXPECT_EQ(w.totalsL.D2(p), tmp.D2(p));
  uniformLoadSymmetric();
  for (int32_t p = 1; p <= w.stations.NL + 1; ++p) {
    EXPECT_EQ(w.totalsL.D1(p), u.D1(p) / 4.0);
    EXPECT_EQ(w.totalsL.D2(p), u.D2(p) / 4.0);
    EXPECT_EQ(w.totalsL.D3(p), u.D3(p) / 4.0);
    EXPECT_EQ(w.totalsL.ZM(p), u.ZM(p));
  }

  // Nonsymmetric arch, temperature load: the sign rule by direction and
  // load number.
  SetUp();
  nonsymmetricArch();
  temperatureLoad(false);
  const HalfValues l0 = take(w.totalsL), r0 = take(w.totalsR);
  struct Case {
    int32_t LT, LN;
    double f;
  };
  for (const Case& c : {Case{1, 20, -1.0}, Case{2, 19, 1.0}, Case{2, 21, -1.0}, Case{3, 5, -1.0}}) {
    SetUp();
    nonsymmetricArch();
    IOC(10) = 1;
    w.input.HEFF = 2.0f;
    LC() = 3;
    w.currentLoad.LT = c.LT;
    w.currentLoad.LN = c.LN;
    int32_t L = -1;
    DS0414(w, L);
    ASSERT_EQ(rcb.status, 1);
    for (int32_t p = 1; p <= w.stations.NL + 1; ++p) {
      EXPECT_EQ(w.totalsL.D2(p), l0.D2(p) * c.f / 2.0) << c.LT << " " << c.LN;
      EXPECT_EQ(w.totalsL.D3(p), l0.D3(p) * -c.f / 2.0) << c.LT << " " << c.LN;
      EXPECT_EQ(w.totalsL.D1(p), l0.D1(p) / 2.0);
    }
    for (int32_t p = 1; p <= w.stations.NR + 1; ++p) {
      EXPECT_EQ(w.totalsR.D2(p), r0.D2(p) * c.f / 2.0);
      EXPECT_EQ(w.totalsR.D3(p), r0.D3(p) * -c.f / 2.0);
    }
    Tape& t = units::tape(4);
    t.rewind();
    t.skipRecord();
    ultape::LoadHeader h;
    ASSERT_EQ(ultape::readLoadHeader(t, h), TapeStatus::Ok);
    EXPECT_EQ(h.LC, 3);
    EXPECT_EQ(h.LT, c.LT);
    EXPECT_EQ(h.LN, c.LN);
  }
}

// DS0416 lists the load before the crown forces when digit 16 is
// positive, and after them for digit 17 equal to 1, the unit rotation at
// the abutment, and the uniform radial load with digit 11 set. Both
// records are written every time.
TEST_F(CrownForces, ListingsThePrintDigitsAskFor) {
  struct Case {
    int32_t ioc16, ioc17, ioc11, lc, lt;
    int before, after;
  };
  const Case cases[] = {{0, 0, 0, 1, 1, 0, 0}, {0, 1, 0, 1, 1, 0, 1}, {0, 2, 0, 1, 1, 0, 0}, {1, 0, 0, 1, 2, 1, 0},
                        {0, 0, 0, 2, 4, 0, 1}, {0, 0, 1, 4, 0, 0, 1}, {0, 0, 0, 4, 0, 0, 0}, {0, 0, 1, 1, 1, 0, 0}};
  for (const Case& c : cases) {
    SetUp();
    symmetricArch();
    units::listing().clearLines();
    IOC(16) = c.ioc16;
    IOC(17) = c.ioc17;
    IOC(11) = c.ioc11;
    LC() = c.lc;
    w.currentLoad.LT = c.lt;
    IABSID() = 6;
    DS0412(w);
    const std::string what = std::to_string(c.ioc16) + std::to_string(c.ioc17) + std::to_string(c.ioc11) + " " +
                             std::to_string(c.lc) + std::to_string(c.lt);
    EXPECT_EQ(rcb.status, 1) << what;
    EXPECT_EQ(IDTLST(), 0) << what;
    EXPECT_EQ(countLines("EXTERNAL FORCES AND TOTAL D-TERMS"), c.before) << what;
    EXPECT_EQ(countLines("UNIT ARCH DATA FOR THE LEFT HALF"), c.before + c.after) << what;
    EXPECT_EQ(units::tape(4).records(), 3u) << what;
  }
}

// A negative print digit, abutment-force flag or wedge code, and a zero
// effective height under concentrated loading: the routine's message,
// status 0 and no record for the load.
TEST_F(CrownForces, FailuresWriteNoRecord) {
  const std::string m0412 =
      std::string(20, ' ') + " PROGRAM TERMINATED DUE TO TAKING AN ILLEGAL BRANCH IN SUBROUTINE 0412 ";
  const std::string m0414 =
      std::string(20, ' ') + " PROGRAM TERMINATED DUE TO TAKING AN ILLEGAL BRANCH IN SUBROUTINE 0414 ";
  enum Fault { Print, Force, WedgeL, WedgeR, Height };
  for (bool symmetric : {true, false}) {
    for (Fault f : {Print, Force, WedgeL, WedgeR, Height}) {
      if (symmetric && f == WedgeR) continue;
      SetUp();
      if (symmetric) symmetricArch();
      else nonsymmetricArch();
      units::listing().clearLines();
      // The uniform load's half solutions, then the fault.
      LC() = 4;
      int32_t K = 0;
      int32_t L = w.stations.NL + 1;
      DS0413(w, L, K);
      if (!symmetric) {
        L = w.stations.NR + 1;
        DS0415(w, L, K);
      }
      if (f == Print) IOC(16) = -1;
      if (f == Force) IABFOR() = -1;
      if (f == WedgeL) w.arcon.KWEDL = -1;
      if (f == WedgeR) w.arcon.KWEDR = -1;
      if (f == Height) {
        IOC(10) = 1;
        w.input.HEFF = 0.0f;
      }
      if (symmetric) DS0412(w);
      else DS0414(w, L);
      EXPECT_EQ(rcb.status, 0) << symmetric << f;
      EXPECT_TRUE(hasLine(symmetric ? m0412 : m0414)) << symmetric << f;
      EXPECT_EQ(units::tape(4).records(), 1u) << symmetric << f;
      if (f == Height) {
        EXPECT_EQ(countLines("THE EFFECTIVE HEIGHT OF ARCH NO.  1 IS ZERO"), 1);
        // Refused before the division: no deflection was made infinite.
        for (int32_t p = 1; p <= w.stations.NL + 1; ++p)
          EXPECT_TRUE(std::isfinite(w.totalsL.D1(p)) && std::isfinite(w.totalsL.D2(p)) &&
                      std::isfinite(w.totalsL.D3(p)))
              << symmetric << p;
      }
    }
  }
}

}  // namespace
}  // namespace korva::link4
