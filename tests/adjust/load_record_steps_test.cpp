// Record 1 of the adjusted-load tape through the steps that rewrite it:
// each keeps the blocks it does not own bit for bit, and each refuses a
// record 1 that is not there as written.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "adjust_fixtures.h"

namespace korva::link7 {
namespace {

using namespace fixtures;

bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A record 1 whose every value is distinct and not one a step computes.
adjtape::LoadRecord1 marked() {
  adjtape::LoadRecord1 r;
  for (int p = 1; p <= kMaxPoints; ++p) {
    r.twistMoments(p) = 1.0e3f + (float)p / 7.0f;
    r.twistDeflections(p) = 2.0e-6f + (float)p / 3.0e7f;
    r.radialDeflections(p) = 3.0e-4f - (float)p / 1.1e7f;
    r.bendingMoments(p) = -4.0e5f + (float)p / 0.3f;
  }
  return r;
}

// The cycle on a work value of its own up to just before the step of type
// t (4: the rate-of-change step), the node tables of the run control record
// in the problem's tables of the test program.
std::unique_ptr<Work> upTo(int t) {
  prepare(fiveColumnDam());
  NodeTables& nodes = test::problem().nodes;
  auto w = std::make_unique<Work>();
  startSteps(w->c7, nodes);
  solveType(*w, kRadial);
  DM0710(w->c7, nodes);
  solveType(*w, kTangential);
  if (t == kTangential) return w;
  DM0711(w->c7, nodes);
  solveType(*w, kTwist);
  if (t == kTwist) return w;
  DM0712(w->c7, nodes);
  return w;
}

TEST(LoadRecordSteps, EachStepKeepsTheBlocksItDoesNotOwn) {
  struct Case {
    int step;
    bool keeps[4];  // blocks 1 to 4
    void (*run)(Link7Common&, const NodeTables&);
  };
  for (const Case& c : {Case{2, {false, false, true, true}, DM0711}, Case{3, {false, true, true, true}, DM0712},
                        Case{4, {true, true, false, false}, DM0713}}) {
    SCOPED_TRACE(c.step);
    const auto w = upTo(c.step);
    const adjtape::LoadRecord1 before = c.step == 4 ? loadRecord1() : marked();
    if (c.step != 4) writeLoadRecord1(before);
    c.run(w->c7, test::problem().nodes);
    ASSERT_EQ(rcb.status, 0);
    const adjtape::LoadRecord1 after = loadRecord1();
    const FArray<float, kMaxPoints>* b[4] = {&before.twistMoments, &before.twistDeflections, &before.radialDeflections,
                                             &before.bendingMoments};
    const FArray<float, kMaxPoints>* a[4] = {&after.twistMoments, &after.twistDeflections, &after.radialDeflections,
                                             &after.bendingMoments};
    for (int k = 0; k < 4; ++k) {
      int same = 0;
      for (int p = 1; p <= (int32_t)runwords::IDXM1; ++p) same += sameBits((*a[k])(p), (*b[k])(p));
      if (c.keeps[k]) {
        EXPECT_EQ(same, (int32_t)runwords::IDXM1) << "block " << k + 1;
      } else {
        EXPECT_LT(same, (int32_t)runwords::IDXM1) << "block " << k + 1;
      }
    }
    Tape& l2 = units::tape(3);
    EXPECT_EQ(l2.records(), 1u);
  }
}

TEST(LoadRecordSteps, ARecordOneOutOfPlaceStopsTheStep) {
  struct Case {
    int step;  // 2 tangential, 3 twist, 4 rate of change, 5 comparison
    std::function<void(Work&)> run;
    const char* line;
  };
  ProblemTables& tables = test::problem();
  auto step = [&](void (*dm)(Link7Common&, const NodeTables&)) {
    return [dm, &tables](Work& w) { dm(w.c7, tables.nodes); };
  };
  auto compare = [&](Work& w) {
    float none = 0.0f;
    DM0714(w, tables.nodes, tables.deflectionMaxima, rdb.cracking, none, true);
  };
  for (const Case& c : {Case{2, step(DM0711), " JOB TERMINATED BECAUSE RECORD   2 WAS READ INSTEAD OF   1"},
                        Case{3, step(DM0712), " JOB TERMINATED BECAUSE RECORD   2,WAS READ INSTEAD OF   1 IN SR 7-12."},
                        Case{4, step(DM0713), " JOB TERMINATED BECAUSE RECORD   2 WAS READ INSTEAD OF   1 IN SR 7-13."},
                        Case{5, compare, " JOB TERMINATED BECAUSE RECORD   2 WAS READ INSTEAD OF   1 IN SR 7-14."}}) {
    SCOPED_TRACE(c.step);
    const auto w = upTo(c.step == 5 ? kTangential : c.step);
    if (c.step == 5) DM0711(w->c7, tables.nodes);
    adjtape::LoadRecord1 r = loadRecord1();
    r.number = 2;
    writeLoadRecord1(r);
    const auto srhm = w->c7.SRHM;
    units::listing().clearLines();
    c.run(*w);
    EXPECT_EQ(rcb.status, 1);
    ASSERT_FALSE(units::listing().lines().empty());
    EXPECT_EQ(units::listing().lines().back(), c.line);
    // The twist step refuses before it changes anything.
    if (c.step == 3) {
      for (int e = 1; e <= (int32_t)runwords::NEQUS; ++e) EXPECT_EQ(w->c7.SRHM(e, 2), srhm(e, 2));
    }
  }
  // A record 1 cut short is refused the same way.
  const auto w = upTo(kTwist);
  Tape& l2 = units::tape(3);
  l2.clear();
  l2.write(RecordOut().i(1).r(0.0f));
  l2.rewind();
  DM0712(w->c7, tables.nodes);
  EXPECT_EQ(rcb.status, 1);
  EXPECT_EQ(units::listing().lines().back(),
            " JOB TERMINATED BECAUSE RECORD   1 OF THE ADJUSTED-LOAD TAPE IS SHORT IN SR 7-12.");
}

}  // namespace
}  // namespace korva::link7
