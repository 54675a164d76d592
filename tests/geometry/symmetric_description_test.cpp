// One dam described twice, as symmetric and as unsymmetric, in the layout
// the front end writes: a cylinder of constant axis radius (500 ft) in a
// V-shaped canyon, the base arch a point at the crown (control 1 at 1000
// ft), arches at 1050, 1100, 1150 and 1200 ft with abutment angles of 10,
// 20, 30 and 40 degrees on both sides, so that the right abutment starts one
// arch above the base. The thickness falls from 60 ft at the base to 20 ft
// at the top, the faces equally either side of the axis. Both runs must give
// the same contact outline, B/A, foundation constants, abutment constants of
// both sides and arch unit loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "test_support.h"

namespace {

using korva::test::readDeck;
using korva::test::runEngine;
using korva::test::splitLines;
using Lines = std::vector<std::string>;
using Rows = std::vector<std::vector<double>>;

struct Listings {
  Lines symmetric, unsymmetric;
};

const Listings& listings() {
  static const Listings l = [] {
    Listings r;
    r.symmetric = splitLines(runEngine(readDeck("v_canyon_symmetric.dat")).listing);
    r.unsymmetric = splitLines(runEngine(readDeck("v_canyon_unsymmetric.dat")).listing);
    return r;
  }();
  return l;
}

// Index of the first line from `from` on that contains text, or -1.
int findLine(const Lines& ls, const std::string& text, int from = 0) {
  for (int k = std::max(from, 0); k < (int)ls.size(); ++k)
    if (ls[k].find(text) != std::string::npos) return k;
  return -1;
}

// A table row: two numbers or more and nothing else (a page eject "1" is
// not one).
bool numeric(const std::string& line) {
  const char* p = line.c_str();
  int count = 0;
  for (;;) {
    while (*p == ' ') ++p;
    if (*p == '\0') return count >= 2;
    char* end = nullptr;
    std::strtod(p, &end);
    if (end == p) return false;
    p = end;
    ++count;
  }
}

// The rows of the table that starts after line `at`: the numeric lines
// after its headings, up to the first line that is not one.
Lines rowsAfter(const Lines& ls, int at) {
  Lines rows;
  if (at < 0) return rows;
  int k = at + 1;
  while (k < (int)ls.size() && !numeric(ls[k])) ++k;
  while (k < (int)ls.size() && numeric(ls[k])) rows.push_back(ls[k++]);
  return rows;
}

// The lines that contain text.
Lines containing(const Lines& ls, const std::string& text) {
  Lines out;
  for (const auto& l : ls)
    if (l.find(text) != std::string::npos) out.push_back(l);
  return out;
}

Lines tableAfter(const Lines& ls, const std::string& title) { return rowsAfter(ls, findLine(ls, title)); }

Rows numbers(const Lines& rows) {
  Rows out;
  for (const auto& r : rows) {
    std::vector<double> v;
    const char* p = r.c_str();
    for (char* end = nullptr;; p = end) {
      const double x = std::strtod(p, &end);
      if (end == p) break;
      v.push_back(x);
    }
    out.push_back(v);
  }
  return out;
}

TEST(SymmetricDescription, ContactOutlineAndFoundationConstants) {
  const Lines& s = listings().symmetric;
  const Lines& u = listings().unsymmetric;
  const Lines outline = tableAfter(s, "X AND Y COORDINATES OF THE CONTACT AREA");
  ASSERT_EQ(outline.size(), 9u);
  EXPECT_EQ(tableAfter(u, "X AND Y COORDINATES OF THE CONTACT AREA"), outline);

  // The developed contact line, worked by hand. Each arch abutment lies RO
  // PHI from the crown, RO = 500 ft and PHI 10 degrees more at each arch:
  // 87.26646 ft per 50 ft of height, a straight-sided V. Each segment above
  // the lowest is the straight sqrt(87.26646^2 + 50^2) = 100.57552 ft; the
  // lowest of each side is the parabolic arc from the base point, with s =
  // sqrt(1 + 4 50^2 / 87.26646^2) = 1.520893, 87.26646 s / 2 + 87.26646^2
  // / 200 ln(100 / 87.26646 + s) = 103.71085 ft. Whole contact: 2 (3
  // 100.57552 + 103.71085) = 810.8748 ft (804.6042 ft if the V's two sides
  // were taken as straight lines throughout).
  EXPECT_NEAR(numbers(outline).back().at(0), 810.8748, 2e-3);
  EXPECT_NEAR(numbers(outline)[4].at(0), 3 * 100.57552 + 103.71085, 2e-3);

  // The B/A lines (search result, Vogt's table, statistics) and Vogt's
  // constants.
  for (const char* text : {"B/A", "C1=", "C2=", "C3=", "C4=", "C5=", "C6="}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(containing(s, text).empty());
    EXPECT_EQ(containing(u, text), containing(s, text));
  }
}

TEST(SymmetricDescription, AbutmentConstantsOfBothSides) {
  const Lines& s = listings().symmetric;
  const Lines& u = listings().unsymmetric;
  // The symmetric description lists the left side only: the right side of
  // the unsymmetric one must equal it, point by point.
  const Lines arch = tableAfter(s, "ARCH ABUTMENT CONSTANTS ON THE LEFT  SIDE");
  ASSERT_EQ(arch.size(), 4u);
  EXPECT_EQ(tableAfter(u, "ARCH ABUTMENT CONSTANTS ON THE LEFT  SIDE"), arch);
  EXPECT_EQ(tableAfter(u, "ARCH ABUTMENT CONSTANTS ON THE RIGHT SIDE"), arch);

  // The crown's base (1000 ft) is a cantilever point of the left side only.
  const Lines cantilever = tableAfter(s, "CANTILEVER ABUTMENT CONSTANTS ON THE LEFT  SIDE");
  ASSERT_EQ(cantilever.size(), 5u);
  EXPECT_EQ(tableAfter(u, "CANTILEVER ABUTMENT CONSTANTS ON THE LEFT  SIDE"), cantilever);
  EXPECT_EQ(tableAfter(u, "CANTILEVER ABUTMENT CONSTANTS ON THE RIGHT SIDE"),
            Lines(cantilever.begin() + 1, cantilever.end()));

  // Link 4's summary of the arch abutment constants it was given.
  const Rows summary = numbers(tableAfter(s, "   ARCH       ALFA"));
  const Rows both = numbers(tableAfter(u, "   ARCH       ALFA"));
  ASSERT_EQ(summary.size(), 4u);
  ASSERT_EQ(both.size(), 4u);
  for (size_t a = 0; a < 4; ++a)
    for (int c = 1; c <= 4; ++c) {
      EXPECT_EQ(both[a].at(c), summary[a].at(c)) << "arch " << a + 1;
      EXPECT_EQ(both[a].at(c + 4), summary[a].at(c)) << "arch " << a + 1;
    }
}

// Link 4's unit loads, as listed for every arch and load: station, moment,
// thrust, shear, radial, tangential and angular deflection.
struct ArchTable {
  Rows left, right;  // right: crown to abutment
};
using ArchTables = std::map<std::pair<int, std::string>, ArchTable>;

ArchTables unitLoads(const Lines& ls) {
  ArchTables out;
  const std::string title = "UNIT ARCH DATA FOR THE LEFT HALF OF ARCH  NO.";
  for (int k = findLine(ls, title); k != -1; k = findLine(ls, title, k + 1)) {
    const int arch = std::atoi(ls[k].c_str() + ls[k].find(title) + title.size());
    std::string load = ls[k + 2];
    load = load.substr(load.find_first_not_of(' '));
    ArchTable& t = out[{arch, load}];
    t.left = numbers(rowsAfter(ls, k));
    const int right = findLine(ls, "DATA FOR THE RIGHT HALF OF THE ARCH", k + 1);
    const int next = findLine(ls, title, k + 1);
    if (right != -1 && (next == -1 || right < next)) t.right = numbers(rowsAfter(ls, right));
  }
  return out;
}

// Every column within 1e-4 of its largest value: far below the per cent
// that a wrong abutment constant moves them, well above what single
// precision leaves between the symmetric and the complete solution.
void expectSameColumns(const Rows& got, const Rows& want, const std::string& what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  EXPECT_NEAR(got.front().at(0), want.front().at(0), 0.005) << what;
  const char* names[] = {"", "moments", "thrusts", "shears", "radial", "tangential", "angular"};
  for (int c = 1; c <= 6; ++c) {
    double largest = 0.0, worst = 0.0;
    for (const auto& r : want) largest = std::max(largest, std::fabs(r.at(c)));
    for (size_t i = 0; i < want.size(); ++i) worst = std::max(worst, std::fabs(got[i].at(c) - want[i].at(c)));
    EXPECT_LE(worst, 1e-4 * largest) << what << ", " << names[c];
  }
}

Rows sum(const Rows& a, const Rows& b) {
  Rows out = a;
  for (size_t i = 0; i < out.size(); ++i)
    for (int c = 1; c <= 6; ++c) out[i].at(c) += b.at(i).at(c);
  return out;
}

TEST(SymmetricDescription, ArchUnitLoads) {
  const ArchTables s = unitLoads(listings().symmetric);
  const ArchTables u = unitLoads(listings().unsymmetric);
  ASSERT_EQ(s.size(), 62u);
  const double crown = 1000.0;
  for (const auto& [key, table] : s) {
    const auto& [arch, load] = key;
    const std::string what = "arch " + std::to_string(arch) + ": " + load;
    SCOPED_TRACE(what);
    // A load of the symmetric description acts on both halves alike. The
    // temperature change, the uniform radial load and a triangular load
    // peaking at the crown are single loads of the unsymmetric description
    // too; a triangular load elsewhere is the pair peaking at the station
    // and at its mirror image, an abutment load the pair at the two
    // abutments, whose left halves add up to the symmetric load.
    std::vector<std::string> parts = {load};
    const size_t at = load.find("PEAKING AT STATION");
    if (at != std::string::npos) {
      const double station = std::atof(load.c_str() + at + 18);
      if (std::fabs(station - crown) > 0.005) {
        const std::string kind = load.substr(0, load.find(" UNIT"));
        for (const auto& [k, t] : u)
          if (k.first == arch && k.second.rfind(kind + " UNIT", 0) == 0) {
            const size_t p = k.second.find("PEAKING AT STATION");
            if (std::fabs(std::atof(k.second.c_str() + p + 18) - (2.0 * crown - station)) < 0.005)
              parts.push_back(k.second);
          }
        ASSERT_EQ(parts.size(), 2u);
      }
    } else if (load.find(" LEFTABUTMENT") != std::string::npos) {
      std::string other = load;
      other.replace(load.find(" LEFTABUTMENT"), 13, "RIGHTABUTMENT");
      parts.push_back(other);
    }
    Rows expected;
    for (const auto& p : parts) {
      ASSERT_EQ(u.count({arch, p}), 1u) << p;
      const Rows& left = u.at({arch, p}).left;
      expected = expected.empty() ? left : sum(expected, left);
    }
    expectSameColumns(table.left, expected, what);

    // The right half of the temperature change and of the uniform radial
    // load mirrors the left half: the tangential and angular deflections
    // change sign.
    if (load.find("TEMPERATURE") != std::string::npos || load.find("UNIFORM RADIAL") != std::string::npos) {
      Rows mirrored;
      for (auto it = u.at(key).right.rbegin(); it != u.at(key).right.rend(); ++it) {
        std::vector<double> r = *it;
        r.at(0) = 2.0 * crown - r.at(0);
        r.at(5) = -r.at(5);
        r.at(6) = -r.at(6);
        mirrored.push_back(r);
      }
      expectSameColumns(mirrored, table.left, what + ", right half");
    }
  }
}

}  // namespace
