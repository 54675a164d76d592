// The independent check of the adjustment: after every solution that the
// deflection comparison checks, arch and cantilever deflections agree at
// every node. The equations on the tape come from the comparison's own
// formulas; the steps correct the right-hand members with formulas of their
// own, so a sign or index fault in either shows as a difference here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "adjust/link7_driver.h"
#include "adjust_fixtures.h"

namespace korva::link7 {
namespace {

using namespace fixtures;

struct Check {
  double rms = -1.0;
  double largest = 0.0;
  std::string type;
};

// The RMS and maximum lines of every comparison, in listing order.
std::vector<Check> comparisons() {
  std::vector<Check> out;
  for (const std::string& l : units::listing().lines()) {
    auto at = l.find(" IS ");
    if (l.find("THE R.M.S. OF THE DIFFERENCES") != std::string::npos && at != std::string::npos) {
      Check c;
      c.rms = std::atof(l.substr(at + 4).c_str());
      c.type = l.substr(l.find("FOR ") + 4, 6);
      out.push_back(c);
    }
    auto d = l.find("DEFLECTION=");
    if (l.find("THE MAXIMUM") != std::string::npos && d != std::string::npos && !out.empty())
      out.back().largest = std::fabs(std::atof(l.substr(d + 11, 12).c_str()));
  }
  return out;
}

class Closure : public ::testing::TestWithParam<int> {};

TEST_P(Closure, EveryCheckedSolutionMakesArchAndCantileverAgree) {
  DamLayout d = GetParam() == 0 ? twoArchDam() : GetParam() == 1 ? fiveColumnDam() : symmetricFiveColumnDam();
  prepare(d);
  DC0700(test::problem());
  ASSERT_NE(rcb.problem, 9898);
  std::vector<Check> checks = comparisons();
  ASSERT_EQ(checks.size(), 3u);
  EXPECT_EQ(checks[0].type, "TANGEN");
  EXPECT_EQ(checks[1].type, "TWIST ");
  EXPECT_EQ(checks[2].type, "RADIAL");
  for (const Check& c : checks) {
    SCOPED_TRACE(c.type);
    EXPECT_GT(c.largest, 0.0);
    EXPECT_LE(c.rms, 1.0e-5 * c.largest);
  }
  EXPECT_EQ(rdb.cracking.failedRms, 0);
}

INSTANTIATE_TEST_SUITE_P(Dams, Closure, ::testing::Values(0, 1, 2));

}  // namespace
}  // namespace korva::link7

namespace korva::link7 {
namespace {

using namespace fixtures;

// Cantilevers 11 and 15 stand on vertical abutments: the factor that turns
// their base twist moments is 0.
TEST(Closure, AVerticalAbutmentRunsAndCloses) {
  prepare(fiveColumnDam(), {}, [](Records& rec) {
    const size_t n = (size_t)(int32_t)runwords::IDXM1;
    for (int c : {11, 15}) rec[2][5 * n + (size_t)(c - 1)] = 0.0f;
  });
  DC0700(test::problem());
  EXPECT_NE(rcb.problem, 9898);
  EXPECT_EQ(rdb.cracking.failedRms, 0);
  EXPECT_EQ(comparisons().size(), 3u);
}

}  // namespace
}  // namespace korva::link7

namespace korva::link7 {
namespace {

TEST(Closure, ADamOfTheExamplesSize) {
  prepare(sevenArchDam());
  ASSERT_EQ((int32_t)runwords::NEQUS, 63);
  DC0700(test::problem());
  ASSERT_NE(rcb.problem, 9898);
  std::vector<Check> checks = comparisons();
  ASSERT_EQ(checks.size(), 3u);
  for (const Check& c : checks) {
    SCOPED_TRACE(c.type);
    EXPECT_LE(c.rms, 1.0e-5 * c.largest);
  }
}

}  // namespace
}  // namespace korva::link7
