// The two station functions of link 8: the cantilever under a station of
// an arch and the station of an arch on a cantilever undo each other on
// every node.
#include "stress/stress_state.h"

#include <gtest/gtest.h>

#include "stress_fixtures.h"

namespace korva::link8 {
namespace {

using namespace fixtures;

void expectInverse(const NodeTables& nodes, const char* what) {
  const int32_t imin = IMIN, imax = IMAX;
  for (int32_t i = imin; i <= imax; ++i)
    for (int32_t a = 1; a <= nodes.NODEC(1, i) + (nodes.NODEC(2, i) != 0 ? 1 : 0); ++a) {
      const int32_t s = stationOnCantilever(nodes, a, i);
      EXPECT_GE(s, 1) << what << " cantilever " << i << " arch " << a;
      EXPECT_LE(s, stationCount(nodes, a)) << what << " cantilever " << i << " arch " << a;
      EXPECT_EQ(cantileverUnderStation(nodes, a, s), i) << what << " cantilever " << i << " arch " << a;
    }
}

TEST(StationFunctions, UndoEachOtherOnEveryNode) {
  resetAll();
  NodeTables& nodes = test::problem().nodes;
  applyLayout(nodes, twoArches());
  expectInverse(nodes, "two arches");
  for (int32_t i = 12; i <= 14; ++i)
    for (int32_t a = 1; a <= nodes.NODEC(1, i) + (nodes.NODEC(2, i) != 0 ? 1 : 0); ++a)
      EXPECT_EQ(stationOnCantilever(nodes, a, i), 14 - i + 3 - a);
  // The crest ends of the top arch stand beyond the outer cantilevers.
  EXPECT_EQ(cantileverUnderStation(nodes, 1, 1), 14);
  EXPECT_EQ(cantileverUnderStation(nodes, 1, 5), 12);

  applyLayout(nodes, twoArches(true));
  expectInverse(nodes, "symmetric");

  applyLayout(nodes, verticalAbutments());
  expectInverse(nodes, "vertical abutments");
  // Arches 2 and 3 end under the crest ends: their abutment stations take
  // the outer cantilevers, as the top arch's do.
  for (int32_t a = 1; a <= 3; ++a) {
    EXPECT_EQ(cantileverUnderStation(nodes, a, 1), 15) << a;
    EXPECT_EQ(cantileverUnderStation(nodes, a, 2), 15) << a;
    EXPECT_EQ(cantileverUnderStation(nodes, a, 7), 11) << a;
  }
  EXPECT_EQ(stationOnCantilever(nodes, 2, 15), 2);
  EXPECT_EQ(stationOnCantilever(nodes, 4, 15), 1);
}

TEST(StationFunctions, StationValuesRunFromTheLeftAbutment) {
  resetAll();
  NodeTables& nodes = test::problem().nodes;
  StressTables& st = test::problem().st;
  applyLayout(nodes, twoArches());
  for (int32_t s = 1; s <= 3; ++s) {
    st.STN(s, 1, 2) = 10.0f * s;
    st.STN(s, 1, 1) = 100.0f * s;
  }
  EXPECT_FLOAT_EQ(stationValue(nodes, st, 1, 1), 10.0f);
  EXPECT_FLOAT_EQ(stationValue(nodes, st, 1, 3), 30.0f);  // the crown, on the left half
  EXPECT_FLOAT_EQ(stationValue(nodes, st, 1, 4), 200.0f);
  EXPECT_FLOAT_EQ(stationValue(nodes, st, 1, 5), 100.0f);  // right abutment, entry 1 of the right half
}

}  // namespace
}  // namespace korva::link8
