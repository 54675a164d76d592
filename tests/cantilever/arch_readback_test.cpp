// The read-back of the arch part: where the unit-load tape stands after
// it, the condition tables it fills, and its refusal of a tape that ends
// before a job's end-of-job trailer.
#include <gtest/gtest.h>

#include <vector>

#include "cantilever/link3_steps.h"
#include "cantilever_fixtures.h"
#include "tapes/unit_load_tape.h"

using namespace korva;
using namespace korva::link3;
using namespace korva::link3::fixtures;

namespace {

struct Job {
  int32_t problem;
  int arches;    // arch records written
  int32_t noat;  // the header's arch count, omitted arches counted
  bool trailer;  // the end-of-job and totals trailers are written
  int32_t itemp3;
};

// One arch job on unit 4: header, per arch an arch record with one load,
// the trailers; a skipped job is its header alone.
void writeJob(Tape& t, const Job& j) {
  ultape::JobHeader h;
  h.ICK414.fill(ultape::kJobIdWord);
  h.problem = j.problem;
  h.damnam.set("CONDITION DAM");
  h.study.set("ST");
  h.caseNumber = 7;
  h.noat = j.noat;
  h.grtel = 1287.0f;
  h.wsel = 1300.0f;
  h.tofcon = 1328.0f;
  ultape::writeJobHeader(t, h);
  if (j.problem == 9999 || j.problem == 9898) return;
  for (int a = 1; a <= j.arches; ++a) {
    ultape::ArchRecord r;
    r.arch = a;
    r.NLOAD = 1;
    r.NPL = 3;
    ASSERT_TRUE(ultape::writeArchRecord(t, r, true));
    ultape::writeLoadHeader(t, ultape::LoadHeader{3, 0, 1, 0.0f});
    ultape::LoadData d;
    ASSERT_TRUE(ultape::writeLoadData(t, d, 3, 0, true));
  }
  if (!j.trailer) return;
  ultape::writeEndOfJob(t, ultape::EndOfJob{});
  ultape::Totals s;
  s.itemp2 = 1;
  s.itemp3 = j.itemp3;
  s.trouble = 2;
  for (int k = 1; k <= ultape::kTotalsSlots; ++k) {
    s.STL02(k) = 1.0f * static_cast<float>(k);
    s.STL03(k) = -0.5f * static_cast<float>(k);
  }
  ultape::writeTotals(t, s);
}

}  // namespace

class ArchReadBack : public Link3Test {};

TEST_F(ArchReadBack, PassesOverEveryJobAndKeepsTheConditions) {
  struct Case {
    const char* name;
    std::vector<Job> jobs;
    int32_t conditions;
    bool ok;
    size_t position;  // where the tape stands: the records read
    std::vector<int32_t> skip;
  };
  const Case cases[] = {
      {"one job", {{1, 2, 2, true, 0}}, 0, true, 9, {0, 0}},
      {"a main job and two conditions, the first skipped",
       {{1, 2, 2, true, 0}, {9999, 0, 2, false, 0}, {3, 2, 2, true, 1}},
       2,
       true,
       19,
       {0, 1, 0}},
      {"a condition with an omitted arch", {{1, 2, 3, true, 0}, {4, 1, 3, true, 1}}, 1, true, 15, {1, 0}},
      {"the main job without its trailer", {{1, 2, 2, false, 0}}, 0, false, 7, {}},
      {"a condition without its trailer", {{1, 1, 1, true, 0}, {5, 1, 1, false, 0}}, 1, false, 10, {}},
      {"a condition missing altogether", {{1, 1, 1, true, 0}}, 1, false, 6, {}},
  };
  for (const Case& c : cases) {
    start();
    // What an earlier problem left in the tables.
    w.cond.IQSKIP.fill(1);
    Tape& t = units::tape(4);
    for (const Job& j : c.jobs) writeJob(t, j);
    t.rewind();
    MLTLDS = c.conditions;
    w.prob.archCount = 2;
    rcb.reason = 0;
    EXPECT_EQ(readBackArchPart(w), c.ok) << c.name;
    EXPECT_EQ(t.position(), c.position) << c.name;
    if (!c.ok) {
      EXPECT_EQ(rcb.reason, 31) << c.name;
      EXPECT_TRUE(listed("THE 99999 RECORD WAS NOT FOUND")) << c.name;
      continue;
    }
    for (size_t j = 1; j <= c.skip.size(); ++j) EXPECT_EQ(w.cond.IQSKIP((int)j), c.skip[j - 1]) << c.name << " " << j;
  }
}

TEST_F(ArchReadBack, TakesEachConditionsValuesFromItsHeaderAndTotals) {
  start();
  Tape& t = units::tape(4);
  writeJob(t, {1, 2, 2, true, 0});
  writeJob(t, {9898, 0, 2, false, 0});
  writeJob(t, {12, 3, 3, true, 1});
  t.rewind();
  MLTLDS = 2;
  IPRTC3(39) = 1;
  ASSERT_TRUE(readBackArchPart(w));
  EXPECT_EQ(w.cond.header(1).problem, 9898);
  EXPECT_EQ(w.cond.header(2).problem, 12);
  EXPECT_EQ(w.cond.header(2).caseNumber, 7);
  EXPECT_EQ(text(w.cond.header(2).study), "ST  ");
  EXPECT_EQ(w.cond.header(2).grtel, 1287.0f);
  EXPECT_EQ(w.cond.header(2).wsel, 1300.0f);
  EXPECT_EQ(w.cond.header(2).tofcon, 1328.0f);
  EXPECT_EQ(w.cond.IQTEMP(1, 2), 1);
  EXPECT_EQ(w.cond.IQTEMP(2, 2), 1);
  EXPECT_EQ(w.cond.IQTRBL(2), 2);
  EXPECT_EQ(w.cond.QTL02(3, 2), 3.0f);
  EXPECT_EQ(w.cond.QTL03(16, 2), -8.0f);
  // The listing of the last condition: its three uniform and three linear
  // temperature loads on one line.
  EXPECT_TRUE(listed("DATA FOR ADDITIONAL LOADING CONDITION NUMBER   2"));
  EXPECT_TRUE(listed("          1.0    2.0    3.0   -0.5   -1.0   -1.5"));
}
