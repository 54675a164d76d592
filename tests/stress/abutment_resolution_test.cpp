// Resolution of the forces on the abutments: the rows of the contact line
// with the arch forces spread over the valley floor, hand rows against a
// double-precision reckoning, the equilibrium of the resultants in the
// three planes, the foundation constants, and the table as the front end
// reads it.
#include "stress/abutment_resolution.h"

#include <gtest/gtest.h>

#include <cmath>

#include "front_end_reader.h"
#include "stress/stress_driver.h"
#include "stress/stress_state.h"
#include "stress_fixtures.h"

namespace korva::link8 {
namespace {

using namespace fixtures;

constexpr double kRad = 180.0 / M_PI;

// The vertical component agrees in the three planes, and the resultants
// close, from the unrounded values of a row.
void expectEquilibrium(const RowResolution& r, const char* what) {
  const double cp = std::cos(D(r.psi)), z = D(r.Z) * cp, tol = 2e-5 * (std::fabs(D(r.RXYZ)) + 1e-3);
  auto s = [](float deg) { return std::sin(D(deg) / kRad); };
  auto c = [](float deg) { return std::cos(D(deg) / kRad); };
  EXPECT_NEAR(D(r.RYZ) * s(r.AYZ), z, tol) << what;
  EXPECT_NEAR(D(r.RXYZ) * s(r.AXYZ), z, tol) << what;
  EXPECT_NEAR(D(r.RXZ) * s(r.AXZ), std::fabs(z), tol) << what;
  EXPECT_GE(r.AXZ, 0.0f) << what;
  EXPECT_LE(r.AXZ, 180.0f) << what;
  const double a = D(r.RXZ) * c(r.AXZ), b = D(r.RYZ) * c(r.AYZ);
  EXPECT_NEAR(a * a + b * b, D(r.RXY) * D(r.RXY), 4e-5 * D(r.RXYZ) * D(r.RXYZ) + 1e-9) << what;
  EXPECT_NEAR(2.0 * D(r.RXYZ) * D(r.RXYZ), D(r.RXY) * D(r.RXY) + D(r.RXZ) * D(r.RXZ) + D(r.RYZ) * D(r.RYZ),
              4e-5 * D(r.RXYZ) * D(r.RXYZ) + 1e-9)
      << what;
}

TEST(AbutmentResolution, HandRowsAgainstDoublePrecision) {
  struct Case {
    const char* what;
    ContactRow row;
    int mio[4];
    double c, f;
  } cases[] = {
      {"crest end", {1000.0f, 0, 0, 0, 0, 20.0f, 10.0f, 0, 0.8f, -3.0e5f, 6.0e5f, -2.0e4f}, {0, 0, 0, 0}, 43200, 0.5},
      {"base, thrust against the abutment",
       {900.0f, 3.0e3f, 1.0e5f, 4.0e6f, 2.0e7f, 30.0f, 14.0f, 8.0e4f, 0.6f, 2.0e5f, 5.0e5f, 1.0e4f},
       {3, 5, 7, 0},
       50400,
       0.70},
      {"X < 0, Y > 0",
       {850.0f, -2.0e4f, 0, 2.0e6f, 0, 25.0f, 12.0f, 3.0e4f, 0.5f, 0, -6.0e5f, 4.0e4f},
       {0, 9, 9, 9},
       43200,
       0.5},
      {"X < 0, Y < 0",
       {850.0f, 0, 0, 2.0e6f, 0, 25.0f, 12.0f, -3.0e4f, 0.5f, 0, -6.0e5f, -4.0e4f},
       {1, 0, 0, 5},
       14400,
       0.05},
      {"abutment angle past the vertical",
       {800.0f, 0, 0, 1.0e6f, 0, 30.0f, 15.0f, 1.0e4f, 1.6f, 1.0e5f, 4.0e5f, 1.0e4f},
       {0, 0, 0, 0},
       43200,
       0.5},
  };
  for (const Case& k : cases) {
    resetAll();
    for (int d = 0; d < 4; ++d) rcb.mio(61 + d) = k.mio[d];
    float c = 0, f = 0;
    foundationConstants(c, f);
    EXPECT_NEAR(D(c), k.c, 1e-3) << k.what;
    EXPECT_NEAR(D(f), k.f, 1e-6) << k.what;
    const RowResolution r = resolveRow(k.row, c, f);
    const ContactRow& w = k.row;
    double psi = D(w.PSI);
    if (psi > 1.5707962) psi = 1.562069;
    const double tp = std::tan(psi), cp = std::cos(psi);
    double X = D(w.HA) + D(w.VT) * tp, Y = D(w.VA) + D(w.VC) * tp, Z = D(w.VT) + D(w.CW) * tp;
    if (X == 0) X = 1e-6;
    if (Y == 0) Y = 1e-6;
    if (Z == 0) Z = 1e-6;
    const double rxz = std::hypot(X, Z) * cp, rxy = std::hypot(X, Y) * cp, rxyz = std::sqrt(X * X + Y * Y + Z * Z) * cp;
    const double alpha = std::atan(std::fabs(X) / Z), theta = M_PI / 2 - alpha - psi;
    const double m =
        cp * (D(w.FA) * std::sin(alpha) + (D(w.CM) + (0.5 * D(w.T) - D(w.GL)) * D(w.CW)) * tp * std::cos(alpha) +
              D(w.FT) * (tp * std::sin(alpha) + std::cos(alpha)));
    const double resisting = k.c * D(w.T) + rxz * std::cos(theta) * k.f;
    const double q1 = resisting / (rxy * std::sin(std::atan(Y / X)));
    EXPECT_NEAR(D(r.Q1), q1, 1e-4 * std::fabs(q1) + 1e-3) << k.what;
    if (std::fabs(theta) >= 1e-4) {
      const double q2 = resisting / (rxz * std::sin(theta));
      EXPECT_NEAR(D(r.Q2), q2, 1e-4 * std::fabs(q2) + 1e-3) << k.what;
    }
    EXPECT_NEAR(D(r.ECC), m / rxyz, 1e-4 * std::fabs(m / rxyz) + 1e-4) << k.what;
    EXPECT_NEAR(D(r.RXYZ), rxyz, 1e-5 * rxyz) << k.what;
    double axy = std::atan(Y / X) * kRad;
    if (X < 0 && Y < 0) axy -= 180;
    if (X < 0 && Y > 0) axy += 180;
    EXPECT_NEAR(D(r.AXY), axy, 1e-3) << k.what;
    expectEquilibrium(r, k.what);
  }
  // The crest end's Z is the replaced zero; X < 0 puts A-XY in its outer
  // quadrants; an angle past the vertical is capped at 89.5 degrees.
  EXPECT_FLOAT_EQ(resolveRow(cases[0].row, 43200, 0.5f).Z, 1.0e-6f);
  EXPECT_GT(resolveRow(cases[2].row, 43200, 0.5f).AXY, 90.0f);
  EXPECT_LT(resolveRow(cases[3].row, 43200, 0.5f).AXY, -90.0f);
  EXPECT_FLOAT_EQ(resolveRow(cases[4].row, 43200, 0.5f).psi, 1.562069f);
}

TEST(AbutmentResolution, AFactorIsReplacedWhereItsDivisorVanishes) {
  // theta = 90 - alpha - psi = 0: alpha = 60 degrees, psi = 30 degrees.
  ContactRow theta0{900.0f, 0, 0, 0, 0, 20.0f, 10.0f, 0, 0.5235988f, 0, 0, 0};
  const float tp = std::tan(theta0.PSI);
  theta0.HA = 1.0e6f * std::tan(1.0471976f);  // X / Z = tan 60
  theta0.CW = 1.0e6f / tp;                    // Z = CW tan psi = 1e6
  theta0.VA = 5.0e4f;
  // A crest end without radial shear: Y is the replaced zero, the XY
  // resultant lies along X. With a radial shear of 0.0002 of the thrust,
  // A-XY is just beyond the angle of the test and Q1 is its own, large.
  ContactRow crest{1200.0f, 0, 0, 0, 0, 20.0f, 10.0f, 0, 0.8f, -3.0e5f, 6.0e5f, 0.0f};
  ContactRow nearly = crest;
  nearly.VA = 120.0f;
  struct Case {
    const char* what;
    ContactRow row;
    bool q1Replaced, q2Replaced;
  } cases[] = {{"theta 0", theta0, false, true},
               {"no radial shear at a crest end", crest, true, false},
               {"a radial shear just beyond", nearly, false, false}};
  for (const Case& c : cases) {
    const RowResolution r = resolveRow(c.row, 43200, 0.5f);
    EXPECT_EQ(r.Q1 == 999.999f, c.q1Replaced) << c.what << " " << r.Q1;
    EXPECT_EQ(r.Q2 == 999.999f, c.q2Replaced) << c.what << " " << r.Q2;
    EXPECT_TRUE(std::isfinite(r.Q1) && std::isfinite(r.Q2)) << c.what;
  }
  EXPECT_GT(std::fabs(resolveRow(nearly, 43200, 0.5f).Q1), 1000.0f);
}

// Cantilevers 18, 19, 21 and 22 on the valley floor beside the crown, under
// a second arch whose abutments stand under the crest ends.
Layout valleyFloor() {
  Layout l;
  l.imin = 11;
  l.imax = 15;
  l.left = l.right = {3, 3};
  l.vertical = {0, 1};
  l.crossed = {2, 2, 2, 2, 2};
  l.free = {1, 1, 1, 1, 1};
  return l;
}

TEST(AbutmentResolution, ValleyFloorBasesCarryTheLowestArchForcesFallingToTheCrown) {
  resetAll();
  NodeTables& nodes = test::problem().nodes;
  SharedWords& shared = test::problem().shared;
  StressTables& st = test::problem().st;
  applyLayout(nodes, valleyFloor());
  fillSections(nodes, st);
  const float base[] = {820.0f, 780.0f, 740.0f, 780.0f, 820.0f};
  for (int32_t c = 11; c <= 15; ++c) st.ELEV(nodes.MCTL1(c) + 3) = base[c - 11];
  for (int32_t a = 1; a <= 2; ++a)
    for (int32_t s = 1; s <= 7; ++s) {
      st.AM(s, a) = 1000.0f * a + s;
      st.AH(s, a) = 2000.0f * a + s;
      st.AV(s, a) = 3000.0f * a + s;
    }
  const ContactLine line = contactLine(nodes, shared, st);
  ASSERT_EQ(line.n, 7);
  const ContactRow& crown = line.rows(4);
  EXPECT_EQ(crown.FA, 0.0f);
  EXPECT_EQ(crown.HA, 0.0f);
  EXPECT_EQ(crown.VA, 0.0f);
  // Row 2 (base of 18) is the lowest arch's right abutment, row 6 (base of
  // 22) its left one; rows 3 and 5 carry them times (e - crown)/(abutment - crown).
  EXPECT_EQ(line.rows(2).FA, st.AM(7, 2));
  EXPECT_EQ(line.rows(6).HA, st.AH(1, 2));
  const double k = (780.0 - 740.0) / (820.0 - 740.0);
  EXPECT_NEAR(D(line.rows(3).FA), D(st.AM(7, 2)) * k, 1e-3);
  EXPECT_NEAR(D(line.rows(3).VA), D(st.AV(7, 2)) * k, 1e-3);
  EXPECT_NEAR(D(line.rows(5).HA), D(st.AH(1, 2)) * k, 1e-3);
  // The crest ends carry the top arch's ends and no cantilever forces.
  EXPECT_EQ(line.rows(1).HA, st.AH(7, 1));
  EXPECT_EQ(line.rows(7).HA, st.AH(1, 1));
  EXPECT_EQ(line.rows(7).CW, 0.0f);
  // Equal elevations in a spread give the factor 0, not a division by zero.
  st.ELEV(nodes.MCTL1(11) + 3) = 740.0f;
  EXPECT_EQ(contactLine(nodes, shared, st).rows(3).FA, 0.0f);
}

TEST(AbutmentResolution, SymmetricDamRowsHoldLeftAbutmentsOnly) {
  // Three arches, each stepping in one cantilever: the right-abutment rows
  // of the half arches would overwrite row 3 with the crown of arch 3.
  resetAll();
  NodeTables& nodes = test::problem().nodes;
  SharedWords& shared = test::problem().shared;
  StressTables& st = test::problem().st;
  Layout l;
  l.symmetric = true;
  l.imin = 13;
  l.imax = 15;
  l.left = {3, 2, 1};
  l.right = {0, 0, 0};
  l.vertical = {0, 0, 0};
  l.crossed = {3, 2, 1};
  l.free = {1, 0, 0};
  applyLayout(nodes, l);
  fillSections(nodes, st);
  for (int32_t a = 1; a <= 3; ++a)
    for (int32_t s = 1; s <= stationCount(nodes, a); ++s) st.AM(s, a) = 100.0f * a + s;
  const ContactLine line = contactLine(nodes, shared, st);
  EXPECT_EQ(line.first, 2);
  EXPECT_EQ(line.n, 5);
  EXPECT_EQ(line.rows(2).FA, 0.0f);    // crown base
  EXPECT_EQ(line.rows(3).FA, 301.0f);  // base of 21: arch 3's left abutment
  EXPECT_EQ(line.rows(4).FA, 201.0f);
  EXPECT_EQ(line.rows(5).FA, 101.0f);  // left crest end
}

TEST(AbutmentResolution, TableAsTheFrontEndReadsIt) {
  resetAll();
  NodeTables& nodes = test::problem().nodes;
  SharedWords& shared = test::problem().shared;
  StressTables& st = test::problem().st;
  applyLayout(nodes, twoArches());
  frontEndOptions();
  Coefficients k = plausibleDam(nodes, st);
  shared.leftAbutmentSlopeTangent = 0.9f;
  shared.rightAbutmentSlopeTangent = 1.1f;
  writeTapes(nodes, st, k);
  runStressLink(test::problem());
  ASSERT_NE(rcb.problem, 9898);
  const auto& lines = units::listing().lines();
  const frontend::AbutmentTable t = frontend::readAbutmentTable(lines);
  ASSERT_TRUE(t.found);
  ASSERT_FALSE(t.failed) << t.failure;
  EXPECT_TRUE(t.endedByPageEject);
  EXPECT_EQ(frontend::cols(lines[t.title], 1, 90),
            frontend::cols(std::string(37, ' ') + "RESOLUTION OF FORCES AND MOMENTS ON ABUTMENTS", 1, 90));
  EXPECT_TRUE(frontend::blank(lines[t.firstRow - 1]));
  EXPECT_EQ(lines[t.firstRow - 4].substr(0, 10), " ELEVATION");
  EXPECT_EQ(lines[t.title + 1].substr(0, 20), "         DEFINITIONS");
  const ContactLine line = contactLine(nodes, shared, st);
  ASSERT_EQ(t.rows.size(), static_cast<size_t>(line.n));
  float c, f;
  foundationConstants(c, f);
  for (int32_t r = 1; r <= line.n; ++r) {
    const frontend::AbutmentForces& got = t.rows[static_cast<size_t>(r - 1)];
    const RowResolution want = resolveRow(line.rows(r), c, f);
    EXPECT_NEAR(got.elevation, D(line.rows(r).EL), 0.005) << got.line;
    EXPECT_NEAR(got.rxz, D(want.RXZ), 0.5) << got.line;
    EXPECT_NEAR(got.axz, D(want.AXZ), 0.05) << got.line;
    EXPECT_NEAR(got.ryz, D(want.RYZ), 0.5) << got.line;
    EXPECT_NEAR(got.ayz, D(want.AYZ), 0.05) << got.line;
    EXPECT_TRUE(frontend::blank(frontend::cols(got.line, 1, 2)) && frontend::blank(frontend::cols(got.line, 43, 44)) &&
                frontend::blank(frontend::cols(got.line, 63, 64)))
        << got.line;
    EXPECT_NE(got.line[0], '1');
    expectEquilibrium(want, got.line.c_str());
  }
}

}  // namespace
}  // namespace korva::link8
