// The engine's reset: after a run of the example through links 1 and 4,
// every link's common data and common/'s tables are back at program start.
// The reset at each problem's start: after the example's whole chain, the
// run control block, the run driver block and the tables that pass between
// links are back at program start but for the words the entry sets once.
#include <gtest/gtest.h>

#include <algorithm>

#include "arch/link4_common.h"
#include "arch/link4_driver.h"
#include "common/crack_sections.h"
#include "common/deflection_maxima.h"
#include "common/node_tables.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/stress_tables.h"
#include "crack/crack_state.h"
#include "geometry/link1_common.h"
#include "geometry/link1_driver.h"
#include "run/cracking_mode.h"
#include "run/engine_reset.h"
#include "run/link_chain.h"
#include "test_support.h"

using namespace korva;

TEST(EngineReset, EveryLinksDataIsBackAtProgramStart) {
  ASSERT_TRUE(test::loadExampleProblem());
  link1::DCGEO3();
  ASSERT_NE(rcb.problem, 9898);
  link4::DC0400();
  ASSERT_NE(rcb.problem, 9898);
  // The run left something in every area the reset must clear.
  ASSERT_NE(link1::arches.NELEV, 0);
  ASSERT_NE(link1::layout.NCTO, 0);
  ASSERT_NE(link1::lines.elementCount, 0);
  ASSERT_NE(link1::abut.NPTL, 0);
  ASSERT_NE(link1::foundation.NPTS, 0);
  ASSERT_NE(link1::abutmentConstants.AABUTL(1), 0.0f);
  ASSERT_NE(link1::areas.NAREA, 0);
  ASSERT_NE(link4::stations.NL, 0);
  ASSERT_NE(link4::input.NSECT, 0);
  ASSERT_NE(link4::crown.CMM, 0.0f);
  ASSERT_NE(link4::totalsL.A1T(1), 0.0f);
  ASSERT_NE(link4::summaryL.A1C, 0.0f);
  ASSERT_NE(link4::archctl.IARCH, 0);
  ASSERT_NE(link4::currentLoad.LSTAT, 0.0f);
  ASSERT_NE(static_cast<float>(link4::GRTEL), 0.0f);
  ASSERT_NE(dpageLineCount(), 0);

  resetEngineData();
  EXPECT_EQ(rcb.problem, 0);
  EXPECT_EQ(static_cast<float>(link4::GRTEL), 0.0f);
  EXPECT_EQ(rdb.io(1), 0);
  EXPECT_EQ(dpageLineCount(), 0);
  EXPECT_EQ(nodes.MCTL1(1), 0);
  EXPECT_EQ(link1::arches.NELEV, 0);
  EXPECT_EQ(link1::arches.ELEVS(1), 0.0f);
  EXPECT_EQ(link1::layout.NCTO, 0);
  EXPECT_EQ(link1::layout.NV, 1);  // its declared start
  EXPECT_EQ(link1::lines.elementCount, 0);
  EXPECT_EQ(link1::lines.XT(1), 0.0f);
  EXPECT_EQ(link1::abut.NPTL, 0);
  EXPECT_EQ(link1::abut.ELEVL(1), 0.0f);
  EXPECT_EQ(link1::foundation.NPTS, 0);
  EXPECT_EQ(link1::abutmentConstants.AABUTL(1), 0.0f);
  EXPECT_EQ(link1::areas.NAREA, 0);
  EXPECT_EQ(link1::work.BASSTA, 0.0f);
  EXPECT_EQ(link4::stations.NL, 0);
  EXPECT_EQ(link4::stations.A1L(1), 0.0f);
  EXPECT_EQ(link4::input.NSECT, 0);
  EXPECT_EQ(link4::crown.CMM, 0.0f);
  EXPECT_EQ(link4::totalsL.A1T(1), 0.0f);
  EXPECT_EQ(link4::totalsR.A1T(1), 0.0f);
  EXPECT_EQ(link4::summaryL.A1C, 0.0f);
  EXPECT_EQ(link4::archctl.IARCH, 0);
  EXPECT_EQ(link4::archctl.inputTape, 3);  // its declared start
  EXPECT_EQ(link4::archctl.STL02(1), 0.0f);
  EXPECT_EQ(link4::currentLoad.LSTAT, 0.0f);
  EXPECT_EQ(link4::arcon.PHIM, 0.0f);
}

namespace {

// Every byte of the object zero: the value of a word, table or text at
// program start.
template <class T>
bool zero(const T& x) {
  const auto* b = reinterpret_cast<const unsigned char*>(&x);
  return std::all_of(b, b + sizeof x, [](unsigned char c) { return c == 0; });
}

}  // namespace

TEST(EngineReset, AProblemStartsAsTheFirstProblemOfTheRun) {
  // The entry's words, then the example through the whole chain, and the
  // words of a cracking problem's cycles.
  ASSERT_TRUE(test::loadExampleProblem());
  rcb.runDate.set("27-DEC-26");
  rcb.ucost = 0.25f;
  rdb.listingUnit = 96;
  DCMN07(2);
  ASSERT_NE(rcb.problem, 9898);
  rdb.crackingMode = 1;
  rdb.cracking.cycle = 3;
  rdb.cracking.convergence = 1;
  rdb.historyUnits(1) = 8;
  crackingRun.cycleTimeTotal = 2.5f;
  link10::crack.ORIGT(1) = 60.0f;
  link10::crack.uncrackedKept = 1;
  link10::crack.POINT(20, 1) = 1100.0f;
  link10::crack.cumulativeChange = 4.0f;
  DPAGE(5);  // lines counted on the last page
  // The chain left something in every word and table the reset must clear.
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
  ASSERT_FALSE(zero(shared));
  ASSERT_FALSE(zero(nodes.NODEA));
  ASSERT_FALSE(zero(stresses::st.ZT));
  ASSERT_FALSE(zero(stresses::st.PSUSP1));
  ASSERT_FALSE(zero(crackSections.DE));
  ASSERT_FALSE(zero(deflectionMaxima.DELMX));
  ASSERT_NE(dpageLineCount(), 0);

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
  // Everything else of the blocks as at program start.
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
  // The tables that pass between the links of a problem, and the crack
  // cycle state carried across the cycles of one problem.
  EXPECT_TRUE(zero(shared));
  EXPECT_TRUE(zero(nodes));
  EXPECT_TRUE(zero(TLINK));
  EXPECT_TRUE(zero(stresses::st.ZT));
  EXPECT_TRUE(zero(stresses::st.SCLD));
  EXPECT_TRUE(zero(stresses::st.PSUSP1));
  EXPECT_TRUE(zero(crackSections));
  EXPECT_TRUE(zero(deflectionMaxima));
  EXPECT_TRUE(zero(link10::crack));
  EXPECT_EQ(crackingRun.cycleTimeTotal, 0.0f);
  EXPECT_EQ(text(crackingRun.LOASHA), std::string(144, ' '));
  EXPECT_EQ(dpageLineCount(), 0);
}
