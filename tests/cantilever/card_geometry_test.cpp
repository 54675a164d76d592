// The cantilever geometry given on cards: the example dam turned into
// cards from its geometry tape gives the same cantilever part as the tape
// run, within the rounding of the card fields; the section rule of the
// thickness-and-radius card; the deck-order diagnostic and the refusals of
// decks beyond the tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "arch/link4_driver.h"
#include "cantilever/link3_driver.h"
#include "cantilever_fixtures.h"
#include "common/fortran_format.h"
#include "common/run_stop.h"
#include "geometry/link1_driver.h"

using namespace korva;
using namespace korva::link3;
using namespace korva::link3::fixtures;
using fmt::E;
using fmt::F;
using fmt::I;
using fmt::X;

namespace {

std::string tail(int number, float elevation) { return X(2) + I(number, 2) + F(elevation, 8, 2); }

std::string headerCard(int number, int M, float base, int based = 1, int adjusted = 1, float wsusp = 0.0f,
                       float twdsp = 0.0f) {
  return "9   3 " + I(based, 1) + I(adjusted, 1) + I(M, 2) + F(wsusp, 11, 5) + F(twdsp, 11, 5) + X(34) + I(number, 2) +
         F(base, 8, 2);
}
std::string crownConstantsCard(float base, float c1, float c2, float c3) {
  return "4   3  2  " + F(base, 8, 2) + X(2) + E(c1, 14, 8) + E(c2, 14, 8) + E(c3, 14, 8);
}
std::string foundationCard(int side, float base, float c4, float c5) {
  return "4  13  " + I(side, 1) + X(2) + F(base, 8, 2) + X(2) + E(c4, 14, 8) + E(c5, 14, 8);
}
// A section card (format 6) or a thickness-and-radius card (format 5).
std::string sectionCard(int format, int number, float elevation, float CT, float USP, float PHI, float BETA, float R,
                        int indic = 0) {
  return I(format, 1) + " 233" + X(4) + I(indic, 1) + F(CT, 10, 5) + F(USP, 10, 5) + F(PHI, 10, 5) + F(BETA, 10, 5) +
         F(R, 14, 5) + tail(number, elevation);
}
std::string propertiesCard(int number, float elevation, float ZI, float A, float ZLG, float RERX, float RORX) {
  return "7 333" + X(5) + E(ZI, 14, 8) + F(A, 10, 5) + F(ZLG, 10, 5) + F(RERX, 11, 8) + F(RORX, 11, 8) + X(0) +
         I(number, 2) + F(elevation, 8, 2);
}
std::string abutmentCard(int side, float elevation, float tansi, float raxra) {
  return "1 433  " + I(side, 1) + X(2) + F(elevation, 8, 2) + E(tansi, 14, 8) + E(raxra, 14, 8);
}
std::string temperatureCard(float elevation, float load) {
  return "2 533" + X(5) + F(elevation, 8, 2) + X(10) + F(load, 10, 5);
}

// The cards of one cantilever of a geometry tape.
void cantileverCards(const gtape::CantileverHeader& h, const gtape::CantileverData& d, const float constants[5],
                     std::vector<std::string>& cards) {
  const int M = h.NSEC;
  const float base = d.ELEVT(1) - d.DZO2(1);
  cards.push_back(headerCard(h.number, M, base, h.IBASED, h.IADJ, h.WSUSP, h.TWDSP));
  if (h.number == 20) cards.push_back(crownConstantsCard(base, constants[0], constants[1], constants[2]));
  cards.push_back(foundationCard(h.number < 20 ? 1 : 0, base, constants[3], constants[4]));
  for (int J = 1; J <= M; ++J) {
    const int p = 2 * J - 1;
    cards.push_back(
        sectionCard(6, h.number, d.ELEVT(J), d.CT(p), d.USP(p), d.PHI(p), d.BETA(J), d.TRE(J), d.IPARCH(J)));
    cards.push_back(propertiesCard(h.number, d.ELEVT(J), d.ZI(J), d.AREA(p), d.ZLG(p), d.RERAX(J), d.RORAX(J)));
    if (J == M) break;
    const float between = d.ELEVT(J + 1) - d.DZO2(J + 1);
    cards.push_back(sectionCard(6, h.number, between, d.CT(p + 1), d.USP(p + 1), d.PHI(p + 1), 0.0f, 0.0f));
    cards.push_back(propertiesCard(h.number, between, 0.0f, d.AREA(p + 1), d.ZLG(p + 1), 0.0f, 0.0f));
  }
}

std::string fixed(const std::string& c, size_t col, const std::string& v) {
  std::string s = c;
  s.resize(80, ' ');
  return s.replace(col - 1, v.size(), v);
}

// Link 3's cards for the example in card mode, made from its geometry
// tape (unit 3) as link 1 left it.
std::vector<std::string> exampleOnCards(const std::string& control) {
  Tape& geo = units::tape(3);
  geo.rewind();
  gtape::Identification id;
  gtape::ArchGeneral arch;
  gtape::ArchAbutments abutments;
  gtape::CantileverGeneral g;
  gtape::CantileverConstants k;
  EXPECT_EQ(gtape::readIdentification(geo, gtape::kArchIdWord, id), TapeStatus::Ok);
  EXPECT_EQ(gtape::readArchGeneral(geo, arch), TapeStatus::Ok);
  EXPECT_EQ(gtape::readArchAbutments(geo, abutments), TapeStatus::Ok);
  EXPECT_EQ(gtape::skipArchSides(geo), TapeStatus::Ok);
  EXPECT_EQ(gtape::readIdentification(geo, gtape::kCantileverIdWord, id), TapeStatus::Ok);
  EXPECT_EQ(gtape::readCantileverGeneral(geo, g), TapeStatus::Ok);
  EXPECT_EQ(gtape::readCantileverConstants(geo, g.NCTO, k), TapeStatus::Ok);

  std::vector<std::string> cards = {control};
  std::string analysis = "3   3     " + I(g.ianal, 1) + I(g.isym, 1) + I(arch.itemp2, 1) + I(g.itemp3, 1) +
                         I(g.itemp5, 1) + I(g.ITAIL, 1) + I(g.ICE, 1) + I(g.ISILT, 1) + I(g.IDYNEQ, 1) + "0" +
                         I(g.digit13, 1) + I(g.stageConstruction, 1) + I(g.icomm(8), 1);
  analysis = fixed(analysis, 27, F(g.ec / 1.44e8f, 7, 3));
  analysis = fixed(analysis, 37, F(g.zmuc, 6, 3));
  analysis = fixed(analysis, 46, F(g.c * 1.0e6f, 6, 2));
  analysis = fixed(analysis, 55, F(g.UWC, 9, 3));
  cards.push_back(fixed(analysis, 66, F(g.ZLMDA, 6, 3)));
  cards.push_back("4   3     " + F(g.wsel, 11, 5) + F(g.twelev, 11, 5) + F(g.grtel, 11, 5) + F(g.BASEL, 11, 5) +
                  F(g.tofcon, 11, 5) + F(g.BOFCON, 11, 5));

  int left = 0, right = 0;
  for (;;) {
    gtape::CantileverHeader h;
    EXPECT_EQ(gtape::readCantileverHeader(geo, h), TapeStatus::Ok);
    if (h.isEnd()) break;
    gtape::CantileverData d;
    EXPECT_EQ(gtape::readCantileverData(geo, h, d), TapeStatus::Ok);
    const bool onLeft = h.number >= 20;
    const int point = onLeft ? ++left : ++right;
    const float* group = (onLeft ? k.CABUTL.data() : k.CABUTR.data()) + 5 * (point - 1);
    float constants[5] = {0.0f, 0.0f, 0.0f, group[3], group[4]};
    if (h.number == 20) std::copy(group, group + 3, constants);
    cantileverCards(h, d, constants, cards);
  }
  cards.push_back("");
  for (int i = 1; i <= g.NPTL - 1; ++i) cards.push_back(abutmentCard(0, k.ELEVL(i), k.TANSIL(i), k.RAXRAL(i)));
  if (g.isym == 0)
    for (int i = 1; i <= g.NPTR - 1; ++i) cards.push_back(abutmentCard(1, k.ELEVR(i), k.TANSIR(i), k.RAXRAR(i)));
  if (g.itemp3 != 0)
    for (int j = 1; j <= g.NCTO; ++j) cards.push_back(temperatureCard(k.CELEV(j), k.CTL03(j)));
  return cards;
}

// Largest difference between two lists, against the largest value of the
// first.
template <class L>
float relativeDifference(const L& a, const L& b, int n) {
  float diff = 0.0f, size = 0.0f;
  for (int i = 1; i <= n; ++i) {
    diff = std::max(diff, std::fabs(a(i) - b(i)));
    size = std::max(size, std::fabs(a(i)));
  }
  return size > 0.0f ? diff / size : diff;
}

// A cantilever of rectangular sections 10 ft thick on format-6 cards, at
// the elevations given, with its crown constants when it is cantilever 20.
std::vector<std::string> plainCantilever(int number, const std::vector<float>& elev) {
  const int M = static_cast<int>(elev.size());
  std::vector<std::string> cards = {headerCard(number, M, elev[0])};
  if (number == 20) cards.push_back(crownConstantsCard(elev[0], 1.0e-8f, 2.0e-8f, 3.0e-8f));
  cards.push_back(foundationCard(number < 20 ? 1 : 0, elev[0], 4.0e-11f, 5.0e-11f));
  for (int J = 1; J <= M; ++J) {
    cards.push_back(sectionCard(6, number, elev[J - 1], 10.0f, 0.0f, 0.0f, 0.0f, 500.0f));
    cards.push_back(propertiesCard(number, elev[J - 1], 83.33333f, 10.0f, 5.0f, 1.0f, 1.0f));
    if (J == M) break;
    const float between = 0.5f * (elev[J - 1] + elev[J]);
    cards.push_back(sectionCard(6, number, between, 10.0f, 0.0f, 0.0f, 0.0f, 0.0f));
    cards.push_back(propertiesCard(number, between, 0.0f, 10.0f, 5.0f, 0.0f, 0.0f));
  }
  return cards;
}

// The cantilevers, the end card and one left abutment data card per left
// cantilever (a symmetric dam), then DC0303 on them; with tables, the
// cantilever tables are listed.
void cardMode(Work& w, const std::vector<std::vector<std::string>>& cantilevers, bool tables = false) {
  resetLink3(w);
  rcb.link = 3;
  rcb.isym = 1;
  if (tables) IPRTC3(4) = 1;
  std::vector<std::string> deck;
  int left = 0;
  for (const auto& c : cantilevers) {
    deck.insert(deck.end(), c.begin(), c.end());
    if (std::stoi(c[0].substr(66, 2)) >= 20) ++left;
  }
  deck.push_back("");
  for (int i = 1; i <= left; ++i) deck.push_back(abutmentCard(0, 1000.0f, 0.5f, 1.0f));
  deckCards(deck);
  DC0303(w.prob);
}

}  // namespace

class CardGeometry : public Link3Test {};

TEST_F(CardGeometry, TheExampleOnCardsGivesTheCantileverPartOfTheTapeRun) {
  ASSERT_TRUE(test::loadExampleProblem());
  link1::DCGEO3(test::problem());
  link4::DC0400(test::problem());
  const std::string control = "1   3     000000000000000 0010000  00001 001100101010000 00    0";
  const std::vector<std::string> cards = exampleOnCards(control);
  runCantileverLink(w, test::problem());
  ASSERT_NE(rcb.problem, 9898);
  const CantileverPart tapeRun = readCantileverPart(units::tape(4));
  ASSERT_EQ(tapeRun.fault, "");
  const Elevations CTO = w.prob.CTO;
  const auto CABUTL = w.prob.CABUTL;
  const auto RAXRAR = w.prob.RAXRAR;

  // Card mode: digit 40 off, digit 45 on (the analysis cards).
  std::vector<std::string> deck = cards;
  deck[0] = fixed(fixed(control, 50, "0"), 55, "1");
  deckCards(deck);
  units::listing().clearLines();
  w = Work{};
  runCantileverLink(w, test::problem());
  ASSERT_NE(rcb.problem, 9898);
  const CantileverPart cardRun = readCantileverPart(units::tape(4));
  ASSERT_EQ(cardRun.fault, "");
  EXPECT_TRUE(units::cards(units::kWorkingCopy).atEnd());

  // The crown's half thicknesses: the tape run takes link 1's crown table,
  // worked from the face lines; the cards give the crown cantilever's own
  // sections, worked from the radii of some 450 ft, whose last place is
  // 3e-5 ft.
  for (int j = 1; j <= w.prob.NCTO; ++j) EXPECT_NEAR(w.prob.CTO(j), CTO(j), 3e-5f) << j;
  EXPECT_LE(relativeDifference(CABUTL, w.prob.CABUTL, 5), 1e-6f);
  for (int i = 2; i <= w.prob.NPTL; ++i) {
    EXPECT_NEAR(w.prob.CABUTL(5 * i - 1), CABUTL(5 * i - 1), 1e-7f * std::fabs(CABUTL(5 * i - 1))) << i;
    EXPECT_NEAR(w.prob.CABUTL(5 * i), CABUTL(5 * i), 1e-7f * std::fabs(CABUTL(5 * i))) << i;
  }
  EXPECT_LE(relativeDifference(RAXRAR, w.prob.RAXRAR, w.prob.NPTR), 1e-7f);

  ASSERT_EQ(cardRun.cantilevers.size(), tapeRun.cantilevers.size());
  for (size_t i = 0; i < tapeRun.cantilevers.size(); ++i) {
    const CantileverRecords& a = tapeRun.cantilevers[i];
    const CantileverRecords& b = cardRun.cantilevers[i];
    const std::string of = "cantilever " + std::to_string(a.lead.number);
    ASSERT_EQ(b.lead.number, a.lead.number) << of;
    ASSERT_EQ(b.lead.c, a.lead.c) << of;
    ASSERT_EQ(b.lead.adjusted, a.lead.adjusted) << of;
    const int c = a.lead.c, m = a.lead.MREAL();
    const float tolerance = 2e-4f;
    if (a.lead.adjusted == 1) {
      EXPECT_LE(relativeDifference(a.geometry.A, b.geometry.A, m), tolerance) << of;
      EXPECT_LE(relativeDifference(a.geometry.ZI1, b.geometry.ZI1, m), tolerance) << of;
      EXPECT_LE(relativeDifference(a.geometry.UTAN, b.geometry.UTAN, m), 1e-3f) << of;
      EXPECT_LE(relativeDifference(a.radial.TDR, b.radial.TDR, c * c), tolerance) << of;
      EXPECT_LE(relativeDifference(a.radial.TM, b.radial.TM, c * c), tolerance) << of;
      EXPECT_LE(relativeDifference(a.tangential.TDTAN, b.tangential.TDTAN, c * c), tolerance) << of;
      EXPECT_LE(relativeDifference(a.tangential.TH, b.tangential.TH, c * c), tolerance) << of;
      EXPECT_LE(relativeDifference(a.initial.DR, b.initial.DR, c), tolerance) << of;
      EXPECT_LE(relativeDifference(a.initial.TW, b.initial.TW, m), tolerance) << of;
      EXPECT_LE(relativeDifference(a.initial.ZMC, b.initial.ZMC, m), tolerance) << of;
    }
    EXPECT_LE(relativeDifference(a.abutment.BASEM, b.abutment.BASEM, c), tolerance) << of;
    EXPECT_LE(relativeDifference(a.abutment.BASEV, b.abutment.BASEV, c), tolerance) << of;
    EXPECT_NEAR(b.abutment.F, a.abutment.F, 1e-6f * std::fabs(a.abutment.F)) << of;
    EXPECT_NEAR(b.abutment.S0, a.abutment.S0, tolerance * std::fabs(a.abutment.S0)) << of;
    EXPECT_LE(relativeDifference(a.thrusts.BASEH, b.thrusts.BASEH, c), tolerance) << of;
  }
}

TEST_F(CardGeometry, TheThicknessAndRadiusCardMakesATrapezoidalSection) {
  // T = 10, U = 5, R = 100: RAXIS 95, face ratios 100/95 and 90/95, so
  // A = T (r1 + r2)/2 = 10, LG = T/3 (r1 + 2 r2)/(r1 + r2) = 4.912281 and
  // I = T^3/36 (r1^2 + 4 r1 r2 + r2^2)/(r1 + r2) = 83.25639. The crown
  // takes half its own thickness for RO; cantilever 21 the crown's half
  // thickness at the same elevation (CTO = 5).
  std::vector<std::string> crown = {headerCard(20, 1, 1000.0f), crownConstantsCard(1000.0f, 1.0f, 2.0f, 3.0f),
                                    foundationCard(0, 1000.0f, 4.0f, 5.0f),
                                    sectionCard(5, 20, 1000.0f, 10.0f, 5.0f, 0.0f, 0.0f, 100.0f)};
  std::vector<std::string> next = {headerCard(21, 1, 1000.0f), foundationCard(0, 1000.0f, 6.0f, 7.0f),
                                   sectionCard(5, 21, 1000.0f, 8.0f, 4.0f, 0.0f, 0.0f, 100.0f)};
  cardMode(w, {crown, next});
  ASSERT_EQ(rcb.status, 1);
  Tape& t = units::tape(3);
  gtape::CantileverHeader h;
  gtape::CantileverData d;
  ASSERT_EQ(gtape::readCantileverHeader(t, h), TapeStatus::Ok);
  ASSERT_EQ(gtape::readCantileverData(t, h, d), TapeStatus::Ok);
  EXPECT_EQ(h.number, 20);
  EXPECT_FLOAT_EQ(d.AREA(1), 10.0f);
  EXPECT_NEAR(d.ZLG(1), 4.912281f, 2e-6f);
  EXPECT_NEAR(d.ZI(1), 83.25639f, 2e-4f);
  EXPECT_FLOAT_EQ(d.RERAX(1), 100.0f / 95.0f);
  EXPECT_FLOAT_EQ(d.RDRAX(1), 90.0f / 95.0f);
  EXPECT_FLOAT_EQ(d.RORAX(1), 1.0f);
  EXPECT_EQ(d.TRE(1), 100.0f);
  ASSERT_EQ(gtape::readCantileverHeader(t, h), TapeStatus::Ok);
  ASSERT_EQ(gtape::readCantileverData(t, h, d), TapeStatus::Ok);
  EXPECT_EQ(h.number, 21);
  EXPECT_FLOAT_EQ(d.RORAX(1), 95.0f / 96.0f);
  ASSERT_EQ(gtape::readCantileverHeader(t, h), TapeStatus::Ok);
  EXPECT_TRUE(h.isEnd());
  EXPECT_EQ(w.prob.CTO(1), 5.0f);
  EXPECT_EQ(w.prob.NPTL, 2);
  // Constants 1 to 3 of the crown's point from the crown card, of every
  // other point 0.
  const float expected[10] = {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 0.0f, 0.0f, 0.0f, 6.0f, 7.0f};
  for (int m = 1; m <= 10; ++m) EXPECT_EQ(w.prob.CABUTL(m), expected[m - 1]) << m;
}

TEST_F(CardGeometry, DecksOutOfOrderOrBeyondTheTablesAreRefused) {
  const std::vector<float> two = {1000.0f, 1010.0f};
  auto with = [](std::vector<std::string> cards, size_t k, size_t col, const std::string& v) {
    cards[k] = fixed(cards[k], col, v);
    return cards;
  };
  const std::vector<std::string> crown = plainCantilever(20, two);
  std::vector<std::vector<std::string>> thirteen = {crown};
  for (int n = 21; n <= 32; ++n) thirteen.push_back(plainCantilever(n, {1000.0f}));
  struct Case {
    const char* name;
    std::vector<std::vector<std::string>> deck;
    int32_t status, reason;
    const char* message;
  };
  const char* order = "THE INPUT DATA DECK SEEMS TO BE OUT OF ORDER";
  const Case cases[] = {
      {"in order", {crown, plainCantilever(21, two)}, 1, 0, ""},
      {"format", {with(crown, 4, 1, "8")}, 0, 2, order},
      {"side", {with(crown, 2, 8, "1")}, 0, 2, order},
      {"link", {with(crown, 3, 5, "4")}, 0, 2, order},
      {"cantilever", {with(crown, 4, 67, "21")}, 0, 2, order},
      {"elevation", {with(crown, 4, 69, "1000.01")}, 0, 2, order},
      {"an elevation below the card before it", {with(crown, 5, 69, " 999.00")}, 0, 2, order},
      {"an elevation at the card before it", {with(with(crown, 7, 69, "1005.00"), 8, 69, "1005.00")}, 0, 2, order},
      {"eighteen elevations", {with(crown, 0, 9, "18")}, 0, 33, "THE TABLES HOLD CANTILEVERS 1 TO 33 OF 1 TO 17"},
      {"no elevation", {with(crown, 0, 9, " 0")}, 0, 33, "THE TABLES HOLD CANTILEVERS 1 TO 33 OF 1 TO 17"},
      {"thirteen left points", thirteen, 0, 33, "MORE THAN 12 LEFT ABUTMENT POINTS"},
      {"no crown", {plainCantilever(21, two)}, 0, 2, "THE DECK HOLDS NO CROWN CANTILEVER 20."},
      {"thickness and radius before the crown",
       {with(plainCantilever(21, {1000.0f}), 2, 1, "5"), crown},
       0,
       2,
       "BEFORE THE CROWN CANTILEVER 20 WAS READ."},
      {"taller than the crown",
       {crown, with(plainCantilever(21, {990.0f, 1000.0f, 1010.0f}), 2, 1, "5")},
       0,
       2,
       "IS TALLER THAN THE CROWN CANTILEVER."},
  };
  for (const Case& c : cases) {
    cardMode(w, c.deck);
    EXPECT_EQ(rcb.status, c.status) << c.name;
    if (c.status == 1) continue;
    EXPECT_EQ(rcb.reason, c.reason) << c.name;
    EXPECT_TRUE(listed(c.message)) << c.name;
  }
  // The diagnostic's rows: the format expected (7) and the one got (8).
  cardMode(w, {with(crown, 4, 1, "8")});
  EXPECT_TRUE(listed(X(40) + "1.FORMAT NUMBER," + X(9) + " 7" + X(8) + " 8"));
  EXPECT_TRUE(listed(X(25) + "THE CARD NUMBER=  33"));
}

// The first line of the listing that begins so, or empty.
std::string lineBeginning(const std::string& start) {
  for (const std::string& l : units::listing().lines())
    if (l.rfind(start, 0) == 0) return l;
  return {};
}

// Arch-gravity sections reach 500 to 660 ft: the inertia of such a section
// (t^3/12, up to 2.4E7 ft4 per ft) is taken from card 7 and listed in the
// table's columns 73-83 with fewer decimals; only an inertia those columns
// cannot hold without decimals is refused, by name.
TEST_F(CardGeometry, TheInertiaOfArchGravitySectionsIsTakenAndListed) {
  struct Case {
    float t;  // the thickness of a rectangular section, ft
    float I;  // its inertia, t^3/12
    const char* listed;
  } cases[] = {
      {60.0f, 18000.0f, "  18000.000"},
      {600.0f, 18000000.0f, "18000000.00"},
      {660.0f, 23958000.0f, "23958000.00"},
      {4932.4f, 1.0e10f, nullptr},
  };
  for (const Case& c : cases) {
    const float t = c.t;
    std::vector<std::string> crown = plainCantilever(20, {1000.0f, 1010.0f});
    crown[4] = propertiesCard(20, 1000.0f, c.I, t, 5.0f, 1.0f, 1.0f);
    cardMode(w, {crown}, true);
    if (!c.listed) {
      EXPECT_EQ(rcb.status, 0) << t;
      EXPECT_EQ(rcb.reason, 33) << t;
      EXPECT_TRUE(listed("1 THE MOMENT OF INERTIA ON CARD 7-3 (CARD NO.")) << t;
      EXPECT_TRUE(listed(", 0.10000000E+11, IS BEYOND THE RANGE OF ANY DAM.")) << t;
      continue;
    }
    EXPECT_EQ(rcb.status, 1) << t;
    const std::string row = lineBeginning(" " + F(1000.0f, 7, 1));
    ASSERT_GE(row.size(), 83u) << t;
    EXPECT_EQ(row.substr(72, 11), c.listed) << t;
  }
}

// A card of another kind inside the geometry cards (a title card) holds
// text where an elevation belongs: the diagnostic shows those columns as
// punched, not a field of asterisks.
TEST_F(CardGeometry, TheDiagnosticShowsAnElevationThatIsNoNumberAsPunched) {
  std::vector<std::string> crown = plainCantilever(20, {1000.0f, 1010.0f});
  crown[5] = fixed("1   0      ARCH DAM IN A NARROW CANYON", 69, "AND ITS");
  cardMode(w, {crown});
  EXPECT_EQ(rcb.status, 0);
  EXPECT_EQ(rcb.reason, 2);
  EXPECT_EQ(lineBeginning(X(40) + "5. ELEVATION"), X(40) + "5. ELEVATION" + X(9) + F(1000.0f, 8, 2) + X(2) + "AND ITS ");
}

TEST_F(CardGeometry, AnElevationThatIsNotANumberStopsTheRunNamingItsCard) {
  // A letter in the elevation of a geometry card of this link: the card's
  // field is not a number, so the run stops naming the card and columns
  // (rather than listing the deck-order diagnostic with an elevation that
  // is no number).
  const std::vector<std::string> crown = plainCantilever(20, {1000.0f, 1010.0f});
  struct Case {
    const char* name;
    size_t card, col;
    const char* text;
    const char* columns;
  };
  const Case cases[] = {
      {"foundation card", 2, 11, "1d00.00 ", "COLUMNS 11-18"},
      {"section card", 3, 69, "10D0.00 ", "COLUMNS 69-76"},
      {"section properties card", 4, 69, " 100d.00", "COLUMNS 69-76"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> cards = crown;
    cards[c.card] = fixed(cards[c.card], c.col, c.text);
    try {
      cardMode(w, {cards});
      ADD_FAILURE() << c.name << ": no stop";
    } catch (const RunStopped& s) {
      EXPECT_NE(s.message.find(c.columns), std::string::npos) << c.name << ": " << s.message;
      EXPECT_NE(s.message.find("IS NOT A NUMBER"), std::string::npos) << c.name;
    }
    EXPECT_FALSE(listed("1" + X(12) +
                        "THE INPUT DATA DECK SEEMS TO BE OUT OF ORDER, THE FOLLOWING DATA SHOULD CLARIFY THE SITUATION."))
        << c.name;
  }
}
