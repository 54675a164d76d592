// The automatic cracking mode with stand-in links: the AUTOCRA card and the
// set-up, the cycles and their ends (convergence with the final recycle,
// the cycle limit, a link abandoning, the stop word), and the history tapes
// that a later run continues from.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "adjust/link7_driver.h"
#include "arch/link4_driver.h"
#include "common/card.h"
#include "common/problem_tables.h"
#include "common/run_control.h"
#include "common/units.h"
#include "run/cracking_mode.h"
#include "run/link_chain.h"
#include "stress/link8_driver.h"
#include "tapes/crack_history_tape.h"
#include "test_support.h"

namespace korva {
namespace {

// What the stand-in links saw and what they are told to do.
struct Script {
  std::vector<int> convergence;  // the convergence word link 10 leaves at cycle k (index k - 1); 0 beyond
  int abandonLink6AtCycle = 0;   // link 6 abandons the problem at this cycle
  int stopAtCycle = 0;           // link 10 sets the stop word at this cycle
  std::vector<int> passes;       // cycle number of every pass link 10 ran
  std::vector<std::string> link3Cards, link5Cards, link10Cards;
  int link1Runs = 0, link4Runs = 0;
};
Script script;

std::string nextRecycleCard() { return units::cards(rdb.recycleUnit).read().line(); }

void standInLink1(ProblemTables&) { ++script.link1Runs; }
void standInLink4(ProblemTables&) { ++script.link4Runs; }
void standInLink3(ProblemTables&) { script.link3Cards.push_back(nextRecycleCard()); }
void standInLink5(ProblemTables&) { script.link5Cards.push_back(nextRecycleCard()); }
void standInLink6(ProblemTables&) {
  if (rdb.cracking.cycle == script.abandonLink6AtCycle) rcb.problem = 9898;
}
void standInNothing(ProblemTables&) {}
// Link 10 as the cycle sees it: card 1-10 from the recycle deck, file 1 of
// the history tape of its cycle, the crack-card file rewound, and the
// convergence word.
void standInLink10(ProblemTables&) {
  const int32_t n = rdb.cracking.cycle;
  script.passes.push_back(n);
  script.link10Cards.push_back(nextRecycleCard());
  CardUnit& cracks = units::cards(12);
  cracks.rewind();
  cracks.rewind();
  Tape& t = units::tape(9 - n % 2);
  t.rewind();
  history::HistoryRecord r;
  r.cycle = n;
  history::writeHistoryRecord(t, r, 0);
  t.endfile();
  t.rewind();
  const size_t k = static_cast<size_t>(n - 1);
  rdb.cracking.convergence = k < script.convergence.size() ? script.convergence[k] : 0;
  if (n == script.stopAtCycle) rdb.cracking.stop = 1;
}

const char* kLink3Card = "1   3     000000000000000 0010000  00001 001100101010000 00    0";
const char* kLink5Card = "1   5     1     1   11  1     0 000 0   000       2         11111  01";
const char* kLink10Card = "1  10      1             1";

class CrackingMode : public ::testing::Test {
 protected:
  void SetUp() override {
    test::resetEngine();
    script = Script{};
    units::freshTape(8);
    units::freshTape(9);
    CrackingLinks& l = crackingLinks();
    l.link1 = standInLink1;
    l.link4 = standInLink4;
    l.cycle[0] = standInLink3;
    l.cycle[1] = standInLink5;
    l.cycle[2] = standInLink6;
    l.cycle[3] = standInNothing;
    l.cycle[4] = standInNothing;
    l.cycle[5] = standInLink10;
    rdb.io(1) = 1;
  }
  void TearDown() override { restoreCrackingLinks(); }

  // The problem's cards after the master card in the deck working copy.
  static void deck(const std::string& autocra, const std::vector<std::string>& rest) {
    CardUnit& work = units::cards(units::kWorkingCopy);
    work.clear();
    work.write(Card::fromLine(autocra));
    for (const std::string& c : rest) work.write(Card::fromLine(c));
    work.write(Card::fromLine("*ENDFILE"));
    work.rewind();
  }
  static void standardDeck(const std::string& autocra) { deck(autocra, {kLink3Card, kLink5Card, kLink10Card}); }

  static std::vector<std::string> listing() { return units::listing().lines(); }
  static int count(const std::string& text) {
    const auto l = listing();
    return static_cast<int>(
        std::count_if(l.begin(), l.end(), [&](const std::string& s) { return s.find(text) != std::string::npos; }));
  }
  static bool complete(int unit) {
    Tape& t = units::tape(unit);
    t.rewind();
    t.skipFile();
    t.skipFile();
    history::CompletionRecord r;
    const bool ok = history::readCompletionRecord(t, r) == TapeStatus::Ok;
    t.rewind();
    return ok;
  }
};

TEST_F(CrackingMode, ParameterListAndSetUp) {
  // Blank relaxation factor: 1.00 listed and used; links 1 and 4 once, the
  // rest of the problem's cards on the recycle deck.
  standardDeck("AUTOCRA    0  0  150   10");
  rdb.io(14) = 1;  // with the multi-case switch: the cracking mode alone
  DCMN01(test::problem());
  EXPECT_EQ(rdb.io(14), 0);
  EXPECT_EQ(rcb.status, 0);
  EXPECT_EQ(rdb.crackingMode, 1);
  EXPECT_EQ(rdb.cracking.lastCycle, 0);
  EXPECT_EQ(rdb.cracking.crackThreshold, 150.0f);
  EXPECT_EQ(rdb.cracking.stressTolerance, 10.0f);
  EXPECT_EQ(rdb.cracking.relaxation, 1.0f);
  EXPECT_EQ(count("THE AUTOMATIC CRACKING MODE OF OPERATION HAS BEEN SELECTED FOR THIS RUN"), 1);
  const std::vector<std::string> expected = {
      "          1.  CYCLE  0 WILL BE THE LAST CYCLE PERMITTED DURING THIS RUN.",
      "          2.  THIS IS AN INITIAL RUN.",
      "          3.  CRACKING INDICATED WHEN CANTILEVER TENSILESTRESSES EXCEED,150. PSI.",
      "          4.  TENSILE STRESSES IN THE CANTILEVERS WILL BE REDUCED TO ZERO, PLUS OR MINUS 10. PSI.",
      "          5.  RELAXATION FACTOR = 1.00"};
  for (const std::string& line : expected) EXPECT_EQ(count(line), 1) << line;
  EXPECT_EQ(script.link1Runs, 1);
  EXPECT_EQ(script.link4Runs, 1);
  const CardUnit& recycle = units::cards(11);
  ASSERT_EQ(recycle.size(), 4u);
  EXPECT_EQ(recycle.cards()[0].line().substr(0, 5), "1   3");
  EXPECT_EQ(recycle.cards()[3].line().substr(0, 8), "*ENDFILE");
}

TEST_F(CrackingMode, SetUpChoicesAndRefusals) {
  struct Case {
    const char* autocra;
    int io1;
    std::vector<std::string> lines;  // lines the listing holds once each
    int status, link1Runs, link4Runs;
  };
  const Case cases[] = {
      {"AUTOCRX    3  0  150   10  1.0",
       1,
       {"THE AUTO-CRACKING ROUTINE CONTROL CARD WAS NOT READ WHEN EXPECTED, INSTEAD A CARD PUNCHED WITH-AUTOCRX-WAS "
        "OBTAINED",
        " IT SHOULD HAVE BEEN -AUTOCRA-"},
       1,
       0,
       0},
      // Link 1 only with switch 1; link 4 whatever switch 2 holds.
      {"AUTOCRA    3  0  150   10  1.0", 0, {"          2.  THIS IS AN INITIAL RUN."}, 0, 0, 1},
      // Any non-zero continuation field continues, here from no tape.
      {"AUTOCRA    3999  150   10  1.0",
       1,
       {"          2.  THIS IS A CONTINUATION RUN.",
        " NEITHER HISTORY TAPE HAS BEEN WRITTEN ON- THEREFORE THIS JOB CANNOT BE CONTINUED- AS REQUESTED",
        " PROBLEM OCCURRED WHILE PROCESSING SR-MAIN-2"},
       1,
       1,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.autocra);
    SetUp();
    rdb.io(1) = c.io1;
    rdb.io(2) = 0;
    standardDeck(c.autocra);
    DCMN01(test::problem());
    EXPECT_EQ(rcb.status, c.status);
    for (const std::string& line : c.lines) EXPECT_EQ(count(line), 1) << line;
    EXPECT_EQ(script.link1Runs, c.link1Runs);
    EXPECT_EQ(script.link4Runs, c.link4Runs);
    EXPECT_EQ(count(" THIS PROBLEM OCCURRED DURING AN AUTO-CRACKING OPERATION"), c.status);
  }
}

TEST_F(CrackingMode, TimeBudgetNeverStopsTheRun) {
  // The first call starts the clock and prints nothing; later calls add the
  // lap to the total and write their line pair on the console.
  float total = 55.0f, unused = 0.0f;
  int32_t count = 0;
  testing::internal::CaptureStdout();
  DCTIMR(total, unused, count);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(total, 0.0f);
  EXPECT_EQ(rcb.status, 0);
  total = 30.0f;
  count = 3;
  testing::internal::CaptureStdout();
  DCTIMR(total, unused, count);
  const std::vector<std::string> lines = test::splitLines(testing::internal::GetCapturedStdout());
  EXPECT_EQ(rcb.status, 0);
  EXPECT_GE(total, 30.0f);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2].substr(0, 38), " AT THE BEGINNING OF CYCLE  4     0.00");
  EXPECT_NE(lines[2].find(" MINUTES REMAIN FOR THIS JOB.  THE AVERAGE CYCLE REQUIRES    10.00 SECONDS."),
            std::string::npos);
  EXPECT_EQ(lines[3].substr(0, 24), " THE LAST CYCLE REQUIRED");
}

TEST_F(CrackingMode, ConvergedAtCycleThreeMakesOneFinalRecycle) {
  standardDeck("AUTOCRA    9  0  150   10  1.0");
  script.convergence = {5, 3, 0};
  DCMN01(test::problem());
  EXPECT_EQ(rcb.status, 0);
  EXPECT_EQ(script.passes, (std::vector<int>{1, 2, 3, 3}));
  EXPECT_EQ(count(" THE STRESSES IN ALL OF THE CRACKS ARE WITHIN THE PERMITTED TOLARANCE   10.0"), 2);
  // Every pass read the problem's cards from the start of the recycle deck,
  // the final recycle the two control cards written back as they stood.
  for (const auto* cards : {&script.link3Cards, &script.link5Cards, &script.link10Cards}) ASSERT_EQ(cards->size(), 4u);
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(script.link3Cards[k].substr(0, 5), "1   3");
    EXPECT_EQ(script.link5Cards[k], Card::fromLine(kLink5Card).line());
    EXPECT_EQ(script.link10Cards[k], Card::fromLine(kLink10Card).line());
  }
  EXPECT_EQ(units::cards(11).size(), 3u);  // the two cards are now the deck's last
  EXPECT_FALSE(complete(8));
  EXPECT_FALSE(complete(9));
  EXPECT_EQ(count("CRACK DATA IS BEING RETAINED"), 0);
}

TEST_F(CrackingMode, CycleLimitSavesTheHistoryTape) {
  struct Case {
    int limit;
    std::vector<int> passes;
    int unit;
  };
  const Case cases[] = {{3, {1, 2, 3}, 8}, {2, {1, 2}, 9}, {0, {}, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.limit);
    SetUp();
    standardDeck("AUTOCRA   " + std::string(c.limit < 10 ? " " : "") + std::to_string(c.limit) + "  0  150   10  1.0");
    script.convergence = {4, 4, 4, 4};
    DCMN01(test::problem());
    EXPECT_EQ(rcb.status, 0);
    EXPECT_EQ(script.passes, c.passes);
    EXPECT_EQ(rdb.cracking.cycle, c.limit);
    EXPECT_EQ(count(" THE MAXIMUM NUMBER OF CYCLES PERMITTED FOR THIS RUN (  " + std::to_string(c.limit) +
                    ") HAVE BEEN PROCESSED"),
              1);
    EXPECT_EQ(count("          CRACK DATA IS BEING RETAINED ON DRIVE " + std::to_string(c.unit)), 1);
    EXPECT_EQ(count(" THE HISTORY TAPE IS COMPLETE"), 1);
    EXPECT_TRUE(complete(c.unit));
    EXPECT_FALSE(complete(17 - c.unit));
  }
}

TEST_F(CrackingMode, FailuresEndTheCyclesWithoutATape) {
  struct Case {
    const char* what;
    int abandonAt, stopAt;
    std::vector<std::string> rest;
    std::vector<std::string> lines;
    std::vector<int> passes;
  };
  const std::string fault =
      "          THERE IS A PROBLEM ATTEMPTING TO MODIFY THE 1-5 AND 1-10 CARDS FOR A FINAL RECYCLE FOR A CRACKING "
      "RUN.";
  const Case cases[] = {
      {"link 6 abandons at cycle 2",
       2,
       0,
       {kLink3Card, kLink5Card, kLink10Card},
       {" PROBLEM OCCURRED WHILE PROCESSING AUTO-CRACKING ROUTINE  MAIN-03"},
       {1}},
      {"stop word at cycle 2",
       0,
       2,
       {kLink3Card, kLink5Card, kLink10Card},
       {" PROBLEM OCCURRED WHILE PROCESSING AUTO-CRACKING ROUTINE  MAIN-03"},
       {1, 2}},
      {"1-10 before 1-5",
       0,
       0,
       {kLink3Card, kLink10Card, kLink5Card},
       {fault, "          FORMAT 1 WAS EXPECTED, FORMAT 1WAS READ.",
        "          LINK NUMBER 5 WAS EXPECTED, FORMAT  0WAS READ."},
       {1}},
      {"a card between 1-5 and 1-10",
       0,
       0,
       {kLink3Card, kLink5Card, kLink3Card, kLink10Card},
       {fault, "          FORMAT 1 WAS EXPECTED, FORMAT 1WAS READ.",
        "          LINK NUMBER 10 WAS EXPECTED, FORMAT  3WAS READ."},
       {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    deck("AUTOCRA    5  0  150   10  1.0", c.rest);
    script.convergence = c.stopAt || c.abandonAt ? std::vector<int>{2, 2, 2} : std::vector<int>{0};
    script.abandonLink6AtCycle = c.abandonAt;
    script.stopAtCycle = c.stopAt;
    DCMN01(test::problem());
    EXPECT_EQ(rcb.status, 1);
    for (const std::string& line : c.lines) EXPECT_EQ(count(line), 1) << line;
    EXPECT_EQ(count(" THIS PROBLEM OCCURRED DURING AN AUTO-CRACKING OPERATION"), 1);
    EXPECT_EQ(count("CRACK DATA IS BEING RETAINED"), 0);
    EXPECT_EQ(script.passes, c.passes);
  }
}

// A tape as a cycle leaves it: file 1 with its cycle (empty for a cycle
// below 0, as at cycle 0 of the cracking mode), and when complete the crack
// cards and the completion record.
void writeTape(int unit, int32_t cycle, bool completeTape, float total = 0.0f) {
  Tape& t = units::freshTape(unit);
  if (cycle >= 0) {
    history::HistoryRecord r;
    r.cycle = cycle;
    history::writeHistoryRecord(t, r, 0);
  }
  t.endfile();
  if (completeTape) {
    history::CardImage c;
    c.columns.set("19  3   21   1100.000      1.500");
    history::writeCardImage(t, c);
    t.endfile();
    history::CompletionRecord rec;
    rec.cycleTimeTotal = total;
    history::writeCompletionRecord(t, rec);
  }
  t.rewind();
}

TEST_F(CrackingMode, ContinuationTakesTheNewestCompleteTape) {
  struct Case {
    const char* what;
    int32_t cycle8, cycle9;  // -1: an empty first file (and nothing more unless complete)
    bool complete8, complete9;
    std::string line;
    int status;
    int32_t cycle;  // restored, or the state left as it was (77)
  };
  const std::string neither =
      " NEITHER HISTORY TAPE HAS BEEN WRITTEN ON- THEREFORE THIS JOB CANNOT BE CONTINUED- AS REQUESTED";
  const Case cases[] = {
      {"both the same cycle", 4, 4, true, true,
       "          THIS RUN WILL BE CONTINUED USING DATA GENERATED DURING CYCLE  4 FROM DRIVE  9", 0, 4},
      {"unit 8 newer", 5, 4, true, true,
       "          THIS RUN WILL BE CONTINUED USING DATA GENERATED DURING CYCLE  5 FROM DRIVE  8", 0, 5},
      {"unit 8 complete, unit 9 newer and incomplete", 3, 4, true, false,
       " THE MOST RECENT HISTORY TAPE FOR CYCLE  4 IS NOT COMPLETE THEREFORE THIS JOB CANNOT BE CONTINUED", 1, 77},
      {"unit 9 empty", 3, -1, true, false,
       "          THIS RUN WILL BE CONTINUED USING DATA GENERATED DURING CYCLE  3 FROM DRIVE  8", 0, 3},
      {"unit 8 empty", -1, 4, false, true, neither, 1, 77},
      {"unit 8 empty, unit 9 saved at cycle 0", -1, -1, false, true,
       "          THIS RUN WILL BE CONTINUED USING DATA GENERATED DURING CYCLE  0 FROM DRIVE  9", 0, 0},
      {"both tapes as the set-up of an initial run leaves them", -1, -1, false, false, neither, 1, 77},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    for (int unit : {8, 9}) {
      const int32_t cycle = unit == 8 ? c.cycle8 : c.cycle9;
      const bool whole = unit == 8 ? c.complete8 : c.complete9;
      if (cycle < 0 && !whole) {
        units::freshTape(unit).endfile();
        units::tape(unit).rewind();
      } else {
        writeTape(unit, cycle, whole, static_cast<float>(unit));
      }
    }
    rdb.cracking.cycle = 77;
    CrackingRun& times = test::problem().cycle.run;
    times.cycleTimeTotal = 77.0f;
    rdb.crackCardUnit = 12;
    DCMN04(test::problem());
    EXPECT_EQ(rcb.status, c.status);
    EXPECT_EQ(count(c.line), 1);
    EXPECT_EQ(rdb.cracking.cycle, c.cycle);
    if (c.status == 0) {
      EXPECT_EQ(times.cycleTimeTotal, c.line.back() == '9' ? 9.0f : 8.0f);
      // The crack card comes back as 80 columns, 61 to 80 blank.
      ASSERT_EQ(units::cards(12).size(), 1u);
      EXPECT_EQ(units::cards(12).cards()[0].line(), Card::fromLine("19  3   21   1100.000      1.500").line());
      EXPECT_EQ(units::cards(12).position(), 0u);
    } else {
      EXPECT_EQ(times.cycleTimeTotal, 77.0f);
      EXPECT_EQ(units::cards(12).size(), 0u);
    }
  }
  // The tape of cycle 0 cut short after its crack cards: not complete.
  SetUp();
  units::freshTape(8).endfile();
  units::tape(8).rewind();
  writeTape(9, -1, true);
  Tape& cut = units::tape(9);
  cut.skipFile();
  cut.skipFile();
  cut.write(RecordOut().i(history::kCompletionMark));
  cut.rewind();
  rdb.crackCardUnit = 12;
  DCMN04(test::problem());
  EXPECT_EQ(rcb.status, 1);
  EXPECT_EQ(count(" THE MOST RECENT HISTORY TAPE FOR CYCLE  0 IS NOT COMPLETE THEREFORE THIS JOB CANNOT BE CONTINUED"),
            1);
}

TEST_F(CrackingMode, SavedStateComesBackItemByItem) {
  ProblemTables& tables = test::problem();
  rdb.cracking.cycle = 5;
  rdb.crackCardUnit = 12;
  writeTape(8, 5, false);
  const std::string card80 = "19  3   22   1050.000      0.750      1.250    -12.5000    -30.2500  KEPT COLUMNS 61-80";
  units::cards(12).write(Card::fromLine(card80));
  units::cards(12).write(Card::fromLine("19  5   22   1050.000    0.50000    0.25000"));
  units::cards(12).endfile();
  tables.cycle.run.cycleTimeTotal = 12.5f;
  tables.cycle.run.cycleTimeSecond = -3.25f;
  rdb.cracking.failedCycles = 2;
  rdb.cracking.oscillations = 1;
  tables.shared.LOASHA(2, 1).set("SHAP");
  tables.shared.LOASHA(4, 9).set("E.  ");
  tables.cycle.carried.cumulativeChange = 41.75f;
  tables.cycle.carried.POINT(33, 2) = 1080.5f;
  tables.cycle.carried.POINT(1, 1) = 1000.25f;
  tables.cycle.carried.ICNTADJ(20) = 1;
  tables.cycle.carried.IPNTADJ(190, 2) = 1;
  tables.cycle.carried.IPNTADJ(7, 1) = 1;
  DCMN05(tables);
  EXPECT_EQ(count("          CRACK DATA IS BEING RETAINED ON DRIVE 8"), 1);
  // File 1 as link 10 left it, then the cards, then the completion record.
  Tape& t = units::tape(8);
  history::HistoryRecord first;
  ASSERT_EQ(history::readHistoryRecord(t, first, 0), TapeStatus::Ok);
  EXPECT_EQ(first.cycle, 5);
  const Tape kept = t;
  {
    // The description text in the completion record: link 1's words in the
    // order of its table, the line fastest.
    Tape rest = t;
    RecordIn rec;
    for (int file = 1; file <= 2; ++file) {
      TapeRead r = TapeRead::Ok;
      while ((r = rest.read(rec)) == TapeRead::Ok) {
      }
      ASSERT_EQ(r, TapeRead::EndOfFile) << file;
    }
    history::CompletionRecord done;
    ASSERT_EQ(history::readCompletionRecord(rest, done), TapeStatus::Ok);
    const std::string words(done.LOASHA.c, 144);
    EXPECT_EQ(words.substr(4, 4), "SHAP");    // line 2, word 1
    EXPECT_EQ(words.substr(140, 4), "E.  ");  // line 4, word 9
    EXPECT_EQ(words.substr(0, 4), "    ");
  }

  const auto saved = tables.cycle.carried;
  test::resetEngine();
  units::freshTape(9).endfile();
  units::tape(9).rewind();
  units::freshTape(8) = kept;
  units::tape(8).rewind();
  rdb.crackCardUnit = 12;
  DCMN04(tables);
  ASSERT_EQ(rcb.status, 0);
  EXPECT_EQ(rdb.cracking.cycle, 5);
  EXPECT_EQ(tables.cycle.run.cycleTimeTotal, 12.5f);
  EXPECT_EQ(tables.cycle.run.cycleTimeSecond, -3.25f);
  EXPECT_EQ(rdb.cracking.failedCycles, 2);
  EXPECT_EQ(rdb.cracking.oscillations, 1);
  // Link 1's description text comes back word for word, the words it did
  // not give blank.
  for (int line = 1; line <= 4; ++line) {
    for (int word = 1; word <= 9; ++word) {
      const std::string want = line == 2 && word == 1 ? "SHAP" : line == 4 && word == 9 ? "E.  " : "    ";
      EXPECT_EQ(text(tables.shared.LOASHA(line, word)), want) << line << " " << word;
    }
  }
  EXPECT_EQ(tables.cycle.carried.cumulativeChange, 41.75f);
  for (int i = 1; i <= 33; ++i)
    for (int f = 1; f <= 2; ++f) EXPECT_EQ(tables.cycle.carried.POINT(i, f), saved.POINT(i, f));
  for (int i = 1; i <= 33; ++i) EXPECT_EQ(tables.cycle.carried.ICNTADJ(i), saved.ICNTADJ(i));
  for (int i = 1; i <= 190; ++i)
    for (int f = 1; f <= 2; ++f) EXPECT_EQ(tables.cycle.carried.IPNTADJ(i, f), saved.IPNTADJ(i, f));
  const auto& cards = units::cards(12).cards();
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_EQ(cards[0].line(), Card::fromLine(card80.substr(0, 60)).line());
  EXPECT_EQ(cards[1].line(), Card::fromLine("19  5   22   1050.000    0.50000    0.25000").line());

  // The same tape cut short inside its completion record: the run cannot
  // continue and nothing of the state changes.
  test::resetEngine();
  Tape cut = kept;
  cut.rewind();
  cut.skipFile();
  cut.skipFile();
  history::CompletionRecord whole;
  ASSERT_EQ(history::readCompletionRecord(cut, whole), TapeStatus::Ok);
  cut.backspace();
  RecordOut part;
  part.i(history::kCompletionMark).r(99.0f).r(99.0f).i(9).i(9);
  cut.write(part);
  units::freshTape(9).endfile();
  units::tape(9).rewind();
  units::freshTape(8) = cut;
  units::tape(8).rewind();
  rdb.crackCardUnit = 12;
  DCMN04(tables);
  EXPECT_EQ(rcb.status, 1);
  EXPECT_EQ(count(" THE MOST RECENT HISTORY TAPE FOR CYCLE  5 IS NOT COMPLETE THEREFORE THIS JOB CANNOT BE CONTINUED"),
            1);
  EXPECT_EQ(rdb.cracking.cycle, 0);
  EXPECT_EQ(tables.cycle.run.cycleTimeTotal, 0.0f);
  EXPECT_EQ(rdb.cracking.failedCycles, 0);
  EXPECT_EQ(tables.cycle.carried.cumulativeChange, 0.0f);
  EXPECT_EQ(tables.cycle.carried.POINT(33, 2), 0.0f);
  EXPECT_EQ(units::cards(12).size(), 0u);
}

}  // namespace
}  // namespace korva

namespace korva {
namespace {

// Every record of a tape, its bytes as text, -1 marks as "<eof>".
std::vector<std::string> recordsOf(Tape t) {
  std::vector<std::string> v;
  t.rewind();
  for (;;) {
    RecordIn rec;
    const TapeRead r = t.read(rec);
    if (r == TapeRead::EndOfTape) return v;
    v.push_back(r == TapeRead::EndOfFile ? "<eof>" : rec.chars(static_cast<int>(rec.size())));
  }
}

std::vector<std::string> geometryTapeAfterSetUp, unitLoadTapeAfterSetUp;
void link4ThenKeepTapes(ProblemTables& tables) {
  link4::DC0400(tables);
  geometryTapeAfterSetUp = recordsOf(units::tape(3));
  unitLoadTapeAfterSetUp = recordsOf(units::tape(4));
}

TEST(CrackingModeWithTheRealLinks, GeometryTapeAndArchPartStayAsLinksOneAndFourWroteThem) {
  struct Case {
    const char* what;
    std::string deck;
  };
  std::string uncracked = test::readFile(std::string(KORVA_EXAMPLES_DIR) + "/dam.dat");
  uncracked.insert(uncracked.find('\n') + 1, "AUTOCRA    3  0  900   10  1.0\n");
  const Case cases[] = {
      {"the example dam, no crack: the cycle and its final recycle", uncracked},
      {"the cylinder cracking: seven cycles on cracked sections and the final recycle",
       test::readFile(std::string(KORVA_EXAMPLES_DIR) + "/cracking.dat")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(test::loadProblem(c.deck));
    units::freshTape(8);
    units::freshTape(9);
    geometryTapeAfterSetUp.clear();
    unitLoadTapeAfterSetUp.clear();
    crackingLinks().link4 = link4ThenKeepTapes;
    DCMN01(test::problem());
    restoreCrackingLinks();
    ASSERT_EQ(rcb.status, 0);
    ASSERT_FALSE(geometryTapeAfterSetUp.empty());
    ASSERT_FALSE(unitLoadTapeAfterSetUp.empty());
    // Every pass of links 3 to 10 later.
    EXPECT_EQ(recordsOf(units::tape(3)), geometryTapeAfterSetUp);
    const std::vector<std::string> unitLoads = recordsOf(units::tape(4));
    ASSERT_GT(unitLoads.size(), unitLoadTapeAfterSetUp.size());  // link 3's part behind the arch part
    EXPECT_TRUE(std::equal(unitLoadTapeAfterSetUp.begin(), unitLoadTapeAfterSetUp.end(), unitLoads.begin()));
  }
}

}  // namespace
}  // namespace korva

namespace korva {
namespace {

struct RunEnd {
  std::vector<std::string> cards;         // the crack-card file
  std::vector<std::string> tape8, tape9;  // every record, the completion record without its time words
  history::CompletionRecord saved;
  int32_t cycle = 0, failedCycles = 0;
};

// One engine run of the deck with this AUTOCRA card, starting from the
// kept tapes given (fort.8, fort.9, fort.16; empty at the first run).
RunEnd crackingRun(const std::string& deckText, const std::string& autocra, std::vector<Tape>& kept) {
  std::string deck = deckText;
  deck.insert(deck.find('\n') + 1, autocra + "\n");
  deck.replace(0, deck.find('\n'), "MASTERIO  111011111  1");
  EXPECT_TRUE(test::loadProblem(deck));
  const int keptUnits[] = {8, 9, 16};
  for (size_t k = 0; k < 3; ++k) {
    Tape& t = units::freshTape(keptUnits[k]);
    if (k < kept.size()) t = kept[k];
    t.rewind();
  }
  DCMN01(test::problem());
  EXPECT_EQ(rcb.status, 0);
  RunEnd e;
  for (const Card& c : units::cards(12).cards()) e.cards.push_back(c.line());
  kept = {units::tape(8), units::tape(9), units::tape(16)};
  Tape& newest = units::tape(9 - rdb.cracking.cycle % 2);
  newest.rewind();
  newest.skipFile();
  newest.skipFile();
  EXPECT_EQ(history::readCompletionRecord(newest, e.saved), TapeStatus::Ok);
  e.saved.cycleTimeTotal = e.saved.cycleTimeSecond = 0.0f;
  for (int unit : {8, 9}) {
    std::vector<std::string> r = recordsOf(units::tape(unit));
    if (!r.empty() && unit == 9 - rdb.cracking.cycle % 2) r.pop_back();  // the completion record, compared apart
    (unit == 8 ? e.tape8 : e.tape9) = r;
  }
  e.cycle = rdb.cracking.cycle;
  e.failedCycles = rdb.cracking.failedCycles;
  return e;
}

TEST(CrackingModeWithTheRealLinks, InterruptedEqualsUninterrupted) {
  // Both dams obtain a solution in every cycle: no cycle halves the cracks
  // or counts as failed.
  struct Case {
    const char* deck;
    const char* threshold;
    int32_t failedCycles;
  };
  const Case cases[] = {{"v_canyon_symmetric.dat", "   10", 0}, {"../../examples/dam.dat", "  100", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deck);
    const std::string deck = test::readFile(std::string(KORVA_DECKS_DIR) + "/" + c.deck);
    const std::string tail = std::string(c.threshold) + "    2  1.0";
    std::vector<Tape> one, two;
    const RunEnd whole = crackingRun(deck, "AUTOCRA    4  0" + tail, one);
    (void)crackingRun(deck, "AUTOCRA    2  0" + tail, two);
    const RunEnd continued = crackingRun(deck, "AUTOCRA    4  1" + tail, two);
    EXPECT_EQ(whole.cycle, 4);
    EXPECT_EQ(continued.cycle, 4);
    EXPECT_EQ(whole.failedCycles, c.failedCycles);
    EXPECT_EQ(continued.failedCycles, c.failedCycles);
    ASSERT_FALSE(whole.cards.empty());
    EXPECT_EQ(continued.cards, whole.cards);
    EXPECT_EQ(continued.tape9, whole.tape9);
    EXPECT_EQ(continued.tape8, whole.tape8);
    const history::CompletionRecord &a = whole.saved, &b = continued.saved;
    EXPECT_EQ(b.failedCycles, a.failedCycles);
    EXPECT_EQ(b.oscillations, a.oscillations);
    EXPECT_EQ(b.cumulativeChange, a.cumulativeChange);
    EXPECT_NE(a.cumulativeChange, 0.0f);
    for (int i = 1; i <= 33; ++i) {
      EXPECT_EQ(b.ICNTADJ(i), a.ICNTADJ(i));
      for (int f = 1; f <= 2; ++f) EXPECT_EQ(b.POINT(i, f), a.POINT(i, f));
    }
    for (int i = 1; i <= 190; ++i)
      for (int f = 1; f <= 2; ++f) EXPECT_EQ(b.IPNTADJ(i, f), a.IPNTADJ(i, f));
  }
}

}  // namespace
}  // namespace korva

namespace korva {
namespace {

// Link 7 of the cycles, with its failure forced: the adjustment of the
// cycle then has no solution.
bool noSolution = false;
void link7WithItsFailureForced(ProblemTables& tables) {
  link7::DC0700(tables);
  if (noSolution) rdb.cracking.failedRms = 1;
}

std::string withAutocra(const std::string& autocra) {
  std::string deck = test::readFile(std::string(KORVA_EXAMPLES_DIR) + "/cracking.dat");
  const size_t at = deck.find("AUTOCRA");
  deck.replace(at, deck.find('\n', at) - at, autocra);
  return deck;
}

// The history tapes of examples/cracking.dat stopped at its limit of cycle
// 6 (the state on fort.9), made once.
const std::pair<Tape, Tape>& cycleSixTapes() {
  static const std::pair<Tape, Tape> kept = [] {
    EXPECT_TRUE(test::loadProblem(withAutocra("AUTOCRA    6  0   10    2  1.0")));
    units::freshTape(8);
    units::freshTape(9);
    DCMN01(test::problem());
    EXPECT_EQ(rcb.status, 0);
    return std::pair<Tape, Tape>{units::tape(8), units::tape(9)};
  }();
  return kept;
}

// Those tapes on units 8 and 9, the completion record holding these counts.
void mountCycleSixTapes(int32_t failedCycles, int32_t oscillations) {
  units::freshTape(8) = cycleSixTapes().first;
  Tape& t = units::freshTape(9);
  t = cycleSixTapes().second;
  t.rewind();
  t.skipFile();
  t.skipFile();
  history::CompletionRecord r;
  ASSERT_EQ(history::readCompletionRecord(t, r), TapeStatus::Ok);
  t.backspace();
  r.failedCycles = failedCycles;
  r.oscillations = oscillations;
  history::writeCompletionRecord(t, r);
  t.rewind();
  units::tape(8).rewind();
}

// The next problem of the engine run in the deck working copy, the engine's
// state as the problems before left it.
void nextProblem(const std::string& deckText) {
  CardUnit& work = units::cards(units::kWorkingCopy);
  work.clear();
  std::istringstream in(deckText);
  for (std::string line; std::getline(in, line);) {
    const Card c = Card::fromLine(line);
    if (c.cols(1, 3) != "*  ") work.write(c);
  }
  work.rewind();
  ASSERT_TRUE(work.read().startsWith("MASTERIO"));
  rdb.cardUnit = units::kWorkingCopy;
  rdb.crackingMode = 0;
  units::listing().clearLines();
}

int listingCount(const std::string& text) {
  const auto l = units::listing().lines();
  return static_cast<int>(
      std::count_if(l.begin(), l.end(), [&](const std::string& s) { return s.find(text) != std::string::npos; }));
}

TEST(CrackingModeWithTheRealLinks, AStopEndsTheProblemAsAFailureNeverAsConvergence) {
  // examples/cracking.dat continued from cycle 6 (it converges at cycle 7
  // when run whole), its completion record holding the counts of a run
  // that came back from cycles without solution.
  const std::string converged = " THE STRESSES IN ALL OF THE CRACKS ARE WITHIN THE PERMITTED TOLARANCE    2.0";
  const std::string failure = " PROBLEM OCCURRED WHILE PROCESSING AUTO-CRACKING ROUTINE  MAIN-03";
  const std::string tooMany =
      " THIS JOB IS BEING TERMINATED AT THE END OF THE  7 CYCLE BECAUSE A SOLUTION WAS NOT OBTAINED ON ANY OF THE LAST "
      "4 CYCLES";
  const std::string oscillating = " THE PROCEDURE SEEMS TO BE OSCILATING IN AND OUT OF THE NO SOLUTION CONDITION.";
  struct Case {
    const char* what;
    int32_t failedCycles, oscillations;  // restored from the completion record
    bool noSolution;                     // cycle 7, the first continued one
    bool afterAConvergedProblem;         // the second cracking problem of the engine run
    std::string message;                 // the stop's message, or none
    int convergedLines, status;
  };
  const Case cases[] = {
      {"four cycles without solution, and the fifth", 4, 0, true, false, tooMany, 0, 1},
      {"a return to a solution, the fourth", 1, 3, false, false, oscillating, 0, 1},
      {"a solution without crack changes", 0, 0, false, false, "", 2, 0},
      {"the fourth return, after a problem that converged", 1, 3, false, true, oscillating, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    (void)cycleSixTapes();
    if (c.afterAConvergedProblem) {
      ASSERT_TRUE(test::loadProblem(withAutocra("AUTOCRA    9  0   10    2  1.0")));
      units::freshTape(8);
      units::freshTape(9);
      DCMN01(test::problem());
      ASSERT_EQ(rcb.status, 0);
      ASSERT_EQ(listingCount(converged), 2);
      ASSERT_EQ(rdb.cracking.convergence, 0);
      nextProblem(withAutocra("AUTOCRA    9  1   10    2  1.0"));
    } else {
      ASSERT_TRUE(test::loadProblem(withAutocra("AUTOCRA    9  1   10    2  1.0")));
    }
    mountCycleSixTapes(c.failedCycles, c.oscillations);
    noSolution = c.noSolution;
    crackingLinks().cycle[3] = link7WithItsFailureForced;
    DCMN01(test::problem());
    restoreCrackingLinks();
    EXPECT_EQ(rcb.status, c.status);
    EXPECT_EQ(listingCount("THIS RUN WILL BE CONTINUED USING DATA GENERATED DURING CYCLE  6 FROM DRIVE  9"), 1);
    EXPECT_EQ(listingCount(converged), c.convergedLines);
    EXPECT_EQ(listingCount(failure), c.status);
    EXPECT_EQ(listingCount(" THIS PROBLEM OCCURRED DURING AN AUTO-CRACKING OPERATION"), c.status);
    EXPECT_EQ(listingCount("THIS JOB IS BEING TERMINATED"), c.message.empty() ? 0 : 1);
    if (!c.message.empty()) {
      EXPECT_EQ(listingCount(c.message), 1);
    }
    // One pass of cycle 7, and its final recycle when it converged; no
    // cycle after it, no history tape.
    EXPECT_EQ(listingCount("MAX-MIN CANTILEVER STRESSES"), c.convergedLines == 2 ? 2 : 1);
    EXPECT_EQ(listingCount("CRACK LOCATIONS AND DEPTHS RESULTING FROM CYCLE  8"), 0);
    EXPECT_EQ(listingCount("CRACK DATA IS BEING RETAINED"), 0);
  }
  noSolution = false;
}

// What the cycles' links 7 and 8 are made to give, in the cycle of this
// number (and in its final recycle, which bears the same number).
struct Forced {
  int failAt = 0;        // link 7's adjustment fails its limit test
  int deflectionAt = 0;  // link 7's largest radial deflection, times `times`
  float times = 1.0f;
  int stressAt = 0;  // link 8's first cantilever stress upstream beyond its field
};
Forced forced;
void forcedLink7(ProblemTables& tables) {
  link7::DC0700(tables);
  if (rdb.cracking.cycle == forced.failAt) rdb.cracking.failedRms += 1;
  if (rdb.cracking.cycle == forced.deflectionAt) tables.deflectionMaxima.DELMX(2, 1) *= forced.times;
}
void forcedLink8(ProblemTables& tables) {
  link8::DC0800(tables);
  if (rdb.cracking.cycle == forced.stressAt) tables.st.CSUS(1) = -1.5e7f;  // -104,167 psi
}

// The lines that tell how each cycle ended and how the cycles ended.
std::vector<std::string> outcomeLines() {
  std::vector<std::string> v;
  for (const std::string& l : units::listing().lines())
    for (const char* what : {"A SOLUTION WAS NOT OBTAINED", "ARE BEYOND ANY DAM", "TOLARANCE", "NET CHANGE RULE",
                             "THIS JOB IS BEING TERMINATED", "MAIN-03", "MAXIMUM NUMBER OF CYCLES"})
      if (l.find(what) != std::string::npos) {
        const size_t a = l.find_first_not_of(' ');
        v.push_back(l.substr(a, l.find_last_not_of(' ') - a + 1));
        break;
      }
  return v;
}

// examples/cracking.dat with these cards in place of its own.
std::string crackingDeck(const std::vector<std::pair<std::string, std::string>>& cards) {
  std::string deck = test::readFile(std::string(KORVA_EXAMPLES_DIR) + "/cracking.dat");
  for (const auto& [from, to] : cards) {
    const size_t at = deck.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) deck.replace(at, deck.find('\n', at) - at, to);
  }
  return deck;
}

TEST(CrackingModeWithTheRealLinks, ACycleWithoutASolutionNeverEndsTheCyclesAndEachEndingSaysItsRule) {
  const std::string unsolved = "A SOLUTION WAS NOT OBTAINED DURING CYCLE";
  const std::string halved = " ALL CRACK DEPTHS WILL BE REDUCED BY ONE HALF";
  const std::string tolerance = "THE STRESSES IN ALL OF THE CRACKS ARE WITHIN THE PERMITTED TOLARANCE    2.0";
  const std::string failure = "PROBLEM OCCURRED WHILE PROCESSING AUTO-CRACKING ROUTINE  MAIN-03";
  const std::pair<std::string, std::string> noCrack{"AUTOCRA", "AUTOCRA    9  0  999    2  1.0"};
  const std::pair<std::string, std::string> softDam{"3   0     3111010000000",
                                                    "3   0     3111010000000    0.100 0.2005.600 150.000  0.100 0.250"};
  const std::pair<std::string, std::string> netChangeDigit{"1  10 ", "1  10      1  1          1"};
  struct Case {
    const char* what;
    std::string deck;
    Forced forced;
    std::vector<std::string> lines;
    int status;
  };
  const Case cases[] = {
      {"both moduli at 0.1: the twist adjustment of every cycle fails, no crack forms",
       crackingDeck({noCrack, softDam}),
       {},
       {unsolved + "  1" + halved, unsolved + "  2" + halved, unsolved + "  3" + halved, unsolved + "  4" + halved,
        "THIS JOB IS BEING TERMINATED AT THE END OF THE  5 CYCLE BECAUSE A SOLUTION WAS NOT OBTAINED ON ANY OF THE "
        "LAST 4 CYCLES",
        failure},
       1},
      {"a failed adjustment in cycle 1 of a dam without cracks",
       crackingDeck({noCrack}),
       {1},
       {unsolved + "  1" + halved, tolerance, tolerance},
       0},
      {"a cycle whose deflection jumps past three times the uncracked dam's",
       crackingDeck({}),
       {0, 3, 3.5f},
       {"THE RESULTS OF CYCLE  3 ARE BEYOND ANY DAM: THE LARGEST RADIAL DEFLECTION  -0.109 FT IS OVER THREE TIMES THE "
        "UNCRACKED DAM'S  -0.030 FT.",
        unsolved + "  3" + halved, tolerance, tolerance},
       0},
      // Cycle 3 deflects 1.026 times as much as cycle 1: made 2.95 times.
      {"a deflection 2.95 times the uncracked dam's is a dam's",
       crackingDeck({}),
       {0, 3, 2.87f},
       {tolerance, tolerance},
       0},
      {"a cantilever stress beyond its field",
       crackingDeck({}),
       {0, 0, 1.0f, 2},
       {"THE RESULTS OF CYCLE  2 ARE BEYOND ANY DAM: A CANTILEVER STRESS AT ELEVATION 1200.00 -0.1042E+06 PSI DOES NOT "
        "FIT ITS FIELD.",
        unsolved + "  2" + halved, tolerance, tolerance},
       0},
      {"the net change rule with a point still outside the tolerance",
       crackingDeck({netChangeDigit}),
       {},
       {"THE CYCLES END BY THE NET CHANGE RULE: THE CRACK DEPTHS OF CYCLE  6 CHANGED BY LESS THAN 1 PER CENT OF THEIR "
        "TOTAL CHANGE,",
        "BUT THE STRESSES AT   1 CRACK POINT ARE NOT WITHIN THE PERMITTED TOLARANCE    2.0", tolerance},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(test::loadProblem(c.deck));
    units::freshTape(8);
    units::freshTape(9);
    forced = c.forced;
    crackingLinks().cycle[3] = forcedLink7;
    crackingLinks().cycle[4] = forcedLink8;
    DCMN01(test::problem());
    restoreCrackingLinks();
    EXPECT_EQ(rcb.status, c.status);
    EXPECT_EQ(outcomeLines(), c.lines);
  }
  forced = {};
}

}  // namespace
}  // namespace korva
