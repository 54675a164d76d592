// The reorganization of link 5's records into the equation tape's data
// records, in both layouts, with the second pass and the refusals.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "coefficients/link6_common.h"
#include "coefficients/reorganization.h"
#include "common/node_tables.h"
#include "common/run_control.h"
#include "common/units.h"
#include "link6_fixtures.h"
#include "tapes/equation_tape.h"
#include "tapes/reorganized_data_tape.h"
#include "test_support.h"

using namespace korva;

namespace {

// A value that names its record, table and place: record r, table k,
// place i.
float tag(int r, int k, int i) { return (float)(r * 10000 + k * 1000 + i); }

template <class T>
void tagAll(T& table, int r, int k) {
  for (int i = 0; i < table.size(); ++i) table.data()[i] = tag(r, k, i + 1);
}

// Link 5's records on unit 3 for a small dam: 7 points, 16 square entries,
// indexes 12..14, two arches; the records in the order link 5 writes them.
// wrongFive numbers record 5 as 6.
void writeReorganizedTape(bool complete, bool wrongFive = false) {
  tapes::Counts c = tapes::countsOfRunControl();
  Tape& t = units::tape(3);
  using namespace reorg;
  static CantileverTables r2;
  tagAll(r2.ZI, 2, 1);
  tagAll(r2.RXRAS, 2, 6);
  tagAll(r2.ELEV, 2, 10);
  tagAll(r2.VDIL, 2, 11);
  tagAll(r2.VDEL, 2, 12);
  tagAll(r2.PU, 2, 13);
  tagAll(r2.PD, 2, 14);
  tagAll(r2.PCT, 2, 18);
  static SquareTable sq;
  static InitialData r5;
  tagAll(r5.RDFTIL, 5, 1);
  tagAll(r5.WTCN, 5, 2);
  tagAll(r5.ZMIMC, 5, 3);
  static BaseReactions r6;
  tagAll(r6.RBMRRS, 6, 1);
  tagAll(r6.RSRRSI, 6, 2);
  writeFirstRecord(t);
  writeCantileverTables(t, r2, c);
  for (int r = 3; r <= 4; ++r) {
    tagAll(sq, r, 1);
    writeSquareTable(t, r, sq, c);
  }
  if (wrongFive) {
    writeBaseReactions(t, r6, c);
  } else {
    writeInitialData(t, r5, c);
  }
  writeBaseReactions(t, r6, c);
  if (complete) {
    static TwistTables r7;
    tagAll(r7.THTWCN, 7, 1);
    tagAll(r7.TECCN, 7, 2);
    writeTwistTables(t, r7, c);
    static PointTable r8;
    tagAll(r8, 8, 1);
    writeBaseThrusts(t, r8, c);
    static EarthquakeData r9;
    tagAll(r9.TDFTEQ, 9, 1);
    tagAll(r9.TSHS, 9, 2);
    writeEarthquakeData(t, r9, c);
    for (int r = 10; r <= 11; ++r) {
      tagAll(sq, r, 1);
      writeSquareTable(t, r, sq, c);
    }
  }
  static ArchTemperature tdata;
  tagAll(tdata, 12, 1);
  writeArchTemperature(t, 12, tdata, c);
  writeArchTemperature(t, 13, tdata, c);
  static tapes::HalfArchTable zlt;
  tagAll(zlt, 14, 1);
  writeArchLengths(t, zlt, c);
  static FArray2<float, tapes::kArchUnitData, 2> zdeft;
  for (int r = 15; r <= (complete ? 32 : 20); ++r) {
    tagAll(zdeft, r, 1);
    const float* side[3] = {nullptr, &zdeft(1, 1), &zdeft(1, 2)};
    writeArchUnitData(t, r, side, c);
  }
  static Stations last;
  tagAll(last.STATN, 33, 1);
  writeStations(t, stationRecord(complete), last, c);
  t.rewind();
}

class Reorganization : public link6::test::Link6Test {
 protected:
  // The engine at program start with the counts of the small dam, and a
  // fresh work value.
  link6::Work& setUp(bool complete, bool symmetric);
};

link6::Work& Reorganization::setUp(bool complete, bool symmetric) {
  link6::Work& w = start();
  rcb.l1 = 4;
  rcb.l2 = 3;
  rcb.ianal = complete ? 3 : 2;
  rcb.isym = symmetric ? 1 : 0;
  runwords::IDXM1 = 7;
  runwords::IDXM2 = 16;
  runwords::IMIN = 12;
  runwords::IMAX = 14;
  runwords::NU = 5;
  runwords::NS = 3;
  runwords::NOAT = 2;
  runwords::KI = symmetric ? 2 : 1;
  runwords::link5Word = 29;
  auto& CABUT = tables().nodes.CABUT;
  for (int k = 0; k < CABUT.size(); ++k) CABUT.data()[k] = (float)k;
  units::tape(4).write(RecordOut().i(1));  // the run control record stands first
  return w;
}

std::map<int32_t, std::string> equationRecords() {
  std::map<int32_t, std::string> m;
  Tape& t = units::tape(4);
  t.rewind();
  RecordIn r;
  int32_t position = 0;
  while (t.read(r) == TapeRead::Ok) {
    std::string b = r.chars((int)r.size());
    int32_t number;
    std::memcpy(&number, b.data(), 4);
    EXPECT_EQ(number, ++position) << "record n must be the n-th";
    m[number] = b;
  }
  return m;
}

float valueAt(const std::string& record, int word) {
  float v;
  std::memcpy(&v, record.data() + 4 * word, 4);
  return v;
}

}  // namespace

TEST_F(Reorganization, CompleteLayoutTakesEachTableFromItsRecord) {
  link6::Work& w = setUp(true, false);
  writeReorganizedTape(true);
  link6::DM0601(w, tables().nodes);
  ASSERT_EQ(rcb.status, 0);
  std::map<int32_t, std::string> eq = equationRecords();
  ASSERT_EQ(eq.size(), 34u);
  EXPECT_EQ(valueAt(eq[2], 1), tag(2, 1, 1));                // ZI(1)
  EXPECT_EQ(valueAt(eq[2], 1 + 5 * 7 + 11), tag(2, 6, 12));  // RXRAS whole: place 12 from IMIN
  EXPECT_EQ(valueAt(eq[2], 1 + 5 * 7), 0.0f);                // RXRAS(1): never read, cleared
  EXPECT_EQ(valueAt(eq[3], 1), tag(5, 2, 1));                // CWT = link 5's WTCN
  EXPECT_EQ(valueAt(eq[4], 1), tag(4, 1, 1));                // RBM
  EXPECT_EQ(valueAt(eq[5], 1), tag(6, 1, 1));                // RBMRRS
  EXPECT_EQ(valueAt(eq[6], 13), tag(2, 11, 13));             // VDIL(13)
  EXPECT_EQ(valueAt(eq[6], 25 + 14), tag(2, 12, 14));        // VDEL(14)
  EXPECT_EQ(valueAt(eq[7], 1 + 7), tag(2, 14, 1));           // PD after PU(1..7)
  EXPECT_EQ(valueAt(eq[9], 1), tag(12, 1, 3 * 27 + 1));      // TDATA(1, 4, 1)
  EXPECT_EQ(valueAt(eq[10], 1), tag(15, 1, 1));
  EXPECT_EQ(valueAt(eq[27], 1 + 29), tag(32, 1, 1715));  // side 2 of the last arch table
  EXPECT_EQ(valueAt(eq[28], 1), tag(7, 1, 1));
  EXPECT_EQ(valueAt(eq[28], 1 + 16), tag(7, 2, 1));
  EXPECT_EQ(valueAt(eq[29], 1 + 124), 124.0f);            // CABUT whole
  EXPECT_EQ(valueAt(eq[30], 1), tag(2, 10, 1));           // ELEV
  EXPECT_EQ(valueAt(eq[30], 1 + 7), tag(14, 1, 1));       // ZLT
  EXPECT_EQ(valueAt(eq[30], 1 + 7 + 12), tag(33, 1, 1));  // STATN after 2 sides x 2 arches x 3
  EXPECT_EQ(valueAt(eq[31], 1 + 7), tag(8, 1, 1));        // TMRRSI
  EXPECT_EQ(valueAt(eq[31], 1 + 28), tag(9, 2, 1));       // TSHS in the place of PU
  EXPECT_EQ(valueAt(eq[32], 1), tag(3, 1, 1));            // second pass: RDFTCN
  EXPECT_EQ(valueAt(eq[33], 1), tag(10, 1, 1));
  EXPECT_EQ(valueAt(eq[34], 16), tag(11, 1, 16));
  EXPECT_EQ(eq[34].size(), 4u * 17);
  EXPECT_TRUE(units::listing().lines().empty());
}

TEST_F(Reorganization, RadialLayoutAndASymmetricDam) {
  link6::Work& w = setUp(false, true);
  writeReorganizedTape(false);
  link6::DM0601(w, tables().nodes);
  ASSERT_EQ(rcb.status, 0);
  std::map<int32_t, std::string> eq = equationRecords();
  ASSERT_EQ(eq.size(), 18u);
  EXPECT_EQ(eq[10].size(), 4u * (1 + 29));                 // side 2 alone
  EXPECT_EQ(eq[16].size(), 4u * (1 + 7 + 2 * 3 + 2 * 3));  // ELEV, ZLT, STATN of side 2
  EXPECT_EQ(eq[17].size(), 4u * (1 + 2 * 7));              // RSRRSI, RDFTIL
  EXPECT_EQ(valueAt(eq[17], 1 + 7), tag(5, 1, 1));
  EXPECT_EQ(valueAt(eq[18], 1), tag(3, 1, 1));
  EXPECT_EQ(valueAt(eq[15], 1), tag(20, 1, 1715));  // side 2 of record 20
}

TEST_F(Reorganization, AMisnumberedOrMissingRecordStopsTheStep) {
  link6::Work& w = setUp(true, false);
  writeReorganizedTape(true, true);
  link6::DM0601(w, tables().nodes);
  EXPECT_EQ(rcb.status, 1);
  EXPECT_EQ(equationRecords().size(), 2u);
  ASSERT_FALSE(units::listing().lines().empty());
  EXPECT_EQ(units::listing().lines().back(), " COMPUTER WAS EXPECTING RECORD   5,BUT READ RECORD   6IN SR 6-6.");

  setUp(true, false);
  writeReorganizedTape(true);
  Tape& t = units::tape(3);
  for (int k = 0; k < 20; ++k) t.skipRecord();
  t.write(RecordOut().i(21).r(1.0f));  // record 21 short, nothing after it
  t.rewind();
  link6::DM0601(w, tables().nodes);
  EXPECT_EQ(rcb.status, 1);
  EXPECT_EQ(units::listing().lines().back(), " COMPUTER WAS EXPECTING RECORD  21,BUT THE RECORD IS SHORT IN SR 6-6.");

  setUp(false, false);  // an empty tape
  link6::DM0601(w, tables().nodes);
  EXPECT_EQ(rcb.status, 1);
  EXPECT_EQ(units::listing().lines().back(),
            " COMPUTER WAS EXPECTING A RECORD TO PASS OVER BEFORE RECORD   2, BUT THE TAPE ENDS IN SR 6-6.");
}

TEST_F(Reorganization, OptionFivePrintsEveryRecordReadAsItMatches) {
  link6::Work& w = setUp(false, false);
  writeReorganizedTape(false);
  w.IOC(5) = 1;
  link6::DM0601(w, tables().nodes);
  ASSERT_EQ(rcb.status, 0);
  const auto& out = units::listing().lines();
  ASSERT_GE(out.size(), 3u);
  EXPECT_EQ(out[0], "1" + std::string(60, ' ') + "RECORD=  2");
  EXPECT_EQ(out[1], "");
  EXPECT_EQ(out[2].substr(0, 11), "   0.21E+05");  // ZI(1) = 21001
  int records = 0;
  for (const auto& l : out) records += l.rfind("1", 0) == 0 && l.find("RECORD=") != std::string::npos;
  EXPECT_EQ(records, 15);  // 2, 4, 5, 6, 12, 13, 14, 15-20, 21, and 3 again
}
