// Link 10's driver: control card 1-10, the uncracked section tables of the
// first cracking cycle, and the order of its steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/crack_sections.h"
#include "common/page_control.h"
#include "crack/crack_fixtures.h"
#include "crack/link10_driver.h"
#include "tapes/crack_history_tape.h"

namespace korva::link10 {
namespace {

using namespace fixtures;

// DC1000 on the three-arch dam with the given cards after a page that link
// 8 has begun.
void runLink(const std::vector<std::string>& cards) {
  ProblemTables& dam = threeArchDam();
  workingCopy(cards);
  DPAGE(5);
  DC1000(dam);
}

struct CardCase {
  const char* name;
  std::vector<std::string> cards;
  int32_t problem;                   // after the link
  std::vector<std::string> inOrder;  // texts the listing holds, in this order
  std::vector<std::string> absent;   // texts it does not hold
};

TEST(CrackDriver, ControlCard) {
  const std::string time = " TIME REQUIRED FOR THE STRESS ANALIZER PROGRAM";
  const std::string format =
      " THE FORMAT NUMBER WAS NOT PUNCHED CORRECTLY IN COL.1- IT SHOULD HAVE BEEN -1-, THE PROGRAM RECEIVED";
  const std::string link =
      " THE LINK NUMBER WAS NOT PUNCHED CORRECTLY INCOLS.4-5- IT SHOULD HAVE BEEN -10-, THE PROGRAM RECEIVED ,";
  const CardCase cases[] = {
      {"the front end's card",
       {"1  10      1             1"},
       7,
       {"MAX-MIN ARCH STRESSES", "MAX-MIN CANTILEVER STRESSES", "MAX-MIN PRINCIPAL STRESSES", time},
       {"CRACK", "ORIGINAL"}},
      {"all digits zero", {"1  10"}, 7, {"STRESS ANALIZER PROGRAM", time}, {"MAX-MIN"}},
      {"column 1 holds 2", {"2  10      1             1"}, 9898, {format + " 2"}, {time, "MAX-MIN", "LINK NUMBER"}},
      {"link field 9", {"1   9      1             1"}, 9898, {link + "  9"}, {time, "MAX-MIN"}},
      {"a blank link field", {"1          1             1"}, 9898, {link + "  0"}, {time}},
      {"no card before the end of the problem", {"*END"}, 9898, {format + " 0"}, {time}},
      {"digit 1 without a cycle card: cycle 0 finds no history, the summaries still print",
       {"1  10     11"},
       9898,
       {" CYCLE  0 NEEDS THE HISTORY RECORD OF THE CYCLE BEFORE, WHICH IS MISSING ON fort.8. THE PROBLEM IS ABANDONED.",
        "MAX-MIN CANTILEVER STRESSES", time},
       {"MAX-MIN ARCH STRESSES", "CRACK LOCATIONS"}},
  };
  for (const CardCase& c : cases) {
    SCOPED_TRACE(c.name);
    runLink(c.cards);
    EXPECT_EQ(rcb.problem, c.problem);
    int at = 0;
    for (const std::string& t : c.inOrder) {
      const int k = find(t, at);
      EXPECT_GE(k, 0) << "missing or out of order: " << t;
      if (k >= 0) at = k + 1;
    }
    for (const std::string& t : c.absent) EXPECT_EQ(find(t), -1) << "unexpected: " << t;
  }
  // The digits-zero run: a new page, then only the time line.
  runLink({"1  10"});
  const int header = find("STRESS ANALIZER PROGRAM");
  ASSERT_GE(header, 1);
  EXPECT_EQ(line(header - 1), "1");
  EXPECT_EQ(static_cast<int>(listing().size()), header + 3 + 1 + 2 + 1);
  // An end card met instead of card 1-10 stays for the run driver.
  runLink({"*END"});
  EXPECT_TRUE(units::cards(units::kWorkingCopy).read().startsWith("*END"));
}

TEST(CrackDriver, NoStressTablesInMemory) {
  // Link 10 chosen on a problem that did not run link 8: the counts are 0.
  test::resetEngine();
  rcb.problem = 7;
  workingCopy({"1  10      1             1"});
  DC1000(test::problem());
  EXPECT_EQ(rcb.problem, 9898);
  EXPECT_GE(find(" LINK 10 FINDS NO STRESS TABLES OF A DAM IN MEMORY (LINK 8 HAS NOT RUN). THE PROBLEM IS ABANDONED."),
            0);
  EXPECT_EQ(find("MAX-MIN"), -1);
}

TEST(CrackDriver, UncrackedTablesAtTheFirstCycleOfTheCrackingMode) {
  for (const bool first : {true, false}) {
    SCOPED_TRACE(first ? "cycle 1 in the cracking mode" : "cycle 2");
    ProblemTables& dam = threeArchDam();
    rdb.crackingMode = 1;
    rdb.cracking.cycle = first ? 1 : 2;
    dam.crackSections.ZMCNWGT(20, 2) = -2.5e6f;
    dam.cycle.carried.ORIGT(6) = 1.0f;  // an earlier keep
    // Under the cracking-mode flag every pass is a cracking cycle (digit 1),
    // numbered by the run driver (digit 12 not taken: no cycle card read).
    units::freshTape(8);
    units::freshTape(9);
    if (!first) {
      history::HistoryRecord cycle1;
      cycle1.cycle = 1;
      history::writeHistoryRecord(units::tape(8), cycle1, IDXM1);
      units::tape(8).endfile();
      units::tape(8).rewind();
    }
    CardUnit& recycle = units::cards(11);
    recycle.write(Card::fromLine(controlCard({12})));
    recycle.rewind();
    DPAGE(5);
    Work w;
    runOnFreshWork(w, dam);
    EXPECT_EQ(rcb.problem, 7);
    EXPECT_EQ(rdb.cracking.cycle, first ? 1 : 2);
    EXPECT_GE(find(std::string("CRACK LOCATIONS AND DEPTHS RESULTING FROM CYCLE") + (first ? "  1" : "  2")), 0);
    if (first) {
      // The crown's top node: thickness 20 ft, centre of gravity 10 ft.
      EXPECT_EQ(dam.cycle.carried.ORIGT(6), 20.0f);
      EXPECT_EQ(dam.cycle.carried.ORIGLG(6), 10.0f);
      EXPECT_EQ(w.crack.ORIGMC(20, 2), -2.5e6f);
      const int t = find("CANTILEVER  20", find("ORIGINAL CANTILEVER THICKNESSES"));
      EXPECT_EQ(line(t + 3), std::string(50, ' ') + " 1000.00" + std::string(14, ' ') + "   20.00");
      const int m = find("CANTILEVER  20", find("ORIGINAL MOMENT DUE TO CONCRETE AND TOTAL MOMENT BEFORE CRACKING"));
      EXPECT_EQ(line(m + 4), std::string(31, ' ') + "  900.00" + std::string(12, ' ') + " -0.25000000E+07" +
                                 std::string(12, ' ') + "  0.00000000E+00");
    } else {
      EXPECT_EQ(dam.cycle.carried.ORIGT(6), 1.0f);
      EXPECT_EQ(dam.cycle.carried.ORIGLG(6), 0.0f);
      EXPECT_EQ(find("ORIGINAL"), -1);
    }
  }
}

}  // namespace
}  // namespace korva::link10
