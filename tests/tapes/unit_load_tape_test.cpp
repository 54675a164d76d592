// The arch part of the unit-load tape: record sizes and layouts as the
// cantilever and data-organization links read them, round trips, refusals
// and the search for the end of the arch part.
#include <gtest/gtest.h>

#include <cstring>

#include "common/tape.h"
#include "tapes/unit_load_tape.h"

using namespace korva;
using namespace korva::ultape;

namespace {

// The bytes of the record at position index (0-based).
std::vector<uint8_t> rawRecord(Tape& t, size_t index) {
  // The position is kept as a count of records and restored by rewinding and skipping that many,
  // so a test can look at the bytes between its own writes and reads.
  size_t keep = t.position();
  t.rewind();
  for (size_t k = 0; k < index; ++k) t.skipRecord();
  RecordIn in;
  EXPECT_EQ(t.read(in), TapeRead::Ok);
  std::vector<uint8_t> b(in.size());
  // Each call of chars(1) takes the next byte of the record, while size() stays the full length.
  for (size_t k = 0; k < in.size(); ++k) b[k] = (uint8_t)in.chars(1)[0];
  t.rewind();
  for (size_t k = 0; k < keep; ++k) t.skipRecord();
  return b;
}

int32_t wordAt(const std::vector<uint8_t>& b, size_t offset) {
  int32_t v;
  // Offsets after the 30-character name, such as 94, are not multiples of 4, so the bytes are
  // copied out. The caller keeps offset + 4 within b.
  std::memcpy(&v, b.data() + offset, 4);
  return v;
}

ArchRecord sampleArch(int32_t npl, int32_t npr) {
  ArchRecord a;
  a.arch = 3;
  a.elevation = 1123.0f;
  a.NLOAD = 7;
  a.IVERTL = 1;
  a.NPL = npl;
  a.IVERTR = 0;
  a.NPR = npr;
  // The tables are filled to their full length whatever npl and npr say, so a test can ask for
  // counts of 0 or 20. Left and right stations have opposite signs, which would expose a swap of
  // the halves.
  for (int k = 1; k <= kMaxPoints; ++k) {
    a.STATNL(k) = 10.0f * k;
    a.ZLROL(k) = 0.5f * k;
    a.SECTL(k) = 20.0f + k;
    a.STATNR(k) = -10.0f * k;
    a.ZLROR(k) = 0.25f * k;
    a.SECT(k) = 30.0f + k;
  }
  a.KWEDL = 2;
  a.ALFAL = 0.1f;
  a.ANGWL = 0.3f;
  a.ARLSTL = 0.7f;
  a.KWEDR = 1;
  a.ALFAR = 0.2f;
  a.ANGWR = 0.4f;
  a.ARLSTR = 0.8f;
  return a;
}

}  // namespace

TEST(UnitLoadTape, JobHeaderIs266BytesWithTheArchCountAtOffset94) {
  Tape t(4);
  JobHeader h;
  h.ICK414.fill(kJobIdWord);
  h.problem = 12;
  h.damnam.set("EXAMPLE DOUBLE CURVATURE DAM");
  h.study.set("AB");
  h.caseNumber = 3;
  h.runDate.set("21-DEC-26");
  h.noat = 8;
  h.grtel = 1328.0f;
  h.ianal = 3;
  h.isym = 0;
  h.versionDate.set("02/20/76");
  h.wsel = 1320.0f;
  h.tofcon = 1328.0f;
  h.istage = 1;
  h.mltlds = 2;
  h.ucost = 0.5f;
  h.trouble = 4;
  for (int k = 1; k <= 15; ++k) {
    h.icomm(k) = 100 + k;
    h.comm(k) = 0.5f * k;
  }
  writeJobHeader(t, h);

  std::vector<uint8_t> b = rawRecord(t, 0);
  ASSERT_EQ(b.size(), (size_t)kJobHeaderBytes);
  // Ten identification words, the problem number, 30 characters of name, 4 of study, the case
  // number and 12 of run date come first: 40 + 4 + 30 + 4 + 4 + 12 = 94.
  EXPECT_EQ(wordAt(b, 94), 8);
  // Text items are filled up with blanks: the name has 28 characters and its field 30.
  EXPECT_EQ(std::string((const char*)b.data() + 44, 30), "EXAMPLE DOUBLE CURVATURE DAM  ");

  t.rewind();
  JobHeader r;
  ASSERT_EQ(readJobHeader(t, r), TapeStatus::Ok);
  EXPECT_EQ(r.idSum(), kJobIdSum);
  EXPECT_EQ(r.problem, 12);
  EXPECT_EQ(r.noat, 8);
  EXPECT_EQ(r.grtel, 1328.0f);
  EXPECT_EQ(r.ianal, 3);
  EXPECT_EQ(std::string(r.versionDate.c, 12), "02/20/76    ");
  EXPECT_EQ(r.wsel, 1320.0f);
  EXPECT_EQ(r.istage, 1);
  EXPECT_EQ(r.mltlds, 2);
  EXPECT_EQ(r.trouble, 4);
  EXPECT_EQ(r.icomm(15), 115);
  EXPECT_EQ(r.comm(15), 7.5f);
}

// The byte offsets of the table in docs/formats.md, which the cantilever
// and data-organization links are written against.
TEST(UnitLoadTape, HeaderAndTrailersStandAtTheirDocumentedOffsets) {
  auto realAt = [](const std::vector<uint8_t>& b, size_t offset) {
    float v;
    std::memcpy(&v, b.data() + offset, 4);
    return v;
  };
  auto text = [](const std::vector<uint8_t>& b, size_t offset, size_t n) {
    return std::string((const char*)b.data() + offset, n);
  };
  Tape t(4);
  JobHeader h;
  h.ICK414.fill(kJobIdWord);
  h.problem = 41;
  h.damnam.set("DAM NAME");
  h.study.set("ST");
  h.caseNumber = 5;
  h.runDate.set("01-JAN-27");
  h.noat = 9;
  // The reals in this test, such as 1300.5 and 0.125, are exact in binary, so they can be compared
  // for equality after the trip.
  h.grtel = 1300.5f;
  h.ianal = 2;
  h.isym = 1;
  h.versionDate.set("02/20/76");
  h.wsel = 1290.25f;
  h.tofcon = 1310.75f;
  h.istage = 3;
  h.mltlds = 4;
  h.ucost = 0.125f;
  h.trouble = 6;
  for (int k = 1; k <= 15; ++k) {
    h.icomm(k) = 200 + k;
    h.comm(k) = 0.25f * k;
  }
  writeJobHeader(t, h);
  EndOfJob e;
  e.ianal = 2;
  e.iside = 0;
  e.wsel = 1290.25f;
  writeEndOfJob(t, e);
  Totals s;
  s.loads = 77;
  s.executeTime = 1.5f;
  s.itemp2 = 1;
  s.itemp3 = 2;
  s.itemp5 = 3;
  s.trouble = 6;
  for (int k = 1; k <= kTotalsSlots; ++k) {
    s.STL02(k) = 10.0f + k;
    s.STL03(k) = -1.0f * k;
  }
  s.commCount = 8889;
  s.clockWord = 2.5f;
  writeTotals(t, s);

  std::vector<uint8_t> b = rawRecord(t, 0);
  ASSERT_EQ(b.size(), 266u);
  for (int k = 0; k < 10; ++k) EXPECT_EQ(wordAt(b, 4 * (size_t)k), 545);
  EXPECT_EQ(wordAt(b, 40), 41);
  EXPECT_EQ(text(b, 44, 30), "DAM NAME                      ");
  EXPECT_EQ(text(b, 74, 4), "ST  ");
  EXPECT_EQ(wordAt(b, 78), 5);
  EXPECT_EQ(text(b, 82, 12), "01-JAN-27   ");
  EXPECT_EQ(wordAt(b, 94), 9);
  EXPECT_EQ(realAt(b, 98), 1300.5f);
  EXPECT_EQ(wordAt(b, 102), 2);
  EXPECT_EQ(wordAt(b, 106), 1);
  EXPECT_EQ(text(b, 110, 12), "02/20/76    ");
  EXPECT_EQ(realAt(b, 122), 1290.25f);
  EXPECT_EQ(realAt(b, 126), 1310.75f);
  EXPECT_EQ(wordAt(b, 130), 3);
  EXPECT_EQ(wordAt(b, 134), 4);
  EXPECT_EQ(realAt(b, 138), 0.125f);
  EXPECT_EQ(wordAt(b, 142), 6);
  for (int k = 1; k <= 15; ++k) {
    // k starts at 1, so the first integer stands at 146, right after the trouble word, and the
    // first real at 206. The last real ends at 266, the size of the record.
    EXPECT_EQ(wordAt(b, 142 + 4 * (size_t)k), 200 + k);
    EXPECT_EQ(realAt(b, 202 + 4 * (size_t)k), 0.25f * (float)k);
  }

  // One tape holds the three records, so the index gives the order of writing: header 0,
  // end-of-job trailer 1, totals 2.
  std::vector<uint8_t> end = rawRecord(t, 1);
  ASSERT_EQ(end.size(), 16u);
  EXPECT_EQ(wordAt(end, 0), 99999);
  EXPECT_EQ(wordAt(end, 4), 2);
  EXPECT_EQ(wordAt(end, 8), 0);
  EXPECT_EQ(realAt(end, 12), 1290.25f);

  std::vector<uint8_t> tot = rawRecord(t, 2);
  ASSERT_EQ(tot.size(), 160u);
  EXPECT_EQ(wordAt(tot, 0), 77);
  EXPECT_EQ(realAt(tot, 4), 1.5f);
  EXPECT_EQ(wordAt(tot, 8), 1);
  EXPECT_EQ(wordAt(tot, 12), 2);
  EXPECT_EQ(wordAt(tot, 16), 3);
  EXPECT_EQ(wordAt(tot, 20), 6);
  for (int k = 1; k <= kTotalsSlots; ++k) {
    // Six words come first, so the 16 slots of STL02 begin at 24 and those of STL03 at 88. The two
    // closing words follow at 152 and 156.
    EXPECT_EQ(realAt(tot, 20 + 4 * (size_t)k), 10.0f + (float)k);
    EXPECT_EQ(realAt(tot, 84 + 4 * (size_t)k), -1.0f * (float)k);
  }
  EXPECT_EQ(wordAt(tot, 152), 8889);
  EXPECT_EQ(realAt(tot, 156), 2.5f);
}

TEST(UnitLoadTape, ArchRecordLayoutsFollowTheSymmetrySwitch) {
  struct Case {
    bool symmetric;
    int32_t npl, npr;
    size_t words;
  };
  // A symmetric record has nine words besides the three left tables: five in front and four for
  // the left wedge. The other layout adds IVERTR, NPR and four words for the right wedge, fifteen
  // in all. With 9 and 8 points that is 27 + 24 + 15 = 66 words.
  for (const Case& c : {Case{true, 9, 0, 3 * 9 + 9}, Case{false, 9, 8, 3 * 9 + 3 * 8 + 15},
                        Case{false, 19, 19, 3 * 19 + 3 * 19 + 15}, Case{true, 1, 0, 12}}) {
    Tape t(4);
    ArchRecord a = sampleArch(c.npl, c.npr);
    ASSERT_TRUE(writeArchRecord(t, a, c.symmetric));
    std::vector<uint8_t> b = rawRecord(t, 0);
    ASSERT_EQ(b.size(), 4 * c.words) << c.npl << " " << c.npr;
    // The wedge words close the record: KWEDL 12 (or 4) words from the end.
    EXPECT_EQ(wordAt(b, b.size() - (c.symmetric ? 16 : 32)), 2);

    t.rewind();
    ArchRecord r;
    ASSERT_EQ(readArchRecord(t, r, c.symmetric), TapeStatus::Ok);
    EXPECT_EQ(r.arch, 3);
    EXPECT_EQ(r.NLOAD, 7);
    EXPECT_EQ(r.NPL, c.npl);
    // The last point of each table is checked, as a reader that took a wrong count would go astray
    // there first.
    EXPECT_EQ(r.STATNL(c.npl), 10.0f * c.npl);
    EXPECT_EQ(r.SECTL(c.npl), 20.0f + c.npl);
    EXPECT_EQ(r.KWEDL, 2);
    EXPECT_EQ(r.ARLSTL, 0.7f);
    if (!c.symmetric) {
      EXPECT_EQ(r.NPR, c.npr);
      EXPECT_EQ(r.STATNR(c.npr), -10.0f * c.npr);
      EXPECT_EQ(r.SECT(c.npr), 30.0f + c.npr);
      EXPECT_EQ(r.KWEDR, 1);
      EXPECT_EQ(r.ANGWR, 0.4f);
      EXPECT_EQ(r.ARLSTR, 0.8f);
    }
  }
}

TEST(UnitLoadTape, PointCountsOutsideTheTablesAreRefused) {
  Tape t(4);
  LoadData d;
  // A half may have 1 to 19 points: 19 is written in the test above, while 20 and 0 are refused.
  EXPECT_FALSE(writeArchRecord(t, sampleArch(20, 5), false));
  EXPECT_FALSE(writeArchRecord(t, sampleArch(0, 5), true));
  EXPECT_FALSE(writeArchRecord(t, sampleArch(5, 20), false));
  // A right half of no points is refused when the dam is not symmetric.
  EXPECT_FALSE(writeLoadData(t, d, 5, 0, false));
  EXPECT_FALSE(writeLoadData(t, d, 20, 0, true));
  // The refusals come before anything is written, so no partial record is left on the tape.
  EXPECT_EQ(t.records(), 0u);
  // A symmetric dam has no right half to count.
  EXPECT_TRUE(writeArchRecord(t, sampleArch(5, 0), true));

  // A record that claims more points than the tables hold is not read.
  Tape bad(4);
  RecordOut rec;
  // Arch number, elevation, NLOAD, IVERTL and then NPL, claimed as 25. The tables themselves are
  // missing, yet the answer is OverLimit and not Short, so the count is judged before the rest is
  // read.
  rec.i(1).r(1000.0f).i(3).i(0).i(25);
  bad.write(rec);
  bad.rewind();
  ArchRecord a;
  EXPECT_EQ(readArchRecord(bad, a, true), TapeStatus::OverLimit);
  bad.rewind();
  // A load data record holds no point counts; the caller passes those of its arch record, and the
  // reader checks them against the tables as well.
  EXPECT_EQ(readLoadData(bad, d, 25, 0, true), TapeStatus::OverLimit);
}

TEST(UnitLoadTape, LoadRecordsCarrySixArraysPerHalf) {
  for (bool symmetric : {true, false}) {
    Tape t(4);
    LoadHeader h{1, 23, 2, 145.5f};
    writeLoadHeader(t, h);
    LoadData d;
    for (int k = 1; k <= kMaxPoints; ++k) {
      d.ZML(k) = 1.0f * k;
      d.D1L(k) = -1.0f * k;
      d.ZMR(k) = 100.0f + k;
      d.D1R(k) = -100.0f - k;
    }
    ASSERT_TRUE(writeLoadData(t, d, 6, 4, symmetric));
    EXPECT_EQ(rawRecord(t, 0).size(), 16u);
    std::vector<uint8_t> b = rawRecord(t, 1);
    // Six arrays of 6 points are 144 bytes. The right half adds six arrays of 4 points, 96 more.
    ASSERT_EQ(b.size(), symmetric ? 4u * 6 * 6 : 4u * (6 * 6 + 6 * 4));
    // D1L, the last left array, ends the left half's part.
    float last;
    std::memcpy(&last, b.data() + 4 * (6 * 6 - 1), 4);
    EXPECT_EQ(last, -6.0f);

    t.rewind();
    LoadHeader rh;
    ASSERT_EQ(readLoadHeader(t, rh), TapeStatus::Ok);
    EXPECT_EQ(rh.LC, 1);
    EXPECT_EQ(rh.LN, 23);
    EXPECT_EQ(rh.LT, 2);
    EXPECT_EQ(rh.LSTAT, 145.5f);
    LoadData r;
    ASSERT_EQ(readLoadData(t, r, 6, 4, symmetric), TapeStatus::Ok);
    EXPECT_EQ(r.ZML(6), 6.0f);
    EXPECT_EQ(r.D1L(1), -1.0f);
    if (!symmetric) {
      EXPECT_EQ(r.ZMR(4), 104.0f);
      EXPECT_EQ(r.D1R(4), -104.0f);
      // d held 105 here, but with 4 points on the right the fifth was never written, so the fresh
      // table keeps its zero.
      EXPECT_EQ(r.ZMR(5), 0.0f);
    }
  }
}

TEST(UnitLoadTape, ReadersReportMissingShortAndForeignRecords) {
  Tape t(4);
  JobHeader h;
  EXPECT_EQ(readJobHeader(t, h), TapeStatus::Missing);
  RecordOut shortRec;
  // The marker of an end-of-job trailer with one more word: 8 bytes, where the trailer takes 16
  // and the totals 160.
  shortRec.i(99999).i(3);
  t.write(shortRec);
  t.rewind();
  EndOfJob e;
  EXPECT_EQ(readEndOfJob(t, e), TapeStatus::Short);
  t.rewind();
  Totals s;
  EXPECT_EQ(readTotals(t, s), TapeStatus::Short);

  // A load header where the end-of-job trailer should stand, and a job
  // header of the cantilever part (535s) where an arch job's should.
  Tape f(4);
  // A load header has 16 bytes like the trailer, so the length cannot tell them apart; the missing
  // 99999 in the first word does.
  writeLoadHeader(f, LoadHeader{1, 21, 1, 10.0f});
  JobHeader cantilever;
  cantilever.ICK414.fill(535);
  writeJobHeader(f, cantilever);
  f.rewind();
  EXPECT_EQ(readEndOfJob(f, e), TapeStatus::Foreign);
  // No rewind stands between the two reads: a record refused as Foreign has still been passed
  // over, and the next read gets the one after it.
  EXPECT_EQ(readJobHeader(f, h), TapeStatus::Foreign);
  EXPECT_EQ(h.idSum(), kCantileverIdSum);  // read whole all the same
}

TEST(UnitLoadTape, TheCantileverPartBeginsAfterTheFirstJobsTotals) {
  Tape t(4);
  for (int job = 1; job <= 2; ++job) {
    JobHeader h;
    h.ICK414.fill(kJobIdWord);
    writeJobHeader(t, h);
    ArchRecord a = sampleArch(3, 3);
    a.NLOAD = 1;
    ASSERT_TRUE(writeArchRecord(t, a, false));
    // One load, to agree with the NLOAD of 1 set in the arch record above.
    writeLoadHeader(t, LoadHeader{3, -1, 1, 0.0f});
    LoadData d;
    // A moment whose bit pattern is not the trailer's marker.
    d.ZML(1) = 1.4e-40f;
    ASSERT_TRUE(writeLoadData(t, d, 3, 3, false));
    EndOfJob e;
    e.ianal = 3;
    e.wsel = 1320.0f;
    writeEndOfJob(t, e);
    Totals s;
    // The job number serves as the load count, so the totals handed back tell which job they came
    // from.
    s.loads = job;
    s.executeTime = 1.5f;
    s.trouble = 0;
    for (int k = 1; k <= kTotalsSlots; ++k) s.STL02(k) = 0.5f * k;
    s.commCount = 9;
    writeTotals(t, s);
  }
  // Each job writes six records: job header, arch, load header, load data, end of job and totals.
  // Index 5 is therefore the first job's totals.
  EXPECT_EQ(rawRecord(t, 5).size(), 160u);

  t.rewind();
  Totals s;
  ASSERT_EQ(skipToCantileverPart(t, s), TapeStatus::Ok);
  EXPECT_EQ(s.loads, 1);
  EXPECT_EQ(s.STL02(16), 8.0f);
  EXPECT_EQ(s.commCount, 9);
  // The tape is left just behind those totals, so the next record read is the header of the second
  // job.
  EXPECT_EQ(t.position(), 6u);
  int32_t first = 0;
  ASSERT_EQ(readFirstWord(t, first), TapeStatus::Ok);
  EXPECT_EQ(first, kJobIdWord);

  Tape empty(4);
  EXPECT_EQ(skipToCantileverPart(empty, s), TapeStatus::Missing);
}
