// The maximum and minimum stress tables on the three-arch dam: the search
// rules (starting values, ties, scan ranges, the free base), the psi
// conversion and the listing layouts.
#include "crack/stress_summaries.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "crack/crack_fixtures.h"

namespace korva::link10 {
namespace {

using namespace fixtures;

// What DC1009 (arch > 0) or DC1013 (cantilever > 0) give after set().
struct ExtremeCase {
  const char* name;
  std::function<void(ProblemTables&)> set;
  int32_t arch, cantilever;
  float max, min;
};

// The principal rows (largest, smallest) of DC1011 after set().
struct PlaceCase {
  const char* name;
  std::function<void(ProblemTables&)> set;
  std::string largest, smallest;
};

std::string principalRows(const ProblemTables& dam) {
  DC1011(RunWords{}, dam.nodes, dam.st);
  const int k = find("PSI  ELEV. CANT.  FACE");
  return k < 0 ? "<no table>" : line(k + 1) + "|" + line(k + 2);
}

TEST(StressSummaries, ExtremesFollowTheSearchRules) {
  const ExtremeCase cases[] = {
      {"psi conversion of the arch stresses",
       [](ProblemTables& dam) {
         dam.st.ASUS(3, 1) = 14400.0f;
         dam.st.ASDS(2, 1) = -1440.0f;
       },
       1, 0, 100.0f, -10.0f},
      {"an arch in tension everywhere lists its true largest stress",
       [](ProblemTables& dam) {
         for (int32_t s = 1; s <= 5; ++s) {
           dam.st.ASUS(s, 2) = -144.0f * static_cast<float>(s);
           dam.st.ASDS(s, 2) = -144.0f * static_cast<float>(s + 1);
         }
       },
       2, 0, -1.0f, -6.0f},
      {"a symmetric arch is scanned over its left half with the crown",
       [](ProblemTables& dam) {
         rcb.isym = 1;
         dam.st.ASUS(4, 1) = 144.0f * 300.0f;  // the crown of arch 1
         dam.st.ASUS(5, 1) = 144.0f * 900.0f;  // right of the crown: not scanned
       },
       1, 0, 300.0f, 51.0f},
      {"the crown cantilever's extremes leave its top node out",
       [](ProblemTables& dam) {
         dam.st.CSUS(node(dam.nodes, 13, 1)) = 144.0f * 5000.0f;
         dam.st.CSDS(node(dam.nodes, 13, 1)) = -144.0f * 300.0f;
       },
       0, 13, 109.0f, 97.0f},
      {"a minimum that is the first value scanned, the upstream face at the base",
       [](ProblemTables& dam) { dam.st.CSUS(node(dam.nodes, 13, 4)) = 144.0f * 5.0f; }, 0, 13, 108.0f, 5.0f},
      {"a cantilever in tension everywhere lists its true largest stress",
       [](ProblemTables& dam) {
         dam.st.CSUS(node(dam.nodes, 11, 2)) = -144.0f * 20.0f;
         dam.st.CSDS(node(dam.nodes, 11, 2)) = -144.0f * 30.0f;
       },
       0, 11, -20.0f, -30.0f},
  };
  for (const ExtremeCase& c : cases) {
    SCOPED_TRACE(c.name);
    ProblemTables& dam = threeArchDam();
    c.set(dam);
    float mx = -1.0f, mn = -1.0f;
    if (c.arch > 0) DC1009(dam.nodes, dam.st, c.arch, mx, mn);
    else DC1013(dam.nodes, dam.st, c.cantilever, mx, mn);
    EXPECT_EQ(mx, c.max);
    EXPECT_EQ(mn, c.min);
  }
}

TEST(StressSummaries, PrincipalExtremesAndTheirPlaces) {
  // Moderate set: the largest principal stress is PSUSP1 at station 6 of
  // arch 1 (106 psi, cantilever 18 = index 11; the crest ends, stations 1
  // and 7, stand on no cantilever); the smallest the crown base's second
  // downstream stress (45, PRINST row 3, elevation 740). Stations of the
  // crown: 4 on arch 1, 3 on arch 2, 2 on arch 3.
  const PlaceCase cases[] = {
      {"the moderate set", [](ProblemTables&) {}, "   106. 1000.   18           US", "    45.  740.   20           DS"},
      {"the top node counts in the principal walk", [](ProblemTables& dam) { dam.st.PSUSP1(4, 1) = 999.0f; },
       "   999. 1000.   20           US", "    45.  740.   20           DS"},
      {"a tie goes to the higher cantilever index",
       [](ProblemTables& dam) {
         dam.st.PSUSP1(4, 1) = 500.0f;  // crown, arch 1
         dam.st.PSUSP1(2, 1) = 500.0f;  // index 15, arch 1
       },
       "   500. 1000.   22           US", "    45.  740.   20           DS"},
      {"a tie on one cantilever goes to the higher arch",
       [](ProblemTables& dam) {
         dam.st.PSDSP2(2, 3) = 500.0f;  // crown, arch 3
         dam.st.PSDSP1(4, 1) = 500.0f;  // crown, arch 1
       },
       "   500. 1000.   20           DS", "    45.  740.   20           DS"},
      {"a tie at one point goes to the upstream face",
       [](ProblemTables& dam) {
         dam.st.PSDSP1(3, 2) = -40.0f;  // crown, arch 2, downstream first in the table order
         dam.st.PSUSP2(3, 2) = -40.0f;
       },
       "   106. 1000.   18           US", "   -40.  900.   20           US"},
      {"a free base holds the largest", [](ProblemTables& dam) { dam.st.PRINST(3, 3) = 800.0f; },
       "   800.  740.   20           DS", "    45.  740.   20           DS"},
      {"no principal stress above 0: the largest is the true one, with its place",
       [](ProblemTables& dam) {
         for (int32_t a = 1; a <= 3; ++a)
           for (int32_t s = 1; s <= 7; ++s) {
             dam.st.PSUSP1(s, a) = dam.st.PSUSP2(s, a) = -10.0f;
             dam.st.PSDSP1(s, a) = dam.st.PSDSP2(s, a) = -10.0f;
           }
         for (int32_t c = 1; c <= 4; ++c) dam.st.PRINST(3, c) = -5.0f;
         dam.st.PSDSP2(2, 2) = -20.0f;  // index 14, arch 2
       },
       "    -5.  740.   20           US", "   -20.  900.   21           DS"},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    ProblemTables& dam = threeArchDam();
    c.set(dam);
    EXPECT_EQ(principalRows(dam), c.largest + "|" + c.smallest);
  }
}

TEST(StressSummaries, TablesInTheirLayouts) {
  ProblemTables& dam = threeArchDam();
  Work w;
  w.IOC(16) = 1;
  DC1010(w, dam.nodes, dam.st);
  // Arch 1: stations 1..7, upstream 144 (61..67), downstream 144 (51..57).
  EXPECT_EQ(line(find("MAX-MIN ARCH STRESSES") + 3), "  1000.       67.     51.");
  EXPECT_EQ(line(find("THE OVERALL MAX-MIN VALUES WERE") + 1), " MAX-   83.         MIN-   51.");
  // Index 15 (number 22): nodes 1 and 2, only its base node scanned.
  EXPECT_EQ(line(find("MAX-MIN CANTILEVER STRESSES") + 3), "     18            114.    104.");
  EXPECT_EQ(line(find("MAX-MIN CANTILEVER STRESSES") + 7), "     22            102.     92.");
  EXPECT_EQ(line(find("OVERALL MAX-MIN STRESSES(PSI)") + 1), " MAX=  114.         MIN=   92.");
  EXPECT_EQ(line(find("MAX-MIN PRINCIPAL STRESSES") + 1), "   PSI  ELEV. CANT.  FACE");

  // Without digit 16 the arch table is left out.
  threeArchDam();
  DC1010(Work{}, dam.nodes, dam.st);
  EXPECT_EQ(find("MAX-MIN ARCH STRESSES"), -1);
  EXPECT_GE(find("MAX-MIN CANTILEVER STRESSES"), 0);
}

// The numbers of a table line, in order.
std::vector<float> numbersOf(const std::string& l) {
  static const std::regex number("-?[0-9]+\\.?[0-9]*");
  std::vector<float> v;
  for (auto m = std::sregex_iterator(l.begin(), l.end(), number); m != std::sregex_iterator(); ++m)
    v.push_back(std::stof(m->str()));
  return v;
}

TEST(StressSummaries, ADamInTensionEverywhereListsItsTrueExtremes) {
  // The moderate set in compression, then every stress with its sign
  // turned: each row's largest is the other's smallest turned, and the
  // principal extremes keep their places.
  auto tables = [](bool tension) {
    ProblemTables& dam = threeArchDam();
    Work w;
    w.IOC(16) = 1;
    if (tension) {
      for (int32_t a = 1; a <= 3; ++a)
        for (int32_t s = 1; s <= stresses::stationCount(dam.nodes, a); ++s)
          for (float* v : {&dam.st.ASUS(s, a), &dam.st.ASDS(s, a), &dam.st.PSUSP1(s, a), &dam.st.PSUSP2(s, a),
                           &dam.st.PSDSP1(s, a), &dam.st.PSDSP2(s, a)})
            *v = -*v;
      for (int32_t p = 1; p <= IDXM1; ++p) dam.st.CSUS(p) = -dam.st.CSUS(p), dam.st.CSDS(p) = -dam.st.CSDS(p);
      for (int32_t c = 1; c <= 4; ++c) dam.st.PRINST(3, c) = -dam.st.PRINST(3, c);
    }
    DC1010(w, dam.nodes, dam.st);
    std::vector<std::vector<float>> rows;
    const int arch = find("MAX-MIN ARCH STRESSES");
    for (int k = arch + 3; k < arch + 6; ++k) rows.push_back(numbersOf(line(k)));  // elevation, max, min
    rows.push_back(numbersOf(line(find("THE OVERALL MAX-MIN VALUES WERE") + 1)));
    const int cantilever = find("MAX-MIN CANTILEVER STRESSES");
    for (int k = cantilever + 3; k < cantilever + 8; ++k) rows.push_back(numbersOf(line(k)));  // number, max, min
    rows.push_back(numbersOf(line(find("OVERALL MAX-MIN STRESSES(PSI)") + 1)));
    const int principal = find("PSI  ELEV. CANT.  FACE");
    return std::make_tuple(rows, line(principal + 1), line(principal + 2));
  };
  const auto [compression, cLargest, cSmallest] = tables(false);
  const auto [tension, tLargest, tSmallest] = tables(true);
  ASSERT_EQ(tension.size(), 10u);
  for (size_t r = 0; r < tension.size(); ++r) {
    SCOPED_TRACE(r);
    const std::vector<float>&c = compression[r], &t = tension[r];
    ASSERT_EQ(t.size(), c.size());
    const size_t at = c.size() - 2;  // the max and min columns
    EXPECT_GT(c[at + 1], 0.0f);
    EXPECT_EQ(t[at], -c[at + 1]);
    EXPECT_EQ(t[at + 1], -c[at]);
    if (at > 0) {
      EXPECT_EQ(t[0], c[0]);
    }
  }
  EXPECT_EQ(tension[3], (std::vector<float>{-51.0f, -83.0f}));  // the arches overall
  EXPECT_EQ(tLargest, "   -45.  740.   20           DS");
  EXPECT_EQ(tLargest.substr(7), cSmallest.substr(7));
  EXPECT_EQ(tSmallest.substr(7), cLargest.substr(7));
  EXPECT_EQ(tSmallest.substr(0, 7), "  -106.");
}

TEST(StressSummaries, PrincipalTableInLinkEightsUnit) {
  ProblemTables& dam = threeArchDam();
  Work w;
  w.IOC(16) = 1;
  dam.st.unitLabel.set("TSM");
  DC1010(w, dam.nodes, dam.st);
  EXPECT_EQ(line(find("MAX-MIN PRINCIPAL STRESSES") + 1), "   TSM  ELEV. CANT.  FACE");
  EXPECT_EQ(line(find("MAX-MIN ARCH STRESSES") + 1), "            STRESSES (PSI)");
  EXPECT_GE(find("OVERALL MAX-MIN STRESSES(PSI)"), 0);
}

}  // namespace
}  // namespace korva::link10
