// The terminal record and the run control record: sizes, item places and
// the words carried bit for bit.
#include "tapes/terminal_record.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>

#include "common/node_tables.h"
#include "common/run_control.h"
#include "tape_bytes.h"
#include "test_support.h"

using namespace korva;

namespace {

// Copies the bytes instead of casting the pointer, because the 30-character name leaves later
// items at offsets such as 94 that are not multiples of 4. The caller must make sure that offset +
// 4 lies within b; the tests assert the record size first.
uint32_t wordAt(const std::vector<uint8_t>& b, size_t offset) {
  uint32_t w;
  std::memcpy(&w, b.data() + offset, 4);
  return w;
}

// The engine at program start, then a run control block and node tables
// with a distinct value in every place the record carries.
void fillRunControl(NodeTables& nodes) {
  // This must come first, as it rebuilds the problem tables. They are rebuilt at the same address,
  // so the caller's nodes reference stays valid.
  test::resetEngine();
  rcb.damnam.set("SAMPLE ARCH DAM NUMBER ONE");
  rcb.runDate.set("19-DEC-26");
  rcb.study.set("AB12");
  rcb.caseNumber = 3;
  rcb.problem = 77;
  rcb.versionDate.set("02/20/76");
  rcb.ianal = 3;
  rcb.isym = 0;
  rcb.ec = 5.76e8f;
  rcb.zmuc = 0.2f;
  rcb.rockModulus = 2.88e8f;
  rcb.rockPoisson = 0.25f;
  // Odd bit patterns in the words links 1 and 3 use for reals.
  const uint32_t odd[6] = {0x7FA00001u, 0x80000000u, 0xFFFFFFFFu, 0x00000001u, 0x44A5C000u, 0xC1200000u};
  // Stored as bits, since some of these patterns are NaNs, which a trip through a float could
  // alter and which never compare equal as floats. Others are negative zero and the smallest
  // denormal.
  for (int k = 0; k < 6; ++k) rcb.word(27 + k).bits = odd[k];
  rcb.ucost = 0.5f;
  for (int k = 1; k <= 70; ++k) rcb.mio(k) = k % 10;
  for (int k = 1; k <= 14; ++k) rcb.comm(k) = 8888.0f + (float)k;
  for (int k = 1; k <= 15; ++k) rcb.icomm(k) = 8800 + k;
  // Each of these words holds its own number, so a value found in the record tells which word it
  // came from: 37 at offset 522, and 49 twelve words later at 570.
  for (int m = 37; m <= 49; ++m) rcb.word(m).setI(m);
  runwords::TABUTL = 12.5f;
  runwords::TABUTR = -13.25f;
  runwords::link5Word = 1714;
  // The node tables are filled in storage order, so the value gives the place: element 124 of
  // CABUT is 62.0, and that is CABUT(5,25), 4 + 5 * 24.
  for (int k = 0; k < nodes.NODEA.size(); ++k) nodes.NODEA.data()[k] = k;
  for (int k = 0; k < nodes.NODEC.size(); ++k) nodes.NODEC.data()[k] = -k;
  for (int x = 1; x <= 25; ++x) {
    nodes.MCTL1(x) = 100 + x;
    nodes.MCTL2(x) = 200 + x;
  }
  for (int k = 0; k < nodes.MCTL3.size(); ++k) nodes.MCTL3.data()[k] = 300 + k;
  for (int k = 0; k < nodes.CABUT.size(); ++k) nodes.CABUT.data()[k] = 0.5f * (float)k;
}

std::vector<uint8_t> lastRecordBytes(Tape& t) {
  // The tape must hold at least one record. recordsOf puts the position back where it was, which
  // after a write is the end, so a test rewinds before it reads.
  const std::string s = test::recordsOf(t).back();
  return std::vector<uint8_t>(s.begin(), s.end());
}

}  // namespace

TEST(TerminalRecord, ItemsStandWhereLinkSixReadsThem) {
  NodeTables& nodes = test::problem().nodes;
  fillRunControl(nodes);
  Tape t;
  terminal::writeTerminalRecord(t, terminal::imageOfRunControl(nodes, 1.25f));
  std::vector<uint8_t> b = lastRecordBytes(t);
  ASSERT_EQ(b.size(), (size_t)terminal::kTerminalBytes);
  EXPECT_EQ(wordAt(b, 0), 9595u);
  EXPECT_EQ(std::string((const char*)b.data() + 4, 30), text(rcb.damnam));
  EXPECT_EQ(wordAt(b, 94), 0x7FA00001u);                              // item 14, ITANG: word 27
  EXPECT_EQ(wordAt(b, 102), 0x80000000u);                             // item 16, MLTLDS: word 28
  EXPECT_EQ(wordAt(b, 118), 0xC1200000u);                             // item 20, WSEL: word 32
  EXPECT_EQ(wordAt(b, 122), 1u);                                      // MIO(1)
  // The 70 words of MIO run from 122 and take 280 bytes, which puts the time at 402. The 14 words
  // of COMM and 15 of ICOMM after it lead to 522.
  EXPECT_EQ(std::bit_cast<float>(wordAt(b, 402)), 1.25f);             // item 22, the arch-data time
  EXPECT_EQ(wordAt(b, 522), 37u);                                     // item 25, the record counter
  EXPECT_EQ(wordAt(b, 570), 49u);                                     // item 37, NEQUS
  EXPECT_EQ(wordAt(b, 574 + 4 * 5), 5u);                              // NODEA, first index fastest
  EXPECT_EQ(wordAt(b, 3910 + 8), 1714u);                              // item 45, the combined arch-table size
  EXPECT_EQ(std::bit_cast<float>(wordAt(b, 3922 + 4 * 124)), 62.0f);  // CABUT(5,25)
}

TEST(TerminalRecord, RoundTripRestoresEveryMemberBitForBit) {
  NodeTables& nodes = test::problem().nodes;
  fillRunControl(nodes);
  const terminal::RunControlImage before = terminal::imageOfRunControl(nodes, 2.5f);
  Tape t;
  terminal::writeTerminalRecord(t, before);
  const std::vector<uint8_t> written = lastRecordBytes(t);

  // Into a cleared block: everything comes back but the arch-data time,
  // which link 6 keeps apart.
  test::resetEngine();
  t.rewind();
  terminal::RunControlImage read;
  ASSERT_EQ(terminal::readTerminalRecord(t, read), TapeStatus::Ok);
  EXPECT_EQ(read.archTime, 2.5f);
  // With true the record counter and CABUT are restored too; the run control test below passes
  // false and finds both untouched.
  terminal::restoreRunControl(read, nodes, true);
  Tape again;
  // The time is handed in again because restoring puts it nowhere in the block or the node tables.
  terminal::writeTerminalRecord(again, terminal::imageOfRunControl(nodes, 2.5f));
  // Comparing bytes covers every item the record carries, NaN patterns included. The checks after
  // it look at the live block and tables themselves.
  EXPECT_EQ(lastRecordBytes(again), written);
  EXPECT_EQ(rcb.word(27).bits, 0x7FA00001u);
  EXPECT_EQ((int32_t)runwords::recordCounter, 37);
  EXPECT_EQ(nodes.CABUT(5, 25), 62.0f);
}

TEST(TerminalRecord, RunControlRecordLeavesOutTheCounterAndCabut) {
  NodeTables& nodes = test::problem().nodes;
  fillRunControl(nodes);
  Tape t;
  terminal::writeRunControlRecord(t, terminal::imageOfRunControl(nodes, 0.75f));
  std::vector<uint8_t> b = lastRecordBytes(t);
  ASSERT_EQ(b.size(), (size_t)terminal::kRunControlBytes);
  EXPECT_EQ(wordAt(b, 0), 1u);
  // The terminal record has the counter, 37, at this offset. Here it is left out and the next
  // word, 38, moves up.
  EXPECT_EQ(wordAt(b, 522), 38u);  // NS follows ICOMM directly

  // Marks that differ from what fillRunControl stored, 37 and 0.0, so that a restore which touched
  // either would show.
  runwords::recordCounter = 9595;
  nodes.CABUT(1, 1) = 99.0f;
  t.rewind();
  terminal::RunControlImage read;
  ASSERT_EQ(terminal::readRunControlRecord(t, read), TapeStatus::Ok);
  terminal::restoreRunControl(read, nodes, false);
  EXPECT_EQ((int32_t)runwords::recordCounter, 9595);
  EXPECT_EQ(nodes.CABUT(1, 1), 99.0f);
  EXPECT_EQ((int32_t)runwords::link5Word, 1714);
}

TEST(TerminalRecord, ShortMissingAndForeignRecordsAreRefused) {
  NodeTables& nodes = test::problem().nodes;
  fillRunControl(nodes);
  terminal::RunControlImage m;
  Tape empty;
  EXPECT_EQ(terminal::readTerminalRecord(empty, m), TapeStatus::Missing);

  Tape shortTape;
  // The marker is right, so the length alone causes the refusal.
  shortTape.write(RecordOut().i(9595).chars("NAME"));
  shortTape.rewind();
  EXPECT_EQ(terminal::readTerminalRecord(shortTape, m), TapeStatus::Short);

  Tape runControl;
  terminal::writeRunControlRecord(runControl, terminal::imageOfRunControl(nodes, 0.0f));
  runControl.rewind();
  // This record begins with 1 instead of 9595, yet the answer is Short: the length is judged
  // before the marker.
  EXPECT_EQ(terminal::readTerminalRecord(runControl, m), TapeStatus::Short);  // 44 items are not 46

  Tape other;
  terminal::RunControlImage image = terminal::imageOfRunControl(nodes, 0.0f);
  // Full length with a wrong marker, the one way here to reach Foreign.
  image.marker = 9594;
  terminal::writeTerminalRecord(other, image);
  other.rewind();
  EXPECT_EQ(terminal::readTerminalRecord(other, m), TapeStatus::Foreign);
}
