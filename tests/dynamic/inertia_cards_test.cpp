// The inertia loads of a ground motion given to link 3 as load cards, on
// the symmetric cylinder of tests/decks/dynamic_cylinder.dat worked as a
// static problem through the trial-load adjustment (links 1, 4, 3, 5, 6 and
// 7 in process). A motion across the stream pushes the whole dam one way
// across the valley and must move it antisymmetrically; a motion along the
// stream must move it symmetrically. Link 3 counts a tangential load on
// each half positive toward the crown, on the crown cantilever toward the
// right abutment (cantilevers 19, 18, ...). The loads are
// - worked by hand from each node's plan angle;
// - the cards link 14 writes for the modes of the same cylinder and for
//   their combination.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "adjust/adjustment_steps.h"
#include "adjust/link7_common.h"
#include "arch/link4_driver.h"
#include "cantilever/cantilever_fixtures.h"
#include "cantilever/link3_driver.h"
#include "coefficients/link6_driver.h"
#include "common/node_tables.h"
#include "common/run_control.h"
#include "common/units.h"
#include "dynamic/link14_driver.h"
#include "dynamic_fixtures.h"
#include "geometry/link1_driver.h"
#include "organize/link5_driver.h"

namespace korva::link14 {
namespace {

constexpr double kPi = 3.14159265358979;

bool starts(const std::string& line, const char* head) { return line.rfind(head, 0) == 0; }

// The dynamic cylinder as a static problem: the master card without the
// dynamic mode, no effective arch heights for link 4 and no cantilever
// widths for link 3, link 5's option card of a static run, no link 14
// cards, and the reservoir empty unless the water is asked for. With cards,
// the time-dependent earthquake word (card 3-0, column 25) asks link 3 for
// them, after its control card.
std::string staticCylinder(const std::vector<std::string>& cards, bool water = false) {
  std::istringstream in(korva::test::readDeck("dynamic_cylinder.dat"));
  std::string out;
  for (std::string line; std::getline(in, line);) {
    if (starts(line, "10014")) break;
    if (starts(line, "81 ") || starts(line, "20  ")) continue;
    if (starts(line, "4   0") && !water) line.replace(28, 9, " 1000.000");
    if (starts(line, "MASTERIO")) line = "MASTERIO  111011111";
    if (starts(line, "1   5")) line = "1   5     1     1   11  1     0 000 0   000       2         11111  01";
    if (starts(line, "3   0") && !cards.empty()) {
      line.resize(80, ' ');
      line[24] = '1';
    }
    out += line + "\n";
    if (starts(line, "1   3"))
      for (const std::string& c : cards) out += c + "\n";
  }
  return out + "*ENDFILE\n";
}

// Link 3's adjusted cantilevers with their load points from the top.
using LoadPoints = std::vector<std::pair<int32_t, std::vector<float>>>;

struct Adjusted {
  std::map<std::pair<int32_t, int32_t>, float> radial;  // by (point, cantilever number)
  LoadPoints points;
};

// The final radial deflections of the cantilevers after the adjustment.
Adjusted adjust(const std::string& deck) {
  Adjusted out;
  EXPECT_TRUE(korva::test::loadProblem(deck));
  link1::DCGEO3(korva::test::problem());
  link4::DC0400(korva::test::problem());
  link3::DC0300(korva::test::problem());
  EXPECT_NE(rcb.problem, 9898) << units::listing().lines().back();
  for (const link3::fixtures::CantileverRecords& r : link3::fixtures::readCantileverPart(units::tape(4)).cantilevers) {
    if (r.lead.adjusted != 1) continue;
    std::vector<float> e;
    for (int32_t k = 1; k <= r.lead.c; ++k) e.push_back(r.geometry.ELEV(k));
    out.points.push_back({r.lead.number, e});
  }
  link5::runLink5(korva::test::problem());
  link6::runLink6(korva::test::problem());
  const auto work = std::make_unique<link7::Work>();
  link7::runAdjustment(*work, korva::test::problem());
  EXPECT_NE(rcb.problem, 9898) << units::listing().lines().back();
  const int32_t crown = (int32_t)runwords::LD;
  const NodeTables& nodes = korva::test::problem().nodes;
  for (int32_t c = runwords::IMIN; c <= (int32_t)runwords::IMAX; ++c)
    for (int32_t p = 1; p <= nodes.NODEC(1, c) + 1; ++p) out.radial[{p, 20 + c - crown}] = work->c7.CDEFT(p, c);
  return out;
}

// What the cards add to the radial deflections of the empty dam, and how
// far that is from mirroring with the given sign, over its largest.
struct Response {
  std::map<std::pair<int32_t, int32_t>, double> radial;
  double largest = 0.0;
  double misfit(double sign) const {
    double worst = 0.0;
    for (const auto& [at, d] : radial)
      worst = std::max(worst, std::fabs(d - sign * radial.at({at.first, 40 - at.second})));
    return worst / largest;
  }
};

Response response(const Adjusted& empty, const std::vector<std::string>& cards) {
  const Adjusted loaded = adjust(staticCylinder(cards));
  Response r;
  for (const auto& [at, d] : loaded.radial) {
    r.radial[at] = (double)d - (double)empty.radial.at(at);
    r.largest = std::max(r.largest, std::fabs(r.radial[at]));
  }
  return r;
}

// Cards of the radial and tangential load at each load point (kips/ft^2),
// zero at the bases, from the cantilever number and the point's place.
std::vector<std::string> cardsOf(const LoadPoints& points,
                                 const std::function<std::pair<double, double>(int32_t)>& load) {
  std::vector<std::string> cards;
  for (const auto& [number, elevations] : points)
    for (size_t k = 0; k < elevations.size(); ++k) {
      const auto [r, t] = k + 1 < elevations.size() ? load(number) : std::pair<double, double>{0.0, 0.0};
      char card[81];
      std::snprintf(card, sizeof card, "8   3   %2d%8.2f%9.4f%9.4f", number, (double)elevations[k], r, t);
      cards.push_back(card);
    }
  return cards;
}

// Every cantilever of the cylinder lies 10 degrees from the next; the plan
// angle of a node from the stream is positive on the right half.
double planAngle(int32_t number) { return 10.0 * (20 - number) * kPi / 180.0; }

// The inertia force of the ground moving across the stream toward the
// left abutment, 1 kip/ft^2 toward the right: radially (downstream) -sin
// a, along the arch toward the right abutment cos a, which link 3 takes
// positive on the left half and on the crown, negative on the right half.
// Along the stream, 1 kip/ft^2 downstream: radially cos a, and along the
// arch sin |a| toward each abutment, which link 3 takes as -sin |a| on both
// halves.
std::pair<double, double> across(int32_t number) {
  const double a = planAngle(number);
  return {-std::sin(a), number < 20 ? -std::cos(a) : std::cos(a)};
}
std::pair<double, double> along(int32_t number) {
  const double a = planAngle(number);
  return {std::cos(a), -std::sin(std::fabs(a))};
}

TEST(InertiaCards, AGroundMotionAcrossTheStreamMovesTheDamAntisymmetricallyAlongItSymmetrically) {
  test::Folder folder;
  const double downstream = adjust(staticCylinder({}, true)).radial.at({1, 20});  // the water's, at the crown
  const Adjusted empty = adjust(staticCylinder({}));
  ASSERT_EQ(empty.points.size(), 7u);
  ASSERT_NE(downstream, 0.0);

  struct Case {
    const char* name;
    std::function<std::pair<double, double>(int32_t)> load;
    double sign;  // of the mirrored deflection
  };
  const Case cases[] = {
      {"across the stream", across, -1.0},
      {"along the stream", along, 1.0},
      // The tangential part alone of the motion across the stream.
      {"tangential loads toward the right abutment",
       [](int32_t j) {
         return std::pair{0.0, across(j).second};
       },
       -1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Response r = response(empty, cardsOf(empty.points, c.load));
    ASSERT_GT(r.largest, 1e-4);
    EXPECT_LT(r.misfit(c.sign), 1e-4);
    EXPECT_GT(r.misfit(-c.sign), 1.0);
    if (c.sign < 0.0) {
      // Pushed toward the right abutment, the right half of each arch
      // shortens and bows upstream, the left half lengthens and flattens
      // downstream: the right half moves against the water, the left with it.
      for (int32_t j : {17, 18, 19}) {
        EXPECT_LT(r.radial.at({1, j}) / downstream, 0.0) << "cantilever " << j;
        EXPECT_GT(r.radial.at({1, 40 - j}) / downstream, 0.0) << "cantilever " << 40 - j;
      }
    }
  }
}

// Link 14 on the dynamic cylinder with the load cards of every mode (digit
// 25 of card 10014): each mode's cards for a unit spectral acceleration
// along the stream and then across it on fort.18, each set after its mode
// line, and the combined cards on fort.17. A symmetric mode's loads along
// the stream and an antisymmetric mode's across it are the mode's inertia
// forces: through link 3 they must move the cylinder as the mode does. The
// combined loads are magnitudes, the tangential ones negative: radially
// downstream and along the arches toward each abutment, as a motion along
// the stream acts, they must move it symmetrically and downstream.
TEST(InertiaCards, TheModesLoadCardsMoveTheDamAsTheModesDo) {
  test::Folder folder;
  std::string deck = korva::test::readDeck("dynamic_cylinder.dat");
  const size_t control = deck.find("10014");
  ASSERT_NE(control, std::string::npos);
  deck[control + 34] = '1';
  // The first four modes, each symmetric or antisymmetric to the
  // iteration's accuracy, make up the combination.
  const size_t heading = deck.find("20014");
  ASSERT_NE(heading, std::string::npos);
  deck.replace(heading + 10, 5, "    4");
  testing::internal::CaptureStdout();
  const bool ran = korva::test::dynamicThroughLink6(deck);
  if (ran) DC1400();
  testing::internal::GetCapturedStdout();
  ASSERT_TRUE(ran && rcb.problem != 9898) << test::listingText();
  const std::string l = test::listingText();
  const std::vector<double> pf = test::listed(l, "PARTICIPATION FACTOR=", 17),
                            pf2 = test::listed(l, "PART FACT CSTR=", 16);
  const std::vector<std::string> combined = test::cardFileLines("fort.17");
  std::vector<std::vector<std::string>> sets;  // mode 1 along, mode 1 across, mode 2 along, ...
  for (const std::string& line : test::cardFileLines("fort.18")) {
    if (line.size() <= 3) sets.emplace_back();
    else if (!sets.empty()) sets.back().push_back(line);
  }
  ASSERT_GE(pf.size(), 4u);
  ASSERT_GE(sets.size(), 8u);

  const double downstream = adjust(staticCylinder({}, true)).radial.at({1, 20});
  const Adjusted empty = adjust(staticCylinder({}));
  int symmetric = 0, antisymmetric = 0;
  for (size_t m = 0; m < 4; ++m) {
    SCOPED_TRACE("mode " + std::to_string(m + 1));
    const bool along = std::fabs(pf[m]) > std::fabs(pf2[m]);
    (along ? symmetric : antisymmetric) += 1;
    const Response r = response(empty, sets[2 * m + (along ? 0 : 1)]);
    ASSERT_GT(r.largest, 1e-4);
    EXPECT_LT(r.misfit(along ? 1.0 : -1.0), 1e-4);
  }
  EXPECT_GT(symmetric, 0);
  EXPECT_GT(antisymmetric, 0);

  // The crown cantilever's tangential magnitudes come from the modes across
  // the stream and have no abutment to point to: without them the combined
  // cards are those of a motion along the stream.
  SCOPED_TRACE("combined");
  std::vector<std::string> halves = combined;
  for (std::string& c : halves)
    if (c.substr(8, 2) == "20") c.replace(27, 9, "   0.0000");
  const Response r = response(empty, halves);
  ASSERT_GT(r.largest, 1e-4);
  EXPECT_LT(r.misfit(1.0), 1e-4);
  EXPECT_GT(r.radial.at({1, 20}) / downstream, 0.0);
}

}  // namespace
}  // namespace korva::link14
