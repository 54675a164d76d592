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
// vertical water on the upstream face.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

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

double abutmentAngle(double z) { return (z - kBase) * 0.2 * kPi / 180.0; }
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

// A point of the contact line on the axis circle: x across the valley
// (positive to the left abutment, looking upstream), y downstream, z up.
using Vec = std::array<double, 3>;
Vec onAxis(double z, double side) {
  const double p = abutmentAngle(z);
  return {side * kAxisRadius * std::sin(p), kAxisRadius * (1.0 - std::cos(p)), z};
}

TEST(AbutmentStatics, TheVCanyonsAbutmentForcesCarryItsWaterLoadAndItsWeight) {
  ASSERT_TRUE(test::loadProblem(test::readDeck("v_canyon_unsymmetric.dat")));
  DCMN07(2);
  ASSERT_NE(rcb.problem, 9898);
  ASSERT_EQ(rcb.isym, 0);

  // The water on the upstream face: horizontally, the pressure times the
  // face's width between the abutments; vertically, the pressure times the
  // face's plan area as it leans downstream by 0.1 ft a foot.
  const double waterAcross = overHeight(kBase, kReservoir, [](double z) {
    return kWater * (kReservoir - z) * 2.0 * upstreamRadius(z) * std::sin(abutmentAngle(z));
  });
  const double waterDown = overHeight(kBase, kReservoir, [](double z) {
    return kWater * (kReservoir - z) * 2.0 * abutmentAngle(z) * upstreamRadius(z) * 0.1;
  });
  const double weight = overHeight(kBase, kCrest, [](double z) {
    const double re = upstreamRadius(z), ri = downstreamRadius(z);
    return kConcrete * abutmentAngle(z) * (re * re - ri * ri);
  });

  // The rows from the right crest down to the crown base and up to the left
  // crest, each with its forces per foot of foundation in the dam's axes:
  // X along the arch's tangent at the abutment, Y radial (upstream), Z down.
  const ContactLine line = contactLine();
  ASSERT_EQ(line.n, IMAX - IMIN + 3);
  float c = 0, f = 0;
  foundationConstants(c, f);
  std::vector<Vec> at, force;
  std::vector<double> weightPerFoot, across;
  for (int32_t k = 1; k <= line.n; ++k) {
    const ContactRow& row = line.rows(k);
    const RowResolution r = resolveRow(row, c, f);
    const int32_t i = IMIN + k - 2;  // the row's cantilever (the crest rows lie beyond the outermost)
    const double side = i < LD ? -1.0 : 1.0;
    const double el = row.EL, x = r.X, y = r.Y, z = r.Z, psi = r.psi;
    const double p = abutmentAngle(el), cp = std::cos(psi);
    const Vec eX = {side * std::cos(p), std::sin(p), 0.0}, eY = {side * std::sin(p), -std::cos(p), 0.0};
    force.push_back({cp * (x * eX[0] + y * eY[0]), cp * (x * eX[1] + y * eY[1]), -cp * z});
    at.push_back(onAxis(el, side));
    weightPerFoot.push_back(row.CW);
    across.push_back(side * kAxisRadius * p);
  }
  // The trapezoid rule along the contact line and across its extent.
  Vec carried = {0.0, 0.0, 0.0};
  double carriedWeight = 0.0;
  for (size_t k = 0; k + 1 < at.size(); ++k) {
    const double dl = std::hypot(at[k + 1][0] - at[k][0], at[k + 1][1] - at[k][1], at[k + 1][2] - at[k][2]);
    for (int d = 0; d < 3; ++d) carried[d] += 0.5 * (force[k][d] + force[k + 1][d]) * dl;
    carriedWeight += 0.5 * (weightPerFoot[k] + weightPerFoot[k + 1]) * std::fabs(across[k + 1] - across[k]);
  }
  // Downstream, the thrusts and shears on the abutments carry the water
  // load (the trial-load split divides the load, it loses none); across the
  // valley they balance.
  EXPECT_NEAR(carried[1] / waterAcross, 1.0, 0.01) << carried[1] << " lb against " << waterAcross;
  EXPECT_NEAR(carried[0] / waterAcross, 0.0, 0.001) << carried[0];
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

}  // namespace
}  // namespace korva::link8
