// The driver of the adjustment: how many cycles run, which adjustment types
// take part, what the summary and the adjusted-load tape hold after a run,
// and the failure path.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "adjust/link7_driver.h"
#include "adjust/tape_input.h"
#include "adjust_fixtures.h"
#include "common/fortran_format.h"
#include "tapes/terminal_record.h"

namespace korva::link7 {
namespace {

using namespace fixtures;

std::vector<std::string> listing() { return units::listing().lines(); }

// Cuts record k of a tape down to its number; everything else as it stands.
void shorten(Tape& t, int k) {
  std::vector<std::string> records;
  t.rewind();
  for (RecordIn r; t.read(r) == TapeRead::Ok;) records.push_back(r.chars((int)r.size()));
  t.clear();
  for (size_t i = 0; i < records.size(); ++i) {
    RecordOut out;
    if ((int)i + 1 == k) {
      out.chars(std::string_view(records[i]).substr(0, 4));
    } else {
      out.chars(records[i]);
    }
    t.write(out);
  }
  t.rewind();
}

int countLines(const std::string& text) {
  int n = 0;
  for (const std::string& l : listing()) n += l.find(text) != std::string::npos;
  return n;
}

// The summary's cycle lines, after its column heading.
std::vector<std::string> summaryLines() {
  std::vector<std::string> out;
  bool in = false;
  for (const std::string& l : listing()) {
    if (l.rfind("   NUMBER     TIME", 0) == 0) {
      in = true;
      continue;
    }
    if (in && l.empty()) break;
    if (in) out.push_back(l);
  }
  return out;
}

TEST(AdjustDriver, CycleCounts) {
  struct Case {
    int mio40, mio41;
    int lines;  // summary lines; 0 when the count is refused
  };
  for (Case c : {Case{0, 0, 3}, Case{0, 1, 2}, Case{2, 0, 21}, Case{2, 1, 0}, Case{9, 9, 0}}) {
    SCOPED_TRACE(c.mio40 * 10 + c.mio41);
    prepare(twoArchDam(), {{40, c.mio40}, {41, c.mio41}});
    DC0700(test::problem());
    std::vector<std::string> lines = summaryLines();
    ASSERT_EQ((int)lines.size(), c.lines);
    if (c.lines == 0) {
      EXPECT_EQ(rcb.problem, 9898);
      EXPECT_EQ(countLines("THE CYCLE COUNT " + std::to_string(c.mio40) + std::to_string(c.mio41) +
                           " OF MIO(40) AND MIO(41) EXCEEDS THE LIMIT 20"),
                1);
      continue;
    }
    EXPECT_EQ(rcb.problem, 3);
    // 3N + 1 solutions: the last line is the final radial adjustment alone.
    EXPECT_EQ(lines.back().substr(4, 2), fmt::I(c.lines, 2));
    std::istringstream rest(lines.back().substr(54));
    for (float v; rest >> v;) EXPECT_EQ(v, 0.0f);
    // The comparisons belong to the last cycle, and the final radial one to the line after it.
    EXPECT_EQ(countLines("FOR TANGEN ADJUSTMENT NO " + fmt::I(c.lines - 1, 2)), 1);
    EXPECT_EQ(countLines("FOR TWIST  ADJUSTMENT NO " + fmt::I(c.lines - 1, 2)), 1);
    EXPECT_EQ(countLines("FOR RADIAL ADJUSTMENT NO " + fmt::I(c.lines, 2)), 1);
    EXPECT_EQ(countLines("THE R.M.S. OF THE DIFFERENCES"), 3);
    EXPECT_EQ(countLines("RESULTS FROM THIS  2 ARCH 4 FREE CANTILEVER CONFIGURATION"), 1);
  }
}

TEST(AdjustDriver, TheTwelfthDigitDropsAdjustmentTypes) {
  const char* const names[3] = {"RADIAL", "TANGEN", "TWIST "};
  for (int digit = 0; digit <= 9; ++digit) {
    SCOPED_TRACE(digit);
    prepare(twoArchDam(), {{32, digit}});
    const auto w = adjusted();
    if (digit >= 8) {
      EXPECT_EQ(rcb.problem, 9898);
      EXPECT_EQ(countLines("IOC(12) = " + std::to_string(digit) + " CHOOSES NO ADJUSTMENT TYPES"), 1);
      continue;
    }
    ASSERT_EQ(rcb.problem, 3);
    for (int t = 1; t <= 3; ++t) {
      const bool runs = digit == 0 || (digit & (t == 1 ? 4 : t == 2 ? 2 : 1)) != 0;
      EXPECT_EQ(typeRuns(digit, t), runs);
      // Once a cycle for each dropped type, and once more for a dropped
      // radial type in the final radial adjustment.
      const std::string message = "ACCORDING TO THE SETTING OF IOC(12) (" + std::to_string(digit) + ") THE " +
                                  names[t - 1] + " ADJUSTMENT IS BEING ELIMINATED FROM THE NORMAL CYCLE";
      EXPECT_EQ(countLines(message), runs ? 0 : t == 1 ? 3 : 2) << names[t - 1];
      // A dropped type's loads are zero from its first solution on.
      double largest = 0.0;
      for (int e = 1; e <= (int32_t)runwords::NEQUS; ++e) largest = std::max(largest, std::fabs(w->c7.SCLD(e, t)));
      EXPECT_EQ(largest == 0.0, !runs);
    }
  }
}

TEST(AdjustDriver, RecordTwoHoldsTheLoadsOfTheRun) {
  prepare(fiveColumnDam());
  // Problem tables of this run alone: the link takes its node tables from
  // the run control record and leaves its time and maxima in them.
  const auto tables = std::make_unique<ProblemTables>();
  tables->TLINK(3) = -1.0f;  // no time yet
  const auto w = std::make_unique<Work>();
  runAdjustment(*w, *tables);
  const Link7Common& c7 = w->c7;
  ASSERT_EQ(rcb.problem, 3);
  Tape& l2 = units::tape(3);
  l2.rewind();
  adjtape::LoadRecord1 r1;
  adjtape::LoadRecord2 r2;
  ASSERT_EQ(adjtape::readRecord1(l2, r1, runwords::IDXM1), TapeStatus::Ok);
  ASSERT_EQ(adjtape::readRecord2(l2, r2, runwords::NOAT, runwords::NEQUS), TapeStatus::Ok);
  RecordIn rest;
  EXPECT_NE(l2.read(rest), TapeRead::Ok);
  // The loads, held in double precision, go to the stress link single.
  for (int t = 1; t <= 3; ++t) {
    for (int e = 1; e <= (int32_t)runwords::NEQUS; ++e) EXPECT_EQ(r2.SCLD(e, t), (float)c7.SCLD(e, t));
    for (int k = 1; k <= 2; ++k)
      for (int a = 1; a <= 2; ++a) {
        EXPECT_EQ(r2.ACLD(a, k, t), (float)c7.ACLD(a, k, t));
        EXPECT_EQ(r2.CCLD(a, k, t), (float)c7.CCLD(a, k, t));
      }
  }
  // The concentrated loads stand only where a cantilever stands on an
  // abutment below the top arch.
  EXPECT_NE(r2.CCLD(2, 1, 1), 0.0f);
  EXPECT_NE(r2.CCLD(2, 2, 3), 0.0f);
  EXPECT_EQ(r2.CCLD(1, 1, 1), 0.0f);
  EXPECT_EQ(r2.CCLD(1, 2, 2), 0.0f);
  // NOAT becomes the crown cantilever's node count; link 7's time and the
  // largest cantilever deflection of each type go into the tables handed
  // to it, the other links' times untouched.
  EXPECT_EQ(tables->nodes.NODEC(1, kCrownColumn), 2);
  EXPECT_EQ((int32_t)runwords::NOAT, 2);
  EXPECT_GE(tables->TLINK(3), 0.0f);
  for (int k : {1, 2, 4}) EXPECT_EQ(tables->TLINK(k), 0.0f) << k;
  for (int t = 1; t <= 3; ++t) EXPECT_NE(tables->deflectionMaxima.MXCDL(t), 0) << t;
}

TEST(AdjustDriver, EveryOptionTablePrintsAndChangesNoLoad) {
  prepare(fiveColumnDam());
  const auto w = adjusted();
  const std::vector<float> plain(w->c7.SCLD.data(), w->c7.SCLD.data() + kMaxEquations * 3);
  // IOC(1), (3), (7), (8), (9), (10): MIO(21), (23), (27), (28), (29), (30).
  prepare(fiveColumnDam(), {{21, 1}, {23, 1}, {27, 1}, {28, 1}, {29, 1}, {30, 1}});
  const auto tabled = adjusted();
  ASSERT_EQ(rcb.problem, 3);
  EXPECT_EQ(std::vector<float>(tabled->c7.SCLD.data(), tabled->c7.SCLD.data() + kMaxEquations * 3), plain);
  for (const char* title :
       {"MODIFICATION BY SUBROUTINE 7-10 AT ADJUSTMENT CYCLE  1", "MODIFICATION BY SUBROUTINE 7-11",
        "MODIFICATION BY SUBROUTINE 7-12", "MODIFICATION BY SUBROUTINE 7-13",
        "AVERAGE VALUES OF THE RIGHT HAND MEMBERS", "TABULATION OF LOAD CHANGES FOR CYCLE 1  RADIAL ADJUSTMENT",
        "RMS=", "RADIAL CONCENTRATED AND ABUTMENT LOADS FOR ADJUSTMENT CYCLE NUMBER  1",
        "TWIST  CONCENTRATED AND ABUTMENT LOADS FOR ADJUSTMENT CYCLE NUMBER  2",
        "TWIST MOMENTS DUE TO TANGENTIAL LOADS", "TWIST DEFLECTIONS DUE TO TANGENTIAL LOADS", "TOTAL TWIST MOMENTS",
        "DELTA RADIAL BENDING MOMENTS DUE TO RATE OF CHANGE OF TWIST MOMENTS",
        "RADIAL DEFLECTIONS DUE TO RATE OF CHANGE OF TWIST MOMENTS", "TAPE L1 IS POSITIONED FOR RECORD NUMBER 46"})
    EXPECT_GE(countLines(title), 1) << title;
  // The final radial adjustment corrects and prints no right-hand members.
  EXPECT_EQ(countLines("MODIFICATION BY SUBROUTINE 7-10 AT ADJUSTMENT CYCLE  3"), 0);
  EXPECT_EQ(countLines("RADIAL CONCENTRATED AND ABUTMENT LOADS FOR ADJUSTMENT CYCLE NUMBER  3"), 1);
}

// A doctored equation tape: record 25 carries its number alone.
TEST(AdjustDriver, AFailedStepAbandonsTheProblemWithTheSummarySoFar) {
  prepare(twoArchDam());
  shorten(units::tape(4), 25);
  DC0700(test::problem());
  EXPECT_EQ(rcb.problem, 9898);
  EXPECT_EQ(countLines(" JOB TERMINATED BECAUSE RECORD  25 OF THE EQUATION TAPE IS SHORT IN SR 7-12."), 1);
  EXPECT_EQ(summaryLines().size(), 1u);
  Tape& l2 = units::tape(3);
  l2.rewind();
  adjtape::LoadRecord1 r1;
  adjtape::LoadRecord2 r2;
  EXPECT_EQ(adjtape::readRecord1(l2, r1, runwords::IDXM1), TapeStatus::Ok);
  EXPECT_EQ(adjtape::readRecord2(l2, r2, runwords::NOAT, runwords::NEQUS), TapeStatus::Missing);
  EXPECT_EQ(countLines("RESULTS FROM THIS"), 1);
}

}  // namespace
}  // namespace korva::link7
