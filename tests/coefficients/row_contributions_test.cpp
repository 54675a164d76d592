// The sharing of a coefficient that belongs to a point without an unknown
// (along the cantilever, to one node, or along the arch), and the print of
// what the parts of a row changed.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "coefficients/link6_common.h"
#include "coefficients/row_contributions.h"
#include "common/node_tables.h"
#include "common/run_control.h"
#include "common/units.h"
#include "link6_fixtures.h"
#include "test_support.h"

using namespace korva;

namespace {

// Cantilever 13 with nodes 7 and 9 at elevations 100 and 90 above its base
// at 85 (points 4 to 6 of the packed tables); arch 2 side 1 with the nodes
// 11 and 12 at lengths 0, 4 and 12 along it.
class RowContributions : public link6::test::Link6Test {
 protected:
  link6::Work& layout(int32_t nodesOfCantilever);
};

link6::Work& RowContributions::layout(int32_t nodesOfCantilever) {
  link6::Work& w = start();
  NodeTables& n = tables().nodes;
  runwords::NEQUS = 20;
  n.MCTL1(13) = 3;
  n.NODEC(1, 13) = nodesOfCantilever;
  if (nodesOfCantilever == 2) {
    n.NODEC(3, 13) = 7;
    n.NODEC(4, 13) = 9;
    w.geometry.ELEV(4) = 100.0f;
    w.geometry.ELEV(5) = 90.0f;
    w.geometry.ELEV(6) = 85.0f;
  } else {
    n.NODEC(3, 13) = 7;
    w.geometry.ELEV(4) = 100.0f;
    w.geometry.ELEV(5) = 85.0f;
  }
  n.NODEA(1, 2, 1) = 3;
  n.NODEA(4, 2, 1) = 11;
  n.NODEA(5, 2, 1) = 12;
  w.geometry.ZLT(2, 2, 1) = 4.0f;
  w.geometry.ZLT(3, 2, 1) = 12.0f;
  return w;
}

}  // namespace

TEST_F(RowContributions, PointDistribution) {
  // Free base: extrapolated from the two lowest nodes, rho = (90 - 85) / (100 - 90).
  link6::Work& w = layout(2);
  NodeTables& n = tables().nodes;
  w.L = 1;
  link6::DC0604(w, n, 13, 2, 1, 2, 2.0f, 3.0f);
  EXPECT_FLOAT_EQ(w.ZCOFZ(9), 6.0f * 1.5f);
  EXPECT_FLOAT_EQ(w.ZCOFZ(7), 6.0f * -0.5f);

  // A cantilever with a single node gives it the whole value.
  layout(1);
  w.L = 1;
  link6::DC0604(w, n, 13, 2, 1, 1, 2.0f, 3.0f);
  EXPECT_EQ(w.ZCOFZ(7), 6.0f);
  EXPECT_EQ(w.ZCOFZ(1), 0.0f);  // not the base control taken as a node

  // Based: along the arch, rho = 4 / (12 - 4).
  layout(2);
  n.NODEC(2, 13) = 1;
  w.L = 1;
  link6::DC0604(w, n, 13, 2, 1, 2, 1.0f, 1.0f);
  EXPECT_FLOAT_EQ(w.ZCOFZ(11), 1.5f);
  EXPECT_FLOAT_EQ(w.ZCOFZ(12), -0.5f);

  // Side 1 of two points, tangential: its second point is the crown, of
  // side 2, so its share changes sign.
  layout(2);
  n.NODEC(2, 13) = 1;
  n.NODEA(1, 2, 1) = 2;
  w.L = 2;
  link6::DC0604(w, n, 13, 2, 1, 2, 1.0f, 1.0f);
  EXPECT_FLOAT_EQ(w.ZCOFZ(12), 0.5f);

  // Option 11: the whole value to the side's first node.
  layout(2);
  n.NODEC(2, 13) = 1;
  w.IOC(11) = 1;
  w.L = 1;
  link6::DC0604(w, n, 13, 2, 1, 2, 1.0f, 2.0f);
  EXPECT_EQ(w.ZCOFZ(11), 2.0f);
  EXPECT_EQ(w.ZCOFZ(12), 0.0f);

  // A side of one point: radial rows give it to that node, tangential
  // rows extrapolate along the cantilever.
  layout(2);
  n.NODEC(2, 13) = 1;
  n.NODEA(1, 2, 1) = 1;
  w.L = 1;
  link6::DC0604(w, n, 13, 2, 1, 2, 1.0f, 1.0f);
  EXPECT_EQ(w.ZCOFZ(11), 1.0f);
  w.ZCOFZ(11) = 0.0f;
  w.L = 3;
  link6::DC0604(w, n, 13, 2, 1, 2, 1.0f, 1.0f);
  EXPECT_FLOAT_EQ(w.ZCOFZ(9), 1.5f);
  EXPECT_EQ(w.ZCOFZ(11), 0.0f);
}

TEST_F(RowContributions, ChangePrintListsWhatChangedSinceTheLastCall) {
  link6::Work& w = start();
  runwords::NEQUS = 8;
  w.L = 2;
  w.node = 5;
  for (int i = 1; i <= 7; ++i) w.ZCOFZ(i) = 0.5f * (float)i;
  w.accumulator = -2.0f;
  link6::DC0607(w, 0, 50);  // a fresh start lists the whole row and right-hand member
  const auto& out = units::listing().lines();
  ASSERT_EQ(out.size(), 8u);
  EXPECT_EQ(out[2], std::string(32, ' ') + "COEFFICIENT CHANGES FOR TANGEN NODE   5 THROUGH STEP 50");
  EXPECT_EQ(out[4],
            "    1= 0.50000000E+00    2= 0.10000000E+01    3= 0.15000000E+01    4= 0.20000000E+01    5= "
            "0.25000000E+01    6= 0.30000000E+01");
  EXPECT_EQ(out[5], "    7= 0.35000000E+01");
  EXPECT_EQ(out[7], " CHANGE IN THE RIGHT HAND COEFFICIENT=-0.2000000E+01");

  // Then only the changes: coefficient 3 moved, the others and the right
  // hand member did not; a coefficient back to 0 is not listed.
  units::listing().clearLines();
  w.ZCOFZ(3) = 1.75f;
  w.ZCOFZ(7) = 0.0f;
  link6::DC0607(w, 1, 9);
  ASSERT_EQ(out.size(), 5u);
  EXPECT_EQ(out[4], "    3= 0.25000000E+00");
}

// The change print of two rows worked side by side on work values of their
// own, the engine not reset between: what each lists as changed is measured
// against its own last call, never against the other row's.
TEST(RowChangesOnValuesOfTheirOwn, EachRowListsItsChangesAgainstItsOwnLastCall) {
  test::resetEngine();
  runwords::NEQUS = 4;
  const auto first = std::make_unique<link6::Work>();
  const auto second = std::make_unique<link6::Work>();
  for (link6::Work* w : {first.get(), second.get()}) {
    w->L = 1;
    w->node = w == first.get() ? 3 : 4;
    for (int i = 1; i <= 4; ++i) w->ZCOFZ(i) = 1.0f;
    DC0607(*w, 0, 1);  // a fresh start: the whole row
  }
  units::listing().clearLines();
  first->ZCOFZ(2) = 3.0f;
  DC0607(*first, 1, 2);
  DC0607(*second, 1, 2);  // unchanged since its own last call: lists nothing
  const auto& out = units::listing().lines();
  ASSERT_EQ(out.size(), 5u);
  EXPECT_EQ(out[2], std::string(32, ' ') + "COEFFICIENT CHANGES FOR RADIAL NODE   3 THROUGH STEP  2");
  EXPECT_EQ(out[4], "    2= 0.20000000E+01");
}
