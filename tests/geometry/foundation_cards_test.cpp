// Link 2's foundation cards: the basic constants card, the abutment point,
// contact outline and tangent-of-SI cards, the error table of a rejected
// card, and counts the abutment tables cannot hold.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/run_control.h"
#include "common/units.h"
#include "geometry/foundation_stage.h"
#include "geometry/link1_common.h"
#include "geometry_fixtures.h"

namespace korva::link1 {

namespace {

using fixtures::kSentinel;
using fixtures::listedPart;
using fixtures::nextCard;
using link2::IOC;

std::string basicCard(int nptl, int nptr, double modulus = 2.0, double poisson = 0.2, double ba = 4.0, int format = 4,
                      int link = 2) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "%1d   %1d%2d%2d0%5.2f%5.3f%8.4f%8.4f%8.4f%8.4f%8.4f%8.4f%8.4f", format, link, nptl,
                nptr, modulus, poisson, ba, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0);
  return buf;
}

std::string pointCard(int number, int side, int code, double elev, int format = 7) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "%1d%3d2 %1d%1d  %8.2f%11.5f%10.5f%10.5f%11.8f%14.6E", format, number, side, code,
                elev, 100.0 + elev / 10, 20.0, 21.0, 1.05, 4.32e8);
  return buf;
}

std::string outlineCard(int number, double x, double y) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "6%3d2     %12.5f%12.5f", number, x, y);
  return buf;
}

std::string tangentCard(int number, double elev, double tangent) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "8%3d2     %8.2f%14.7f", number, elev, tangent);
  return buf;
}

class FoundationCards : public fixtures::Link1Test {
 protected:
  void SetUp() override {
    start();
    rcb.link = 2;
    rcb.rockModulus = 4.32e8f;
    rcb.rockPoisson = 0.2f;
    IOC(7) = 1;
    // Two points a side, as the geometry left them.
    w.abut.NPTL = w.abut.NPTR = 2;
    w.abut.ELEVL(1) = w.abut.ELEVR(1) = 1000.0f;
    w.abut.ELEVL(2) = w.abut.ELEVR(2) = 1100.0f;
  }

  // The cards, then the sentinel.
  void deck(std::vector<std::string> cards) {
    cards.push_back(kSentinel);
    fixtures::loadCards(cards);
  }
};

// Each kind of card with one fault: the reading stops there with the table,
// whose row for the failed test shows what was read and what was expected.
TEST_F(FoundationCards, RejectedCardPrintsTheErrorTable) {
  struct Case {
    const char* name;
    int ioc;  // the digit that asks for the card group (0: the basic card only)
    std::vector<std::string> cards;
    std::string row;
  };
  const std::string basic = basicCard(2, 2);
  const std::vector<Case> cases = {
      {"basic format", 0, {basicCard(2, 2, 2.0, 0.2, 4.0, 5)}, "FORMAT NUMBER      5         4"},
      {"basic link", 0, {basicCard(2, 2, 2.0, 0.2, 4.0, 4, 3)}, "LINK NUMBER        3         2"},
      {"point side", 6, {basic, pointCard(1, 0, 0, 1000), pointCard(2, 1, 0, 1100)}, "SIDE INDICATOR     1         0"},
      {"point format",
       6,
       {basic, pointCard(1, 0, 0, 1000), pointCard(2, 0, 0, 1100), pointCard(3, 1, 0, 1000, 6)},
       "FORMAT NUMBER      6         7"},
      {"outline order", 4, {basic, outlineCard(1, 0, 20), outlineCard(3, 50, 25)}, "CARD NUMBER        3         2"},
      {"tangent elevation",
       -7,
       {basic, tangentCard(1, 1000.0, 0.5), tangentCard(2, 1100.02, 0.6)},
       "ELEVATION    1100.02   1100.00"},
  };
  for (const Case& c : cases) {
    SetUp();
    if (c.ioc > 0) IOC(c.ioc) = 1;
    if (c.ioc == -7) IOC(7) = 2;
    if (c.ioc == 0) IOC(3) = 1;
    deck(c.cards);
    DC0203(w);
    EXPECT_EQ(rcb.status, 1) << c.name;
    EXPECT_TRUE(
        listedPart("A PROBLEM OCCURRED WHILE READING CARD INPUT DATA IN SR0203, THE FOLLOWING TABLE SHOULD "
                   "CLARIFY THE PROBLEM"))
        << c.name;
    EXPECT_TRUE(listedPart(std::string(44, ' ') + c.row)) << c.name;
    EXPECT_EQ(nextCard(), kSentinel) << c.name;
  }
}

TEST_F(FoundationCards, GroupsAsTheDigitsAskThem) {
  IOC(2) = 1;
  IOC(4) = 1;
  IOC(6) = 1;
  IOC(7) = 0;
  deck({basicCard(2, 2, 2.0, 0.25, 4.5), pointCard(1, 0, 1, 1000), pointCard(2, 0, 0, 1100), pointCard(1, 1, 0, 1000),
        pointCard(2, 1, 3, 1100), outlineCard(1, 0, 20), outlineCard(2, 50, 25), outlineCard(3, 100, 25),
        outlineCard(4, 150, 20), tangentCard(1, 1000.0, 0.5), tangentCard(2, 1100.01, 0.6), tangentCard(1, 1000.0, 0.7),
        tangentCard(2, 1099.99, 0.8)});
  rcb.isym = 1;
  DC0203(w);
  EXPECT_EQ(rcb.status, 0);
  EXPECT_EQ(nextCard(), kSentinel);
  EXPECT_FLOAT_EQ(rcb.rockModulus, 2.88e8f);  // 2.00 million psi in pounds per square foot
  EXPECT_FLOAT_EQ(rcb.rockPoisson, 0.25f);
  EXPECT_FLOAT_EQ(w.foundation.BARAT, 4.5f);
  EXPECT_FLOAT_EQ(w.foundation.C(6), 6.0f);
  EXPECT_EQ(w.abut.IABUTL(1), 1);
  EXPECT_EQ(w.abut.IABUTR(2), 3);
  EXPECT_FLOAT_EQ(w.abut.ZLL(2), 210.0f);
  EXPECT_FLOAT_EQ(w.abut.ERR(1), 4.32e8f);
  EXPECT_EQ(w.foundation.NPTS, 4);
  EXPECT_FLOAT_EQ(w.foundation.X(4), 150.0f);
  // The tangent cards lie within 0.01 foot of their points, the limit
  // included; right points make the dam unsymmetric.
  EXPECT_FLOAT_EQ(w.abut.TANSIL(2), 0.6f);
  EXPECT_FLOAT_EQ(w.abut.TANSIR(2), 0.8f);
  EXPECT_EQ(rcb.isym, 0);
}

TEST_F(FoundationCards, NoRightPointsMakeTheDamSymmetric) {
  IOC(2) = 1;
  IOC(6) = 1;
  deck({basicCard(2, 0), pointCard(1, 0, 1, 1000), pointCard(2, 0, 0, 1100)});
  DC0203(w);
  EXPECT_EQ(rcb.status, 0);
  EXPECT_EQ(rcb.isym, 1);
  EXPECT_EQ(w.abut.NPTR, 0);
  EXPECT_EQ(nextCard(), kSentinel);
}

// The abutment tables hold 15 points a side: a larger count on the card is
// refused before any point card is read.
TEST_F(FoundationCards, CountsBeyondTheTablesAreRefused) {
  for (auto [left, right] : {std::pair{16, 2}, std::pair{2, 16}}) {
    SetUp();
    IOC(2) = 1;
    IOC(6) = 1;
    std::vector<std::string> cards = {basicCard(left, right)};
    for (int i = 1; i <= 16; ++i) cards.push_back(pointCard(i, 0, 0, 1000 + i));
    deck(cards);
    DC0203(w);
    EXPECT_EQ(rcb.status, 1);
    EXPECT_TRUE(listedPart("IS MORE THAN THE 15 POINTS THE ABUTMENT TABLES HOLD."));
    EXPECT_EQ(w.abut.NPTL, 2);
    EXPECT_EQ(w.abut.NPTR, 2);
    EXPECT_EQ(nextCard().substr(0, 4), "7  1");
  }
}

// Without digit 2 and with computed tangents the card's counts are not
// used, so they are not tested either.
TEST_F(FoundationCards, UnusedCountsAreNotTested) {
  IOC(3) = 1;
  deck({basicCard(16, 16)});
  DC0203(w);
  EXPECT_EQ(rcb.status, 0);
  EXPECT_EQ(w.abut.NPTL, 2);
}

// Link 2's option card 1-2 and dam-name card 2-2 (DC0201): status 1 when
// they are accepted, 0 with the reason code that the abort box shows.
TEST_F(FoundationCards, OptionAndDamNameCards) {
  // Digits 1 (read card 2-2) and 14 (echo it), problem number 7.
  std::string option = "1   2     1            1";
  option.resize(76, ' ');
  option += "   7";
  struct Case {
    const char* name;
    std::vector<std::string> cards;
    int32_t status, reason, problem;
  };
  const std::vector<Case> cases = {
      {"skip marks",
       {"9   SKIPPED CARD" + std::string(60, ' ') + "9999", option, "2   2     NEW DAM NAME  STUDY"},
       1,
       55,
       7},
      {"end of problems", {"1   2" + std::string(71, ' ') + "9898"}, 0, 55, 9898},
      {"option format", {"2" + option.substr(1)}, 0, 1, 7},
      {"option link", {"1   3" + option.substr(5)}, 0, 2, 7},
      {"dam-name format", {option, "3   2     NEW DAM NAME"}, 0, 3, 7},
      {"dam-name link", {option, "2   1     NEW DAM NAME"}, 0, 4, 7},
  };
  for (const Case& c : cases) {
    SetUp();
    rcb.reason = 55;
    IOC(18) = 1;
    deck(c.cards);
    DC0201(w);
    EXPECT_EQ(rcb.status, c.status) << c.name;
    EXPECT_EQ(rcb.reason, c.reason) << c.name;
    EXPECT_EQ(rcb.problem, c.problem) << c.name;
    EXPECT_EQ(rcb.link, 2) << c.name;
    EXPECT_EQ(nextCard(), kSentinel) << c.name;
  }
  EXPECT_EQ(text(rcb.prognm), " ABUTMENT DEFORMATION PROGRAM ");

  // Without card 1-2 the built-in digits: 7, 8, 9, 10, 15, 16, 20 and 21.
  SetUp();
  IOC(18) = 0;
  deck({});
  DC0201(w);
  EXPECT_EQ(rcb.status, 1);
  std::string digits;
  for (int k = 1; k <= 40; ++k) digits += char('0' + IOC(k));
  EXPECT_EQ(digits, "0000001111000011000110000000000000000000");
  EXPECT_EQ(nextCard(), kSentinel);
}

// The whole foundation stage on the example deck, and a wrong card 1-2:
// the problem is abandoned at link 2 with the rule number of the card.
TEST(FoundationStage, ExampleDeckAndAWrongOptionCard) {
  const std::string deckText = test::readFile(std::string(KORVA_EXAMPLES_DIR) + "/dam.dat");
  auto run = test::runEngine(deckText);
  EXPECT_EQ(run.status, 0);
  for (const char* text : {"TABULATION OF VOGTS CONSTANTS",
                           "TABULATION OF ANGLE SI AND FUNCTIONS OF ANGLESI FOR THE  "
                           "RIGHT SIDE",
                           "CANTILEVER ABUTMENT CONSTANTS ON THE RIGHT SIDE", "GEOMETRICAL STATISTICS",
                           "SECONDS WERE REQUIRED TO COMPUTE THE UNIT ABUTMENT DEFORMATIONS."})
    EXPECT_NE(run.listing.find(text), std::string::npos) << text;
  EXPECT_EQ(run.listing.find("HAS BEEN ABORTED"), std::string::npos);

  std::string wrong = deckText;
  const size_t at = wrong.find("1   2           1   1 11111    01");
  ASSERT_NE(at, std::string::npos);
  wrong[at + 4] = '3';
  run = test::runEngine(wrong);
  EXPECT_NE(run.listing.find("HAS BEEN ABORTED AT LINK  2"), std::string::npos);
  EXPECT_NE(run.listing.find("THIS ACTION HAS BEEN TAKEN ACCORDING TO RULE NUMBER   2"), std::string::npos);
  EXPECT_EQ(run.listing.find("GEOMETRICAL STATISTICS"), std::string::npos);
}

}  // namespace
}  // namespace korva::link1
