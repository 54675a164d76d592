// The independent check of links 6 and 7 together on the example dam's
// layout: link 6 builds and inverts the equations from its own rows, link 7
// computes arch and cantilever deflections with formulas written apart from
// those rows. Probed with unit loads, link 7's formulas give link 6's rows,
// and after every checked solution the two agree at every node.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "adjust/adjustment_steps.h"
#include "adjust/deflection_comparison.h"
#include "adjust/link7_common.h"
#include "adjust/link7_driver.h"
#include "adjust/tape_input.h"
#include "adjust_fixtures.h"
#include "coefficients/example_tapes.h"
#include "coefficients/link6_driver.h"
#include "common/run_control.h"
#include "common/units.h"
#include "tapes/coefficient_tape.h"
#include "tapes/equation_tape.h"

namespace korva::link7 {
namespace {

// The RMS and the largest deflection of every comparison of a link 7 run.
std::vector<std::pair<double, double>> runLink7() {
  units::listing().clearLines();
  DC0700();
  EXPECT_NE(rcb.problem, 9898);
  std::vector<std::pair<double, double>> checks;
  for (const std::string& l : units::listing().lines()) {
    auto at = l.find(" IS ");
    if (l.find("THE R.M.S. OF THE DIFFERENCES") != std::string::npos && at != std::string::npos)
      checks.push_back({std::atof(l.substr(at + 4).c_str()), 0.0});
    auto d = l.find("DEFLECTION=");
    if (l.find("THE MAXIMUM") != std::string::npos && d != std::string::npos && !checks.empty())
      checks.back().second = std::fabs(std::atof(l.substr(d + 11, 12).c_str()));
  }
  return checks;
}

TEST(ExampleClosure, ArchAndCantileverAgreeAfterEveryCheckedSolution) {
  ASSERT_TRUE(test::exampleThroughLink5());
  link6::runLink6();
  ASSERT_NE(rcb.problem, 9898);
  std::vector<std::pair<double, double>> checks = runLink7();
  ASSERT_EQ(checks.size(), 3u);
  for (auto [rms, largest] : checks) {
    EXPECT_GT(largest, 0.0);
    // Single-precision arithmetic over 64 equations whose tangential loads
    // alternate in sign leaves some parts in 10,000 with the example's own
    // initial loads (a crown cantilever that would deflect 2 ft alone).
    EXPECT_LE(rms, 2.0e-4 * largest);
  }
  // Those residuals exceed the engine's fixed limits of 1e-6 ft (radial,
  // tangential) and 1e-10 (twist) in two of the three comparisons, which
  // the listing reports; the count says so.
  EXPECT_EQ(rdb.cracking.failedRms, 2);
}

// Link 7's comparison probed with unit loads, one node at a time, gives the
// coefficients and right-hand members that link 6 wrote for each type: the
// nine blocks of the complete adjustment, and the radial block alone of the
// radial (2) and temperature-only (0) analyses, read from their own layout.
TEST(ExampleClosure, TheComparisonProbedWithUnitLoadsGivesLinkSixsEquations) {
  for (int ianal : {3, 2, 0}) {
    SCOPED_TRACE("analysis type " + std::to_string(ianal));
    ASSERT_TRUE(test::exampleThroughLink5(test::optionCard(), ianal));
    link6::runLink6();
    ASSERT_NE(rcb.problem, 9898);
    const int types = tapeTypes();
    EXPECT_EQ(types, ianal == 3 ? 3 : 1);
    const int32_t n = runwords::NEQUS;
    const tapes::Counts counts = tapes::countsOfRunControl();
    Tape& coef = units::tape(10);
    coef.rewind();
    std::vector<float> blocks[9];
    for (int block = 1; block <= types * types; ++block) {
      blocks[block - 1].resize((size_t)(n * n));
      for (int32_t s = 0; s < n * n;) {
        coeftape::ChunkHeader h;
        ASSERT_EQ(coeftape::readChunkHeader(coef, h), TapeStatus::Ok);
        ASSERT_EQ(coeftape::readChunkData(coef, blocks[block - 1].data() + s, h.count), TapeStatus::Ok);
        s += h.count;
      }
      coeftape::RightHand rhs;
      ASSERT_EQ(coeftape::readRightHand(coef, rhs, n), TapeStatus::Ok);
    }
    EXPECT_TRUE(coef.atEnd());
    fixtures::startSteps();
    Tape& eq = units::tape(4);
    // The record holding, in this layout, the complete layout's record.
    auto fetch = [&](int32_t record, auto&& read) {
      const int32_t r = eqtape::recordInLayout(record, eqtape::layoutOf(rcb.ianal));
      ASSERT_NE(r, 0) << record;
      DC0734(r);
      int32_t number = 0;
      ASSERT_EQ(read(r, number), TapeStatus::Ok) << record;
    };
    for (int t = 1; t <= types; ++t) {
      SCOPED_TRACE(t);
      ComparisonTables ct;
      for (int q = 1; q <= types; ++q)
        fetch(12 + t + 6 * (q - 1),
              [&](int32_t r, int32_t& no) { return eqtape::readArchUnitData(eq, r, ct.ZDEFT[q - 1], counts, no); });
      fetch(31 + t, [&](int32_t r, int32_t& no) { return eqtape::readSquareTable(eq, r, ct.RDFTCN, counts, no); });
      eqtape::BaseAndInitial base;
      fetch(31, [&](int32_t r, int32_t& no) { return eqtape::readBaseAndInitial(eq, r, base, counts, no); });
      eqtape::BaseLoads loads;
      fetch(6, [&](int32_t, int32_t& no) { return eqtape::readBaseLoads(eq, loads, no); });
      eqtape::ArchTemperature tdata;
      fetch(9, [&](int32_t r, int32_t& no) { return eqtape::readArchTemperature(eq, r, tdata, counts, no); });
      eqtape::RightHand rhm;
      fetch(38 + 4 * (t - 1), [&](int32_t r, int32_t& no) { return eqtape::readRightHand(eq, r, rhm, n, no); });
      c7.BASEV = t == 1 ? base.RSRRSI : base.TMRRSI;
      // Cantilever minus arch deflection at every node equation.
      auto differences = [&](int unit, bool initial) {
        c7.SCLD.fill(0.0f);
        c7.ACLD.fill(0.0f);
        c7.CCLD.fill(0.0f);
        if (unit > 0) c7.SCLD(unit, t) = 1.0f;
        c7.BASEIV.fill(0.0f);
        if (initial && t < 3) c7.BASEIV = t == 1 ? loads.VDIL : loads.VDEL;
        ct.TDATA = initial ? tdata : eqtape::ArchTemperature{};
        ct.RDFTIL = initial ? base.RDFTIL : tapes::PointTable{};
        ct.TDFTEQ = initial ? base.TDFTEQ : tapes::PointTable{};
        c7.type = t;
        DC0730(t);
        FArray2<float, kMaxStations, kMaxArches> adeft;
        FArray2<float, kMaxColumnPoints, kMaxColumns> cdeft;
        FArray<float, kMaxColumns> bcld;
        archDeflections(t, ct, {c7.SCLD, c7.CCLD}, {adeft, cdeft, bcld});
        cantileverDeflections(t, ct, {c7.SCLD, c7.CCLD}, {adeft, cdeft, bcld});
        std::vector<double> out((size_t)n);
        for (int c = runwords::IMIN; c <= (int32_t)runwords::IMAX; ++c)
          for (int r = 1; r <= nodes.NODEC(1, c); ++r)
            out[(size_t)(nodes.NODEC(r + 2, c) - 1)] = (double)cdeft(r, c) - (double)adeft(stationOf(c, r), r);
        return out;
      };
      const std::vector<float>& k6 = blocks[(types + 1) * (t - 1)];
      double scale = 0.0;
      for (float v : k6) scale = std::max(scale, std::fabs((double)v));
      for (int j = 1; j <= n; ++j) {
        const std::vector<double> column = differences(j, false);
        for (int i = 1; i <= n; ++i)
          EXPECT_NEAR(column[(size_t)(i - 1)], (double)k6[(size_t)((i - 1) * n + j - 1)], 1.0e-6 * scale)
              << "equation " << i << ", load " << j;
      }
      const std::vector<double> initial = differences(0, true);
      double rhs = 0.0;
      for (int i = 1; i <= n; ++i) rhs = std::max(rhs, std::fabs((double)rhm(i)));
      for (int i = 1; i <= n; ++i) EXPECT_NEAR(-initial[(size_t)(i - 1)], (double)rhm(i), 1.0e-6 * rhs) << i;
    }
  }
}

}  // namespace
}  // namespace korva::link7

namespace korva::link7 {
namespace {

// The nine coefficient matrices that link 6 wrote on its coefficient tape,
// each n x n by rows (block 4t - 3 holds the equations of type t), and its
// right-hand members.
struct CoefficientBlocks {
  std::vector<float> matrix[9];
  bool read = false;
};

CoefficientBlocks coefficientBlocks(int32_t n) {
  CoefficientBlocks out;
  Tape& coef = units::tape(10);
  coef.rewind();
  for (int block = 1; block <= 9; ++block) {
    std::vector<float>& m = out.matrix[block - 1];
    m.resize((size_t)(n * n));
    for (int32_t s = 0; s < n * n;) {
      coeftape::ChunkHeader h;
      if (coeftape::readChunkHeader(coef, h) != TapeStatus::Ok) return out;
      if (coeftape::readChunkData(coef, m.data() + s, h.count) != TapeStatus::Ok) return out;
      s += h.count;
    }
    coeftape::RightHand rhs;
    if (coeftape::readRightHand(coef, rhs, n) != TapeStatus::Ok) return out;
  }
  out.read = true;
  return out;
}

// Link 6's equations of one type (a by rows, n x n) solved by elimination
// with row pivoting in the precision Real.
template <class Real>
std::vector<double> solveIn(const std::vector<float>& a, int n, const std::vector<double>& rhs) {
  std::vector<Real> m(a.begin(), a.end()), b(rhs.begin(), rhs.end());
  auto at = [&](int i, int j) -> Real& { return m[(size_t)(i * n + j)]; };
  for (int k = 0; k < n; ++k) {
    int p = k;
    for (int i = k + 1; i < n; ++i)
      if (std::fabs(at(i, k)) > std::fabs(at(p, k))) p = i;
    for (int j = 0; j < n; ++j) std::swap(at(k, j), at(p, j));
    std::swap(b[(size_t)k], b[(size_t)p]);
    for (int i = k + 1; i < n; ++i) {
      const Real f = at(i, k) / at(k, k);
      for (int j = k; j < n; ++j) at(i, j) -= f * at(k, j);
      b[(size_t)i] -= f * b[(size_t)k];
    }
  }
  std::vector<double> x((size_t)n);
  for (int i = n - 1; i >= 0; --i) {
    Real s = b[(size_t)i];
    for (int j = i + 1; j < n; ++j) s -= at(i, j) * (Real)x[(size_t)j];
    x[(size_t)i] = s / at(i, i);
  }
  return x;
}

// The RMS of the differences that the comparison just made leaves in its
// tables, worked in double precision.
double comparisonRms() {
  double s = 0.0;
  for (int c = runwords::IMIN; c <= (int32_t)runwords::IMAX; ++c)
    for (int r = 1; r <= nodes.NODEC(1, c); ++r) {
      const double d = (double)c7.CDEFT(r, c) - (double)c7.ADEFT(stationOf(c, r), r);
      s += d * d;
    }
  return std::sqrt(s / (double)(int32_t)runwords::NEQUS);
}

// Link 7's cycles step by step in its driver's order; the RMS of each
// comparison that counts (the last cycle's tangential and twist, the final
// radial). With exact = t, the loads of type t solved just before its
// comparison are replaced by link 6's equations of that type solved in
// double precision with the same right-hand members.
struct Replay {
  std::vector<double> rms;  // each comparison's, in the listing's order
  // For the same right-hand members, the RMS of link 6's equations'
  // residuals worked in double precision: with link 7's loads, and with the
  // loads of a single-precision elimination with row pivoting.
  std::vector<double> residual, pivoted;
};

double rmsOfResidual(const std::vector<float>& a, int n, const std::vector<double>& x, const std::vector<double>& b) {
  double s = 0.0;
  for (int i = 0; i < n; ++i) {
    double r = -b[(size_t)i];
    for (int j = 0; j < n; ++j) r += (double)a[(size_t)(i * n + j)] * x[(size_t)j];
    s += r * r;
  }
  return std::sqrt(s / n);
}

Replay replay(const CoefficientBlocks& k6, int exact) {
  link7::reset();
  fixtures::startSteps();
  const int n = (int32_t)runwords::NEQUS;
  int cycles = 10 * rcb.mio(40) + rcb.mio(41);
  if (cycles == 0) cycles = 2;
  Replay out;
  auto solve = [&](int t) {
    fixtures::solveType(t);
    if (rcb.reason != kLastCycle) return;
    const std::vector<float>& a = k6.matrix[4 * (t - 1)];
    std::vector<double> b((size_t)n), single((size_t)n);
    for (int i = 1; i <= n; ++i) b[(size_t)(i - 1)] = c7.SRHM(i, t);
    for (int i = 1; i <= n; ++i) single[(size_t)(i - 1)] = c7.SCLD(i, t);
    const std::vector<double> x = solveIn<double>(a, n, b);
    out.pivoted.push_back(rmsOfResidual(a, n, solveIn<float>(a, n, b), b));
    out.residual.push_back(rmsOfResidual(a, n, single, b));
    if (t != exact) return;
    for (int i = 1; i <= n; ++i) c7.SCLD(i, t) = (float)x[(size_t)(i - 1)];
  };
  auto compare = [&] {
    float none = 0.0f;
    DM0714(none, true);
    EXPECT_EQ(rcb.status, 0);
    out.rms.push_back(comparisonRms());
  };
  for (;;) {
    solve(kRadial);
    if (rcb.reason == kLastCycle) break;
    DM0710();
    if (c7.cycle == cycles) rcb.reason = kLastCycle;
    solve(kTangential);
    DM0711();
    if (rcb.reason == kLastCycle) compare();
    solve(kTwist);
    DM0712();
    if (rcb.reason == kLastCycle) compare();
    DM0713();
    EXPECT_EQ(rcb.status, 0);
    c7.cycle += 1;
  }
  DM0710();
  compare();
  return out;
}

// The example's comparisons that print "EXCEEDS THE LIMIT" (twist, 3.4e-10
// against 1e-10; final radial, 7.4e-6 against 1e-6) measure how closely
// link 7's single-precision product of link 6's single-precision inverse
// solves the equations, not a disagreement between the equations and the
// comparison (a sign, a unit or a row left out would survive an exact
// solution): the differences printed are the equations' own residuals at
// link 7's loads, and the same steps with the loads solved in double
// precision leave radial and tangential differences far below the limits.
// The twist differences then stop at the comparison's own rounding, about
// five units in the last place of the largest twist rotation (2.8e-4), so
// the twist limit cannot be met in single precision on this dam.
TEST(ExampleClosure, TheDifferencesLeftAreTheRoundingOfTheSinglePrecisionSolution) {
  ASSERT_TRUE(test::exampleThroughLink5());
  link6::runLink6();
  ASSERT_NE(rcb.problem, 9898);
  const CoefficientBlocks k6 = coefficientBlocks(runwords::NEQUS);
  ASSERT_TRUE(k6.read);
  const std::vector<std::pair<double, double>> driver = runLink7();
  ASSERT_EQ(driver.size(), 3u);
  const Replay single = replay(k6, 0);
  ASSERT_EQ(single.rms.size(), 3u);
  ASSERT_EQ(single.residual.size(), 3u);
  struct Case {
    const char* name;
    int type;
    double limit;
  } cases[] = {{"tangential", kTangential, 1.0e-6}, {"twist", kTwist, 1.0e-10}, {"radial", kRadial, 1.0e-6}};
  for (int k = 0; k < 3; ++k) {
    const Case& c = cases[k];
    SCOPED_TRACE(c.name);
    // The replay is the driver's run: the same figures as its listing.
    EXPECT_NEAR(single.rms[(size_t)k], driver[(size_t)k].first, 0.05 * driver[(size_t)k].first);
    // Most of each comparison's differences are the equations' residuals.
    EXPECT_GT(single.residual[(size_t)k], 0.7 * single.rms[(size_t)k]);
    EXPECT_LT(single.residual[(size_t)k], 1.1 * single.rms[(size_t)k]);
    // A pivoted elimination in single precision would meet every limit on
    // the equations; the inverse's product misses two of them.
    EXPECT_LT(single.pivoted[(size_t)k], 0.3 * c.limit);
    const Replay exact = replay(k6, c.type);
    ASSERT_EQ(exact.rms.size(), 3u);
    EXPECT_LT(exact.rms[(size_t)k], 0.6 * single.rms[(size_t)k]);
    if (c.type == kTwist) EXPECT_LT(exact.rms[(size_t)k], 2.5e-10);
    else EXPECT_LT(exact.rms[(size_t)k], 0.1 * c.limit);
  }
}

}  // namespace
}  // namespace korva::link7
