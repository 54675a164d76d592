// Link 3's driver: the cantilever part it leaves on the unit-load tape of
// the example dam, read back as the data-organization link reads it, and
// the refusals that abandon a problem, each with its message and the
// abandonment lines.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "arch/link4_driver.h"
#include "cantilever/link3_driver.h"
#include "cantilever/link3_steps.h"
#include "cantilever_fixtures.h"
#include "common/card_unit.h"
#include "common/fortran_format.h"
#include "geometry/link1_driver.h"

using namespace korva;
using namespace korva::link3;
using namespace korva::link3::fixtures;

namespace {

// Passes over the arch jobs by the tape's reading rule: a job begins with
// 545; a job whose header carries 9999 or 9898 is that header alone; a
// solved job ends with 99999 and one more record.
void passArchJobs(Tape& t) {
  t.rewind();
  for (;;) {
    RecordIn in;
    ASSERT_EQ(t.read(in), TapeRead::Ok);
    if (in.i() != 545) {
      t.backspace();
      return;
    }
    in.skip(9);
    int32_t problem = in.i();
    if (problem == 9999 || problem == 9898) continue;
    for (;;) {
      RecordIn r;
      ASSERT_EQ(t.read(r), TapeRead::Ok);
      if (r.i() == 99999) break;
    }
    ASSERT_TRUE(t.skipRecord() == TapeRead::Ok);
  }
}

std::string abandonment(int32_t problem, int32_t reason) {
  return " EXECUTION OF PROBLEM NUMBER" + fmt::I(problem, 5) + " HAS BEEN TERMINATED DUE TO REASON" +
         fmt::I(reason, 3) + " THE AUXILARY INDICATOR=";
}

}  // namespace

TEST(CantileverDriver, TheExampleDamsCantileverPartFollowsItsArchPart) {
  ASSERT_TRUE(test::loadExampleProblem());
  link1::DCGEO3(test::problem());
  ASSERT_NE(rcb.problem, 9898);
  link4::DC0400(test::problem());
  ASSERT_NE(rcb.problem, 9898);
  DC0300(test::problem());
  ASSERT_NE(rcb.problem, 9898);

  Tape& t = units::tape(4);
  t.rewind();
  passArchJobs(t);
  RecordIn header;
  ASSERT_EQ(t.read(header), TapeRead::Ok);
  EXPECT_EQ(header.size(), 758u);
  EXPECT_EQ(header.r(), 4.0f * 1.44e8f);

  CantileverPart part = readCantileverPart(t);
  EXPECT_EQ(part.fault, "");
  const int32_t expected[] = {20, 21, 22, 23, 24, 25, 26, 27, 19, 18, 17, 16, 15, 14, 13};
  ASSERT_EQ(part.cantilevers.size(), 15u);
  for (size_t k = 0; k < 15; ++k) {
    const ultape::CantileverLead& lead = part.cantilevers[k].lead;
    const int32_t number = expected[k];
    EXPECT_EQ(lead.number, number);
    // Every cantilever of the example is adjusted and grouted to its top:
    // c load points at every real elevation.
    EXPECT_EQ(lead.adjusted, 1);
    EXPECT_EQ(lead.c, lead.NREAL + 1) << number;
    EXPECT_EQ(lead.c, number >= 20 ? 29 - number : number - 11) << number;
  }
  EXPECT_TRUE(t.atEnd());
}

// The crown cantilever a prism 10 ft thick in lifts of 96, 24 and 48 ft
// from the base: concrete H ft deep stresses both faces by 150 H / 144
// psi, so the least stress of all stages is the 24 ft lift's 25 psi at
// 1096, with concrete placed to 1120, on either face. The driver's table
// and its plot-file section give it in psi.
TEST(CantileverDriver, TheMinimumDeadLoadTableAndItsPlotSectionAreInPsi) {
  resetLink3();
  Synthetic crown;
  crown.elev = {1000.0f, 1096.0f, 1120.0f, 1168.0f};
  writeGeometryTape(GeometryHead(crown), {crown});
  deckCards({controlCard({{40, 1}})});
  DC0300(test::problem());
  ASSERT_NE(rcb.problem, 9898);
  const std::vector<std::string>& plot = units::plot().lines();
  size_t k = 0;
  while (k < plot.size() && plot[k] != " * MINIMUM DEAD LOAD STRESSES BY CANTILEVER") ++k;
  ASSERT_LT(k + 2, plot.size());
  const std::string& row = plot[k + 2];
  std::istringstream in(row);
  double v[7] = {};
  for (double& x : v) in >> x;
  ASSERT_FALSE(in.fail()) << row;
  // Cantilever, placed to, elevation, downstream stress; the same upstream.
  const double expected[7] = {20, 1120, 1096, 25, 1120, 1096, 25};
  for (int f = 0; f < 7; ++f) EXPECT_EQ(v[f], expected[f]) << row;
  EXPECT_TRUE(listed(row));
}

TEST(CantileverDriver, AnIdentificationThatFailsTwiceIsRefused) {
  resetLink3();
  Synthetic crown;
  crown.elev = elevations(1000.0f, 10.0f, 5);
  GeometryHead head(crown);
  head.archIdWord = 400;
  writeGeometryTape(head, {crown});
  deckCards({controlCard({{40, 1}, {48, 1}})});
  DC0300(test::problem());
  EXPECT_EQ(rcb.problem, 9898);
  int lines = 0;
  for (const std::string& l : units::listing().lines()) lines += l.find("      4000") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_TRUE(listed(abandonment(1, 27)));
}

TEST(CantileverDriver, RefusalsAbandonTheProblem) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> digits;
    std::function<void(GeometryHead&)> change;
    bool emptyUnitLoadTape;
    int32_t reason;
    const char* line;
    std::vector<std::string> cards = {};  // after the control card
  };
  const Case cases[] = {
      {"an analysis type of 4",
       {{40, 1}},
       [](GeometryHead& h) { h.general.ianal = 4; },
       false,
       34,
       "THE ANALYSIS TYPE   4 IS NOT ONE OF 0"},
      {"no arch part to read back",
       {{40, 1}, {42, 1}},
       [](GeometryHead&) {},
       true,
       31,
       "THE 99999 RECORD WAS NOT FOUND WHEN READING THE MAIN JOB"},
      {"twenty crown elevations",
       {{40, 1}},
       [](GeometryHead& h) { h.general.NCTO = 20; },
       false,
       33,
       "THE GEOMETRY TAPE GIVES THE NUMBER OF CROWN ELEVATIONS AS    20"},
      {"card-mode geometry without its cards",
       {},
       [](GeometryHead&) {},
       false,
       2,
       "THE INPUT DATA DECK SEEMS TO BE OUT OF ORDER, THE FOLLOWING DATA SHOULD CLARIFY THE SITUATION."},
      {"an elevation card 4-3 of format 5",
       {{40, 1}, {45, 1}},
       [](GeometryHead&) {},
       false,
       0,
       "EITHER THE FORMAT NUMBER WAS NOT CORRECT (GOT 5 EXPECTED 4)",
       {"3   3     3010000000000     4.000    0.200     5.60     150.000   0.000", "5   3      1200.00000"}},
  };
  for (const Case& c : cases) {
    resetLink3();
    Synthetic crown;
    crown.elev = elevations(1000.0f, 10.0f, 5);
    GeometryHead head(crown);
    c.change(head);
    writeGeometryTape(head, {crown});
    if (c.emptyUnitLoadTape) units::tape(4).clear();
    std::vector<std::string> deck = {controlCard(c.digits)};
    deck.insert(deck.end(), c.cards.begin(), c.cards.end());
    deckCards(deck);
    DC0300(test::problem());
    EXPECT_EQ(rcb.problem, 9898) << c.name;
    EXPECT_TRUE(listed(c.line)) << c.name;
    EXPECT_TRUE(listed(abandonment(1, c.reason))) << c.name;
  }
}

TEST(CantileverDriver, AGeometryTapeThatEndsInItsHeadIsReported) {
  resetLink3();
  Synthetic crown;
  crown.elev = elevations(1000.0f, 10.0f, 5);
  GeometryHead head(crown);
  head.write();
  // The head without its cantilever records: the tape ends where the
  // first header should stand.
  units::tape(3).rewind();
  deckCards({controlCard({{40, 1}})});
  DC0300(test::problem());
  EXPECT_EQ(rcb.problem, 9898);
  EXPECT_TRUE(listed("THE GEOMETRY TAPE ENDS WHERE THE NEXT CANTILEVER HEADER RECORD SHOULD STAND."));
  EXPECT_TRUE(listed(abandonment(1, 32)));

  resetLink3();
  units::tape(3).clear();
  gtape::writeIdentification(units::tape(3), gtape::kArchIdWord, 1);
  units::tape(3).rewind();
  deckCards({controlCard({{40, 1}})});
  DC0300(test::problem());
  EXPECT_TRUE(listed("THE GEOMETRY TAPE ENDS WHERE ITS ARCH GENERAL RECORD SHOULD STAND."));
  EXPECT_TRUE(listed(abandonment(1, 32)));
}

TEST(CantileverDriver, TheSkipAfterAnErrorStopsAtTheEndOfTheProblemsCards) {
  resetLink3();
  // A control card asking for a further problem and for the identification
  // card, a wrong identification card, then the end of the problem's cards
  // before any skip mark.
  deckCards({controlCard({{43, 1}, {59, 1}}), "13", "*END"});
  DC0300(test::problem());
  EXPECT_EQ(rcb.problem, 9898);
  EXPECT_TRUE(listed(abandonment(1, 29)));
  Card next = units::cards(units::kWorkingCopy).read();
  EXPECT_TRUE(next.startsWith("*END"));
}

TEST(CantileverDriver, AnErrorBeforeAFurtherProblemSkipsToItsSkipMark) {
  resetLink3();
  Synthetic crown;
  crown.elev = elevations(1000.0f, 10.0f, 5);
  writeGeometryTape(GeometryHead(crown), {crown});
  // The first problem fails on its identification card; the cards up to
  // the skip mark are passed over and the problem after it is worked.
  deckCards({controlCard({{43, 1}, {59, 1}}), "13", "20        20      2.5000", std::string(76, ' ') + "9999",
             controlCard({{40, 1}})});
  DC0300(test::problem());
  EXPECT_TRUE(listed(abandonment(1, 29)));
  EXPECT_TRUE(listed(" 13.      1 CANTILEVERS WERE PROCESSED."));
  EXPECT_NE(rcb.problem, 9898);
}

TEST(CantileverDriver, TheEndOfProblemsCardEndsTheLinkWithItsFinalPage) {
  resetLink3();
  Synthetic crown;
  crown.elev = elevations(1000.0f, 10.0f, 5);
  writeGeometryTape(GeometryHead(crown), {crown});
  // A skip card passed over, a problem that asks for another, then the
  // end-of-problems card of another format.
  deckCards(
      {std::string(76, ' ') + "9999", controlCard({{40, 1}, {49, 1}, {59, 1}}), "7" + std::string(75, ' ') + "9898"});
  DC0300(test::problem());
  EXPECT_EQ(rcb.problem, 9898);
  EXPECT_TRUE(listed("1 THIS IS THE FINAL PAGE OF OUTPUT FROM THE PROGRAM (CANTILEVER LINK 3)"));
  EXPECT_FALSE(listed("HAS BEEN TERMINATED"));
  EXPECT_TRUE(listed(" 13.      1 CANTILEVERS WERE PROCESSED."));
}

TEST(CantileverDriver, ACallListsAfterAnotherWhatItListsAlone) {
  // What one call of the link reads for its problems stays with them: the
  // card number that a refused card-mode deck shows as the auxiliary
  // indicator, and the final page that a control card asks for. The call
  // after, the engine not reset between, lists what it lists alone.
  const std::string base = " 1000.00";
  struct Case {
    const char* name;
    std::vector<std::string> first, second;
    const char* firstLists;  // what the first call lists of its own
  };
  const Case cases[] = {
      {"a refused card-mode deck, then a wrong control card",
       {controlCard({}), "9   3 11 5" + std::string(56, ' ') + "20" + base, "4   3  2  " + base, "4  73  1  " + base},
       {"2   3" + std::string(71, ' ') + "   4"},
       "REASON  2 THE AUXILARY INDICATOR=    7"},
      {"a refused problem that asks for the final page, then the end-of-problems card",
       {controlCard({{43, 1}, {49, 1}}), "13"},
       {"7" + std::string(75, ' ') + "9898"},
       "1 THIS IS THE FINAL PAGE OF OUTPUT FROM THE PROGRAM (CANTILEVER LINK 3)"},
  };
  for (const Case& c : cases) {
    auto secondCall = [&](bool afterFirst) {
      resetLink3();
      if (afterFirst) {
        deckCards(c.first);
        DC0300(test::problem());
        EXPECT_TRUE(listed(c.firstLists)) << c.name;
        units::listing().clearLines();
      }
      deckCards(c.second);
      DC0300(test::problem());
      return units::listing().lines();
    };
    const std::vector<std::string> alone = secondCall(false);
    EXPECT_EQ(secondCall(true), alone) << c.name;
  }
}
