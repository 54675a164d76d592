// The engine's reset: after a run of the example through links 1 and 4,
// every link's common data and common/'s tables are back at program start.
#include <gtest/gtest.h>

#include "arch/link4_common.h"
#include "arch/link4_driver.h"
#include "common/node_tables.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "geometry/link1_common.h"
#include "geometry/link1_driver.h"
#include "run/engine_reset.h"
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
}
