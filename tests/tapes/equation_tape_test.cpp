// The equation tape: both layouts read back as written at the largest
// counts, the radial layout's numbering, and the factor records.
#include "tapes/equation_tape.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "common/run_control.h"
#include "tape_bytes.h"
#include "test_support.h"

using namespace korva;
using namespace korva::eqtape;

namespace {

using test::pattern;

// The number in a member's name is its record in the complete layout; arch holds records 10 to 27,
// and the factor arrays have one entry per adjustment type for records 35 to 46. The radial layout
// files r30, r31 and r32 as records 16, 17 and 18 instead.
struct Records {
  terminal::RunControlImage r1;
  SectionTables r2;
  WeightTables r3;
  SquareTable r4, r32, r33, r34;
  PointTable r5;
  BaseLoads r6;
  Pressures r7;
  ArchTemperature r8, r9;
  ArchUnitTable arch[18];
  TwistSquares r28;
  AbutmentConstants r29;
  ArchGeometry r30;
  BaseAndInitial r31;
  std::vector<double> factors[3];
  std::vector<int32_t> pivot[3];
  RightHand rhm[3];
};

// Only the factors, interchanges and right-hand sides depend on n; the other tables are filled
// alike for any n.
void fill(Records& x, int32_t n) {
  test::resetEngine();
  rcb.problem = 12;
  x.r1 = terminal::imageOfRunControl(test::problem().nodes, 0.5f);
  // Each table gets its own seed, 1 to 32 across the three loops and 40 upward below, so two
  // tables exchanged on the tape cannot compare equal by chance. The loops are separate because
  // one braced list can hold pointers of one type only.
  float b = 0.0f;
  for (auto* p :
       {&x.r2.ZI,    &x.r2.ZA,      &x.r2.ZLG,     &x.r2.ZT,      &x.r2.ZBETA,   &x.r2.SUS,  &x.r2.SDS, &x.r2.PCLG,
        &x.r2.PCI,   &x.r2.UCT,     &x.r2.PCT,     &x.r3.CWT,     &x.r3.ZMIMC,   &x.r5,      &x.r7.PU,  &x.r7.PD,
        &x.r30.ELEV, &x.r31.RSRRSI, &x.r31.TMRRSI, &x.r31.RDFTIL, &x.r31.TDFTEQ, &x.r31.TSHS})
    pattern(*p, b += 1.0f);
  for (auto* p : {&x.r2.RXRAS, &x.r2.SI, &x.r6.VDIL, &x.r6.VDEL}) pattern(*p, b += 1.0f);
  for (auto* p : {&x.r4, &x.r32, &x.r33, &x.r34, &x.r28.ZM, &x.r28.TECCN}) pattern(*p, b += 1.0f);
  pattern(x.r8, 40.0f);
  pattern(x.r9, 41.0f);
  for (int k = 0; k < 18; ++k) pattern(x.arch[k], 50.0f + (float)k);
  pattern(x.r29, 70.0f);
  pattern(x.r30.ZLT, 71.0f);
  pattern(x.r30.STATN, 72.0f);
  for (int t = 0; t < 3; ++t) {
    x.factors[t].resize((size_t)n * n);
    for (size_t k = 0; k < x.factors[t].size(); ++k) x.factors[t][k] = (double)t + 0.1 * (double)k;
    x.pivot[t].resize((size_t)n);
    // An interchange must lie between its own step k and n, or the head is refused on reading. The
    // remainder runs from 0 to n - k, which keeps it there: for n = 3 and t = 0 the result is 2,
    // 2, 3, and the last step always gives n.
    for (int32_t k = 1; k <= n; ++k) x.pivot[t][(size_t)(k - 1)] = k + (k + t) % (n - k + 1);
    for (int32_t k = 1; k <= n; ++k) x.rhm[t](k) = 80.0 + (double)t + (double)k / 3.0;
  }
}

// The tape is sequential, so the calls must stay in rising record number. Records that belong only
// to the complete layout are left out when complete is false, and the ones behind them move up to
// lower numbers, except the factors, which begin at 35 in both layouts.
void writeAll(Tape& t, const Records& x, const Counts& c, bool complete, int32_t n) {
  terminal::writeRunControlRecord(t, x.r1);
  writeSectionTables(t, x.r2, c);
  writeWeightTables(t, x.r3, c);
  writeSquareTable(t, kRadialMomentRecord, x.r4, c);
  writeBaseMoments(t, x.r5, c);
  writeBaseLoads(t, x.r6);
  writePressures(t, x.r7, c);
  writeArchTemperature(t, kArchForceRecord, x.r8, c);
  writeArchTemperature(t, kArchDeflectionRecord, x.r9, c);
  const int kinds = complete ? 3 : 1;
  for (int L = 1; L <= kinds; ++L)
    for (int comp = 1; comp <= 6; ++comp)
      writeArchUnitData(t, archUnitRecord(L, comp), x.arch[6 * (L - 1) + comp - 1], c);
  if (complete) {
    writeTwistSquares(t, x.r28, c);
    writeAbutmentConstants(t, x.r29);
  }
  writeArchGeometry(t, geometryRecord(complete), x.r30, c);
  writeBaseAndInitial(t, baseRecord(complete), x.r31, c);
  writeSquareTable(t, cantileverDeflectionRecord(1, complete), x.r32, c);
  if (complete) {
    writeSquareTable(t, cantileverDeflectionRecord(2, true), x.r33, c);
    writeSquareTable(t, cantileverDeflectionRecord(3, true), x.r34, c);
  }
  const int types = adjustmentTypes(complete ? Layout::Complete : Layout::Radial);
  for (int type = 1; type <= types; ++type)
    writeFactors(t, type, x.factors[type - 1].data(), x.pivot[type - 1].data(), n, x.rhm[type - 1]);
}

// Reads every record in order into y, as links 7 and 8 do after positioning.
void readAll(Tape& t, Records& y, const Counts& c, bool complete, int32_t n) {
  // Most record numbers below are written out as plain figures and not taken from the helpers the
  // writer used, so a wrong number in a helper does not cancel itself out. A failed ASSERT leaves
  // only this function; the calling test goes on.
  t.rewind();
  int32_t got = 0;
  ASSERT_EQ(terminal::readRunControlRecord(t, y.r1), TapeStatus::Ok);
  ASSERT_EQ(readSectionTables(t, y.r2, c, got), TapeStatus::Ok);
  ASSERT_EQ(readWeightTables(t, y.r3, c, got), TapeStatus::Ok);
  ASSERT_EQ(readSquareTable(t, 4, y.r4, c, got), TapeStatus::Ok);
  ASSERT_EQ(readBaseMoments(t, y.r5, c, got), TapeStatus::Ok);
  ASSERT_EQ(readBaseLoads(t, y.r6, got), TapeStatus::Ok);
  ASSERT_EQ(readPressures(t, y.r7, c, got), TapeStatus::Ok);
  ASSERT_EQ(readArchTemperature(t, 8, y.r8, c, got), TapeStatus::Ok);
  ASSERT_EQ(readArchTemperature(t, 9, y.r9, c, got), TapeStatus::Ok);
  for (int r = 10; r <= (complete ? 27 : 15); ++r)
    ASSERT_EQ(readArchUnitData(t, r, y.arch[r - 10], c, got), TapeStatus::Ok) << r;
  if (complete) {
    ASSERT_EQ(readTwistSquares(t, y.r28, c, got), TapeStatus::Ok);
    ASSERT_EQ(readAbutmentConstants(t, y.r29, got), TapeStatus::Ok);
  }
  ASSERT_EQ(readArchGeometry(t, complete ? 30 : 16, y.r30, c, got), TapeStatus::Ok);
  ASSERT_EQ(readBaseAndInitial(t, complete ? 31 : 17, y.r31, c, got), TapeStatus::Ok);
  ASSERT_EQ(readSquareTable(t, complete ? 32 : 18, y.r32, c, got), TapeStatus::Ok);
  if (complete) {
    ASSERT_EQ(readSquareTable(t, 33, y.r33, c, got), TapeStatus::Ok);
    ASSERT_EQ(readSquareTable(t, 34, y.r34, c, got), TapeStatus::Ok);
  }
  // The first h rows are in the record behind the head and the rest in the one after. For n = 144
  // both hold 72 x 144 = 10368 values; for n = 3 they hold 6 and 3. The second part therefore goes
  // to offset n * h.
  const int32_t h = firstHalfRows(n);
  for (int type = 1; type <= (complete ? 3 : 1); ++type) {
    const int32_t r = factorRecord(type);
    FactorHead head;
    ASSERT_EQ(readFactorHead(t, r, head, got), TapeStatus::Ok);
    EXPECT_EQ(head.nequs, n);
    y.pivot[type - 1].assign(head.pivot.data(), head.pivot.data() + n);
    y.factors[type - 1].assign((size_t)n * n, 0.0);
    ASSERT_EQ(readFactorRows(t, r + 1, y.factors[type - 1].data(), n * h, got), TapeStatus::Ok);
    ASSERT_EQ(readFactorRows(t, r + 2, y.factors[type - 1].data() + n * h, n * (n - h), got), TapeStatus::Ok);
    ASSERT_EQ(readRightHand(t, r + 3, y.rhm[type - 1], n, got), TapeStatus::Ok);
    // The readers hand back the number of the record they met, here the last of the four for this
    // type.
    EXPECT_EQ(got, r + 3);
  }
}

Counts largest(bool symmetric) {
  Counts c;
  c.idxm1 = 190;
  c.idxm2 = 1467;
  c.imin = 1;
  c.imax = 25;
  c.nu = 27;
  c.ns = 14;
  c.noat = 12;
  // ki is the first side filed, out of two: 2 leaves one side for a symmetric dam, 1 gives both.
  c.ki = symmetric ? 2 : 1;
  c.archTableSize = 1714;
  c.nequs = 144;
  return c;
}

}  // namespace

// The tape is compared with a second tape written from what was read, not field by field. Entries
// beyond the counts or on a side that is not filed never reach either tape, so they cannot cause a
// false difference.
TEST(EquationTape, BothLayoutsReadBackAsWrittenAtTheLargestCounts) {
  static Records x, y;
  for (bool complete : {true, false})
    for (bool symmetric : {false, true}) {
      const Counts c = largest(symmetric);
      fill(x, 144);
      Tape t;
      writeAll(t, x, c, complete, 144);
      // The complete layout numbers its records 1 to 46 without a gap; the
      // radial layout 1 to 18, then its factors 35 to 38.
      std::vector<int32_t> expected;
      // That makes 46 records for the complete layout and 18 + 4 = 22 for the radial one.
      for (int32_t k = 1; k <= (complete ? 46 : 18); ++k) expected.push_back(k);
      if (!complete)
        for (int32_t k = 35; k <= 38; ++k) expected.push_back(k);
      const std::vector<std::string> rec = test::recordsOf(t);
      std::vector<int32_t> numbers;
      for (const std::string& r : rec) {
        int32_t number;
        std::memcpy(&number, r.data(), 4);
        numbers.push_back(number);
      }
      // Index 9 is record 10. One word of number and 1714 reals give 6860 bytes with one side, and
      // 13716 with two.
      EXPECT_EQ(numbers, expected);
      // Side groups: one or two sides of the combined size.
      EXPECT_EQ(rec[9].size(), 4u * (1 + (symmetric ? 1 : 2) * 1714));

      // Without the reset, values from the previous pass could stand in for a record that was not
      // read.
      y = Records{};
      readAll(t, y, c, complete, 144);
      Tape again;
      writeAll(again, y, c, complete, 144);
      EXPECT_EQ(test::recordsOf(again), rec) << complete << symmetric;
    }
}

// For three equations two rows go first and one after, so 6 and 3 values. With one equation the
// second part is empty, yet its record is still written with the number alone, so a factor set
// always has four records.
TEST(EquationTape, FactorRecordsSplitTheRowsAtHalfRoundedUp) {
  struct Case {
    int32_t n;
    size_t first, second;  // double-precision values of records 36 and 37
  };
  for (const Case& k : {Case{3, 6, 3}, Case{1, 1, 0}, Case{4, 8, 8}, Case{144, 72 * 144, 72 * 144}}) {
    std::vector<double> lu((size_t)k.n * k.n);
    for (size_t i = 0; i < lu.size(); ++i) lu[i] = (double)i;
    std::vector<int32_t> pivot((size_t)k.n);
    // The last row is a valid interchange for every step, since n is never below the step.
    for (int32_t i = 1; i <= k.n; ++i) pivot[(size_t)(i - 1)] = k.n;
    RightHand rhm;
    rhm(1) = 7.0;
    Tape t;
    writeFactors(t, 1, lu.data(), pivot.data(), k.n, rhm);
    const std::vector<std::string> rec = test::recordsOf(t);
    ASSERT_EQ(rec.size(), 4u);
    // The head: number, N, N x N, 0, then the N row interchanges.
    std::vector<int32_t> head(4 + (size_t)k.n);
    ASSERT_EQ(rec[0].size(), 4 * head.size());
    std::memcpy(head.data(), rec[0].data(), rec[0].size());
    EXPECT_EQ(head[0], 35);
    EXPECT_EQ(head[1], k.n);
    EXPECT_EQ(head[2], k.n * k.n);
    EXPECT_EQ(head[3], 0);
    EXPECT_EQ(head[4], k.n);
    EXPECT_EQ(rec[1].size(), 4 + 8 * k.first) << k.n;
    EXPECT_EQ(rec[2].size(), 4 + 8 * k.second) << k.n;
    EXPECT_EQ(rec[3].size(), 4 + 8 * (size_t)k.n) << k.n;
    double value = 0.0;
    // The second value starts behind the 4-byte number and one 8-byte double. A single equation
    // has no second value to look at.
    if (k.n > 1) {
      std::memcpy(&value, rec[1].data() + 4 + 8, 8);  // little-endian, as the tape files
      EXPECT_EQ(value, 1.0);
    }
  }
}

TEST(EquationTape, MisnumberedShortAndOddHeadsAreRefused) {
  static Records x;
  fill(x, 3);
  const Counts c = largest(false);
  int32_t got = 0;
  Tape t;
  writeBaseLoads(t, x.r6);
  t.rewind();
  // The tape holds record 6 where 7 is wanted. The status says so, and got names the record that
  // was really there.
  EXPECT_EQ(readPressures(t, x.r7, c, got), TapeStatus::Foreign);
  EXPECT_EQ(got, 6);
  t.rewind();
  EXPECT_EQ(readBaseLoads(t, x.r6, got), TapeStatus::Ok);
  EXPECT_EQ(readBaseLoads(t, x.r6, got), TapeStatus::Missing);

  struct Head {
    const char* what;
    RecordOut record;
    TapeStatus status;
  };
  // The words are the record number, N, N squared, a zero and then N interchanges. In the fifth
  // case step 2 names row 1, in the sixth row 4 of 3. The 145 case carries no interchanges and
  // still gives OverLimit, not Short, so the count has to be tested before the interchanges are
  // looked for.
  const Head heads[] = {
      {"no word count", RecordOut().i(35).i(3), TapeStatus::Short},
      {"interchanges missing", RecordOut().i(35).i(3).i(9).i(0).i(3), TapeStatus::Short},
      {"a word count that is not N squared", RecordOut().i(35).i(3).i(8).i(0).i(1).i(2).i(3), TapeStatus::OverLimit},
      {"too many equations", RecordOut().i(35).i(145).i(145 * 145).i(0), TapeStatus::OverLimit},
      {"an interchange above its step", RecordOut().i(35).i(3).i(9).i(0).i(1).i(1).i(3), TapeStatus::OverLimit},
      {"an interchange past the last row", RecordOut().i(35).i(3).i(9).i(0).i(1).i(4).i(3), TapeStatus::OverLimit},
      {"whole", RecordOut().i(35).i(3).i(9).i(0).i(3).i(2).i(3), TapeStatus::Ok},
  };
  for (const Head& k : heads) {
    Tape head;
    head.write(k.record);
    head.rewind();
    FactorHead h;
    EXPECT_EQ(readFactorHead(head, 35, h, got), k.status) << k.what;
  }
}
