// The abutment table against the statics of the whole dam, on the cylinder
// in a V canyon (v_canyon_unsymmetric.dat), whose deck makes the hand
// calculation short: every arch is centred on one vertical line 500 ft
// downstream of the crown's axis point, the faces are straight lines of
// slope 0.1 in the crown section (60 ft thick at the base, 1000 ft, 20 ft
// at the crest, 1200 ft), the abutments are radial at 10 degrees per 50 ft
// of height from the base, the reservoir stands at 1190 ft and the
// tailwater at the base. The forces that the table puts on a foundation one
// foot wide, integrated along the contact line, must carry the water load
// on the upstream face; the weight that its rows carry, taken over the
// contact line's horizontal extent, must be the dam's weight and the
// vertical water on the upstream face. The same cylinder whose walls stand
// vertical above 1100 ft (v_canyon_vertical.dat), whose arches at 1150 and
// 1200 ft end on the cantilevers based at 1100 ft, against the one whose
// walls lean out a little there.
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
constexpr double kBase = 1000.0, kCrest = 1200.0, kReservoir = 1190.0;
constexpr double kAxisRadius = 500.0;
constexpr double kWater = 62.5, kConcrete = 150.0;  // pounds per cubic foot

// The abutment angle at elevation z, radians: 10 degrees per 50 ft of
// height up to 1100 ft, then `above` degrees per 50 ft (0: vertical walls).
double abutmentAngle(double z, double above = 10.0) {
  const double degrees = z <= 1100.0 ? (z - kBase) * 0.2 : 20.0 + (z - 1100.0) * above / 50.0;
  return degrees * kPi / 180.0;
}
double upstreamRadius(double z) { return 530.0 - 0.1 * (z - kBase); }
double downstreamRadius(double z) { return 470.0 + 0.1 * (z - kBase); }

// Integrals over the height by the midpoint rule in fine steps.
template <class F>
double overHeight(double from, double to, F f) {
  const int n = 20000;
  const double h = (to - from) / n;
  double s = 0.0;
  for (int k = 0; k < n; ++k) s += f(from + (k + 0.5) * h) * h;
  return s;
}

// The water on the upstream face, horizontally: the pressure times the
// face's width between the abutments.
double waterAcross(double above = 10.0) {
  return overHeight(kBase, kReservoir, [above](double z) {
    return kWater * (kReservoir - z) * 2.0 * upstreamRadius(z) * std::sin(abutmentAngle(z, above));
  });
}

using Vec = std::array<double, 3>;

struct Carried {
  Vec force = {0.0, 0.0, 0.0};  // X across the valley (to the left), Y downstream, Z up
  double weight = 0.0;          // the rows' weight over the contact line's horizontal extent
};

// Rows from the right crest down to the crown base (row `crown`, from 0)
// and up to the left crest, each with its forces per foot of foundation in
// the dam's axes (X along the arch's tangent at the abutment, Y radial
// upstream, Z down), placed on the axis circle at their elevations and
// integrated along the contact line by the trapezoid rule.
Carried alongContactLine(const std::vector<ContactRow>& rows, size_t crown, double above = 10.0) {
  float c = 0, f = 0;
  foundationConstants(c, f);
  std::vector<Vec> at, force;
  std::vector<double> weightPerFoot, across;
  for (size_t k = 0; k < rows.size(); ++k) {
    const RowResolution r = resolveRow(rows[k], c, f);
    const double side = k < crown ? -1.0 : 1.0;
    const double el = rows[k].EL, x = r.X, y = r.Y, z = r.Z, psi = r.psi;
    const double p = abutmentAngle(el, above), cp = std::cos(psi);
    const Vec eX = {side * std::cos(p), std::sin(p), 0.0}, eY = {side * std::sin(p), -std::cos(p), 0.0};
    force.push_back({cp * (x * eX[0] + y * eY[0]), cp * (x * eX[1] + y * eY[1]), -cp * z});
    at.push_back({side * kAxisRadius * std::sin(p), kAxisRadius * (1.0 - std::cos(p)), el});
    weightPerFoot.push_back(rows[k].CW);
    across.push_back(side * kAxisRadius * p);
  }
  Carried out;
  for (size_t k = 0; k + 1 < at.size(); ++k) {
    const double dl = std::hypot(at[k + 1][0] - at[k][0], at[k + 1][1] - at[k][1], at[k + 1][2] - at[k][2]);
    for (int d = 0; d < 3; ++d) out.force[d] += 0.5 * (force[k][d] + force[k + 1][d]) * dl;
    out.weight += 0.5 * (weightPerFoot[k] + weightPerFoot[k + 1]) * std::fabs(across[k + 1] - across[k]);
  }
  return out;
}

std::vector<ContactRow> rowsOf(const ContactLine& line) {
  std::vector<ContactRow> rows;
  for (int32_t k = 1; k <= line.n; ++k) rows.push_back(line.rows(k));
  return rows;
}

TEST(AbutmentStatics, TheVCanyonsAbutmentForcesCarryItsWaterLoadAndItsWeight) {
  ASSERT_TRUE(test::loadProblem(test::readDeck("v_canyon_unsymmetric.dat")));
  DCMN07(2);
  ASSERT_NE(rcb.problem, 9898);
  ASSERT_EQ(rcb.isym, 0);

  // The water on the upstream face: horizontally, the pressure times the
  // face's width between the abutments; vertically, the pressure times the
  // face's plan area as it leans downstream by 0.1 ft a foot.
  const double across = waterAcross();
  const double waterDown = overHeight(kBase, kReservoir, [](double z) {
    return kWater * (kReservoir - z) * 2.0 * abutmentAngle(z) * upstreamRadius(z) * 0.1;
  });
  const double weight = overHeight(kBase, kCrest, [](double z) {
    const double re = upstreamRadius(z), ri = downstreamRadius(z);
    return kConcrete * abutmentAngle(z) * (re * re - ri * ri);
  });

  const ContactLine line = contactLine();
  ASSERT_EQ(line.n, IMAX - IMIN + 3);
  const Carried on = alongContactLine(rowsOf(line), (size_t)(LD - IMIN + 1));
  const Vec& carried = on.force;
  const double carriedWeight = on.weight;
  // Downstream, the thrusts and shears on the abutments carry the water
  // load (the trial-load split divides the load, it loses none); across the
  // valley they balance.
  EXPECT_NEAR(carried[1] / across, 1.0, 0.01) << carried[1] << " lb against " << across;
  EXPECT_NEAR(carried[0] / across, 0.0, 0.001) << carried[0];
  // The cantilevers carry the weight and the vertical water to their bases
  // (the rule over the nine rows overestimates the convex weight a little).
  EXPECT_NEAR(carriedWeight / (weight + waterDown), 1.0, 0.03) << carriedWeight << " lb against " << weight + waterDown;
  // The table's vertical components add, to that weight, the arches'
  // vertical shears at the abutments (equal to the cantilevers' horizontal
  // tangential shears there): more downward force than the dam has, by
  // some tenths.
  EXPECT_GT(-carried[2], weight + waterDown);
  EXPECT_LT(-carried[2], 1.2 * (weight + waterDown));
}

TEST(AbutmentStatics, DownAVerticalStretchTheRowsAreTheCrestEndAndTheBaseAndCarryTheWaterLoad) {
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
  const double vertical = waterAcross(0.0);
  const Vec table = alongContactLine(rows, 3, 0.0).force, withArch = alongContactLine(all, 4, 0.0).force;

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
  const Vec lean = alongContactLine(rowsOf(leaningLine), 4, 0.3).force;
  const double leaningWater = waterAcross(0.3);

  // Across the valley the forces balance. Downstream the trapezoid rule
  // over rows 50 ft apart up the steep walls leaves the leaning dam a
  // per cent short of the water load (against a quarter per cent over for
  // the dam whose walls keep their slope); the vertical dam's rows with the
  // arch at 1150 ft give the same; its table alone, whose rows leave 100 ft
  // of the vertical wall to the straight line between the crest and the
  // base at 1100 ft, some per cent less.
  for (const Vec& v : {table, withArch}) EXPECT_NEAR(v[0] / vertical, 0.0, 0.001);
  EXPECT_NEAR(lean[0] / leaningWater, 0.0, 0.001);
  EXPECT_NEAR(lean[1] / leaningWater, 1.0, 0.015);
  EXPECT_NEAR(withArch[1] / vertical, lean[1] / leaningWater, 0.005);
  EXPECT_GT(table[1] / vertical, 0.95);
  EXPECT_LT(table[1] / vertical, withArch[1] / vertical - 0.01);
}

}  // namespace
}  // namespace korva::link8
