// Node numbering on the two-arch layout (three cantilevers, the lower arch
// crossed by the crown cantilever alone), symmetric and not, and the check
// of the tables that links 6 and 7 walk.
#include <gtest/gtest.h>

#include "common/node_tables.h"
#include "common/units.h"
#include "organize/node_numbering.h"
#include "test_support.h"

using namespace korva;

namespace {

// Cantilevers 21, 20, 19 at 14, 13, 12; 20 crosses both arches. The top
// arch has 3 stations a half, the second 2 (symmetric: the left half only).
NodeTables twoArchLayout(bool symmetric) {
  test::resetEngine();
  NodeTables n;
  n.NODEC(1, 14) = 1;
  n.NODEC(1, 13) = 2;
  if (!symmetric) n.NODEC(1, 12) = 1;
  n.NODEC(2, 14) = n.NODEC(2, 12) = 1;
  n.NODEA(1, 1, 2) = 2;
  n.NODEA(1, 2, 2) = 1;
  if (!symmetric) {
    n.NODEA(1, 1, 1) = 2;
    n.NODEA(1, 2, 1) = 1;
  }
  return n;
}

}  // namespace

TEST(NodeNumbering, TwoArchesThreeCantilevers) {
  NodeTables n = twoArchLayout(false);
  link5::numberCantileverNodes(n, 12, 14, 13);
  EXPECT_EQ(n.NODEC(3, 14), 1);
  EXPECT_EQ(n.NODEC(3, 13), 2);
  EXPECT_EQ(n.NODEC(3, 12), 3);
  EXPECT_EQ(n.NODEC(4, 13), 4);
  EXPECT_EQ(n.NODEA(3, 1, 2), 14);
  EXPECT_EQ(n.NODEA(3, 1, 1), 12);
  EXPECT_EQ(n.NODEA(3, 2, 2), 14);
  EXPECT_EQ(n.NODEA(3, 2, 1), 12);

  link5::ArchCounts c = link5::numberArchNodes(n, 2, false, 12, 14, 13);
  EXPECT_EQ(c.nequs, 4);
  EXPECT_EQ(c.nu, 5);
  EXPECT_EQ(c.ns, 3);
  EXPECT_EQ(n.NODEA(4, 1, 2), 1);
  EXPECT_EQ(n.NODEA(5, 1, 2), 2);
  EXPECT_EQ(n.NODEA(4, 1, 1), 3);
  EXPECT_EQ(n.NODEA(5, 1, 1), 2);
  EXPECT_EQ(n.NODEA(4, 2, 2), 4);
  EXPECT_EQ(n.NODEA(4, 2, 1), 4);

  const auto &out = units::listing().lines();
  ASSERT_GE(out.size(), 7u);
  const size_t h = out.size() - 7;
  EXPECT_EQ(out[h], "          IDENTIFICATION OF INTERSECTION");
  EXPECT_EQ(out[h + 1], "            0F ARCHES AND CANTILEVERS");
  EXPECT_EQ(out[h + 3], "  ARCH NO     N U M B E R I N G  S Y S T E M");
  EXPECT_EQ(out[h + 5], "     1       1   2   3");
  EXPECT_EQ(out[h + 6], "     2           4");
  const auto &plot = units::plot().lines();
  ASSERT_EQ(plot.size(), 2u);
  EXPECT_EQ(plot[0], " * NUMBER OF ARCHES AND CANTILEVERS");
  EXPECT_EQ(plot[1], "           2           3");

  EXPECT_EQ(link5::finishNodeTables(n, 2, 1, 12, 14, 13), 29);
  EXPECT_EQ(n.MCTL3(1, 1), 0);
  EXPECT_EQ(n.MCTL3(2, 1), 20);
  EXPECT_EQ(n.MCTL3(3, 2), 29);
  EXPECT_EQ(n.NODEA(2, 1, 1), 1);
  EXPECT_EQ(n.NODEA(2, 1, 2), 1);
  EXPECT_TRUE(link5::checkNodeTables(n, 2, false, 12, 14, 13, 4));
}

TEST(NodeNumbering, SymmetricDamNumbersTheLeftHalfOnly) {
  NodeTables n = twoArchLayout(true);
  link5::numberCantileverNodes(n, 13, 14, 13);
  link5::ArchCounts c = link5::numberArchNodes(n, 2, true, 13, 14, 13);
  EXPECT_EQ(c.nequs, 3);
  EXPECT_EQ(c.nu, 3);
  EXPECT_EQ(c.ns, 3);
  EXPECT_EQ(n.NODEA(4, 1, 2), 1);
  EXPECT_EQ(n.NODEA(5, 1, 2), 2);
  EXPECT_EQ(n.NODEA(4, 2, 2), 3);
  EXPECT_EQ(n.NODEC(4, 13), 3);
  for (int e = 4; e <= 17; ++e) EXPECT_EQ(n.NODEA(e, 1, 1), 0) << e;
  EXPECT_EQ(link5::finishNodeTables(n, 2, 2, 13, 14, 13), 18);
  EXPECT_EQ(n.MCTL3(2, 2), 12);
  EXPECT_TRUE(link5::checkNodeTables(n, 2, true, 13, 14, 13, 3));
}

TEST(NodeNumbering, RegionsAndVerticalAbutments) {
  EXPECT_EQ(link5::archRegionSize(4, 3, false), 30);
  EXPECT_EQ(link5::archRegionSize(5, 5, true), 30);
  EXPECT_EQ(link5::archRegionSize(3, 5, false), 35);

  // A vertical abutment on arch 2 or 3 is bounded by the top arch's
  // cantilever; on arch 4 it keeps its own.
  test::resetEngine();
  NodeTables n;
  n.NODEA(3, 1, 2) = 17;
  n.NODEA(3, 1, 1) = 9;
  for (int N = 2; N <= 4; ++N) {
    n.NODEA(2, N, 2) = 1;
    n.NODEA(3, N, 2) = 20 - N;
    n.NODEA(3, N, 1) = 8 + N;
  }
  link5::finishNodeTables(n, 4, 1, 9, 17, 13);
  EXPECT_EQ(n.NODEA(3, 2, 2), 17);
  EXPECT_EQ(n.NODEA(3, 3, 2), 17);
  EXPECT_EQ(n.NODEA(3, 4, 2), 16);
  EXPECT_EQ(n.NODEA(3, 2, 1), 10);  // no flag on side 1
}

// The cylinder whose top two arches end on vertical abutments: cantilevers
// 22 and 18 (indexes 15 and 11) stand on the abutments of the third arch
// and cross the top two at their abutment stations; 21 and 19 stand on the
// lowest arch's, the crown cantilever crosses all four. Every half of the
// top two arches has 3 stations, of the third 3, of the lowest 2.
NodeTables verticalStretch() {
  test::resetEngine();
  NodeTables n;
  const int crossed[5] = {2, 3, 4, 3, 2};
  for (int x = 11; x <= 15; ++x) {
    n.NODEC(1, x) = crossed[x - 11];
    n.NODEC(2, x) = x == 13 ? 0 : 1;
  }
  const int stations[4] = {3, 3, 3, 2};
  for (int N = 1; N <= 4; ++N)
    for (int s = 1; s <= 2; ++s) n.NODEA(1, N, s) = stations[N - 1] - 1;
  // The arch records' flags: the link-1 digit 1, a card's 3 on the right.
  n.NODEA(2, 1, 2) = n.NODEA(2, 2, 2) = n.NODEA(2, 1, 1) = 1;
  n.NODEA(2, 2, 1) = 3;
  return n;
}

TEST(NodeNumbering, AVerticalAbutmentStationIsTheNodeOfItsBoundingCantilever) {
  NodeTables n = verticalStretch();
  link5::numberCantileverNodes(n, 11, 15, 13);
  ASSERT_TRUE(link5::checkAbutmentFlags(n, 4, false, 11, 15, 13));
  const link5::ArchCounts c = link5::numberArchNodes(n, 4, false, 11, 15, 13);
  EXPECT_EQ(c.nequs, 14);
  EXPECT_EQ(c.nu, 5);
  const auto &out = units::listing().lines();
  ASSERT_GE(out.size(), 4u);
  EXPECT_EQ(out[out.size() - 4], "     1       1   2   3   4   5");
  EXPECT_EQ(out[out.size() - 3], "     2       6   7   8   9  10");
  EXPECT_EQ(out[out.size() - 2], "     3          11  12  13");
  EXPECT_EQ(out[out.size() - 1], "     4              14");
  link5::finishNodeTables(n, 4, 1, 11, 15, 13);
  // The flags as links 6 to 8 read them: 2 or more on a vertical abutment
  // on the bounding cantilever, the card's digit kept; the third arch, on
  // whose abutments 22 and 18 stand, 0.
  EXPECT_EQ(n.NODEA(2, 1, 2), 2);
  EXPECT_EQ(n.NODEA(2, 2, 2), 2);
  EXPECT_EQ(n.NODEA(2, 1, 1), 2);
  EXPECT_EQ(n.NODEA(2, 2, 1), 3);
  EXPECT_EQ(n.NODEA(2, 3, 2), 0);
  for (int N = 1; N <= 2; ++N) {
    EXPECT_EQ(n.NODEA(3, N, 2), 15) << N;
    EXPECT_EQ(n.NODEA(3, N, 1), 11) << N;
    EXPECT_EQ(abutmentNode(n, N, 2), n.NODEC(N + 2, 15)) << N;
    EXPECT_EQ(abutmentNode(n, N, 1), n.NODEC(N + 2, 11)) << N;
  }
  EXPECT_EQ(abutmentNode(n, 1, 2), 1);
  EXPECT_EQ(abutmentNode(n, 2, 1), 10);
  EXPECT_EQ(abutmentNode(n, 3, 2), 0);
  EXPECT_EQ(n.NODEA(4, 1, 2), 2);  // station 2 of the top arch, cantilever 21
  EXPECT_TRUE(link5::checkNodeTables(n, 4, false, 11, 15, 13, 14));

  // A vertical-abutment flag where a cantilever stands is refused: on the
  // third arch, the base of 22.
  n = verticalStretch();
  n.NODEA(2, 3, 2) = 1;
  link5::numberCantileverNodes(n, 11, 15, 13);
  units::listing().clearLines();
  EXPECT_FALSE(link5::checkAbutmentFlags(n, 4, false, 11, 15, 13));
  ASSERT_FALSE(units::listing().lines().empty());
  EXPECT_EQ(units::listing().lines()[0],
            " THE ADJUSTMENT NODES CANNOT BE NUMBERED: ARCH NO.  2 HAS A VERTICAL ABUTMENT ON ITS LEFT HALF, BUT "
            "CANTILEVER 22 STANDS ON IT.");
}

TEST(NodeNumbering, TablesThatLinksSixAndSevenCannotWalkAreRefused) {
  struct Case {
    const char *what;
    void (*damage)(NodeTables &);
    const char *line;
  };
  const Case cases[] = {
      {"a cantilever that crosses no arch", [](NodeTables &n) { n.NODEC(1, 12) = 0; },
       " THE ADJUSTMENT NODES CANNOT BE NUMBERED: CANTILEVER 19 CROSSES  0 "
       "ARCHES OF  2."},
      {"a lower arch with a node too many", [](NodeTables &n) { n.NODEA(1, 2, 1) = 2; },
       " THE ADJUSTMENT NODES CANNOT BE NUMBERED: THE CANTILEVERS CROSS THE "
       "ARCHES   4 TIMES, THE ARCHES HAVE   5 "
       "NODES."},
      {"a cantilever crossing an arch beyond its half",
       [](NodeTables &n) {
         n.NODEC(1, 14) = 2;
         n.NODEC(2, 14) = 0;
       },
       " THE ADJUSTMENT NODES CANNOT BE NUMBERED: THE CANTILEVERS CROSS THE "
       "ARCHES   5 TIMES, THE ARCHES HAVE   4 "
       "NODES."},
  };
  for (const Case &c : cases) {
    NodeTables n = twoArchLayout(false);
    c.damage(n);
    link5::numberCantileverNodes(n, 12, 14, 13);
    link5::ArchCounts a = link5::numberArchNodes(n, 2, false, 12, 14, 13);
    link5::finishNodeTables(n, 2, 1, 12, 14, 13);
    units::listing().clearLines();
    EXPECT_FALSE(link5::checkNodeTables(n, 2, false, 12, 14, 13, a.nequs)) << c.what;
    ASSERT_FALSE(units::listing().lines().empty()) << c.what;
    EXPECT_EQ(units::listing().lines()[0], c.line) << c.what;
  }
}
