// The deflection-data file fort.20: records numbered across runs, the end
// record told apart by its length, a fresh start on request, and files that
// are damaged or cannot be written.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "adjust/adjustment_steps.h"
#include "adjust/link7_common.h"
#include "common/fortran_format.h"
#include "common/kept_records.h"
#include "common/run_stop.h"
#include "common/units.h"
#include "test_support.h"

namespace korva::link7 {
namespace {

namespace fs = std::filesystem;

// A folder of its own for the test, the working folder while it lasts.
struct Folder {
  fs::path old = fs::current_path();
  fs::path dir;
  Folder() {
    dir = fs::temp_directory_path() / ("korva_fort20_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::current_path(dir);
  }
  ~Folder() {
    fs::current_path(old);
    fs::remove_all(dir);
  }
};

// One run of link 7 as far as the file goes: its three compared
// adjustments (tangential, twist, final radial), then the end of the run.
std::vector<std::string> run(int32_t mio58) {
  test::resetEngine();
  rcb.problem = 7;
  rcb.damnam.set("ARCH DAM ON THE RIVER");
  rcb.study.set("S12");
  rcb.caseNumber = 3;
  rcb.runDate.set("05-MAR-26");
  rcb.mio(58) = mio58;
  Link7Common c7;
  int32_t count = 0;
  for (int type : {2, 3, 1}) {
    c7.type = type;
    for (int j = 1; j <= 12; ++j)
      for (int s = 1; s <= 27; ++s) c7.ADEFT(s, j) = (float)type + 0.01f * (float)s + (float)j;
    for (int c = 1; c <= 25; ++c)
      for (int r = 1; r <= 13; ++r) c7.CDEFT(r, c) = -(float)type - 0.001f * (float)r;
    ++count;
    DC0715(c7, count);
  }
  EXPECT_EQ(rcb.l3, 20);
  std::vector<std::string> lines = units::listing().lines();
  units::closeRun();
  units::reset();
  return lines;
}

// The file's records, each as its bytes.
std::vector<std::string> records() {
  Tape t(20, "fort.20", true);
  EXPECT_TRUE(t.load());
  std::vector<std::string> out;
  for (RecordIn r; t.read(r) == TapeRead::Ok;) out.push_back(r.chars((int)r.size()));
  return out;
}

int32_t word(const std::string& rec, size_t at) {
  int32_t v;
  std::memcpy(&v, rec.data() + at, 4);
  return v;
}

void expectFile(std::vector<int32_t> numbers, std::vector<int32_t> types) {
  std::vector<std::string> recs = records();
  ASSERT_EQ(recs.size(), numbers.size() + 1);
  for (size_t k = 0; k < numbers.size(); ++k) {
    ASSERT_EQ(recs[k].size(), 2658u);
    EXPECT_EQ(word(recs[k], 0), numbers[k]);
    EXPECT_EQ(word(recs[k], 4), types[k]);
  }
  EXPECT_EQ(recs.back().size(), 4u);
  EXPECT_EQ(word(recs.back(), 0), 99);
}

TEST(DeflectionDataFile, RecordsCollectAcrossRuns) {
  Folder folder;
  std::vector<std::string> lines = run(1);
  expectFile({1, 2, 3}, {2, 3, 1});
  std::vector<std::string> recs = records();
  // The study's words and both tables whole.
  EXPECT_EQ(word(recs[0], 8), 7);
  EXPECT_EQ(recs[0].substr(12, 30), "ARCH DAM ON THE RIVER         ");
  EXPECT_EQ(recs[0].substr(42, 4), "S12 ");
  EXPECT_EQ(word(recs[0], 46), 3);
  EXPECT_EQ(recs[0].substr(50, 12), "05-MAR-26   ");
  float first, last;
  std::memcpy(&first, recs[0].data() + 62, 4);
  std::memcpy(&last, recs[0].data() + 2654, 4);
  EXPECT_EQ(first, 2.0f + 0.01f + 1.0f);
  EXPECT_EQ(last, -2.0f - 0.013f);
  // The notices.
  int notices = 0;
  for (size_t k = 0; k < lines.size(); ++k) {
    if (lines[k] != "          DEFLECTION DATA FOR THIS STUDY") continue;
    ++notices;
    EXPECT_EQ(lines[k + 2],
              "          NAME OF DAM:,ARCH DAM ON THE RIVER           STUDY NUMBER:,S12   CASE NUMBER:,   3  DATE: "
              "05-MAR-26     PROBLEM NUMBER:,   7");
    EXPECT_EQ(lines[k + 3], "          HAS BEEN WRITTEN AS RECORD" + fmt::I(notices, 3));
    EXPECT_EQ(lines[k + 4], "          ADJUSTMENT NUMBER=" + fmt::I(notices == 3 ? 1 : notices + 1, 3));
  }
  EXPECT_EQ(notices, 3);
  // A second run goes on from record 4; MIO(58) of 2 starts anew.
  run(1);
  expectFile({1, 2, 3, 4, 5, 6}, {2, 3, 1, 2, 3, 1});
  run(2);
  expectFile({1, 2, 3}, {2, 3, 1});
}

TEST(DeflectionDataFile, AFileWithoutItsEndRecordAndOneOfManyRecords) {
  Folder folder;
  {
    // Two data records and no end record.
    Tape t(20, "fort.20", true);
    for (int k = 1; k <= 2; ++k) t.write(RecordOut().i(k).i(1).chars(std::string(2650, ' ')));
    ASSERT_TRUE(t.save());
  }
  run(1);
  expectFile({1, 2, 3, 4, 5}, {1, 1, 2, 3, 1});
  {
    // 98 data records: the next are 99 and 100, and a record numbered 99
    // is a data record like the others.
    Tape t(20, "fort.20", true);
    for (int k = 1; k <= 98; ++k) t.write(RecordOut().i(k).i(1).chars(std::string(2650, ' ')));
    t.write(RecordOut().i(kKeptEndWord));
    ASSERT_TRUE(t.save());
  }
  run(1);
  run(1);
  std::vector<std::string> recs = records();
  ASSERT_EQ(recs.size(), 105u);
  for (int k = 0; k < 104; ++k) EXPECT_EQ(word(recs[(size_t)k], 0), k + 1);
}

TEST(DeflectionDataFile, ADamagedFileIsLeftAsItWas) {
  Folder folder;
  {
    std::ofstream f("fort.20", std::ios::binary);
    f << "not a tape";
  }
  try {
    run(1);
    ADD_FAILURE() << "the damaged file was read";
  } catch (const RunStopped& s) {
    EXPECT_EQ(s.message, " JOB TERMINATED. THE TAPE FILE fort.20 IS DAMAGED AND CANNOT BE READ.");
  }
  units::closeRun();
  units::reset();
  EXPECT_EQ(test::readFile("fort.20"), "not a tape");
}

TEST(DeflectionDataFile, AFileThatCannotBeWrittenIsReported) {
  Folder folder;
  fs::create_directory("fort.20.tmp");  // the file is written beside itself first
  try {
    run(1);
    ADD_FAILURE() << "the failed write went unreported";
  } catch (const RunStopped& s) {
    EXPECT_NE(s.message.find(" JOB TERMINATED. THE FILE fort.20 CANNOT BE WRITTEN:"), std::string::npos);
  }
  units::reset();
  EXPECT_FALSE(fs::exists("fort.20"));
}

}  // namespace
}  // namespace korva::link7
