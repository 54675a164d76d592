// Vertical abutments through links 1, 4, 3, 5, 6 and 7 on the cylinder in
// a V canyon (tests/decks/v_canyon_vertical.dat): above 1100 ft the canyon
// walls stand vertical at 20 degrees, and the arches at 1150 and 1200 ft
// end on the cantilever based at the abutments of the arch at 1100 ft (22
// on the left, 18 on the right). The deck is varied arch card by arch card:
// the vertical stretch on one side or the other, on the top arch only, on
// the middle arch only, described as a symmetric dam; and the dam whose top
// arch grows a little past the cantilever instead of standing on it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "adjust/adjustment_steps.h"
#include "adjust/link7_common.h"
#include "arch/link4_driver.h"
#include "cantilever/link3_driver.h"
#include "coefficients/link6_driver.h"
#include "common/units.h"
#include "geometry/link1_driver.h"
#include "organize/link5_driver.h"
#include "test_support.h"

namespace korva::link7 {
namespace {

// One arch card: elevation, abutment angles (degrees), the vertical
// abutment digit (1 left, 2 right, 3 both), and the procedure and
// supplementary abutment digits.
struct ArchCard {
  double elevation, left, right;
  int vertical;
  int control = 0, supplement = 0;
};

// The deck with the arch cards above the base replaced by `cards`, the
// analysis symmetric when `symmetric`; the temperature loads grow with the
// elevation as on the deck.
std::string deck(const std::vector<ArchCard>& cards, bool symmetric = false) {
  std::string out;
  bool placed = false;
  for (const std::string& l : test::splitLines(test::readDeck("v_canyon_vertical.dat"))) {
    if (l.compare(0, 6, "7   10") == 0) {
      if (placed) continue;
      for (const ArchCard& c : cards) {
        const double rise = (c.elevation - 1000.0) / 100.0;
        char text[81];
        std::snprintf(text, sizeof text, "7   1%d%d%d00%11.3f%7.3f%7.3f%14s%6.2f%6.2f", c.control, c.supplement,
                      c.vertical, c.elevation, c.left, c.right, "", 2.0 + rise, -1.0 - rise);
        out += std::string(text) + "\n";
      }
      placed = true;
      continue;
    }
    std::string line = l;
    if (symmetric && l.compare(0, 5, "3   0") == 0) line[11] = '1';
    out += line + "\n";
  }
  EXPECT_TRUE(placed);
  return out;
}

// The fixture: the arches at 1150 and 1200 on vertical abutments, both sides.
std::vector<ArchCard> bothSides() {
  return {{1050, 10, 10, 0}, {1100, 20, 20, 0}, {1150, 20, 20, 3}, {1200, 20, 20, 3}};
}

struct Adjusted {
  bool abandoned = true;
  int failed = 0;
  std::vector<double> rms;  // the comparisons' RMS in listing order
  double largest = 0.0;     // the largest radial cantilever deflection
  // Loads of each type and the final radial cantilever deflections by
  // (arch or point, cantilever number).
  std::map<std::pair<int, int>, float> load[3];
  std::map<std::pair<int, int>, float> deflection;
  float largestLoad[3] = {0.0f, 0.0f, 0.0f};
  // The final radial deflections of each arch at its abutment stations and
  // of the outermost cantilevers there: (arch, side) -> (arch, cantilever).
  std::map<std::pair<int, int>, std::pair<float, float>> atAbutment;
  int nequs = 0;
};

Adjusted adjust(const std::string& text) {
  Adjusted out;
  if (!test::loadProblem(text)) return out;
  link1::DCGEO3(test::problem());
  if (rcb.problem == 9898) return out;
  link4::DC0400(test::problem());
  link3::DC0300(test::problem());
  if (rcb.problem == 9898) return out;
  link5::runLink5(test::problem());
  if (rcb.problem == 9898) return out;
  link6::runLink6(test::problem());
  if (rcb.problem == 9898) return out;
  const auto w = std::make_unique<Work>();
  const Link7Common& c7 = w->c7;
  runAdjustment(*w, test::problem());
  if (rcb.problem == 9898) return out;
  out.abandoned = false;
  out.failed = rdb.cracking.failedRms;
  out.nequs = runwords::NEQUS;
  for (const std::string& l : units::listing().lines()) {
    if (l.find("THE R.M.S. OF THE DIFFERENCES") != std::string::npos)
      out.rms.push_back(std::atof(l.substr(l.rfind(" IS ") + 4).c_str()));
  }
  const NodeTables& nodes = test::problem().nodes;
  const int imin = runwords::IMIN, imax = runwords::IMAX;
  for (int c = imin; c <= imax; ++c) {
    for (int a = 1; a <= nodes.NODEC(1, c); ++a)
      for (int t = 1; t <= 3; ++t) {
        const float v = c7.SCLD(nodes.NODEC(a + 2, c), t);
        out.load[t - 1][{a, c + 7}] = v;
        out.largestLoad[t - 1] = std::max(out.largestLoad[t - 1], std::fabs(v));
      }
    for (int p = 1; p <= nodes.NODEC(1, c) + 1; ++p) {
      out.deflection[{p, c + 7}] = c7.CDEFT(p, c);
      out.largest = std::max(out.largest, (double)std::fabs(c7.CDEFT(p, c)));
    }
  }
  // The outermost cantilevers cross the top arches at their abutment
  // stations when these stand on them: station 1 on the left, the last on
  // the right.
  for (int a = 1; a <= runwords::NOAT; ++a) {
    const int stations = nodes.NODEA(1, a, 2) + 1 + (rcb.isym == 0 ? nodes.NODEA(1, a, 1) : 0);
    if (nodes.NODEC(1, imax) >= a) out.atAbutment[{a, 2}] = {c7.ADEFT(1, a), c7.CDEFT(a, imax)};
    if (rcb.isym == 0 && nodes.NODEC(1, imin) >= a) out.atAbutment[{a, 1}] = {c7.ADEFT(stations, a), c7.CDEFT(a, imin)};
  }
  return out;
}

// Arch and cantilever deflections agree at every node after every checked
// solution, the nodes on the vertical stretch among them, whichever arches
// and sides stand vertical.
TEST(VerticalAbutments, ArchAndCantileverDeflectionsAgreeAtEveryNode) {
  struct Case {
    const char* what;
    std::vector<ArchCard> cards;
    bool symmetric;
    int nequs;
    std::vector<std::pair<int, int>> vertical;  // (arch from the top, side) standing on the outermost cantilever
  };
  const Case cases[] = {
      {"both sides", bothSides(), false, 14, {{1, 1}, {1, 2}, {2, 1}, {2, 2}}},
      {"both sides, described symmetric", bothSides(), true, 9, {{1, 2}, {2, 2}}},
      {"left side",
       {{1050, 10, 10, 0}, {1100, 20, 20, 0}, {1150, 20, 30, 1}, {1200, 20, 40, 1}},
       false,
       15,
       {{1, 2}, {2, 2}}},
      {"right side",
       {{1050, 10, 10, 0}, {1100, 20, 20, 0}, {1150, 30, 20, 2}, {1200, 40, 20, 2}},
       false,
       15,
       {{1, 1}, {2, 1}}},
      {"the top arch",
       {{1050, 10, 10, 0}, {1100, 20, 20, 0}, {1150, 30, 30, 0}, {1200, 30, 30, 3}},
       false,
       16,
       {{1, 1}, {1, 2}}},
      {"the middle arch",
       {{1050, 10, 10, 0}, {1100, 20, 20, 0}, {1150, 20, 20, 3}, {1200, 40, 40, 0}},
       false,
       14,
       {{2, 1}, {2, 2}}},
      // Procedure control 7 below makes the vertical stretch start on a
      // point of its own beyond the cantilever based at 1100 ft: the top
      // arches end on no cantilever, which crosses them at station 2.
      {"beyond the cantilever",
       {{1050, 10, 10, 0}, {1100, 20, 20, 0}, {1125, 20, 20, 0, 7, 3}, {1150, 30, 30, 3}, {1200, 30, 30, 3}},
       false,
       14,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Adjusted r = adjust(deck(c.cards, c.symmetric));
    ASSERT_FALSE(r.abandoned);
    EXPECT_EQ(r.failed, 0);
    EXPECT_EQ(r.nequs, c.nequs);
    ASSERT_EQ(r.rms.size(), 3u);
    for (double rms : r.rms) EXPECT_LE(rms, 1.0e-5 * r.largest);
    ASSERT_GT(r.largest, 0.0);
    for (const auto& at : c.vertical) {
      const auto found = r.atAbutment.find(at);
      ASSERT_NE(found, r.atAbutment.end()) << "arch " << at.first << ", side " << at.second;
      const auto [arch, cantilever] = found->second;
      EXPECT_NE(arch, 0.0f);
      EXPECT_NEAR(arch, cantilever, 1.0e-5 * r.largest) << "arch " << at.first << ", side " << at.second;
    }
  }
}

// Looking at the dam from downstream: the vertical stretch on the right
// carries at every node what the one on the left carries at the mirrored
// node; and the dam with both sides vertical, described as a symmetric dam,
// carries on its half what its unsymmetric description carries there.
TEST(VerticalAbutments, MirroredAndSymmetricDescriptionsCarryTheSameLoads) {
  const Adjusted left = adjust(deck({{1050, 10, 10, 0}, {1100, 20, 20, 0}, {1150, 20, 30, 1}, {1200, 20, 40, 1}}));
  const Adjusted right = adjust(deck({{1050, 10, 10, 0}, {1100, 20, 20, 0}, {1150, 30, 20, 2}, {1200, 40, 20, 2}}));
  const Adjusted both = adjust(deck(bothSides()));
  const Adjusted half = adjust(deck(bothSides(), true));
  ASSERT_FALSE(left.abandoned || right.abandoned || both.abandoned || half.abandoned);
  // Each side counts its tangential and twist loads in its own sense, the
  // crown in the left side's, so that mirrored nodes carry equal loads and
  // the crown cantilever the opposite tangential and twist ones. As for the
  // dam without vertical abutments, single precision keeps the alternating
  // tangential and twist loads to a part in 1,000 of the largest.
  const float tolerance[3] = {1.0e-4f, 2.0e-3f, 2.0e-3f};
  for (int t = 0; t < 3; ++t) {
    SCOPED_TRACE(t + 1);
    ASSERT_EQ(left.load[t].size(), right.load[t].size());
    for (const auto& [at, v] : left.load[t]) {
      const auto [arch, number] = at;
      const auto mirror = right.load[t].find({arch, 40 - number});
      ASSERT_NE(mirror, right.load[t].end()) << arch << " " << number;
      const float sense = number == 20 && t > 0 ? -1.0f : 1.0f;
      EXPECT_NEAR(mirror->second, sense * v, tolerance[t] * left.largestLoad[t])
          << "arch " << arch << ", cantilever " << number;
    }
    for (const auto& [at, v] : both.load[t]) {
      const auto [arch, number] = at;
      if (number < 20) continue;
      EXPECT_NEAR(both.load[t].at({arch, 40 - number}), v, tolerance[t] * both.largestLoad[t])
          << "arch " << arch << ", cantilever " << number;
      EXPECT_NEAR(half.load[t].at(at), v, tolerance[t] * both.largestLoad[t])
          << "arch " << arch << ", cantilever " << number;
    }
  }
  for (const auto& [at, d] : left.deflection)
    EXPECT_NEAR(right.deflection.at({at.first, 40 - at.second}), d, 1.0e-4 * left.largest)
        << "point " << at.first << ", cantilever " << at.second;
}

// As the top arch's abutment angle comes down to that of the arch below,
// its short end section past the abutment cantilever stiffens and the dam
// tends to the one whose top arch stands on that cantilever: the crown
// cantilever's deflections close in on it in proportion to the angle left
// (0.06 % of the largest at 0.3 degrees, 0.02 % at 0.1 degrees), down to
// the single-precision noise of the two solutions, a few parts in 100,000.
TEST(VerticalAbutments, TheTopArchStandingOnItsCantileverIsTheLimitOfOneThatGrowsPastIt) {
  const Adjusted vertical = adjust(deck({{1050, 10, 10, 0}, {1100, 20, 20, 0}, {1150, 30, 30, 0}, {1200, 30, 30, 3}}));
  ASSERT_FALSE(vertical.abandoned);
  double previous = 1.0e30;
  for (double grow : {0.3, 0.1, 0.03}) {
    SCOPED_TRACE(grow);
    const double top = 30.0 + grow;
    const Adjusted growing =
        adjust(deck({{1050, 10, 10, 0}, {1100, 20, 20, 0}, {1150, 30, 30, 0}, {1200, top, top, 0}}));
    ASSERT_FALSE(growing.abandoned);
    EXPECT_EQ(growing.failed, 0);
    double gap = 0.0;
    for (int p = 1; p <= 5; ++p)
      gap = std::max(gap, std::fabs((double)growing.deflection.at({p, 20}) - (double)vertical.deflection.at({p, 20})));
    EXPECT_LE(gap, (0.0025 * grow + 0.0001) * vertical.largest);
    if (grow > 0.05) {
      EXPECT_LT(gap, previous);
    }
    previous = gap;
  }
}

// The lowest arch has no arch below whose abutment cantilever it could
// share: its vertical abutment digit abandons the problem in link 1, with
// the crown cantilever left where it stands.
TEST(VerticalAbutments, TheLowestArchCannotStandOnACantilever) {
  const Adjusted r = adjust(deck({{1050, 10, 10, 2}, {1100, 20, 20, 0}, {1150, 30, 30, 0}, {1200, 40, 40, 0}}));
  EXPECT_TRUE(r.abandoned);
  EXPECT_EQ(rcb.problem, 9898);
  bool said = false;
  for (const std::string& l : units::listing().lines())
    said = said || l.find(" THE RIGHT SIDE AT ELEVATION 1050.00 CANNOT HAVE A VERTICAL ABUTMENT") != std::string::npos;
  EXPECT_TRUE(said);
}

}  // namespace
}  // namespace korva::link7
