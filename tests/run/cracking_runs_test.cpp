// The automatic cracking mode in engine runs from the deck: on the example
// dam a cycle without cracks analyses the dam as the normal chain does and
// leaves the next problem a normal one; the cylinder in a V canyon of
// examples/cracking.dat cracks and converges, each cycle on the cracks of
// the one before, and a run stopped at its cycle limit and continued from
// its history tape ends as the uninterrupted run, also when it follows the
// stopped run in the same deck.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "test_support.h"

namespace korva {
namespace {

using test::EngineRun;

// The example's cards after its master card.
std::vector<std::string> exampleCards() {
  std::vector<std::string> lines = test::splitLines(test::readFile(std::string(KORVA_EXAMPLES_DIR) + "/dam.dat"));
  lines.erase(lines.begin());
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

// The example as a cracking problem: its master card with switch 12 (and
// IO(10) for a problem that follows), then the AUTOCRA card.
std::string crackingProblem(const std::string& autocra, bool another) {
  std::string deck = std::string("MASTERIO  111011111") + (another ? "2" : " ") + " 1\n" + autocra + "\n";
  for (const std::string& l : exampleCards()) {
    if (another && l.rfind("*ENDFILE", 0) == 0) {
      deck += "*END\n";
      continue;
    }
    deck += l + "\n";
  }
  return deck;
}

std::string normalProblem() {
  std::string deck = "MASTERIO  111011111\n";
  for (const std::string& l : exampleCards()) deck += l + "\n";
  return deck;
}

// Every run of one link in the listing: its pages up to the page of the
// next link, page numbers and times masked.
std::vector<std::string> pagesOfLink(const std::string& listing, const std::string& link) {
  const std::regex page("PAGE +[0-9]+");
  const std::regex header("OUTPUT OF KORVA STRESS ANALYSIS PROGRAMS +LINK +([0-9]+)-");
  std::vector<std::string> runs;
  std::string last;
  for (const std::string& l : test::splitLines(test::maskListing(listing))) {
    std::smatch m;
    if (std::regex_search(l, m, header)) {
      const std::string now = m[1];
      if (now == link && last != link) runs.emplace_back();
      last = now;
    }
    if (last == link) runs.back() += std::regex_replace(l, page, "PAGE <n>") + "\n";
  }
  return runs;
}

// The byte counts of the records of a fort.N tape file, -1 for a mark.
std::vector<int32_t> recordSizes(const std::string& file) {
  std::vector<int32_t> v;
  for (size_t at = 0; at + 4 <= file.size();) {
    int32_t n = 0;
    std::memcpy(&n, file.data() + at, 4);
    v.push_back(n);
    at += 8 + static_cast<size_t>(n > 0 ? n : 0);
  }
  return v;
}

bool contains(const std::string& s, const std::string& t) { return s.find(t) != std::string::npos; }

TEST(CrackingRuns, WithoutCracksTheCycleIsTheNormalChainAndANormalProblemFollows) {
  // A threshold above every cantilever stress: cycle 1 finds no crack, the
  // final recycle reruns it, and the next problem is the normal example.
  const EngineRun r = test::runEngine(crackingProblem("AUTOCRA    3  0  900   10  1.0", true) + normalProblem());
  ASSERT_EQ(r.status, 0) << r.console;
  // Links 5, 6 and 8 in the cycle, in its final recycle and in the normal
  // problem: on the alternate tapes they give what they give on units 3 and
  // 4 of the normal chain, digit for digit, the stresses of link 8 among
  // them. (Link 3 lists its cracking-mode digit, link 7 prints less with
  // its cracking-mode option.)
  for (const char* link : {"5", "6", "8"}) {
    SCOPED_TRACE(link);
    const std::vector<std::string> runs = pagesOfLink(r.listing, link);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0], runs[2]);
    EXPECT_EQ(runs[1], runs[2]);
  }
  // Link 3's digit 44 is the cracking-mode flag: set in the cycles, clear
  // in the normal problem that follows.
  const std::vector<std::string> link3 = pagesOfLink(r.listing, "3");
  ASSERT_EQ(link3.size(), 3u);
  EXPECT_TRUE(contains(link3[0], "41. 0101000000"));
  EXPECT_TRUE(contains(link3[1], "41. 0101000000"));
  EXPECT_TRUE(contains(link3[2], "41. 0100000000"));
  EXPECT_TRUE(contains(r.listing, "          5.  RELAXATION FACTOR = 1.00"));
  size_t at = r.listing.find(" THE STRESSES IN ALL OF THE CRACKS ARE WITHIN THE PERMITTED TOLARANCE   10.0");
  ASSERT_NE(at, std::string::npos);
  EXPECT_NE(r.listing.find(" THE STRESSES IN ALL OF THE CRACKS ARE WITHIN THE PERMITTED TOLARANCE   10.0", at + 1),
            std::string::npos);
  EXPECT_FALSE(contains(r.listing, "AUTO-CRACKING OPERATION"));
  EXPECT_FALSE(contains(r.listing, "CRACK DATA IS BEING RETAINED"));
  EXPECT_EQ(r.listing.find("THE AUTOMATIC CRACKING MODE OF OPERATION HAS BEEN SELECTED"),
            r.listing.rfind("THE AUTOMATIC CRACKING MODE OF OPERATION HAS BEEN SELECTED"));
}

// examples/cracking.dat with another AUTOCRA card.
std::string crackingExample(const std::string& autocra = "") {
  std::string deck = test::readFile(std::string(KORVA_EXAMPLES_DIR) + "/cracking.dat");
  if (!autocra.empty()) {
    const size_t at = deck.find("AUTOCRA");
    deck.replace(at, deck.find('\n', at) - at, autocra);
  }
  return deck;
}

// The listing from the first line holding `from` on, masked, page numbers
// out.
std::vector<std::string> maskedFrom(const std::string& listing, const std::string& from) {
  const std::regex page("PAGE +[0-9]+");
  std::vector<std::string> lines;
  bool on = false;
  for (const std::string& l : test::splitLines(test::maskListing(listing))) {
    on = on || contains(l, from);
    if (on) lines.push_back(std::regex_replace(l, page, "PAGE <n>"));
  }
  return lines;
}

// A crack depth on one face of a cantilever at an elevation.
struct CrackKey {
  int cantilever;
  std::string elevation;
  int face;  // 1 upstream, 2 downstream
  bool operator==(const CrackKey&) const = default;
  bool operator<(const CrackKey& o) const {
    return std::tie(cantilever, elevation, face) < std::tie(o.cantilever, o.elevation, o.face);
  }
};

// What one pass of the cycle lists: link 3's cracks taken (4 decimals),
// then link 10's crack table (2 decimals, with the change and the new
// points per cantilever) and its minimum cantilever stresses.
struct Pass {
  std::map<CrackKey, double> taken;
  std::map<CrackKey, double> decided;
  std::map<int, double> grew;        // the largest change in a depth, per cantilever
  std::map<int, bool> newPoint;      // a new crack point on the cantilever
  std::map<int, int> minimumStress;  // psi, tension negative
  // Link 3's property tables: per cantilever and elevation the T, USP, LG,
  // I of the full depth, the same of the part depth, and A.
  std::map<std::pair<int, std::string>, std::vector<double>> properties;
  std::map<std::pair<int, std::string>, double> originalThickness;
  bool tableRead = false;
};

std::vector<Pass> passesOf(const std::string& listing) {
  const std::regex link3Block("CRACKING DATA FOR CANTILEVER *([0-9]+)");
  const std::regex faceHeading("(UP|DOWN)STREAM CRACKS");
  const std::regex link3Row(
      "^ +([0-9]+\\.[0-9]{2}) +([0-9]+\\.[0-9]{4}) +([0-9]+\\.[0-9]{4}) +([0-9]+\\.[0-9]{4}) +[0-9.]+$");
  const std::regex tableHeading("CRACK LOCATIONS AND DEPTHS RESULTING FROM CYCLE");
  const std::regex tableRow("^ +([0-9]+) +([0-9]+\\.[0-9]{2}) +([0-9.]+) +([0-9.]+) +(-?[0-9.]+) *(NEWPOINT)? *$");
  const std::regex stressHeading("MAX-MIN CANTILEVER STRESSES");
  const std::regex stressRow("^ +([0-9]+) +(-?[0-9]+)\\. +(-?[0-9]+)\\. *$");
  const std::regex propertyHeading("GEOMETRIC PROPERTIES FOR CANTILEVER *([0-9]+) MODIFIED TO REFLECT CRACKING");
  const std::regex propertyRow("^ +([0-9]+\\.[0-9]{2})((?: +-?[0-9]+\\.[0-9]+){9}) *$");
  std::vector<Pass> passes(1);
  enum { None, Link3, Table, Stresses, Properties } in = None;
  int cantilever = 0, face = 0;
  for (const std::string& l : test::splitLines(listing)) {
    std::smatch m;
    if (std::regex_search(l, m, link3Block)) {
      if (passes.back().tableRead) passes.emplace_back();
      in = Link3, cantilever = std::stoi(m[1]), face = 0;
    } else if (std::regex_search(l, m, tableHeading)) {
      passes.back().tableRead = true;
      in = Table;
    } else if (std::regex_search(l, m, stressHeading)) {
      in = Stresses;
    } else if (contains(l, "OVERALL MAX-MIN STRESSES")) {
      in = None;
    } else if (std::regex_search(l, m, propertyHeading)) {
      in = Properties, cantilever = std::stoi(m[1]);
    } else if (in == Link3 && std::regex_search(l, m, faceHeading)) {
      face = m[1] == "UP" ? 1 : 2;
    } else if (in == Link3 && face != 0 && std::regex_match(l, m, link3Row)) {
      passes.back().taken[{cantilever, m[1], face}] = std::stod(m[2]);
      passes.back().originalThickness[{cantilever, m[1]}] = std::stod(m[3]);
    } else if (in == Table && std::regex_match(l, m, tableRow)) {
      const int c = std::stoi(m[1]);
      Pass& p = passes.back();
      for (int f = 1; f <= 2; ++f)
        if (std::stod(m[2 + f]) != 0.0) p.decided[{c, m[2], f}] = std::stod(m[2 + f]);
      p.grew[c] = std::max(p.grew[c], std::stod(m[5]));
      p.newPoint[c] = p.newPoint[c] || m[6].matched;
    } else if (in == Stresses && std::regex_match(l, m, stressRow)) {
      passes.back().minimumStress[std::stoi(m[1])] = std::stoi(m[3]);
    } else if (in == Properties && std::regex_match(l, m, propertyRow)) {
      std::vector<double> v;
      std::istringstream fields(m[2]);
      for (double x; fields >> x;) v.push_back(x);
      passes.back().properties[{cantilever, m[1]}] = v;
    }
  }
  return passes;
}

// The horizontal section of a cylinder of radius 500 ft at its axis: radial
// sides, unit width at the axis, faces at 500 +/- T/2, the part between the
// radii `inner` and `outer` left. Area, centroid from the upstream (outer)
// edge, moment of inertia about the centroid: integrals of r/500 worked in
// closed form.
struct Section {
  double A, LG, I;
};
Section sector(double inner, double outer) {
  const double m0 = (outer * outer - inner * inner) / 1000.0;
  const double m1 = (std::pow(outer, 3) - std::pow(inner, 3)) / 1500.0;
  const double m2 = (std::pow(outer, 4) - std::pow(inner, 4)) / 2000.0;
  const double centroid = m1 / m0;
  return {m0, outer - centroid, m2 - 2.0 * centroid * m1 + centroid * centroid * m0};
}

TEST(CrackingRuns, TheCylinderInAVCanyonCracksAndConverges) {
  const EngineRun r = test::runEngine(crackingExample());
  ASSERT_EQ(r.status, 0) << r.console;
  EXPECT_TRUE(contains(r.listing, "          1.  CYCLE  9 WILL BE THE LAST CYCLE PERMITTED DURING THIS RUN."));
  EXPECT_TRUE(contains(r.listing, "          3.  CRACKING INDICATED WHEN CANTILEVER TENSILESTRESSES EXCEED, 10. PSI."));
  // Converged at cycle 7 of 9: the converged message after the cycle and
  // after its final recycle, no limit, no history tape.
  const std::string converged = " THE STRESSES IN ALL OF THE CRACKS ARE WITHIN THE PERMITTED TOLARANCE    2.0";
  const size_t at = r.listing.find(converged);
  ASSERT_NE(at, std::string::npos);
  EXPECT_NE(r.listing.find(converged, at + 1), std::string::npos);
  EXPECT_TRUE(contains(r.listing, "CRACK LOCATIONS AND DEPTHS RESULTING FROM CYCLE  7 STRESSES"));
  EXPECT_FALSE(contains(r.listing, "CRACK LOCATIONS AND DEPTHS RESULTING FROM CYCLE  8 STRESSES"));
  EXPECT_FALSE(contains(r.listing, "THE MAXIMUM NUMBER OF CYCLES PERMITTED"));
  EXPECT_FALSE(contains(r.listing, "CRACK DATA IS BEING RETAINED"));
  EXPECT_FALSE(contains(r.listing, "AUTO-CRACKING OPERATION"));

  // Seven cycles and the final recycle.
  const std::vector<Pass> passes = passesOf(r.listing);
  ASSERT_EQ(passes.size(), 8u);
  EXPECT_TRUE(passes[0].taken.empty());
  for (size_t n = 0; n < passes.size(); ++n) {
    SCOPED_TRACE("pass " + std::to_string(n + 1));
    const Pass& p = passes[n];
    ASSERT_FALSE(p.decided.empty());
    // Link 3 works exactly the cracks the previous cycle's link 10 wrote.
    if (n > 0) {
      const Pass& before = passes[n - 1];
      ASSERT_EQ(p.taken.size(), before.decided.size());
      for (const auto& [key, depth] : before.decided) {
        ASSERT_TRUE(p.taken.count(key)) << key.cantilever << " " << key.elevation << " " << key.face;
        EXPECT_NEAR(p.taken.at(key), depth, 0.0051);
      }
    }
    // Depths never shrink; they grow only on a cantilever in tension beyond
    // the tolerance of 2 psi, and a new crack starts only where the tension
    // passes the threshold of 10 psi.
    for (const auto& [cantilever, change] : p.grew) {
      ASSERT_TRUE(p.minimumStress.count(cantilever));
      EXPECT_GE(change, 0.0);
      if (change > 0.0) {
        EXPECT_LE(p.minimumStress.at(cantilever), -2) << cantilever;
      }
      if (p.newPoint.at(cantilever)) {
        EXPECT_LE(p.minimumStress.at(cantilever), -10) << cantilever;
      }
    }
    for (const auto& [cantilever, stress] : p.minimumStress) {
      if (stress > -2) {
        EXPECT_EQ(p.grew.count(cantilever) ? p.grew.at(cantilever) : 0.0, 0.0) << cantilever;
      }
    }
  }
  // The converged cycle and its final recycle change nothing.
  for (size_t n : {passes.size() - 2, passes.size() - 1})
    for (const auto& [cantilever, change] : passes[n].grew) EXPECT_EQ(change, 0.0) << cantilever;
  EXPECT_EQ(passes[6].decided, passes[7].decided);

  // Every cracked section link 3 worked, against the cylinder's section by
  // hand: the full-depth section without its crack, the part-depth one at
  // half the depth, the area and the part-depth inertia spread by the
  // crack-zone factor g = 2 c tan(1.1 - c/2T) / (sum of the arch intervals
  // above and below, 50 ft each), or c tan(1.1 - c/2T) / 50 ft at the base
  // of a cantilever. (No crack here has a crack on its face at the arch
  // elevation above, which would make g 1.)
  size_t checked = 0;
  for (const Pass& p : passes) {
    for (const auto& [key, depth] : p.taken) {
      SCOPED_TRACE(std::to_string(key.cantilever) + " " + key.elevation);
      const auto row = p.properties.find({key.cantilever, key.elevation});
      ASSERT_NE(row, p.properties.end());
      const std::vector<double>& v = row->second;  // FT FUSP FZLG FZI PT PUSP PZLG PZI FA
      ASSERT_EQ(v.size(), 9u);
      const double T = p.originalThickness.at({key.cantilever, key.elevation});
      const double up = 500.0 + T / 2.0, down = 500.0 - T / 2.0;
      const bool upstream = key.face == 1;
      auto cracked = [&](double c) { return upstream ? sector(down, up - c) : sector(down + c, up); };
      const Section whole = sector(down, up), full = cracked(depth), part = cracked(depth / 2.0);
      const double g = depth * std::tan(1.1 - 0.5 * depth / T) / 50.0;
      const double expected[9] = {T - depth,
                                  T / 2.0 - (upstream ? depth : 0.0),
                                  full.LG,
                                  full.I,
                                  T - depth / 2.0,
                                  T / 2.0 - (upstream ? depth / 2.0 : 0.0),
                                  part.LG,
                                  whole.I - (whole.I - part.I) * g,
                                  whole.A - (whole.A - full.A) * g};
      for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(v[i], expected[i], 2e-5 * std::abs(expected[i]) + 0.06 * (i == 3 || i == 7)) << i;
      ++checked;
    }
  }
  EXPECT_EQ(checked, 19u);  // 2 cracks at passes 2 and 3, 3 from pass 4 to the final recycle
}

// The example cracking at 10 psi: every cycle's adjustment meets its limits,
// so no cycle halves the cracks, and the run ends at its cycle limit with
// its history tape.
TEST(CrackingRuns, TheExampleObtainsASolutionInEveryCycle) {
  const EngineRun r = test::runEngine(crackingProblem("AUTOCRA    9  0   10    2  1.0", false));
  ASSERT_EQ(r.status, 0) << r.console;
  EXPECT_FALSE(contains(r.listing, "A SOLUTION WAS NOT OBTAINED"));
  EXPECT_FALSE(contains(r.listing, "NOT PROPERLY COMPUTED"));
  EXPECT_TRUE(contains(r.listing, "CRACK LOCATIONS AND DEPTHS RESULTING FROM CYCLE  9 STRESSES"));
  EXPECT_TRUE(contains(r.listing, " THE MAXIMUM NUMBER OF CYCLES PERMITTED FOR THIS RUN (  9) HAVE BEEN PROCESSED"));
  EXPECT_TRUE(contains(r.listing, " THE HISTORY TAPE IS COMPLETE"));
}

TEST(CrackingRuns, TheSameDamDescribedUnsymmetricCracksAlikeOnBothSides) {
  // The cylinder of examples/cracking.dat described as an unsymmetric dam:
  // every cycle cracks the cantilevers of the left side (19, 18, ...) where
  // the symmetric description cracks those of the right (21, 22, ...), and
  // it converges at the same cycle. The depths agree to the last listed
  // digit (0.01 ft: the two descriptions round differently in single
  // precision).
  std::string deck = test::readFile(std::string(KORVA_DECKS_DIR) + "/v_canyon_unsymmetric.dat");
  deck.replace(0, deck.find('\n'), "MASTERIO  111011111  1\nAUTOCRA    9  0   10    2  1.0");
  const EngineRun unsymmetric = test::runEngine(deck);
  const EngineRun symmetric = test::runEngine(crackingExample());
  ASSERT_EQ(unsymmetric.status, 0) << unsymmetric.console;
  ASSERT_EQ(symmetric.status, 0) << symmetric.console;
  const std::vector<Pass> u = passesOf(unsymmetric.listing), s = passesOf(symmetric.listing);
  ASSERT_EQ(u.size(), s.size());
  for (size_t n = 0; n < s.size(); ++n) {
    SCOPED_TRACE("pass " + std::to_string(n + 1));
    std::vector<std::pair<CrackKey, double>> bothSides;
    for (const auto& [key, depth] : s[n].decided) {
      bothSides.push_back({key, depth});
      if (key.cantilever != 20) bothSides.push_back({{40 - key.cantilever, key.elevation, key.face}, depth});
    }
    ASSERT_EQ(u[n].decided.size(), bothSides.size());
    for (const auto& [key, depth] : bothSides) {
      ASSERT_TRUE(u[n].decided.count(key)) << key.cantilever << " " << key.elevation << " " << key.face;
      EXPECT_NEAR(u[n].decided.at(key), depth, 0.0101) << key.cantilever << " " << key.elevation;
    }
  }
}

TEST(CrackingRuns, CycleLimitThenContinuationEndsAsTheUninterruptedRun) {
  // Stopped at its limit of one cycle: the state is kept on fort.8.
  const EngineRun first = test::runEngine(crackingExample("AUTOCRA    1  0   10    2  1.0"));
  ASSERT_EQ(first.status, 0) << first.console;
  EXPECT_TRUE(contains(first.listing, "CRACK LOCATIONS AND DEPTHS RESULTING FROM CYCLE  1 STRESSES"));
  EXPECT_TRUE(
      contains(first.listing, " THE MAXIMUM NUMBER OF CYCLES PERMITTED FOR THIS RUN (  1) HAVE BEEN PROCESSED"));
  EXPECT_TRUE(contains(first.listing, "          CRACK DATA IS BEING RETAINED ON DRIVE 8"));
  EXPECT_TRUE(contains(first.listing, " THE HISTORY TAPE IS COMPLETE"));
  ASSERT_TRUE(first.files.count("fort.8"));
  ASSERT_TRUE(first.files.count("fort.9"));
  // fort.8: link 10's record, a mark, one 60-column card per crack point the
  // crack listing names, a mark, the completion record; fort.9 a mark only.
  const std::vector<int32_t> sizes = recordSizes(first.files.at("fort.8"));
  size_t points = 0;
  for (const std::string& l : test::splitLines(first.listing))
    if (contains(l, "NEWPOINT")) ++points;
  ASSERT_GT(points, 0u);
  ASSERT_EQ(sizes.size(), points + 4);
  EXPECT_EQ(sizes[1], -1);
  for (size_t k = 2; k < 2 + points; ++k) EXPECT_EQ(sizes[k], 60);
  EXPECT_EQ(sizes[2 + points], -1);
  EXPECT_EQ(sizes.back(), 4 * (5 + 1 + 66 + 33 + 380) + 144);
  EXPECT_EQ(recordSizes(first.files.at("fort.9")), std::vector<int32_t>{-1});

  // The continuation makes its tapes and recycle deck again, takes cycle 1
  // from fort.8 and goes on to convergence.
  const EngineRun second =
      test::runEngine(crackingExample("AUTOCRA    9  1   10    2  1.0"), "DAM", nullptr, "",
                      {{"fort.8", first.files.at("fort.8")}, {"fort.9", first.files.at("fort.9")}});
  ASSERT_EQ(second.status, 0) << second.console;
  EXPECT_TRUE(contains(second.listing, "          2.  THIS IS A CONTINUATION RUN."));
  EXPECT_TRUE(contains(second.listing,
                       "          THIS RUN WILL BE CONTINUED USING DATA GENERATED DURING CYCLE  1 FROM DRIVE  8"));
  EXPECT_FALSE(contains(second.listing, "AUTO-CRACKING OPERATION"));
  EXPECT_FALSE(contains(second.listing, "CRACK LOCATIONS AND DEPTHS RESULTING FROM CYCLE  1 STRESSES"));

  EXPECT_TRUE(contains(second.listing, "CRACK LOCATIONS AND DEPTHS RESULTING FROM CYCLE  7 STRESSES"));
  const EngineRun whole = test::runEngine(crackingExample());
  ASSERT_EQ(whole.status, 0) << whole.console;
  // From the next cycle's link 3 on, a continued run lists what the
  // uninterrupted run lists, digit for digit, to the converged message;
  // link 10's records of the last cycles on the two history tapes are the
  // same too (those the continued cycles wrote: after a stop at cycle 6,
  // only cycle 7 runs, and fort.9 keeps the state of cycle 6). Stopped at
  // cycle 1 (state on fort.8), 3 (fort.8 again) and 6 (fort.9).
  auto sameAsUninterrupted = [&](const EngineRun& continuedRun, int stoppedAt) {
    SCOPED_TRACE("stopped at cycle " + std::to_string(stoppedAt));
    const std::vector<std::string> continued =
        maskedFrom(continuedRun.listing.substr(continuedRun.listing.find("THIS RUN WILL BE CONTINUED")),
                   "CRACKING DATA FOR CANTILEVER");
    const std::string stop =
        "CRACK LOCATIONS AND DEPTHS RESULTING FROM CYCLE  " + std::to_string(stoppedAt) + " STRESSES";
    ASSERT_NE(whole.listing.find(stop), std::string::npos);
    const std::vector<std::string> uninterrupted =
        maskedFrom(whole.listing.substr(whole.listing.find(stop)), "CRACKING DATA FOR CANTILEVER");
    ASSERT_GT(continued.size(), 100u);
    EXPECT_TRUE(continued == uninterrupted);
    for (const char* tape : {"fort.8", "fort.9"}) {
      if (stoppedAt < 6 || std::string(tape) == "fort.8") {
        EXPECT_TRUE(continuedRun.files.at(tape) == whole.files.at(tape)) << tape;
      }
    }
  };
  sameAsUninterrupted(second, 1);
  for (int stoppedAt : {3, 6}) {
    const EngineRun stopped =
        test::runEngine(crackingExample("AUTOCRA    " + std::to_string(stoppedAt) + "  0   10    2  1.0"));
    ASSERT_EQ(stopped.status, 0) << stopped.console;
    const EngineRun continued =
        test::runEngine(crackingExample("AUTOCRA    9  1   10    2  1.0"), "DAM", nullptr, "",
                        {{"fort.8", stopped.files.at("fort.8")}, {"fort.9", stopped.files.at("fort.9")}});
    ASSERT_EQ(continued.status, 0) << continued.console;
    EXPECT_TRUE(contains(continued.listing, "DATA GENERATED DURING CYCLE  " + std::to_string(stoppedAt) +
                                                " FROM DRIVE  " + (stoppedAt % 2 ? "8" : "9")));
    sameAsUninterrupted(continued, stoppedAt);
  }
}

TEST(CrackingRuns, AContinuationAfterTheRunItContinuesListsWhatItListsAlone) {
  // One deck: the cracking example stopped at its limit of three cycles,
  // then its continuation, which takes the state from the history tape the
  // first problem left in the run. Alone, the continuation takes the same
  // tapes (the history tapes and the recap) from their files. Link 10's
  // cycle state starts clean with the continuation in both: what the
  // continuation needs is on the history tape.
  std::string first = crackingExample("AUTOCRA    3  0   10    2  1.0");
  first[19] = '2';
  first.replace(first.find("*ENDFILE"), 8, "*END");
  const std::string continuation = crackingExample("AUTOCRA    9  1   10    2  1.0");
  const EngineRun both = test::runEngine(first + continuation);
  ASSERT_EQ(both.status, 0) << both.console;
  const EngineRun stopped = test::runEngine(crackingExample("AUTOCRA    3  0   10    2  1.0"));
  std::vector<std::pair<std::string, std::string>> tapes;
  for (const char* tape : {"fort.8", "fort.9", "fort.16"}) tapes.emplace_back(tape, stopped.files.at(tape));
  const EngineRun alone = test::runEngine(continuation, "DAM", nullptr, "", tapes);
  ASSERT_EQ(alone.status, 0) << alone.console;
  const std::string master = continuation.substr(0, continuation.find('\n'));
  const std::vector<std::string> second = maskedFrom(both.listing.substr(both.listing.rfind("\n " + master)), master);
  ASSERT_GT(second.size(), 1000u);
  EXPECT_TRUE(contains(second[0], "CARD NO.    1"));
  EXPECT_TRUE(second == maskedFrom(alone.listing, master));
  for (const auto& kept : tapes) EXPECT_TRUE(both.files.at(kept.first) == alone.files.at(kept.first)) << kept.first;
}

TEST(CrackingRuns, ARunStoppedAtCycleZeroIsContinuedAsTheInitialRun) {
  // A limit of cycle 0: no cycle, the state of cycle 0 saved on fort.9
  // behind an empty first file. The continuation takes it and lists, from
  // the first link 3 of its cycles, what the initial run lists; its history
  // tapes end as the initial run's.
  const EngineRun zero = test::runEngine(crackingExample("AUTOCRA    0  0   10    2  1.0"));
  ASSERT_EQ(zero.status, 0) << zero.console;
  EXPECT_TRUE(contains(zero.listing, " THE MAXIMUM NUMBER OF CYCLES PERMITTED FOR THIS RUN (  0) HAVE BEEN PROCESSED"));
  EXPECT_TRUE(contains(zero.listing, "          CRACK DATA IS BEING RETAINED ON DRIVE 9"));
  EXPECT_TRUE(contains(zero.listing, " THE HISTORY TAPE IS COMPLETE"));
  EXPECT_FALSE(contains(zero.listing, "LINK  3-"));
  EXPECT_EQ(recordSizes(zero.files.at("fort.8")), std::vector<int32_t>{-1});
  EXPECT_EQ(recordSizes(zero.files.at("fort.9")), (std::vector<int32_t>{-1, -1, 4 * (5 + 1 + 66 + 33 + 380) + 144}));

  const EngineRun continued =
      test::runEngine(crackingExample("AUTOCRA    9  1   10    2  1.0"), "DAM", nullptr, "",
                      {{"fort.8", zero.files.at("fort.8")}, {"fort.9", zero.files.at("fort.9")}});
  ASSERT_EQ(continued.status, 0) << continued.console;
  EXPECT_TRUE(contains(continued.listing,
                       "          THIS RUN WILL BE CONTINUED USING DATA GENERATED DURING CYCLE  0 FROM DRIVE  9"));
  EXPECT_FALSE(contains(continued.listing, "NEITHER HISTORY TAPE"));
  EXPECT_FALSE(contains(continued.listing, "AUTO-CRACKING OPERATION"));
  const EngineRun whole = test::runEngine(crackingExample());
  ASSERT_EQ(whole.status, 0) << whole.console;
  const std::vector<std::string> fromContinued = maskedFrom(continued.listing, "LINK  3-");
  ASSERT_GT(fromContinued.size(), 1000u);
  EXPECT_TRUE(fromContinued == maskedFrom(whole.listing, "LINK  3-"));
  for (const char* tape : {"fort.8", "fort.9", "fort.16"}) {
    EXPECT_TRUE(continued.files.at(tape) == whole.files.at(tape)) << tape;
  }
}

}  // namespace
}  // namespace korva
