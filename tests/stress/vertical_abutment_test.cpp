// The abutment table of the cylinder in a V canyon whose walls stand
// vertical at 20 degrees above 1100 ft (tests/decks/v_canyon_vertical.dat):
// the arches at 1150 and 1200 ft end on the cantilevers based at the
// abutments of the arch at 1100 ft. The contact line's rows are the crest
// ends and the cantilever bases; the arch at 1150 ft ends on no base and
// has no row. The forces of the rows, integrated along the contact line
// (down the vertical wall from the crest to the cantilever's base), with
// that arch's abutments added, carry the water load on the upstream face
// as worked by hand from the deck (stress/abutment_statics_test.cpp does
// it for the dam without vertical abutments) as nearly as those of the dam
// whose walls lean out a little above 1100 ft.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/node_tables.h"
#include "run/link_chain.h"
#include "stress/abutment_resolution.h"
#include "stress/stress_state.h"
#include "test_support.h"

namespace korva::link8 {
namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kBase = 1000.0, kReservoir = 1190.0;
constexpr double kAxisRadius = 500.0, kWater = 62.5;

// The abutment angle at elevation z, in radians: 10 degrees per 50 ft of
// height up to 1100 ft, then `lean` degrees more per 50 ft (0: vertical).
double abutmentAngle(double z, double lean) {
  const double degrees = z <= 1100.0 ? (z - kBase) * 0.2 : 20.0 + (z - 1100.0) * lean / 50.0;
  return degrees * kPi / 180.0;
}
double upstreamRadius(double z) { return 530.0 - 0.1 * (z - kBase); }

template <class F>
double overHeight(double from, double to, F f) {
  const int n = 20000;
  const double h = (to - from) / n;
  double s = 0.0;
  for (int k = 0; k < n; ++k) s += f(from + (k + 0.5) * h) * h;
  return s;
}

using Vec = std::array<double, 3>;

// The rows' forces on a foundation one foot wide integrated along the
// contact line by the trapezoid rule, as a share of the water load on the
// upstream face: across the valley (0) and downstream (1).
std::array<double, 2> carried(const std::vector<ContactRow>& rows, double lean) {
  const double water = overHeight(kBase, kReservoir, [lean](double z) {
    return kWater * (kReservoir - z) * 2.0 * upstreamRadius(z) * std::sin(abutmentAngle(z, lean));
  });
  float c = 0, f = 0;
  foundationConstants(c, f);
  std::vector<Vec> at, force;
  for (size_t k = 0; k < rows.size(); ++k) {
    const RowResolution r = resolveRow(rows[k], c, f);
    const double side = 2 * k + 1 < rows.size() ? -1.0 : 1.0;  // the right side first
    const double x = r.X, y = r.Y, z = r.Z, el = rows[k].EL;
    const double p = abutmentAngle(el, lean), cp = std::cos((double)r.psi);
    const Vec eX = {side * std::cos(p), std::sin(p), 0.0}, eY = {side * std::sin(p), -std::cos(p), 0.0};
    force.push_back({cp * (x * eX[0] + y * eY[0]), cp * (x * eX[1] + y * eY[1]), -cp * z});
    at.push_back({side * kAxisRadius * std::sin(p), kAxisRadius * (1.0 - std::cos(p)), el});
  }
  Vec sum = {0.0, 0.0, 0.0};
  for (size_t k = 0; k + 1 < at.size(); ++k) {
    const double dl = std::hypot(at[k + 1][0] - at[k][0], at[k + 1][1] - at[k][1], at[k + 1][2] - at[k][2]);
    for (int d = 0; d < 3; ++d) sum[d] += 0.5 * (force[k][d] + force[k + 1][d]) * dl;
  }
  return {sum[0] / water, sum[1] / water};
}

std::vector<ContactRow> rowsOf(const ContactLine& line) {
  std::vector<ContactRow> rows;
  for (int32_t k = 1; k <= line.n; ++k) rows.push_back(line.rows(k));
  return rows;
}

TEST(VerticalAbutmentTable, TheRowsAreTheCrestEndsAndTheBasesAndCarryTheWaterLoad) {
  ASSERT_TRUE(test::loadProblem(test::readDeck("v_canyon_vertical.dat")));
  DCMN07(2);
  ASSERT_NE(rcb.problem, 9898);
  ASSERT_EQ(NOAT, 4);
  ASSERT_TRUE(abutmentIsNode(1, 2) && abutmentIsNode(2, 2) && abutmentIsNode(1, 1) && abutmentIsNode(2, 1));

  const ContactLine line = contactLine();
  ASSERT_EQ(line.n, IMAX - IMIN + 3);
  ASSERT_EQ(line.n, 7);
  const float elevation[7] = {1200, 1100, 1050, 1000, 1050, 1100, 1200};
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(line.rows(k).EL, elevation[k - 1]) << k;
  // The crest rows carry the top arch's ends, the bases of 18 and 22 the
  // arch at 1100 ft that they stand on, those of 19 and 21 the lowest arch,
  // the crown none.
  const int32_t last[5] = {0, stationCount(1), stationCount(2), stationCount(3), stationCount(4)};
  EXPECT_EQ(line.rows(1).HA, st.AH(last[1], 1));
  EXPECT_EQ(line.rows(7).HA, st.AH(1, 1));
  EXPECT_EQ(line.rows(2).HA, st.AH(last[3], 3));
  EXPECT_EQ(line.rows(6).HA, st.AH(1, 3));
  EXPECT_EQ(line.rows(6).VA, st.AV(1, 3));
  EXPECT_EQ(line.rows(3).FA, st.AM(last[4], 4));
  EXPECT_EQ(line.rows(5).FA, st.AM(1, 4));
  EXPECT_EQ(line.rows(4).HA, 0.0f);
  for (int k = 1; k <= 7; ++k) {
    EXPECT_NE(line.rows(k).HA, st.AH(1, 2)) << k;
    EXPECT_NE(line.rows(k).HA, st.AH(last[2], 2)) << k;
  }

  // The contact line with the ends of the arch at 1150 ft as points of it
  // too (the wall there vertical, no cantilever forces).
  std::vector<ContactRow> rows = rowsOf(line), all;
  for (size_t k = 0; k < rows.size(); ++k) {
    ContactRow end = rows[k == 0 ? 1 : 5];
    const int32_t s = k == 0 ? last[2] : 1;
    end.EL = 1150.0f;
    end.FA = st.AM(s, 2);
    end.HA = st.AH(s, 2);
    end.VA = st.AV(s, 2);
    end.PSI = 0.0f;
    if (k == 6) all.push_back(end);
    all.push_back(rows[k]);
    if (k == 0) all.push_back(end);
  }
  const std::array<double, 2> table = carried(rows, 0.0), withArch = carried(all, 0.0);

  // The same dam with walls leaning out by 0.3 degrees per arch above
  // 1100 ft: cantilevers stand on the abutments at 1150 ft, and its table
  // has a row there.
  std::string leaning = test::readDeck("v_canyon_vertical.dat");
  for (const auto& [card, by] : {std::pair<std::string, std::string>{"7   100300   1150.000 20.000 20.000",
                                                                       "7   10       1150.000 20.300 20.300"},
                                 {"7   100300   1200.000 20.000 20.000", "7   10       1200.000 20.600 20.600"}})
    leaning.replace(leaning.find(card), card.size(), by);
  ASSERT_TRUE(test::loadProblem(leaning));
  DCMN07(2);
  ASSERT_NE(rcb.problem, 9898);
  const ContactLine leaningLine = contactLine();
  ASSERT_EQ(leaningLine.n, 9);
  const std::array<double, 2> lean = carried(rowsOf(leaningLine), 0.3);

  // Across the valley the forces balance. Downstream the trapezoid rule
  // over rows 50 ft apart up the steep walls leaves the leaning dam a
  // per cent short of the water load (against a quarter per cent over for
  // the dam whose walls keep their slope); the vertical dam's rows with the
  // arch at 1150 ft give the same; its table alone, whose rows leave 100 ft
  // of the vertical wall to the straight line between the crest and the
  // base at 1100 ft, some per cent less.
  for (const auto& share : {table, withArch, lean}) EXPECT_NEAR(share[0], 0.0, 0.001);
  EXPECT_NEAR(lean[1], 1.0, 0.015);
  EXPECT_NEAR(withArch[1], lean[1], 0.005);
  EXPECT_GT(table[1], 0.95);
  EXPECT_LT(table[1], withArch[1] - 0.01);
}

}  // namespace
}  // namespace korva::link8
