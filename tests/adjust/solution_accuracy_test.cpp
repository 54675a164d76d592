// The adjustment equations solved to the method's own limits. For the
// example dam, its radial and temperature-only analyses, a taller dam of
// eleven arches grouted below its crest, and the example cracking in the
// automatic mode cycle after cycle: every comparison that counts meets its
// limit (1E-6 ft radial and tangential, 1E-10 twist), and every solution
// link 7 makes agrees with the equations link 6 wrote (the diagonal blocks
// of the coefficient tape) solved apart, in double precision, by the
// elimination below, to a millionth of the largest load of its type.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "adjust/adjustment_steps.h"
#include "adjust/link7_common.h"
#include "adjust/tape_input.h"
#include "coefficients/example_tapes.h"
#include "coefficients/link6_driver.h"
#include "common/run_control.h"
#include "common/units.h"
#include "organize/link5_driver.h"
#include "run/cracking_mode.h"
#include "run/link_chain.h"
#include "tapes/coefficient_tape.h"
#include "tapes/equation_tape.h"
#include "tapes/terminal_record.h"
#include "test_support.h"

namespace korva::link7 {
namespace {

// The reference: elimination with row interchanges in double precision,
// written apart from the engine's.
std::vector<double> reference(std::vector<double> a, std::vector<double> b) {
  const int n = (int)b.size();
  auto at = [&](int i, int j) -> double& { return a[(size_t)(i * n + j)]; };
  for (int k = 0; k < n; ++k) {
    int p = k;
    for (int i = k + 1; i < n; ++i)
      if (std::fabs(at(i, k)) > std::fabs(at(p, k))) p = i;
    for (int j = 0; j < n; ++j) std::swap(at(k, j), at(p, j));
    std::swap(b[(size_t)k], b[(size_t)p]);
    for (int i = k + 1; i < n; ++i) {
      const double f = at(i, k) / at(k, k);
      for (int j = k; j < n; ++j) at(i, j) -= f * at(k, j);
      b[(size_t)i] -= f * b[(size_t)k];
    }
  }
  std::vector<double> x((size_t)n);
  for (int i = n - 1; i >= 0; --i) {
    double s = b[(size_t)i];
    for (int j = i + 1; j < n; ++j) s -= at(i, j) * x[(size_t)j];
    x[(size_t)i] = s / at(i, i);
  }
  return x;
}

// The diagonal blocks of the coefficient tape: one per adjustment type.
std::vector<std::vector<double>> diagonalBlocks(int types, int n) {
  std::vector<std::vector<double>> blocks;
  Tape& coef = units::tape(10);
  coef.rewind();
  for (int block = 1; block <= types * types; ++block) {
    std::vector<double> m((size_t)(n * n));
    for (int32_t s = 0; s < n * n;) {
      coeftape::ChunkHeader h;
      EXPECT_EQ(coeftape::readChunkHeader(coef, h), TapeStatus::Ok);
      if (h.count < 1) return blocks;
      EXPECT_EQ(coeftape::readChunkData(coef, m.data() + s, h.count), TapeStatus::Ok);
      s += h.count;
    }
    coeftape::RightHand rhs;
    EXPECT_EQ(coeftape::readRightHand(coef, rhs, n), TapeStatus::Ok);
    if ((block - 1) % (types + 1) == 0) blocks.push_back(m);
  }
  coef.rewind();
  return blocks;
}

struct Link7Check {
  double worst[3] = {0.0, 0.0, 0.0};  // largest |load - reference| / largest |reference|, by type
  int solutions = 0;
  bool sameAsDriver = false;  // the steps below left the loads the driver leaves
  std::vector<double> rms;    // the RMS of every comparison the driver printed
  std::vector<int> rmsType;
  int failed = 0;  // comparisons the driver counted as failed
};

const double kLimit[3] = {1.0e-6, 1.0e-6, 1.0e-10};

// Link 7 on the equation tape link 6 just wrote: first its steps one by
// one in the driver's order on a work value and node tables of their own
// (those of the run control record), each solution checked against the
// reference, then the driver's run on a fresh one, whose listing and loads
// are compared.
Link7Check checkLink7() {
  Link7Check out;
  const bool alternate = rdb.crackingMode != 0 || rdb.io(14) != 0;
  rcb.l1 = alternate ? 2 : 4;
  rcb.l2 = alternate ? 1 : 3;
  rcb.l3 = 10;
  const auto w = std::make_unique<Work>();
  Link7Common& c7 = w->c7;
  Tape& l1 = units::tape(rcb.l1);
  l1.rewind();
  terminal::RunControlImage image;
  EXPECT_EQ(terminal::readRunControlRecord(l1, image), TapeStatus::Ok);
  NodeTables nodes;
  DeflectionMaxima maxima;
  terminal::restoreRunControl(image, nodes, false);
  const int n = (int32_t)runwords::NEQUS;
  const int types = tapeTypes();
  const std::vector<std::vector<double>> blocks = diagonalBlocks(types, n);
  EXPECT_EQ((int)blocks.size(), types);
  if ((int)blocks.size() != types) return out;
  for (int i = 1; i <= 20; ++i) c7.IOC(i) = rcb.mio(20 + i);
  if (rdb.crackingMode != 0) c7.IOC(5) = 1;
  DC0733(c7);
  c7.IOC(11) = rcb.mio(16);
  int cycles = 10 * rcb.mio(40) + rcb.mio(41);
  if (cycles == 0) cycles = 2;

  auto solve = [&](int t) {
    std::vector<double> b((size_t)n);
    for (int i = 1; i <= n; ++i) b[(size_t)(i - 1)] = c7.SRHM(i, t);
    c7.type = t;
    DC0724(*w);
    float rms = 0.0f, average = 0.0f;
    DV0723(c7, rms, average);
    const std::vector<double> x = reference(blocks[(size_t)(t - 1)], b);
    double largest = 0.0, off = 0.0;
    for (int i = 0; i < n; ++i) {
      largest = std::max(largest, std::fabs(x[(size_t)i]));
      off = std::max(off, std::fabs((double)c7.SCLD(i + 1, t) - x[(size_t)i]));
    }
    out.worst[t - 1] = std::max(out.worst[t - 1], off / largest);
    ++out.solutions;
  };
  auto compare = [&] {
    float none = 0.0f;
    DM0714(*w, nodes, maxima, rdb.cracking, none, true);
  };
  for (;;) {
    solve(kRadial);
    if (rcb.reason == kLastCycle) break;
    DM0710(c7, nodes);
    if (c7.cycle == cycles) rcb.reason = kLastCycle;
    if (types == 1) {
      c7.cycle += 1;
      continue;
    }
    solve(kTangential);
    DM0711(c7, nodes);
    if (rcb.reason == kLastCycle) compare();
    solve(kTwist);
    DM0712(c7, nodes);
    if (rcb.reason == kLastCycle) compare();
    DM0713(c7, nodes);
    c7.cycle += 1;
  }
  DM0710(c7, nodes);
  compare();

  const size_t from = units::listing().lines().size();
  const auto driven = std::make_unique<Work>();
  runAdjustment(*driven, test::problem());
  EXPECT_NE(rcb.problem, 9898);
  out.sameAsDriver = std::equal(c7.SCLD.data(), c7.SCLD.data() + c7.SCLD.size(), driven->c7.SCLD.data());
  out.failed = rdb.cracking.failedRms;
  const std::vector<std::string>& lines = units::listing().lines();
  for (size_t k = from; k < lines.size(); ++k) {
    const std::string& l = lines[k];
    const auto at = l.find(" ADJUSTMENT NO ");
    if (l.find("THE R.M.S. OF THE DIFFERENCES") == std::string::npos || at == std::string::npos) continue;
    out.rmsType.push_back(l.find("RADIAL ADJ") != std::string::npos   ? 1
                          : l.find("TANGEN ADJ") != std::string::npos ? 2
                                                                      : 3);
    out.rms.push_back(std::atof(l.substr(l.rfind(" IS ") + 4).c_str()));
  }
  return out;
}

void expectWithinLimits(const Link7Check& c, int comparisons) {
  EXPECT_GT(c.solutions, 0);
  EXPECT_TRUE(c.sameAsDriver);
  EXPECT_EQ(c.failed, 0);
  ASSERT_EQ((int)c.rms.size(), comparisons);
  for (size_t k = 0; k < c.rms.size(); ++k)
    EXPECT_LT(c.rms[k], kLimit[c.rmsType[k] - 1]) << "comparison " << k + 1 << " of type " << c.rmsType[k];
  for (int t = 0; t < 3; ++t) EXPECT_LE(c.worst[t], 1.0e-6) << "type " << t + 1;
}

bool throughLink6(const std::string& deck) {
  if (!test::loadProblem(deck) || !test::throughLink3()) return false;
  link5::runLink5(test::problem());
  if (rcb.problem == 9898) return false;
  link6::runLink6(test::problem());
  return rcb.problem != 9898;
}

std::string deckOf(const std::string& path) { return test::readFile(path); }

TEST(SolutionAccuracy, EveryComparisonMeetsItsLimitAndEverySolutionIsTheEquationsOwn) {
  const std::string example = test::exampleDeck();
  struct Case {
    const char* what;
    std::string deck;
    int comparisons;  // tangential, twist, final radial; or the final radial alone
  };
  const Case cases[] = {
      {"the example dam", example, 3},
      {"the example, radial analysis", test::withAnalysisType(example, 2), 1},
      {"the example, temperature-only analysis", test::withAnalysisType(example, 0), 1},
      {"eleven arches, 600 ft, grouted below the crest",
       deckOf(std::string(KORVA_DECKS_DIR) + "/tall_double_curvature.dat"), 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(throughLink6(c.deck));
    expectWithinLimits(checkLink7(), c.comparisons);
  }
}

// The cracking cycles: link 7 of every cycle checked as above.
std::vector<Link7Check> cycleChecks;
void checkedLink7(ProblemTables&) { cycleChecks.push_back(checkLink7()); }

TEST(SolutionAccuracy, EveryCycleOfTheCrackingExampleIsSolvedWithinTheLimits) {
  std::string deck = test::exampleDeck();
  deck.replace(0, deck.find('\n'), "MASTERIO  111011111  1");
  deck.insert(deck.find('\n') + 1, "AUTOCRA    9  0   10    2  1.0\n");
  ASSERT_TRUE(test::loadProblem(deck));
  units::freshTape(8);
  units::freshTape(9);
  cycleChecks.clear();
  crackingLinks().cycle[3] = checkedLink7;
  DCMN01(test::problem());
  restoreCrackingLinks();
  EXPECT_EQ(rcb.status, 0);
  ASSERT_EQ(cycleChecks.size(), 9u);
  for (size_t k = 0; k < cycleChecks.size(); ++k) {
    SCOPED_TRACE("cycle " + std::to_string(k + 1));
    expectWithinLimits(cycleChecks[k], 3);
  }
  EXPECT_EQ(rdb.cracking.failedCycles, 0);
}

}  // namespace
}  // namespace korva::link7
