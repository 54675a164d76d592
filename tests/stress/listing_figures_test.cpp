// Figures of real dams where link 8's listing prints them: the moment CM of
// the table of cantilever stresses parallel to the faces and the
// shear-friction factors Q1 and Q2 of the abutment table, each read back
// from its columns and compared with the value link 8 computed. A figure
// too large for its fixed form stands in the exponent form in the same
// columns.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "front_end_reader.h"
#include "run/link_chain.h"
#include "stress/abutment_resolution.h"
#include "stress/stress_edits.h"
#include "stress/stress_state.h"
#include "test_support.h"

namespace korva::link8 {
namespace {

using frontend::cols;
using frontend::number;

TEST(ListingFigures, AFigureTooLargeForItsFixedFormTakesTheExponentFormInItsColumns) {
  struct Case {
    float value;
    int w, d;
    const char* printed;
  };
  const Case cases[] = {
      {126783832.0f, 10, 0, "126783832."},   // the largest moment of the tall dam: fixed
      {-99999992.0f, 10, 0, "-99999992."},   // the last negative moment the fixed form holds
      {-131393320.0f, 10, 0, "-.1314E+09"},  // one it does not
      {2.4e9f, 10, 0, "0.2400E+10"},        {9999.999f, 8, 3, "9999.999"},
      {-999.999f, 8, 3, "-999.999"},        {-4703.2f, 8, 3, "-.47E+04"},  // the crest factor of a cylinder
      {12345.6f, 8, 3, "0.12E+05"},         {-10234.5f, 9, 3, "-.102E+05"},
  };
  for (const Case& c : cases) {
    const std::string s = FE(c.value, c.w, c.d);
    EXPECT_EQ(s, c.printed) << c.value;
    EXPECT_EQ(s.size(), static_cast<size_t>(c.w));
  }
}

// The tall double-curvature dam (tests/decks/tall_double_curvature.dat,
// 600 ft, eleven arches) with the reservoir at its crest and no tailwater;
// the cylinder in a V canyon with a fifth arch 0.88 ft below the one at
// 1100 ft, whose crest ends carry almost no radial shear; the same
// cylinder with that arch in place of the one at 1050 ft, whose cantilevers
// bend with moments of some 10^8 ft-lb between the two close arches.
std::string tallDamFull() {
  std::string deck = test::readDeck("tall_double_curvature.dat");
  const std::string from = "1000.000 1600.000 1585.000 1055.000 1540.000";
  deck.replace(deck.find(from), from.size(), "1000.000 1600.000 1600.000          1540.000");
  return deck;
}
std::string cylinderOfFiveArches() {
  std::string deck = test::readDeck("v_canyon_unsymmetric.dat");
  const std::string at = "7   10       1100.000";
  deck.insert(deck.find(at), "7   10       1099.118 19.965 19.965                2.99 -1.99\n");
  return deck;
}
std::string cylinderOfFourArches() {
  std::string deck = test::readDeck("v_canyon_unsymmetric.dat");
  const std::string from = "7   10       1050.000 10.000 10.000";
  deck.replace(deck.find(from), from.size(), "7   10       1099.118 10.000 10.000");
  return deck;
}

// Reads a figure back and compares it with the value: within half a unit of
// the last digit of the form it stands in.
void expectReadBack(const std::string& field, float value, int decimals, const std::string& line) {
  double v = 0.0;
  ASSERT_TRUE(number(field, v)) << line;
  const double exact = static_cast<double>(value);
  const bool exponent = field.find('E') != std::string::npos;
  const int digits = static_cast<int>(field.size()) - 6;  // significant digits of the exponent form
  const double tolerance =
      exponent ? 0.5 * std::pow(10.0, 1 - digits) * std::fabs(exact) : 0.5 * std::pow(10.0, -decimals) + 1e-9;
  EXPECT_NEAR(v, exact, tolerance + 1e-7 * std::fabs(exact)) << line;
}

TEST(ListingFigures, MomentsAndFactorsOfRealDamsReadBack) {
  struct Case {
    const char* what;
    std::string deck;
    bool exponentMoment, exponentFactor;  // a moment, a factor stands in the exponent form
  };
  const Case cases[] = {{"tall dam, reservoir at the crest", tallDamFull(), false, false},
                        {"cylinder of five arches", cylinderOfFiveArches(), false, true},
                        {"cylinder of four arches", cylinderOfFourArches(), true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(test::loadProblem(c.deck));
    ProblemTables& tables = test::problem();
    DCMN07(2, tables);
    const NodeTables& nodes = tables.nodes;
    const SharedWords& shared = tables.shared;
    const StressTables& st = tables.st;
    ASSERT_NE(rcb.problem, 9898);
    const std::vector<std::string>& lines = units::listing().lines();

    // The moments, point by point, cantilever after cantilever.
    size_t k = 0;
    while (k < lines.size() && lines[k].find("* CANTILEVER STRESSES PARALLEL TO FACE") == std::string::npos) ++k;
    ASSERT_LT(k, lines.size());
    std::vector<std::string> rows;
    for (; k < lines.size() && lines[k].find("RESOLUTION OF FORCES AND MOMENTS") == std::string::npos; ++k) {
      double e = 0.0, a = 0.0;
      if (number(cols(lines[k], 2, 10), e) && number(cols(lines[k], 12, 19), a)) rows.push_back(lines[k]);
    }
    size_t r = 0;
    float largest = 0.0f;
    bool exponentMoment = false;
    for (int32_t i = IMIN; i <= IMAX; ++i)
      for (int32_t p = 1; p <= pointCount(nodes, i); ++p, ++r) {
        ASSERT_LT(r, rows.size());
        const int32_t j = nodes.MCTL1(i) + p;
        double e = 0.0;
        ASSERT_TRUE(number(cols(rows[r], 2, 10), e));
        EXPECT_NEAR(e, static_cast<double>(st.ELEV(j)), 0.005) << rows[r];
        expectReadBack(cols(rows[r], 91, 100), st.TRBM(j), 0, rows[r]);
        exponentMoment = exponentMoment || cols(rows[r], 91, 100).find('E') != std::string::npos;
        largest = std::max(largest, std::fabs(st.TRBM(j)));
      }
    EXPECT_EQ(r, rows.size());
    EXPECT_GT(largest, 1.0e6f);
    EXPECT_EQ(exponentMoment, c.exponentMoment);

    // The factors, row by row.
    const frontend::AbutmentTable t = frontend::readAbutmentTable(lines);
    ASSERT_TRUE(t.found);
    ASSERT_FALSE(t.failed) << t.failure;
    const ContactLine line = contactLine(nodes, shared, st);
    ASSERT_EQ(t.rows.size(), static_cast<size_t>(line.n - line.first + 1));
    float cohesion = 0.0f, friction = 0.0f;
    foundationConstants(cohesion, friction);
    bool exponent = false;
    for (int32_t q = line.first; q <= line.n; ++q) {
      const std::string& l = t.rows[static_cast<size_t>(q - line.first)].line;
      const RowResolution want = resolveRow(line.rows(q), cohesion, friction);
      expectReadBack(cols(l, 105, 112), want.Q1, 3, l);
      expectReadBack(cols(l, 113, 121), want.Q2, 3, l);
      exponent = exponent || cols(l, 105, 121).find('E') != std::string::npos;
    }
    EXPECT_EQ(exponent, c.exponentFactor);
  }
}

}  // namespace
}  // namespace korva::link8
