// The example deck run by the engine as each analysis type: the radial (2)
// and temperature-only (0) analyses run to link 8's stress tables and link
// 10's summaries as the complete adjustment (3) does; the crown adjustment
// (1) is still refused by link 5 with its own message, and no stress page
// follows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "front_end_reader.h"
#include "test_support.h"

namespace korva::link8 {
namespace {

int count(const std::vector<std::string>& lines, const std::string& text) {
  int n = 0;
  for (const std::string& l : lines) n += l.find(text) != std::string::npos;
  return n;
}

TEST(AnalysisTypes, TheExampleRunsToStressesAsTypes0And2AndIsRefusedAsType1) {
  const std::string note =
      ": NO TANGENTIAL OR TWIST LOADS; THE FORCES AND STRESSES INCLUDE THE RADIAL AND INITIAL LOADS ALONE";
  struct Case {
    int type;
    bool stresses;
  } cases[] = {{3, true}, {2, true}, {0, true}, {1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("analysis type " + std::to_string(c.type));
    const test::EngineRun r = test::runEngine(test::withAnalysisType(test::exampleDeck(), c.type));
    EXPECT_EQ(r.status, 0);
    const std::vector<std::string> listing = test::splitLines(r.listing);
    EXPECT_EQ(count(listing, "JOB TERMINATED"), c.stresses ? 0 : 1);
    EXPECT_EQ(count(listing, "IANAL= 1WHICH INDICATES A CROWN ADJUSTMENT."), c.type == 1 ? 1 : 0);
    const bool stressPages = count(listing, "LINK  8- *       STRESS PROGRAM") > 0;
    EXPECT_EQ(stressPages, c.stresses);
    EXPECT_EQ(count(listing, "MAX-MIN ARCH STRESSES") > 0, c.stresses);
    EXPECT_EQ(count(listing, " ANALYSIS TYPE " + std::to_string(c.type) + note), c.type == 0 || c.type == 2 ? 1 : 0);
    if (!c.stresses) continue;
    // The front end reads the cantilever principal stresses of every type.
    const frontend::PrincipalSection s = frontend::readPrincipalSection(test::splitLines(r.plot));
    EXPECT_TRUE(s.found);
    EXPECT_FALSE(s.failed) << s.failure;
    EXPECT_FALSE(s.byCantilever.empty());
  }
}

}  // namespace
}  // namespace korva::link8
