// Cracking cycles of link 10 on the three-arch dam, one engine run holding
// several cycles as successive runs of the link: the single-point
// reduction, the halving after a cycle without solution, depths that stay
// closed, the no-solution handling, the history and recap files.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "crack/crack_fixtures.h"
#include "crack/crack_steps.h"
#include "crack/link10_driver.h"
#include "tapes/crack_history_tape.h"
#include "tapes/cycle_recap_file.h"

namespace korva::link10 {
namespace {

using namespace fixtures;

// One run of link 10 with card 1-10 and the cycle card, on the fresh work
// value w and the dam's tables.
void cycleRun(Work& w, ProblemTables& dam, const std::string& control, const std::string& cycle) {
  units::listing().clearLines();
  rcb.problem = 7;
  workingCopy({control, cycle});
  DPAGE(5);
  runOnFreshWork(w, dam);
}

// The crack cards written since the file was last rewound, up to column 20.
std::vector<std::string> cardHeads() {
  std::vector<std::string> v;
  for (const std::string& c : crackCards()) v.push_back(c.substr(0, 20));
  return v;
}

TEST(CrackCycle, SinglePointReductionKeepsTheGreatestTension) {
  ProblemTables& dam = threeArchDam();
  // Crown nodes 6-9 (1000, 900, 800, 740): the greatest upstream tension
  // at 900 and 800, equal; index 14's node 4 (900) alone on its face.
  cantileverStress(dam.st, 6, -60.0f, 50.0f);
  cantileverStress(dam.st, 7, -100.0f, 50.0f);
  cantileverStress(dam.st, 8, -100.0f, 50.0f);
  cantileverStress(dam.st, 9, -80.0f, 50.0f);
  cantileverStress(dam.st, 4, -70.0f, 50.0f);
  // The other side: index 12's node 11 (900) and index 11's node 13 (1000).
  cantileverStress(dam.st, 11, -70.0f, 50.0f);
  cantileverStress(dam.st, 13, -70.0f, 50.0f);
  // Index 15: no tension downstream, both stresses exactly 0: only the
  // first node is looked at.
  cantileverStress(dam.st, 1, 50.0f, 0.0f);
  cantileverStress(dam.st, 2, 50.0f, 0.0f);
  // What earlier cycles of the problem left: cycle 1 clears it.
  dam.cycle.carried.ICNTADJ(20) = 1;
  dam.cycle.carried.IPNTADJ(7, 1) = 1;
  dam.cycle.carried.POINT(21, 1) = 1000.0f;
  Work w;
  cycleRun(w, dam, controlCard({1, 12}, 1), cycleCard(1));
  EXPECT_EQ(dam.cycle.carried.IPNTADJ(7, 1), 0);
  EXPECT_EQ(dam.cycle.carried.ICNTADJ(20), 0);
  EXPECT_EQ(w.crack.CNTSTR(7, 1, w.crack.INXT), 0.0f);
  EXPECT_EQ(rcb.problem, 7);
  const int32_t nxt = w.crack.INXT;
  for (int32_t p = 1; p <= IDXM1; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(w.crack.CRKDEP(p, 1, nxt) != 0.0f, p == 7 || p == 8 || p == 4 || p == 11 || p == 13);
    EXPECT_EQ(w.crack.CRKDEP(p, 2, nxt), 0.0f);
  }
  EXPECT_EQ(dam.cycle.carried.POINT(20, 1), 800.0f);
  EXPECT_EQ(dam.cycle.carried.POINT(21, 1), 900.0f);
  EXPECT_EQ(dam.cycle.carried.POINT(22, 2), 1000.0f);
  // Only the kept cracks carry cards, in pass order: the crown, 21 and 22,
  // then 19 and 18.
  EXPECT_EQ(cardHeads(),
            (std::vector<std::string>{"19  3   20   900.000", "19  3   20   800.000", "19  3   21   900.000",
                                      "19  3   19   900.000", "19  3   18  1000.000"}));
  // The listing gives each cantilever's kept point, by index from the lowest.
  const int k = find("CRACK LOCATIONS AND DEPTHS RESULTING FROM CYCLE  1 STRESSES");
  ASSERT_GE(k, 0);
  EXPECT_EQ(line(k + 4).substr(0, 49), std::string(36, ' ') + "18    1000.00");
  EXPECT_EQ(line(k + 5).substr(0, 49), std::string(36, ' ') + "19     900.00");
  EXPECT_EQ(line(k + 6).substr(0, 49), std::string(36, ' ') + "20     800.00");
  EXPECT_EQ(line(k + 7).substr(0, 49), std::string(36, ' ') + "21     900.00");
  EXPECT_EQ(line(k + 8).substr(0, 1), "1");  // the time line's page

  // Cycle 2: the crown cracks deeper at 900 and 800; only 800, the point
  // kept on cycle 1, survives.
  cycleRun(w, dam, controlCard({1, 12}, 1), cycleCard(2));
  EXPECT_EQ(w.crack.CRKDEP(7, 1, w.crack.INXT), 0.0f);
  EXPECT_GT(w.crack.CRKDEP(8, 1, w.crack.INXT), 0.0f);
  EXPECT_GT(w.crack.CRKDEP(4, 1, w.crack.INXT), 0.0f);
}

TEST(CrackCycle, HalvingAfterACycleWithoutSolution) {
  ProblemTables& dam = threeArchDam();
  cantileverStress(dam.st, 7, -100.0f, -80.0f);  // both faces crack: 30 ft / (0.8 + 1)
  Work w;
  cycleRun(w, dam, controlCard({1, 12}), cycleCard(1));
  ASSERT_EQ(crackCards().size(), 1u);
  EXPECT_EQ(crackCards()[0].substr(0, 40), "19  3   20   900.000   16.6667   16.6667");

  units::cards(12).clear();
  cycleRun(w, dam, controlCard({1, 12}), cycleCard(2, 1));
  EXPECT_EQ(rcb.status, 1);
  EXPECT_EQ(rdb.cracking.failedCycles, 1);
  const int k = find(" A SOLUTION WAS NOT OBTAINED DURING CYCLE  2 ALL CRACK DEPTHS WILL BE REDUCED BY ONE HALF");
  ASSERT_GE(k, 0);
  // One line per point and face: the upstream line before the downstream
  // depth is halved.
  EXPECT_EQ(line(k + 4), std::string(42, ' ') + "20" + "        900.00        8.33        0.00");
  EXPECT_EQ(line(k + 5), std::string(42, ' ') + "20" + "        900.00        8.33        8.33");
  // One link-5 card for the node, with both halved depths.
  EXPECT_EQ(crackCards(),
            (std::vector<std::string>{Card::fromLine("19  5   20   900.000   8.33333   8.33333").line()}));
  EXPECT_NEAR(w.crack.CRKDEC, 16.6667f, 1e-4f);
  EXPECT_EQ(w.crack.NREV, 2);
  EXPECT_EQ(find("CRACK LOCATIONS"), -1);
  // The record of cycle 2 on unit 9: the halved depths, no stresses.
  history::HistoryRecord h;
  Tape& t = units::tape(9);
  t.rewind();
  ASSERT_EQ(history::readHistoryRecord(t, h, IDXM1), TapeStatus::Ok);
  EXPECT_EQ(h.cycle, 2);
  EXPECT_NEAR(h.depths(7, 1, 2), 8.33333f, 1e-4f);
  EXPECT_EQ(h.stresses(7, 1), 0.0f);
}

TEST(CrackCycle, TheHalvingWorksOnTheCycleItIsGiven) {
  // A cycle of its own beside another, the engine not reset: node 7
  // cracked 6 ft upstream, node 8 uncracked but with the depth of the cycle
  // before in its next slot, which the halving must not keep.
  const auto tables = std::make_unique<ProblemTables>();
  StressTables& st = tables->st;
  st.ELEV(7) = 900.0f;
  st.ELEV(8) = 800.0f;
  CrackCycle mine, other;
  for (CrackCycle* c : {&mine, &other}) {
    c->ICUR = 2;
    c->INXT = 1;
  }
  mine.CRKDEP(7, 1, 2) = 6.0f;
  mine.CRKDEP(8, 2, 1) = 4.0f;
  other.CRKDEP(7, 1, 2) = 10.0f;
  units::listing().clearLines();
  for (const int32_t ip : {7, 8})
    for (const int32_t face : {1, 2}) DC1005(mine, st, ip, face, 20);
  EXPECT_EQ(mine.CRKDEP(7, 1, 1), 3.0f);
  EXPECT_EQ(mine.CRKDEP(7, 2, 1), 0.0f);
  EXPECT_EQ(mine.CRKDEP(8, 2, 1), 0.0f);
  EXPECT_EQ(mine.CRKDEC, 3.0f);
  EXPECT_EQ(mine.NREV, 1);
  // One line, for the crack that was there.
  EXPECT_GE(find(std::string(42, ' ') + "20        900.00        3.00        0.00"), 0);
  EXPECT_EQ(find("800.00"), -1);
  EXPECT_EQ(other.CRKDEP(7, 1, 1), 0.0f);
  EXPECT_EQ(other.CRKDEP(7, 1, 2), 10.0f);
  EXPECT_EQ(other.CRKDEC, 0.0f);
  EXPECT_EQ(other.NREV, 0);
}

TEST(CrackCycle, AClosedCrackStaysClosed) {
  ProblemTables& dam = threeArchDam();
  units::cards(12).clear();
  const std::string control = controlCard({1, 12, 13});
  // 1: a crack starts at 900 upstream. 2: its stress is within the
  // tolerance: held. 3: both faces in tension, the tolerance rule closes it.
  // 4, 5: compression again.
  Work w;
  cantileverStress(dam.st, 7, -100.0f, 300.0f);
  cycleRun(w, dam, control, cycleCard(1));
  cantileverStress(dam.st, 7, -3.0f, 300.0f);
  cycleRun(w, dam, control, cycleCard(2));
  EXPECT_EQ(dam.cycle.carried.IPNTADJ(7, 1), 1);
  EXPECT_EQ(rdb.cracking.convergence, 0);
  cantileverStress(dam.st, 7, -8.0f, -20.0f);
  cycleRun(w, dam, control, cycleCard(3));
  EXPECT_EQ(w.crack.CRKDEP(7, 1, w.crack.INXT), 0.0f);
  // The closure is the cycle's only change, and it is one: the next
  // section differs, so the cycle has not converged.
  EXPECT_EQ(w.crack.NREV, 1);
  EXPECT_EQ(rdb.cracking.convergence, 1);
  units::cards(12).clear();
  cantileverStress(dam.st, 7, 100.0f, 300.0f);
  for (int32_t cycle = 4; cycle <= 5; ++cycle) {
    SCOPED_TRACE(cycle);
    cycleRun(w, dam, control, cycleCard(cycle));
    EXPECT_EQ(w.crack.CRKDEP(7, 1, w.crack.ICUR), 0.0f);
    EXPECT_EQ(w.crack.CRKDEP(7, 1, w.crack.INXT), 0.0f);
    EXPECT_EQ(rdb.cracking.convergence, 0);
  }
  EXPECT_TRUE(crackCards().empty());
}

TEST(CrackCycle, InTheCrackingModeTheCardFileHoldsOnlyThisCyclesCards) {
  ProblemTables& dam = threeArchDam();
  units::freshTape(8);
  units::freshTape(9);
  units::cards(12).clear();
  rdb.crackingMode = 1;
  rdb.cracking.crackThreshold = 50.0f;
  rdb.cracking.stressTolerance = 5.0f;
  rdb.cracking.relaxation = 1.0f;
  // Card 1-10 from the recycle deck, the cycle number from the run driver.
  auto pass = [&](int32_t cycle) {
    units::listing().clearLines();
    rcb.problem = 7;
    rdb.cracking.cycle = cycle;
    CardUnit& recycle = units::cards(11);
    recycle.clear();
    recycle.write(Card::fromLine(controlCard({})));
    recycle.rewind();
    DPAGE(5);
    DC1000(dam);
  };
  // 1: a crack starts at 900 upstream; 2: within the tolerance, held;
  // 3: the tolerance rule closes it; 4: compression, no crack anywhere.
  const float upstream[] = {-100.0f, -3.0f, -8.0f, 100.0f};
  const float downstream[] = {300.0f, 300.0f, -20.0f, 300.0f};
  const size_t cards[] = {1, 1, 0, 0};
  for (int32_t cycle = 1; cycle <= 4; ++cycle) {
    SCOPED_TRACE(cycle);
    const size_t k = static_cast<size_t>(cycle - 1);
    cantileverStress(dam.st, 7, upstream[k], downstream[k]);
    pass(cycle);
    ASSERT_EQ(rcb.problem, 7);
    EXPECT_EQ(units::cards(12).size(), cards[k]);
    EXPECT_EQ(units::cards(12).position(), 0u);
  }
}

// A sequence of cycles through the no-solution handling: the failed-RMS
// count of each, the status each gives, where the sequence stops.
struct NoSolutionCase {
  const char* name;
  std::vector<int32_t> failed;
  std::vector<int32_t> status;
  const char* message;
};

TEST(CrackCycle, NoSolutionHandlingStopsASequence) {
  const char* const tooMany =
      " THIS JOB IS BEING TERMINATED AT THE END OF THE  5 CYCLE BECAUSE A SOLUTION WAS NOT OBTAINED ON ANY OF THE LAST "
      "4 "
      "CYCLES";
  const char* const oscillating = " THE PROCEDURE SEEMS TO BE OSCILATING IN AND OUT OF THE NO SOLUTION CONDITION.";
  const NoSolutionCase cases[] = {
      {"the fifth cycle in a row without a solution stops", {1, 1, 1, 1, 1}, {1, 1, 1, 1, 2}, tooMany},
      {"the fourth return to a solution stops", {1, 0, 1, 0, 1, 0, 1, 0}, {1, 0, 1, 0, 1, 0, 1, 2}, oscillating},
      {"cycles with solutions go on", {0, 0, 0}, {0, 0, 0}, nullptr},
  };
  for (const NoSolutionCase& c : cases) {
    SCOPED_TRACE(c.name);
    ProblemTables& dam = threeArchDam();
    Work w;
    w.crack.ICUR = 1;
    w.crack.INXT = 2;
    std::vector<int32_t> got;
    for (size_t k = 0; k < c.failed.size(); ++k) {
      rdb.cracking.cycle = static_cast<int32_t>(k + 1);
      rdb.cracking.failedRms = c.failed[k];
      DC1006(w, dam.nodes, dam.st, dam.crackSections, dam.cycle.carried, rdb.cracking.failedRms == 0);
      got.push_back(rcb.status);
    }
    EXPECT_EQ(got, c.status);
    EXPECT_EQ(rdb.cracking.stop, c.message ? 1 : 0);
    int messages = 0;
    for (const std::string& l : listing()) messages += l.find("THIS JOB IS BEING TERMINATED") != std::string::npos;
    EXPECT_EQ(messages, c.message ? 1 : 0);
    if (c.message) {
      EXPECT_GE(find(c.message), 0);
    }
  }
  // At the cycle level a stop writes no file, and its convergence word says
  // "not converged" whatever an earlier cycle left (here 0, converged).
  ProblemTables& dam = threeArchDam();
  history::HistoryRecord h;
  h.cycle = 4;
  history::writeHistoryRecord(units::tape(9), h, IDXM1);
  rdb.cracking.convergence = 0;
  Work w;
  cycleRun(w, dam, controlCard({1, 2, 12, 15}), cycleCard(5, 1, 4));
  EXPECT_EQ(rcb.status, 1);
  EXPECT_EQ(rdb.cracking.stop, 1);
  EXPECT_EQ(rdb.cracking.convergence, -1);
  EXPECT_EQ(units::tape(8).records(), 0u);
  EXPECT_EQ(units::tape(16).records(), 0u);
  EXPECT_EQ(find("BRIEF RECAP"), -1);
  EXPECT_GE(find("MAX-MIN CANTILEVER STRESSES"), 0);
}

TEST(CrackCycle, HistoryRecordsAlternateBetweenTheTwoTapes) {
  history::HistoryRecord r;
  r.cycle = 6;
  r.depths(3, 2, 1) = 1.5f;
  r.depths(3, 1, 2) = 2.5f;
  r.stresses(2, 2) = -40.0f;
  r.uncrackedDeflection = -0.03f;
  Tape t(0);
  ASSERT_TRUE(history::writeHistoryRecord(t, r, 3));
  t.rewind();
  history::HistoryRecord back;
  ASSERT_EQ(history::readHistoryRecord(t, back, 3), TapeStatus::Ok);
  EXPECT_EQ(back.cycle, 6);
  EXPECT_EQ(back.depths(3, 2, 1), 1.5f);
  EXPECT_EQ(back.depths(3, 1, 2), 2.5f);
  EXPECT_EQ(back.stresses(2, 2), -40.0f);
  EXPECT_EQ(back.uncrackedDeflection, -0.03f);
  t.rewind();
  EXPECT_EQ(history::readHistoryRecord(t, back, 4), TapeStatus::Short);
  t.rewind();
  EXPECT_EQ(history::readHistoryRecord(t, back, 2), TapeStatus::Foreign);
  // A record of a run that kept no deflection, 1 + 6N words: read whole,
  // the deflection not known.
  {
    Tape older(0);
    RecordOut rec;
    rec.i(6);
    for (int k = 0; k < 18; ++k) rec.r(k == 17 ? -40.0f : 0.0f);
    older.write(rec);
    older.rewind();
    ASSERT_EQ(history::readHistoryRecord(older, back, 3), TapeStatus::Ok);
    EXPECT_EQ(back.stresses(3, 2), -40.0f);
    EXPECT_EQ(back.uncrackedDeflection, 0.0f);
  }

  ProblemTables& dam = threeArchDam();
  const std::string control = controlCard({1, 12, 13});
  Work w;
  cycleRun(w, dam, control, cycleCard(1));
  // Cycle 1 writes unit 8 and leaves the recap with its end record alone.
  EXPECT_EQ(units::tape(8).records(), 2u);  // the record and its end-of-file mark
  EXPECT_EQ(units::tape(9).records(), 0u);
  Tape& recapFile = units::tape(16);
  recap::RecapFigures f;
  recapFile.rewind();
  EXPECT_EQ(recap::readRecapEntry(recapFile, f), recap::RecapEntry::End);
  EXPECT_EQ(recapFile.records(), 1u);
  const int odd = find("UPON ENTERING LINK 10 ON CYCLE  1");
  EXPECT_EQ(line(odd + 2), std::string(50, ' ') + "LAST" + std::string(38, ' ') + "NOW ");

  // Cycles 2 and 0 (even) read unit 8 and write unit 9.
  for (const int32_t cycle : {2, 0}) {
    SCOPED_TRACE(cycle);
    cycleRun(w, dam, control, cycleCard(cycle));
    EXPECT_EQ(rcb.problem, 7);
    Tape& nine = units::tape(9);
    nine.rewind();
    ASSERT_EQ(history::readHistoryRecord(nine, r, IDXM1), TapeStatus::Ok);
    EXPECT_EQ(r.cycle, cycle);
    const int even = find("UPON ENTERING LINK 10 ON CYCLE" + std::string(cycle == 2 ? "  2" : "  0"));
    EXPECT_EQ(line(even + 2), std::string(50, ' ') + "NOW " + std::string(38, ' ') + "LAST");
  }
  // A history record that is not there: the line, the problem abandoned,
  // the summaries still printed.
  units::tape(9).clear();
  rdb.cracking.convergence = 0;
  cycleRun(w, dam, controlCard({1, 2, 12}), cycleCard(3));
  EXPECT_EQ(rcb.problem, 9898);
  EXPECT_EQ(rdb.cracking.convergence, -1);
  EXPECT_GE(find(" CYCLE  3 NEEDS THE HISTORY RECORD OF THE CYCLE BEFORE, WHICH IS MISSING ON fort.9. THE PROBLEM IS "
                 "ABANDONED."),
            0);
  EXPECT_GE(find("MAX-MIN CANTILEVER STRESSES"), 0);
  EXPECT_GE(find("TIME REQUIRED FOR THE STRESS ANALIZER PROGRAM"), 0);
}

TEST(CrackCycle, RecapOfTheCycles) {
  ProblemTables& dam = threeArchDam();
  IDXM1 = 150;  // the record length of a dam of 150 points
  cantileverStress(dam.st, 7, -100.0f, 300.0f);
  const std::string control = controlCard({1, 12, 15});
  Work w;
  cycleRun(w, dam, control, cycleCard(1, 0, 0, 0, "50.0", "5.0", "0.8"));
  EXPECT_GE(find(" RECORD LENGTH DATA   150    2  613"), 0);
  // Cycle 1: a new crack of 30 ft / (3 + 1) x 0.8 = 6 ft; the change is the
  // whole cumulative change: 100 per cent.
  const std::string cycle1 = std::string(16, ' ') +
                             " 1    0.80     0.000      67.      6.      0.       6.      6.   100.0" +
                             "     1     0     0     1";
  EXPECT_EQ(line(find("RECORD LENGTH DATA") + 1), cycle1);
  // Cycle 2 lists cycle 1's line from the file, then its own.
  cantileverStress(dam.st, 7, -3.0f, 300.0f);
  cycleRun(w, dam, control, cycleCard(2, 0, 0, 0, "50.0", "5.0", "0.8"));
  const int k = find("RECORD LENGTH DATA");
  EXPECT_EQ(line(k - 1), cycle1);
  EXPECT_EQ(line(k + 1).substr(0, 86),
            std::string(16, ' ') + " 2    0.80     0.000      67.      0.      0.       0.      6." + "     0.0");
  Tape& recapFile = units::tape(16);
  EXPECT_EQ(recapFile.records(), 3u);
  // Without its end record the file's end stands for it.
  recapFile.rewind();
  RecordIn first, second;
  recapFile.read(first);
  recapFile.read(second);
  recapFile.clear();
  for (RecordIn* r : {&first, &second}) {
    RecordOut copy;
    copy.chars(r->chars(static_cast<int>(r->size())));
    recapFile.write(copy);
  }
  recapFile.rewind();
  cycleRun(w, dam, control, cycleCard(3, 0, 0, 0, "50.0", "5.0", "0.8"));
  EXPECT_GE(find(" THE CYCLE RECAP FILE fort.16 HAS NO END RECORD: ITS END STANDS FOR IT."), 0);
  recap::RecapFigures f;
  recapFile.rewind();
  for (const int32_t cycle : {1, 2, 3}) {
    ASSERT_EQ(recap::readRecapEntry(recapFile, f), recap::RecapEntry::Figures);
    EXPECT_EQ(f.cycle, cycle);
  }
  EXPECT_EQ(recap::readRecapEntry(recapFile, f), recap::RecapEntry::End);
}

TEST(CrackCycle, TheCycleCardComesFromTheUnitOfCardTen) {
  // Multi-case mode: card 1-10 and the cycle card come from the recycle deck.
  ProblemTables& dam = threeArchDam();
  rdb.io(14) = 1;
  rdb.recycleUnit = 11;
  CardUnit& recycle = units::cards(11);
  recycle.write(Card::fromLine(controlCard({1, 12})));
  recycle.write(Card::fromLine(cycleCard(1, 0, 0, 0, "60.0", "7.0", "0.5")));
  recycle.rewind();
  workingCopy({});
  DC1000(dam);
  EXPECT_EQ(rdb.cracking.cycle, 1);
  EXPECT_EQ(rdb.cracking.crackThreshold, 60.0f);
  EXPECT_EQ(rdb.cracking.stressTolerance, 7.0f);
  EXPECT_EQ(rdb.cracking.relaxation, 0.5f);
  EXPECT_EQ(rcb.problem, 7);
}

}  // namespace
}  // namespace korva::link10
