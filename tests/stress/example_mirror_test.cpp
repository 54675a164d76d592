// The example dam made symmetric (its right abutment angles set equal to
// its left ones) but described as unsymmetric, through links 1 to 8, as a
// complete and as a radial analysis: every table of link 8 must mirror, station s of arch a against M(a) + 1 - s
// and cantilever index i against 26 - i. Each side counts its tangential
// and twist quantities in its own sense (the adjusted loads do, and the
// front end turns the angles of one side on reading), so VTA, MTW, TXZ, the
// arch shear and ALPHA are equal at mirrored points too, as are the normal
// and principal stresses. The quantities that do not mirror are named. The
// example itself, unsymmetric, and its mirror image (each arch's left and
// right abutment angles exchanged) give the same tables mirrored.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "coefficients/example_tapes.h"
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
  if (!test::throughLink7()) return false;
  runStressLink(test::problem());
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

// The tables compared, per cantilever point and per arch station.
struct PointCase {
  const char* name;
  PointTable StressTables::*table;
  int sign;
};
const PointCase kPointTables[] = {
    {"CSUS", &StressTables::CSUS, 1},       {"CSDS", &StressTables::CSDS, 1},     {"CSPFUS", &StressTables::CSPFUS, 1},
    {"CSPFDS", &StressTables::CSPFDS, 1},   {"TRBM (M)", &StressTables::TRBM, 1}, {"TZYD", &StressTables::TZYD, 1},
    {"TSIC (VTA)", &StressTables::TSIC, 1}, {"TTM (MTW)", &StressTables::TTM, 1}, {"TXZU", &StressTables::TXZU, 1},
    {"TXZD", &StressTables::TXZD, 1},
};
struct StationCase {
  const char* name;
  StationTable StressTables::*table;
  int sign;
};
const StationCase kStationTables[] = {
    {"AM", &StressTables::AM, 1},         {"AH", &StressTables::AH, 1},         {"AV", &StressTables::AV, 1},
    {"ASUS", &StressTables::ASUS, 1},     {"ASDS", &StressTables::ASDS, 1},     {"ASPFDS", &StressTables::ASPFDS, 1},
    {"PSUSP1", &StressTables::PSUSP1, 1}, {"PSUSP2", &StressTables::PSUSP2, 1}, {"PSDSP1", &StressTables::PSDSP1, 1},
    {"PSDSP2", &StressTables::PSDSP2, 1},
};

// One row of the abutment table against its mirrored row.
void checkRow(Mirror& m, float el, const RowResolution& r, float elq, const RowResolution& q) {
  m.check("EL", el, elq, 1, 1.0);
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

// Q1 divides by the radial resultant's share, small where the arch thrust
// dominates: the rounding of the radial shear is amplified there. Every
// other quantity mirrors.
void expectOnlyQ1Fails(const Mirror& m, int analysisType) {
  std::string named;
  for (const std::string& s : m.failing) named += s + " ";
  for (const std::string& s : m.failing) EXPECT_EQ(s, "Q1") << "does not mirror: " << s;
  std::cout << "analysis type " << analysisType
            << ", quantities that do not mirror: " << (named.empty() ? "none" : named) << "\n";
}

// The complete adjustment and the radial one (no tangential or twist loads).
void mirrorsAsUnsymmetric(int analysisType) {
  const NodeTables& nodes = test::problem().nodes;
  const SharedWords& shared = test::problem().shared;
  const StressTables& st = test::problem().st;
  ASSERT_TRUE(runThroughLink8(symmetricExample(), analysisType));
  ASSERT_EQ(rcb.isym, 0);
  const int32_t imin = IMIN, imax = IMAX;
  ASSERT_EQ(imin + imax, 26);
  Mirror m;
  // Per point: cantilever i against 26 - i, the same point from the top.
  for (const PointCase& p : kPointTables) {
    const double scale = largest((st.*p.table).data(), IDXM1);
    for (int32_t i = imin; i <= imax; ++i) {
      ASSERT_EQ(pointCount(nodes, i), pointCount(nodes, 26 - i));
      for (int32_t k = 1; k <= pointCount(nodes, i); ++k)
        m.check(p.name, (st.*p.table)(nodes.MCTL1(i) + k), (st.*p.table)(nodes.MCTL1(26 - i) + k), p.sign, scale);
    }
  }
  for (int32_t i = imin; i <= imax; ++i) {
    m.check("TRYM", st.TRYM(i), st.TRYM(26 - i), 1, largest(st.TRYM.data(), 25));
    m.check("CS (VC)", st.CS(i), st.CS(26 - i), 1, largest(st.CS.data(), 25));
  }
  // Per station: s against M(a) + 1 - s.
  for (const StationCase& c : kStationTables) {
    const double scale = largest((st.*c.table).data(), StationTable::size());
    for (int32_t a = 1; a <= NOAT; ++a) {
      const int32_t n = stationCount(nodes, a);
      for (int32_t s = 1; s <= n; ++s) m.check(c.name, (st.*c.table)(s, a), (st.*c.table)(n + 1 - s, a), c.sign, scale);
    }
  }
  // ALPHA, in minutes of arc (a few minutes for the truncation and the
  // tangential loads' rounding).
  for (int32_t a = 1; a <= NOAT; ++a) {
    const int32_t n = stationCount(nodes, a);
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
  const ContactLine line = contactLine(nodes, shared, st);
  float c = 0, f = 0;
  foundationConstants(c, f);
  for (int32_t k = 1; k <= line.n; ++k) {
    const int32_t kq = line.n + 1 - k;
    checkRow(m, line.rows(k).EL, resolveRow(line.rows(k), c, f), line.rows(kq).EL, resolveRow(line.rows(kq), c, f));
  }
  EXPECT_GT(m.compared, 1000);
  expectOnlyQ1Fails(m, analysisType);
}

TEST(ExampleMirror, ASymmetricDamDescribedAsUnsymmetricMirrors) {
  for (int type : {3, 2}) {
    SCOPED_TRACE("analysis type " + std::to_string(type));
    mirrorsAsUnsymmetric(type);
  }
}

// The example deck with each arch's left and right abutment angles
// exchanged: the example's mirror image.
std::string swappedSides(const std::string& deck) {
  std::istringstream in(deck);
  std::string out, line;
  while (std::getline(in, line)) {
    if (line.size() >= 35 && line[0] == '7' && line[4] == '1') {
      const std::string left = line.substr(21, 7);
      line.replace(21, 7, line.substr(28, 7));
      line.replace(28, 7, left);
    }
    out += line + "\n";
  }
  return out;
}

// Link 8's tables of one run, by position.
struct Tables {
  std::map<std::string, std::map<std::pair<int32_t, int32_t>, float>> points;    // (cantilever index, point)
  std::map<std::string, std::map<std::pair<int32_t, int32_t>, float>> stations;  // (arch, station)
  std::map<std::string, double> scale;                                           // largest of each table
  std::map<int32_t, int32_t> stationCounts;                                      // by arch
  std::map<int32_t, int32_t> crownStations;                                      // by arch
  std::vector<std::pair<float, RowResolution>> rows;                             // the abutment table
};

Tables tablesOfRun() {
  const NodeTables& nodes = test::problem().nodes;
  const SharedWords& shared = test::problem().shared;
  const StressTables& st = test::problem().st;
  Tables t;
  for (const PointCase& p : kPointTables) {
    t.scale[p.name] = largest((st.*p.table).data(), IDXM1);
    for (int32_t i = IMIN; i <= IMAX; ++i)
      for (int32_t k = 1; k <= pointCount(nodes, i); ++k) t.points[p.name][{i, k}] = (st.*p.table)(nodes.MCTL1(i) + k);
  }
  for (const StationCase& c : kStationTables) {
    t.scale[c.name] = largest((st.*c.table).data(), StationTable::size());
    for (int32_t a = 1; a <= NOAT; ++a)
      for (int32_t s = 1; s <= stationCount(nodes, a); ++s) t.stations[c.name][{a, s}] = (st.*c.table)(s, a);
  }
  for (int32_t a = 1; a <= NOAT; ++a) {
    t.stationCounts[a] = stationCount(nodes, a);
    t.crownStations[a] = nodes.NODEA(1, a, 2) + 1;
  }
  const ContactLine line = contactLine(nodes, shared, st);
  float c = 0, f = 0;
  foundationConstants(c, f);
  for (int32_t k = 1; k <= line.n; ++k) t.rows.push_back({line.rows(k).EL, resolveRow(line.rows(k), c, f)});
  return t;
}

// Quantities counted in each side's own sense: the crown counts them in the
// left side's, so in the mirror image they turn there.
bool sided(const std::string& name) {
  return name == "TSIC (VTA)" || name == "TTM (MTW)" || name == "TXZU" || name == "TXZD" || name == "AV";
}

// A fault that only an unsymmetric dam shows (one side's data used for the
// other, a sense turned on one side only) leaves a symmetric dam mirrored.
// The example is unsymmetric: its mirror image must give its tables
// mirrored, cantilever i against 26 - i, station s against M(a) + 1 - s,
// abutment row k against n + 1 - k; the sided quantities turn at the crown,
// and with them the crown row's A-XY turns about the radial direction.
void mirrorImageMirrors(int analysisType) {
  const std::string deck = test::readFile(std::string(KORVA_EXAMPLES_DIR) + "/dam.dat");
  ASSERT_TRUE(runThroughLink8(deck, analysisType));
  ASSERT_EQ(rcb.isym, 0);
  ASSERT_EQ(IMIN + IMAX, 26);
  const Tables a = tablesOfRun();
  ASSERT_TRUE(runThroughLink8(swappedSides(deck), analysisType));
  const Tables b = tablesOfRun();
  Mirror m;
  for (const auto& [name, values] : a.points)
    for (const auto& [at, v] : values) {
      const auto other = b.points.at(name).find({26 - at.first, at.second});
      ASSERT_NE(other, b.points.at(name).end()) << name << " " << at.first + 7 << " " << at.second;
      m.check(name, v, other->second, sided(name) && at.first == LD ? -1 : 1, a.scale.at(name));
    }
  ASSERT_EQ(a.stationCounts, b.stationCounts);
  for (const auto& [name, values] : a.stations)
    for (const auto& [at, v] : values)
      m.check(name, v, b.stations.at(name).at({at.first, a.stationCounts.at(at.first) + 1 - at.second}),
              sided(name) && at.second == a.crownStations.at(at.first) ? -1 : 1, a.scale.at(name));
  ASSERT_EQ(a.rows.size(), b.rows.size());
  for (size_t k = 0; k < a.rows.size(); ++k) {
    auto q = b.rows[a.rows.size() - 1 - k];
    if ((int32_t)k == LD - IMIN + 1) q.second.AXY = (q.second.AXY < 0.0f ? -180.0f : 180.0f) - q.second.AXY;
    checkRow(m, a.rows[k].first, a.rows[k].second, q.first, q.second);
  }
  EXPECT_GT(m.compared, 1000);
  expectOnlyQ1Fails(m, analysisType);
}

TEST(ExampleMirror, TheExampleAndItsMirrorImageGiveMirroredTables) {
  for (int type : {3, 2}) {
    SCOPED_TRACE("analysis type " + std::to_string(type));
    mirrorImageMirrors(type);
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
  const NodeTables& nodes = test::problem().nodes;
  const SharedWords& shared = test::problem().shared;
  const StressTables& st = test::problem().st;
  PointSnapshot s;
  for (int32_t i = LD; i <= IMAX; ++i)
    for (int32_t k = 1; k <= pointCount(nodes, i); ++k) {
      const int32_t j = nodes.MCTL1(i) + k;
      s.points[{i, k}] = {st.CSUS(j), st.CSDS(j), st.CSPFUS(j), st.CSPFDS(j), st.TRBM(j), st.TZYD(j)};
    }
  for (int32_t a = 1; a <= NOAT; ++a)
    for (int32_t t = 1; t <= nodes.NODEA(1, a, 2) + 1; ++t)
      s.stations[{a, t}] = {st.AM(t, a),     st.AH(t, a),     st.ASUS(t, a),   st.ASPFDS(t, a),
                            st.PSUSP1(t, a), st.PSUSP2(t, a), st.PSDSP1(t, a), st.PSDSP2(t, a)};
  const ContactLine line = contactLine(nodes, shared, st);
  float c = 0, f = 0;
  foundationConstants(c, f);
  for (int32_t k = LD - IMIN + 2; k <= line.n; ++k) {
    const RowResolution r = resolveRow(line.rows(k), c, f);
    s.rows.push_back({line.rows(k).EL, r.RXY, r.RXZ, r.RYZ, r.RXYZ, r.AXZ, r.AYZ, line.rows(k).FA, line.rows(k).HA});
  }
  return s;
}

void symmetricGivesTheLeftHalf(int analysisType) {
  const NodeTables& nodes = test::problem().nodes;
  const SharedWords& shared = test::problem().shared;
  const StressTables& st = test::problem().st;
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
  EXPECT_EQ(contactLine(nodes, shared, st).first, 2);
}

TEST(ExampleMirror, TheSameDamDescribedAsSymmetricGivesTheLeftHalf) {
  for (int type : {3, 2}) {
    SCOPED_TRACE("analysis type " + std::to_string(type));
    symmetricGivesTheLeftHalf(type);
  }
}

}  // namespace
}  // namespace korva::link8
