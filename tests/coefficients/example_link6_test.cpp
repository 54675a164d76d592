// Links 5 and 6 on the example dam: the node tables' invariants, the
// reorganized-data and equation tapes read back whole, and each inverted
// block checked against its matrix in double precision.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "coefficients/link6_driver.h"
#include "common/node_tables.h"
#include "common/run_control.h"
#include "common/units.h"
#include "example_tapes.h"
#include "tapes/coefficient_tape.h"
#include "tapes/equation_tape.h"

using namespace korva;

TEST(ExampleDam, NodeTablesOfTheExampleLayout) {
  ASSERT_TRUE(test::exampleThroughLink5());
  const int32_t imin = runwords::IMIN, imax = runwords::IMAX, noat = runwords::NOAT;
  EXPECT_EQ(noat, 8);
  EXPECT_EQ(imin, 6);
  EXPECT_EQ(imax, 20);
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

TEST(ExampleDam, EachInverseTimesItsMatrixIsTheIdentity) {
  ASSERT_TRUE(test::exampleThroughLink5());
  link6::runLink6();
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
    std::vector<float> a((size_t)n * n);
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
    int32_t got = 0;
    eqtape::InverseHead head;
    ASSERT_EQ(eqtape::readInverseHead(eq, eqtape::inverseRecord(type), head, got), TapeStatus::Ok);
    std::vector<float> x((size_t)n * n);
    const int32_t h = eqtape::firstHalfRows(n);
    ASSERT_EQ(eqtape::readInverseRows(eq, got + 1, x.data(), n * h, got), TapeStatus::Ok);
    ASSERT_EQ(eqtape::readInverseRows(eq, got + 1, x.data() + n * h, n * (n - h), got), TapeStatus::Ok);
    eqtape::RightHand rhm;
    ASSERT_EQ(eqtape::readRightHand(eq, got + 1, rhm, n, got), TapeStatus::Ok);
    for (int i = 1; i <= n; ++i) EXPECT_EQ(rhm(i), rhs(i));
    double worst = 0.0;
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) {
        double sum = 0.0;
        for (int k = 0; k < n; ++k) sum += (double)x[(size_t)i * n + k] * (double)a[(size_t)k * n + j];
        worst = std::max(worst, std::fabs(sum - (i == j ? 1.0 : 0.0)));
      }
    EXPECT_LE(worst, 1e-3) << "type " << type;
  }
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
  link6::runLink6();
  EXPECT_NE(rcb.problem, 9898);
  EXPECT_TRUE(listed(std::string(43, ' ') + "NODE A TABLE FOR THE RIGHT SIDE"));
  EXPECT_TRUE(
      listed("     1             8       1      20       1       2       3       4       5       6       7       8"));
  EXPECT_TRUE(listed("     8             1       0      12      64"));  // the right side's crown node
  EXPECT_TRUE(listed(std::string(54, ' ') + "NODE C TABLE"));
  EXPECT_TRUE(listed("    13             8       0       8      22      34      44      52      58      62      64"));
  EXPECT_TRUE(listed(std::string(49, ' ') + "13         0         0"));
  EXPECT_TRUE(listed(std::string(45, ' ') + "CANTILEVER ABUTMENT CONSTANTS"));

  // The iterative approach is not built: the equations are inverted.
  ASSERT_TRUE(test::exampleThroughLink5(test::optionCard({18})));
  link6::runLink6();
  EXPECT_NE(rcb.problem, 9898);
  EXPECT_TRUE(
      listed(std::string(20, ' ') +
             "THE ITERATIVE APPROACH IS NOT AVAILABLE IN THIS BUILD: THE EQUATIONS ARE SOLVED WITH THE INVERSE."));
  EXPECT_EQ(units::tape(4).records(), 46u);

  // The dynamic path (MIO 17) writes the data records, then the eight
  // flexibility blocks instead of the equations, and no inverse.
  ASSERT_TRUE(test::exampleThroughLink5(test::optionCard({17})));
  link6::runLink6();
  EXPECT_NE(rcb.problem, 9898);
  EXPECT_EQ(units::tape(4).records(), 34u);
  EXPECT_EQ(units::tape(10).records(), 8u);
}
