// The radial analysis (type 2) and the temperature-only analysis (type 0) of
// the example dam through links 6 and 7: the radial adjustment alone, its
// comparison closing, no tangential or twist loads anywhere, and the crown
// deflecting as in the complete adjustment of the same deck.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "adjust/adjustment_steps.h"
#include "adjust/link7_common.h"
#include "coefficients/example_tapes.h"
#include "coefficients/link6_driver.h"
#include "common/run_control.h"
#include "common/units.h"
#include "tapes/adjusted_load_tape.h"

namespace korva::link7 {
namespace {

struct Adjusted {
  std::vector<std::string> listing;
  std::vector<double> rms, largest;  // of every comparison
  std::vector<float> crown;          // the crown cantilever's final radial deflections, top down
  std::unique_ptr<Work> work;        // link 7's work value after the run
};

int count(const std::vector<std::string>& lines, const std::string& text) {
  int n = 0;
  for (const std::string& l : lines) n += l.find(text) != std::string::npos;
  return n;
}

Adjusted adjustExample(int ianal) {
  Adjusted r;
  EXPECT_TRUE(test::exampleThroughLink5(test::optionCard(), ianal));
  link6::runLink6(test::problem());
  EXPECT_NE(rcb.problem, 9898);
  units::listing().clearLines();
  r.work = std::make_unique<Work>();
  runAdjustment(*r.work, test::problem());
  EXPECT_NE(rcb.problem, 9898);
  r.listing = units::listing().lines();
  for (const std::string& l : r.listing) {
    const auto at = l.find(" IS ");
    if (l.find("THE R.M.S. OF THE DIFFERENCES") != std::string::npos && at != std::string::npos)
      r.rms.push_back(std::atof(l.substr(at + 4).c_str()));
    const auto d = l.find("DEFLECTION=");
    if (l.find("THE MAXIMUM") != std::string::npos && d != std::string::npos)
      r.largest.push_back(std::fabs(std::atof(l.substr(d + 11, 12).c_str())));
  }
  for (int p = 1; p <= test::problem().nodes.NODEC(1, kCrownColumn); ++p)
    r.crown.push_back(r.work->c7.CDEFT(p, kCrownColumn));
  return r;
}

TEST(RadialAdjustment, TheRadialAndTemperatureOnlyAnalysesAdjustTheRadialLoadsAlone) {
  for (int ianal : {2, 0}) {
    SCOPED_TRACE("analysis type " + std::to_string(ianal));
    const Adjusted r = adjustExample(ianal);
    // Two cycles and the final radial adjustment; the comparison runs once,
    // after the final radial adjustment, and closes.
    ASSERT_EQ(r.rms.size(), 1u);
    ASSERT_EQ(r.largest.size(), 1u);
    EXPECT_EQ(count(r.listing, "FOR RADIAL ADJUSTMENT NO  3"), 1);
    EXPECT_EQ(count(r.listing, "TANGEN ADJUSTMENT"), 0);
    EXPECT_EQ(count(r.listing, "TWIST  ADJUSTMENT"), 0);
    EXPECT_GT(r.largest[0], 0.01);
    // Both close within the radial limit, as the complete one does; the
    // temperature-only analysis too, although its equations are the
    // cantilevers' alone (no arch unit loads) and some fifteen times worse
    // conditioned.
    EXPECT_LT(r.rms[0], 1.0e-6);
    EXPECT_EQ(rdb.cracking.failedRms, 0);

    // No tangential or twist load, in memory or on the adjusted-load tape.
    const int neq = runwords::NEQUS;
    const int noat = runwords::NOAT;
    Tape& l2 = units::tape(rcb.l2);
    l2.rewind();
    adjtape::LoadRecord1 r1;
    adjtape::LoadRecord2 r2;
    ASSERT_EQ(adjtape::readRecord1(l2, r1, runwords::IDXM1), TapeStatus::Ok);
    ASSERT_EQ(adjtape::readRecord2(l2, r2, noat, neq), TapeStatus::Ok);
    for (int p = 1; p <= (int32_t)runwords::IDXM1; ++p) {
      EXPECT_EQ(r1.twistMoments(p), 0.0f);
      EXPECT_EQ(r1.bendingMoments(p), 0.0f);
    }
    float radial = 0.0f;
    for (int i = 1; i <= neq; ++i) {
      radial = std::fmax(radial, std::fabs(r2.SCLD(i, 1)));
      EXPECT_EQ(r2.SCLD(i, 1), (float)r.work->c7.SCLD(i, 1));
      for (int t = 2; t <= 3; ++t) EXPECT_EQ(r2.SCLD(i, t), 0.0f) << i;
    }
    EXPECT_GT(radial, 1.0f);
    for (int t = 2; t <= 3; ++t)
      for (int k = 1; k <= 2; ++k)
        for (int a = 1; a <= noat; ++a) {
          EXPECT_EQ(r2.ACLD(a, k, t), 0.0f);
          EXPECT_EQ(r2.CCLD(a, k, t), 0.0f);
        }
  }
}

// The complete adjustment moves the radial deflections by its tangential
// and twist loads; the radial adjustment of the same deck must still give
// the crown the same sign and size.
TEST(RadialAdjustment, TheCrownDeflectsAsInTheCompleteAdjustment) {
  const Adjusted complete = adjustExample(3);
  const Adjusted radial = adjustExample(2);
  ASSERT_EQ(radial.crown.size(), complete.crown.size());
  ASSERT_FALSE(radial.crown.empty());
  for (size_t p = 0; p < radial.crown.size(); ++p) {
    const double ratio = (double)radial.crown[p] / (double)complete.crown[p];
    EXPECT_GT(ratio, 0.5) << "node " << p + 1 << ": radial " << radial.crown[p] << ", complete " << complete.crown[p];
    EXPECT_LT(ratio, 2.0) << "node " << p + 1;
    if (p == 0)
      std::printf("crown top: radial %.6f ft, complete %.6f ft, ratio %.4f\n", (double)radial.crown[p],
                  (double)complete.crown[p], ratio);
  }
}

}  // namespace
}  // namespace korva::link7
