// The cantilever layout of the three-centred geometry: the point table of
// the parallel-faced dam B against its closed forms, the levels of the
// cantilevers of every type on the eccentric dam E and their agreement with
// the section routine at the same elevations, the mirror symmetry of B, the
// PHICC modes that describe the same dam, and the mends of the layout.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/run_control.h"
#include "geometry/link1_common.h"
#include "geometry/three_centred_sections.h"
#include "geometry/three_centred_stages.h"
#include "geometry/three_centred_tables.h"
#include "geometry_fixtures.h"
#include "three_centred_fixtures.h"

namespace korva::link1 {
namespace {

using namespace fixtures;

constexpr double kTol = 1e-4;
constexpr double kCut = 2.5e-4;  // thickness between points of the flank arcs

// The elevations of cantilever N's points, from the base up.
std::vector<float> levels(const ThreeCentredTables& t, int N) {
  std::vector<float> v;
  for (int e = 1; e <= t.NOENTR(N); ++e) v.push_back(t.STORE(N, e, 6));
  return v;
}

// The whole layout, to compare runs.
struct Layout {
  std::vector<float> store, stations, bases;
  std::vector<int32_t> entries;
  bool operator==(const Layout&) const = default;
};
Layout layout(const ThreeCentredTables& t) {
  Layout l;
  for (int N = t.ICOMDT(3); N <= t.ICOMDT(4); ++N) {
    l.entries.push_back(t.NOENTR(N));
    l.stations.push_back(t.S(N));
    l.bases.push_back(t.BASCOR(N, 1));
    l.bases.push_back(t.BASCOR(N, 2));
    for (int e = 1; e <= t.NOENTR(N); ++e)
      for (int m = 1; m <= 6; ++m) l.store.push_back(t.STORE(N, e, m));
  }
  return l;
}

class ThreeCentredLayout : public fixtures::ThreeCentredTest {};

TEST_F(ThreeCentredLayout, ParallelDamPointTableInClosedForm) {
  ASSERT_EQ(runStages(problemCards("three_centred_parallel")), 0);
  const ThreeCentredTables& t = w.threeCentred;
  EXPECT_EQ(levels(w.threeCentred, 20), (std::vector<float>{1000, 1050, 1100, 1150, 1200, 1250, 1300}));
  EXPECT_EQ(levels(w.threeCentred, 21), (std::vector<float>{1100, 1150, 1200, 1250, 1300}));
  EXPECT_EQ(levels(w.threeCentred, 19), levels(w.threeCentred, 21));
  EXPECT_EQ(levels(w.threeCentred, 22), (std::vector<float>{1200, 1250, 1300}));
  EXPECT_EQ(levels(w.threeCentred, 18), levels(w.threeCentred, 22));
  const double angle[] = {30, 15, 0, 15, 30};
  for (int N = 18; N <= 22; ++N) {
    const double A = angle[N - 18];
    EXPECT_NEAR(t.S(N), stationB(A, N < 20 ? 1 : 0), kTol) << N;
    for (int e = 1; e <= t.NOENTR(N); ++e) {
      const double z = t.STORE(N, e, 6);
      SCOPED_TRACE(std::to_string(N) + " at " + std::to_string(z));
      EXPECT_NEAR(t.STORE(N, e, 1), thickness(z), kCut);
      EXPECT_NEAR(t.STORE(N, e, 2), usp(z), kTol);
      EXPECT_NEAR(t.STORE(N, e, 3), A, kTol);
      EXPECT_NEAR(t.STORE(N, e, 4), 0.0, kTol);
      EXPECT_NEAR(t.STORE(N, e, 5), (A <= kU ? kInner : kOuter) + usp(z), kTol);
    }
  }
  EXPECT_EQ(rcb.status, 0);
}

TEST_F(ThreeCentredLayout, EccentricDamLevelsByTypeAndTheSectionRoutineAgree) {
  ASSERT_EQ(runStages(problemCards("three_centred_eccentric")), 0);
  const ThreeCentredTables& t = w.threeCentred;
  ASSERT_EQ(t.ICOMDT(3), 16);
  ASSERT_EQ(t.ICOMDT(4), 24);
  // The type-1 cantilevers keep their base level and the next, then go on
  // from the reference elevation 1200.
  const std::vector<float> top = {1200, 1225, 1250, 1275, 1300};
  auto above = [&](std::vector<float> v) {
    v.insert(v.end(), top.begin(), top.end());
    return v;
  };
  EXPECT_EQ(levels(w.threeCentred, 20), above({1000, 1100}));
  EXPECT_EQ(levels(w.threeCentred, 21), above({1050, 1125}));  // left only, at 1050
  EXPECT_EQ(levels(w.threeCentred, 19), above({1100, 1150}));  // right only, at 1100
  EXPECT_EQ(levels(w.threeCentred, 22), above({1150, 1175}));
  EXPECT_EQ(levels(w.threeCentred, 18), levels(w.threeCentred, 22));
  EXPECT_EQ(levels(w.threeCentred, 23), top);
  EXPECT_EQ(levels(w.threeCentred, 17), top);
  EXPECT_EQ(levels(w.threeCentred, 24), (std::vector<float>{1250, 1275, 1300}));
  EXPECT_EQ(levels(w.threeCentred, 16), levels(w.threeCentred, 24));
  EXPECT_EQ(t.ITYPE(21), 1);
  EXPECT_EQ(t.ITYPE(23), 0);

  // The layout on tabulated centres and the section routine at the same
  // elevations build the same section.
  for (int N = 16; N <= 24; ++N) {
    for (int e = 1; e <= t.NOENTR(N); ++e) {
      const float z = t.STORE(N, e, 6);
      SCOPED_TRACE(std::to_string(N) + " at " + std::to_string(z));
      float phi = 0, thick = 0, u = 0, beta = 0;
      DI0166(w, N, z, phi, thick, u, beta);
      ASSERT_EQ(rcb.status, 0);
      EXPECT_NEAR(thick, t.STORE(N, e, 1), kTol);
      EXPECT_NEAR(u, t.STORE(N, e, 2), kTol);
      EXPECT_NEAR(std::fabs(phi), t.STORE(N, e, 3), kTol);
      EXPECT_NEAR(beta, t.STORE(N, e, 4), kTol);
      EXPECT_NEAR(w.lines.RE, t.STORE(N, e, 5), kTol);
    }
  }
}

TEST_F(ThreeCentredLayout, SymmetricDamDescribedWithOrWithoutItsRightSide) {
  ASSERT_EQ(runStages(problemCards("three_centred_parallel")), 0);
  const Layout leftOnly = layout(w.threeCentred);
  const ThreeCentredTables& t = w.threeCentred;
  for (int i = 1; i <= 2; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(t.NOENTR(20 + i), t.NOENTR(20 - i));
    for (int e = 1; e <= t.NOENTR(20 + i); ++e)
      for (int m = 1; m <= 6; ++m) EXPECT_EQ(t.STORE(20 + i, e, m), t.STORE(20 - i, e, m));
    EXPECT_EQ(t.BASCOR(20 + i, 1), -t.BASCOR(20 - i, 1));
    EXPECT_EQ(t.BASCOR(20 + i, 2), t.BASCOR(20 - i, 2));
    EXPECT_NEAR(t.S(20 + i) - 1000.0f, 1000.0f - t.S(20 - i), kTol);
  }
  ASSERT_EQ(runStages(withCrownCards(problemCards("three_centred_parallel"), "8   1     1 1 0    20.00 20.00")), 0);
  EXPECT_TRUE(layout(w.threeCentred) == leftOnly);
}

TEST_F(ThreeCentredLayout, ModesThatDescribeTheSameDamGiveTheSameTables) {
  ASSERT_EQ(runStages(problemCards("three_centred_parallel")), 0);  // mode 1
  const Layout mode1 = layout(w.threeCentred);
  ASSERT_EQ(runStages(withCrownCards(problemCards("three_centred_parallel"), "8   1     3 0 0    20.00")), 0);
  const Layout mode3 = layout(w.threeCentred);
  std::vector<std::string> pcc;
  for (double e : {1000.0, 1100.0, 1200.0, 1300.0}) pcc.push_back(pccCard(e, kU, kU, kU, kU));
  ASSERT_EQ(runStages(withCrownCards(problemCards("three_centred_parallel"), "8   1     5 1 0", pcc)), 0);
  const Layout mode5 = layout(w.threeCentred);
  EXPECT_TRUE(mode3 == mode5);
  // Mode 1 finds the intrados PCC on the radial line: the same to rounding.
  ASSERT_EQ(mode1.store.size(), mode3.store.size());
  for (size_t k = 0; k < mode1.store.size(); ++k) EXPECT_NEAR(mode1.store[k], mode3.store[k], kTol) << k;
  EXPECT_EQ(mode1.stations, mode3.stations);
}

TEST_F(ThreeCentredLayout, TypeOneCantileverBasedAboveAnIntermediateElevationStartsAtItsOwnArch) {
  auto cards = problemCards("three_centred_parallel");
  setColumns(archCard(cards, 2), 6, "5");  // digits 1, 5, 0, 0
  ASSERT_EQ(runStages(cards), 0);
  // The computed elevations hold 1100 twice: halfway from 1000 to the
  // reference elevation 1200, and the arch itself.
  EXPECT_EQ(w.threeCentred.HELEV(2), 1100.0f);
  EXPECT_EQ(w.threeCentred.HELEV(3), 1100.0f);
  EXPECT_EQ(levels(w.threeCentred, 21), (std::vector<float>{1100, 1150, 1200, 1250, 1300}));
  EXPECT_EQ(levels(w.threeCentred, 19), levels(w.threeCentred, 21));
  EXPECT_EQ(levels(w.threeCentred, 20), (std::vector<float>{1000, 1100, 1200, 1250, 1300}));
}

TEST_F(ThreeCentredLayout, BaseExactlyAtThePccIsLaidOut) {
  // With a PCC angle of 24.9 degrees a base point at that angle misses
  // both bounds by round-off, on the reference line and at the faces.
  auto cards = withCrownCards(problemCards("three_centred_parallel"), "8   1     1 0 0    24.90");
  setColumns(archCard(cards, 3), 22, " 24.900 24.900");
  ASSERT_EQ(runStages(cards), 0);
  for (int N : {18, 22}) {
    EXPECT_NEAR(w.threeCentred.S(N), stationB(24.9, N < 20 ? 1 : 0, 1000.0, 24.9), kTol);
    for (int e = 1; e <= w.threeCentred.NOENTR(N); ++e) {
      EXPECT_NEAR(w.threeCentred.STORE(N, e, 3), 24.9, kTol);
      EXPECT_NEAR(w.threeCentred.STORE(N, e, 1), thickness(w.threeCentred.STORE(N, e, 6)), kCut);
    }
  }
}

TEST_F(ThreeCentredLayout, FailingCantileversAreCountedAndCancelTheRun) {
  ASSERT_EQ(runStages(problemCards("three_centred_parallel"), 1), 0);
  w.threeCentred.CBELEV(21) = 1111.0f;
  w.threeCentred.CBELEV(18) = 1111.0f;
  DC0152(w);
  EXPECT_EQ(rcb.status, 1);
  EXPECT_EQ(countParts("NO ELEVATION IN THE HELEV TABLE IS EQUAL TO THE BASE ELEVATION (     0.111E+04) OF CANTILEVER"),
            2);
  EXPECT_TRUE(listed(std::string(10, ' ') + "THIS RUN IS BEING CANCELLED BECAUSE  2 ERRORS NOTED DURING PROCESSING"));
  // Every other cantilever was laid out.
  EXPECT_EQ(w.threeCentred.NOENTR(21), 0);
  EXPECT_EQ(w.threeCentred.NOENTR(18), 0);
  EXPECT_EQ(w.threeCentred.NOENTR(19), 5);
  EXPECT_EQ(w.threeCentred.NOENTR(22), 3);
}

}  // namespace
}  // namespace korva::link1
