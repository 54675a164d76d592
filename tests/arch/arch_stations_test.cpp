// Station tables: the store by half, the merge of a pending piece into the
// current section (checked against one section of the combined angle of a
// circular arch), and the wedge element.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "arch/arch_control.h"
#include "arch/arch_input.h"
#include "arch/arch_stations.h"
#include "arch_fixtures.h"
#include "common/run_control.h"
#include "common/units.h"
#include "test_support.h"

namespace korva::link4 {
namespace {

namespace z = zdat;
using Row = std::array<double, 48>;  // entries 1..47

// A circular section of constant thickness (axis radius r = R - t/2, which
// is also the radius of the tangential and twist loads), integrated in
// closed form in extended precision: the values the arch-constant
// integration stores for it.
struct Arch {
  // With these defaults r is 195, the factor k in circularSection is 5 * 1.2 / 6 = 1, and MT is
  // -(5.0e-6 * 4.32e8 * 100 * 5) / 12 = -90000. C scales both the tunif and the tlin terms.
  long double R = 200, t = 10, E = 4.32e8L, nu = 0.2L, C = 5.0e-6L, tunif = 10, tlin = 5;
};

// Fills entries 1..47 from closed forms in the angle phi, leaving entry 0 unused. phi must not be
// zero, since the triangular load terms divide by it. Small angles are also best avoided, because
// sums such as x - s cancel digits, which is why everything is carried in long double until load()
// narrows it.
Row circularSection(const Arch& a, long double phi) {
  const long double P = 1000, x = phi;
  const long double s = std::sin(x), c = std::cos(x), s2 = std::sin(2 * x), c2 = std::cos(2 * x);
  const long double AX = x - s, BX = (1 - c) * (1 - c) / 2, CX = 1.5L * x - 2 * s + s2 / 4;
  const long double DX = x * x / 2 - 1 + c, EX = s - x * c + s * c / 2 - x / 2, FX = x * x * x / 6 - x + s;
  const long double GX = x * s - x * x * c / 2 + 2 * c - c2 / 4 - 1.75L;
  const long double HX = 3 * x * s + 4 * c + c2 / 2 - 4.5L;
  const long double ZJX = 3 * s - x * c - x * x * s / 2 - s2 / 4 - 1.5L * x + x * x * x / 6;
  // These combinations reduce to simple forms: S2 is x/2 - sin(2x)/4, the integral of sin squared
  // from 0 to x, and SC is sin squared of x. Building them from AX, BX and CX keeps the row on the
  // same nine functions the arch integration uses.
  const long double dS = 1 - c, S2 = 2 * AX - CX, SC = 2 * (dS - BX), AC = AX * AX / 2, CA = AX - CX;
  // rc, the radius at which the tangential and twist loads act, is set equal to r here. The (rc -
  // r) transfer terms in SUML and STML are therefore zero, so this row does not exercise them.
  const long double r = a.R - a.t / 2, rc = r, I = a.t * a.t * a.t / 12, k = 5 * (1 + a.nu) / 6;
  const long double f1 = r / (a.E * I), f2 = f1 * r, f3 = f2 * r, g = r / (a.E * a.t);
  const long double u2 = P * a.R * f2, u3 = P * a.R * f3, ug = P * a.R * g;
  const long double v2 = P * rc * f2, v3 = P * rc * f3, vg = P * rc * g;
  const long double w1 = P * rc * f1, w2 = P * rc * f2;
  const long double MT = -(a.C * a.E * a.t * a.t * a.tlin) / 12;
  Row v{};
  v[z::A1] = f1 * x;
  v[z::B1] = f2 * AX;
  v[z::C1] = f2 * dS;
  v[z::B3] = f3 * CX + g * k * (x + 2 * S2);
  v[z::B2] = f3 * BX + g * k * SC;
  v[z::C2] = f3 * S2 + g * k * (3 * x - 2 * S2);
  v[z::XSEC] = r * s;
  v[z::YSEC] = r - r * c;
  v[z::SSEC] = s;
  v[z::CSEC] = c;
  v[z::ZLRE] = x * a.R;
  v[z::ZLRO] = x * rc;
  v[z::D1TLD] = MT * f1 * x;
  v[z::D2TLD] = MT * f2 * dS - a.C * a.tunif * v[z::YSEC];
  v[z::D3TLD] = MT * f2 * AX + a.C * a.tunif * v[z::XSEC];
  v[z::D1RU] = u2 * AX;
  v[z::D2RU] = u3 * BX + ug * k * (dS + SC);
  v[z::D3RU] = u3 * CX + ug * k * (AX + 2 * S2);
  // A triangular load reaches its full value only at the end of the section, so its terms carry
  // 1/x on top of the next higher integral: DX here where the uniform load has AX.
  v[z::D1RT] = u2 / x * DX;
  v[z::D2RT] = u3 / x * EX + ug / x * k * (3 * CA + EX);
  v[z::D3RT] = u3 / x * AC + ug / x * k * (8 * BX - HX) / 3;
  v[z::D1SU] = v2 * DX;
  v[z::D2SU] = v3 * EX + vg * k * (3 * CA - S2);
  v[z::D3SU] = v3 * AC + vg * k * (2 * BX + dS);
  v[z::D1ST] = v2 / x * FX;
  v[z::D2ST] = v3 / x * GX + vg / x * k * HX;
  v[z::D3ST] = v3 / x * ZJX + vg / x * k * (CA + 3 * EX);
  v[z::D1TU] = w1 * x * x / 2;
  v[z::D2TU] = w2 * (S2 + EX);
  v[z::D3TU] = w2 * (AC + BX);
  // Evaluated left to right this is w1 * x * x / 6, one third of D1TU.
  v[z::D1TT] = w1 / x * x * x * x / 6;
  v[z::D2TT] = w2 / x * (BX + GX);
  v[z::D3TT] = w2 / x * (CX + ZJX);
  v[z::RUHL] = P * a.R * dS;
  v[z::RUML] = v[z::RUHL] * r;
  v[z::RUVL] = P * a.R * s;
  v[z::RTML] = P * a.R / x * r * AX;
  v[z::RTHL] = v[z::RTML] / r;
  v[z::RTVL] = P * a.R / x * dS;
  v[z::SUHL] = -P * rc * s;
  v[z::SUML] = P * rc * rc * AX - v[z::SUHL] * (rc - r);
  v[z::SUVL] = P * rc * dS;
  v[z::STHL] = -P * rc / x * dS;
  v[z::STML] = P * rc / x * rc * DX - v[z::STHL] * (rc - r);
  v[z::STVL] = P * rc / x * AX;
  v[z::TUML] = P * rc * x;
  v[z::TTML] = v[z::TUML] / 2;
  return v;
}

// Copies a reference row into an engine row, narrowing to float. Both sides count from 1, so the
// loop includes kRowValues and never touches the unused v[0].
void load(RowValues& dst, const Row& v) {
  for (int k = 1; k <= kRowValues; ++k) dst(k) = static_cast<float>(v[k]);
}

// Each stored value encodes its entry number, with 100 added for the right half, so a value that
// lands in the wrong table, row or side shows up by its number.
TEST(StationTables, StoreWritesTheRowOfTheSelectedHalfOnly) {
  test::resetEngine();
  const auto work = std::make_unique<Work>();
  Work& w = *work;
  for (int k = 1; k <= kRowValues; ++k) w.stations.ZDATI(k) = static_cast<float>(k);
  w.archctl.ISIDE = 0;
  DS0404(w, 3);
  w.archctl.ISIDE = 2;  // any non-zero side is the right half
  for (int k = 1; k <= kRowValues; ++k) w.stations.ZDATI(k) = static_cast<float>(100 + k);
  // Row 18 is the last valid one; the refusal test below uses 19 as the first row past the end.
  DS0404(w, 18);
  for (int k = 1; k <= kRowValues; ++k) {
    EXPECT_EQ(w.stations.leftTable(k)(3), static_cast<float>(k));
    EXPECT_EQ(w.stations.rightTable(k)(18), static_cast<float>(100 + k));
    // The row written on one side must still be zero on the other. This relies on make_unique
    // value-initialising Work, so untouched rows start at zero.
    EXPECT_EQ(w.stations.leftTable(k)(18), 0.0f);
    EXPECT_EQ(w.stations.rightTable(k)(3), 0.0f);
    // Addresses are compared, not values: table(side, k) has to be another way to reach the same
    // storage, not a copy that could drift from it.
    EXPECT_EQ(&w.stations.table(0, k), &w.stations.leftTable(k));
    EXPECT_EQ(&w.stations.table(1, k), &w.stations.rightTable(k));
  }
  // The named tables follow the entry order.
  EXPECT_EQ(w.stations.A1L(3), 1.0f);
  // The suffix L or R picks the half and the entry number gives the value: D3TLD is entry 9, so
  // the left row holds 9, while RUML is entry 28 and reads 128 on the right.
  EXPECT_EQ(w.stations.D3TLDL(3), 9.0f);
  EXPECT_EQ(w.stations.TTMLL(3), 41.0f);
  EXPECT_EQ(w.stations.XSECL(3), 42.0f);
  EXPECT_EQ(w.stations.ZLROL(3), 47.0f);
  EXPECT_EQ(w.stations.B3R(18), 104.0f);
  EXPECT_EQ(w.stations.RUMLR(18), 128.0f);
  EXPECT_EQ(w.stations.ZLROR(18), 147.0f);
  EXPECT_TRUE(units::listing().lines().empty());
}

TEST(StationTables, StoreRefusesARowOutsideTheTables) {
  // 0 and 19 lie just outside the valid rows 1..18, and -1 covers a negative row.
  for (int id : {0, 19, -1}) {
    test::resetEngine();
    const auto work = std::make_unique<Work>();
    Work& w = *work;
    // A non-zero pattern is needed here, as a stray store of zeros could not be told from no store
    // at all.
    w.stations.ZDATI.fill(7.0f);
    w.archctl.ISIDE = 0;
    // Status starts at 1 so that the 0 expected after the call can only come from the refusal.
    rcb.status = 1;
    DS0404(w, id);
    EXPECT_EQ(rcb.status, 0) << id;
    const auto& lines = units::listing().lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[2],
              std::string(20, ' ') + " THE JOB WAS TERMINATED DUE TO TAKING AN ILLEGAL BRANCH IN SUBROUTINE 0404 ");
    for (int k = 1; k <= kRowValues; ++k)
      for (int j = 1; j <= kStationRows; ++j) ASSERT_EQ(w.stations.leftTable(k)(j), 0.0f);
  }
}

// Merging two sections of one circular arch gives the section of the sum
// of their angles: the merge and the integration describe the same arch.
TEST(StationTables, MergeOfTwoCircularSectionsIsOneSection) {
  StationTables st{};
  // IANAL 3 makes the merge handle the tangential and twist entries too; the next test shows that
  // 0, 1 and 2 leave them alone. Set it before DS0405, which takes the analysis from rcb and not
  // from an argument.
  rcb.ianal = 3;
  const Arch a;
  const long double x1 = 0.15L, x2 = 0.1L;
  const Row cur = circularSection(a, x1), pend = circularSection(a, x2), whole = circularSection(a, x1 + x2);
  load(st.ZDATI, cur);
  load(st.ZDATT, pend);
  DS0405(st);
  for (int k = 1; k <= kRowValues; ++k) {
    // The check is relative because the entries differ by many orders of magnitude, from
    // flexibility terms to load moments. It needs every entry of whole to be non-zero, which holds
    // at an angle of 0.25.
    EXPECT_NEAR(double(st.ZDATI(k)) / whole[k], 1.0, 1.0e-6) << "entry " << k;
    EXPECT_EQ(st.ZDATT(k), static_cast<float>(pend[k])) << "pending entry " << k << " changed";
  }
}

TEST(StationTables, MergeWithoutTangentialLoadsLeavesThemAlone) {
  const Arch a;
  const Row cur = circularSection(a, 0.2L), pend = circularSection(a, 0.05L), whole = circularSection(a, 0.25L);
  for (int ianal : {0, 1, 2}) {
    StationTables st{};
    rcb.ianal = ianal;
    load(st.ZDATI, cur);
    load(st.ZDATT, pend);
    RowValues before = st.ZDATI;
    DS0405(st);
    for (int k = 1; k <= kRowValues; ++k) {
      // The skipped entries are two separate runs, the displacements D1SU..D3TT and the force
      // terms SUML..TTML. ZLRO, the length that weights those loads, stays at its old value with
      // them.
      const bool tangentialOrTwist = (k >= z::D1SU && k <= z::D3TT) || (k >= z::SUML && k <= z::TTML);
      if (tangentialOrTwist || k == z::ZLRO) EXPECT_EQ(st.ZDATI(k), before(k)) << "IANAL " << ianal << " entry " << k;
      else EXPECT_NEAR(double(st.ZDATI(k)) / whole[k], 1.0, 1.0e-6) << "IANAL " << ianal << " entry " << k;
    }
  }
}

TEST(StationTables, MergeOfANeutralPieceChangesNothing) {
  StationTables st{};
  rcb.ianal = 3;
  load(st.ZDATI, circularSection(Arch{}, 0.3L));
  const RowValues before = st.ZDATI;
  st.ZDATT.fill(0.0f);
  // A piece with no rotation has cosine 1 and sine 0. Leaving CSEC at zero would describe an
  // impossible rotation and spoil the transformed terms.
  st.ZDATT(z::CSEC) = 1.0f;
  DS0405(st);
  // Exact equality is intended: adding zeros and multiplying by one must not disturb even the last
  // bit.
  for (int k = 1; k <= kRowValues; ++k) EXPECT_EQ(st.ZDATI(k), before(k)) << "entry " << k;
}

TEST(StationTables, MergeIntoAStraightCurrentPieceAddsEntryByEntry) {
  StationTables st{};
  rcb.ianal = 3;
  st.ZDATI.fill(0.0f);
  const float cur[9] = {1.0e-9f, 2.0e-9f, 3.0e-9f, 4.0e-9f, 5.0e-9f, 6.0e-9f, -1.0e-4f, 2.0e-4f, 3.0e-4f};
  for (int k = 1; k <= 9; ++k) st.ZDATI(k) = cur[k - 1];
  // With cosine 1, sine 0 and zero XSEC and YSEC, the current piece neither turns nor shifts the
  // pending one, so entries 1..9 are plain sums and the end geometry is that of the pending piece.
  st.ZDATI(z::CSEC) = 1.0f;
  st.ZDATI(z::ZLRE) = 4.0f;
  st.ZDATI(z::ZLRO) = 4.0f;
  const Row pend = circularSection(Arch{}, 0.12L);
  load(st.ZDATT, pend);
  DS0405(st);
  for (int k = 1; k <= 9; ++k) EXPECT_FLOAT_EQ(st.ZDATI(k), cur[k - 1] + static_cast<float>(pend[k])) << "entry " << k;
  for (int k : {z::XSEC, z::YSEC, z::SSEC, z::CSEC}) EXPECT_FLOAT_EQ(st.ZDATI(k), static_cast<float>(pend[k]));
}

// The triangular twist load shares by LRO, as the triangular tangential
// load does, not by LRE.
TEST(StationTables, TriangularTwistTakesTheTangentialWeight) {
  StationTables st{};
  rcb.ianal = 3;
  st.ZDATI.fill(0.0f);
  st.ZDATT.fill(0.0f);
  st.ZDATI(z::CSEC) = st.ZDATT(z::CSEC) = 1.0f;
  // The two lengths give different shares on purpose: ZLRE splits 1 to 3, or 0.25 and 0.75, while
  // ZLRO splits 5 to 5, or 0.5 each. Weights taken from the wrong length would miss the expected
  // sums; for D1TT these are 4 + 2 + 1 = 7.
  st.ZDATI(z::ZLRE) = 1.0f;
  st.ZDATT(z::ZLRE) = 3.0f;
  st.ZDATI(z::ZLRO) = st.ZDATT(z::ZLRO) = 5.0f;
  for (int k = 0; k < 3; ++k) {
    st.ZDATT(z::D1TU + k) = 8.0f + k;
    st.ZDATT(z::D1TT + k) = 4.0f + k;
    st.ZDATI(z::D1TT + k) = 2.0f + k;
  }
  st.ZDATT(z::TUML) = 600.0f;
  st.ZDATT(z::TTML) = 200.0f;
  st.ZDATI(z::TTML) = 100.0f;
  DS0405(st);
  for (int k = 0; k < 3; ++k)
    EXPECT_FLOAT_EQ(st.ZDATI(z::D1TT + k), 0.5f * (8.0f + k) + 0.5f * (4.0f + k) + 0.5f * (2.0f + k)) << k;
  // The pending uniform term enters because the triangular load is already part-grown where the
  // pending piece begins: 300 + 100 + 50 = 450.
  EXPECT_FLOAT_EQ(st.ZDATI(z::TTML), 0.5f * 600.0f + 0.5f * 200.0f + 0.5f * 100.0f);
  EXPECT_FLOAT_EQ(st.ZDATI(z::TUML), 600.0f);
  EXPECT_FLOAT_EQ(st.ZDATI(z::ZLRO), 10.0f);
  EXPECT_FLOAT_EQ(st.ZDATI(z::ZLRE), 4.0f);
}

TEST(StationTables, MergeOfPiecesWithoutLengthGivesNoNaN) {
  StationTables st{};
  rcb.ianal = 3;
  // All other entries are 1, so a share computed as 0/0 from the zero lengths below would spread
  // NaN into the merged load terms.
  st.ZDATI.fill(1.0f);
  st.ZDATT.fill(1.0f);
  st.ZDATI(z::ZLRE) = st.ZDATT(z::ZLRE) = 0.0f;
  st.ZDATI(z::ZLRO) = st.ZDATT(z::ZLRO) = 0.0f;
  DS0405(st);
  for (int k = 1; k <= kRowValues; ++k) EXPECT_FALSE(std::isnan(st.ZDATI(k))) << "entry " << k;
}

// ---- Wedge element ----

void setWedge(Work& w, float alfa, float tw, float ec, float zmuc, float c, float tunif, float tlin) {
  // The wedge takes its data from two places: the angle, second thickness and temperatures from
  // the input block, and the material constants from the global rcb. The first thickness is passed
  // to DS0403 directly.
  w.input.ALFA = alfa;
  w.input.TW = tw;
  w.input.TUNIF = tunif;
  w.input.TLIN = tlin;
  rcb.ec = ec;
  rcb.zmuc = zmuc;
  rcb.c = c;
}

class WedgeElement : public fixtures::Link4Test {};

TEST_F(WedgeElement, WorkedExample) {
  setWedge(w, 0.2f, 10.25f, 4.32e8f, 0.2f, 5.0e-6f, 10.0f, 5.0f);
  // NaN marks every entry as unwritten; the loop at the end of the test fails for each one DS0403
  // leaves out. ZDATI gets a plain 3 to prove that the current section is not touched.
  w.stations.ZDATT.fill(NAN);
  w.stations.ZDATI.fill(3.0f);
  rcb.ianal = 0;  // written whatever the analysis
  DS0403(w, 10.0f);
  struct Case {
    int k;
    double value;
  };
  // The values agree with simple geometry: ZLRO is 10 * tan(0.2) / 2 = 1.0136, XSEC is 10.25 *
  // sin(0.2) / 2 = 1.0182, and TTML is 500 * ZLRO = 506.78.
  const Case cases[] = {
      {z::A1, 2.8154e-11},      {z::B1, -4.6924e-11},  {z::C1, 2.2829e-11},    {z::B3, 2.3462e-10},
      {z::B2, -4.7559e-11},     {z::C2, 7.0269e-10},   {z::XSEC, 1.0182},      {z::D1TLD, -1.2730e-6},
      {z::D3TLD, 5.0909e-5},    {z::TTML, 506.78},     {z::TUML, 2 * 506.78},  {z::STHL, -496.67},
      {z::STVL, -100.68},       {z::ZLRO, 2.0271 / 2}, {z::SUHL, -2 * 496.67}, {z::SSEC, -std::sin(0.2)},
      {z::CSEC, std::cos(0.2)},
  };
  for (const Case& c : cases) EXPECT_NEAR(double(w.stations.ZDATT(c.k)) / c.value, 1.0, 5.0e-5) << "entry " << c.k;
  // YSEC is the small difference 10.25 * cos(0.2) / 2 - 5 = 0.02284, so it gets an absolute
  // tolerance in place of the relative one.
  EXPECT_NEAR(w.stations.ZDATT(z::YSEC), 0.02284, 2.0e-4);
  EXPECT_DOUBLE_EQ(w.stations.ZDATT(z::D2TLD), -static_cast<double>(5.0e-6f) * 10.0 * w.stations.ZDATT(z::YSEC));
  EXPECT_EQ(w.stations.ZDATT(z::ZLRE), 0.0f);
  for (int k = z::D1RU; k <= z::D3RT; ++k) EXPECT_EQ(w.stations.ZDATT(k), 0.0f) << k;
  for (int k = z::RUML; k <= z::RTVL; ++k) EXPECT_EQ(w.stations.ZDATT(k), 0.0f) << k;
  // Tangential and twist terms from the constants, triangular halves.
  const double F = w.stations.ZDATT(z::TTML);
  EXPECT_DOUBLE_EQ(w.stations.ZDATT(z::D1SU), w.stations.ZDATT(z::B1) * F);
  EXPECT_DOUBLE_EQ(w.stations.ZDATT(z::D2SU), w.stations.ZDATT(z::B2) * F);
  EXPECT_DOUBLE_EQ(w.stations.ZDATT(z::D3SU), w.stations.ZDATT(z::B3) * F);
  EXPECT_DOUBLE_EQ(w.stations.ZDATT(z::D1TU), w.stations.ZDATT(z::A1) * F);
  EXPECT_DOUBLE_EQ(w.stations.ZDATT(z::D2TU), w.stations.ZDATT(z::C1) * F);
  EXPECT_DOUBLE_EQ(w.stations.ZDATT(z::D3TU), w.stations.ZDATT(z::B1) * F);
  // Stepping by k relies on the three components of each load being consecutive entries in the
  // same order for the uniform and the triangular load.
  for (int k = 0; k < 3; ++k) {
    EXPECT_DOUBLE_EQ(w.stations.ZDATT(z::D1ST + k), 0.5 * w.stations.ZDATT(z::D1SU + k));
    EXPECT_DOUBLE_EQ(w.stations.ZDATT(z::D1TT + k), 0.5 * w.stations.ZDATT(z::D1TU + k));
    EXPECT_DOUBLE_EQ(w.stations.ZDATT(z::SUML + k), 2.0 * w.stations.ZDATT(z::STML + k));
  }
  EXPECT_DOUBLE_EQ(w.stations.ZDATT(z::STML), F * w.stations.ZDATT(z::YSEC));
  for (int k = 1; k <= kRowValues; ++k) {
    EXPECT_FALSE(std::isnan(w.stations.ZDATT(k))) << "entry " << k << " not written";
    EXPECT_EQ(w.stations.ZDATI(k), 3.0f);
  }
  EXPECT_TRUE(units::listing().lines().empty());
}

TEST_F(WedgeElement, WithoutAngleIsAStepInThickness) {
  setWedge(w, 0.0f, 12.0f, 4.32e8f, 0.2f, 5.0e-6f, 10.0f, 5.0f);
  DS0403(w, 10.0f);
  for (int k : {z::A1, z::B1, z::C1, z::B3, z::B2, z::C2, z::ZLRO, z::SSEC, z::XSEC})
    EXPECT_EQ(w.stations.ZDATT(k), 0.0f) << k;
  for (int k = z::D1SU; k <= z::D3TT; ++k) EXPECT_EQ(w.stations.ZDATT(k), 0.0f) << k;
  for (int k = z::SUML; k <= z::TTML; ++k) EXPECT_EQ(w.stations.ZDATT(k), 0.0f) << k;
  EXPECT_EQ(w.stations.ZDATT(z::CSEC), 1.0f);
  EXPECT_FLOAT_EQ(w.stations.ZDATT(z::YSEC), 1.0f);
  // With no angle the third side of the wedge is just the thickness difference, 12 - 10 = 2, and
  // 40 is four times the thickness of 10.
  EXPECT_FLOAT_EQ(w.stations.ZDATT(z::D1TLD), -5.0e-6f * 5.0f * 2.0f / 40.0f);
  // Equal thicknesses: the third side vanishes, without a square root of
  // a rounding below zero.
  setWedge(w, 0.0f, 10.0f, 4.32e8f, 0.2f, 5.0e-6f, 10.0f, 5.0f);
  DS0403(w, 10.0f);
  EXPECT_EQ(w.stations.ZDATT(z::D1TLD), 0.0f);
}

TEST_F(WedgeElement, At45DegreesWithTheDiagonalFace) {
  const float W = 8.0f, ec = 4.32e8f;
  // The face W * sqrt(2) projects to exactly W at 45 degrees, so YSEC vanishes, and the third side
  // is also W, which leaves 1/4 in D1TLD.
  setWedge(w, 0.78539816f, W * std::sqrt(2.0f), ec, 0.2f, 5.0e-6f, 10.0f, 5.0f);
  DS0403(w, W);
  EXPECT_NEAR(w.stations.ZDATT(z::ZLRO), 0.5f * W, 1.0e-5);
  EXPECT_NEAR(w.stations.ZDATT(z::XSEC), 0.5f * W, 1.0e-5);
  EXPECT_NEAR(w.stations.ZDATT(z::YSEC), 0.0f, 1.0e-5);
  EXPECT_NEAR(double(w.stations.ZDATT(z::D1TLD)) / (-5.0e-6 * 5.0 / 4), 1.0, 1.0e-4);
  // STML is TTML times YSEC. TTML is about 2000 here, so a rounding of 1.0e-5 in YSEC grows to
  // 0.02, hence the wide tolerance.
  EXPECT_NEAR(w.stations.ZDATT(z::STML), 0.0f, 0.05);
  EXPECT_NEAR(double(w.stations.ZDATT(z::D1SU)) / (-250.0 / double(ec)), 1.0, 1.0e-5);
}

TEST_F(WedgeElement, WithoutThicknessIsRefused) {
  for (float W : {0.0f, -1.0f}) {
    // Each pass needs a fresh start, or the listing would still hold the first refusal and the
    // count of 5 lines would fail.
    start();
    setWedge(w, 0.2f, 10.0f, 4.32e8f, 0.2f, 5.0e-6f, 10.0f, 5.0f);
    rcb.status = 1;
    w.stations.ZDATT.fill(NAN);
    DS0403(w, W);
    EXPECT_EQ(rcb.status, 0);
    const auto& lines = units::listing().lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[2],
              std::string(20, ' ') + " THE JOB WAS TERMINATED DUE TO TAKING AN ILLEGAL BRANCH IN SUBROUTINE 0403 ");
    // A refused wedge still leaves a defined row, zeros with CSEC at 1. That is the neutral piece,
    // which the merge test above shows to change nothing.
    for (int k = 1; k <= kRowValues; ++k) EXPECT_EQ(w.stations.ZDATT(k), k == z::CSEC ? 1.0f : 0.0f) << k;
  }
}

}  // namespace
}  // namespace korva::link4
