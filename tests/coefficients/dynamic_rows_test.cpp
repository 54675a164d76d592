// The dynamic mode's tapes of links 5 and 6 on the dynamic example deck:
// the mass tape's third record, and the eight flexibility blocks, whose
// structure and symmetry the arches and cantilevers dictate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "coefficients/link6_driver.h"
#include "common/card.h"
#include "common/card_unit.h"
#include "common/node_tables.h"
#include "common/run_control.h"
#include "common/units.h"
#include "organize/link5_driver.h"
#include "organize/synthetic_dam.h"
#include "tapes/coefficient_tape.h"
#include "tapes/mass_tape.h"
#include "test_support.h"

namespace korva {
namespace {

constexpr int N = 64;  // the example's nodes
using Block = std::vector<float>;

std::string deck() { return test::readFile(std::string(KORVA_DECKS_DIR) + "/dynamic.dat"); }

std::vector<Block> readBlocks() {
  std::vector<Block> blocks;
  Tape& t = units::tape(10);
  t.rewind();
  for (int k = 1; k <= coeftape::kDynamicBlocks; ++k) {
    Block b(N * N);
    coeftape::BlockHead h;
    EXPECT_EQ(coeftape::readDynamicBlock(t, h, b.data(), N * N), TapeStatus::Ok) << k;
    EXPECT_EQ(h.number, k);
    EXPECT_EQ(h.count, N * N);
    blocks.push_back(b);
  }
  RecordIn extra;
  EXPECT_NE(t.read(extra), TapeRead::Ok);  // no right-hand records, no inverse
  return blocks;
}

double largest(const Block& b) {
  double m = 0.0;
  for (float v : b) m = std::max(m, (double)std::fabs(v));
  return m;
}

// The largest |a(j,k) - b(k,j)| relative to the largest term of a.
double asymmetry(const Block& a, const Block& b) {
  double d = 0.0;
  int jj = 0, kk = 0;
  for (int j = 0; j < N; ++j)
    for (int k = 0; k < N; ++k)
      if (std::fabs((double)a[j * N + k] - (double)b[k * N + j]) > d) {
        d = std::fabs((double)a[j * N + k] - (double)b[k * N + j]);
        jj = j;
        kk = k;
      }
  std::printf("  rows %d and %d: %g against %g\n", jj + 1, kk + 1, (double)a[jj * N + kk], (double)b[kk * N + jj]);
  return d / largest(a);
}

class DynamicExample : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ok_ = test::dynamicThroughLink6(deck());
    if (ok_) blocks_ = readBlocks();
  }
  static bool ok_;
  static std::vector<Block> blocks_;
};
bool DynamicExample::ok_ = false;
std::vector<Block> DynamicExample::blocks_;

TEST_F(DynamicExample, MassTapeEndsWithTheTopArchAndTheNodeCount) {
  ASSERT_TRUE(ok_);
  Tape& t = units::tape(15);
  t.rewind();
  masstape::Header h;
  masstape::MassData d;
  ASSERT_EQ(masstape::readHeader(t, h), TapeStatus::Ok);
  ASSERT_EQ(masstape::readMassData(t, d), TapeStatus::Ok);
  EXPECT_EQ(d.lowest, 13);
  EXPECT_EQ(d.highest, 27);
  // Record 3, item by item: 35 stations by cantilever number, then NEQUS.
  RecordIn r;
  ASSERT_EQ(t.read(r), TapeRead::Ok);
  ASSERT_EQ(r.size(), 36u * 4u);
  float top[35];
  r.reals(top, 35);
  EXPECT_EQ(r.i(), N);
  EXPECT_NEAR(top[19], -0.01f, 0.005f);  // the crown cantilever's station
  EXPECT_NEAR(top[20], 50.67f, 0.01f);   // cantilever 21, as link 1 stations it
  EXPECT_NEAR(top[18], -54.96f, 0.01f);  // cantilever 19
  EXPECT_EQ(top[10], 0.0f);              // no cantilever 11
}

TEST_F(DynamicExample, OffDiagonalCantileverBlocksAreZero) {
  ASSERT_TRUE(ok_);
  for (int k : {2, 4}) EXPECT_EQ(largest(blocks_[(size_t)k]), 0.0) << "block " << k + 1;
  for (int k : {0, 1, 3, 5, 6, 7}) EXPECT_GT(largest(blocks_[(size_t)k]), 0.0) << "block " << k + 1;
}

// Under concentrated unit loads each system is an elastic body, so its
// flexibility is symmetric (Maxwell-Betti), radial with radial, tangential
// with tangential, and the arches' radial-tangential block the transpose
// of their tangential-radial one. Measured on the example, relative to the
// largest term: arches 5e-6, tangential cantilevers 0, radial cantilevers
// 1.19e-2 (rows 7 and 21, cantilever 21 loaded at arches 1 and 2: link 3's
// unit-load deflections themselves, which the rows copy unchanged).
TEST_F(DynamicExample, FlexibilitiesAreSymmetricByReciprocity) {
  ASSERT_TRUE(ok_);
  struct Pair {
    const char* name;
    int a, b;
    double bound;
  };
  for (const Pair& p : {Pair{"radial cantilevers", 0, 0, 1.5e-2}, Pair{"radial arches", 1, 1, 1e-4},
                        Pair{"tangential cantilevers", 6, 6, 1e-4}, Pair{"tangential arches", 7, 7, 1e-4},
                        Pair{"arches across", 3, 5, 1e-4}}) {
    const double d = asymmetry(blocks_[(size_t)p.a], blocks_[(size_t)p.b]);
    std::printf("largest asymmetry of the %s: %.3g of the largest term\n", p.name, d);
    EXPECT_LT(d, p.bound) << p.name;
  }
}

// An arch carries its own nodes only: a row of an arch above the lowest
// has no term at a node of another arch.
TEST_F(DynamicExample, ArchBlocksCoupleTheNodesOfOneArch) {
  ASSERT_TRUE(ok_);
  const NodeTables& t = test::problem().nodes;
  std::vector<int> archOf(N + 1, 0);
  for (int c = 1; c <= 25; ++c)
    for (int a = 1; a <= t.NODEC(1, c) && a <= 12; ++a) {
      const int n = t.NODEC(a + 2, c);
      if (n >= 1 && n <= N) archOf[(size_t)n] = a;
    }
  const int noat = (int)runwords::NOAT;
  for (int k : {1, 3, 5, 7}) {
    const Block& b = blocks_[(size_t)k];
    for (int j = 1; j <= N; ++j) {
      if (archOf[(size_t)j] == noat) continue;
      for (int c = 1; c <= N; ++c) {
        if (archOf[(size_t)c] == archOf[(size_t)j]) continue;
        ASSERT_EQ(b[(size_t)((j - 1) * N + c - 1)], 0.0f) << j << " " << c;
      }
    }
  }
}

}  // namespace
}  // namespace korva

namespace korva {
namespace {

// The two-arch dam of the synthetic tapes (nodes 1, 2, 3 on the top arch
// at cantilevers 21, 20, 19, node 4 on the second arch at 20), whose
// cantilever deflections name their place: RDFTCN of cantilever c at point
// i under a unit load at point j is cantileverValue(c, 13, i + (j - 1) m),
// m its points (the base last). Its elevations fall a unit a point, so a
// free base's share goes to its lowest node twice and to the node above
// it once, negatively.
TEST(DynamicRows, CantileverBlockOfTheTwoArchDamByHand) {
  test::resetEngine();
  std::string card = "1   5";
  card.resize(80, ' ');
  card[9 + 15] = '1';  // MIO(15): the sum lines
  card[9 + 17] = '1';  // MIO(17): the dynamic path
  CardUnit& deck = units::cards(95);
  deck.write(Card::fromLine(card, 1));
  deck.rewind();
  test::writeUnitLoadTape(units::tape(4), test::twoArchDam());
  link5::runLink5(test::problem());
  ASSERT_NE(rcb.problem, 9898);
  ASSERT_EQ((int32_t)runwords::NEQUS, 4);
  link6::runLink6(test::problem());
  ASSERT_NE(rcb.problem, 9898);

  Tape& t = units::tape(10);
  t.rewind();
  std::vector<std::vector<float>> blocks;
  for (int k = 1; k <= 8; ++k) {
    std::vector<float> b(16);
    coeftape::BlockHead h;
    ASSERT_EQ(coeftape::readDynamicBlock(t, h, b.data(), 16), TapeStatus::Ok);
    EXPECT_EQ(h.count, 16);
    blocks.push_back(b);
  }
  auto v = [](int c, int k) { return test::cantileverValue(c, 13, k); };
  const float C[4][4] = {
      {v(21, 1), 0.0f, 0.0f, v(21, 3)},  // cantilever 21: its node, its base on the second arch's crown
      {0.0f, v(20, 1) - v(20, 7), 0.0f, v(20, 4) + 2.0f * v(20, 7)},
      {0.0f, 0.0f, v(19, 1), v(19, 3)},
      {0.0f, v(20, 2) - v(20, 8), 0.0f, v(20, 5) + 2.0f * v(20, 8)},
  };
  for (int j = 0; j < 4; ++j)
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(blocks[0][(size_t)(j * 4 + k)], C[j][k]) << "row " << j + 1 << " column " << k + 1;
  for (int b : {2, 4})
    for (float x : blocks[(size_t)b]) EXPECT_EQ(x, 0.0f) << "block " << b + 1;

  std::vector<std::string> sums;
  for (const std::string& l : units::listing().lines())
    if (l.find("THE SUM OF THE COEFFICIENTS IN THE") != std::string::npos)
      sums.push_back(l.substr(0, l.find("MATRIX=") + 7));
  ASSERT_EQ(sums.size(), 8u);
  EXPECT_EQ(sums.front(), " THE SUM OF THE COEFFICIENTS IN THE RADIAL-RADIAL-(C TYPE) MATRIX=");
  EXPECT_EQ(sums.back(), " THE SUM OF THE COEFFICIENTS IN THE TANGEN-TANGEN-(A TYPE) MATRIX=");
}

}  // namespace
}  // namespace korva

namespace korva {
namespace {

// A radial analysis carries no tangential data: the dynamic path refuses it.
TEST(DynamicRows, OnlyTheCompleteAnalysisHasTheTangentialBlocks) {
  EXPECT_FALSE(test::dynamicThroughLink6(test::withAnalysisType(deck(), 2)));
  EXPECT_EQ(rcb.problem, 9898);
  bool listed = false;
  for (const std::string& l : units::listing().lines())
    listed = listed || l.find("THE DYNAMIC COEFFICIENT ROWS NEED THE TANGENTIAL DATA OF A COMPLETE ANALYSIS") !=
                           std::string::npos;
  EXPECT_TRUE(listed);
  EXPECT_EQ(units::tape(10).records(), 0u);
}

}  // namespace
}  // namespace korva

namespace korva {
namespace {

// The example with its top arch ending on the cantilevers 27 and 13 (the
// crest walls vertical above 1287 ft): the unit load at the arch's
// abutment station, now the node of that cantilever, is a force into the
// abutment, so that the arches' flexibility stays symmetric by reciprocity
// (a unit movement of the abutment there would make it lopsided).
TEST(DynamicRows, ATopArchOnVerticalAbutmentsKeepsTheArchFlexibilitySymmetric) {
  std::string vertical = deck();
  const std::string card = "7   10     1328.000   48.000 50.000";
  ASSERT_NE(vertical.find(card), std::string::npos);
  vertical.replace(vertical.find(card), card.size(), "7   100300 1328.000   45.000 47.000");
  ASSERT_TRUE(test::dynamicThroughLink6(vertical));
  ASSERT_EQ((int32_t)runwords::NEQUS, N);
  const NodeTables& t = test::problem().nodes;
  ASSERT_TRUE(abutmentIsNode(t, 1, 1) && abutmentIsNode(t, 1, 2));
  const std::vector<Block> blocks = readBlocks();
  for (const auto& [name, a, b] : {std::tuple<const char*, int, int>{"radial arches", 1, 1},
                                   {"tangential arches", 7, 7},
                                   {"arches across", 3, 5}}) {
    const double d = asymmetry(blocks[(size_t)a], blocks[(size_t)b]);
    EXPECT_LT(d, 1e-4) << name;
  }
}

}  // namespace
}  // namespace korva
