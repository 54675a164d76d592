// Link 5 on small dams written through the tape writers of links 4 and 3:
// the node and control tables, the packing of every table, the records of
// the reorganized-data tape and the terminal record.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/card.h"
#include "common/node_tables.h"
#include "common/run_control.h"
#include "common/units.h"
#include "organize/arch_data.h"
#include "organize/cantilever_data.h"
#include "organize/link5_driver.h"
#include "synthetic_dam.h"
#include "tapes/reorganized_data_tape.h"
#include "tapes/terminal_record.h"
#include "test_support.h"

using namespace korva;

namespace {

const char* kFrontEndCard = "1   5     1     1   11  1     0 000 0   000       2         11111  01";

// The deck copy holding the option card, unit 4 the dam's unit-load tape,
// unit 3 empty; the rest of the engine as an earlier run left it.
void load(const test::SyntheticDam& d, const std::string& card = kFrontEndCard) {
  CardUnit& deck = units::cards(95);
  deck.clear();
  deck.write(Card::fromLine(card, 1));
  deck.write(Card::fromLine("*END", 2));
  deck.rewind();
  units::tape(3).clear();
  units::tape(4).clear();
  test::writeUnitLoadTape(units::tape(4), d);
}

// The same on the engine at program start.
void prepare(const test::SyntheticDam& d, const std::string& card = kFrontEndCard) {
  test::resetEngine();
  load(d, card);
}

// The two-arch dam described as symmetric: its left half and the crown.
test::SyntheticDam symmetricTwoArchDam() {
  test::SyntheticDam half;
  half.isym = 1;
  half.arches = {{3, 0}, {2, 0}};
  half.cantilevers = {{20, 0, 1, 2, 3}, {21, 1, 1, 1, 2}};
  return half;
}

// The records of the reorganized-data tape (unit 3) before the terminal
// record, which carries the run date and the whole run control block.
std::vector<std::string> recordsBeforeTheTerminal() {
  std::vector<std::string> out;
  Tape& t = units::tape(3);
  t.rewind();
  RecordIn r;
  while (t.read(r) == TapeRead::Ok) out.push_back(r.chars((int)r.size()));
  if (!out.empty()) out.pop_back();
  return out;
}

struct Reorganized {
  reorg::CantileverTables r2;
  tapes::SquareTable r3, r4, r10, r11;
  reorg::InitialData r5;
  reorg::BaseReactions r6;
  reorg::TwistTables r7;
  tapes::PointTable r8;
  reorg::EarthquakeData r9;
  tapes::ArchPointTable<3> forces, deflections;
  tapes::HalfArchTable zlt;
  tapes::ArchUnitTable units[18];
  reorg::Stations last;
  terminal::RunControlImage terminal;
};

// Reads unit 3 back whole through the readers, as link 6 does; false at
// the first record that does not read.
bool readBack(Reorganized& x, bool complete) {
  Tape& t = units::tape(3);
  t.rewind();
  const tapes::Counts c = tapes::countsOfRunControl();
  int32_t n = 0;
  using namespace reorg;
  bool ok = readFirstRecord(t, n) == TapeStatus::Ok && readCantileverTables(t, x.r2, c, n) == TapeStatus::Ok &&
            readSquareTable(t, 3, x.r3, c, n) == TapeStatus::Ok &&
            readSquareTable(t, 4, x.r4, c, n) == TapeStatus::Ok && readInitialData(t, x.r5, c, n) == TapeStatus::Ok &&
            readBaseReactions(t, x.r6, c, n) == TapeStatus::Ok;
  if (ok && complete)
    ok = readTwistTables(t, x.r7, c, n) == TapeStatus::Ok && readBaseThrusts(t, x.r8, c, n) == TapeStatus::Ok &&
         readEarthquakeData(t, x.r9, c, n) == TapeStatus::Ok && readSquareTable(t, 10, x.r10, c, n) == TapeStatus::Ok &&
         readSquareTable(t, 11, x.r11, c, n) == TapeStatus::Ok;
  ok = ok && readArchTemperature(t, 12, x.forces, c, n) == TapeStatus::Ok &&
       readArchTemperature(t, 13, x.deflections, c, n) == TapeStatus::Ok &&
       readArchLengths(t, x.zlt, c, n) == TapeStatus::Ok;
  for (int k = 0; ok && k < (complete ? 18 : 6); ++k)
    ok = readArchUnitData(t, 15 + k, x.units[k], c, n) == TapeStatus::Ok;
  ok = ok && readStations(t, stationRecord(complete), x.last, c, n) == TapeStatus::Ok &&
       terminal::readTerminalRecord(t, x.terminal) == TapeStatus::Ok && t.atEnd();
  return ok;
}

// Rewrites record `index` (0 = the first) of t with its first word set to
// `word`.
void setFirstWord(Tape& t, size_t index, int32_t word) {
  std::vector<std::string> records;
  t.rewind();
  RecordIn r;
  while (t.read(r) == TapeRead::Ok) records.push_back(r.chars((int)r.size()));
  std::memcpy(records[index].data(), &word, 4);
  t.clear();
  for (const std::string& b : records) t.write(RecordOut().chars(b));
}

bool listed(const std::string& line) {
  for (const auto& l : units::listing().lines())
    if (l == line) return true;
  return false;
}

}  // namespace

TEST(Organize, TwoArchDamNodeTablesPackingAndRecords) {
  prepare(test::twoArchDam());
  link5::runLink5(test::problem());
  ASSERT_NE(rcb.problem, 9898);
  EXPECT_EQ(rcb.link, 5);
  const NodeTables& n = test::problem().nodes;
  // Indexes 13, 14, 12; points 3 + 2 + 2, squares 9 + 4 + 4.
  EXPECT_EQ((int32_t)runwords::IMIN, 12);
  EXPECT_EQ((int32_t)runwords::IMAX, 14);
  EXPECT_EQ((int32_t)runwords::IDXM1, 7);
  EXPECT_EQ((int32_t)runwords::IDXM2, 17);
  EXPECT_EQ(n.MCTL1(13), 0);
  EXPECT_EQ(n.MCTL1(14), 3);
  EXPECT_EQ(n.MCTL1(12), 5);
  EXPECT_EQ(n.MCTL2(13), 0);
  EXPECT_EQ(n.MCTL2(14), 9);
  EXPECT_EQ(n.MCTL2(12), 13);
  EXPECT_EQ((int32_t)runwords::NEQUS, 4);
  EXPECT_EQ((int32_t)runwords::NU, 5);
  EXPECT_EQ((int32_t)runwords::NS, 3);
  EXPECT_EQ((int32_t)runwords::NOAT, 2);
  EXPECT_EQ((int32_t)runwords::KI, 1);
  EXPECT_EQ((int32_t)runwords::link5Word, 29);
  EXPECT_EQ(n.MCTL3(2, 1), 20);
  EXPECT_EQ(n.NODEC(4, 13), 4);
  EXPECT_EQ(n.NODEA(4, 1, 1), 3);
  EXPECT_EQ(n.NODEA(3, 2, 2), 14);
  EXPECT_EQ(n.NODEA(2, 1, 2), 1);
  EXPECT_EQ((float)runwords::TABUTL, 7.0f);  // the top arch's first left section
  EXPECT_EQ((float)runwords::TABUTR, 8.0f);
  EXPECT_EQ(n.CABUT(1, 13), 0.001f);
  EXPECT_EQ(n.CABUT(1, 14), 0.006f);
  EXPECT_EQ(n.CABUT(5, 12), -0.001f * 5.0f);
  EXPECT_TRUE(listed("  *** WARNING DUMMY READ IN DC0502 ***"));
  EXPECT_TRUE(listed(std::string(120, ' ') + " 99"));
  EXPECT_TRUE(listed("     2           4"));

  static Reorganized x;
  ASSERT_TRUE(readBack(x, true));
  EXPECT_EQ(x.terminal.recordCounter, 33);
  EXPECT_EQ(x.terminal.nequs, 4);
  // Cantilever 21's points 4 and 5; its last two are its adjustment points.
  EXPECT_EQ(x.r2.ZI(4), test::cantileverValue(21, 1, 1));
  EXPECT_EQ(x.r2.PCT(7), test::cantileverValue(19, 12, 2));
  EXPECT_EQ(x.r2.ELEV(3), test::kTopElevation - 2.0f * test::kElevationStep);
  EXPECT_EQ(x.r2.RXRAS(14), test::cantileverValue(21, 27, 1));
  EXPECT_EQ(x.r2.VDIL(12), test::cantileverValue(19, 27, 3));
  EXPECT_EQ(x.r2.VDEL(12), 0.0f);  // no earthquake records
  EXPECT_EQ(x.r3(10), test::cantileverValue(21, 13, 1));
  EXPECT_EQ(x.r5.RDFTIL(4), test::cantileverValue(21, 20, 1));
  EXPECT_EQ(x.r6.RSRRSI(7), test::cantileverValue(19, 29, 2));
  EXPECT_EQ(x.r7.THTWCN(17), test::cantileverValue(19, 19, 4));
  EXPECT_EQ(x.r8(1), test::cantileverValue(20, 30, 1));
  EXPECT_EQ(x.r9.TDFTEQ(1), 0.0f);

  // The top arch (tape arch 2) at the first used position 1686, region
  // 20; the second arch from 1706, region 9. The left unit load at point
  // 1 (the fifth load) in block 0: its left values at k = 1..3, the right
  // half's stations 1 and 2 at k = 5 and 4; the crown's right value is
  // not kept.
  const tapes::ArchUnitTable& radial = x.units[3];  // record 18, radial deflections
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(radial(k, 2), test::archValue(2, 5, 4, false, k)) << k;
  EXPECT_EQ(radial(5, 2), test::archValue(2, 5, 4, true, 1));
  EXPECT_EQ(radial(4, 2), test::archValue(2, 5, 4, true, 2));
  EXPECT_EQ(radial(2 * 5 + 1, 2), test::archValue(2, 9, 4, false, 1));   // the crown load, block 2
  EXPECT_EQ(radial(3 * 5 + 1, 2), test::archValue(2, 2, 4, false, 1));   // the left abutment load, block 3
  EXPECT_EQ(radial(1, 1), test::archValue(2, 7, 4, false, 1));           // right point 1, block 0 of side 1
  EXPECT_EQ(radial(2 * 5 + 1, 1), test::archValue(2, 3, 4, false, 1));   // right abutment load, block 2
  EXPECT_EQ(radial(20 + 1, 2), test::archValue(1, 5, 4, false, 1));      // the second arch
  EXPECT_EQ(x.units[6 + 4](1, 2), test::archValue(2, 12, 5, false, 1));  // tangential pass, record 25
  EXPECT_EQ(x.deflections(1, 1, 1), test::archValue(2, 1, 4, false, 1));
  EXPECT_EQ(x.deflections(5, 3, 1), test::archValue(2, 1, 6, true, 1));
  EXPECT_EQ(x.forces(3, 2, 2), test::archValue(1, 1, 2, true, 1));  // second arch, w = 3
  EXPECT_EQ(x.forces(4, 1, 2), 0.0f);
  EXPECT_EQ(x.zlt(3, 1, 2), 30.0f);
  EXPECT_EQ(x.zlt(2, 2, 1), 12.0f);
  EXPECT_EQ(x.last.TOPSTA(22), 12.0f);
  EXPECT_EQ(x.last.TOPSTA(20), 32.0f);
  EXPECT_EQ(x.last.TOPSTA(18), -12.0f);
  EXPECT_EQ(x.last.TOPSTA(19), -22.0f);
  EXPECT_EQ(x.last.TOPSTA(23), 0.0f);
}

TEST(Organize, FurtherLoadingConditionsLeaveTheMainJobsTape) {
  test::SyntheticDam d = test::twoArchDam();
  prepare(d);
  link5::runLink5(test::problem());
  ASSERT_NE(rcb.problem, 9898);
  const size_t records = units::tape(3).records();
  std::vector<std::string> alone;
  Tape& t = units::tape(3);
  t.rewind();
  RecordIn r;
  while (t.read(r) == TapeRead::Ok) alone.push_back(r.chars((int)r.size()));

  d.furtherJobs = 2;
  prepare(d);
  link5::runLink5(test::problem());
  ASSERT_NE(rcb.problem, 9898);
  ASSERT_EQ(units::tape(3).records(), records);
  Tape& u = units::tape(3);
  u.rewind();
  for (size_t k = 0; k + 1 < records; ++k) {  // the terminal record carries the run date
    ASSERT_EQ(u.read(r), TapeRead::Ok);
    EXPECT_EQ(r.chars((int)r.size()), alone[k]) << "record " << k + 1;
  }
}

TEST(Organize, OptionCardAndTheUnitsItSelects) {
  struct Case {
    const char* what;
    std::string card;
    int32_t io13, io14;
    bool ok;
    int32_t l2, in;
  };
  const Case cases[] = {
      {"the front end's card", kFrontEndCard, 0, 0, true, 3, 95},
      {"blank digits", "1   5", 0, 0, true, 3, 95},
      {"a wrong identifier", "1   4     1", 0, 0, false, 3, 95},
      {"the end of the deck copy", "", 0, 0, false, 3, 95},
      {"multi-case mode", kFrontEndCard, 0, 1, true, 1, 11},
      {"alternate tapes only", kFrontEndCard, 0, 2, true, 1, 95},
      // The mass branch then runs first and finds no geometry tape on unit 3.
      {"dynamic mode", "1   5", 1, 0, false, 3, 95},
  };
  for (const Case& c : cases) {
    prepare(test::twoArchDam(), c.card);
    if (c.card.empty()) units::cards(95).clear();
    rdb.io(13) = c.io13;
    rdb.io(14) = c.io14;
    rdb.recycleUnit = 11;
    if (c.in == 11) {
      units::cards(11).write(Card::fromLine(c.card, 1));
      units::cards(11).rewind();
      units::cards(95).clear();
    }
    if (c.l2 == 1) units::tape(3).clear();
    link5::runLink5(test::problem());
    EXPECT_EQ(rcb.problem == 9898, !c.ok) << c.what;
    EXPECT_EQ(rcb.l2, c.l2) << c.what;
    EXPECT_EQ((int32_t)runwords::IN, c.in) << c.what;
    Tape& out = units::tape(c.l2);
    EXPECT_EQ(out.records(), c.ok ? 34u : 0u) << c.what;
    EXPECT_EQ(listed(std::string(48, ' ') + "TIME IN SECONDS FOR LINK 5"), c.ok && c.card == kFrontEndCard) << c.what;
    if (!c.ok && c.io13 == 0) {
      const std::string id = c.card.empty() ? "    0" : "10004";
      EXPECT_TRUE(listed(" STOP NO 1 LINK 5 MAIN PROGRAM. IOC CARD HAS WRONG FORMAT.  FORMAT=" + id)) << c.what;
    }
    if (c.io13 != 0) {
      EXPECT_EQ(rcb.mio(3), 1);
      EXPECT_EQ(rcb.mio(17), 1);
      EXPECT_TRUE(listed(" THE GEOMETRY TAPE ENDS WHERE THE IDENTIFICATION RECORD SHOULD STAND."));
      EXPECT_TRUE(listed(" THIS ERROR OCCURRED WHILE COMPUTING VALUES FOR THE MASS MATRIX"));
    }
  }
}

TEST(Organize, DamagedUnitLoadTapesAbandonTheProblemWithTheirLine) {
  using test::SyntheticDam;
  // Each case damages the dam it describes or the tape written from it.
  struct Case {
    const char* what;
    void (*dam)(SyntheticDam&);
    void (*tape)(Tape&);
    const char* line;
  };
  const Case cases[] = {
      {"the tape ends before the end of the arch part", nullptr,
       [](Tape& t) {
         for (int k = 0; k < 60; ++k) t.skipRecord();
         t.endfile();
       },
       " THE UNIT-LOAD TAPE ENDS WHERE THE CANTILEVER PART SHOULD STAND."},
      {"no closing lead record", nullptr,
       [](Tape& t) {
         while (t.records() > t.position() + 1) t.skipRecord();
         t.endfile();  // drops the closing lead record
       },
       " THE UNIT-LOAD TAPE ENDS WHERE THE CANTILEVER CONTROL RECORD SHOULD STAND."},
      {"a short geometry record", nullptr,
       [](Tape& t) {
         ultape::findCantileverPart(t);
         t.skipRecord();  // the control record
         t.skipRecord();  // cantilever 20's lead record
         t.write(RecordOut().r(1.0f));
       },
       " THE GEOMETRY RECORD OF CANTILEVER 20 ON THE UNIT-LOAD TAPE IS SHORT."},
      {"a cantilever beyond the tables", [](SyntheticDam& d) { d.cantilevers[1].c = 3; }, nullptr,
       " CANTILEVER 21 HAS  3 ADJUSTMENT POINTS OF  2; LINK 5 TAKES 2 TO 13."},
      {"fewer arch records than arches",
       [](SyntheticDam& d) {
         d.cantilevers = {{20, 0, 1, 3, 4}, {21, 1, 1, 1, 2}, {19, 1, 1, 1, 2}};
       },
       nullptr, " THE ARCH PART HOLDS  2 ARCH RECORDS; THE CROWN CANTILEVER CROSSES  3 ARCHES."},
      {"more arch records than arches",
       [](SyntheticDam& d) {
         d.cantilevers = {{20, 0, 1, 1, 2}, {21, 0, 1, 1, 2}, {19, 0, 1, 1, 2}};
       },
       nullptr,
       " THE RECORD AFTER THE LOADS OF THE TOP ARCH IS NOT THE END OF THE ARCH PART (99999): THE ARCH PART HOLDS MORE "
       "ARCHES THAN THE  1 THAT THE CROWN CANTILEVER CROSSES."},
      {"an arch number outside the arches", nullptr, [](Tape& t) { setFirstWord(t, 1, 3); },
       " ARCH NO.  3 IS OUTSIDE THE  2 ARCHES THAT THE CROWN CANTILEVER CROSSES."},
      {"an arch number twice", nullptr, [](Tape& t) { setFirstWord(t, 1 + 1 + 2 * 17, 1); },
       " ARCH NO.  1 STANDS TWICE ON THE UNIT-LOAD TAPE."},
      {"a half of too many stations", [](SyntheticDam& d) { d.arches[0].nL = 15; }, nullptr,
       " ARCH NO.  2 HAS 15 AND  3 STATIONS A HALF; LINK 5 TAKES 2 TO 14."},
      {"a based cantilever below the lowest arch", [](SyntheticDam& d) { d.cantilevers[0].based = 1; }, nullptr,
       " THE ADJUSTMENT NODES CANNOT BE NUMBERED: CANTILEVER 20 STANDS ON THE ABUTMENT OF ARCH  3, BELOW THE LOWEST "
       "ARCH."},
  };
  for (const Case& c : cases) {
    SyntheticDam d = test::twoArchDam();
    if (c.dam) c.dam(d);
    prepare(d);
    Tape& t = units::tape(4);
    t.rewind();
    if (c.tape) c.tape(t);
    t.rewind();
    link5::runLink5(test::problem());
    ASSERT_EQ(rcb.problem, 9898) << c.what;
    EXPECT_TRUE(listed(c.line)) << c.what << "\n" << units::listing().lines().back();
    Tape& out = units::tape(3);
    out.rewind();
    int32_t word = 0;
    bool whole = false;
    bool terminalFound = false;
    while (out.readFirstWord(word, whole) == TapeRead::Ok) terminalFound = terminalFound || word == 9595;
    EXPECT_FALSE(terminalFound) << c.what;
  }
}

TEST(Organize, CantileverIndexesAroundTheCrown) {
  struct Case {
    const char* what;
    std::vector<int32_t> numbers;  // the adjusted cantilevers in the order of the tape
    std::vector<int32_t> indexes;
  };
  const Case cases[] = {
      {"22 not adjusted", {20, 21, 23, 19, 18}, {13, 14, 15, 12, 11}},
      {"19 the only one below the crown", {20, 21, 19}, {13, 14, 12}},
      {"19 not adjusted", {20, 21, 18, 17}, {13, 14, 12, 11}},
  };
  for (const Case& c : cases) {
    bool right = false;
    int32_t x = 12;
    std::vector<int32_t> got;
    for (int32_t n : c.numbers) got.push_back(x = link5::cantileverIndex(n, x, 13, right));
    EXPECT_EQ(got, c.indexes) << c.what;
  }
  // On a tape: 19 alone below the crown sets IMIN.
  test::SyntheticDam d = test::twoArchDam();
  prepare(d);
  link5::runLink5(test::problem());
  EXPECT_EQ((int32_t)runwords::IMIN, 12);
}

TEST(Organize, SpaceEstimateOfTheArchUnitData) {
  EXPECT_EQ(link5::archSpaceEstimate(12, 0), 1714);
  EXPECT_EQ(link5::archSpaceEstimate(12, 1), 2110);
  EXPECT_EQ(link5::archSpaceEstimate(2, 0), 29);
}

TEST(Organize, SymmetricDamGivesTheSideTwoTablesOfItsUnsymmetricDescription) {
  test::SyntheticDam whole = test::twoArchDam();
  prepare(whole);
  link5::runLink5(test::problem());
  ASSERT_NE(rcb.problem, 9898);
  const NodeTables both = test::problem().nodes;
  static Reorganized unsymmetric;
  ASSERT_TRUE(readBack(unsymmetric, true));

  const test::SyntheticDam half = symmetricTwoArchDam();
  prepare(half);
  link5::runLink5(test::problem());
  ASSERT_NE(rcb.problem, 9898);
  EXPECT_EQ((int32_t)runwords::KI, 2);
  EXPECT_EQ((int32_t)runwords::NEQUS, 3);
  static Reorganized symmetric;
  ASSERT_TRUE(readBack(symmetric, true));
  const NodeTables& n = test::problem().nodes;
  for (int N = 1; N <= 2; ++N) {
    for (int e = 1; e <= 3; ++e) EXPECT_EQ(n.NODEA(e, N, 2), both.NODEA(e, N, 2)) << e << "," << N;
    for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(symmetric.zlt(i, N, 2), unsymmetric.zlt(i, N, 2));
      EXPECT_EQ(symmetric.last.STATN(i, N, 2), unsymmetric.last.STATN(i, N, 2));
    }
    EXPECT_EQ(n.NODEA(1, N, 1), 0);
  }
  for (int x = 13; x <= 14; ++x)
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(n.CABUT(i, x), both.CABUT(i, x));
  EXPECT_EQ(n.CABUT(1, 12), 0.0f);
  EXPECT_EQ(symmetric.last.TOPSTA(22), unsymmetric.last.TOPSTA(22));
  EXPECT_EQ(symmetric.last.TOPSTA(18), 0.0f);
}

// Link 5 run again in the same engine, after a complete run of another
// dam or after a problem it abandoned (at a wrong option card, or midway
// through the arch step with its tables half filled): every record and
// node table it writes is the one it writes on the engine at program
// start. The symmetric dam follows an unsymmetric one, so that a right
// half's station, table or constant left behind would show.
TEST(Organize, ARunAfterAnotherWritesWhatItWritesAlone) {
  const test::SyntheticDam half = symmetricTwoArchDam();
  prepare(half);
  link5::runLink5(test::problem());
  ASSERT_NE(rcb.problem, 9898);
  const std::vector<std::string> alone = recordsBeforeTheTerminal();
  const NodeTables aloneNodes = test::problem().nodes;
  ASSERT_FALSE(alone.empty());

  struct Case {
    const char* what;
    const char* card;     // the first run's option card
    void (*tape)(Tape&);  // damage to its unit-load tape
    bool abandoned;
  };
  const Case cases[] = {
      {"a complete run of the unsymmetric dam", kFrontEndCard, nullptr, false},
      {"a card 1-3 where the option card belongs", "1   3     1111111111", nullptr, true},
      {"an arch number twice in the arch step", kFrontEndCard, [](Tape& t) { setFirstWord(t, 1 + 1 + 2 * 17, 1); },
       true},
  };
  for (const Case& c : cases) {
    prepare(test::twoArchDam(), c.card);
    if (c.tape) {
      Tape& t = units::tape(4);
      c.tape(t);
      t.rewind();
    }
    link5::runLink5(test::problem());
    ASSERT_EQ(rcb.problem == 9898, c.abandoned) << c.what;

    load(half);
    link5::runLink5(test::problem());
    ASSERT_NE(rcb.problem, 9898) << c.what;
    EXPECT_EQ(recordsBeforeTheTerminal(), alone) << c.what;
    EXPECT_EQ(std::memcmp(&test::problem().nodes, &aloneNodes, sizeof aloneNodes), 0) << c.what;
  }
}
