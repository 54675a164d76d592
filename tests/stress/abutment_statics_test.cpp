// The abutment table against the statics of the whole dam, on the cylinder
// in a V canyon (v_canyon_unsymmetric.dat), whose deck makes the hand
// calculation short: every arch is centred on one vertical line 500 ft
// downstream of the crown's axis point, the faces are straight lines of
// slope 0.1 in the crown section (60 ft thick at the base, 1000 ft, 20 ft
// at the crest, 1200 ft), the abutments are radial at 10 degrees per 50 ft
// of height from the base, the reservoir stands at 1190 ft and the
// tailwater at the base. The forces that the table puts on a foundation one
// foot wide, integrated along the contact line, must carry the water load
// on the upstream face; the weight that its rows carry, taken over the
// contact line's horizontal extent, must be the dam's weight and the
// vertical water on the upstream face. The same cylinder with walls that
// stand vertical above an arch (v_canyon_vertical.dat, and one whose walls
// stand at 20 degrees from 1050 ft up), whose upper arches end on the
// cantilevers standing on that arch, against the one whose walls lean out
// a little there.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/node_tables.h"
#include "run/link_chain.h"
#include "stress/abutment_resolution.h"
#include "stress/stress_state.h"
#include "test_support.h"

namespace korva::link8 {
namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kBase = 1000.0, kCrest = 1200.0, kReservoir = 1190.0;
constexpr double kAxisRadius = 500.0;
constexpr double kWater = 62.5, kConcrete = 150.0;  // pounds per cubic foot

// The abutment angles of the arches at 1000 (the base), 1050, ... 1200 ft,
// degrees; between them the angle goes linearly with the elevation.
struct Walls {
  double degrees[5] = {0.0, 10.0, 20.0, 30.0, 40.0};
  double at(double z) const {
    const double u = std::clamp((z - kBase) / 50.0, 0.0, 3.999999);
    const int k = static_cast<int>(u);
    return (degrees[k] + (u - k) * (degrees[k + 1] - degrees[k])) * kPi / 180.0;
  }
};

double upstreamRadius(double z) { return 530.0 - 0.1 * (z - kBase); }
double downstreamRadius(double z) { return 470.0 + 0.1 * (z - kBase); }

// Integrals over the height by the midpoint rule in fine steps.
template <class F>
double overHeight(double from, double to, F f) {
  const int n = 20000;
  const double h = (to - from) / n;
  double s = 0.0;
  for (int k = 0; k < n; ++k) s += f(from + (k + 0.5) * h) * h;
  return s;
}

// The water on the upstream face, horizontally: the pressure times the
// face's width between the abutments.
double waterAcross(const Walls& w = {}) {
  return overHeight(kBase, kReservoir,
                    [&w](double z) { return kWater * (kReservoir - z) * 2.0 * upstreamRadius(z) * std::sin(w.at(z)); });
}

using Vec = std::array<double, 3>;

struct Carried {
  Vec force = {0.0, 0.0, 0.0};  // X across the valley (to the left), Y downstream, Z up
  double weight = 0.0;          // the rows' weight over the contact line's horizontal extent
};

// Rows from the right crest down to the crown base (row `crown`, from 0)
// and up to the left crest, each with its forces per foot of foundation in
// the dam's axes (X along the arch's tangent at the abutment, Y radial
// upstream, Z down), placed on the axis circle at their elevations and
// integrated along the contact line by the trapezoid rule.
Carried alongContactLine(const std::vector<ContactRow>& rows, size_t crown, const Walls& walls = {}) {
  float c = 0, f = 0;
  foundationConstants(c, f);
  std::vector<Vec> at, force;
  std::vector<double> weightPerFoot, across;
  for (size_t k = 0; k < rows.size(); ++k) {
    const RowResolution r = resolveRow(rows[k], c, f);
    const double side = k < crown ? -1.0 : 1.0;
    const double el = rows[k].EL, x = r.X, y = r.Y, z = r.Z, psi = r.psi;
    const double p = walls.at(el), cp = std::cos(psi);
    const Vec eX = {side * std::cos(p), std::sin(p), 0.0}, eY = {side * std::sin(p), -std::cos(p), 0.0};
    force.push_back({cp * (x * eX[0] + y * eY[0]), cp * (x * eX[1] + y * eY[1]), -cp * z});
    at.push_back({side * kAxisRadius * std::sin(p), kAxisRadius * (1.0 - std::cos(p)), el});
    weightPerFoot.push_back(rows[k].CW);
    across.push_back(side * kAxisRadius * p);
  }
  Carried out;
  for (size_t k = 0; k + 1 < at.size(); ++k) {
    const double dl = std::hypot(at[k + 1][0] - at[k][0], at[k + 1][1] - at[k][1], at[k + 1][2] - at[k][2]);
    for (int d = 0; d < 3; ++d) out.force[d] += 0.5 * (force[k][d] + force[k + 1][d]) * dl;
    out.weight += 0.5 * (weightPerFoot[k] + weightPerFoot[k + 1]) * std::fabs(across[k + 1] - across[k]);
  }
  return out;
}

std::vector<ContactRow> rowsOf(const ContactLine& line) {
  std::vector<ContactRow> rows;
  for (int32_t k = 1; k <= line.n; ++k) rows.push_back(line.rows(k));
  return rows;
}

TEST(AbutmentStatics, TheVCanyonsAbutmentForcesCarryItsWaterLoadAndItsWeight) {
  ASSERT_TRUE(test::loadProblem(test::readDeck("v_canyon_unsymmetric.dat")));
  ProblemTables& tables = test::problem();
  DCMN07(2, tables);
  const NodeTables& nodes = tables.nodes;
  const SharedWords& shared = tables.shared;
  const StressTables& st = tables.st;
  ASSERT_NE(rcb.problem, 9898);
  ASSERT_EQ(rcb.isym, 0);

  // The water on the upstream face: horizontally, the pressure times the
  // face's width between the abutments; vertically, the pressure times the
  // face's plan area as it leans downstream by 0.1 ft a foot.
  const double across = waterAcross();
  const Walls walls;
  const double waterDown = overHeight(kBase, kReservoir, [&](double z) {
    return kWater * (kReservoir - z) * 2.0 * walls.at(z) * upstreamRadius(z) * 0.1;
  });
  const double weight = overHeight(kBase, kCrest, [&](double z) {
    const double re = upstreamRadius(z), ri = downstreamRadius(z);
    return kConcrete * walls.at(z) * (re * re - ri * ri);
  });

  const ContactLine line = contactLine(nodes, shared, st);
  ASSERT_EQ(line.n, IMAX - IMIN + 3);
  const Carried on = alongContactLine(rowsOf(line), (size_t)(LD - IMIN + 1));
  const Vec& carried = on.force;
  const double carriedWeight = on.weight;
  // Downstream, the thrusts and shears on the abutments carry the water
  // load (the trial-load split divides the load, it loses none); across the
  // valley they balance.
  EXPECT_NEAR(carried[1] / across, 1.0, 0.01) << carried[1] << " lb against " << across;
  EXPECT_NEAR(carried[0] / across, 0.0, 0.001) << carried[0];
  // The cantilevers carry the weight and the vertical water to their bases
  // (the rule over the nine rows overestimates the convex weight a little).
  EXPECT_NEAR(carriedWeight / (weight + waterDown), 1.0, 0.03) << carriedWeight << " lb against " << weight + waterDown;
  // The table's vertical components add, to that weight, the arches'
  // vertical shears at the abutments (equal to the cantilevers' horizontal
  // tangential shears there): more downward force than the dam has, by
  // some tenths.
  EXPECT_GT(-carried[2], weight + waterDown);
  EXPECT_LT(-carried[2], 1.2 * (weight + waterDown));
}

// The cylinder's cards of the arches at 1050 to 1200 ft with these abutment
// angles, the arches from `verticalFrom` up ending on a vertical wall.
std::string wallDeck(const Walls& w, double verticalFrom) {
  std::string deck;
  for (std::string card : test::splitLines(test::readDeck("v_canyon_vertical.dat"))) {
    if (card.rfind("7   10", 0) == 0) {
      const double elevation = std::stod(card.substr(13, 8));
      const int k = static_cast<int>((elevation - kBase) / 50.0 + 0.5);
      char angle[8];
      std::snprintf(angle, sizeof angle, "%6.3f", w.degrees[k]);
      card.replace(6, 4, elevation >= verticalFrom ? "0300" : "    ");
      card.replace(22, 6, angle);
      card.replace(29, 6, angle);
    }
    deck += card + "\n";
  }
  return deck;
}

TEST(AbutmentStatics, ArchesEndingOnVerticalWallsHaveRowsThatCarryTheWaterLoadAsTheLeaningDamsDo) {
  struct Case {
    const char* what;
    Walls vertical, leaning;  // the leaning walls turn out by 0.3 degrees a step
    double verticalFrom;      // the lowest arch that ends on a wall
    std::vector<float> elevations;
    std::vector<int32_t> wallArches;  // the arch of each wall row down the right side
  };
  const Case cases[] = {
      {"walls vertical above 1100 ft",
       {{0, 10, 20, 20, 20}},
       {{0, 10, 20, 20.3, 20.6}},
       1150,
       {1200, 1150, 1100, 1050, 1000, 1050, 1100, 1150, 1200},
       {2}},
      {"walls vertical at 20 degrees from 1050 ft up",
       {{0, 20, 20, 20, 20}},
       {{0, 20, 20.3, 20.6, 20.9}},
       1100,
       {1200, 1150, 1100, 1050, 1000, 1050, 1100, 1150, 1200},
       {2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(test::loadProblem(wallDeck(c.vertical, c.verticalFrom)));
    ProblemTables& tables = test::problem();
    DCMN07(2, tables);
    const NodeTables& nodes = tables.nodes;
    const SharedWords& shared = tables.shared;
    const StressTables& st = tables.st;
    ASSERT_NE(rcb.problem, 9898);
    const ContactLine line = contactLine(nodes, shared, st);
    ASSERT_EQ(line.n, static_cast<int32_t>(c.elevations.size()));
    for (int32_t k = 1; k <= line.n; ++k) EXPECT_EQ(line.rows(k).EL, c.elevations[k - 1]) << k;
    // A wall row carries the end of its arch and no cantilever: on the
    // right the arch's last station, on the left its first; its section is
    // the arch's abutment section, the wall vertical.
    for (size_t w = 0; w < c.wallArches.size(); ++w) {
      const int32_t a = c.wallArches[w];
      for (const auto& [row, station] : {std::pair{2 + static_cast<int32_t>(w), stationCount(nodes, a)},
                                         std::pair{line.n - 1 - static_cast<int32_t>(w), 1}}) {
        const ContactRow& r = line.rows(row);
        SCOPED_TRACE(row);
        EXPECT_EQ(r.cantilever, 0);
        EXPECT_EQ(r.HA, st.AH(station, a));
        EXPECT_EQ(r.VA, st.AV(station, a));
        EXPECT_EQ(r.FA, st.AM(station, a));
        EXPECT_EQ(r.CW, 0.0f);
        EXPECT_EQ(r.VT, 0.0f);
        EXPECT_EQ(r.VC, 0.0f);
        EXPECT_EQ(r.PSI, 0.0f);
        EXPECT_NEAR(static_cast<double>(r.T), 20.0 + 0.2 * (kCrest - static_cast<double>(r.EL)), 1e-3);
      }
    }
    // Every arch end is on some row: each arch's thrust at both ends.
    for (int32_t a = 1; a <= NOAT; ++a)
      for (const int32_t s : {1, stationCount(nodes, a)}) {
        int found = 0;
        for (int32_t k = 1; k <= line.n; ++k) found += line.rows(k).HA == st.AH(s, a);
        EXPECT_GE(found, 1) << "arch " << a << " station " << s;
      }
    std::vector<ContactRow> rows;
    size_t crown = 0;
    for (int32_t k = 1; k <= line.n; ++k) {
      if (line.rows(k).cantilever == LD) crown = rows.size();
      rows.push_back(line.rows(k));
    }
    const Vec vertical = alongContactLine(rows, crown, c.vertical).force;
    const double verticalWater = waterAcross(c.vertical);

    ASSERT_TRUE(test::loadProblem(wallDeck(c.leaning, 9999)));
    DCMN07(2, tables);
    ASSERT_NE(rcb.problem, 9898);
    const ContactLine leaningLine = contactLine(nodes, shared, st);
    ASSERT_EQ(leaningLine.n, line.n);
    rows.clear();
    for (int32_t k = 1; k <= leaningLine.n; ++k) {
      if (leaningLine.rows(k).cantilever == LD) crown = rows.size();
      rows.push_back(leaningLine.rows(k));
    }
    const Vec lean = alongContactLine(rows, crown, c.leaning).force;
    const double leaningWater = waterAcross(c.leaning);
    // Across the valley the forces balance. Downstream the trapezoid rule
    // over rows 50 ft apart leaves the integral some per cent off the water
    // load (short up the steep walls, over where the floor climbs fast
    // below 1050 ft); the vertical dam's rows give what the leaning dam's
    // give. Without its wall rows the table leaves a stretch of each wall to
    // the straight line between the rows around it, and falls short.
    EXPECT_NEAR(vertical[0] / verticalWater, 0.0, 0.001);
    EXPECT_NEAR(lean[0] / leaningWater, 0.0, 0.001);
    EXPECT_NEAR(lean[1] / leaningWater, 1.0, 0.08);
    EXPECT_NEAR(vertical[1] / verticalWater, lean[1] / leaningWater, 0.005);
    std::vector<ContactRow> bases;
    for (int32_t k = 1; k <= line.n; ++k)
      if (line.rows(k).cantilever != 0 || k == 1 || k == line.n) bases.push_back(line.rows(k));
    size_t crownBase = 0;
    while (bases[crownBase].cantilever != LD) ++crownBase;
    EXPECT_LT(alongContactLine(bases, crownBase, c.vertical).force[1] / verticalWater,
              vertical[1] / verticalWater - 0.01);
  }
}

}  // namespace
}  // namespace korva::link8
