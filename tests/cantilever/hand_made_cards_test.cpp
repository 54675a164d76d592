// The cards a hand-made deck may carry for link 3: the analysis control and
// elevation cards, loads at the load points on format-8 cards (from the
// card unit or the case file), changes of moment, shear and weight, and the
// water of a previous construction stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "cantilever/link3_loads.h"
#include "cantilever/link3_steps.h"
#include "cantilever_fixtures.h"

using namespace korva;
using namespace korva::link3;
using namespace korva::link3::fixtures;

namespace {

std::string format(const char* f, double a = 0, double b = 0, double c = 0, double d = 0) {
  char buf[96];
  std::snprintf(buf, sizeof buf, f, a, b, c, d);
  return buf;
}

// A format-8 load card: card number, cantilever, elevation, two values.
std::string loadCard(int cantilever, float elevation, float first, float second, int fmt = 8) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "%1d%3d    %2d%8.2f%9.3f%9.3f", fmt, 1, cantilever, static_cast<double>(elevation),
                static_cast<double>(first), static_cast<double>(second));
  return buf;
}

// A modification card: changes of moment, shear and weight at an elevation.
std::string modificationCard(int cantilever, float elevation, float dm, float dv, float dw) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "8  13   %2d%8.3f%14.7E%14.7E%14.7E", cantilever, static_cast<double>(elevation),
                static_cast<double>(dm), static_cast<double>(dv), static_cast<double>(dw));
  return buf;
}

// Card 3-3: the thirteen digits from column 11, EC (million psi) in 27-33,
// ZMUC in 37-42, C (millionths) in 46-51, UWC in 55-63, ZLMDA in 66-71.
std::string analysisCard(const std::string& digits, double ec, double zmuc, double c, double uwc, double zlmda) {
  std::string card = "3   3     " + digits + "   ";
  card += format("%7.3f   %6.3f   %6.2f   %9.3f", ec, zmuc, c, uwc);
  return card + format("  %6.3f", zlmda);
}

void problemWords(Work& w, float top) {
  WSEL = 900.0f;
  GRTEL = top;
  TOFCON = top;
  w.prob.BASEL = 1000.0f;
  w.prob.BOFCON = 1000.0f;
  w.cst.UWCO3 = 50.0f;
}

}  // namespace

class HandMadeCards : public Link3Test {};

TEST_F(HandMadeCards, TheAnalysisCardsGiveTheWordsInTheLinksUnits) {
  start();
  deckCards({analysisCard("3010000010000", 4.0, 0.2, 5.0, 150.0, 0.1),
             "4   3      1200.00000 1050.00000 1300.00000 1000.00000 1300.00000 1000.00000"});
  IPRTC3(1) = 1;
  DC0302(w.prob);
  EXPECT_EQ(rcb.status, 0);
  EXPECT_EQ(rcb.ec, 5.76e8f);
  EXPECT_EQ(rcb.c, 5.0e-6f);
  EXPECT_EQ(rcb.ianal, 3);
  EXPECT_EQ(w.prob.IDYNEQ, 1);
  EXPECT_EQ(w.prob.UWC, 0.0f);  // a resonance earthquake switches the static loads off
  EXPECT_EQ(static_cast<float>(WSEL), 1000.0f);
  EXPECT_EQ(w.prob.TWELEV, 1000.0f);
  EXPECT_EQ(w.prob.ZLMDA, 0.1f);
  EXPECT_EQ(static_cast<float>(GRTEL), 1300.0f);
  EXPECT_TRUE(listed("  WSEL= 1000.00000 TWELEV= 1000.00000"));

  start();
  deckCards({analysisCard("3010000000000", 4.0, 0.2, 5.0, 150.0, 0.0), "5   3      1200.00000"});
  DC0302(w.prob);
  EXPECT_EQ(rcb.status, 1);
  EXPECT_TRUE(listed("EITHER THE FORMAT NUMBER WAS NOT CORRECT (GOT 5 EXPECTED 4)"));
}

namespace {

// Seven elevations, the grout at the fifth: load points 1000 to 1040, the
// unit-load tables numbered so that every entry tells where it came from.
void cardLoadCantilever(Work& w) {
  Synthetic c;
  c.elev = elevations(1000.0f, 10.0f, 7);
  problemWords(w, 1060.0f);
  GRTEL = 1040.0f;
  ASSERT_TRUE(readCantilever(w, c));
  ASSERT_EQ(w.cant.loadPoints(), 5);
  ASSERT_EQ(w.cant.NAUG, 2);
  for (int k = 1; k <= 25; ++k) {
    w.tabs.TV(k) = static_cast<float>(k);
    w.tabs.TM(k) = 100.0f + static_cast<float>(k);
    w.tabs.TH(k) = 200.0f + static_cast<float>(k);
    w.tabs.TDR(k) = 300.0f + static_cast<float>(k);
    w.tabs.TDTAN(k) = 400.0f + static_cast<float>(k);
  }
  for (Elevations* t : {&w.tabs.V, &w.tabs.ZM, &w.tabs.H, &w.tabs.DR, &w.tabs.DTAN}) *t = Elevations{};
}

std::vector<std::string> loadCards(float atSecond, float first, float second) {
  std::vector<std::string> cards;
  for (int m = 1; m <= 5; ++m) {
    const float elevation = 1050.0f - 10.0f * static_cast<float>(m);
    cards.push_back(loadCard(20, elevation, m == 2 ? atSecond * first : 0.0f, m == 2 ? atSecond * second : 0.0f));
  }
  return cards;
}

}  // namespace

TEST_F(HandMadeCards, ALoadOfOneAtALoadPointAddsThatUnitLoadsColumn) {
  start();
  cardLoadCantilever(w);
  // 1.0 at load point 2 (1030): column 2 of every table, entries 6 to 10.
  w.prob.timeDependentEq = 1;
  deckCards(loadCards(1.0f, 1.0f, 1.0f));
  DC0340(w);
  EXPECT_EQ(rcb.status, 0);
  for (int c = 1; c <= 5; ++c) {
    const int fromBase = 5 - c + 1;  // load point c lies at elevation 6 - c from the base
    EXPECT_EQ(w.tabs.V(fromBase), static_cast<float>(5 + c)) << c;
    EXPECT_EQ(w.tabs.ZM(fromBase), 105.0f + static_cast<float>(c)) << c;
    EXPECT_EQ(w.tabs.H(fromBase), 205.0f + static_cast<float>(c)) << c;
    EXPECT_EQ(w.tabs.DR(c), 305.0f + static_cast<float>(c)) << c;  // numbered from the grout
    EXPECT_EQ(w.tabs.DTAN(c), 405.0f + static_cast<float>(c)) << c;
  }
  EXPECT_EQ(w.tabs.V(6), 0.0f);  // above the grout nothing is loaded
  EXPECT_EQ(w.tabs.V(7), 0.0f);

  // IDYNEQ 2 takes the second value of each card as the radial load.
  start();
  cardLoadCantilever(w);
  w.prob.IDYNEQ = 2;
  deckCards(loadCards(1.0f, 7.0f, 1.0f));
  DC0304(w);
  EXPECT_EQ(rcb.status, 0);
  EXPECT_EQ(w.tabs.V(5), 6.0f);
  EXPECT_EQ(w.tabs.H(5), 0.0f);
}

TEST_F(HandMadeCards, LoadCardsOfAnotherFormatCantileverOrElevationAreRefused) {
  struct Case {
    const char* name;
    std::string card;
  };
  const Case cases[] = {
      {"format", loadCard(20, 1040.0f, 1.0f, 1.0f, 7)},
      {"cantilever", loadCard(21, 1040.0f, 1.0f, 1.0f)},
      {"elevation off in the last decimal", loadCard(20, 1040.01f, 1.0f, 1.0f)},
      {"the end of the cards", "*END"},
  };
  for (const Case& c : cases) {
    start();
    cardLoadCantilever(w);
    deckCards({c.card});
    DC0340(w);
    EXPECT_EQ(rcb.status, 1) << c.name;
    EXPECT_TRUE(listed("A PROBLEM OCCURRED WHEN READING THE DATA CARDS IN SR 38")) << c.name;
    EXPECT_TRUE(listed("ERROR OCCURRED DURING EXECUTION OF SR40")) << c.name;
  }
}

// A load the cards can give over unit thrusts near the top of the range of
// a real: the thrust sums leave the range and the cantilever is refused by
// name before they are listed or kept; a load no card field can hold is
// refused on its card.
TEST_F(HandMadeCards, LoadsWhoseForcesOverflowAndLoadsBeyondAnyDamAreRefused) {
  std::vector<std::string> beyond = loadCards(1.0f, 1.0f, 1.0f);
  beyond[1].replace(18, 9, "    1.E10");
  const struct {
    const char* what;
    float unitThrust;  // every entry of the unit thrust table, or 0 to keep the numbered one
    std::vector<std::string> cards;
    const char* message;
  } cases[] = {
      {"thrusts beyond the range of a real", 3.0e38f, loadCards(1.0f, 1.0f, 99999.0f),
       " CANTILEVER 20 AT ELEVATION  1040.00: THE THRUSTS DUE TO THE LOADS OF ITS FORMAT-8 CARDS ARE NOT FINITE "
       "NUMBERS."},
      {"a load no field can hold", 0.0f, beyond,
       "1 THE LOAD IN COLUMNS 19-27 ON CARD 8 OF CANTILEVER 20 AT ELEVATION  1030.00, 1.E10, IS BEYOND THE RANGE OF "
       "ANY DAM."},
  };
  for (const auto& c : cases) {
    start();
    cardLoadCantilever(w);
    if (c.unitThrust != 0.0f)
      for (int k = 1; k <= 25; ++k) w.tabs.TH(k) = c.unitThrust;
    deckCards(c.cards);
    DC0340(w);
    EXPECT_EQ(rcb.status, 1) << c.what;
    EXPECT_EQ(rcb.reason, 33) << c.what;
    EXPECT_TRUE(listed(c.message)) << c.what;
  }
}

TEST_F(HandMadeCards, BothLoadSetsAreReadTheResonanceSetFirstAndAMultiCaseRunReadsTheCaseFile) {
  start();
  cardLoadCantilever(w);
  w.prob.IDYNEQ = 1;
  w.prob.timeDependentEq = 1;
  std::vector<std::string> cards = loadCards(1.0f, 1.0f, 0.0f);                 // the resonance set
  for (const std::string& c : loadCards(2.0f, 1.0f, 0.0f)) cards.push_back(c);  // the time-dependent set
  deckCards(cards);
  w.cant.IADJ = 1;
  DC0334(w, tables().crackSections);
  EXPECT_EQ(rcb.status, 0);
  // Column 2 once from the first set, twice from the second.
  EXPECT_EQ(w.tabs.V(5), 3.0f * 6.0f);
  EXPECT_TRUE(units::cards(units::kWorkingCopy).atEnd());

  // Multi-case: the case file, read with blanks ignored.
  start();
  cardLoadCantilever(w);
  rdb.io(14) = 1;
  deckCards({});
  CardUnit& cases = units::cards(18);
  for (const std::string& c : loadCards(1.0f, 1.0f, 1.0f)) cases.write(Card::fromLine(c));
  cases.rewind();
  DC0340(w);
  EXPECT_EQ(rcb.status, 0);
  EXPECT_EQ(w.tabs.V(5), 6.0f);
}

TEST_F(HandMadeCards, ModificationsComeFromTheTopDownWithinAHundredthOfAFoot) {
  struct Case {
    const char* name;
    float offset;
    bool bottomUp;
    int elevations;
    int32_t status;
  };
  const Case cases[] = {
      {"0.005 ft off", 0.005f, false, 5, 0},
      {"0.02 ft off", 0.02f, false, 5, 1},
      {"bottom up", 0.0f, true, 5, 1},
      {"seventeen elevations", 0.0f, false, 17, 0},
  };
  for (const Case& c : cases) {
    start();
    Synthetic s;
    s.elev = elevations(1000.0f, 10.0f, c.elevations);
    problemWords(w, s.elev.back());
    GRTEL = s.elev[std::min(c.elevations, 13) - 1];  // at most 13 load points
    ASSERT_TRUE(readCantilever(w, s)) << c.name;
    for (Elevations* t : {&w.tabs.V, &w.tabs.ZM, &w.tabs.TW}) *t = Elevations{};
    std::vector<std::string> cards;
    for (int i = 1; i <= c.elevations; ++i) {
      const int r = c.bottomUp ? i : c.elevations - i + 1;
      cards.push_back(modificationCard(20, w.cant.ELEV(r) + (i == 1 ? c.offset : 0.0f), 10.0f * r, 2.0f * r, 3.0f * i));
    }
    deckCards(cards);
    DC0335(w);
    EXPECT_EQ(rcb.status, c.status) << c.name;
    if (c.status != 0) {
      EXPECT_TRUE(listed("A PROBLEM WAS ENCOUNTERED WHILE READING CARD INPUT AT SR35")) << c.name;
      EXPECT_EQ(w.tabs.ZM(1), 0.0f) << c.name;  // nothing changed before every card is good
      continue;
    }
    for (int r = 1; r <= c.elevations; ++r) {
      EXPECT_EQ(w.tabs.ZM(r), 10.0f * r) << c.name;
      EXPECT_EQ(w.tabs.V(r), 2.0f * r) << c.name;
    }
    EXPECT_EQ(w.tabs.TW(c.elevations), 3.0f * c.elevations) << c.name;  // the base card's weight: TW at the base
  }
}

TEST_F(HandMadeCards, PreviousStageWaterTakesOffWhatTheSameSurfaceAdded) {
  // A battered upstream face, the reservoir at an arch elevation; the
  // previous stage's water at the same surface takes off its horizontal and
  // vertical water; the earthquake terms stay.
  for (float zlmda : {0.0f, 0.1f}) {
    start();
    Synthetic c;
    c.elev = elevations(1000.0f, 10.0f, 9);
    c.t = [](float) { return 20.0f; };
    c.u = [](float z) { return 0.1f * (1080.0f - z); };
    c.wsusp = 0.1f * (1080.0f - 1060.0f);
    problemWords(w, 1080.0f);
    WSEL = 1060.0f;
    w.cst.UWCO3 = 0.0f;
    w.prob.ZLMDA = zlmda;
    w.cst.HT = 60.0f;
    w.cst.ZLWH = 60.0f * zlmda * 62.5f;
    ASSERT_TRUE(readCantilever(w, c));
    for (Elevations* t : {&w.tabs.V, &w.tabs.ZM, &w.tabs.H, &w.tabs.P, &w.tabs.TW}) *t = Elevations{};
    DC0322(w, 1);
    DC0320(w, tables().crackSections, w.cant.USP, w.cant.USP, w.cant.ZLG);
    w.cst.card15 = 1;
    deckCards({format("15        %9.3f", 1060.0)});
    DC0337(w, w.cant.USP, w.cant.USP, w.cant.ZLG);
    EXPECT_EQ(rcb.status, 0);
    EXPECT_EQ(static_cast<float>(WSEL), 1060.0f);
    for (int r = 1; r <= 7; ++r) {
      const float scale = 62.5f * 60.0f * 60.0f;
      if (zlmda == 0.0f) {
        EXPECT_LE(std::fabs(w.tabs.V(r)), 1e-5f * scale) << r;
        EXPECT_LE(std::fabs(w.tabs.ZM(r)), 1e-5f * scale * 60.0f) << r;
        EXPECT_LE(std::fabs(w.tabs.TW(9 - r + 1)), 1e-5f * scale) << r;
      } else if (r < 7) {
        // The earthquake's shear and its overpressure on the face stay.
        EXPECT_LT(w.tabs.V(r), -1.0f) << r;
        EXPECT_GT(w.tabs.TW(9 - r + 1), 1.0f) << r;
      }
    }
  }
  // The previous water at the base removes nothing; one card 15 serves
  // every cantilever of the problem.
  start();
  Synthetic c;
  c.elev = elevations(1000.0f, 10.0f, 9);
  problemWords(w, 1080.0f);
  ASSERT_TRUE(readCantilever(w, c));
  w.cst.card15 = 1;
  deckCards({"15          1000.000"});
  DC0337(w, w.cant.USP, w.cant.USP, w.cant.ZLG);
  EXPECT_EQ(rcb.status, 0);
  EXPECT_EQ(w.tabs.V(1), 0.0f);
  EXPECT_EQ(w.cst.card15, 0);
  DC0337(w, w.cant.USP, w.cant.USP, w.cant.ZLG);
  EXPECT_EQ(rcb.status, 0);

  start();
  problemWords(w, 1080.0f);
  ASSERT_TRUE(readCantilever(w, c));
  w.cst.card15 = 1;
  deckCards({"14          1000.000"});
  DC0337(w, w.cant.USP, w.cant.USP, w.cant.ZLG);
  EXPECT_EQ(rcb.status, 1);
  EXPECT_TRUE(listed("THE WRONG CARD WAS READ BY SR0337.  IT WAS IDENTIFIED BY 14"));
}
