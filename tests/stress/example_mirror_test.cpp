// The example dam made symmetric (its right abutment angles set equal to
// its left ones) but described as unsymmetric, through links 1 to 8, as a
// complete and as a radial analysis: every table of link 8 must mirror, station s of arch a against M(a) + 1 - s
// and cantilever index i against 26 - i. Each side counts its tangential
// and twist quantities in its own sense (the adjusted loads do, and the
// front end turns the angles of one side on reading), so VTA, MTW, TXZ, the
// arch shear and ALPHA are equal at mirrored points too, as are the normal
// and principal stresses. The quantities that do not mirror are named.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "adjust/link7_driver.h"
#include "arch/link4_driver.h"
#include "cantilever/link3_driver.h"
#include "coefficients/link6_driver.h"
#include "geometry/link1_driver.h"
#include "organize/link5_driver.h"
#include "stress/abutment_resolution.h"
#include "stress/stress_driver.h"
#include "stress/stress_state.h"
#include "stress_fixtures.h"
#include "test_support.h"

namespace korva::link8 {
namespace {

using fixtures::D;

// The example deck with each arch card's right abutment angle (columns
// 29-35) replaced by its left one (columns 22-28).
std::string symmetricExample() {
  std::istringstream in(test::readFile(std::string(KORVA_EXAMPLES_DIR) + "/dam.dat"));
  std::string out, line;
  while (std::getline(in, line)) {
    if (line.size() >= 35 && line[0] == '7' && line[4] == '1') line.replace(28, 7, line.substr(21, 7));
    out += line + "\n";
  }
  return out;
}

bool runThroughLink8(const std::string& deck, int analysisType) {
  if (!test::loadProblem(test::withAnalysisType(deck, analysisType))) return false;
  link1::DCGEO3();
  link4::DC0400();
  link3::DC0300();
  link5::runLink5();
  link6::runLink6();
  link7::DC0700();
  if (rcb.problem == 9898) return false;
  runStressLink();
  return rcb.problem != 9898;
}

// Mirror comparisons, with the names of the quantities that fail.
struct Mirror {
  std::set<std::string> failing;
  int compared = 0;
  void check(const std::string& name, float a, float b, int sign, double scale) {
    ++compared;
    // Single precision through the adjustment keeps the tangential and twist
    // loads to a part in 1,000 of the largest; the stresses carry that.
    if (std::fabs(D(a) - sign * D(b)) > 1e-3 * scale + 0.05) {
      failing.insert(name);
    }
  }
};

double largest(const float* v, int n) {
  double m = 0;
  for (int k = 0; k < n; ++k) m = std::max(m, std::fabs(D(v[k])));
  return m;
}

// The complete adjustment and the radial one (no tangential or twist loads).
void mirrorsAsUnsymmetric(int analysisType) {
  ASSERT_TRUE(runThroughLink8(symmetricExample(), analysisType));
  ASSERT_EQ(rcb.isym, 0);
  const int32_t imin = IMIN, imax = IMAX;
  ASSERT_EQ(imin + imax, 26);
  Mirror m;
  // Per point: cantilever i against 26 - i, the same point from the top.
  struct PointCase {
    const char* name;
    const PointTable* table;
    int sign;
  } points[] = {
      {"CSUS", &st.CSUS, 1},     {"CSDS", &st.CSDS, 1}, {"CSPFUS", &st.CSPFUS, 1},   {"CSPFDS", &st.CSPFDS, 1},
      {"TRBM (M)", &st.TRBM, 1}, {"TZYD", &st.TZYD, 1}, {"TSIC (VTA)", &st.TSIC, 1}, {"TTM (MTW)", &st.TTM, 1},
      {"TXZU", &st.TXZU, 1},     {"TXZD", &st.TXZD, 1},
  };
  for (const PointCase& p : points) {
    const double scale = largest(p.table->data(), IDXM1);
    for (int32_t i = imin; i <= imax; ++i) {
      ASSERT_EQ(pointCount(i), pointCount(26 - i));
      for (int32_t k = 1; k <= pointCount(i); ++k)
        m.check(p.name, (*p.table)(nodes.MCTL1(i) + k), (*p.table)(nodes.MCTL1(26 - i) + k), p.sign, scale);
    }
  }
  for (int32_t i = imin; i <= imax; ++i) {
    m.check("TRYM", st.TRYM(i), st.TRYM(26 - i), 1, largest(st.TRYM.data(), 25));
    m.check("CS (VC)", st.CS(i), st.CS(26 - i), 1, largest(st.CS.data(), 25));
  }
  // Per station: s against M(a) + 1 - s.
  struct StationCase {
    const char* name;
    const StationTable* table;
    int sign;
  } stations[] = {
      {"AM", &st.AM, 1},         {"AH", &st.AH, 1},         {"AV", &st.AV, 1},         {"ASUS", &st.ASUS, 1},
      {"ASDS", &st.ASDS, 1},     {"ASPFDS", &st.ASPFDS, 1}, {"PSUSP1", &st.PSUSP1, 1}, {"PSUSP2", &st.PSUSP2, 1},
      {"PSDSP1", &st.PSDSP1, 1}, {"PSDSP2", &st.PSDSP2, 1},
  };
  for (const StationCase& c : stations) {
    const double scale = largest(c.table->data(), StationTable::size());
    for (int32_t a = 1; a <= NOAT; ++a) {
      const int32_t n = stationCount(a);
      for (int32_t s = 1; s <= n; ++s) m.check(c.name, (*c.table)(s, a), (*c.table)(n + 1 - s, a), c.sign, scale);
    }
  }
  // ALPHA, in minutes of arc (a few minutes for the truncation and the
  // tangential loads' rounding).
  for (int32_t a = 1; a <= NOAT; ++a) {
    const int32_t n = stationCount(a);
    for (int32_t s = 1; s <= n; ++s) {
      auto minutes = [](int32_t d, int32_t mi) { return 60 * d + (d < 0 ? -mi : mi); };
      const int up = minutes(st.NDEGU(s, a), st.NMINU(s, a)) - minutes(st.NDEGU(n + 1 - s, a), st.NMINU(n + 1 - s, a));
      const int down =
          minutes(st.NDEGD(s, a), st.NMIND(s, a)) - minutes(st.NDEGD(n + 1 - s, a), st.NMIND(n + 1 - s, a));
      ++m.compared;
      if (std::abs(up) > 3) m.failing.insert("ALPHA upstream");
      if (std::abs(down) > 3) m.failing.insert("ALPHA downstream");
    }
    m.check("TXYM", st.TXYM(a, 1), st.TXYM(a, 2), 1, largest(st.TXYM.data(), 24));
  }
  // The abutment table: row k against row n + 1 - k.
  const ContactLine line = contactLine();
  float c = 0, f = 0;
  foundationConstants(c, f);
  for (int32_t k = 1; k <= line.n; ++k) {
    const RowResolution r = resolveRow(line.rows(k), c, f), q = resolveRow(line.rows(line.n + 1 - k), c, f);
    m.check("EL", line.rows(k).EL, line.rows(line.n + 1 - k).EL, 1, 1.0);
    m.check("R-XY", r.RXY, q.RXY, 1, D(r.RXYZ));
    m.check("R-XZ", r.RXZ, q.RXZ, 1, D(r.RXYZ));
    m.check("R-YZ", r.RYZ, q.RYZ, 1, D(r.RXYZ));
    m.check("R-XYZ", r.RXYZ, q.RXYZ, 1, D(r.RXYZ));
    m.check("A-XY", r.AXY, q.AXY, 1, 100.0);
    m.check("A-XZ", r.AXZ, q.AXZ, 1, 100.0);
    m.check("A-YZ", r.AYZ, q.AYZ, 1, 100.0);
    m.check("ECC", r.ECC, q.ECC, 1, 10.0);
    m.check("Q1", r.Q1, q.Q1, 1, std::fabs(D(r.Q1)));
  }
  EXPECT_GT(m.compared, 1000);
  // Q1 divides by the radial resultant's share, small where the arch
  // thrust dominates: the rounding of the radial shear is amplified there.
  // Every other quantity mirrors.
  std::string named;
  for (const std::string& s : m.failing) named += s + " ";
  for (const std::string& s : m.failing) EXPECT_EQ(s, "Q1") << "does not mirror: " << s;
  std::cout << "analysis type " << analysisType
            << ", quantities that do not mirror: " << (named.empty() ? "none" : named) << "\n";
}

TEST(ExampleMirror, ASymmetricDamDescribedAsUnsymmetricMirrors) {
  for (int type : {3, 2}) {
    SCOPED_TRACE("analysis type " + std::to_string(type));
    mirrorsAsUnsymmetric(type);
  }
}

// The example made symmetric and described as symmetric (digit 12 of card
// 3-0): the left half of the unsymmetric run.
std::string describedAsSymmetric(std::string deck) {
  const size_t at = deck.find("\n3   0     3");
  if (at != std::string::npos) deck[at + 1 + 11] = '1';
  return deck;
}

struct PointSnapshot {
  std::map<std::pair<int, int>, std::vector<float>> points;    // (cantilever, point) -> values
  std::map<std::pair<int, int>, std::vector<float>> stations;  // (arch, station) -> values
  std::vector<std::vector<float>> rows;                        // abutment rows from the crown base up the left side
};

PointSnapshot leftHalf() {
  PointSnapshot s;
  for (int32_t i = LD; i <= IMAX; ++i)
    for (int32_t k = 1; k <= pointCount(i); ++k) {
      const int32_t j = nodes.MCTL1(i) + k;
      s.points[{i, k}] = {st.CSUS(j), st.CSDS(j), st.CSPFUS(j), st.CSPFDS(j), st.TRBM(j), st.TZYD(j)};
    }
  for (int32_t a = 1; a <= NOAT; ++a)
    for (int32_t t = 1; t <= nodes.NODEA(1, a, 2) + 1; ++t)
      s.stations[{a, t}] = {st.AM(t, a),     st.AH(t, a),     st.ASUS(t, a),   st.ASPFDS(t, a),
                            st.PSUSP1(t, a), st.PSUSP2(t, a), st.PSDSP1(t, a), st.PSDSP2(t, a)};
  const ContactLine line = contactLine();
  float c = 0, f = 0;
  foundationConstants(c, f);
  for (int32_t k = LD - IMIN + 2; k <= line.n; ++k) {
    const RowResolution r = resolveRow(line.rows(k), c, f);
    s.rows.push_back({line.rows(k).EL, r.RXY, r.RXZ, r.RYZ, r.RXYZ, r.AXZ, r.AYZ, line.rows(k).FA, line.rows(k).HA});
  }
  return s;
}

void symmetricGivesTheLeftHalf(int analysisType) {
  const std::string deck = symmetricExample();
  ASSERT_TRUE(runThroughLink8(deck, analysisType));
  const PointSnapshot both = leftHalf();
  ASSERT_TRUE(runThroughLink8(describedAsSymmetric(deck), analysisType));
  ASSERT_NE(rcb.isym, 0);
  const PointSnapshot half = leftHalf();
  auto close = [](const std::vector<float>& a, const std::vector<float>& b) {
    double scale = 1.0;
    for (float x : a) scale = std::max(scale, std::fabs(D(x)));
    for (size_t k = 0; k < a.size(); ++k)
      if (std::fabs(D(a[k]) - D(b[k])) > 2e-3 * scale) return false;
    return true;
  };
  ASSERT_EQ(both.points.size(), half.points.size());
  for (const auto& [at, v] : both.points) EXPECT_TRUE(close(v, half.points.at(at))) << at.first + 7 << " " << at.second;
  ASSERT_EQ(both.stations.size(), half.stations.size());
  for (const auto& [at, v] : both.stations) EXPECT_TRUE(close(v, half.stations.at(at))) << at.first << " " << at.second;
  ASSERT_EQ(both.rows.size(), half.rows.size());
  for (size_t k = 0; k < both.rows.size(); ++k) EXPECT_TRUE(close(both.rows[k], half.rows[k])) << "row " << k;
  // The crown base carries no arch forces; a half dam has no right crest end.
  EXPECT_EQ(half.rows[0][7], 0.0f);
  EXPECT_EQ(half.rows[0][8], 0.0f);
  EXPECT_EQ(contactLine().first, 2);
}

TEST(ExampleMirror, TheSameDamDescribedAsSymmetricGivesTheLeftHalf) {
  for (int type : {3, 2}) {
    SCOPED_TRACE("analysis type " + std::to_string(type));
    symmetricGivesTheLeftHalf(type);
  }
}

}  // namespace
}  // namespace korva::link8
