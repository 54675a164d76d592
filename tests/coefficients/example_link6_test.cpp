// Links 5 and 6 on the example dam: the node tables' invariants, the
// reorganized-data and equation tapes read back whole, and each factored
// block checked against its matrix in double precision.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "coefficients/link6_driver.h"
#include "common/fortran_format.h"
#include "common/node_tables.h"
#include "common/run_control.h"
#include "common/units.h"
#include "example_tapes.h"
#include "tapes/adjusted_load_tape.h"
#include "tapes/coefficient_tape.h"
#include "tapes/equation_tape.h"

using namespace korva;

TEST(ExampleDam, NodeTablesOfTheExampleLayout) {
  ASSERT_TRUE(test::exampleThroughLink5());
  const int32_t imin = runwords::IMIN, imax = runwords::IMAX, noat = runwords::NOAT;
  EXPECT_EQ(noat, 8);
  EXPECT_EQ(imin, 6);
  EXPECT_EQ(imax, 20);
  const NodeTables& nodes = test::problem().nodes;
  int32_t crossings = 0;
  for (int32_t x = imin; x <= imax; ++x) crossings += nodes.NODEC(1, x);
  int32_t arches = 0;
  for (int32_t N = 1; N <= noat; ++N) arches += nodes.NODEA(1, N, 2) + nodes.NODEA(1, N, 1) - 1;
  EXPECT_EQ((int32_t)runwords::NEQUS, 64);
  EXPECT_EQ(crossings, 64);
  EXPECT_EQ(arches, 64);
  // MCTL1 and MCTL2 tile the packed tables, in the order of the tape.
  int32_t points = 0, squares = 0;
  for (int32_t x : {13, 14, 15, 16, 17, 18, 19, 20, 12, 11, 10, 9, 8, 7, 6}) {
    const int32_t m = nodes.NODEC(1, x) + 1;
    EXPECT_EQ(nodes.MCTL2(x), squares) << x;
    points += m;  // every cantilever of the example is grouted to its top
    squares += m * m;
    EXPECT_EQ(nodes.MCTL1(x) + m, points) << x;
  }
  EXPECT_EQ((int32_t)runwords::IDXM1, points);
  EXPECT_EQ((int32_t)runwords::IDXM2, squares);
  // Each arch adds one section a side, so the regions are the estimate.
  EXPECT_EQ((int32_t)runwords::link5Word, nodes.MCTL3(noat + 1, 1));
  EXPECT_EQ(nodes.MCTL3(noat + 1, 1), nodes.MCTL3(noat + 1, 2));
}

// The factors on the equation tape rebuild the block they were taken from
// (its rows interchanged) to double precision, and solve its equations.
TEST(ExampleDam, EachBlocksFactorsRebuildItsMatrix) {
  ASSERT_TRUE(test::exampleThroughLink5());
  link6::runLink6(test::problem());
  ASSERT_NE(rcb.problem, 9898);
  const int32_t n = runwords::NEQUS;
  ASSERT_EQ(n, 64);
  Tape& eq = units::tape(4);
  ASSERT_EQ(eq.records(), 46u);
  Tape& coef = units::tape(10);
  coef.rewind();
  eq.rewind();
  for (int k = 0; k < 34; ++k) eq.skipRecord();
  for (int block = 1; block <= 9; ++block) {
    std::vector<double> a((size_t)n * n);
    int32_t s = 0;
    while (s < n * n) {
      coeftape::ChunkHeader h;
      ASSERT_EQ(coeftape::readChunkHeader(coef, h), TapeStatus::Ok);
      ASSERT_EQ(coeftape::readChunkData(coef, a.data() + s, h.count), TapeStatus::Ok);
      s += h.count;
    }
    coeftape::RightHand rhs;
    ASSERT_EQ(coeftape::readRightHand(coef, rhs, n), TapeStatus::Ok);
    if (block != 1 && block != 5 && block != 9) continue;
    const int type = (block + 3) / 4;
    SCOPED_TRACE(type);
    int32_t got = 0;
    eqtape::FactorHead head;
    ASSERT_EQ(eqtape::readFactorHead(eq, eqtape::factorRecord(type), head, got), TapeStatus::Ok);
    std::vector<double> lu((size_t)n * n);
    const int32_t h = eqtape::firstHalfRows(n);
    ASSERT_EQ(eqtape::readFactorRows(eq, got + 1, lu.data(), n * h, got), TapeStatus::Ok);
    ASSERT_EQ(eqtape::readFactorRows(eq, got + 1, lu.data() + n * h, n * (n - h), got), TapeStatus::Ok);
    eqtape::RightHand rhm;
    ASSERT_EQ(eqtape::readRightHand(eq, got + 1, rhm, n, got), TapeStatus::Ok);
    for (int i = 1; i <= n; ++i) EXPECT_EQ(rhm(i), rhs(i));
    // The rows of the block in the order the interchanges left them.
    std::vector<int> order((size_t)n);
    for (int i = 0; i < n; ++i) order[(size_t)i] = i;
    for (int k = 0; k < n; ++k) std::swap(order[(size_t)k], order[(size_t)(head.pivot(k + 1) - 1)]);
    double scale = 0.0, worst = 0.0;
    for (double v : a) scale = std::max(scale, std::fabs(v));
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) {
        double sum = 0.0;
        for (int k = 0; k <= std::min(i, j); ++k) sum += (k == i ? 1.0 : lu[(size_t)i * n + k]) * lu[(size_t)k * n + j];
        worst = std::max(worst, std::fabs(sum - a[(size_t)order[(size_t)i] * n + j]));
      }
    EXPECT_LE(worst, 1e-13 * scale);
  }
}

namespace {

// Every record and end-of-file mark of a tape, as bytes (a mark as nullopt).
std::vector<std::optional<std::string>> recordsOf(Tape& t) {
  std::vector<std::optional<std::string>> out;
  t.rewind();
  for (;;) {
    RecordIn r;
    const TapeRead k = t.read(r);
    if (k == TapeRead::EndOfTape) break;
    if (k == TapeRead::EndOfFile) out.push_back(std::nullopt);
    else out.push_back(r.chars((int)r.size()));
  }
  t.rewind();
  return out;
}

void rewrite(Tape& t, const std::vector<std::optional<std::string>>& records) {
  t.clear();
  for (const auto& r : records)
    if (r) t.write(RecordOut().chars(*r));
    else t.endfile();
  t.rewind();
}

// The example's cards as the next problem of a run: the working copy
// replaced, nothing of the engine reset.
void nextProblem(const std::string& deckText) {
  CardUnit& work = units::cards(units::kWorkingCopy);
  work.clear();
  int n = 0;
  for (const std::string& line : test::splitLines(deckText)) {
    Card c = Card::fromLine(line, ++n);
    if (c.cols(1, 3) != "*  ") work.write(c);
    if (c.cols(1, 4) == "*END") break;
  }
  work.rewind();
  work.read();
  rcb.problem = 0;
}

// The radial loads the example's adjustment ends with, as it hands them on
// the adjusted-load tape to the stress link.
std::vector<float> adjustedLoads() {
  EXPECT_TRUE(test::throughLink7());
  Tape& l2 = units::tape(rcb.l2);
  l2.rewind();
  adjtape::LoadRecord1 r1;
  adjtape::LoadRecord2 r2;
  EXPECT_EQ(adjtape::readRecord1(l2, r1, runwords::IDXM1), TapeStatus::Ok);
  EXPECT_EQ(adjtape::readRecord2(l2, r2, runwords::NOAT, runwords::NEQUS), TapeStatus::Ok);
  std::vector<float> out;
  for (int32_t i = 1; i <= (int32_t)runwords::NEQUS; ++i) out.push_back(r2.SCLD(i, 1));
  return out;
}

}  // namespace

// A singular block: in the temperature-only analysis (no arch unit loads)
// the crown cantilever's second node is given the first node's deflections
// under every unit load, so that the two nodes' equations are the same.
// Link 6 stops at the zero pivot with its lines and abandons the problem,
// writing no factors; the next problem of the run (the example) then gives
// what it gives alone.
TEST(ExampleDam, ASingularBlockIsRefusedAndTheNextProblemRuns) {
  ASSERT_TRUE(test::loadExampleProblem());
  const std::vector<float> alone = adjustedLoads();

  ASSERT_TRUE(test::exampleThroughLink5(test::optionCard(), 0));
  std::vector<std::optional<std::string>> records = recordsOf(units::tape(3));
  ASSERT_GE(records.size(), 3u);
  std::string& deflections = *records[2];  // record 3: RDFTCN, point r due to a unit load at point q
  int32_t number = 0;
  std::memcpy(&number, deflections.data(), 4);
  ASSERT_EQ(number, 3);
  const int32_t c = 13;  // the crown cantilever
  const NodeTables& nodes = test::problem().nodes;
  const int32_t n = nodes.NODEC(1, c);
  for (int32_t q = 1; q <= n + 1; ++q) {
    const size_t first = 4 * (size_t)(nodes.MCTL2(c) + (q - 1) * (n + 1) + 1);
    deflections.replace(first + 4, 4, deflections.substr(first, 4));
  }
  rewrite(units::tape(3), records);
  units::listing().clearLines();
  link6::runLink6(test::problem());
  EXPECT_EQ(rcb.problem, 9898);
  const std::vector<std::string>& lines = units::listing().lines();
  const auto divisor = std::find_if(lines.begin(), lines.end(),
                                    [](const std::string& l) { return l.rfind("  THE DIVISOR= 0 AT THE", 0) == 0; });
  ASSERT_NE(divisor, lines.end());
  const int step = std::atoi(divisor->substr(23, 3).c_str());
  EXPECT_GE(step, 2);
  EXPECT_EQ(*divisor, "  THE DIVISOR= 0 AT THE" + fmt::I(step, 3) + " CONVERSION");
  ASSERT_TRUE(divisor + 2 < lines.end());
  EXPECT_EQ(divisor[1], " THE RADIAL COEFFICIENT MATRIX CANNOT BE INVERTED: ITS DIVISOR AT CONVERSION" +
                            fmt::I(step, 4) + " IS ZERO OR NOT FINITE.");
  EXPECT_EQ(divisor[2], " NO INVERSE CAN BE WRITTEN FOR IT, AND THE PROBLEM IS ABANDONED.");
  EXPECT_EQ(units::tape(4).records(), 18u);  // the radial layout's data records, no factors

  nextProblem(test::exampleDeck());
  EXPECT_EQ(adjustedLoads(), alone);
}

// With option digit 14 the radial block's inverse, worked from its factors,
// is printed row by row: the rows are those of the matrix's inverse (found
// here by Gauss-Jordan elimination) to the four digits printed.
TEST(ExampleDam, TheInversePrintHoldsTheRadialBlocksInverse) {
  ASSERT_TRUE(test::exampleThroughLink5(test::optionCard({14})));
  units::listing().clearLines();
  link6::runLink6(test::problem());
  ASSERT_NE(rcb.problem, 9898);
  const int n = runwords::NEQUS;
  std::vector<double> a((size_t)n * n);
  Tape& coef = units::tape(10);
  coef.rewind();
  for (int32_t s = 0; s < n * n;) {
    coeftape::ChunkHeader h;
    ASSERT_EQ(coeftape::readChunkHeader(coef, h), TapeStatus::Ok);
    ASSERT_EQ(coeftape::readChunkData(coef, a.data() + s, h.count), TapeStatus::Ok);
    s += h.count;
  }
  std::vector<double> inv((size_t)n * n, 0.0);
  for (int i = 0; i < n; ++i) inv[(size_t)i * n + i] = 1.0;
  for (int k = 0; k < n; ++k) {
    int p = k;
    for (int i = k + 1; i < n; ++i)
      if (std::fabs(a[(size_t)i * n + k]) > std::fabs(a[(size_t)p * n + k])) p = i;
    for (int j = 0; j < n; ++j) {
      std::swap(a[(size_t)k * n + j], a[(size_t)p * n + j]);
      std::swap(inv[(size_t)k * n + j], inv[(size_t)p * n + j]);
    }
    const double d = a[(size_t)k * n + k];
    for (int j = 0; j < n; ++j) {
      a[(size_t)k * n + j] /= d;
      inv[(size_t)k * n + j] /= d;
    }
    for (int i = 0; i < n; ++i) {
      if (i == k) continue;
      const double f = a[(size_t)i * n + k];
      for (int j = 0; j < n; ++j) {
        a[(size_t)i * n + j] -= f * a[(size_t)k * n + j];
        inv[(size_t)i * n + j] -= f * inv[(size_t)k * n + j];
      }
    }
  }
  const std::vector<std::string>& lines = units::listing().lines();
  int rows = 0;
  for (size_t k = 0; k < lines.size(); ++k) {
    if (lines[k].find(" FROM THE INVERSE MATRIX") == std::string::npos) continue;
    ASSERT_EQ(lines[k].substr(37, 6), "RADIAL");
    const int row = std::atoi(lines[k].substr(54, 4).c_str());
    ASSERT_EQ(row, ++rows);
    std::vector<double> printed;
    for (size_t m = k + 2; m < lines.size() && (int)printed.size() < n; ++m)
      for (size_t at = 1; at + 11 <= lines[m].size(); at += 11)
        printed.push_back(std::atof(lines[m].substr(at, 11).c_str()));
    ASSERT_EQ((int)printed.size(), n);
    for (int j = 0; j < n; ++j) {
      const double want = inv[(size_t)(row - 1) * n + j];
      EXPECT_NEAR(printed[(size_t)j], want, 5e-4 * std::fabs(want) + 1e-30) << row << "," << j + 1;  // E11.4
    }
  }
  EXPECT_EQ(rows, n);
}

namespace {

bool listed(const std::string& line) {
  for (const auto& l : units::listing().lines())
    if (l == line) return true;
  return false;
}

}  // namespace

TEST(ExampleDam, OptionsOfLinkSix) {
  // The tables of the restored block (MIO 6).
  ASSERT_TRUE(test::exampleThroughLink5(test::optionCard({6})));
  link6::runLink6(test::problem());
  EXPECT_NE(rcb.problem, 9898);
  EXPECT_TRUE(listed(std::string(43, ' ') + "NODE A TABLE FOR THE RIGHT SIDE"));
  EXPECT_TRUE(
      listed("     1             8       1      20       1       2       3       4       5       6       7       8"));
  EXPECT_TRUE(listed("     8             1       0      12      64"));  // the right side's crown node
  EXPECT_TRUE(listed(std::string(54, ' ') + "NODE C TABLE"));
  EXPECT_TRUE(listed("    13             8       0       8      22      34      44      52      58      62      64"));
  EXPECT_TRUE(listed(std::string(49, ' ') + "13         0         0"));
  EXPECT_TRUE(listed(std::string(45, ' ') + "CANTILEVER ABUTMENT CONSTANTS"));

  // The iterative approach is not built: the equations are solved directly.
  ASSERT_TRUE(test::exampleThroughLink5(test::optionCard({18})));
  link6::runLink6(test::problem());
  EXPECT_NE(rcb.problem, 9898);
  EXPECT_TRUE(listed(std::string(20, ' ') +
                     "THE ITERATIVE APPROACH IS NOT AVAILABLE IN THIS BUILD: THE EQUATIONS ARE SOLVED DIRECTLY."));
  EXPECT_EQ(units::tape(4).records(), 46u);

  // The dynamic path (MIO 17) writes the data records, then the eight
  // flexibility blocks instead of the equations, and no factors.
  ASSERT_TRUE(test::exampleThroughLink5(test::optionCard({17})));
  link6::runLink6(test::problem());
  EXPECT_NE(rcb.problem, 9898);
  EXPECT_EQ(units::tape(4).records(), 34u);
  EXPECT_EQ(units::tape(10).records(), 8u);
}
