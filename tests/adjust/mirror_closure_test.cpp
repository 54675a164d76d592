// The same dam described two ways: a cylinder in a V canyon, equal on both
// sides, adjusted as a nonsymmetric and as a symmetric dam through links 1,
// 4, 3, 5, 6 and 7. Mirrored nodes of the nonsymmetric run carry the same
// radial loads, and the symmetric run's left half carries them too.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "adjust/adjustment_steps.h"
#include "adjust/link7_common.h"
#include "arch/link4_driver.h"
#include "cantilever/link3_driver.h"
#include "coefficients/example_tapes.h"
#include "coefficients/link6_driver.h"
#include "geometry/link1_driver.h"
#include "organize/link5_driver.h"
#include "test_support.h"

namespace korva::link7 {
namespace {

// Loads of each type by (arch, cantilever number), with the run's largest.
struct Loads {
  std::map<std::pair<int, int>, float> load[3];
  float largest[3] = {0.0f, 0.0f, 0.0f};
  std::map<std::pair<int, int>, float> deflection;  // final radial, by (point, cantilever number)
  float largestDeflection = 0.0f;
  int failed = 0;
};

Loads adjust(const std::string& deck, int analysisType = 3) {
  Loads out;
  EXPECT_TRUE(test::loadProblem(test::withAnalysisType(test::readDeck(deck), analysisType)));
  link1::DCGEO3(test::problem());
  link4::DC0400(test::problem());
  link3::DC0300(test::problem());
  EXPECT_NE(rcb.problem, 9898) << deck;
  link5::runLink5(test::problem());
  EXPECT_NE(rcb.problem, 9898) << deck;
  link6::runLink6(test::problem());
  EXPECT_NE(rcb.problem, 9898) << deck;
  const auto w = std::make_unique<Work>();
  const Link7Common& c7 = w->c7;
  runAdjustment(*w, test::problem());
  EXPECT_NE(rcb.problem, 9898) << deck;
  const NodeTables& nodes = test::problem().nodes;
  for (int c = runwords::IMIN; c <= (int32_t)runwords::IMAX; ++c)
    for (int a = 1; a <= nodes.NODEC(1, c); ++a) {
      for (int t = 1; t <= 3; ++t) {
        const float v = c7.SCLD(nodes.NODEC(a + 2, c), t);
        out.load[t - 1][{a, c + 7}] = v;
        out.largest[t - 1] = std::max(out.largest[t - 1], std::fabs(v));
      }
    }
  for (int c = runwords::IMIN; c <= (int32_t)runwords::IMAX; ++c)
    for (int p = 1; p <= nodes.NODEC(1, c) + 1; ++p) {
      out.deflection[{p, c + 7}] = c7.CDEFT(p, c);
      out.largestDeflection = std::max(out.largestDeflection, std::fabs(c7.CDEFT(p, c)));
    }
  out.failed = rdb.cracking.failedRms;
  return out;
}

TEST(MirrorClosure, ASymmetricDamRunAsUnsymmetricGivesTheSameLoads) {
  const Loads both = adjust("v_canyon_unsymmetric.dat");
  const Loads half = adjust("v_canyon_symmetric.dat");
  EXPECT_EQ(both.failed, 0);
  EXPECT_EQ(half.failed, 0);
  // Each side counts its tangential and twist loads in its own sense, so
  // mirrored nodes carry equal values of every type, and the crown none of
  // the antisymmetric two. The tangential and twist loads of this dam
  // alternate from node to node: single precision keeps them to a few parts
  // in 10,000 of the largest, a part in 1,000 with the cantilevers' own
  // initial loads.
  const float tolerance[3] = {1.0e-4f, 2.0e-3f, 2.0e-3f};
  for (int t = 0; t < 3; ++t) {
    SCOPED_TRACE(t + 1);
    ASSERT_FALSE(both.load[t].empty());
    int compared = 0;
    for (auto& [at, v] : both.load[t]) {
      const auto [arch, number] = at;
      if (number < 20) continue;
      const float within = tolerance[t] * both.largest[t];
      if (number == 20 && t > 0) {
        EXPECT_NEAR(v, 0.0f, within) << "crown, arch " << arch;
      }
      const auto mirror = both.load[t].find({arch, 40 - number});
      ASSERT_NE(mirror, both.load[t].end()) << arch << " " << number;
      EXPECT_NEAR(mirror->second, v, within) << "arch " << arch << ", cantilever " << number;
      const auto left = half.load[t].find(at);
      ASSERT_NE(left, half.load[t].end()) << arch << " " << number;
      EXPECT_NEAR(left->second, v, within) << "arch " << arch << ", cantilever " << number;
      ++compared;
    }
    EXPECT_EQ(compared, 10);
  }
}

// The radial analysis of the same dam: mirrored nodes carry the same radial
// loads and deflect alike, the symmetric half gives the left half, and no
// tangential or twist load appears.
TEST(MirrorClosure, TheRadialAnalysisOfTheSymmetricDamMirrors) {
  const Loads both = adjust("v_canyon_unsymmetric.dat", 2);
  const Loads half = adjust("v_canyon_symmetric.dat", 2);
  EXPECT_EQ(both.failed, 0);
  EXPECT_EQ(half.failed, 0);
  EXPECT_EQ(both.largest[1] + both.largest[2] + half.largest[1] + half.largest[2], 0.0f);
  ASSERT_GT(both.largest[0], 0.0f);
  const float within = 1.0e-4f * both.largest[0];
  int compared = 0;
  for (auto& [at, v] : both.load[0]) {
    const auto [arch, number] = at;
    if (number < 20) continue;
    EXPECT_NEAR(both.load[0].at({arch, 40 - number}), v, within) << "arch " << arch << ", cantilever " << number;
    EXPECT_NEAR(half.load[0].at(at), v, within) << "arch " << arch << ", cantilever " << number;
    ++compared;
  }
  EXPECT_EQ(compared, 10);
  ASSERT_GT(both.largestDeflection, 0.0f);
  const float near = 1.0e-4f * both.largestDeflection;
  compared = 0;
  for (auto& [at, d] : both.deflection) {
    const auto [point, number] = at;
    if (number < 20) continue;
    EXPECT_NEAR(both.deflection.at({point, 40 - number}), d, near) << "point " << point << ", cantilever " << number;
    EXPECT_NEAR(half.deflection.at(at), d, near) << "point " << point << ", cantilever " << number;
    ++compared;
  }
  EXPECT_GT(compared, 10);
}

}  // namespace
}  // namespace korva::link7
