// Fixtures of link 10's tests: a small dam of three arches and five
// cantilevers numbered as link 5 numbers them, with section data and a
// stress set whose extremes each test places by hand.
//
// Layout (cantilever index: arches crossed, base):
//   15 (number 22): arch 1, base at arch 2's left abutment
//   14 (21):        arches 1-2, base at arch 3's left abutment
//   13 (20, crown): arches 1-3, base on the valley floor (PRINST row 3)
//   12, 11: the mirror images of 14, 15.
// Arch a lies at elevation 1000 - 100 (a - 1); the crown's base at 740.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/card.h"
#include "common/card_unit.h"
#include "common/node_tables.h"
#include "common/run_control.h"
#include "common/stress_tables.h"
#include "common/units.h"
#include "crack/crack_state.h"
#include "crack/crack_steps.h"
#include "stress/stress_fixtures.h"
#include "test_support.h"

namespace korva::link10::fixtures {

inline link8::fixtures::Layout threeArches() {
  link8::fixtures::Layout l;
  l.imin = 11;
  l.imax = 15;
  l.left = {3, 2, 1};
  l.right = {3, 2, 1};
  l.vertical = {0, 0, 0};
  l.crossed = {1, 2, 3, 2, 1};
  l.free = {0, 0, 1, 0, 0};
  return l;
}

// Node p of cantilever index k (1 = its top).
inline int32_t node(const NodeTables& nodes, int32_t k, int32_t p) { return nodes.MCTL1(k) + p; }

// Every stress of the dam positive and moderate (lb/ft² where link 8 keeps
// them so, psi in the principal tables), none of them an extreme.
inline void moderateStresses(const NodeTables& nodes, StressTables& st) {
  for (int32_t a = 1; a <= 3; ++a)
    for (int32_t s = 1; s <= stresses::stationCount(nodes, a); ++s) {
      st.ASUS(s, a) = 144.0f * (50.0f + static_cast<float>(s + 10 * a));
      st.ASDS(s, a) = 144.0f * (40.0f + static_cast<float>(s + 10 * a));
      st.PSUSP1(s, a) = 100.0f + static_cast<float>(s);
      st.PSUSP2(s, a) = 90.0f + static_cast<float>(s);
      st.PSDSP1(s, a) = 80.0f + static_cast<float>(s);
      st.PSDSP2(s, a) = 70.0f + static_cast<float>(s);
    }
  for (int32_t p = 1; p <= IDXM1; ++p) {
    st.CSUS(p) = 144.0f * (100.0f + static_cast<float>(p));
    st.CSDS(p) = 144.0f * (90.0f + static_cast<float>(p));
  }
  st.PRINST(3, 1) = 60.0f;
  st.PRINST(3, 2) = 55.0f;
  st.PRINST(3, 3) = 50.0f;
  st.PRINST(3, 4) = 45.0f;
  st.PRINST(3, 5) = 740.0f;
}

// A fresh engine with the three-arch dam, its sections and the moderate
// stresses in the problem's tables of the test program, which it returns;
// link 10 as the running link.
inline ProblemTables& threeArchDam() {
  test::resetEngine();
  ProblemTables& dam = test::problem();
  link8::fixtures::applyLayout(dam.nodes, threeArches());
  link8::fixtures::fillSections(dam.nodes, dam.st);
  moderateStresses(dam.nodes, dam.st);
  dam.st.unitLabel.set("PSI");
  rcb.problem = 7;
  rcb.link = 10;
  return dam;
}

// One run of link 10 as its driver runs it on the problem's tables, on a
// fresh work value that stays for the test to read.
inline void runOnFreshWork(Work& w, ProblemTables& tables) {
  w = Work{};
  runLink10(w, tables);
}

// The deck working copy holding these cards, rewound.
inline void workingCopy(const std::vector<std::string>& cards) {
  CardUnit& work = units::cards(units::kWorkingCopy);
  work.clear();
  for (const std::string& c : cards) work.write(Card::fromLine(c));
  work.rewind();
}

// The listing lines written so far.
inline const std::vector<std::string>& listing() { return units::listing().lines(); }

// Index of the first listing line holding text, or -1.
inline int find(const std::string& text, int from = 0) {
  const auto& lines = listing();
  for (int k = from; k < static_cast<int>(lines.size()); ++k)
    if (lines[static_cast<size_t>(k)].find(text) != std::string::npos) return k;
  return -1;
}

inline std::string line(int k) { return k < 0 ? "<none>" : listing()[static_cast<size_t>(k)]; }

// Card 1-10 with the given option digits set to 1 (digit 3 to `digit3`).
inline std::string controlCard(std::initializer_list<int> digits, int digit3 = 0) {
  std::string c = "1  10";
  c.resize(70, ' ');
  for (int d : digits) c[static_cast<size_t>(9 + d)] = '1';
  if (digit3 != 0) c[12] = static_cast<char>('0' + digit3);
  return c;
}

// The cycle card: cycle, failed-RMS count, no-solution and oscillation
// counts, threshold, tolerance and relaxation (psi, psi, factor).
inline std::string cycleCard(int32_t cycle, int32_t failed = 0, int32_t noSolution = 0, int32_t oscillations = 0,
                             const char* threshold = "50.0", const char* tolerance = "5.0", const char* relax = "1.0") {
  auto i5 = [](int32_t v) {
    std::string s = std::to_string(v);
    return std::string(5 - s.size(), ' ') + s;
  };
  auto f10 = [](const char* v) {
    std::string s = v;
    return std::string(10 - s.size(), ' ') + s;
  };
  return i5(cycle) + i5(failed) + i5(noSolution) + i5(oscillations) + f10(threshold) + f10(tolerance) + f10(relax) +
         i5(0);
}

// The cantilever stresses at node p, psi (link 8 keeps lb/ft²).
inline void cantileverStress(StressTables& st, int32_t p, float su, float sd) {
  st.CSUS(p) = 144.0f * su;
  st.CSDS(p) = 144.0f * sd;
}

// The cards on the crack-card file (unit 12), as lines.
inline std::vector<std::string> crackCards() {
  std::vector<std::string> v;
  for (const Card& c : units::cards(12).cards()) v.push_back(c.line());
  return v;
}

}  // namespace korva::link10::fixtures
