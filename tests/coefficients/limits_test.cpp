// The largest dam the tables hold: 12 arches of 12 down to 1 sections a
// side and 23 cantilevers, through links 5 and 6; one arch more is refused.
#include <gtest/gtest.h>

#include <string>

#include "coefficients/link6_driver.h"
#include "common/card.h"
#include "common/card_unit.h"
#include "common/run_control.h"
#include "common/units.h"
#include "organize/link5_driver.h"
#include "organize/synthetic_dam.h"
#include "tapes/cantilever_part.h"
#include "tapes/coefficient_tape.h"
#include "tapes/equation_tape.h"
#include "test_support.h"

using namespace korva;

namespace {

// Arch q (the top first) has 13 - q sections a half; the crown cantilever
// crosses every arch, the k-th on either side the top 12 - k, standing on
// the abutment of the arch below.
test::SyntheticDam largestDam(int arches = 12) {
  test::SyntheticDam d;
  for (int q = 1; q <= arches; ++q) d.arches.push_back({arches + 2 - q, arches + 2 - q});
  const int c = arches + 1;
  d.cantilevers.push_back({20, 0, 1, c - 1, c});
  for (int k = 1; k < arches; ++k) d.cantilevers.push_back({20 + k, 1, 1, c - k - 1, c - k});
  for (int k = 1; k < arches; ++k) d.cantilevers.push_back({20 - k, 1, 1, c - k - 1, c - k});
  return d;
}

void prepare(const test::SyntheticDam& d) {
  test::resetEngine();
  CardUnit& deck = units::cards(95);
  deck.write(Card::fromLine("1   5", 1));
  deck.rewind();
  test::writeUnitLoadTape(units::tape(4), d);
}

}  // namespace

TEST(Limits, TheLargestDamFillsEveryTableExactly) {
  prepare(largestDam());
  link5::runLink5(test::problem());
  ASSERT_NE(rcb.problem, 9898);
  EXPECT_EQ((int32_t)runwords::NEQUS, 144);
  EXPECT_EQ((int32_t)runwords::IDXM2, 1467);
  EXPECT_EQ((int32_t)runwords::link5Word, 1714);
  EXPECT_EQ((int32_t)runwords::IMIN, 2);
  EXPECT_EQ((int32_t)runwords::IMAX, 24);
  EXPECT_EQ((int32_t)runwords::NU, 25);

  link6::runLink6(test::problem());
  ASSERT_NE(rcb.problem, 9898) << units::listing().lines().back();
  Tape& coef = units::tape(10);
  coef.rewind();
  for (int chunk = 0; chunk < 3; ++chunk) {
    coeftape::ChunkHeader h;
    ASSERT_EQ(coeftape::readChunkHeader(coef, h), TapeStatus::Ok);
    EXPECT_EQ(h.count, 6912);
    coef.skipRecord();
  }
  Tape& eq = units::tape(4);
  ASSERT_EQ(eq.records(), 46u);
  eq.rewind();
  RecordIn r;
  for (int k = 1; k <= 37; ++k) {
    ASSERT_EQ(eq.read(r), TapeRead::Ok);
    if (k >= 36) {
      EXPECT_EQ(r.size(), 4u + 8u * 72 * 144) << k;  // rows of the factors in double precision
    }
  }
}

TEST(Limits, AThirteenthArchIsRefused) {
  prepare(largestDam());
  // The crown's lead record across 13 arches: 14 points.
  Tape& t = units::tape(4);
  ultape::findCantileverPart(t);
  t.skipRecord();
  Tape rest;
  RecordIn r;
  while (t.read(r) == TapeRead::Ok) rest.write(RecordOut().chars(r.chars((int)r.size())));
  t.rewind();
  ultape::findCantileverPart(t);
  t.skipRecord();
  t.write(RecordOut().i(20).i(0).i(1).i(13).i(14));
  rest.rewind();
  rest.skipRecord();
  while (rest.read(r) == TapeRead::Ok) t.write(RecordOut().chars(r.chars((int)r.size())));
  t.rewind();
  link5::runLink5(test::problem());
  EXPECT_EQ(rcb.problem, 9898);
  bool found = false;
  for (const auto& l : units::listing().lines())
    found =
        found || l == " THE CONTROL RECORD OF CANTILEVER 20 ON THE UNIT-LOAD TAPE IS BEYOND THE LIMITS OF THE TAPE.";
  EXPECT_TRUE(found) << units::listing().lines().back();
}

// The dynamic path takes 64 nodes at most: the largest dam's 144 are
// refused with the driver's message, and no block is written.
TEST(Limits, TheDynamicPathTakesAtMost64Nodes) {
  prepare(largestDam());
  std::string card = "1   5";
  card.resize(80, ' ');
  card[9 + 17] = '1';  // MIO(17), the dynamic path
  CardUnit& deck = units::cards(95);
  deck.clear();
  deck.write(Card::fromLine(card, 1));
  deck.rewind();
  link5::runLink5(test::problem());
  ASSERT_NE(rcb.problem, 9898);
  link6::runLink6(test::problem());
  EXPECT_EQ(rcb.problem, 9898);
  bool listed = false;
  for (const std::string& l : units::listing().lines())
    listed = listed || l == std::string(10, ' ') +
                                "THE NUMBER OF NODE POINTS IN PROBLEM 144 EXCEEDS THE CAPABILITY OF THE DYNAMIC "
                                "ANALYSIS  64.";
  EXPECT_TRUE(listed);
  EXPECT_EQ(units::tape(10).records(), 0u);
}
