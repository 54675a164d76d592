// The direct solution with the stored factors, the load changes, and the
// iterative path that nothing calls.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "adjust/adjustment_steps.h"
#include "adjust/link7_common.h"
#include "adjust_fixtures.h"
#include "common/equation_factors.h"
#include "common/fortran_format.h"
#include "common/units.h"
#include "tapes/coefficient_tape.h"
#include "tapes/equation_tape.h"
#include "test_support.h"

namespace korva::link7 {
namespace {

// The tridiagonal matrix (-1, 2, -1) of order n, rows after rows: its
// condition number grows as n squared (about 8,500 at 144), as those of a
// double-curvature dam's blocks.
std::vector<double> tridiagonal(int n) {
  std::vector<double> a((size_t)(n * n), 0.0);
  for (int i = 0; i < n; ++i) {
    a[(size_t)(i * n + i)] = 2.0;
    if (i > 0) a[(size_t)(i * n + i - 1)] = -1.0;
    if (i + 1 < n) a[(size_t)(i * n + i + 1)] = -1.0;
  }
  return a;
}

class Solution : public fixtures::Link7Test {
 protected:
  Work& factorTape(int t, int n, const std::vector<double>& a,
                   const std::function<void(std::vector<double>&)>& damage = nullptr);
};

// The work value and the engine at their start, and an equation tape that
// holds the factors of the equations a of type t after records numbered 1
// up to them; with damage, damage(factors) first.
Work& Solution::factorTape(int t, int n, const std::vector<double>& a,
                           const std::function<void(std::vector<double>&)>& damage) {
  Work& w = start();
  rcb.ianal = 3;  // the complete layout, which holds the three types
  rcb.l1 = 4;
  runwords::NEQUS = n;
  Tape& tape = units::tape(4);
  for (int k = 1; k < eqtape::factorRecord(t); ++k) tape.write(RecordOut().i(k));
  std::vector<double> lu((size_t)(n * n));
  std::vector<int32_t> pivot((size_t)n);
  EXPECT_EQ(factorEquations(a.data(), n, lu.data(), pivot.data()).failedAt, 0);
  if (damage) damage(lu);
  eqtape::writeFactors(tape, t, lu.data(), pivot.data(), n, eqtape::RightHand{});
  tape.rewind();
  return w;
}

TEST_F(Solution, LoadsSolveTheEquationsToTheirLastPlace) {
  for (int n : {35, 2, 1, 144}) {
    for (int t = 1; t <= 3; ++t) {
      SCOPED_TRACE(std::to_string(n) + " equations, type " + std::to_string(t));
      Work& w = factorTape(t, n, tridiagonal(n));
      Link7Common& c7 = w.c7;
      // Right-hand members of the loads x(i) = 1 + i / 10, exact in single
      // precision.
      auto x = [](int i) { return 1.0 + i / 10.0; };
      for (int i = 1; i <= n; ++i)
        c7.SRHM(i, t) = (float)(2.0 * x(i) - (i > 1 ? x(i - 1) : 0.0) - (i < n ? x(i + 1) : 0.0));
      c7.type = t;
      DC0724(w);
      ASSERT_EQ(rcb.status, 0);
      // The loads of the right-hand members as stored, rounded once.
      for (int i = 1; i <= n; ++i) EXPECT_NEAR(c7.SCLD(i, t), x(i), 1.2e-7 * x(i)) << i;
    }
  }
  // One equation: the second half of the factors holds no value.
  Work& one = factorTape(1, 1, {2.0f});
  one.c7.SRHM(1, 1) = 3.0f;
  one.c7.type = 1;
  DC0724(one);
  EXPECT_EQ(one.c7.SCLD(1, 1), 1.5f);
  // Rows that need interchanging: (0 1 / 1 0) swaps the loads.
  Work& two = factorTape(2, 2, {0.0f, 1.0f, 1.0f, 0.0f});
  two.c7.SRHM(1, 2) = 3.0f;
  two.c7.SRHM(2, 2) = -5.0f;
  two.c7.type = 2;
  DC0724(two);
  EXPECT_EQ(two.c7.SCLD(1, 2), -5.0f);
  EXPECT_EQ(two.c7.SCLD(2, 2), 3.0f);
}

TEST_F(Solution, ALoadThatIsNotANumberStopsTheRun) {
  Work& w = factorTape(2, 4, tridiagonal(4),
                       [](std::vector<double>& lu) { lu[5] = std::numeric_limits<double>::quiet_NaN(); });
  for (int i = 1; i <= 4; ++i) w.c7.SRHM(i, 2) = 1.0f;
  w.c7.type = 2;
  w.c7.cycle = 3;
  DC0724(w);
  EXPECT_EQ(rcb.status, 1);
  EXPECT_EQ(units::listing().lines().back(),
            " THE TANGENTIAL TRIAL LOADS OF ADJUSTMENT CYCLE  3 ARE NOT FINITE NUMBERS, SO THIS RUN IS BEING ABORTED");
}

TEST_F(Solution, AMissingFactorRecordStopsTheRun) {
  Work& w = factorTape(1, 4, tridiagonal(4));
  Tape& tape = units::tape(4);
  tape.clear();
  for (int k = 1; k <= 36; ++k) tape.write(RecordOut().i(k));
  tape.rewind();
  w.c7.type = 1;
  DC0724(w);
  EXPECT_EQ(rcb.status, 1);
  EXPECT_EQ(units::listing().lines().back(), " JOB TERMINATED BECAUSE RECORD  35 OF THE EQUATION TAPE IS SHORT");
}

// The step on a work value of its own, whatever the engine holds beside
// the node-equation count.
TEST(LoadChanges, FiguresOfTheFirstAndLaterCycles) {
  runwords::NEQUS = 4;
  Link7Common c7;
  float rms = 0.0f, average = 0.0f;
  c7.type = 2;
  c7.cycle = 1;
  // Zero loads in the first cycle change by 1.0 from the preset -1.0.
  DV0723(c7, rms, average);
  EXPECT_EQ(rms, 1.0f);
  EXPECT_EQ(average, 0.0f);
  // A type that stays dropped changes no more.
  c7.cycle = 2;
  DV0723(c7, rms, average);
  EXPECT_EQ(rms, 0.0f);
  EXPECT_EQ(average, 0.0f);
  // Loads 1, -2, 3, -4 after zeros: rms sqrt(30 / 4), average 10 / 4.
  for (int i = 1; i <= 4; ++i) c7.SCLD(i, 2) = (float)(i % 2 == 1 ? i : -i);
  c7.cycle = 3;
  DV0723(c7, rms, average);
  EXPECT_FLOAT_EQ(rms, std::sqrt(7.5f));
  EXPECT_EQ(average, 2.5f);
  // The other types keep their own old loads.
  c7.type = 1;
  c7.cycle = 3;
  DV0723(c7, rms, average);
  EXPECT_EQ(rms, 0.0f);
}

// Loads near the top of the range of a real (no card gives them any more)
// overflow the sums of the changes: the adjustment stops by name before the
// figures are listed.
TEST(LoadChanges, LoadsWhoseChangesOverflowStopTheRun) {
  test::resetEngine();
  runwords::NEQUS = 4;
  Link7Common c7;
  c7.type = 3;
  c7.cycle = 1;
  for (int i = 1; i <= 4; ++i) c7.SCLD(i, 3) = i == 1 ? 1.0f : 3.0e38f;
  float rms = 0.0f, average = 0.0f;
  DV0723(c7, rms, average);
  EXPECT_EQ(rcb.status, 1);
  EXPECT_EQ(
      units::listing().lines().back(),
      " THE TWIST  LOAD CHANGES OF ADJUSTMENT CYCLE  1 GIVE NO FINITE R.M.S. OR AVERAGE LOAD FROM NODE   2 ON, SO "
      "THIS RUN IS BEING ABORTED");
}

TEST(LoadChanges, TableOfEveryNodeInOneOrTwoParts) {
  struct Case {
    int neq;
    int rows;  // node rows, the last part's last row alone when its count is odd
  };
  for (Case c : {Case{35, 18}, Case{100, 50}, Case{101, 51}}) {
    SCOPED_TRACE(c.neq);
    test::resetEngine();
    runwords::NEQUS = c.neq;
    Link7Common c7;
    c7.IOC(3) = 1;
    c7.type = 1;
    c7.cycle = 1;
    for (int i = 1; i <= c.neq; ++i) c7.SCLD(i, 1) = 0.5f * (float)i;
    float rms = 0.0f, average = 0.0f;
    DV0723(c7, rms, average);
    int rows = 0, headings = 0;
    std::string last;
    for (const std::string& l : units::listing().lines()) {
      headings += l.find("TABULATION OF LOAD CHANGES FOR CYCLE 1  RADIAL ADJUSTMENT") != std::string::npos;
      if (l.size() > 11 && l.rfind("        ", 0) == 0 && std::isdigit((unsigned char)l[10])) {
        ++rows;
        last = l;
      }
    }
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(headings, c.neq > 100 ? 2 : 1);
    // Each node: 8 blanks and I3, then three times 4 blanks and E12.5.
    EXPECT_EQ(last.size(), c.neq % 2 == 1 ? 59u : 118u);
    EXPECT_EQ(last.substr(8, 3), fmt::I(c.neq % 2 == 1 ? c.neq : c.neq - 1, 3));
  }
}

// The coefficient tape of nine blocks: block b holds b times the identity
// plus ones, in chunks of two rows.
void coefficientTape(int n) {
  Tape& tape = units::tape(10);
  tape.clear();
  for (int b = 1; b <= 9; ++b) {
    for (int r0 = 0; r0 < n; r0 += 2) {
      const int rows = std::min(2, n - r0);
      std::vector<double> chunk;
      for (int r = r0; r < r0 + rows; ++r)
        for (int c = 0; c < n; ++c) chunk.push_back((r == c ? (double)b : 0.0) + 1.0);
      coeftape::writeChunkHeader(tape, {n, (int32_t)chunk.size(), r0 * n});
      coeftape::writeChunkData(tape, chunk.data(), (int32_t)chunk.size());
    }
    coeftape::writeRightHand(tape, coeftape::RightHand{}, n);
  }
  tape.rewind();
}

TEST(IterativePath, SubtractsTheMatrixOfTheTypeTimesItsLoads) {
  for (int t = 1; t <= 3; ++t) {
    SCOPED_TRACE(t);
    test::resetEngine();
    rcb.l3 = 10;
    runwords::NEQUS = 5;
    coefficientTape(5);
    Link7Common c7;
    c7.type = t;
    for (int i = 1; i <= 5; ++i) c7.SCLD(i, t) = (float)i;
    DC0703(c7);
    ASSERT_EQ(rcb.status, 0);
    // The type's own block is block 4(t - 1) + 1, diagonal 4t - 3.
    const float diagonal = (float)(4 * t - 3);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(c7.SRHM(i, t), -(15.0f + diagonal * (float)i)) << i;
  }
  // A tape that ends inside the blocks passed over is refused.
  test::resetEngine();
  rcb.l3 = 10;
  runwords::NEQUS = 5;
  units::tape(10).write(RecordOut().i(5).i(25).i(0));
  units::tape(10).rewind();
  DC0702(2);
  EXPECT_EQ(rcb.status, 1);
}

}  // namespace
}  // namespace korva::link7
