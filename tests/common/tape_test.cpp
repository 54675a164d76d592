// Tapes: record items, positioning over records and end-of-file marks, and
// the kept fort.N files.
#include "common/tape.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <bit>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/run_stop.h"
#include "common/units.h"
#include "test_support.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

RecordOut rec1(int32_t v) { return RecordOut().i(v); }

// Reads the next record's first integer; -1 at an end-of-file mark, -2 at
// the end of the tape.
int32_t next(Tape& t) {
  RecordIn r;
  switch (t.read(r)) {
    case TapeRead::Ok: return r.i();
    case TapeRead::EndOfFile: return -1;
    case TapeRead::EndOfTape: return -2;
  }
  return -3;
}

// Three files: 11 12 | 21 22 | 31
Tape threeFiles() {
  Tape t;
  t.write(rec1(11));
  t.write(rec1(12));
  t.endfile();
  t.write(rec1(21));
  t.write(rec1(22));
  t.endfile();
  t.write(rec1(31));
  t.rewind();
  return t;
}

TEST(TapeRecord, ItemsAreLittleEndianWordsAndCharsUnpadded) {
  int32_t iv[2] = {-2, 258};
  float rv[1] = {-0.25f};
  RecordOut out;
  out.i(1).r(1.5f).chars("ABC").ints(iv, 2).reals(rv, 1);
  const std::vector<uint8_t> expect = {1,    0,    0,    0, 0, 0, 0xC0, 0x3F, 'A', 'B',  'C', 0xFE,
                                       0xFF, 0xFF, 0xFF, 2, 1, 0, 0,    0,    0,   0x80, 0xBE};
  EXPECT_EQ(out.bytes(), expect);

  RecordIn in(out.bytes());
  EXPECT_EQ(in.i(), 1);
  EXPECT_EQ(in.r(), 1.5f);
  EXPECT_EQ(in.chars(3), "ABC");
  int32_t ib[2];
  float rb[1];
  in.ints(ib, 2);
  in.reals(rb, 1);
  EXPECT_EQ(ib[0], -2);
  EXPECT_EQ(ib[1], 258);
  EXPECT_EQ(rb[0], -0.25f);
  EXPECT_TRUE(in.ok());
  EXPECT_EQ(in.wordsLeft(), 0);
}

TEST(TapeRecord, ReaderMayTakeFewerItems) {
  RecordIn in(RecordOut().i(7).i(8).r(2.0f).bytes());
  EXPECT_EQ(in.i(), 7);
  EXPECT_TRUE(in.ok());
  EXPECT_EQ(in.wordsLeft(), 2);
  in.skip(1);
  EXPECT_EQ(in.r(), 2.0f);
  EXPECT_TRUE(in.ok());
}

TEST(TapeRecord, ReadingPastTheEndGivesZerosAndBlanksAndIsShort) {
  RecordIn in(RecordOut().i(5).chars("XY").bytes());
  EXPECT_EQ(in.i(), 5);
  EXPECT_TRUE(in.ok());
  // Two bytes remain: an integer cannot be taken from them.
  EXPECT_EQ(in.i(), 0);
  EXPECT_TRUE(in.isShort());
  EXPECT_EQ(in.r(), 0.0f);
  EXPECT_EQ(in.chars(3), "   ");
  int32_t iv[3] = {9, 9, 9};
  float rv[2] = {9, 9};
  in.ints(iv, 3);
  in.reals(rv, 2);
  EXPECT_EQ(iv[0] | iv[1] | iv[2], 0);
  EXPECT_EQ(rv[0], 0.0f);
  EXPECT_EQ(rv[1], 0.0f);
  EXPECT_FALSE(in.ok());

  // A table partly present: its whole words, then zeros, and short.
  const float two[2] = {1.5f, -2.25f};
  const double one[1] = {0.1};
  RecordIn table(RecordOut().reals(two, 2).doubles(one, 1).chars("XY").bytes());
  float tr[3] = {9, 9, 9};
  table.reals(tr, 3);
  EXPECT_EQ(tr[0], 1.5f);
  EXPECT_EQ(tr[1], -2.25f);
  EXPECT_EQ(tr[2], std::bit_cast<float>((uint32_t)(std::bit_cast<uint64_t>(0.1) & 0xFFFFFFFFu)));
  EXPECT_TRUE(table.ok());
  double td[2] = {9, 9};
  table.doubles(td, 2);
  EXPECT_EQ(td[0], 0.0);
  EXPECT_EQ(td[1], 0.0);
  EXPECT_TRUE(table.isShort());
  RecordIn doubles(RecordOut().doubles(one, 1).bytes());
  double dd[2] = {9, 9};
  doubles.doubles(dd, 2);
  EXPECT_EQ(dd[0], 0.1);
  EXPECT_EQ(dd[1], 0.0);
  EXPECT_TRUE(doubles.isShort());

  // Characters partly present: what is there, then blanks.
  RecordIn part(RecordOut().chars("ABCDE").bytes());
  EXPECT_EQ(part.chars(8), "ABCDE   ");
  EXPECT_TRUE(part.isShort());

  RecordIn skipped(RecordOut().i(1).bytes());
  skipped.skip(2);
  EXPECT_TRUE(skipped.isShort());
  EXPECT_EQ(skipped.wordsLeft(), 0);

  RecordIn empty;
  EXPECT_EQ(empty.i(), 0);
  EXPECT_FALSE(empty.ok());
}

TEST(TapeTest, ReadAtTheEndOfTheTape) {
  Tape t;
  RecordIn r(RecordOut().i(1).bytes());
  EXPECT_EQ(t.read(r), TapeRead::EndOfTape);
  EXPECT_EQ(r.i(), 0);  // the record left behind holds nothing
  EXPECT_FALSE(r.ok());

  t.write(rec1(4));
  t.rewind();
  EXPECT_EQ(next(t), 4);
  EXPECT_EQ(next(t), -2);
  EXPECT_EQ(next(t), -2);
  EXPECT_EQ(t.position(), 1u);
  EXPECT_EQ(t.skipRecord(), TapeRead::EndOfTape);
  EXPECT_EQ(t.position(), 1u);
}

TEST(TapeTest, ReadingGoesOnPastEndOfFileMarks) {
  Tape t = threeFiles();
  std::vector<int32_t> seen;
  for (int k = 0; k < 9; ++k) seen.push_back(next(t));
  EXPECT_EQ(seen, (std::vector<int32_t>{11, 12, -1, 21, 22, -1, 31, -2, -2}));

  t.rewind();
  EXPECT_EQ(t.skipRecord(), TapeRead::Ok);
  EXPECT_EQ(t.skipRecord(), TapeRead::Ok);
  EXPECT_EQ(t.skipRecord(), TapeRead::EndOfFile);
  EXPECT_EQ(next(t), 21);
}

TEST(TapeTest, FirstWordAloneAndWhatItCannotFind) {
  Tape t = threeFiles();
  while (!t.atEnd()) t.skipRecord();
  t.write(RecordOut().chars("AB"));  // shorter than a word
  t.rewind();
  int32_t w = -5;
  bool whole = false;
  EXPECT_EQ(t.readFirstWord(w, whole), TapeRead::Ok);
  EXPECT_EQ(w, 11);
  EXPECT_TRUE(whole);
  EXPECT_EQ(t.readFirstWord(w, whole), TapeRead::Ok);
  EXPECT_EQ(t.readFirstWord(w, whole), TapeRead::EndOfFile);
  EXPECT_FALSE(whole);
  EXPECT_EQ(next(t), 21);  // the mark is passed
  t.skipFile();
  EXPECT_EQ(t.readFirstWord(w, whole), TapeRead::Ok);
  EXPECT_EQ(w, 31);
  EXPECT_EQ(t.readFirstWord(w, whole), TapeRead::Ok);
  EXPECT_EQ(w, 0);
  EXPECT_FALSE(whole);
  EXPECT_EQ(t.readFirstWord(w, whole), TapeRead::EndOfTape);
}

TEST(TapeTest, SkipFilePassesTheNextMark) {
  Tape t = threeFiles();
  t.skipFile();
  EXPECT_EQ(next(t), 21);  // first record of the second file

  t.rewind();
  t.skipFile();
  t.skipFile();
  EXPECT_EQ(next(t), 31);

  // From inside a file, and with no further mark: to the end of the tape.
  t.rewind();
  t.skipRecord();
  t.skipFile();
  EXPECT_EQ(next(t), 21);
  t.skipFile();
  t.skipFile();
  EXPECT_TRUE(t.atEnd());
  t.skipFile();
  EXPECT_EQ(t.position(), t.records());

  // An empty first file: the tape begins with its mark.
  Tape h;
  h.endfile();
  h.write(rec1(5));
  h.rewind();
  h.skipFile();
  EXPECT_EQ(next(h), 5);
}

TEST(TapeTest, BackspaceAfterReadAndAfterMark) {
  Tape t = threeFiles();
  EXPECT_EQ(next(t), 11);
  t.backspace();
  EXPECT_EQ(next(t), 11);
  EXPECT_EQ(next(t), 12);
  EXPECT_EQ(next(t), -1);
  t.backspace();  // back before the mark
  EXPECT_EQ(next(t), -1);
  EXPECT_EQ(next(t), 21);

  t.rewind();
  t.backspace();  // at the start: stays there
  EXPECT_EQ(t.position(), 0u);
  EXPECT_EQ(next(t), 11);

  // Backspace after a write, then write: the last record is replaced.
  Tape w;
  w.write(rec1(1));
  w.write(rec1(2));
  w.backspace();
  w.write(rec1(3));
  w.rewind();
  EXPECT_EQ(next(w), 1);
  EXPECT_EQ(next(w), 3);
  EXPECT_EQ(next(w), -2);
}

TEST(TapeTest, WritingInTheMiddleTruncates) {
  Tape t = threeFiles();
  t.skipFile();
  t.skipRecord();
  t.write(rec1(99));  // replaces 22 and everything after it
  EXPECT_EQ(t.records(), 5u);
  EXPECT_EQ(next(t), -2);
  t.rewind();
  std::vector<int32_t> seen;
  for (int k = 0; k < 6; ++k) seen.push_back(next(t));
  EXPECT_EQ(seen, (std::vector<int32_t>{11, 12, -1, 21, 99, -2}));

  t.rewind();
  t.skipRecord();
  t.endfile();  // a mark truncates the same way
  EXPECT_EQ(t.records(), 2u);
  t.rewind();
  EXPECT_EQ(next(t), 11);
  EXPECT_EQ(next(t), -1);
  EXPECT_EQ(next(t), -2);
}

class TapeFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("korva_tape_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
            std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string file(const char* name) const { return (dir_ / name).string(); }
  static void writeBytes(const std::string& path, const std::vector<uint8_t>& b) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), (std::streamsize)b.size());
  }
  static std::vector<uint8_t> readBytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  }
  fs::path dir_;
};

TEST_F(TapeFile, SaveAndLoadRoundTrip) {
  const std::string path = file("fort.8");
  Tape t(8, path, true);
  t.endfile();
  t.write(RecordOut().chars("CRACK CARD"));
  t.write(RecordOut());  // an empty record is still a record
  t.endfile();
  t.write(RecordOut().i(989898).r(12.5f));
  ASSERT_TRUE(t.save());

  // Layout: count, bytes, count; a mark is -1 twice.
  std::vector<uint8_t> b = readBytes(path);
  ASSERT_EQ(b.size(), 8u + (8 + 10) + 8 + 8 + (8 + 8));
  const std::vector<uint8_t> head = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 10, 0, 0, 0, 'C'};
  EXPECT_TRUE(std::equal(head.begin(), head.end(), b.begin()));

  Tape back(8, path, true);
  back.write(rec1(1));  // load replaces whatever the tape held
  ASSERT_TRUE(back.load());
  EXPECT_EQ(back.records(), 5u);
  EXPECT_EQ(back.position(), 0u);
  RecordIn r;
  EXPECT_EQ(back.read(r), TapeRead::EndOfFile);
  ASSERT_EQ(back.read(r), TapeRead::Ok);
  EXPECT_EQ(r.chars(10), "CRACK CARD");
  ASSERT_EQ(back.read(r), TapeRead::Ok);
  EXPECT_EQ(r.size(), 0u);
  EXPECT_EQ(back.read(r), TapeRead::EndOfFile);
  ASSERT_EQ(back.read(r), TapeRead::Ok);
  EXPECT_EQ(r.i(), 989898);
  EXPECT_EQ(r.r(), 12.5f);
  EXPECT_EQ(back.read(r), TapeRead::EndOfTape);

  // A shorter tape saved over a longer one leaves nothing of the old.
  back.clear();
  back.write(rec1(3));
  ASSERT_TRUE(back.save());
  Tape again(8, path, true);
  ASSERT_TRUE(again.load());
  EXPECT_EQ(again.records(), 1u);
  EXPECT_EQ(next(again), 3);
}

TEST_F(TapeFile, ManyRecordsRoundTrip) {
  const std::string path = file("fort.1");
  Tape t(1, path, true);
  const int n = 60000;
  for (int k = 0; k < n; ++k) {
    t.write(RecordOut().i(k).r((float)k * 0.5f));
    if (k % 1000 == 999) t.endfile();
  }
  ASSERT_TRUE(t.save());
  Tape back(1, path, true);
  ASSERT_TRUE(back.load());
  ASSERT_EQ(back.records(), (size_t)n + n / 1000);
  int k = 0;
  RecordIn r;
  for (TapeRead s; (s = back.read(r)) != TapeRead::EndOfTape;) {
    if (s == TapeRead::EndOfFile) continue;
    ASSERT_EQ(r.i(), k);
    ASSERT_EQ(r.r(), (float)k * 0.5f);
    ++k;
  }
  EXPECT_EQ(k, n);
}

TEST_F(TapeFile, MissingFileIsAnEmptyTapeAndScratchTapesAreNotSaved) {
  Tape t(9, file("fort.9"), true);
  EXPECT_TRUE(t.load());
  EXPECT_EQ(t.records(), 0u);
  EXPECT_TRUE(t.save());  // never written: no file made
  EXPECT_FALSE(fs::exists(file("fort.9")));

  Tape s(4, file("fort.4"), false);
  s.write(rec1(1));
  EXPECT_TRUE(s.save());
  EXPECT_FALSE(fs::exists(file("fort.4")));
}

TEST_F(TapeFile, DamagedFilesAreRefused) {
  auto w = [](std::initializer_list<int32_t> words, std::vector<uint8_t> tail = {}) {
    std::vector<uint8_t> b;
    for (int32_t v : words)
      for (int s = 0; s < 32; s += 8) b.push_back((uint8_t)((uint32_t)v >> s));
    b.insert(b.end(), tail.begin(), tail.end());
    return b;
  };
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"record cut short", w({8, 1})},
      {"trailing count missing", w({4, 1})},
      {"trailing count differs", w({4, 1, 8})},
      {"huge count", w({0x7FFFFFFF, 0, 0})},
      {"negative count", w({-5, -5})},
      {"half a mark", w({-1, 4})},
      {"lone mark word", w({-1})},
      {"stray bytes after a good record", w({4, 7, 4}, {1, 2, 3})},
  };
  for (const Case& c : cases) {
    const std::string path = file("fort.16");
    writeBytes(path, c.bytes);
    Tape t(16, path, true);
    EXPECT_FALSE(t.load()) << c.what;
    EXPECT_TRUE(t.loadFailed()) << c.what;
    EXPECT_EQ(t.records(), 0u) << c.what;
    EXPECT_EQ(t.position(), 0u) << c.what;
    // Never saved back, whatever was written since: the file stays as it was.
    t.write(rec1(5));
    EXPECT_TRUE(t.save()) << c.what;
    EXPECT_EQ(readBytes(path), c.bytes) << c.what;
  }

  // A file that cannot be read as a tape at all.
  fs::create_directories(file("fort.21"));
  Tape d(21, file("fort.21"), true);
  EXPECT_FALSE(d.load());
  EXPECT_TRUE(d.save());
  EXPECT_TRUE(fs::is_directory(file("fort.21")));
}

// Through the unit registry, as a run uses its kept tapes: the damaged
// history tape stops the run and is the same byte for byte after it; a
// tape whose file cannot be written is reported, with the file named.
TEST_F(TapeFile, TheRunThatRefusesADamagedTapeLeavesItAsItWas) {
  const fs::path here = fs::current_path();
  fs::current_path(dir_);
  test::resetEngine();
  const std::vector<uint8_t> damaged = {8, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0};
  writeBytes("fort.8", damaged);
  try {
    units::tape(8);
    ADD_FAILURE() << "a damaged tape was taken";
  } catch (const RunStopped& s) {
    EXPECT_EQ(s.status, 1);
    EXPECT_NE(s.message.find("fort.8 IS DAMAGED"), std::string::npos) << s.message;
  }
  units::tape(9).write(rec1(9));
  units::closeRun();
  EXPECT_EQ(readBytes("fort.8"), damaged);
  EXPECT_EQ(readBytes("fort.9").size(), 12u);  // the good tape is saved

  test::resetEngine();
  fs::create_directory("fort.16.tmp");  // where the save is written first
  units::tape(16).write(rec1(16));
  try {
    units::closeRun();
    ADD_FAILURE() << "a failed save went unreported";
  } catch (const RunStopped& s) {
    EXPECT_EQ(s.status, 2);
    EXPECT_NE(s.message.find("THE FILE fort.16 CANNOT BE WRITTEN: Is a directory"), std::string::npos) << s.message;
  }
  EXPECT_FALSE(fs::exists("fort.16"));
  test::resetEngine();
  fs::current_path(here);
}

}  // namespace
}  // namespace korva
