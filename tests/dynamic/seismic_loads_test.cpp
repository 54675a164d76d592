// The response spectrum: interpolation on the curve, the combinations of
// the modes on the mode tape, the load cards and their order, and the
// curves that are refused.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "cantilever/cantilever_fixtures.h"
#include "cantilever/link3_loads.h"
#include "common/card.h"
#include "common/fortran_format.h"
#include "common/run_control.h"
#include "common/units.h"
#include "dynamic/link14_common.h"
#include "dynamic/link14_steps.h"
#include "dynamic_fixtures.h"
#include "tapes/mode_tape.h"

namespace korva::link14 {
namespace {

class ResponseSpectrum : public test::Link14Test {};
class LoadCards : public test::Link14Test {};

void setCurve(Work& w, std::vector<std::pair<float, float>> points) {
  w.settings.NPTS = (int32_t)points.size();
  for (size_t i = 0; i < points.size(); ++i) {
    w.X((int)i + 1) = points[i].first;
    w.Y((int)i + 1) = points[i].second;
  }
}

// The interpolation on a work value of its own, the engine not reset: the
// messages are the lines it adds to the listing.
TEST_F(ResponseSpectrum, InterpolationOnTheCurveAndBeyondItsEnds) {
  struct Case {
    float cps, sa;
    const char* message;  // nullptr: no message
  };
  const Case cases[] = {{3.0f, 0.30f, nullptr},
                        {5.0f, 0.50f, nullptr},
                        {12.0f, 0.22f, "IS GREATER THAN THE LARGEST X VALUE"},
                        {0.5f, 0.05f, "IS LESS THAN THE SMALLEST X VALUE"},
                        {1.0f, 0.10f, nullptr}};
  for (const Case& c : cases) {
    const auto w = std::make_unique<Work>();
    setCurve(*w, {{1.0f, 0.1f}, {5.0f, 0.5f}, {10.0f, 0.3f}});
    const size_t from = units::listing().lines().size();
    float sa = 0.0f;
    DC1451(*w, c.cps, sa);
    EXPECT_NEAR(sa, c.sa, 1e-6f) << c.cps;
    const std::string l = test::listingText(from);
    EXPECT_EQ(test::countOf(l, "***AN ERROR HAS OCCURRED IN THE LINEAR INTERPOLATION ROUTINE"), c.message ? 1 : 0);
    if (c.message) {
      EXPECT_EQ(test::countOf(l, c.message), 1) << l;
    }
  }
  EXPECT_EQ(fmt::F(0.3f * 32.2f, 8, 2), "    9.66");
}

// A grid of arches lo..hi, lo+1..hi-1, ... with one node fewer on each side
// below, and each cantilever one level below its last node.
void setGrid(Work& w, int32_t lo, int32_t hi) {
  w.topFirst = lo;
  w.topLast = hi;
  int32_t nodes = 0, arches = 0;
  for (int32_t l = lo, u = hi; l <= u; ++l, --u) {
    nodes += u - l + 1;
    ++arches;
  }
  w.NEQUS = nodes;
  w.arches = arches;
  for (int32_t j = lo; j <= hi; ++j) {
    w.NELEV(j) = std::min(j - lo, hi - j) + 2;
    for (int32_t a = 1; a <= 13; ++a) w.ELEV(j, a) = 1000.0f - 50.0f * (float)a;
  }
}

// The curve cards on the deck working copy, as the heading card leaves it.
void curveCards(const std::vector<std::string>& lines) {
  CardUnit& cards = units::cards(units::kWorkingCopy);
  for (const std::string& l : lines) cards.write(Card::fromLine(l));
  cards.rewind();
}

TEST_F(ResponseSpectrum, TwoModesCombineByTheThreeMethodsAndTheCombinedLoadsBecomeCards) {
  test::Folder folder;
  Work& w = start();
  rcb.problem = 17;
  setGrid(w, 20, 20);  // one node: component 1 radial, 2 tangential
  w.settings.NPTS = 2;
  const float sa = 1.0f / 32.2f;  // a true acceleration of 1
  curveCards({"    1.0000" + fmt::F(sa, 10, 7), "   10.0000" + fmt::F(sa, 10, 7)});
  Tape& t = units::tape(modetape::kUnit);
  const float shape[2] = {0.0f, 0.0f};
  for (float v : {2.0f, -1.0f}) {
    const float loads[2] = {v, v};
    const float energies[2] = {v, 0.0f};
    modetape::writeModeLoads(t, {1, 3.0f, 0.5f}, loads, shape, 2);
    modetape::writeEnergies(t, energies, 2);
  }
  DC1450(w);
  EXPECT_EQ(rcb.status, 0);
  const float ta = sa * 32.2f;
  EXPECT_NEAR(w.ACC(1, 1), std::sqrt(5.0f) * ta, 1e-6f);  // the square root of 4 + 1
  EXPECT_NEAR(w.ACC(1, 2), 1.0f * ta, 1e-6f);             // algebraic
  EXPECT_NEAR(w.ACC(1, 3), 3.0f * ta, 1e-6f);             // absolute
  EXPECT_NEAR(w.ALDINT(1), 2.2360680f, 1e-6f);
  EXPECT_NEAR(w.ALDINT(2), -2.2360680f, 1e-6f);            // tangential: negated
  EXPECT_NEAR(w.ASUM2(1), std::sqrt(4.0f + 1.0f), 1e-5f);  // energies squared once
  EXPECT_EQ(w.mode.KMODE, 99);
  EXPECT_EQ(rdb.restart, 1);

  const std::string l = test::listingText();
  EXPECT_EQ(test::countOf(l, "DATA FOR MODE  1 FREQUENCY=   3.00 HERTZ"), 2);
  EXPECT_EQ(test::countOf(l, "RESULTING MODE BY THE S OF SQR METHOD OF COMBINATION"), 1);
  EXPECT_EQ(test::countOf(l, "RADIAL COMB.LOADS FOR RESPONSE SPECTRUM"), 1);
  EXPECT_EQ(test::countOf(l, "TANGEN  ENERGY    FOR RESPONSE SPECTRUM"), 1);

  // The combined load cards: the node, then the base point with zeros.
  const std::vector<std::string> cards = test::cardFileLines("fort.17");
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_EQ(cards[0],
            "8   3   20  950.00   2.2361  -2.2361" + std::string(10, ' ') + " 99" + std::string(27, ' ') + "  17");
  EXPECT_EQ(cards[1].substr(0, 36), "8   3   20  900.00   0.0000   0.0000");
  EXPECT_FALSE(test::fs::exists("fort.18"));
}

// The case file: each mode's cards after its mode line, the cantilevers
// from the crown outward, the mode in columns 47-49 and the problem in
// 77-80 of every card. A mode's tangential loads toward the right abutment
// go on the cards toward the crown on each half, negative on the right
// half; the bases take unsigned zeros.
TEST_F(LoadCards, CantileversFromTheCrownOutwardUnderTheirModeLine) {
  test::Folder folder;
  Work& w = start();
  rcb.problem = 5;
  setGrid(w, 17, 23);
  for (int32_t j = 17; j <= 23; ++j)
    for (int32_t a = 1; a <= 5; ++a) w.TAN(j, a) = 0.25f;
  DC1436(w, 3);
  const std::vector<std::string> lines = test::cardFileLines("fort.18");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "  3");
  std::vector<int> order;
  for (size_t k = 1; k < lines.size(); ++k) {
    const Card c = Card::fromLine(lines[k]);
    ASSERT_EQ(c.cols(1, 5), "8   3");
    EXPECT_EQ(readInt(c, 47, 3), 3);
    EXPECT_EQ(readInt(c, 77, 4), 5);
    const int j = readInt(c, 9, 2);
    if (order.empty() || order.back() != j) order.push_back(j);
    const bool base = k + 1 == lines.size() || Card::fromLine(lines[k + 1]).cols(9, 2) != c.cols(9, 2);
    EXPECT_EQ(c.cols(28, 9), std::string(base ? "   0.0000" : j < 20 ? "  -0.2500" : "   0.2500")) << lines[k];
  }
  EXPECT_EQ(order, (std::vector<int>{20, 21, 22, 23, 19, 18, 17}));
  EXPECT_EQ(lines.size(), 1u + 2 + 3 + 4 + 5 + 4 + 3 + 2);
}

// The combined cards read back by link 3's own format-8 reader as a restart
// run reads them from fort.17: cantilever by cantilever in link 3's order
// (20 up, then 19 down), each from its top point to its base. Link 3 gets
// the cantilever, elevation and loads link 14 computed, to the four
// decimals of the card's load fields, and zeros at the base.
TEST_F(LoadCards, Link3ReadsTheCombinedCardsAsTheLoadsComputed) {
  test::Folder folder;
  Work& w = start();
  rcb.problem = 5;
  setGrid(w, 17, 23);
  const float levels[5] = {1204.37f, 1150.05f, 1098.61f, 1012.9f, 957.33f};
  for (int32_t j = 17; j <= 23; ++j)
    for (int32_t a = 1; a <= 5; ++a) {
      w.ELEV(j, a) = levels[a - 1];
      w.RAD(j, a) = 1.2345678f * (float)j - 3.3333333f * (float)a;
      w.TAN(j, a) = -0.0123456f * (float)(j * a) + 0.00004f;
    }
  const Grid rad = w.RAD, tan = w.TAN;
  const FArray<int32_t, kColumns> nelev = w.NELEV;
  DC1436(w, 99);
  EXPECT_EQ(rdb.restart, 1);

  // A restart run: the engine anew, fort.17 in the working folder.
  link3::fixtures::resetLink3();
  rdb.restart = 1;
  const auto work3 = std::make_unique<link3::Work>();
  link3::Work& l3 = *work3;
  for (int32_t j : {20, 21, 22, 23, 19, 18, 17}) {
    const int32_t n = nelev(j);
    l3.cant.number = j;
    l3.cant.MREAL = n;
    l3.cant.NAUGRE = 0;
    for (int32_t k = 1; k <= n; ++k) l3.cant.RELEV(k) = levels[n - k];  // ascending from the base
    link3::PerLoad radial, tangential;
    link3::DC0338(l3, radial, tangential);
    ASSERT_EQ(rcb.status, 0) << "cantilever " << j << "\n" << test::listingText();
    for (int32_t m = 1; m <= n; ++m) {
      const bool base = m == n;
      EXPECT_NEAR(radial(m), base ? 0.0f : rad(j, m), 5.1e-5f) << j << " " << levels[m - 1];
      EXPECT_NEAR(tangential(m), base ? 0.0f : tan(j, m), 5.1e-5f) << j << " " << levels[m - 1];
    }
  }
  EXPECT_TRUE(units::cards(17).atEnd());
}

TEST_F(ResponseSpectrum, ACurveThatCannotBeInterpolatedIsRefused) {
  struct Case {
    int32_t npts;
    std::vector<std::string> cards;
    const char* words;
  };
  const Case cases[] = {
      {1, {"    1.0000    0.1000"}, "GIVES   1 POINTS ON THE SPECTRAL ACCELERATION CURVE (COLS 31-35)"},
      {26, {}, "GIVES  26 POINTS ON THE SPECTRAL ACCELERATION CURVE (COLS 31-35)"},
      {3, {"    1.0000    0.1000", "    5.0000    0.5000", "    5.0000    0.3000"}, "SPECTRAL CURVE CARD  3"},
  };
  for (const Case& c : cases) {
    test::Folder folder;
    Work& w = start();
    setGrid(w, 20, 20);
    w.settings.NPTS = c.npts;
    curveCards(c.cards);
    DC1450(w);
    EXPECT_EQ(rcb.status, 1);
    const std::string l = test::listingText();
    EXPECT_EQ(test::countOf(l, c.words), 1) << l;
    EXPECT_EQ(test::countOf(l, "THE SPECTRAL ACCELERATION CURVE IS REFUSED"), 1);
    EXPECT_FALSE(test::fs::exists("fort.17"));
    EXPECT_EQ(rdb.restart, 0);
  }
}

}  // namespace
}  // namespace korva::link14
