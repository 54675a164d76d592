// The flexibility step: the inversion by successive conversions, the
// symmetry test, and F = A (C + A)^-1 C from synthetic coefficient tapes,
// checked against a double-precision solve of the same matrices.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/run_control.h"
#include "common/units.h"
#include "dynamic/link14_common.h"
#include "dynamic/link14_steps.h"
#include "dynamic_fixtures.h"
#include "tapes/coefficient_tape.h"
#include "tapes/mass_tape.h"

namespace korva::link14 {
namespace {

using test::inverse;
using test::Mat;
using test::spd;
using test::writeBlocks;

// The mass tape as link 5 leaves it, standing after its third record.
void massHead(int32_t nequs) {
  // Each call starts the tape afresh, so a second run in the same test doesn't read the rows of
  // the first. The three records are written in reading order and the tape is left standing behind
  // them, not rewound, because the step appends F from there.
  Tape& t = units::tape(15);
  t.clear();
  masstape::writeHeader(t, {});
  masstape::writeMassData(t, {});
  masstape::TopArch top;
  top.nequs = nequs;
  masstape::writeTopArch(t, top);
}

// F's rows as the flexibility step appended them to the mass tape.
Mat flexibilityRows(int m) {
  // The rows begin at record 4, so three records are skipped first. Each row carries its own
  // number, which must run 1 to m without a gap, and the closing end-of-tape check fails if the
  // step wrote even one row too many.
  Tape& t = units::tape(15);
  t.rewind();
  for (int k = 0; k < 3; ++k) t.skipRecord();
  Mat f;
  std::vector<float> row(m);
  for (int r = 1; r <= m; ++r) {
    int32_t number = 0;
    EXPECT_EQ(masstape::readRow(t, number, row.data(), m), TapeStatus::Ok);
    EXPECT_EQ(number, r);
    f.emplace_back(row.begin(), row.end());
  }
  EXPECT_TRUE(t.atEnd());
  return f;
}

// The largest difference over the largest wanted term, not a term-by-term ratio: with a largest
// term of 2, an error of 2e-5 counts as 1e-5 wherever it stands, even on a term near zero. A
// wanted matrix of zeros has no usable ratio.
double relativeError(const Mat& got, const Mat& want) {
  double big = 0.0;
  double err = 0.0;
  for (size_t i = 0; i < want.size(); ++i)
    for (size_t j = 0; j < want.size(); ++j) {
      big = std::max(big, std::fabs(want[i][j]));
      err = std::max(err, std::fabs(got[i][j] - want[i][j]));
    }
  return err / big;
}

class FlexibilityStep : public test::Link14Test {
 protected:
  // Runs the whole step on C and A and returns F. Each node brings two rows, so the order must be
  // even: order 8 means 4 nodes. Both tapes are filled after start() and before DC1410, which
  // reads the one and appends to the other.
  Mat runStep(const Mat& c, const Mat& a) {
    const int m = (int)c.size();
    Work& w = start();
    w.NEQUS = m / 2;
    writeBlocks(c, a, m / 2);
    massHead(m / 2);
    DC1410(w);
    EXPECT_EQ(rcb.status, 0) << test::listingText();
    return flexibilityRows(m);
  }
};
class SymmetryTest : public test::Link14Test {};
class MatrixTape : public test::Link14Test {};

TEST(Inversion, TwoByTwoAndTheSecondDifferenceMatrixOfOrder128) {
  float q[4] = {4.0f, 1.0f, 1.0f, 3.0f};
  float z[3];
  // This test has no fixture behind it, so it clears the status itself before relying on it below.
  rcb.status = 0;
  DC1416(2, 0, q, z);
  // The determinant is 4 x 3 - 1 x 1 = 11; the inverse swaps the diagonal terms and negates the
  // others. It replaces the matrix in q.
  const float want[4] = {3.0f / 11.0f, -1.0f / 11.0f, -1.0f / 11.0f, 4.0f / 11.0f};
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(q[k], want[k], 1e-6);

  const int n = 128;
  std::vector<float> t((size_t)n * n, 0.0f);
  for (int i = 0; i < n; ++i) {
    t[(size_t)i * n + i] = 2.0f;
    if (i > 0) t[(size_t)i * n + i - 1] = -1.0f;
    if (i + 1 < n) t[(size_t)i * n + i + 1] = -1.0f;
  }
  std::vector<float> zz(n + 1);
  DC1416(n, 0, t.data(), zz.data());
  EXPECT_EQ(rcb.status, 0);
  double worst = 0.0;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      // The closed form of this inverse: 128/129 at (1,1), 64 x 65 / 129 = 32.25 at (64,64), 1/129
      // at (1,128). Dividing by the exact term holds the small corners to the same relative
      // accuracy as the large middle.
      const double exact = (double)std::min(i, j) * (n + 1 - std::max(i, j)) / (n + 1);
      worst = std::max(worst, std::fabs((double)t[(size_t)(i - 1) * n + j - 1] - exact) / exact);
    }
  // Worked in double precision, every element is its exact value rounded
  // once, although the matrix's condition number is some 6,700.
  EXPECT_LT(worst, 1.2e-7);

  // A divisor that is not a finite number stops the inversion as a zero one does.
  float bad[4] = {std::nanf(""), 1.0f, 1.0f, 3.0f};
  testing::internal::CaptureStdout();
  DC1416(2, 0, bad, z);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "  THE DIVISOR IS NOT A FINITE NUMBER AT THE  1 CONVERSION\n");
  EXPECT_EQ(rcb.status, 1);
}

TEST_F(FlexibilityStep, EqualCAndAGiveHalfOfAAndTheProductsAreTheCombinedFlexibility) {
  test::Folder folder;
  // With C = A the product A (A + A)^-1 A reduces to A / 2, so no inverse is needed for the
  // reference.
  const Mat a = spd(8, 1e-4, 2.0);
  Mat f = runStep(a, a);
  Mat half = a;
  for (auto& row : half)
    for (double& v : row) v /= 2.0;
  EXPECT_LT(relativeError(f, half), 1e-5);

  // Arches and cantilevers of different stiffness: (A^-1 + C^-1)^-1.
  const Mat c = spd(12, 3e-4, 1.0);
  const Mat a2 = spd(12, 1e-4, 3.0);
  // C^-1 (C + A) A^-1 = A^-1 + C^-1, so inverting that sum gives the same F by another route than
  // the step's own product.
  Mat ci = inverse(c), ai = inverse(a2);
  Mat sum(12, std::vector<double>(12));
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j) sum[i][j] = ci[i][j] + ai[i][j];
  f = runStep(c, a2);
  EXPECT_LT(relativeError(f, inverse(sum)), 1e-4);
}

TEST_F(FlexibilityStep, TwoNodesGiveEightMatrixRowsAndFourFlexibilityRowsWithTheTimingLines) {
  test::Folder folder;
  runStep(spd(4, 1.0, 1.0), spd(4, 2.0, 1.0));
  Tape& matrix = units::tape(13);
  // The matrices are of order 2 x 2 = 4. The mass tape holds its three leading records and the
  // four rows of F, 7 in all.
  EXPECT_EQ(matrix.records(), 8u);
  EXPECT_EQ(units::tape(15).records(), 7u);
  const std::string l = test::listingText();
  for (const char* line :
       {"TIME REQUIRED TO ASSEMBLE THE MATRICES=", "TIME REQUIRED TO ADD THE  C  AND  A  MATRICES=",
        "TIME REQUIRED TO INVERT THE  C+A  MATRIX=", "TIME REQUIRED TO MULTIPLY  A  TIMES  C+A INVERSE=",
        "TIME REQUIRED TO READ THE  C  MATRIX INTO MEMORY=", "TIME REQUIRED TO MULTIPLY  X  TIMES  C="})
    EXPECT_EQ(test::countOf(l, std::string(10, ' ') + line), 1) << line;
  // Counted twice, once for C and once for A.
  EXPECT_EQ(test::countOf(l, "    0 TERMS WERE NOT-SYMMETRICAL, CHECKING 7 SIGNIFICANT DIGITS"), 2);
  EXPECT_EQ(test::countOf(l, "THE MEASURE OF NONSYMMETRY IN THE C MATRIX=   0.00000000E+00"), 1);
  EXPECT_EQ(test::countOf(l, "THE MEASURE OF NONSYMMETRY IN THE A MATRIX=   0.00000000E+00"), 1);
}

// Single-precision pairs: the upper term against the lower one.
TEST_F(SymmetryTest, SignificantDigitsOfSinglePrecisionPairs) {
  struct Case {
    float upper, lower;
    bool agrees;
  };
  auto next = [](float x) { return std::nextafter(x, 1.0f); };
  // One float step is about 7.5e-9 at 0.11 but 6.0e-8 at 0.9, with half a unit of the seventh
  // decimal, 5e-8, between them. Near 1.0e-4 the stored value lies just under the power of ten and
  // its neighbour just over it; 1.1e-4 has the same step but sits well inside its decade.
  const Case cases[] = {{0.11f, next(0.11f), true},     {0.9f, next(0.9f), false},
                        {1.0e-6f, 1.00001e-6f, false},  {1.0e-4f, next(1.0e-4f), false},
                        {1.1e-4f, next(1.1e-4f), true}, {100.0f, 100.0f + 1.0e-5f * 100.0f, false}};
  for (const Case& c : cases) {
    // The counts below are per case, so every pass needs the empty listing that start() gives.
    Work& w = start();
    rcb.mio(11) = 1;
    float* q = w.COEF.data();
    q[0] = 1.0f;
    q[1] = c.upper;
    q[2] = c.lower;
    q[3] = 1.0f;
    DC1418(w, 2, 1);
    const std::string l = test::listingText();
    // A pair that disagrees is made symmetric by copying the lower term over the upper one; a pair
    // that agrees keeps its upper term, even where the two differ in the last bit.
    EXPECT_EQ(q[1], c.agrees ? c.upper : c.lower) << c.upper;
    EXPECT_EQ(test::countOf(l, (c.agrees ? "    0" : "    1") + std::string(" TERMS WERE NOT-SYMMETRICAL")), 1) << l;
    EXPECT_EQ(test::countOf(l, "    1. THE ITEM IN ROW  1 COLUMN  2 IN THE UPPER HALF OF THE C MATRIX"),
              c.agrees ? 0 : 1);
  }
}

TEST_F(FlexibilityStep, RefusalsNameTheRecordAndAbortTheStep) {
  test::Folder folder;
  const std::string abortLine = "THIS RUN HAS BEEN ABORTED DUE TO THE ABOVE STATED REASON IN SR14-10";
  struct Case {
    int dropRecords;    // records left out at the end of the coefficient tape
    int wrongCount;     // a block of this record holds one value less
    bool singular;      // C + A singular: A = -C
    const char* words;  // in the listing
  };
  const Case cases[] = {
      {1, 0, false, "THE DYNAMIC BLOCK RECORD 8 OF THE COEFFICIENT TAPE IS MISSING."},
      {3, 0, false, "THE DYNAMIC BLOCK RECORD 6 OF THE COEFFICIENT TAPE IS MISSING."},
      {0, 3, false, "THE DYNAMIC BLOCK RECORD 3 OF THE COEFFICIENT TAPE HOLDS      3 VALUES WHERE A BLOCK OF  2"},
      {0, 0, true, ""},
  };
  for (const Case& c : cases) {
    Work& w = start();
    w.NEQUS = 2;
    Mat cm = spd(4, 1.0, 1.0);
    Mat am = spd(4, 1.0, 1.0);
    if (c.singular)
      for (size_t i = 0; i < am.size(); ++i)
        for (size_t j = 0; j < am.size(); ++j) am[i][j] = -cm[i][j];
    writeBlocks(cm, am, 2);
    Tape& t = units::tape(10);
    if (c.dropRecords > 0) {
      // Two nodes give 8 records. Dropping 3 keeps records 1 to 5, so the first one missed is 6,
      // the number the message must name.
      for (int k = 0; k < 8 - c.dropRecords; ++k) t.skipRecord();
      t.endfile();
      t.rewind();
    }
    if (c.wrongCount > 0) {
      Tape copy(10);
      for (int k = 1; k <= 8; ++k) {
        coeftape::BlockHead h;
        float v[16];
        coeftape::readDynamicBlock(t, h, v, 16);
        // A block of 2 x 2 holds 4 values; the head now announces 3. The records go through a
        // second tape, which then replaces unit 10.
        if (k == c.wrongCount) --h.count;
        coeftape::writeDynamicBlock(copy, h, v);
      }
      t = copy;
      t.rewind();
    }
    massHead(2);
    testing::internal::CaptureStdout();
    DC1410(w);
    const std::string console = testing::internal::GetCapturedStdout();
    const std::string l = test::listingText();
    EXPECT_EQ(rcb.status, 1);
    EXPECT_EQ(test::countOf(l, abortLine), 1) << l;
    // The zero divisor is reported on the console, the tape faults in the listing; the abort line
    // is listed in both situations.
    if (c.singular) EXPECT_EQ(console, "  THE DIVISOR= 0 AT THE  1 CONVERSION\n");
    else EXPECT_EQ(test::countOf(l, c.words), 1) << l;
    EXPECT_EQ(units::tape(15).records(), 3u);  // no row of F
  }
}

TEST_F(MatrixTape, AnOutOfOrderRowStopsEachReaderWithItsMessage) {
  test::Folder folder;
  for (int routine : {1411, 1412, 1413}) {
    Work& w = start();
    Tape& matrix = units::tape(13);
    const float row[2] = {1.0f, 2.0f};
    masstape::writeRow(matrix, 1, row, 2);
    // Row 1 is in order, so each reader gets past it and stops at the second row, expecting 2 and
    // finding 3.
    masstape::writeRow(matrix, 3, row, 2);
    matrix.rewind();
    testing::internal::CaptureStdout();
    if (routine == 1411) DC1411(w, 2);
    if (routine == 1412) DC1412(w, 2);
    if (routine == 1413) DC1413(w, 2, matrix, units::tape(14), 5);
    const std::string console = testing::internal::GetCapturedStdout();
    EXPECT_EQ(rcb.status, 1);
    EXPECT_NE(console.find("ERROR DETECTED WHILE READING THE TAPE IN SR " + std::to_string(routine) + "."),
              std::string::npos);
    EXPECT_NE(console.find("THE DATA ON THE TAPE IS NOT IN THE ORDER EXPECTED.\n          EXPECTED:  2\n"
                           "          FOUND:     3\n"),
              std::string::npos)
        << console;
  }
}

}  // namespace
}  // namespace korva::link14
