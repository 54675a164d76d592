// The independent check of links 6 and 7 together on the example dam's
// layout: link 6 builds and factors the equations from its own rows, link 7
// computes arch and cantilever deflections with formulas written apart from
// those rows. Probed with unit loads, link 7's formulas give link 6's rows,
// and after every checked solution the two agree at every node.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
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
  DC0700(test::problem());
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
  link6::runLink6(test::problem());
  ASSERT_NE(rcb.problem, 9898);
  std::vector<std::pair<double, double>> checks = runLink7();
  ASSERT_EQ(checks.size(), 3u);
  // Tangential, twist, final radial: each within the engine's fixed limit
  // (1e-6 ft, 1e-10, 1e-6 ft), a small part of the largest deflection.
  const double limits[3] = {1.0e-6, 1.0e-10, 1.0e-6};
  for (size_t k = 0; k < checks.size(); ++k) {
    const auto [rms, largest] = checks[k];
    EXPECT_GT(largest, 0.0);
    EXPECT_LT(rms, limits[k]) << k;
    EXPECT_LE(rms, 1.0e-6 * largest) << k;
  }
  EXPECT_EQ(rdb.cracking.failedRms, 0);
}

// Link 7's comparison probed with unit loads, one node at a time, gives the
// coefficients and right-hand members that link 6 wrote for each type: the
// nine blocks of the complete adjustment, and the radial block alone of the
// radial (2) and temperature-only (0) analyses, read from their own layout.
TEST(ExampleClosure, TheComparisonProbedWithUnitLoadsGivesLinkSixsEquations) {
  for (int ianal : {3, 2, 0}) {
    SCOPED_TRACE("analysis type " + std::to_string(ianal));
    ASSERT_TRUE(test::exampleThroughLink5(test::optionCard(), ianal));
    link6::runLink6(test::problem());
    ASSERT_NE(rcb.problem, 9898);
    const int types = tapeTypes();
    EXPECT_EQ(types, ianal == 3 ? 3 : 1);
    const int32_t n = runwords::NEQUS;
    const tapes::Counts counts = tapes::countsOfRunControl();
    Tape& coef = units::tape(10);
    coef.rewind();
    std::vector<double> blocks[9];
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
    const auto w = std::make_unique<Work>();
    Link7Common& c7 = w->c7;
    // The node tables as the run control record of the equation tape gives them.
    NodeTables nodes;
    fixtures::startSteps(c7, nodes);
    Tape& eq = units::tape(4);
    // The record holding, in this layout, the complete layout's record.
    auto fetch = [&](int32_t record, auto&& read) {
      const int32_t r = eqtape::recordInLayout(record, eqtape::layoutOf(rcb.ianal));
      ASSERT_NE(r, 0) << record;
      DC0734(c7, r);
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
        DC0730(c7, nodes, t);
        FArray2<float, kMaxStations, kMaxArches> adeft;
        FArray2<float, kMaxColumnPoints, kMaxColumns> cdeft;
        FArray<float, kMaxColumns> bcld;
        archDeflections(c7, nodes, t, ct, {c7.SCLD, c7.CCLD}, {adeft, cdeft, bcld});
        cantileverDeflections(c7, nodes, t, ct, {c7.SCLD, c7.CCLD}, {adeft, cdeft, bcld});
        std::vector<double> out((size_t)n);
        for (int c = runwords::IMIN; c <= (int32_t)runwords::IMAX; ++c)
          for (int r = 1; r <= nodes.NODEC(1, c); ++r)
            out[(size_t)(nodes.NODEC(r + 2, c) - 1)] = (double)cdeft(r, c) - (double)adeft(stationOf(nodes, c, r), r);
        return out;
      };
      const std::vector<double>& k6 = blocks[(types + 1) * (t - 1)];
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
