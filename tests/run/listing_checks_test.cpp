// The engine's listing read as an engineer checks it, on the example deck
// and on the cylinder in a V canyon (described as unsymmetric and as
// symmetric, and with vertical abutments at its top arches): link 10's
// summaries are the extremes of link 8's stress tables printed before them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace korva {
namespace {

using Lines = std::vector<std::string>;

// Columns a..b (1-based, inclusive) of a line.
std::string cols(const std::string& l, size_t a, size_t b) { return l.size() >= a ? l.substr(a - 1, b - a + 1) : ""; }

// The numbers of a line, blank-separated; a word that is not a number ends
// the list.
std::vector<double> numbers(const std::string& text) {
  std::istringstream in(text);
  std::vector<double> out;
  std::string w;
  while (in >> w) {
    char* end = nullptr;
    const double v = std::strtod(w.c_str(), &end);
    if (end == w.c_str() || *end != '\0') break;
    out.push_back(v);
  }
  return out;
}

double value(const std::string& window) {
  const std::vector<double> v = numbers(window);
  EXPECT_EQ(v.size(), 1u) << "'" << window << "'";
  return v.empty() ? 0.0 : v[0];
}

size_t find(const Lines& lines, const std::string& text, size_t from = 0) {
  for (size_t k = from; k < lines.size(); ++k)
    if (lines[k].find(text) != std::string::npos) return k;
  return lines.size();
}

// The rows of every table whose title holds `title` followed by its
// number: the lines from `skip` after the title up to an empty line, a page
// eject or a line holding `stop`. The first table of each number counts.
std::map<int, Lines> tables(const Lines& lines, const std::string& title, size_t skip, const std::string& stop = "") {
  std::map<int, Lines> out;
  for (size_t k = find(lines, title); k < lines.size(); k = find(lines, title, k + 1)) {
    const int n = std::atoi(lines[k].substr(lines[k].find(title) + title.size()).c_str());
    Lines rows;
    for (size_t j = k + skip; j < lines.size() && !lines[j].empty() && lines[j][0] != '1'; ++j) {
      if (!stop.empty() && lines[j].find(stop) != std::string::npos) break;
      rows.push_back(lines[j]);
    }
    out.emplace(n, rows);
  }
  return out;
}

struct Extremes {
  double max = 0.0, min = 9999999.0;  // the summaries' starting values
  void take(double v) {
    max = std::max(max, v);
    min = std::min(min, v);
  }
};

struct Place {
  double stress = 0, elevation = 0;
  int cantilever = 0;
  std::string face;
};

Lines engineListing(const std::string& deck) {
  const test::EngineRun r = test::runEngine(deck);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.listing.find("PROBLEM NUMBER 9898"), std::string::npos);
  return test::splitLines(r.listing);
}

struct Deck {
  const char* name;
  std::string text;
};

std::vector<Deck> decks() {
  return {{"example", test::readFile(std::string(KORVA_EXAMPLES_DIR) + "/dam.dat")},
          {"V canyon, unsymmetric", test::readDeck("v_canyon_unsymmetric.dat")},
          {"V canyon, symmetric", test::readDeck("v_canyon_symmetric.dat")},
          {"V canyon, vertical abutments", test::readDeck("v_canyon_vertical.dat")}};
}

TEST(ListingChecks, LinkTensSummariesAreTheExtremesOfLinkEightsTables) {
  for (const Deck& d : decks()) {
    SCOPED_TRACE(d.name);
    const Lines l = engineListing(d.text);
    // Link 8: arch stresses normal to RE at the extrados and intrados of
    // every station; cantilever vertical stresses at both faces of every
    // node below the top; principal stresses at both faces.
    const auto arch = tables(l, "STRESSES(PSI) FOR ARCH NO", 6);
    const auto cant = tables(l, "STRESSES(PSI) FOR CANTILEVER NO", 4, "MAXIMUM ROCK PLANE");
    const auto principal = tables(l, "PRINCIPAL STRESSES (PSI) ON CANTILEVER", 5);
    ASSERT_FALSE(arch.empty());
    ASSERT_FALSE(cant.empty());
    std::map<int, Extremes> archWant, cantWant;
    Extremes archAll, cantAll;
    for (const auto& [a, rows] : arch)
      for (const std::string& r : rows) {
        const std::vector<double> v = numbers(r);
        ASSERT_GE(v.size(), 5u) << r;
        archWant[a].take(v[1]);
        archWant[a].take(v[2]);
      }
    for (const auto& [c, rows] : cant)
      for (size_t k = 1; k < rows.size(); ++k) {
        const std::vector<double> v = numbers(rows[k]);
        ASSERT_EQ(v.size(), 5u) << rows[k];
        cantWant[c].take(v[1]);
        cantWant[c].take(v[2]);
      }
    // The principal extremes over the cantilevers of the cantilever tables
    // (the crest ends beyond the outermost cantilevers are not walked).
    std::vector<Place> points;
    for (const auto& [c, rows] : principal) {
      if (!cant.count(c)) continue;
      for (const std::string& r : rows) {
        const double e = value(cols(r, 15, 22));
        points.push_back({value(cols(r, 25, 32)), e, c, "US"});
        points.push_back({value(cols(r, 35, 42)), e, c, "US"});
        points.push_back({value(cols(r, 71, 78)), e, c, "DS"});
        points.push_back({value(cols(r, 81, 88)), e, c, "DS"});
      }
    }
    Extremes principalWant;
    for (const Place& p : points) principalWant.take(p.stress);

    // Link 10's tables.
    size_t k = find(l, "MAX-MIN ARCH STRESSES");
    ASSERT_LT(k, l.size());
    int a = 1;
    for (k += 3; a <= (int)arch.size(); ++a, ++k) {
      const std::vector<double> v = numbers(l[k]);
      ASSERT_EQ(v.size(), 3u) << l[k];
      EXPECT_EQ(v[1], archWant[a].max) << l[k];
      EXPECT_EQ(v[2], archWant[a].min) << l[k];
      archAll.take(archWant[a].max);
      archAll.take(archWant[a].min);
    }
    k = find(l, "THE OVERALL MAX-MIN VALUES WERE") + 1;
    ASSERT_LT(k, l.size());
    EXPECT_EQ(value(cols(l[k], 6, 11)), archAll.max) << l[k];
    EXPECT_EQ(value(cols(l[k], 25, 30)), archAll.min) << l[k];

    k = find(l, "MAX-MIN CANTILEVER STRESSES");
    ASSERT_LT(k, l.size());
    for (k += 3; k < l.size() && numbers(l[k]).size() == 3; ++k) {
      const std::vector<double> v = numbers(l[k]);
      const int c = (int)v[0];
      ASSERT_TRUE(cantWant.count(c)) << l[k];
      EXPECT_EQ(v[1], cantWant[c].max) << l[k];
      EXPECT_EQ(v[2], cantWant[c].min) << l[k];
      cantAll.take(cantWant[c].max);
      cantAll.take(cantWant[c].min);
      cantWant.erase(c);
    }
    EXPECT_TRUE(cantWant.empty()) << cantWant.size() << " cantilevers missing from the summary";
    k = find(l, "OVERALL MAX-MIN STRESSES(PSI)") + 1;
    ASSERT_LT(k, l.size());
    EXPECT_EQ(value(cols(l[k], 6, 11)), cantAll.max) << l[k];
    EXPECT_EQ(value(cols(l[k], 25, 30)), cantAll.min) << l[k];

    // The principal extremes, each at a place where link 8 prints it.
    k = find(l, "MAX-MIN PRINCIPAL STRESSES");
    ASSERT_LT(k + 3, l.size());
    for (size_t j : {k + 2, k + 3}) {
      const std::vector<double> v = numbers(l[j]);
      ASSERT_EQ(v.size(), 3u) << l[j];
      EXPECT_EQ(v[0], j == k + 2 ? principalWant.max : principalWant.min) << l[j];
      const std::string face = cols(l[j], 30, 31);
      const bool printed = std::any_of(points.begin(), points.end(), [&](const Place& p) {
        return p.stress == v[0] && p.elevation == v[1] && p.cantilever == (int)v[2] && p.face == face;
      });
      EXPECT_TRUE(printed) << l[j];
    }
  }
}

}  // namespace
}  // namespace korva
