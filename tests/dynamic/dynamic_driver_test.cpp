// Link 14's driver: its cards and their defaults, the time usage page on
// every exit, and a whole run of the link on synthetic tapes whose
// frequencies are checked against a double-precision solve of the same
// flexibility and masses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/card.h"
#include "common/fortran_format.h"
#include "common/run_control.h"
#include "common/units.h"
#include "dynamic/link14_common.h"
#include "dynamic/link14_driver.h"
#include "dynamic/link14_steps.h"
#include "dynamic_fixtures.h"
#include "tapes/mass_tape.h"

namespace korva::link14 {
namespace {

using test::Mat;

// A mass tape of a top arch from cantilever 19 to 21 and an arch below of
// cantilever 20 alone: four nodes. Masses differ from block to block.
masstape::MassData smallDam() {
  masstape::MassData d;
  d.lowest = 19;
  d.highest = 21;
  const int32_t levels[3] = {2, 3, 2};
  for (int32_t j = 19; j <= 21; ++j) {
    d.NELEV(j) = levels[j - 19];
    for (int32_t a = 1; a <= levels[j - 19]; ++a) {
      d.ZMASSC(j, a) = 3000.0f + 500.0f * (float)(j - 19) + 700.0f * (float)a;
      d.ZMASSW(j, a) = 800.0f + 100.0f * (float)a;
      d.FACEU(j, a) = 400.0f + 10.0f * (float)j;
      d.ELEV(j, a) = 500.0f - 60.0f * (float)(a - 1);
    }
  }
  return d;
}

void writeMassHead(const masstape::MassData& d, int32_t nequs) {
  Tape& t = units::tape(15);
  masstape::Header h;
  h.problem = 41;
  h.damnam.set("SMALL DAM");
  h.groutArches = 2;
  h.ucost = 0.25f;
  masstape::writeHeader(t, h);
  masstape::writeMassData(t, d);
  masstape::TopArch top;
  for (int j = 19; j <= 21; ++j) top.TOPSTA(j) = 60.0f * (float)(j - 20);
  top.nequs = nequs;
  masstape::writeTopArch(t, top);
  t.rewind();
}

void cards(const std::vector<std::string>& lines) {
  CardUnit& c = units::cards(units::kWorkingCopy);
  for (const std::string& l : lines) c.write(Card::fromLine(l));
  c.rewind();
}

const std::string kBlankHeading = "20014";

// The heading data card: NMODES in 11-15, the accuracy digit in 20, MAXIT in
// 25-30, NPTS in 31-35, the effective mass limit in 36-40.
std::string headingCard(int nmodes, int digit, int maxit, int npts, const std::string& pemlim) {
  return "20014" + std::string(5, ' ') + fmt::I(nmodes, 5) + std::string(4, ' ') + fmt::I(digit, 1) +
         std::string(4, ' ') + fmt::I(maxit, 6) + fmt::I(npts, 5) + fmt::A(pemlim, 5);
}

std::string timeLine(int place) {
  const char* text[3] = {
      "1. COMPUTE THE FLEXIBILITY MATRIX="
      "            ",
      "2. COMPUTE FREQUENCIES, MODE SHAPES AND ETC.",
      "3. COMPUTE MODAL ACCELERATIONS="
      "               "};
  const std::string l = test::listingText();
  size_t at = l.find(text[place - 1]);
  if (at == std::string::npos) return "<none>";
  return l.substr(at + std::string(text[place - 1]).size(), place == 2 ? 10 : 8);
}

class Link14Driver : public test::Link14Test {};

// The driver's run with nothing to do, then its reading steps again on the
// same tape and cards with a work value of the test's own.
TEST_F(Link14Driver, CardsDefaultsAndTheTimePageWithNothingRun) {
  struct Case {
    std::string heading;
    int32_t nmodes, maxit, npts;
    float acclim, pemlim;
  };
  const Case cases[] = {{kBlankHeading, 999, 1000, 0, 1.0e-5f, 1.0f},
                        {headingCard(7, 3, 250, 4, "  2.5"), 7, 250, 4, 0.001f, 2.5f},
                        {headingCard(0, 0, 0, 0, "12345"), 999, 1000, 0, 1.0e-5f, 12.345f}};
  for (const Case& c : cases) {
    Work& w = start();
    writeMassHead(smallDam(), 4);
    cards({"10014", c.heading});
    DC1400();
    EXPECT_NE(rcb.problem, 9898);
    EXPECT_EQ(rcb.problem, 41);  // from the mass tape
    for (int place = 1; place <= 3; ++place) EXPECT_EQ(timeLine(place), place == 2 ? "     0.000" : "   0.000");
    const std::string l = test::listingText();
    EXPECT_EQ(test::countOf(l, "TIME USAGE BREAK DOWN FOR LINK 14"), 1);
    EXPECT_EQ(test::countOf(l, "LINK 14-     DYNAMIC ANALYSIS PROGRAM  "), 1) << l;

    units::tape(w.units.mass).rewind();
    units::cards(w.units.cards).rewind();
    EXPECT_EQ(readMassHead(w), "");
    EXPECT_EQ(w.NEQUS, 4);
    EXPECT_EQ(w.tapeArches, 2);
    ASSERT_TRUE(readCards(w));
    const Settings& s = w.settings;
    EXPECT_EQ(s.NMODES, c.nmodes);
    EXPECT_EQ(s.MAXIT, c.maxit);
    EXPECT_EQ(s.NPTS, c.npts);
    EXPECT_EQ(s.ACCLIM, c.acclim);
    EXPECT_FLOAT_EQ(s.PEMLIM, c.pemlim);
  }
}

TEST_F(Link14Driver, WrongCardsAndAMissingHeadAbandonTheProblem) {
  struct Case {
    std::vector<std::string> cards;
    bool massTape;
    const char* words;
  };
  const Case cases[] = {
      {{"10005", kBlankHeading}, true, "COLS 1-5 SHOULD READ 10014.\n INSTEAD, THIS WAS OBTAINED  10005\n"},
      {{"10014", "10014"}, true, "COLS 1-5 SHOULD READ  20014. \n INSTEAD, THIS WAS OBTAINED  10014\n"},
      {{"10014", kBlankHeading}, false, "THE MASS TAPE DOES NOT HOLD WHAT LINK 14 READS: ITS RECORD 1 IS MISSING."},
  };
  for (const Case& c : cases) {
    start();
    if (c.massTape) writeMassHead(smallDam(), 4);
    cards(c.cards);
    DC1400();
    EXPECT_EQ(rcb.problem, 9898);
    const std::string l = test::listingText();
    EXPECT_EQ(test::countOf(l, c.words), 1) << l;
    EXPECT_EQ(test::countOf(l, "TIME USAGE BREAK DOWN FOR LINK 14"), 1);
    for (int place = 1; place <= 3; ++place) EXPECT_EQ(timeLine(place), place == 2 ? "     0.000" : "   0.000");
  }
  // The heading card is not read after a wrong control card.
  EXPECT_EQ(units::cards(units::kWorkingCopy).position(), 0u);
}

TEST_F(Link14Driver, AFailedFlexibilityStepStopsThePlacesAfterIt) {
  test::Folder folder;
  start();
  writeMassHead(smallDam(), 4);
  cards({"10014     111", kBlankHeading});  // no coefficient tape
  DC1400();
  EXPECT_EQ(rcb.problem, 9898);
  const std::string l = test::listingText();
  EXPECT_EQ(test::countOf(l, "THE DYNAMIC BLOCK RECORD 1 OF THE COEFFICIENT TAPE IS MISSING."), 1) << l;
  EXPECT_EQ(test::countOf(l, "THIS RUN HAS BEEN ABORTED DUE TO THE ABOVE STATED REASON IN SR14-10"), 1);
  EXPECT_EQ(test::countOf(l, "THE EIGEN VECTOR ROUTINE IS SET AS FOLLOWS:"), 0);
  EXPECT_EQ(timeLine(2), "     0.000");
  EXPECT_EQ(timeLine(3), "   0.000");
}

TEST_F(Link14Driver, AWholeRunGivesTheFrequenciesOfTheCombinedFlexibilityAndTheLoadCards) {
  test::Folder folder;
  start();
  const masstape::MassData d = smallDam();
  writeMassHead(d, 4);
  const Mat c = test::spd(8, 2.0e-6, 1.5);
  const Mat a = test::spd(8, 1.0e-6, 2.5);
  test::writeBlocks(c, a, 4);
  cards({"10014     111", headingCard(3, 6, 0, 3, ""), "    1.0000    0.1000", "    5.0000    0.5000",
         "   40.0000    0.3000"});
  DC1400();
  ASSERT_NE(rcb.problem, 9898) << test::listingText();

  // F on the mass tape, after link 5's three records: symmetric.
  Tape& mass = units::tape(15);
  mass.rewind();
  for (int k = 0; k < 3; ++k) mass.skipRecord();
  Mat f(8, std::vector<double>(8));
  for (int r = 0; r < 8; ++r) {
    float row[8];
    int32_t number = 0;
    ASSERT_EQ(masstape::readRow(mass, number, row, 8), TapeStatus::Ok);
    for (int k = 0; k < 8; ++k) f[r][k] = row[k];
  }
  double big = 0.0, asym = 0.0;
  for (int i = 0; i < 8; ++i)
    for (int j = 0; j < 8; ++j) {
      big = std::max(big, std::fabs(f[i][j]));
      asym = std::max(asym, std::fabs(f[i][j] - f[j][i]));
    }
  EXPECT_LT(asym, 1e-4 * big);

  // The same model in double: F = (A^-1 + C^-1)^-1 and the masses in link
  // 5's node order (21, 20, 19 on the top arch, 20 below), in kips.
  Mat ci = test::inverse(c), ai = test::inverse(a), sum(8, std::vector<double>(8));
  for (int i = 0; i < 8; ++i)
    for (int j = 0; j < 8; ++j) sum[i][j] = ci[i][j] + ai[i][j];
  const Mat flex = test::inverse(sum);
  const int node[4][2] = {{21, 1}, {20, 1}, {19, 1}, {20, 2}};
  std::vector<double> m(8);
  for (int k = 0; k < 4; ++k) {
    const int j = node[k][0], arch = node[k][1];
    m[k] = ((double)d.ZMASSC(j, arch) + (double)d.ZMASSW(j, arch)) / 1000.0;
    m[4 + k] = (double)d.ZMASSC(j, arch) / 1000.0;
  }
  Mat sym(8, std::vector<double>(8));
  for (int i = 0; i < 8; ++i)
    for (int j = 0; j < 8; ++j) sym[i][j] = std::sqrt(m[i]) * flex[i][j] * std::sqrt(m[j]);
  const std::vector<double> lambda = test::jacobi(sym);
  const std::string l = test::listingText();
  size_t at = 0;
  for (int k = 0; k < 3; ++k) {
    at = l.find("FREQUENCY (CPS)=", at + 1);
    ASSERT_NE(at, std::string::npos);
    const double want = 1.0 / std::sqrt(lambda[k]) / (2.0 * 3.14159265358979);
    EXPECT_NEAR(std::stod(l.substr(at + 16, 10)) / want, 1.0, 1e-4) << k;
  }
  EXPECT_EQ(test::countOf(l, "MASS DUE TO CONCRETE="), 1);
  EXPECT_EQ(test::countOf(l, "DYNAMIC ANALYSIS DETAILS"), 1);
  EXPECT_EQ(test::countOf(l, "RESULTING MODE BY THE ABSOLUTE METHOD OF COMBINATION"), 1);
  EXPECT_EQ(rdb.restart, 1);
  units::text(17).flush();
  EXPECT_TRUE(test::fs::exists("fort.17"));
}

}  // namespace
}  // namespace korva::link14
