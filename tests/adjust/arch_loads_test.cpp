// The loads at the ends of the arches (abutment and concentrated loads) and
// the correction of the right-hand members for the arch deflections of all
// loads of a type, on hand-made node tables.
#include <gtest/gtest.h>

#include <string>

#include "adjust/adjustment_steps.h"
#include "adjust/link7_common.h"
#include "adjust_fixtures.h"
#include "common/node_tables.h"
#include "common/units.h"
#include "test_support.h"

namespace korva::link7 {
namespace {

// The steps on node tables set by hand: those of the problem's tables the
// test hands them (tables()).
class HandMadeNodes : public fixtures::Link7Test {
 protected:
  NodeTables& nodes = tables().nodes;
  decltype(NodeTables::NODEA)& NA = nodes.NODEA;
  decltype(NodeTables::NODEC)& NC = nodes.NODEC;
};

// Three arches. Arch 1: three stations after the left abutment (equations
// 1, 2 and the crown 3), two after the right one (4, then the crown).
// Arches 2 and 3: the crown alone (equations 5 and 6). Arch 3 stands on
// the bases of its abutment cantilevers: 14 (two nodes, equations 1 and 5)
// on the left, 12 (one node, equation 4) on the right.
class AbutmentLoads : public HandMadeNodes {
 protected:
  Link7Common& threeArches();
};

Link7Common& AbutmentLoads::threeArches() {
  Link7Common& c7 = start().c7;
  runwords::NOAT = 3;
  runwords::KI = 1;
  runwords::NEQUS = 6;
  NA(1, 1, 2) = 3;
  NA(4, 1, 2) = 1;
  NA(5, 1, 2) = 2;
  NA(6, 1, 2) = 3;
  NA(1, 1, 1) = 2;
  NA(4, 1, 1) = 4;
  NA(5, 1, 1) = 3;
  for (int s = 1; s <= 2; ++s) {
    NA(2, 1, s) = 1;
    NA(3, 1, s) = s == 2 ? 15 : 11;
    NA(1, 2, s) = 1;
    NA(2, 2, s) = 1;
    NA(3, 2, s) = s == 2 ? 14 : 12;
    NA(4, 2, s) = 5;
    NA(1, 3, s) = 1;
    NA(2, 3, s) = 0;
    NA(3, 3, s) = s == 2 ? 14 : 12;
    NA(4, 3, s) = 6;
    c7.ZLT(2, 1, s) = 50.0f;
    c7.ZLT(3, 1, s) = 110.0f;
  }
  NC(1, 14) = 2;
  NC(2, 14) = 1;
  NC(3, 14) = 1;
  NC(4, 14) = 5;
  NC(1, 12) = 1;
  NC(2, 12) = 1;
  NC(3, 12) = 4;
  nodes.MCTL1(14) = 0;
  nodes.MCTL1(12) = 3;
  for (float e : {1000.0f, 900.0f, 800.0f}) c7.ELEV((int)(1000.0f - e) / 100 + 1) = e;
  c7.ELEV(4) = 1000.0f;
  c7.ELEV(5) = 800.0f;
  const float loads[6] = {10.0f, 4.0f, 4.0f, 10.0f, 12.0f, 7.0f};
  for (int t = 1; t <= 3; ++t)
    for (int e = 1; e <= 6; ++e) c7.SCLD(e, t) = loads[e - 1];
  for (int p = 1; p <= 5; ++p) c7.BASEV(p) = 0.5f + 0.25f * (float)p;
  c7.BASEIV(14) = 600.0f;
  c7.BASEIV(12) = -250.0f;
  return c7;
}

TEST_F(AbutmentLoads, RulesByStationCountSideAndType) {
  struct Case {
    int t, ioc11, arch, side;
    float want;
    const char* rule;
  };
  const Case cases[] = {
      {1, 0, 1, 2, 15.0f, "the line through stations 2 and 3, taken at the abutment"},
      {2, 0, 1, 2, 15.0f, "left side, tangential: the crown's load as it stands"},
      {1, 0, 1, 1, 15.0f, "right side, radial"},
      {2, 0, 1, 1, 14.0f * 110.0f / 60.0f - 4.0f, "right side at two stations, tangential: the crown's load turned"},
      {3, 0, 1, 1, 14.0f * 110.0f / 60.0f - 4.0f, "right side at two stations, twist: the crown's load turned"},
      {1, 1, 1, 2, 10.0f, "IOC(11) = 1: the station next to the abutment"},
      {2, 1, 1, 1, 10.0f, "IOC(11) = 1, right side"},
      {1, 0, 3, 2, 7.0f, "one station, radial: its load"},
      {2, 0, 3, 2, 2.0f * 12.0f - 10.0f, "one station, tangential: down the abutment cantilever by elevation"},
      {3, 1, 3, 2, 2.0f * 12.0f - 10.0f, "one station, twist, IOC(11) = 1: as without it"},
      {2, 0, 2, 2, 12.0f, "one station on arch 2: no two points above to extrapolate from"},
      {2, 0, 3, 1, 7.0f, "one station, its abutment cantilever with a single node"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    Link7Common& c7 = threeArches();
    c7.IOC(11) = c.ioc11;
    DC0730(c7, nodes, c.t);
    EXPECT_FLOAT_EQ(c7.ACLD(c.arch, c.side, c.t), c.want);
  }
}

TEST_F(AbutmentLoads, ConcentratedLoadsBalanceTheCantileverBase) {
  for (int t = 1; t <= 3; ++t) {
    SCOPED_TRACE(t);
    Link7Common& c7 = threeArches();
    DC0730(c7, nodes, t);
    // Only where a cantilever stands on the abutment (flag 0), below arch 1.
    for (int a = 1; a <= 2; ++a)
      for (int s = 1; s <= 2; ++s) EXPECT_EQ(c7.CCLD(a, s, t), 0.0f);
    for (int s = 1; s <= 2; ++s) {
      const int c = NA(3, 3, s);
      const int o = nodes.MCTL1(c);
      auto d = [](float v) { return (double)v; };
      double sum = 1000.0 * d(c7.CCLD(3, s, t)) + d(c7.ACLD(3, s, t)) * d(c7.BASEV(o + NC(1, c) + 1)) + d(c7.BASEIV(c));
      for (int i = 1; i <= NC(1, c); ++i) sum += d(c7.BASEV(o + i)) * d(c7.SCLD(NC(i + 2, c), t));
      EXPECT_NEAR(sum, 0.0, 1.0e-3);
      EXPECT_NE(c7.CCLD(3, s, t), 0.0f);
    }
  }
}

TEST_F(AbutmentLoads, TableUnderTheSeventhDigit) {
  Link7Common& c7 = threeArches();
  c7.cycle = 2;
  DC0730(c7, nodes, 2);
  EXPECT_TRUE(units::listing().lines().empty());
  c7.IOC(7) = 1;
  DC0730(c7, nodes, 2);
  const auto& lines = units::listing().lines();
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[2], std::string(25, ' ') + "TANGEN CONCENTRATED AND ABUTMENT LOADS FOR ADJUSTMENT CYCLE NUMBER  2");
  // Arch 1: no concentrated loads (the point is printed), abutment loads F10.3.
  EXPECT_EQ(lines[6], std::string(26, ' ') + " 1" + "           0." + "           0." + std::string(17, ' ') +
                          "    21.667" + "        15.000");
}

// One arch on both sides three stations after its abutment, the abutment
// cantilevers standing on it: 10 (right) and 16 (left); stations 2 and 3
// on cantilevers 15 and 14 (equations 1, 2) and 11 and 12 (5, 4); the crown
// (3) on 13. Seven deflection points; the type in hand radial.
class ArchCorrections : public HandMadeNodes {
 protected:
  Link7Common& oneArch();
};

Link7Common& ArchCorrections::oneArch() {
  Link7Common& c7 = start().c7;
  runwords::NOAT = 1;
  runwords::KI = 1;
  runwords::NEQUS = 5;
  NA(1, 1, 2) = 3;
  NA(4, 1, 2) = 1;
  NA(5, 1, 2) = 2;
  NA(6, 1, 2) = 3;
  NA(3, 1, 2) = 16;
  NA(1, 1, 1) = 3;
  NA(4, 1, 1) = 5;
  NA(5, 1, 1) = 4;
  NA(6, 1, 1) = 3;
  NA(3, 1, 1) = 10;
  for (auto [c, e] : {std::pair{15, 1}, std::pair{14, 2}, std::pair{13, 3}, std::pair{12, 4}, std::pair{11, 5}}) {
    NC(1, c) = 1;
    NC(3, c) = e;
  }
  const float left[4] = {0.0f, 40.0f, 100.0f, 160.0f};
  const float right[4] = {0.0f, 30.0f, 90.0f, 150.0f};
  for (int i = 1; i <= 4; ++i) {
    c7.ZLT(i, 1, 2) = left[i - 1];
    c7.ZLT(i, 1, 1) = right[i - 1];
  }
  nodes.MCTL3(1, 1) = nodes.MCTL3(1, 2) = 0;
  c7.type = 1;
  for (int e = 1; e <= 5; ++e) c7.SCLD(e, 1) = (float)e;
  c7.ACLD(1, 2, 1) = 0.5f;
  c7.ACLD(1, 1, 1) = 0.25f;
  return c7;
}

TEST_F(ArchCorrections, OneUnitDataEntryChangesExactlyItsEquations) {
  const int b = 7;  // deflection points of the arch
  struct Case {
    int side;         // side of the loads whose column holds the entry
    int column, row;  // entry (row, column) of that side's unit data
    bool second;      // the entry in AD2 instead of AD1
    float change[6];  // expected change of SRHM(e, p) (or q), e = 1..5
    const char* what;
  };
  const Case cases[] = {
      {2, 3, 3, false, {0, 0, -2.0f, 0, 0, 0}, "station 3's load at station 3: its own equation"},
      {2, 3, 3, true, {0, 0, -2.0f, 0, 0, 0}, "the same through the second table"},
      {1, 2, 2, false, {0, -5.0f, 0, 0, 0, 0}, "a right-side load at the left station 2"},
      {2,
       1,
       1,
       false,
       {0, 0.375f, 0.1875f, 0, 0, 0},
       "the left abutment load at the left abutment: spread by 120/160, 60/160"},
      {2, 2, b, false, {0, 0, 0, 0, 0.4f, 0.8f}, "station 2's load at the right abutment: spread by 120/150, 60/150"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Link7Common& c7 = oneArch();
    auto& table = c.second ? c7.AD2 : c7.AD1;
    table(nodes.MCTL3(1, c.side) + (c.column - 1) * b + c.row, c.side) = 1.0f;
    DC0732(c7, nodes, 2, 3);
    for (int e = 1; e <= 5; ++e) {
      EXPECT_FLOAT_EQ(c7.SRHM(e, c.second ? 3 : 2), c.change[e]) << e;
      EXPECT_EQ(c7.SRHM(e, c.second ? 2 : 3), 0.0f) << e;
      EXPECT_EQ(c7.SRHM(e, 1), 0.0f);
    }
  }
}

TEST_F(ArchCorrections, AnAbutmentWithACantileverMovesAllItsNodes) {
  Link7Common& c7 = oneArch();
  NA(2, 1, 2) = 1;  // the left abutment without a cantilever base
  NC(1, 10) = 2;    // the right abutment cantilever with two nodes
  NC(3, 10) = 5;
  NC(4, 10) = 1;
  // Station 2's load on the left (equation 1) at the right abutment.
  c7.AD1(nodes.MCTL3(1, 2) + 7 + 7, 2) = 1.0f;
  DC0732(c7, nodes, 2, 3);
  // Equation 5: -d1 from the abutment cantilever and f = 0.8 along the
  // lowest arch; equation 1: -d1 from the abutment cantilever; 4: f = 0.4.
  EXPECT_FLOAT_EQ(c7.SRHM(5, 2), 1.0f + 0.8f);
  EXPECT_FLOAT_EQ(c7.SRHM(1, 2), 1.0f);
  EXPECT_FLOAT_EQ(c7.SRHM(4, 2), 0.4f);
  EXPECT_EQ(c7.SRHM(2, 2), 0.0f);
  EXPECT_EQ(c7.SRHM(3, 2), 0.0f);
}

}  // namespace
}  // namespace korva::link7
