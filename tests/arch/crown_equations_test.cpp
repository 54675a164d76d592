// Basic arch data and crown equations: a circular arch of constant radius
// and thickness against the closed forms of the whole half arch, the
// crown equations of symmetric and nonsymmetric arches, the load count,
// the arch record and the failure paths.
#include "arch/crown_equations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "arch/arch_constants.h"
#include "arch/arch_control.h"
#include "arch/arch_fixtures.h"
#include "arch/arch_input.h"
#include "arch/arch_stations.h"
#include "common/card.h"
#include "common/card_unit.h"
#include "common/fortran_format.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"
#include "tapes/unit_load_tape.h"
#include "test_support.h"

namespace korva::link4 {
namespace {

// A circular arch of axis radius r and thickness t, with uniform (T) and
// linear (moment MT) temperature loads.
struct Circle {
  double r = 300.0;
  double t = 20.0;
  double E = 4.32e8;
  double mu = 0.2;
  double C = 5.0e-6;
  double T = 10.0;
  double MT = -3.0e5;
};

// The six flexibilities of a circular arc of angle phi, free end at the
// crown-side point, in that point's frame (bending and shear-thrust parts).
struct ArcConstants {
  double A1, B1, C1, B3, B2, C2;
};

ArcConstants arc(const Circle& c, double phi) {
  const double EI = c.E * c.t * c.t * c.t / 12.0;
  const double f1 = c.r / EI;
  const double g = c.r / (c.E * c.t);
  const double k = 5.0 * (1.0 + c.mu) / 6.0;
  const double r2 = c.r * c.r;
  const double s = std::sin(phi), co = std::cos(phi);
  const double s2 = phi / 2.0 - std::sin(2.0 * phi) / 4.0;  // integral of sin^2
  ArcConstants a;
  a.A1 = f1 * phi;
  a.B1 = f1 * c.r * (phi - s);
  a.C1 = f1 * c.r * (1.0 - co);
  a.B3 = f1 * r2 * (1.5 * phi - 2.0 * s + std::sin(2.0 * phi) / 4.0) + g * k * (phi + 2.0 * s2);
  a.B2 = f1 * r2 * ((1.0 - co) - s * s / 2.0) + g * k * s * s;
  a.C2 = f1 * r2 * s2 + g * k * (3.0 * phi - 2.0 * s2);
  return a;
}

// Station rows of one half: one row per arc angle, abutment first.
void fillHalf(Work& w, int side, const std::vector<double>& angles, const Circle& c) {
  namespace z = zdat;
  int j = 0;
  for (double phi : angles) {
    ++j;
    const ArcConstants a = arc(c, phi);
    const double x = c.r * std::sin(phi), y = c.r * (1.0 - std::cos(phi));
    auto set = [&](int k, double v) { w.stations.table(side, k)(j) = v; };
    set(z::A1, a.A1);
    set(z::B1, a.B1);
    set(z::C1, a.C1);
    set(z::B3, a.B3);
    set(z::B2, a.B2);
    set(z::C2, a.C2);
    set(z::D1TLD, c.MT * a.A1);
    set(z::D2TLD, c.MT * a.C1 - c.C * c.T * y);
    set(z::D3TLD, c.MT * a.B1 + c.C * c.T * x);
    set(z::XSEC, x);
    set(z::YSEC, y);
    set(z::SSEC, std::sin(phi));
    set(z::CSEC, std::cos(phi));
    set(z::ZLRO, c.r * phi);
  }
  fixtures::setHalfStations(w, side, angles, c.r, c.t);
}

struct Abutment {
  double alfa = 4.0e-11, alfa2 = 1.0e-11, beta = 2.0e-10, gamma = 3.0e-10;
};

// The abutment constants as the arch input holds them, single.
Abutment asStored(Abutment a) {
  for (double* v : {&a.alfa, &a.alfa2, &a.beta, &a.gamma}) *v = static_cast<float>(*v);
  return a;
}

void setAbutment(Work& w, int side, const Abutment& a) {
  link4::ArchInput& in = w.input;
  (side == 0 ? in.ABALFL : in.ABALFR) = static_cast<float>(a.alfa);
  (side == 0 ? in.ABAL2L : in.ABAL2R) = static_cast<float>(a.alfa2);
  (side == 0 ? in.ABBETL : in.ABBETR) = static_cast<float>(a.beta);
  (side == 0 ? in.ABGAML : in.ABGAMR) = static_cast<float>(a.gamma);
}

class CrownEquationsTest : public fixtures::Link4Test {
 protected:
  void SetUp() override {
    start();
    w.archctl.IARCH = 3;
    w.input.ELEV = 1200.5f;
    w.arcon.ELEVL = 1200.5f;  // the left half's, as its preparation keeps it
    rcb.isym = 1;
    rcb.ianal = 3;
  }

  void expectClose(double got, double want, double rel, const char* what) {
    EXPECT_NEAR(got, want, rel * std::fabs(want) + 1e-30) << what;
  }

  // Solves the crown equations as the load routines do.
  void solveSymmetric(double& m0, double& h0) {
    m0 = (w.crown.CD1 * w.crown.CHH - w.crown.CD3 * w.crown.CMH) / w.crown.DETC;
    h0 = (w.crown.CD3 * w.crown.CMM - w.crown.CD1 * w.crown.CMH) / w.crown.DETC;
  }
  void solveNonsymmetric(double& m0, double& h0, double& v0) {
    m0 = (w.crown.CD1 * w.crown.COF11 - w.crown.CD3 * w.crown.COF12 - w.crown.CD2 * w.crown.COF13) / w.crown.DETC;
    h0 = (w.crown.CD3 * w.crown.COF22 - w.crown.CD1 * w.crown.COF12 + w.crown.CD2 * w.crown.COF23) / w.crown.DETC;
    v0 = (w.crown.CD2 * w.crown.COF33 - w.crown.CD1 * w.crown.COF13 + w.crown.CD3 * w.crown.COF23) / w.crown.DETC;
  }

  bool hasLine(const std::string& s) {
    for (const auto& l : units::listing().lines())
      if (l == s) return true;
    return false;
  }
  int findLine(const std::string& s) {
    const auto& lines = units::listing().lines();
    for (size_t k = 0; k < lines.size(); ++k)
      if (lines[k].find(s) != std::string::npos) return static_cast<int>(k);
    return -1;
  }
};

const std::string kFailure =
    std::string(20, ' ') + " THE JOB WAS TERMINATED DUE TO TAKING AN ILLEGAL BRANCH IN SUBROUTINE 0406 ";

// The crown equations' words of both halves cleared, the station tables
// kept: the next arch is worked without what the last one left.
void clearCrownWords(Work& w) {
  w.totalsL = HalfArchTotals{};
  w.totalsR = HalfArchTotals{};
  w.summaryL = HalfCrownSummary{};
  w.summaryR = HalfCrownSummary{};
  w.crown = CrownEquations{};
}

// Six arcs of one circle add up to the closed form of the whole half arch.
TEST_F(CrownEquationsTest, CircularHalfMatchesTheClosedFormOfTheWholeArc) {
  const Circle c;
  const std::vector<double> angles = {0.2, 0.18, 0.16, 0.14, 0.12, 0.10};
  const double total = 0.9;
  fillHalf(w, 0, angles, c);
  const Abutment ab = asStored(Abutment{});
  setAbutment(w, 0, ab);

  DS0406(w);
  ASSERT_EQ(rcb.status, 1);

  const int n = 6;
  const ArcConstants whole = arc(c, total);
  // Measured: 6E-15, the points seen from the crown the worst (single-
  // precision work: 2E-5).
  const double rel = 1e-13;
  expectClose(w.totalsL.A1T(n), whole.A1, rel, "A1T");
  expectClose(w.totalsL.B1T(n), whole.B1, rel, "B1T");
  expectClose(w.totalsL.C1T(n), whole.C1, rel, "C1T");
  expectClose(w.totalsL.B3T(n), whole.B3, rel, "B3T");
  expectClose(w.totalsL.B2T(n), whole.B2, rel, "B2T");
  expectClose(w.totalsL.C2T(n), whole.C2, rel, "C2T");
  // The abutment seen from the crown, and every point seen from it.
  const double xa = c.r * std::sin(total), ya = c.r * (1.0 - std::cos(total));
  expectClose(w.totalsL.XAP(n), xa, rel, "XAP");
  expectClose(w.totalsL.YAP(n), ya, rel, "YAP");
  expectClose(w.totalsL.SINA(n), std::sin(total), rel, "SINA");
  expectClose(w.totalsL.COSA(n), std::cos(total), rel, "COSA");
  double toCrown = total;
  for (int j = 1; j <= n; ++j) {
    expectClose(w.totalsL.XOP(j), c.r * std::sin(toCrown), rel, "XOP");
    expectClose(w.totalsL.YOP(j), c.r * (1.0 - std::cos(toCrown)), rel, "YOP");
    expectClose(w.totalsL.SINO(j), std::sin(toCrown), rel, "SINO");
    expectClose(w.totalsL.COSO(j), std::cos(toCrown), rel, "COSO");
    toCrown -= angles[j - 1];
  }
  // Temperature terms at the crown: the constant moment pairs with the
  // first column, the uniform change moves the crown by C T times the
  // abutment's position.
  expectClose(w.summaryL.D1C, c.MT * whole.A1, rel, "D1C");
  expectClose(w.summaryL.D2C, c.MT * whole.C1 - c.C * c.T * ya, rel, "D2C");
  expectClose(w.summaryL.D3C, c.MT * whole.B1 + c.C * c.T * xa, rel, "D3C");
  for (int p = 1; p <= n + 1; ++p) {
    EXPECT_EQ(w.totalsL.ZM(p), 0.0f);
    EXPECT_EQ(w.totalsL.ZH(p), 0.0f);
    EXPECT_EQ(w.totalsL.ZV(p), 0.0f);
  }

  // Crown equations with the abutment's flexibility added.
  const double sa = std::sin(total), ca = std::cos(total);
  const double cmm = whole.A1 + ab.alfa;
  const double cmh = whole.B1 + ab.alfa * ya + ab.alfa2 * sa;
  const double chh = whole.B3 + ab.alfa * ya * ya + ab.beta * ca * ca + ab.gamma * sa * sa + 2 * ab.alfa2 * ya * sa;
  const double cvv = whole.C2 + ab.alfa * xa * xa + ab.beta * sa * sa + ab.gamma * ca * ca + 2 * ab.alfa2 * xa * ca;
  const double det = cmm * chh - cmh * cmh;
  expectClose(w.crown.CMM, cmm, rel, "CMM");
  expectClose(w.crown.CMH, cmh, rel, "CMH");
  expectClose(w.crown.CHH, chh, rel, "CHH");
  expectClose(w.crown.CVV, cvv, rel, "CVV");
  expectClose(w.crown.DETC, det, 1e-11, "DETC");
  EXPECT_EQ(w.crown.CD1, w.summaryL.D1C);
  EXPECT_EQ(w.crown.CD2, 0.0f);
  EXPECT_EQ(w.crown.CD3, w.summaryL.D3C);

  // Crown moment and thrust of the temperature load.
  const double d1 = c.MT * whole.A1, d3 = c.MT * whole.B1 + c.C * c.T * xa;
  double m0, h0;
  solveSymmetric(m0, h0);
  expectClose(m0, (d1 * chh - d3 * cmh) / det, 1e-11, "M0");
  expectClose(h0, (d3 * cmm - d1 * cmh) / det, 1e-11, "H0");

  // The load routines get the folded abutment terms.
  expectClose(w.totalsL.TS(1), ab.alfa * ya + ab.alfa2 * sa, rel, "TS1");
  expectClose(w.totalsL.TS(3), ab.gamma * sa + ab.alfa2 * ya, rel, "TS3");
  expectClose(w.totalsL.TS(6), ab.alfa * xa + ab.alfa2 * ca, rel, "TS6");
  expectClose(w.totalsL.TS(8), ab.gamma * ca + ab.alfa2 * xa, rel, "TS8");
  expectClose(w.totalsL.TS(2), -ab.beta * ca, rel, "TS2");
}

// A half of one row is row 1 itself.
TEST_F(CrownEquationsTest, OneRowHalfIsItsOwnSection) {
  const Circle c;
  fillHalf(w, 0, {0.7}, c);
  DS0406(w);
  ASSERT_EQ(rcb.status, 1);
  EXPECT_EQ(w.totalsL.A1T(1), w.stations.A1L(1));
  EXPECT_EQ(w.totalsL.B3T(1), w.stations.B3L(1));
  EXPECT_EQ(w.totalsL.XAP(1), w.stations.XSECL(1));
  EXPECT_EQ(w.totalsL.XOP(1), w.totalsL.XAP(1));
  EXPECT_EQ(w.totalsL.COSO(1), w.stations.CSECL(1));
  EXPECT_EQ(w.summaryL.D1C, w.stations.D1TLDL(1));
  EXPECT_EQ(w.summaryL.D3C, w.stations.D3TLDL(1));

  Tape& t = units::tape(4);
  t.rewind();
  ultape::ArchRecord a;
  ASSERT_EQ(ultape::readArchRecord(t, a, true), TapeStatus::Ok);
  EXPECT_EQ(a.NPL, 2);
}

// Basic arch data that are not all numbers (a row beyond the range of a
// real) are refused before the half's table is listed, and no arch record
// is written.
TEST_F(CrownEquationsTest, BasicArchDataThatAreNotNumbersAreNotListed) {
  const Circle c;
  for (int32_t isym : {1, 0}) {
    SCOPED_TRACE(isym);
    units::listing().clearLines();
    units::tape(4).clear();
    w.stations = StationTables{};
    fillHalf(w, 0, {0.3, 0.3}, c);
    fillHalf(w, 1, {0.3, 0.3}, c);
    w.stations.table(isym != 0 ? 0 : 1, zdat::B3)(2) = std::numeric_limits<float>::infinity();
    rcb.isym = isym;
    IOC(19) = 1;
    DS0406(w);
    EXPECT_EQ(rcb.status, 0);
    EXPECT_EQ(units::tape(4).records(), 0u);
    const std::string half = isym != 0 ? "LEFT" : "RIGHT";
    EXPECT_GE(findLine("THE BASIC ARCH DATA OF THE " + half + " HALF OF ARCH NO.  3 ARE NOT FINITE NUMBERS."), 0);
    EXPECT_LT(findLine("BASIC ARCH DATA---" + std::string(isym != 0 ? "-LEFT" : "RIGHT") + " SIDE"), 0);
  }
}

// A determinant that is only the rounding of its terms is refused like a
// zero one; a determinant well above that is solved. One row, no abutment
// flexibility: CMM = A1, CMH = B1, CHH = B3, whose determinant A1 B3 - B1^2
// is zero when B3 = B1^2 / A1.
TEST_F(CrownEquationsTest, ADeterminantOfRoundingOnlyIsRefused) {
  const float a1 = 3.0e-11f;
  const float b1 = a1 * 0.3f;
  const float singular = b1 * b1 / a1;
  struct Case {
    const char* what;
    float b3;
    bool solved;
  } cases[] = {
      {"one rounding step from singular", std::nextafter(singular, 1.0f), false},
      {"twice the singular value", 2.0f * singular, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start();
    w.archctl.IARCH = 3;
    rcb.isym = 1;
    w.stations.NL = 1;
    w.stations.A1L(1) = a1;
    w.stations.B1L(1) = b1;
    w.stations.B3L(1) = c.b3;
    w.stations.C2L(1) = 1.0e-9f;
    w.stations.CSECL(1) = 1.0f;
    DS0406(w);
    if (!c.solved) {
      EXPECT_NE(w.crown.DETC, 0.0f) << "the test needs a determinant that is not exactly zero";
    }
    EXPECT_EQ(rcb.status, c.solved ? 1 : 0);
    EXPECT_EQ(findLine("THE CROWN EQUATIONS OF ARCH NO.  3 CANNOT BE SOLVED") >= 0, !c.solved);
  }
}

// A mirrored nonsymmetric arch gives the symmetric arch's crown forces and
// no crown shear; a lopsided one satisfies all three crown equations.
TEST_F(CrownEquationsTest, NonsymmetricCrownEquationsAndCofactors) {
  const Circle c;
  const std::vector<double> angles = {0.25, 0.2, 0.15, 0.1};
  fillHalf(w, 0, angles, c);
  setAbutment(w, 0, Abutment{});
  DS0406(w);
  ASSERT_EQ(rcb.status, 1);
  double ms, hs;
  solveSymmetric(ms, hs);
  const double cvvSym = w.crown.CVV;

  clearCrownWords(w);
  fillHalf(w, 0, angles, c);
  fillHalf(w, 1, angles, c);
  setAbutment(w, 0, Abutment{});
  setAbutment(w, 1, Abutment{});
  w.arcon.KWEDL = 1;
  w.arcon.KWEDR = 2;
  rcb.isym = 0;
  DS0406(w);
  ASSERT_EQ(rcb.status, 1);
  EXPECT_EQ(w.input.KWEDGE, 3);
  EXPECT_NEAR(w.crown.CMV, 0.0, 1e-14 * std::fabs(w.crown.CMM) * 300.0);
  EXPECT_NEAR(w.crown.CHV, 0.0, 1e-14 * std::fabs(w.crown.CHH));
  EXPECT_EQ(w.crown.CD2, 0.0);
  EXPECT_NEAR(w.crown.CVV, 2.0 * cvvSym, 1e-13 * std::fabs(cvvSym));
  double m0, h0, v0;
  solveNonsymmetric(m0, h0, v0);
  EXPECT_NEAR(m0, ms, 1e-13 * std::fabs(ms));
  EXPECT_NEAR(h0, hs, 1e-13 * std::fabs(hs));
  EXPECT_NEAR(v0, 0.0, 1e-13 * std::fabs(hs));

  // Lopsided: a shorter right half on a softer abutment.
  clearCrownWords(w);
  fillHalf(w, 0, angles, c);
  Circle rc = c;
  rc.t = 15.0;
  fillHalf(w, 1, {0.3, 0.2, 0.1}, rc);
  setAbutment(w, 0, Abutment{});
  Abutment soft;
  soft.alfa = 9.0e-11;
  soft.gamma = 6.0e-10;
  setAbutment(w, 1, soft);
  DS0406(w);
  ASSERT_EQ(rcb.status, 1);
  EXPECT_NE(w.crown.CD2, 0.0f);
  EXPECT_GT(std::fabs(w.crown.CMV), 1e-3 * std::fabs(w.crown.CMM) * 100.0);
  solveNonsymmetric(m0, h0, v0);
  const double d1 = w.crown.CMM * m0 + w.crown.CMH * h0 + w.crown.CMV * v0;
  const double d3 = w.crown.CMH * m0 + w.crown.CHH * h0 + w.crown.CHV * v0;
  const double d2 = w.crown.CMV * m0 + w.crown.CHV * h0 + w.crown.CVV * v0;
  EXPECT_NEAR(d1, w.crown.CD1, 1e-13 * std::fabs(w.crown.CD1));
  EXPECT_NEAR(d3, w.crown.CD3, 1e-13 * std::fabs(w.crown.CD3));
  EXPECT_NEAR(d2, w.crown.CD2, 1e-13 * std::fabs(w.crown.CD2));
  // The right half's x terms are mirrored.
  EXPECT_LT(w.totalsR.TS(7), 0.0f);
  EXPECT_GT(w.totalsL.TS(7), 0.0f);
}

TEST(ArchLoadCount, FollowsTheLoadsTheLoopsWrite) {
  struct Case {
    int32_t ianal;
    bool symmetric;
    int32_t npl, npr;
    bool extra;
    int32_t want;
  };
  const Case cases[] = {
      {-1, true, 7, 0, false, 1},   {0, false, 7, 9, true, 1},     {1, true, 7, 0, true, 3},
      {1, false, 7, 9, true, 4},    {2, true, 7, 0, false, 10},    {2, false, 7, 9, false, 19},
      {3, true, 7, 0, false, 26},   {3, true, 7, 0, true, 27},     {3, false, 11, 13, false, 77},
      {3, false, 11, 13, true, 79}, {5, false, 11, 13, false, 77},
  };
  for (const Case& k : cases)
    EXPECT_EQ(archLoadCount(k.ianal, k.symmetric, k.npl, k.npr, k.extra), k.want)
        << "IANAL " << k.ianal << (k.symmetric ? " symmetric" : " nonsymmetric");
}

// The arch record in both layouts, with NLOAD as DS0406 counts it.
TEST_F(CrownEquationsTest, ArchRecordLayouts) {
  const Circle c;
  fillHalf(w, 0, {0.3, 0.3, 0.3}, c);
  w.arcon.IVERTL = 1;
  w.arcon.KWEDL = 1;
  w.summaryL.ANGW = 0.25f;
  w.input.ALFAL = 0.125f;
  w.input.ARLSTL = 7.5f;
  IOC(14) = 1;
  DS0406(w);
  ASSERT_EQ(rcb.status, 1);
  EXPECT_EQ(w.archctl.NLOAD, 3 * 4 + 5 + 1);

  Tape& t = units::tape(4);
  t.rewind();
  RecordIn raw;
  ASSERT_EQ(t.read(raw), TapeRead::Ok);
  EXPECT_EQ(raw.size(), size_t(4 * (3 * 4 + 9)));
  t.rewind();
  ultape::ArchRecord a;
  ASSERT_EQ(ultape::readArchRecord(t, a, true), TapeStatus::Ok);
  EXPECT_EQ(a.arch, 3);
  EXPECT_EQ(a.elevation, 1200.5f);
  EXPECT_EQ(a.NLOAD, 18);
  EXPECT_EQ(a.IVERTL, 1);
  EXPECT_EQ(a.NPL, 4);
  EXPECT_EQ(a.STATNL(4), w.stations.STATNL(4));
  EXPECT_EQ(a.ZLROL(3), w.stations.ZLROL(3));
  EXPECT_EQ(a.ZLROL(4), 0.0f);  // the crown point has no row
  EXPECT_EQ(a.SECTL(1), 20.0f);
  EXPECT_EQ(a.KWEDL, 1);
  EXPECT_EQ(a.ALFAL, 0.125f);
  EXPECT_EQ(a.ANGWL, 0.25f);
  EXPECT_EQ(a.ARLSTL, 7.5f);
  EXPECT_TRUE(t.atEnd());

  // Nonsymmetric: both halves, then both wedges.
  t.clear();
  fillHalf(w, 1, {0.4, 0.4}, c);
  rcb.isym = 0;
  rcb.ianal = 2;
  w.arcon.KWEDR = 2;
  w.summaryR.ANGW = 0.5f;
  w.input.ALFAR = 0.375f;
  w.input.ARLSTR = -1.0f;
  DS0406(w);
  ASSERT_EQ(rcb.status, 1);
  EXPECT_EQ(w.archctl.NLOAD, 4 + 3 + 3);
  t.rewind();
  ASSERT_EQ(t.read(raw), TapeRead::Ok);
  EXPECT_EQ(raw.size(), size_t(4 * (3 * 4 + 3 * 3 + 15)));
  t.rewind();
  ASSERT_EQ(ultape::readArchRecord(t, a, false), TapeStatus::Ok);
  EXPECT_EQ(a.NPR, 3);
  EXPECT_EQ(a.STATNR(3), w.stations.STATNR(3));
  EXPECT_EQ(a.ZLROR(2), w.stations.ZLROR(2));
  EXPECT_EQ(a.ZLROR(3), 0.0f);
  EXPECT_EQ(a.KWEDR, 2);
  EXPECT_EQ(a.ALFAR, 0.375f);
  EXPECT_EQ(a.ANGWR, 0.5f);
  EXPECT_EQ(a.ARLSTR, -1.0f);
  EXPECT_EQ(a.ALFAL, 0.125f);
}

// The basic arch data listing: rows of six values, the abutment terms as
// they stood before they were folded.
TEST_F(CrownEquationsTest, BasicArchDataListing) {
  const Circle c;
  fillHalf(w, 0, {0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1}, c);
  setAbutment(w, 0, Abutment{});
  IOC(19) = 1;
  DS0406(w);
  ASSERT_EQ(rcb.status, 1);
  EXPECT_EQ(dpageLineCount(), 34);
  const auto& lines = units::listing().lines();
  const int title = findLine("*** BASIC ARCH DATA----LEFT SIDE ***");
  ASSERT_GE(title, 1);
  EXPECT_EQ(lines[title], std::string(35, ' ') + "*** BASIC ARCH DATA----LEFT SIDE ***");
  EXPECT_EQ(lines[title - 1], "");
  EXPECT_EQ(lines[title + 1], "");
  // 14 rows of 7 values take two lines each, the TS row two: 30 lines.
  // The values are listed single.
  ASSERT_EQ(lines.size(), size_t(title + 2 + 30));
  std::string first = "   XOP=";
  for (int j = 1; j <= 6; ++j) first += fmt::E(static_cast<float>(w.totalsL.XOP(j)), 15, 8) + ",  ";
  EXPECT_EQ(lines[title + 2], first);
  EXPECT_EQ(lines[title + 3], "   XOP=" + fmt::E(static_cast<float>(w.totalsL.XOP(7)), 15, 8) + ",  ");
  const char* labels[] = {" XOP=", " YOP=", "SINO=", "COSO=", " XAP=", " YAP=", "SINA=", "COSA=",
                          " A1T=", " B1T=", " C1T=", " B2T=", " C2T=", " B3T=", "  TS="};
  for (int k = 0; k < 15; ++k) {
    EXPECT_EQ(lines[title + 2 + 2 * k].substr(0, 7), std::string("  ") + labels[k]);
    EXPECT_EQ(lines[title + 3 + 2 * k].substr(0, 7), std::string("  ") + labels[k]);
  }
  // The TS row shows alpha ya before alpha2 sa is added into it.
  const std::string ts = lines[title + 30];
  const double alfaYa = static_cast<double>(w.input.ABALFL) * w.summaryL.YA;
  EXPECT_EQ(ts.substr(7, 15), fmt::E(static_cast<float>(alfaYa), 15, 8));
  EXPECT_EQ(lines[title + 31].size(), size_t(7 + 4 * 18));
  EXPECT_NE(w.totalsL.TS(1), alfaYa);

  // Six rows reserve 20 lines; digit 19 off prints nothing.
  units::listing().clearLines();
  dpageReset();
  fillHalf(w, 0, {0.1, 0.1, 0.1, 0.1, 0.1, 0.1}, c);
  DS0406(w);
  EXPECT_EQ(dpageLineCount(), 20);
  EXPECT_EQ(units::listing().lines().size(), size_t(3 + 15 * 1 + 1));
  units::listing().clearLines();
  IOC(19) = 0;
  DS0406(w);
  EXPECT_EQ(rcb.status, 1);
  EXPECT_TRUE(units::listing().lines().empty());
}

// Failures: the message, status 0, no loads and nothing on the tape.
TEST_F(CrownEquationsTest, FailuresLeaveNoArchRecord) {
  const Circle c;
  Tape& t = units::tape(4);
  struct Case {
    const char* what;
    int32_t isym;
    int32_t nl, nr;     // rows of the halves; -1 keeps the filled count
    bool zeroRows;      // all-zero station rows: singular equations
    int32_t print = 1;  // control digit 19
  };
  const Case cases[] = {
      {"left half without rows", 1, 0, -1, false},
      {"left half beyond the tables", 1, 19, -1, false},
      {"negative ISYM", -1, -1, -1, false},
      {"right half without rows", 0, -1, 0, false},
      {"singular symmetric equations", 1, -1, -1, true},
      {"singular nonsymmetric equations", 0, -1, -1, true},
      {"negative print digit", 1, -1, -1, false, -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    units::listing().clearLines();
    t.clear();
    w.stations = StationTables{};
    if (!k.zeroRows) {
      fillHalf(w, 0, {0.3, 0.3}, c);
      fillHalf(w, 1, {0.3, 0.3}, c);
    } else {
      w.stations.NL = 2;
      w.stations.NR = 2;
    }
    if (k.nl >= 0) w.stations.NL = k.nl;
    if (k.nr >= 0) w.stations.NR = k.nr;
    rcb.isym = k.isym;
    w.archctl.NLOAD = 55;
    IOC(19) = k.print;
    rcb.status = 1;
    DS0406(w);
    EXPECT_EQ(rcb.status, 0);
    EXPECT_EQ(w.archctl.NLOAD, 0);
    EXPECT_EQ(t.records(), 0u);
    EXPECT_TRUE(hasLine(kFailure));
    const bool leftPrinted = findLine("BASIC ARCH DATA----LEFT SIDE") >= 0;
    EXPECT_EQ(leftPrinted, k.nl < 0 && k.print > 0);
    // Singular equations say why.
    EXPECT_EQ(findLine("THE CROWN EQUATIONS OF ARCH NO.  3 CANNOT BE SOLVED") >= 0, k.zeroRows);
  }
}

}  // namespace
}  // namespace korva::link4

namespace korva::link4 {
namespace {

class CrownEquationsOfTheExampleDam : public fixtures::Link4Test {};

// The example dam through link 1 and link 4: every arch worked leaves its
// record, and the last arch's crown equations are those of a stiff,
// positive-definite structure.
TEST_F(CrownEquationsOfTheExampleDam, ArePositiveDefinite) {
  ASSERT_TRUE(fixtures::throughLinkFour(w, test::exampleDeck()));

  Tape& t = units::tape(4);
  t.rewind();
  ultape::JobHeader h;
  ASSERT_EQ(ultape::readJobHeader(t, h), TapeStatus::Ok);
  const bool symmetric = h.isym != 0;
  int arches = 0;
  for (;;) {
    int32_t first = 0;
    ASSERT_EQ(ultape::readFirstWord(t, first), TapeStatus::Ok);
    if (first == ultape::kEndOfJob) break;
    t.backspace();
    ultape::ArchRecord a;
    ASSERT_EQ(ultape::readArchRecord(t, a, symmetric), TapeStatus::Ok);
    ++arches;
    EXPECT_GE(a.NPL, 2);
    EXPECT_TRUE(symmetric || a.NPR >= 2);
    // Stations run from the abutment to the crown.
    EXPECT_NEAR(a.STATNL(a.NPL), -0.01f, 0.005f) << "arch " << a.arch;
    for (int32_t k = 0; k < a.NLOAD; ++k) {
      ASSERT_EQ(t.skipRecord(), TapeRead::Ok);
      ASSERT_EQ(t.skipRecord(), TapeRead::Ok);
    }
  }
  EXPECT_GE(arches, 1);

  EXPECT_GT(w.crown.CMM, 0.0f);
  EXPECT_GT(w.crown.CHH, 0.0f);
  EXPECT_GT(w.crown.CVV, 0.0f);
  EXPECT_GT(w.crown.DETC, 0.0f);
  if (!symmetric) {
    EXPECT_GT(w.crown.COF33, 0.0f);
  }
  EXPECT_TRUE(std::isfinite(w.crown.CD1) && std::isfinite(w.crown.CD3));
}

}  // namespace
}  // namespace korva::link4
