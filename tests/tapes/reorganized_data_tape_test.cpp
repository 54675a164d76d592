// The reorganized-data tape: every record at the largest counts read back
// as written, the ranges each carries, and the refusals.
#include "tapes/reorganized_data_tape.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "tape_bytes.h"
#include "test_support.h"

using namespace korva;
using namespace korva::reorg;

namespace {

using test::pattern;

// Apart from last, the members feed the records whose numbers they bear, r3 for record 3 and r10
// for record 10, or a run of records: tdata goes to 12 and 13, zlt to 14 and zdeft to the
// unit-data records from 15 on.
struct Tables {
  CantileverTables r2;
  SquareTable r3, r4, r10, r11;
  InitialData r5;
  BaseReactions r6;
  TwistTables r7;
  PointTable r8;
  EarthquakeData r9;
  ArchTemperature tdata;
  tapes::HalfArchTable zlt;
  FArray3<float, tapes::kArchUnitData, 6, 2> zdeft;
  Stations last;
};

void fill(Tables& x) {
  float b = 1.0f;
  // Pointers in one braced list must share a type, hence the three loops. b is raised before use
  // and carries on from loop to loop: ZI starts at 2.0, TSHS at 23.0 and RXRAS at 24.0, so two
  // tables swapped on the tape would change its bytes.
  for (auto* p : {&x.r2.ZI,    &x.r2.ZA,     &x.r2.ZLG,    &x.r2.ZT,  &x.r2.ZBETA,  &x.r2.SUS, &x.r2.SDS,    &x.r2.ELEV,
                  &x.r2.PU,    &x.r2.PD,     &x.r2.PCLG,   &x.r2.PCI, &x.r2.UCT,    &x.r2.PCT, &x.r5.RDFTIL, &x.r5.WTCN,
                  &x.r5.ZMIMC, &x.r6.RBMRRS, &x.r6.RSRRSI, &x.r8,     &x.r9.TDFTEQ, &x.r9.TSHS})
    pattern(*p, b += 1.0f);
  for (auto* p : {&x.r2.RXRAS, &x.r2.SI, &x.r2.VDIL, &x.r2.VDEL}) pattern(*p, b += 1.0f);
  for (auto* p : {&x.r3, &x.r4, &x.r10, &x.r11, &x.r7.THTWCN, &x.r7.TECCN}) pattern(*p, b += 1.0f);
  pattern(x.tdata, 50.0f);
  pattern(x.zlt, 60.0f);
  pattern(x.zdeft, 70.0f);
  pattern(x.last.STATN, 80.0f);
  pattern(x.last.TOPSTA, 90.0f);
}

// Writes the records of one analysis, in the order link 5 writes them.
void writeAll(Tape& t, const Tables& x, const Counts& c, bool complete) {
  writeFirstRecord(t);
  writeCantileverTables(t, x.r2, c);
  writeSquareTable(t, 3, x.r3, c);
  writeSquareTable(t, 4, x.r4, c);
  writeInitialData(t, x.r5, c);
  writeBaseReactions(t, x.r6, c);
  if (complete) {
    writeTwistTables(t, x.r7, c);
    writeBaseThrusts(t, x.r8, c);
    writeEarthquakeData(t, x.r9, c);
    writeSquareTable(t, 10, x.r10, c);
    writeSquareTable(t, 11, x.r11, c);
  }
  writeArchTemperature(t, 12, x.tdata, c);
  writeArchTemperature(t, 13, x.tdata, c);
  writeArchLengths(t, x.zlt, c);
  // The used positions are the last ones of the table: a size of 29 starts at 1714 - 29 + 1 =
  // 1686, and the full size of 1714 starts at 1.
  const int p0 = tapes::kArchUnitData - c.archTableSize + 1;
  for (int kind = 1; kind <= (complete ? 3 : 1); ++kind)
    for (int comp = 1; comp <= 6; ++comp) {
      // Sides are numbered from 1, so slot 0 stays null. Each pointer marks the first used point
      // of one component and side, and the writer takes archTableSize points from there.
      const float* side[3] = {nullptr, &x.zdeft(p0, comp, 1), &x.zdeft(p0, comp, 2)};
      writeArchUnitData(t, archUnitRecord(kind, comp), side, c);
    }
  writeStations(t, stationRecord(complete), x.last, c);
}

Counts largest() {
  Counts c;
  c.idxm1 = 190;
  // Larger than idxm1 because it counts the entries of the square tables, records 3, 4, 10 and 11.
  c.idxm2 = 1467;
  c.imin = 1;
  c.imax = 25;
  c.nu = 27;
  c.ns = 14;
  c.noat = 12;
  // With 1 both sides go onto the tape; the ranges test below uses 2, which writes side 2 alone.
  c.ki = 1;
  c.archTableSize = 1714;
  return c;
}

}  // namespace

TEST(ReorganizedDataTape, EveryRecordReadsBackAsWrittenInBothAnalyses) {
  test::resetEngine();
  static Tables x;
  fill(x);
  for (bool complete : {true, false}) {
    const Counts c = largest();
    Tape t;
    writeAll(t, x, c, complete);
    // Both analyses write records 1 to 6, 12 to 14 and the stations, ten in all. The incomplete
    // one adds one kind of six components, 16; the complete one adds 7 to 11 and three kinds of
    // six, 33.
    ASSERT_EQ(t.records(), complete ? 33u : 16u) << complete;  // 7 to 11 only in a complete analysis

    // Read back into fresh tables, in order, then written again: the same
    // bytes.
    static Tables y;
    // y is static and outlives a pass. Without the reset, values left by the complete analysis
    // could hide a reader that stores nothing in the second one.
    y = Tables{};
    t.rewind();
    int32_t n = 0;
    ASSERT_EQ(readFirstRecord(t, n), TapeStatus::Ok);
    ASSERT_EQ(readCantileverTables(t, y.r2, c, n), TapeStatus::Ok);
    ASSERT_EQ(readSquareTable(t, 3, y.r3, c, n), TapeStatus::Ok);
    ASSERT_EQ(readSquareTable(t, 4, y.r4, c, n), TapeStatus::Ok);
    ASSERT_EQ(readInitialData(t, y.r5, c, n), TapeStatus::Ok);
    ASSERT_EQ(readBaseReactions(t, y.r6, c, n), TapeStatus::Ok);
    if (complete) {
      ASSERT_EQ(readTwistTables(t, y.r7, c, n), TapeStatus::Ok);
      ASSERT_EQ(readBaseThrusts(t, y.r8, c, n), TapeStatus::Ok);
      ASSERT_EQ(readEarthquakeData(t, y.r9, c, n), TapeStatus::Ok);
      ASSERT_EQ(readSquareTable(t, 10, y.r10, c, n), TapeStatus::Ok);
      ASSERT_EQ(readSquareTable(t, 11, y.r11, c, n), TapeStatus::Ok);
    }
    // Records 12 and 13 split the six components of tdata: 12 holds 1 to 3 and 13 holds 4 to 6, so
    // component 1 of deflections is component 4 of tdata.
    tapes::ArchPointTable<3> forces, deflections;
    ASSERT_EQ(readArchTemperature(t, 12, forces, c, n), TapeStatus::Ok);
    ASSERT_EQ(readArchTemperature(t, 13, deflections, c, n), TapeStatus::Ok);
    EXPECT_EQ(forces(27, 3, 12), x.tdata(27, 3, 12));
    EXPECT_EQ(deflections(1, 1, 1), x.tdata(1, 4, 1));
    EXPECT_EQ(deflections(27, 3, 12), x.tdata(27, 6, 12));
    ASSERT_EQ(readArchLengths(t, y.zlt, c, n), TapeStatus::Ok);
    for (int kind = 1; kind <= (complete ? 3 : 1); ++kind)
      for (int comp = 1; comp <= 6; ++comp) {
        // Every kind was written from the same zdeft, so the expected values depend on component
        // and side but not on kind.
        tapes::ArchUnitTable zma;
        ASSERT_EQ(readArchUnitData(t, archUnitRecord(kind, comp), zma, c, n), TapeStatus::Ok);
        for (int s = 1; s <= 2; ++s) {
          EXPECT_EQ(zma(1, s), x.zdeft(1, comp, s));
          EXPECT_EQ(zma(1714, s), x.zdeft(1714, comp, s));
        }
      }
    ASSERT_EQ(readStations(t, stationRecord(complete), y.last, c, n), TapeStatus::Ok);
    // n holds the number of the last record read: 33 in a complete analysis, 21 otherwise.
    EXPECT_EQ(n, stationRecord(complete));

    // These two were read into local tables and checked there by single values, so y takes them
    // from x. The byte comparison below then tests the members that were read into y.
    y.tdata = x.tdata;
    y.zdeft = x.zdeft;
    Tape again;
    writeAll(again, y, c, complete);
    EXPECT_EQ(test::recordsOf(again), test::recordsOf(t)) << complete;
  }
}

TEST(ReorganizedDataTape, RangesFollowTheCounts) {
  test::resetEngine();
  static Tables x;
  fill(x);
  Counts c;
  c.idxm1 = 7;
  c.idxm2 = 16;
  c.imin = 12;
  c.imax = 14;
  c.nu = 5;
  c.ns = 3;
  c.noat = 2;
  c.ki = 2;  // symmetric: side 2 alone
  c.archTableSize = 29;
  Tape t;
  writeAll(t, x, c, false);
  // Keyed by record number, since place and number differ here: record 12 is the seventh on this
  // tape. A size of 16 also shows that no number occurs twice.
  std::map<int32_t, std::string> rec;
  for (const std::string& r : test::recordsOf(t)) {
    int32_t number;
    std::memcpy(&number, r.data(), 4);
    rec[number] = r;
  }
  ASSERT_EQ(rec.size(), 16u);
  EXPECT_EQ(rec.count(7), 0u);
  // rec[r] adds an empty entry for a number that is absent, so the size and count checks have to
  // come before the first call.
  auto words = [&](int r) { return (int)rec[r].size() / 4; };
  EXPECT_EQ(words(1), 1);
  // Twelve tables of 7, four of the 3 entries from 12 to 14, and two of 190 make 477 words with
  // the number.
  EXPECT_EQ(words(2), 1 + 12 * 7 + 4 * 3 + 2 * 190);  // PU and PD whole
  EXPECT_EQ(words(3), 1 + 16);
  EXPECT_EQ(words(5), 1 + 3 * 7);
  EXPECT_EQ(words(12), 1 + 2 * 3 * 5);  // NU points for every arch
  EXPECT_EQ(words(14), 1 + 1 * 2 * 3);
  EXPECT_EQ(words(15), 1 + 29);
  EXPECT_EQ(words(21), 1 + 2 * 3 + 35);
  // Record 2 after its number: ZI(1..7), then ..., RXRAS from IMIN.
  float v;
  // The number and five tables of 7 entries come first, so RXRAS begins at word 36, counted from
  // 0.
  std::memcpy(&v, rec[2].data() + 4 * (1 + 5 * 7), 4);
  EXPECT_EQ(v, x.r2.RXRAS(12));
  // Record 15 holds side 2 from the first used position, 1714 - 29 + 1.
  std::memcpy(&v, rec[15].data() + 4, 4);
  EXPECT_EQ(v, x.zdeft(1686, 1, 2));
}

TEST(ReorganizedDataTape, MissingShortAndMisnumberedRecordsAreRefused) {
  test::resetEngine();
  static Tables x;
  fill(x);
  const Counts c = largest();
  int32_t n = -1;
  Tape t;
  // n enters as -1, so the 0 below shows that the reader sets it even when there is no record.
  EXPECT_EQ(readInitialData(t, x.r5, c, n), TapeStatus::Missing);
  EXPECT_EQ(n, 0);

  writeInitialData(t, x.r5, c);
  t.rewind();
  // Record 5 stands where 6 is asked for, and n reports the number found.
  EXPECT_EQ(readBaseReactions(t, x.r6, c, n), TapeStatus::Foreign);
  EXPECT_EQ(n, 5);

  Tape shortOne;
  Counts fewer = c;
  fewer.idxm1 = 100;
  // The number is right but the record has 1 + 3 * 100 = 301 words where the counts of c call for
  // 571.
  writeInitialData(shortOne, x.r5, fewer);
  shortOne.rewind();
  EXPECT_EQ(readInitialData(shortOne, x.r5, c, n), TapeStatus::Short);

  // The values gathered for the print, in their order.
  Tape print;
  Counts small = c;
  small.idxm1 = 2;
  writeBaseReactions(print, x.r6, small);
  print.rewind();
  std::vector<float> values;
  ASSERT_EQ(readBaseReactions(print, x.r6, small, n, &values), TapeStatus::Ok);
  EXPECT_EQ(values, (std::vector<float>{x.r6.RBMRRS(1), x.r6.RBMRRS(2), x.r6.RSRRSI(1), x.r6.RSRRSI(2)}));
}
