// The engine's resets, on the run control block and the run driver block:
// after the example's whole chain and the words of a cracking problem's
// cycles, the reset at a problem's start puts them back at program start
// but for the words the entry sets once for the run; the reset at the
// engine's start puts those back too. The tables that pass between links
// are made anew for each problem, clean whatever the last one left.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "common/page_control.h"
#include "common/problem_tables.h"
#include "common/run_control.h"
#include "run/engine_reset.h"
#include "run/link_chain.h"
#include "test_support.h"

using namespace korva;

namespace {

// Every byte of the object zero: the value of a word, table or text at
// program start.
template <class T>
bool zero(const T& x) {
  const auto* b = reinterpret_cast<const unsigned char*>(&x);
  return std::all_of(b, b + sizeof x, [](unsigned char c) { return c == 0; });
}

// The entry's words, then the example through the whole chain (into the
// tables given) and the words of a cracking problem's cycles: something
// left in every word the resets clear, and in every table.
void runTheExample(ProblemTables& t) {
  ASSERT_TRUE(test::loadExampleProblem());
  rcb.ucost = 0.25f;
  rdb.listingUnit = 96;
  DCMN07(2, t);
  ASSERT_NE(rcb.problem, 9898);
  // The links write the day's date; a date set after them shows what the
  // reset keeps, whatever the day.
  rcb.runDate.set("27-DEC-26");
  rdb.crackingMode = 1;
  rdb.cracking.cycle = 3;
  rdb.cracking.convergence = 1;
  rdb.historyUnits(1) = 8;
  t.cycle.run.cycleTimeTotal = 2.5f;
  t.cycle.carried.ORIGT(1) = 60.0f;
  t.cycle.carried.uncrackedKept = 1;
  t.cycle.carried.POINT(20, 1) = 1100.0f;
  t.cycle.carried.cumulativeChange = 4.0f;
  t.shared.LOASHA(4, 9).set("E.  ");
  // Lines counted on the last page.
  DPAGE(5);
  ASSERT_EQ(rcb.reason, 99);  // link 7's last cycle
  ASSERT_NE(rcb.link, 0);
  ASSERT_FALSE(zero(rcb.damnam));
  ASSERT_FALSE(zero(rcb.prognm));
  ASSERT_NE(rcb.page, 0);
  ASSERT_FALSE(zero(rcb.mio));
  ASSERT_NE(rcb.ec, 0.0f);
  ASSERT_NE(runwords::IOUT, 0);
  ASSERT_NE(static_cast<float>(runwords::WSEL), 0.0f);
  ASSERT_NE(rcb.l1, 0);
  ASSERT_NE(rdb.clockStart, 0.0f);
  ASSERT_FALSE(zero(t.shared));
  ASSERT_FALSE(zero(t.nodes.NODEA));
  ASSERT_FALSE(zero(t.st.ZT));
  ASSERT_FALSE(zero(t.st.PSUSP1));
  ASSERT_FALSE(zero(t.crackSections.DE));
  ASSERT_FALSE(zero(t.deflectionMaxima.DELMX));
  ASSERT_NE(dpageLineCount(), 0);
}

// What the first problem of a run starts with, the entry's words aside.
void expectProblemStart() {
  EXPECT_EQ(rcb.problem, 0);
  EXPECT_TRUE(zero(rcb.damnam));
  EXPECT_TRUE(zero(rcb.prognm));
  EXPECT_TRUE(zero(rcb.study));
  EXPECT_EQ(rcb.caseNumber, 0);
  EXPECT_EQ(rcb.link, 0);
  EXPECT_EQ(rcb.status, 0);
  EXPECT_EQ(rcb.reason, 0);
  EXPECT_EQ(rcb.page, 0);
  EXPECT_TRUE(zero(rcb.mio));  // MIO(32..40) and link 1's MAINIO among them
  EXPECT_TRUE(zero(rcb.icomm));
  EXPECT_TRUE(zero(rcb.comm));
  EXPECT_TRUE(zero(rcb.words));
  EXPECT_EQ(rcb.ec, 0.0f);
  EXPECT_EQ(rcb.isym, 0);
  EXPECT_EQ(rcb.l1, 0);
  EXPECT_TRUE(zero(rdb.cracking));
  EXPECT_EQ(rdb.crackingMode, 0);
  EXPECT_TRUE(zero(rdb.io));
  EXPECT_TRUE(zero(rdb.historyUnits));
  EXPECT_EQ(dpageLineCount(), 0);
}

// The tables of a problem as the problem loop makes them: link 1's shared
// words zero, its shape and load description blank, every other table and
// the crack cycle state zero.
void expectCleanTables(const ProblemTables& t) {
  const SharedWords start;
  EXPECT_EQ(std::memcmp(&t.shared, &start, sizeof t.shared), 0);
  EXPECT_EQ(text(t.shared.LOASHA(4, 9)), "    ");
  EXPECT_TRUE(zero(t.nodes));
  EXPECT_TRUE(zero(t.TLINK));
  EXPECT_TRUE(zero(t.st.ZT));
  EXPECT_TRUE(zero(t.st.SCLD));
  EXPECT_TRUE(zero(t.st.PSUSP1));
  EXPECT_TRUE(zero(t.crackSections));
  EXPECT_TRUE(zero(t.deflectionMaxima));
  EXPECT_TRUE(zero(t.cycle));
}

}  // namespace

TEST(EngineReset, AProblemStartsAsTheFirstProblemOfTheRun) {
  ASSERT_NO_FATAL_FAILURE(runTheExample(test::problem()));
  const RunDriverBlock before = rdb;
  resetProblemData();
  // The words the entry sets once for the run, and the clocks.
  EXPECT_EQ(text(rcb.runDate), "27-DEC-26   ");
  EXPECT_EQ(text(rcb.versionDate), "02/20/76    ");
  EXPECT_EQ(rcb.version, 4.3f);
  EXPECT_EQ(rcb.ucost, 0.25f);
  EXPECT_EQ(rdb.listingUnit, 96);
  EXPECT_EQ(rdb.clockStart, before.clockStart);
  EXPECT_EQ(rdb.clockLap, before.clockLap);
  expectProblemStart();
}

TEST(EngineReset, TheEngineStartsWithEverythingAtZero) {
  ASSERT_NO_FATAL_FAILURE(runTheExample(test::problem()));
  resetEngineData();
  EXPECT_TRUE(zero(rcb.runDate));
  EXPECT_TRUE(zero(rcb.versionDate));
  EXPECT_EQ(rcb.version, 0.0f);
  EXPECT_EQ(rcb.ucost, 0.0f);
  EXPECT_EQ(rdb.listingUnit, 0);
  EXPECT_EQ(rdb.clockStart, 0.0f);
  expectProblemStart();
}

// The value of one problem is freed at its end and the next one's made as
// the problem loop makes it: clean, though it may take the same storage.
TEST(EngineReset, EachProblemMakesItsTablesClean) {
  auto last = std::make_unique<ProblemTables>();
  ASSERT_NO_FATAL_FAILURE(runTheExample(*last));
  last.reset();
  const auto next = std::make_unique<ProblemTables>();
  expectCleanTables(*next);
}
