// The cantilever part of the unit-load tape: the control record's size and
// the place of its identification words, round trips of every record, the
// refusal of counts no reader can hold, a reader built from the
// data-organization link's own item list, and the search for the part
// behind the arch jobs.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/tape.h"
#include "tapes/cantilever_part.h"
#include "tapes/unit_load_tape.h"

using namespace korva;
using namespace korva::ultape;

namespace {

// The index counts from zero. Each call rewinds first, so calls may come in any sequence, but the
// tape is left just behind the record fetched, and a caller that wants to read from the start must
// rewind again. A failed read is reported by EXPECT, because ASSERT cannot be used in a function
// that returns a value.
RecordIn recordAt(Tape& t, size_t index) {
  t.rewind();
  for (size_t k = 0; k < index; ++k) t.skipRecord();
  RecordIn in;
  EXPECT_EQ(t.read(in), TapeRead::Ok);
  return in;
}

// The left abutment constants are positive and the right ones negative, and each grows with its
// index, so a swapped or shifted table shows up in a comparison. The ten identification words must
// all be set, or the control record is not recognized when it is read back.
CantileverControl sampleControl() {
  CantileverControl r;
  r.EC = 5.76e8f;
  for (int k = 1; k <= 60; ++k) r.CABUTL(k) = 1.0e-9f * k;
  for (int k = 1; k <= 55; ++k) r.CABUTR(k) = -2.0e-9f * k;
  r.ianal = 3;
  r.isym = 0;
  r.zmuc = 0.2f;
  r.study.set("S-12");
  r.caseNumber = 4;
  r.problem = 17;
  r.earthquake = 1;
  // These are 28 characters. The name fills 30 on the tape, so a raw reader gets two trailing
  // blanks.
  r.damnam.set("EXAMPLE DOUBLE CURVATURE DAM");
  r.runDate.set("26-DEC-26");
  r.IDCHK.fill(kCantileverIdWord);
  r.wsel = 1320.0f;
  r.mltlds = 2;
  r.rockModulus = 2.88e8f;
  r.rockPoisson = 0.25f;
  r.versionDate.set("02/20/76");
  r.istage = 1;
  r.ucost = 0.05f;
  for (int k = 1; k <= 15; ++k) {
    r.icomm(k) = 100 + k;
    r.comm(k) = 0.5f * k;
  }
  r.itemp2 = 1;
  r.itemp3 = 1;
  r.itemp5 = 0;
  r.tofcon = 1328.0f;
  r.grtel = 1287.0f;
  return r;
}

// Reads the control record item by item as the data-organization link
// lists its items, independent of the writer's struct.
struct Link5Header {
  // Arrays here count from 0 while the writer's tables count from 1, so CABUTL[5] is the writer's
  // CABUTL(6).
  float EC;
  float CABUTL[60];
  int32_t IANAL, ISYM;
  float ZMUC;
  std::string study;
  int32_t caseNumber, problem, ITANG;
  std::string damnam, runDate;
  float CABUTR[55];
  int32_t ICK[10];
  float WSEL;
  int32_t MLTLDS;
  float rockModulus, rockPoisson;
  std::string versionDate;
  int32_t ISTAGE;
  float UCOST;
};

// The sequence of calls is the record layout, so no line can move. The items up to UCOST take 618
// of the 758 bytes; the 140 behind them, namely the comment words and the five closing items, are
// left unread.
Link5Header readAsLink5(RecordIn in) {
  Link5Header h{};
  h.EC = in.r();
  in.reals(h.CABUTL, 5);
  h.IANAL = in.i();
  h.ISYM = in.i();
  h.ZMUC = in.r();
  h.study = in.chars(4);
  h.caseNumber = in.i();
  h.problem = in.i();
  h.ITANG = in.i();
  for (int k = 0; k < 5; ++k) h.damnam += in.chars(6);
  h.runDate = in.chars(12);
  // The items so far end at byte 94. Stepping over two words of four bytes gives 102, and the 55 +
  // 55 reals that follow take 440 bytes, which puts the identification words at 542.
  in.skip(2);
  // The left constants are split on the tape: the first five stand right behind EC, and the other
  // 55 continue here from element 5.
  in.reals(h.CABUTL + 5, 55);
  in.reals(h.CABUTR, 55);
  in.ints(h.ICK, 10);
  h.WSEL = in.r();
  h.MLTLDS = in.i();
  h.rockModulus = in.r();
  h.rockPoisson = in.r();
  h.versionDate = in.chars(12);
  h.ISTAGE = in.i();
  h.UCOST = in.r();
  EXPECT_TRUE(in.ok());
  return h;
}

}  // namespace

// Both figures are fixed by the tape format. Adding, dropping or padding an item in the writer
// moves the identification words or changes the length, and a reader with its own item list would
// then take wrong values.
TEST(CantileverPart, ControlRecordIs758BytesWithTheTen535sAtOffset542) {
  Tape t(4);
  writeCantileverControl(t, sampleControl());
  RecordIn in = recordAt(t, 0);
  EXPECT_EQ(in.size(), static_cast<size_t>(kControlBytes));
  // The identification words follow the character items at a byte offset
  // that is not a multiple of four: read the bytes.
  RecordIn whole = recordAt(t, 0);
  // Taking the whole record as characters makes the string index equal to the byte offset in the
  // record.
  std::string bytes = whole.chars(kControlBytes);
  for (int k = 0; k < 10; ++k) {
    int32_t w;
    std::memcpy(&w, bytes.data() + kControlIdOffset + 4 * k, 4);
    EXPECT_EQ(w, 535) << "word " << k + 1;
  }
  float ec;
  std::memcpy(&ec, bytes.data(), 4);
  EXPECT_EQ(ec, 5.76e8f);
}

// The control record is written through the library's struct and read through the separate list
// above, so an error made alike in the library's writer and reader would still be caught here.
TEST(CantileverPart, TheDataOrganizationLinkReadsTheControlAndLeadRecords) {
  Tape t(4);
  CantileverControl c = sampleControl();
  writeCantileverControl(t, c);
  ASSERT_TRUE(writeCantileverLead(t, CantileverLead{20, 1, 1, 8, 9}));
  ASSERT_TRUE(writeCantileverLead(t, CantileverLead{kClosingLead, 0, 0, 8, 9}));

  Link5Header h = readAsLink5(recordAt(t, 0));
  EXPECT_EQ(h.EC, c.EC);
  // Elements 4 and 5 lie on either side of the split in the left table, and element 59 is its end.
  // Together they show that both pieces landed in the right place.
  EXPECT_EQ(h.CABUTL[4], c.CABUTL(5));
  EXPECT_EQ(h.CABUTL[5], c.CABUTL(6));
  EXPECT_EQ(h.CABUTL[59], c.CABUTL(60));
  EXPECT_EQ(h.CABUTR[54], c.CABUTR(55));
  EXPECT_EQ(h.IANAL, 3);
  EXPECT_EQ(h.ZMUC, 0.2f);
  EXPECT_EQ(h.study, "S-12");
  EXPECT_EQ(h.caseNumber, 4);
  EXPECT_EQ(h.problem, 17);
  // The reader's ITANG is the word the writer files as earthquake.
  EXPECT_EQ(h.ITANG, 1);
  EXPECT_EQ(h.damnam, std::string("EXAMPLE DOUBLE CURVATURE DAM  "));
  int sum = 0;
  for (int w : h.ICK) sum += w;
  // Ten words of 535 add up to 5350.
  EXPECT_EQ(sum, 5350);
  EXPECT_EQ(h.WSEL, 1320.0f);
  EXPECT_EQ(h.MLTLDS, 2);
  EXPECT_EQ(h.rockModulus, 2.88e8f);
  EXPECT_EQ(h.versionDate, std::string("02/20/76    "));
  EXPECT_EQ(h.ISTAGE, 1);
  EXPECT_EQ(h.UCOST, 0.05f);

  RecordIn lead = recordAt(t, 1);
  EXPECT_EQ(lead.size(), 20u);
  int32_t items[5];
  lead.ints(items, 5);
  EXPECT_EQ(items[0], 20);
  EXPECT_EQ(items[3], 8);  // NREAL: the number of arch elevations link 5 counts from 0
  EXPECT_EQ(items[4], 9);  // its "N+1-NAUG"
  EXPECT_EQ(recordAt(t, 2).i(), 99);
}

// Here n and mreal differ on purpose: with equal counts, a record that used one for the other
// would still have the right length.
TEST(CantileverPart, EveryRecordReadsBackAsWritten) {
  Tape t(4);
  const int n = 3, mreal = 5;
  CantileverControl c = sampleControl();
  writeCantileverControl(t, c);
  // The lead record files the number of elevations less one, here 4, and MREAL() adds it back to
  // give 5. Its last word is the count n that the later readers need.
  CantileverLead lead{21, 1, 1, mreal - 1, n};
  ASSERT_TRUE(writeCantileverLead(t, lead));
  CantileverGeometry g;
  ElevationValues* lists[] = {&g.ZI1,   &g.A,    &g.ZLG1, &g.T,   &g.BETA, &g.UTAN,
                              &g.DTANG, &g.ELEV, &g.ZLG2, &g.ZI2, &g.T2,   &g.T3};
  // The hundreds name the list and the units the elevation, so all 60 values differ: ZI1(1) is 1
  // and T3(5), in list 11, is 1105.
  for (int l = 0; l < 12; ++l)
    for (int k = 1; k <= mreal; ++k) (*lists[l])(k) = 100.0f * l + k;
  ASSERT_TRUE(writeCantileverGeometry(t, g, mreal));
  RadialUnitLoads ru;
  TangentialUnitLoads tu;
  // The unit-load tables are square, n by n, and are filled here as one run of 9 entries.
  for (int k = 1; k <= n * n; ++k) {
    ru.TDR(k) = 1.0e-4f * k;
    ru.TM(k) = -1000.0f * k;
    ru.TV(k) = -10.0f * k;
    tu.TDTAN(k) = 2.0e-5f * k;
    tu.TDTST(k) = 3.0e-8f * k;
    tu.TTECC(k) = 4.0e3f * k;
    tu.TH(k) = -5.0f * k;
  }
  ASSERT_TRUE(writeRadialUnitLoads(t, ru, n));
  ASSERT_TRUE(writeTangentialUnitLoads(t, tu, n));
  InitialLoads il;
  for (int k = 1; k <= n; ++k) il.DR(k) = 0.01f * k;
  for (int k = 1; k <= mreal; ++k) {
    il.TW(k) = 1.0e5f * k;
    il.ZMC(k) = -2.0e5f * k;
    il.P(k) = 62.5f * k;
    il.PD(k) = 6.25f * k;
  }
  ASSERT_TRUE(writeInitialLoads(t, il, n, mreal));
  EarthquakeLoads eq;
  for (int k = 1; k <= n; ++k) {
    eq.TDR(k) = 7.0f * k;
    eq.DTAN(k) = 8.0e-6f * k;
  }
  ASSERT_TRUE(writeEarthquakeLoads(t, eq, n));
  AbutmentRecord ab;
  // Eleven single values stand here and four more follow below, which makes the 15 in the record's
  // expected size; BASEM and BASEV add n each.
  ab.ZI = 1.0f, ab.A = 2.0f, ab.ZLG = 3.0f, ab.T = 4.0f, ab.BETA = 5.0f, ab.F = 6.0f, ab.SI = 7.0f;
  ab.UTAN = 8.0f, ab.DTANG = 9.0f, ab.TW = 10.0f, ab.ZMC = 11.0f;
  for (int k = 1; k <= n; ++k) {
    ab.BASEM(k) = 100.0f + k;
    ab.BASEV(k) = 200.0f + k;
  }
  ab.ELEV = 12.0f, ab.S0 = 13.0f, ab.ZI2 = 14.0f, ab.ZLG2 = 15.0f;
  ASSERT_TRUE(writeAbutmentRecord(t, ab, n));
  BaseThrusts bt;
  for (int k = 1; k <= n; ++k) bt.BASEH(k) = 300.0f + k;
  ASSERT_TRUE(writeBaseThrusts(t, bt, n));

  // With n = 3 and mreal = 5 the sizes are 758, 20, 240, 108, 144, 92, 24, 84 and 12 bytes. Behind
  // the lead record they leave room for values only, with no count.
  const size_t sizes[] = {
      758, 20, 4 * 12 * mreal, 4 * 3 * n * n, 4 * 4 * n * n, 4 * (n + 4 * mreal), 4 * 2 * n, 4 * (15 + 2 * n), 4 * n};
  for (size_t k = 0; k < 9; ++k) EXPECT_EQ(recordAt(t, k).size(), sizes[k]) << "record " << k + 1;

  // The size checks left the tape behind the ninth record.
  t.rewind();
  CantileverControl c2;
  ASSERT_EQ(readCantileverControl(t, c2), TapeStatus::Ok);
  EXPECT_EQ(c2.idSum(), 5350);
  EXPECT_EQ(c2.grtel, c.grtel);
  EXPECT_EQ(c2.tofcon, c.tofcon);
  EXPECT_EQ(c2.itemp2, 1);
  EXPECT_EQ(c2.comm(15), c.comm(15));
  EXPECT_EQ(c2.CABUTL(60), c.CABUTL(60));
  CantileverLead l2;
  ASSERT_EQ(readCantileverLead(t, l2), TapeStatus::Ok);
  EXPECT_EQ(l2.number, 21);
  EXPECT_EQ(l2.MREAL(), mreal);
  CantileverGeometry g2;
  // The geometry record does not tell its own length, so the lead record must be read first to
  // supply the count. The same holds for the records that follow.
  ASSERT_EQ(readCantileverGeometry(t, g2, l2.MREAL()), TapeStatus::Ok);
  EXPECT_EQ(g2.ZI1(1), 1.0f);
  EXPECT_EQ(g2.T3(mreal), 1100.0f + mreal);
  RadialUnitLoads ru2;
  ASSERT_EQ(readRadialUnitLoads(t, ru2, l2.c), TapeStatus::Ok);
  EXPECT_EQ(ru2.TV(n * n), ru.TV(n * n));
  TangentialUnitLoads tu2;
  ASSERT_EQ(readTangentialUnitLoads(t, tu2, l2.c), TapeStatus::Ok);
  EXPECT_EQ(tu2.TH(n * n), tu.TH(n * n));
  EXPECT_EQ(tu2.TDTAN(1), tu.TDTAN(1));
  InitialLoads il2;
  ASSERT_EQ(readInitialLoads(t, il2, l2.c, l2.MREAL()), TapeStatus::Ok);
  EXPECT_EQ(il2.DR(n), il.DR(n));
  EXPECT_EQ(il2.PD(mreal), il.PD(mreal));
  EarthquakeLoads eq2;
  ASSERT_EQ(readEarthquakeLoads(t, eq2, l2.c), TapeStatus::Ok);
  EXPECT_EQ(eq2.DTAN(n), eq.DTAN(n));
  AbutmentRecord ab2;
  ASSERT_EQ(readAbutmentRecord(t, ab2, l2.c), TapeStatus::Ok);
  EXPECT_EQ(ab2.BASEV(n), ab.BASEV(n));
  EXPECT_EQ(ab2.ELEV, 12.0f);
  EXPECT_EQ(ab2.ZLG2, 15.0f);
  BaseThrusts bt2;
  ASSERT_EQ(readBaseThrusts(t, bt2, l2.c), TapeStatus::Ok);
  EXPECT_EQ(bt2.BASEH(n), bt.BASEH(n));
  CantileverLead none;
  // Nine records were written, so a tenth read meets the end of the tape, which is reported as
  // Missing and not as Short.
  EXPECT_EQ(readCantileverLead(t, none), TapeStatus::Missing);
}

// A refused write must leave nothing on the tape, which the record count of zero confirms. The
// lead record with 17 is refused because it stands for 18 elevations.
TEST(CantileverPart, CountsNoReaderHoldsAreRefused) {
  Tape t(4);
  CantileverGeometry g;
  RadialUnitLoads ru;
  AbutmentRecord ab;
  EXPECT_FALSE(writeCantileverGeometry(t, g, 18));
  EXPECT_FALSE(writeRadialUnitLoads(t, ru, 14));
  EXPECT_FALSE(writeRadialUnitLoads(t, ru, 0));
  EXPECT_FALSE(writeAbutmentRecord(t, ab, 0));
  EXPECT_FALSE(writeCantileverLead(t, CantileverLead{20, 1, 1, 17, 5}));
  EXPECT_EQ(t.records(), 0u);
  // The closing lead record carries whatever the last cantilever left.
  EXPECT_TRUE(writeCantileverLead(t, CantileverLead{kClosingLead, 1065353216, 0, 0, 1}));
  // A lead record of a cantilever with counts beyond the tables.
  RecordOut bad;
  // Built word by word because the writer would refuse it: 4 stands for 5 elevations, which fit,
  // but 14 is too many for the last count.
  bad.i(22).i(1).i(1).i(4).i(14);
  t.write(bad);
  RecordOut shortLead;
  // Two words make 8 bytes of the 20 a lead record needs.
  shortLead.i(23).i(1);
  t.write(shortLead);
  t.rewind();
  CantileverLead l;
  EXPECT_EQ(readCantileverLead(t, l), TapeStatus::Ok);
  // The refused record is still passed over, since the next read meets the two-word record.
  EXPECT_EQ(readCantileverLead(t, l), TapeStatus::OverLimit);
  EXPECT_EQ(readCantileverLead(t, l), TapeStatus::Short);
  t.rewind();
  // The first record is a lead record of 20 bytes, while the radial loads for n = 2 need 3 x 4
  // reals, or 48 bytes.
  EXPECT_EQ(readRadialUnitLoads(t, ru, 2), TapeStatus::Short);
}

namespace {

// A job of the arch part: its header and, unless skipped, one arch with one
// load and the two trailers.
void writeJob(Tape& t, int32_t problem, bool solved) {
  // A solved job puts six records on the tape and an unsolved one only its header. The expected
  // positions in the search test are built from these two numbers, so a record added here changes
  // them.
  JobHeader h;
  h.ICK414.fill(kJobIdWord);
  h.problem = problem;
  writeJobHeader(t, h);
  if (!solved) return;
  ArchRecord a;
  a.arch = 1;
  a.NLOAD = 1;
  a.NPL = 2;
  EXPECT_TRUE(writeArchRecord(t, a, true));
  writeLoadHeader(t, LoadHeader{3, 0, 1, 0.0f});
  LoadData d;
  EXPECT_TRUE(writeLoadData(t, d, 2, 0, true));
  writeEndOfJob(t, EndOfJob{});
  writeTotals(t, Totals{});
}

}  // namespace

// The search must step over jobs of both lengths and stop in front of the control record, not
// behind it, so that the ordinary reader can follow at once.
TEST(CantileverPart, ThePartIsFoundBehindEveryArchJob) {
  struct Case {
    const char* name;
    std::vector<std::pair<int32_t, bool>> jobs;  // problem, solved
    bool withPart;
    TapeStatus expected;
    size_t position;  // records before the control record
  };
  // The positions add up the jobs' records: 6 + 1 + 6 = 13 for the second case and 6 + 1 = 7 for
  // the third. With no jobs at all the control record is the first on the tape. The position of
  // the Missing case is not compared.
  const Case cases[] = {
      {"one job", {{5, true}}, true, TapeStatus::Ok, 6},
      {"main job, a skipped condition, a solved one", {{5, true}, {9999, false}, {6, true}}, true, TapeStatus::Ok, 13},
      {"a condition skipped as abandoned", {{5, true}, {9898, false}}, true, TapeStatus::Ok, 7},
      {"link 3 without link 4", {}, true, TapeStatus::Ok, 0},
      {"no cantilever part", {{5, true}}, false, TapeStatus::Missing, 0},
  };
  for (const Case& c : cases) {
    Tape t(4);
    for (auto [problem, solved] : c.jobs) writeJob(t, problem, solved);
    if (c.withPart) writeCantileverControl(t, sampleControl());
    t.rewind();
    EXPECT_EQ(findCantileverPart(t), c.expected) << c.name;
    if (c.expected != TapeStatus::Ok) continue;
    EXPECT_EQ(t.position(), c.position) << c.name;
    CantileverControl r;
    EXPECT_EQ(readCantileverControl(t, r), TapeStatus::Ok) << c.name;
    EXPECT_EQ(r.idSum(), 5350) << c.name;
  }
}
