// Link 6's driver: finding and restoring the terminal record, the checks of
// the restored counts, and the pages that print after a failure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coefficients/link6_common.h"
#include "coefficients/link6_driver.h"
#include "common/card.h"
#include "common/card_unit.h"
#include "common/node_tables.h"
#include "common/run_control.h"
#include "common/tape_positioner.h"
#include "common/units.h"
#include "organize/link5_driver.h"
#include "organize/synthetic_dam.h"
#include "tapes/equation_tape.h"
#include "tapes/terminal_record.h"
#include "test_support.h"

using namespace korva;

namespace {

// Unit 3 holding `before` filler records, then the terminal record of a
// small configuration (unless before is negative: no terminal record).
void reorganizedTape(int before, void (*adjust)(terminal::RunControlImage&) = nullptr) {
  test::resetEngine();
  rcb.problem = 5;
  rcb.ianal = 3;
  rcb.mio(7) = 1;   // the sizing summary
  rcb.mio(12) = 1;  // the time table
  runwords::recordCounter = 33;
  runwords::NS = 3;
  runwords::NU = 5;
  runwords::IMIN = 12;
  runwords::IMAX = 14;
  runwords::NOAT = 2;
  runwords::LD = 13;
  runwords::KI = 1;
  runwords::IN = 95;
  runwords::IOUT = 96;
  runwords::IDXM1 = 7;
  runwords::IDXM2 = 16;
  runwords::NEQUS = 4;
  runwords::link5Word = 29;
  terminal::RunControlImage image = terminal::imageOfRunControl(NodeTables{}, 0.125f);
  if (adjust) adjust(image);
  // Link 6 finds everything in the record: the engine, the problem's
  // tables with it, back to program start.
  test::resetEngine();
  Tape& t = units::tape(3);
  for (int k = 1; k <= (before < 0 ? -before : before); ++k) t.write(RecordOut().i(k).r(1.0f));
  if (before >= 0) terminal::writeTerminalRecord(t, image);
}

bool listed(const std::string& line) {
  for (const auto& l : units::listing().lines())
    if (l == line) return true;
  return false;
}

bool listedStart(const std::string& start) {
  for (const auto& l : units::listing().lines())
    if (l.rfind(start, 0) == 0) return true;
  return false;
}

}  // namespace

TEST(CoefficientDriver, TheTerminalRecordIsLookedForAmongTheFirstFortyRecords) {
  // 39 records before it: found as the 40th, restored, and the problem goes
  // on to the reorganization (which then finds no record 2).
  reorganizedTape(39);
  link6::runLink6(test::problem());
  EXPECT_EQ(rcb.link, 6);
  EXPECT_EQ((int32_t)runwords::NEQUS, 4);
  EXPECT_EQ((int32_t)runwords::IN, 95);
  EXPECT_EQ((int32_t)runwords::recordCounter, 2);  // the filler's second record, where record 2 should be
  EXPECT_TRUE(listed(" COMPUTER WAS EXPECTING RECORD   2,BUT THE RECORD IS SHORT IN SR 6-6."));
  EXPECT_EQ(rcb.problem, 9898);
  EXPECT_EQ(units::tape(4).records(), 1u);  // the run control record alone
}

TEST(CoefficientDriver, MissingTerminalRecordAbandonsTheProblem) {
  struct Case {
    const char* what;
    int before;
    const char* line;
  };
  const Case cases[] = {
      {"the 41st record", 40,
       " THE TERMINAL RECORD ON THE INPUT TAPE FOR LINK 6COULD NOT BE FOUND WITHIN THE FIRST 40 RECORDS ON IT"},
      {"a tape that ends first", -12, " THE INPUT TAPE FOR LINK 6 ENDS AFTER 12 RECORDS AND HOLDS NO TERMINAL RECORD"},
  };
  for (const Case& c : cases) {
    reorganizedTape(c.before);
    rcb.problem = 7;
    link6::runLink6(test::problem());
    EXPECT_EQ(rcb.problem, 9898) << c.what;
    EXPECT_TRUE(listed(c.line)) << c.what;
    EXPECT_TRUE(listed(" FOR THIS REASON THE RUN IS BEING ABORTED")) << c.what;
    EXPECT_EQ(units::tape(4).records(), 0u) << c.what;
    EXPECT_EQ(test::problem().TLINK(2) >= 0.0f, true);
  }
}

TEST(CoefficientDriver, RestoredCountsBeyondTheTablesAreRefusedBeforeUse) {
  reorganizedTape(0, [](terminal::RunControlImage& m) { m.nequs = 145; });
  link6::runLink6(test::problem());
  EXPECT_EQ(rcb.problem, 9898);
  EXPECT_TRUE(listed(" THE COUNTS OF THE TERMINAL RECORD ARE BEYOND THE TABLES OF LINK 6:"));
  EXPECT_EQ(units::tape(4).records(), 0u);
  // The summary and the time table still print, from the restored digits.
  EXPECT_TRUE(listedStart(std::string(13, ' ') + "TABLE SIZING REQUIREMENTS FOR A  2 ARCH AND"));
  EXPECT_TRUE(listed(std::string(48, ' ') + "TIME IN SECONDS FOR LINK 6"));
}

// A radial analysis writes the radial layout, records 1 to 18 and the radial
// factors as records 35 to 38. Its radial equations are those of the complete
// analysis of the same unit loads: the coefficient step read the same tables
// from the radial layout's own records.
TEST(CoefficientDriver, ARadialAnalysisSolvesTheRadialEquationsOfTheCompleteOne) {
  std::vector<double> factors[2];
  std::vector<int32_t> pivots[2];
  eqtape::RightHand rhm[2];
  for (int run = 0; run < 2; ++run) {
    test::SyntheticDam d = test::twoArchDam();
    d.ianal = run == 0 ? 3 : 2;
    test::resetEngine();
    CardUnit& deck = units::cards(95);
    deck.write(Card::fromLine("1   5", 1));
    deck.rewind();
    test::writeUnitLoadTape(units::tape(4), d);
    link5::runLink5(test::problem());
    ASSERT_NE(rcb.problem, 9898);
    link6::runLink6(test::problem());
    ASSERT_NE(rcb.problem, 9898) << d.ianal;

    Tape& t = units::tape(4);
    std::vector<int32_t> numbers;
    int32_t word = 0;
    bool whole = false;
    t.rewind();
    while (t.readFirstWord(word, whole) == TapeRead::Ok) numbers.push_back(word);
    std::vector<int32_t> expected;
    for (int32_t k = 1; k <= (run == 0 ? 46 : 18); ++k) expected.push_back(k);
    if (run == 1)
      for (int32_t k = 35; k <= 38; ++k) expected.push_back(k);
    EXPECT_EQ(numbers, expected) << d.ianal;

    const int32_t n = runwords::NEQUS;
    const int32_t h = eqtape::firstHalfRows(n);
    factors[run].assign((size_t)(n * n), 0.0);
    int32_t got = 0;
    DC0608(35, 0);
    eqtape::FactorHead head;
    ASSERT_EQ(eqtape::readFactorHead(t, 35, head, got), TapeStatus::Ok);
    pivots[run].assign(head.pivot.data(), head.pivot.data() + n);
    ASSERT_EQ(eqtape::readFactorRows(t, 36, factors[run].data(), n * h, got), TapeStatus::Ok);
    ASSERT_EQ(eqtape::readFactorRows(t, 37, factors[run].data() + n * h, n * (n - h), got), TapeStatus::Ok);
    ASSERT_EQ(eqtape::readRightHand(t, 38, rhm[run], n, got), TapeStatus::Ok);
  }
  EXPECT_EQ(factors[1], factors[0]);
  EXPECT_EQ(pivots[1], pivots[0]);
  for (int32_t i = 1; i <= (int32_t)runwords::NEQUS; ++i) EXPECT_EQ(rhm[1](i), rhm[0](i)) << i;
}
