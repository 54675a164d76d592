// The nine blocks through the coefficient tape: chunk boundaries by the
// number of equations, and the solution step reading back exactly the
// diagonal blocks that were written.
#include <gtest/gtest.h>

#include <vector>

#include "coefficients/coefficient_rows.h"
#include "coefficients/link6_common.h"
#include "coefficients/matrix_inversion.h"
#include "common/run_control.h"
#include "common/units.h"
#include "link6_fixtures.h"
#include "tapes/coefficient_tape.h"
#include "tapes/equation_tape.h"
#include "test_support.h"

using namespace korva;

namespace {

// Block k (1..9) of n equations: a diagonal matrix, d = k + node / 8, and
// right-hand members 100 k + node.
void writeNineBlocks(link6::Work& w, int32_t n) {
  // The offset and the count start again with each block, so the chunk headers of a block are
  // numbered from its own first word.
  for (int k = 1; k <= 9; ++k) {
    w.blockOffset = 0;
    w.chunkCount = 0;
    bool closed = false;
    for (int32_t node = 1; node <= n; ++node) {
      // Only the diagonal term is set. The zeros beside it rely on storeRow leaving the row clear,
      // or the term of node - 1 would show in the next row. Eighths are exact in binary, so the
      // tests can compare with ==.
      w.ZCOFZ(node) = (double)k + (double)node / 8.0;
      w.RHCZ(node) = 100.0 * (double)k + (double)node;
      closed = link6::storeRow(w, node);
    }
    // The answer for the last row tells closeBlock whether storeRow has just closed a chunk, so
    // that no empty one follows. The block's right-hand record comes after its chunks.
    link6::closeBlock(w, closed);
  }
}

// Gives each case its own starting state, so the records and listing lines it counts are its own.
class CoefficientTape : public link6::test::Link6Test {
 protected:
  // The engine at program start with the units and counts of a complete
  // analysis of n equations, and a fresh work value.
  link6::Work& setUpLink6(int32_t n) {
    link6::Work& w = start();
    // These must agree with the units the tests open directly: 4 for the factors, 10 for the
    // coefficients.
    rcb.l1 = 4;
    rcb.l3 = 10;
    rcb.ianal = 3;
    runwords::NEQUS = n;
    return w;
  }
};

}  // namespace

TEST_F(CoefficientTape, ChunksOfEachBlockFollowTheNumberOfEquations) {
  struct Case {
    int32_t n;
    std::vector<int32_t> counts;
    std::vector<int32_t> offsets;
  };
  // Chunks hold whole rows, up to 6912 words here: 100 equations give 69 rows (6900 words), then
  // 31 (3100). A chunk closed by storeRow carries the offset after it, one closed by closeBlock
  // the offset before it. So 82 equations, with room for another row, show 0, while 83, where 6889
  // + 83 would pass 6912, show 6889.
  const Case cases[] = {
      {82, {6724}, {0}},
      {83, {6889}, {6889}},
      {100, {6900, 3100}, {6900, 6900}},
      {120, {6840, 6840, 720}, {6840, 13680, 13680}},
      {144, {6912, 6912, 6912}, {6912, 13824, 20736}},
  };
  for (const Case& c : cases) {
    link6::Work& w = setUpLink6(c.n);
    writeNineBlocks(w, c.n);
    Tape& t = units::tape(10);
    t.rewind();
    for (int k = 1; k <= 9; ++k) {
      for (size_t j = 0; j < c.counts.size(); ++j) {
        coeftape::ChunkHeader h;
        ASSERT_EQ(coeftape::readChunkHeader(t, h), TapeStatus::Ok) << c.n;
        EXPECT_EQ(h.nequs, c.n);
        EXPECT_EQ(h.count, c.counts[j]) << c.n << " chunk " << j;
        EXPECT_EQ(h.offset, c.offsets[j]) << c.n << " chunk " << j;
        // Passes over the coefficients; only the header before them is checked here.
        ASSERT_EQ(t.skipRecord(), TapeRead::Ok);
      }
      coeftape::RightHand r;
      ASSERT_EQ(coeftape::readRightHand(t, r, c.n), TapeStatus::Ok) << c.n;
      EXPECT_EQ(r(c.n), 100.0 * (double)k + (double)c.n);
    }
    // An empty chunk after an exactly filled one, as with 83 or 144 equations, would fail here or
    // at the right-hand record.
    EXPECT_TRUE(t.atEnd());
  }
}

TEST_F(CoefficientTape, TheSolutionStepFactorsTheDiagonalBlocksAsWritten) {
  // Odd and even counts try the split into halves, 83 one filled chunk, 144 three.
  for (int32_t n : {1, 3, 4, 83, 144}) {
    link6::Work& w = setUpLink6(n);
    writeNineBlocks(w, n);
    units::tape(10).rewind();
    link6::DC0680(w);
    ASSERT_EQ(rcb.status, 0) << n;
    Tape& eq = units::tape(4);
    // Four records for each of three types, even for one equation, where one of the halves has no
    // rows.
    EXPECT_EQ(eq.records(), 12u);
    eq.rewind();
    const int32_t h = eqtape::firstHalfRows(n);
    for (int type = 1; type <= 3; ++type) {
      const int block = 4 * type - 3;  // blocks 1, 5 and 9
      const int32_t r = eqtape::factorRecord(type);
      int32_t got = 0;
      eqtape::FactorHead head;
      ASSERT_EQ(eqtape::readFactorHead(eq, r, head, got), TapeStatus::Ok);
      EXPECT_EQ(head.nequs, n);
      // Filled with -1 so that a word the reads leave out cannot pass for a zero.
      std::vector<double> lu((size_t)n * n, -1.0);
      ASSERT_EQ(eqtape::readFactorRows(eq, r + 1, lu.data(), n * h, got), TapeStatus::Ok);
      ASSERT_EQ(eqtape::readFactorRows(eq, r + 2, lu.data() + n * h, n * (n - h), got), TapeStatus::Ok);
      // A diagonal block is its own upper factor: no interchange, no
      // multiplier.
      for (int32_t i = 1; i <= n; ++i) {
        EXPECT_EQ(head.pivot(i), i);
        for (int32_t j = 1; j <= n; ++j) {
          const double want = i == j ? (double)block + (double)i / 8.0 : 0.0;
          ASSERT_EQ(lu[(size_t)(i - 1) * n + j - 1], want) << n << " type " << type << " " << i << "," << j;
        }
      }
      eqtape::RightHand rhm;
      ASSERT_EQ(eqtape::readRightHand(eq, r + 3, rhm, n, got), TapeStatus::Ok);
      EXPECT_EQ(rhm(1), 100.0 * (double)block + 1.0);
    }
  }
}

TEST_F(CoefficientTape, ADamagedOrSingularBlockLeavesNoFactorsForItOrLater) {
  struct Case {
    const char* what;
    void (*damage)(link6::Work&, Tape&);
    size_t factorRecords;
    const char* line;
  };
  // Factor records count four for each type finished before the damage: a failure in block 5
  // leaves the radial four, one in block 9 leaves eight.
  const Case cases[] = {
      {"a singular tangential block",
       [](link6::Work& w, Tape&) {
         // Rewritten with a zero on the fifth block's diagonal.
         units::tape(10).clear();
         for (int k = 1; k <= 9; ++k) {
           w.blockOffset = 0;
           for (int32_t node = 1; node <= 2; ++node) {
             w.ZCOFZ(node) = (k == 5 && node == 2) ? 0.0 : 1.0 + (double)node;
             w.RHCZ(node) = 1.0;
             link6::storeRow(w, node);
           }
           // Two rows of two words never fill a chunk, so closeBlock has to write it.
           link6::closeBlock(w, false);
         }
       },
       4, " THE TANGEN COEFFICIENT MATRIX CANNOT BE INVERTED: ITS DIVISOR AT CONVERSION   2 IS ZERO OR NOT FINITE."},
      {"a header of another number of equations",
       [](link6::Work&, Tape& t) {
         t.rewind();
         // Three equations where the run has two; the count of 4 and the offset of 0 are those of
         // a good header.
         t.write(RecordOut().i(3).i(4).i(0));
       },
       0,
       " THE RADIAL COEFFICIENT MATRIX IS DAMAGED ON THE COEFFICIENT TAPE: A CHUNK HEADER IS OUT OF STEP AFTER     0 "
       "OF ITS     4 WORDS."},
      {"a tape that ends inside the twist block",
       [](link6::Work&, Tape& t) {
         // Blocks 1 to 8 whole, then the ninth's header alone.
         t.rewind();
         // With two equations a block is three records: header, coefficients, right-hand members.
         for (int k = 0; k < 8 * 3; ++k) t.skipRecord();
         t.write(RecordOut().i(2).i(4).i(0));
       },
       8, " THE TWIST  COEFFICIENT MATRIX IS DAMAGED ON THE COEFFICIENT TAPE: A CHUNK IS MISSING."},
  };
  for (const Case& c : cases) {
    link6::Work& w = setUpLink6(2);
    writeNineBlocks(w, 2);
    c.damage(w, units::tape(10));
    units::tape(10).rewind();
    link6::DC0680(w);
    EXPECT_EQ(rcb.status, 1) << c.what;
    EXPECT_EQ(units::tape(4).records(), c.factorRecords) << c.what;
    const auto& out = units::listing().lines();
    bool found = false;
    for (const auto& l : out) found = found || l == c.line;
    EXPECT_TRUE(found) << c.what << "\n" << (out.empty() ? std::string() : out.front());
  }
}
