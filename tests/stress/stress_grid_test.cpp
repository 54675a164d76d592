// The stress grid: every value in the columns its rules give, on dams from
// two arches to the widest the tables hold; repetitions and the symmetric
// dam's single pages.
#include "stress/stress_grid.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "front_end_reader.h"
#include "run/link_chain.h"
#include "stress/stress_state.h"
#include "stress_fixtures.h"
#include "test_support.h"

namespace korva::link8 {
namespace {

using namespace fixtures;
using frontend::blank;
using frontend::cols;
using frontend::number;

// Distinct face-parallel stresses at every point and station: 144 times a
// code of the point, so that the grid prints the code.
void fillStresses(const NodeTables& nodes, StressTables& st) {
  for (int32_t j = 1; j <= IDXM1; ++j) {
    st.CSPFUS(j) = 144.0f * static_cast<float>(j);
    st.CSPFDS(j) = -144.0f * static_cast<float>(j);
  }
  for (int32_t a = 1; a <= NOAT; ++a)
    for (int32_t s = 1; s <= stationCount(nodes, a); ++s) {
      st.ASUS(s, a) = 144.0f * static_cast<float>(1000 * a + s);
      st.ASPFDS(s, a) = -144.0f * static_cast<float>(1000 * a + s);
    }
  for (int32_t i = IMIN; i <= IMAX; ++i) st.TRYM(i) = 144.0f * static_cast<float>(500 + i);
  for (int32_t a = 1; a <= NOAT; ++a) {
    st.TXYM(a, 1) = 144.0f * static_cast<float>(700 + a);
    st.TXYM(a, 2) = 144.0f * static_cast<float>(800 + a);
  }
}

std::vector<std::string> runGrid(const Layout& l, int repetitions = 1) {
  resetAll();
  NodeTables& nodes = test::problem().nodes;
  StressTables& st = test::problem().st;
  applyLayout(nodes, l);
  fillSections(nodes, st);
  fillStresses(nodes, st);
  OptionDigits IOC;
  IOC(3) = repetitions;
  DC0819(IOC, nodes, st);
  return units::listing().lines();
}

// The F10.0 values of a line from column `from`, ten columns each.
std::vector<double> valuesFrom(const std::string& line, size_t from, size_t decimals = 0) {
  std::vector<double> v;
  for (size_t c = from; c + 9 <= line.size(); c += 10) {
    double x = 0;
    EXPECT_TRUE(number(cols(line, c, c + 9), x)) << line;
    EXPECT_EQ(line[c + 8 - decimals], '.') << line;  // right-justified
    v.push_back(x);
  }
  EXPECT_EQ((line.size() + 1 - from) % 10, 0u) << line;
  return v;
}

struct Page {
  size_t begin, end;  // lines [begin, end)
};

std::vector<Page> pages(const std::vector<std::string>& lines) {
  std::vector<Page> p;
  for (size_t k = 0; k < lines.size(); ++k)
    if (!lines[k].empty() && lines[k][0] == '1') p.push_back({k, lines.size()});
  for (size_t k = 0; k + 1 < p.size(); ++k) p[k].end = p[k + 1].begin;
  return p;
}

// Checks a left page: rows of five lines after the six-line heading, the
// letter and TAU in one column, the values from three columns further, the
// first value under heading column S + 1, the last ending at the right edge.
void checkLeftPage(const std::vector<std::string>& lines, const Page& p, int W, char up, char down, const char* what) {
  const std::string& heading = lines[p.begin + 8];
  ASSERT_EQ(heading.substr(static_cast<size_t>(W), 12), " ELEV    STA") << what;
  const size_t first = static_cast<size_t>(W) + 13;
  size_t rows = 0;
  for (size_t k = p.begin + 9; k + 4 < p.end; k += 5, ++rows) {
    ASSERT_TRUE(lines[k].empty()) << what;
    const std::string& tau = lines[k + 1];
    const std::string& u = lines[k + 2];
    const std::string& d = lines[k + 4];
    const size_t letter = u.find(up);
    ASSERT_NE(letter, std::string::npos) << what << "\n" << u;
    EXPECT_EQ(tau.find("TAU"), letter) << what << "\n" << tau;
    EXPECT_EQ(d.find(down), letter) << what;
    EXPECT_EQ((letter + 4 - first) % 10, 0u) << what;  // under a heading column
    EXPECT_EQ(u.size(), d.size()) << what;
    if (W > 1 && u.size() > letter + 3) {
      EXPECT_EQ(u.size(), 132u) << what << "\n" << u;
    }
    valuesFrom(u, letter + 4);
    valuesFrom(d, letter + 4);
    valuesFrom(tau, letter + 4);
    double e = 0;
    EXPECT_TRUE(number(cols(u, static_cast<size_t>(W) + 1, static_cast<size_t>(W) + 5), e)) << what;
  }
  EXPECT_GT(rows, 0u) << what;
}

// A right page: values from column 2, TAU over the last of them.
void checkRightPage(const std::vector<std::string>& lines, const Page& p, const char* what) {
  valuesFrom(lines[p.begin + 8], 2, 2);
  size_t rows = 0;
  for (size_t k = p.begin + 9; k + 5 < p.end; k += 6, ++rows) {
    const std::string& tau = lines[k + 1];
    const std::string& u = lines[k + 3];
    const std::string& d = lines[k + 5];
    EXPECT_TRUE(lines[k].empty() && lines[k + 2].empty() && lines[k + 4].empty()) << what;
    EXPECT_EQ(tau.substr(tau.size() - 10), "       TAU") << what;
    const std::vector<double> v = valuesFrom(u, 2);
    EXPECT_EQ(valuesFrom(d, 2).size(), v.size()) << what;
    if (!v.empty()) {
      EXPECT_EQ(tau.size(), 1 + 10 * v.size() + 10) << what << "\n" << tau;
    }
  }
  EXPECT_GT(rows, 0u) << what;
}

TEST(StressGrid, ValuesStandInTheColumnsOfTheRules) {
  // (The widest dam with eight arches, to stay within the point tables.)
  for (int32_t imax : {14, 20, 25}) {
    const std::string what = "IMAX " + std::to_string(imax);
    const auto lines = runGrid(classic(imax, 8));
    const auto p = pages(lines);
    ASSERT_EQ(p.size(), 4u) << what;
    // The margin, at least the carriage-control column.
    const int W = 10 * (24 - imax);
    checkLeftPage(lines, p[0], std::max(1, W), 'U', 'D', what.c_str());
    checkRightPage(lines, p[1], what.c_str());
    checkLeftPage(lines, p[2], std::max(1, W - 10), 'E', 'I', what.c_str());
    checkRightPage(lines, p[3], what.c_str());
  }
  // The widest dam: twelve values on a right-page row, and the row of the
  // crown cantilever's base indented by twelve columns.
  const auto lines = runGrid(classic(25, 8));
  const auto p = pages(lines);
  EXPECT_EQ(valuesFrom(lines[p[1].begin + 12], 2).size(), 12u);
  const std::string& last = lines[p[0].end - 3];
  EXPECT_EQ(last.find('U'), 1u + 10u * 12 + 9);
}

TEST(StressGrid, TheFirstRowsHoldTheRightValues) {
  const auto lines = runGrid(classic(20));
  const NodeTables& nodes = test::problem().nodes;
  const auto p = pages(lines);
  // Row 1 of the cantilever grid: the top points of cantilevers 27 .. 20.
  const std::vector<double> up = valuesFrom(lines[p[0].begin + 11], 10 * (24 - 20) + 13);
  ASSERT_EQ(up.size(), 8u);
  for (int32_t c = 20; c >= 13; --c) EXPECT_EQ(up[static_cast<size_t>(20 - c)], nodes.MCTL1(c) + 1) << c;
  // The top arch's row has no TAU (no cantilever base at its ends); the
  // second row's is the rock-plane shear of cantilever 27. The arch grid's
  // first row starts at the top arch's left crest end.
  EXPECT_NE(lines[p[0].begin + 10].find("TAU        0."), std::string::npos);
  EXPECT_NE(lines[p[0].begin + 15].find(std::to_string(500 + 20) + "."), std::string::npos);
  const std::vector<double> arch = valuesFrom(lines[p[2].begin + 11], 10 * (24 - 20 - 1) + 13);
  EXPECT_EQ(arch.front(), 1001.0);
  EXPECT_NE(lines[p[2].begin + 10].find("801."), std::string::npos);
}

// The cylinder whose top two arches end on vertical abutments on 22 and
// 18, which stand on the third arch: down the vertical stretch the outer
// column stays that cantilever's (its nodes, then its base), the arches
// start in its column, and the rows reach the crown cantilever's base.
TEST(StressGrid, DownAVerticalStretchTheOuterColumnStays) {
  Layout l;
  l.imin = 11;
  l.imax = 15;
  l.left = l.right = {2, 2, 2, 1};
  l.vertical = {1, 1, 0, 0};
  l.crossed = {2, 3, 4, 3, 2};
  l.free = {0, 0, 1, 0, 0};
  const auto lines = runGrid(l);
  const NodeTables& nodes = test::problem().nodes;
  const auto p = pages(lines);
  ASSERT_EQ(p.size(), 4u);
  const int W = 10 * (24 - 15);
  checkLeftPage(lines, p[0], W, 'U', 'D', "cantilevers");
  checkRightPage(lines, p[1], "cantilevers, right");
  checkLeftPage(lines, p[2], W, 'E', 'I', "arches");  // no abutment station beyond 22
  checkRightPage(lines, p[3], "arches, right");
  // Cantilever rows: the outer cantilever and node of each, and the values.
  struct Row {
    int32_t outer, node;
    size_t values;
  };
  const Row rows[] = {{15, 1, 3}, {15, 2, 3}, {15, 3, 3}, {14, 4, 2}, {13, 5, 1}};
  ASSERT_EQ(valuesFrom(lines[p[0].begin + 8], static_cast<size_t>(W) + 13, 2).size(), 3u);
  for (size_t r = 0; r < 5; ++r) {
    SCOPED_TRACE(r + 1);
    const std::string& u = lines[p[0].begin + 11 + 5 * r];
    const size_t letter = u.find('U');
    ASSERT_NE(letter, std::string::npos);
    const std::vector<double> v = valuesFrom(u, letter + 4);
    ASSERT_EQ(v.size(), rows[r].values);
    EXPECT_EQ(v.front(), nodes.MCTL1(rows[r].outer) + rows[r].node);
    EXPECT_EQ(letter, static_cast<size_t>(W) + 10 * (15 - rows[r].outer) + 9);
  }
  ASSERT_EQ(p[0].end, p[0].begin + 9 + 25);  // five rows
  // The right page: the four arch rows, 18 outermost down to its base.
  EXPECT_EQ(valuesFrom(lines[p[1].begin + 8], 2, 2).size(), 2u);
  EXPECT_EQ(valuesFrom(lines[p[1].begin + 9 + 3], 2).back(), nodes.MCTL1(11) + 1);
  EXPECT_EQ(valuesFrom(lines[p[1].begin + 9 + 6 * 2 + 3], 2).back(), nodes.MCTL1(11) + 3);
  // Arch rows: the top three start under the top arch's abutment station
  // (on 22), the lowest one column in.
  for (size_t e = 0; e < 4; ++e) {
    SCOPED_TRACE(e + 1);
    const std::string& u = lines[p[2].begin + 11 + 5 * e];
    EXPECT_EQ(u.find('E'), static_cast<size_t>(W) + 10 * (e == 3 ? 1 : 0) + 9);
    EXPECT_EQ(valuesFrom(u, u.find('E') + 4).front(), 1000.0 * static_cast<double>(e + 1) + 1.0);
  }
}

// The cylinder in a V canyon with a flat floor (v_canyon_floor.dat): the
// walls at 10 degrees per 50 ft of height up to 1150 ft and vertical
// above, the top arch alone standing on the cantilever based at 1150 (24
// on the left, 16 on the right), and cantilevers 21 and 19 standing at 5
// degrees on the floor beside the crown cantilever. The crown cantilever
// crosses four arches; the top arch meets five cantilevers a side. The
// left page has a row for the top arch and one for the base of each of
// the five, so that the last two lie below the crown cantilever's lowest
// node. Each row after the top arch's ends at the base of its outermost
// cantilever (24, 23, 22 at the abutments of the arches at 1150, 1100 and
// 1050 ft, then 21 and 20 on the floor; 16 to 19 on the right page): its
// TAU is that cantilever's rock-plane shear of the stress table and its
// outer column that cantilever's stresses at its base, in psi; the rows
// below the crown cantilever's nodes hold nothing else.
TEST(StressGrid, EveryRowBelowTheTopArchEndsAtTheBaseOfItsOuterCantilever) {
  ASSERT_TRUE(test::loadProblem(test::readDeck("v_canyon_floor.dat")));
  ProblemTables& t = test::problem();
  DCMN07(2, t);
  ASSERT_NE(rcb.problem, 9898);
  const NodeTables& nodes = t.nodes;
  const StressTables& st = t.st;
  ASSERT_EQ(nodes.NODEC(1, LD), 4);
  const std::vector<std::string>& lines = units::listing().lines();
  // The page whose title line is `title`, from that line to the next page.
  const auto pageAfter = [&](const std::string& title) {
    size_t k = 0;
    while (k < lines.size() && lines[k] != title) ++k;
    Page p{k, k};
    while (p.end < lines.size() && (p.end == k || lines[p.end].empty() || lines[p.end][0] != '1')) ++p.end;
    return p;
  };
  // The numbers on a line after its letter (all of them without one).
  const auto numbers = [](const std::string& line, char letter) {
    const size_t from = letter == 0 ? 0 : line.find(letter) + 1;
    std::istringstream in(line.substr(from));
    std::vector<double> v;
    for (double x; in >> x;) v.push_back(x);
    return v;
  };
  const auto psi = [](float v) { return static_cast<double>(v) / 144.0; };
  // One row's values against the base of cantilever `number`; `alone`: no
  // other column holds a value.
  const auto base = [&](int32_t number, double tau, const std::vector<double>& up, const std::vector<double>& down,
                        bool outerFirst, bool alone) {
    SCOPED_TRACE(number);
    const int32_t x = number - 20 + LD, b = nodes.MCTL1(x) + nodes.NODEC(1, x) + 1;
    ASSERT_FALSE(up.empty());
    ASSERT_EQ(up.size(), down.size());
    EXPECT_NEAR(tau, psi(st.TRYM(x)), 0.5);
    EXPECT_NEAR(outerFirst ? up.front() : up.back(), psi(st.CSPFUS(b)), 0.5);
    EXPECT_NEAR(outerFirst ? down.front() : down.back(), psi(st.CSPFDS(b)), 0.5);
    if (!alone) return;
    for (size_t k = 1; k < up.size(); ++k) {
      EXPECT_EQ(up[outerFirst ? k : k - 1], 0.0);
      EXPECT_EQ(down[outerFirst ? k : k - 1], 0.0);
    }
  };

  // The left page: six rows of five lines after the heading, TAU over the
  // elevation and the upstream values.
  const Page left = pageAfter(std::string(108, ' ') + "CANTILEVER STRESSES PARAL");
  size_t head = left.begin;
  while (head < left.end && lines[head].find(" ELEV    STA") == std::string::npos) ++head;
  ASSERT_EQ(left.end - head - 1, 6u * 5);
  const int32_t leftBases[] = {24, 23, 22, 21, 20};
  for (size_t r = 2; r <= 6; ++r) {
    SCOPED_TRACE(r);
    const size_t k = head + 1 + 5 * (r - 1);
    const std::string &tau = lines[k + 1], &up = lines[k + 2];
    const int32_t number = leftBases[r - 2], x = number - 20 + LD;
    EXPECT_EQ(numbers(up.substr(0, up.find('U')), 0).at(0),
              static_cast<double>(st.ELEV(nodes.MCTL1(x) + nodes.NODEC(1, x) + 1)));
    base(number, numbers(tau.substr(tau.find("TAU") + 3), 0).at(0), numbers(up, 'U'), numbers(lines[k + 4], 'D'), true,
         r > 4);
  }

  // The right page: five rows of six lines after the heading, TAU first.
  const Page right = pageAfter("  LEL TO THE FACE OF THE DAM ");
  head = right.begin + 5;
  ASSERT_EQ(numbers(lines[head], 0).size(), 4u);
  ASSERT_EQ(right.end - head - 1, 5u * 6);
  for (size_t e = 2; e <= 5; ++e) {
    SCOPED_TRACE(e);
    const size_t k = head + 1 + 6 * (e - 1);
    base(static_cast<int32_t>(14 + e), numbers(lines[k + 1], 0).at(0), numbers(lines[k + 3], 0),
         numbers(lines[k + 5], 0), false, e > 4);
  }
}

TEST(StressGrid, RepetitionsAndSymmetricPages) {
  const auto once = runGrid(classic(20), 1);
  const auto twice = runGrid(classic(20), 2);
  ASSERT_EQ(twice.size(), 2 * once.size());
  EXPECT_TRUE(std::equal(once.begin(), once.end(), twice.begin()));
  EXPECT_TRUE(std::equal(once.begin(), once.end(), twice.begin() + static_cast<long>(once.size())));

  Layout half = twoArches(true);
  const auto lines = runGrid(half);
  const auto p = pages(lines);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_NE(lines[p[0].begin + 3].find("CANTILEVER STRESSES PARALLEL TO THE FACE OF THE DAM"), std::string::npos);
  EXPECT_NE(lines[p[1].begin + 3].find("ARCH STRESSES PARALLEL TO THE FACE OF THE DAM"), std::string::npos);
  EXPECT_NE(lines[p[0].begin].find("RUN "), std::string::npos);
}

}  // namespace
}  // namespace korva::link8
