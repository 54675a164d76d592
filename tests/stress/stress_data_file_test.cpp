// The stress-data file: the seven records of a study read back bit for bit
// against link 8's tables, studies appended and started anew, and the
// files the link finds on disk.
#include "stress/stress_data_file.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/kept_records.h"
#include "common/run_stop.h"
#include "stress/stress_driver.h"
#include "stress/stress_state.h"
#include "stress_fixtures.h"
#include "tapes/stress_data_file.h"

namespace korva::link8 {
namespace {

using namespace fixtures;
namespace fs = std::filesystem;

// A whole run of the link with the stress-data file asked for.
void runWithFile(int option) {
  resetAll();
  ProblemTables& t = test::problem();
  applyLayout(t.nodes, twoArches());
  frontEndOptions();
  // The value picks how the file is opened: 1 adds the study behind what is there, 2 starts the
  // file anew.
  rcb.mio(58) = option;
  rcb.problem = 12;
  rcb.damnam.set("MORROW POINT");
  rcb.study.set("T12");
  rcb.runDate.set("27-DEC-26");
  // The layout must be in the node tables first, since the coefficients and then the tapes are
  // built from it; the link reads those tapes when it runs.
  Coefficients k = plausibleDam(t.nodes, t.st);
  writeTapes(t.nodes, t.st, k);
  runStressLink(t);
  // A fatal assertion here leaves only this helper, so the calling test still goes on to its own
  // checks.
  ASSERT_NE(rcb.problem, 9898);
}

// Gives the first matching line of the listing, or an empty string when there is none, so the
// listing must be cleared before a second study's notice is looked for.
std::string notice() {
  for (const std::string& l : units::listing().lines())
    if (l.find("HAS BEEN WRITTEN AS RECORD") != std::string::npos) return l;
  return "";
}

// Compares bytes, not values: 0.0 and -0.0 differ, and equal NaN patterns match. Without n the
// whole table is compared, otherwise its first n elements.
template <class T>
bool same(const T& a, const T& b, int n = T::size()) {
  return std::memcmp(a.data(), b.data(), sizeof(a.data()[0]) * static_cast<size_t>(n)) == 0;
}

TEST(StressDataFile, SevenRecordsReadBackBitForBit) {
  runWithFile(1);
  const NodeTables& nodes = test::problem().nodes;
  const StressTables& st = test::problem().st;
  EXPECT_EQ(rcb.l3, 19);
  Tape& file = units::tape(19);
  // Seven records of the study and the closing record, a single four-byte word holding 99.
  EXPECT_EQ(file.records(), 8u);
  file.rewind();
  sdfile::StressStudy back;
  ASSERT_EQ(sdfile::readStudy(file, back), TapeStatus::Ok);
  RecordIn end;
  ASSERT_EQ(file.read(end), TapeRead::Ok);
  EXPECT_EQ(end.size(), 4u);
  EXPECT_EQ(end.i(), 99);

  EXPECT_EQ(back.position, 1);
  EXPECT_EQ(back.problem, 12);
  EXPECT_EQ(std::string(back.damnam.c, 12), "MORROW POINT");
  EXPECT_EQ(back.n, IDXM1);
  EXPECT_EQ(back.nu, NU);
  EXPECT_TRUE(same(back.NODEA, nodes.NODEA) && same(back.NODEC, nodes.NODEC) && same(back.MCTL1, nodes.MCTL1));
  // The point tables are compared over the points in use only; the study carries that count as its
  // n.
  const int n = IDXM1;
  EXPECT_TRUE(same(back.ELEV, st.ELEV, n) && same(back.TXZD, st.TXZD, n) && same(back.CSPFDS, st.CSPFDS, n) &&
              same(back.TSIC, st.TSIC, n) && same(back.TTM, st.TTM, n) && same(back.ZI, st.ZI, n));
  EXPECT_TRUE(same(back.ASUS, st.ASUS) && same(back.ASPFDS, st.ASPFDS) && same(back.AM, st.AM) &&
              same(back.PSUSP1, st.PSUSP1) && same(back.PSDSP2, st.PSDSP2) && same(back.NMIND, st.NMIND));
  EXPECT_TRUE(same(back.PRINST, st.PRINST) && same(back.IPRNST, st.IPRNST) && same(back.TXYM, st.TXYM) &&
              same(back.CCLD, st.CCLD) && same(back.STN, st.STN) && same(back.CS, st.CS));
  for (int32_t i = IMIN; i <= IMAX; ++i) {
    EXPECT_EQ(back.TRYM(i), st.TRYM(i));
    EXPECT_EQ(back.VDIL(i), st.VDIL(i));
  }
  // Written again from what was read, the records are the same bytes.
  Tape again(0);
  sdfile::writeStudy(again, back);
  // Both tapes stand past the records just read or written, so each goes back to its start before
  // the comparison.
  file.rewind();
  again.rewind();
  for (int k = 1; k <= 7; ++k) {
    RecordIn a, b;
    ASSERT_EQ(file.read(a), TapeRead::Ok);
    ASSERT_EQ(again.read(b), TapeRead::Ok);
    EXPECT_EQ(a.chars(static_cast<int>(a.size())), b.chars(static_cast<int>(b.size()))) << k;
  }
}

TEST(StressDataFile, AppendedStudiesAndAFileStartedAnew) {
  runWithFile(1);
  const NodeTables& nodes = test::problem().nodes;
  const StressTables& st = test::problem().st;
  EXPECT_EQ(notice(), std::string(10, ' ') + "HAS BEEN WRITTEN AS RECORD  1");
  // The step again on the tables the run left, appending as the run did.
  OptionDigits IOC;
  IOC(8) = 1;
  units::listing().clearLines();
  DD0820(IOC, nodes, st);
  // The new study takes the place of the closing record: seven records stand before it, so it
  // begins at record 8.
  EXPECT_EQ(notice(), std::string(10, ' ') + "HAS BEEN WRITTEN AS RECORD  8");
  DD0820(IOC, nodes, st);
  // Three studies of seven records and one closing record, 3 * 7 + 1 = 22.
  EXPECT_EQ(units::tape(19).records(), 22u);
  IOC(8) = 2;
  units::listing().clearLines();
  DD0820(IOC, nodes, st);
  EXPECT_EQ(notice(), std::string(10, ' ') + "HAS BEEN WRITTEN AS RECORD  1");
  EXPECT_EQ(units::tape(19).records(), 8u);
  // A position of 1000 or more prints as three asterisks.
  IOC(8) = 1;
  Tape& file = units::tape(19);
  file.clear();
  // Two words each, so none has the form of the one-word closing record, not even the one for k =
  // 99. The study therefore follows all 1001 and begins at record 1002.
  for (int k = 0; k < 1001; ++k) file.write(RecordOut().i(k).i(0));
  closeKeptFile(file);
  units::listing().clearLines();
  DD0820(IOC, nodes, st);
  EXPECT_EQ(notice(), std::string(10, ' ') + "HAS BEEN WRITTEN AS RECORD***");
  file.rewind();
  sdfile::StressStudy back;
  for (int k = 0; k < 1001; ++k) file.skipRecord();
  // Only the printed notice loses the number; the study's first record holds it in full.
  ASSERT_EQ(sdfile::readRecord(file, 1, back), TapeStatus::Ok);
  EXPECT_EQ(back.position, 1002);
}

// Runs in a folder of its own, where fort.19 is the file on disk.
class StressDataFileOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number keeps test processes running at the same time out of each other's folder.
    dir_ = fs::temp_directory_path() / ("korva_sdfile_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    home_ = fs::current_path();
    fs::current_path(dir_);
  }
  void TearDown() override {
    // The working folder is left before it is removed.
    fs::current_path(home_);
    fs::remove_all(dir_);
  }
  fs::path dir_, home_;
};

TEST_F(StressDataFileOnDisk, ADamagedFileIsRefusedWhenAppendedToAndReplacedWhenStartedAnew) {
  // The stream is a temporary, closed at the end of the statement, so the text is on disk before
  // the run starts.
  std::ofstream("fort.19", std::ios::binary) << "not a tape file";
  std::string message;
  try {
    runWithFile(1);
  } catch (const RunStopped& e) {
    // If nothing is thrown the message stays empty and the comparison below fails.
    message = e.message;
  }
  EXPECT_EQ(message, " JOB TERMINATED. THE TAPE FILE fort.19 IS DAMAGED AND CANNOT BE READ.");
  runWithFile(2);
  // The run's units are closed first, so that the separate tape below loads what reached the disk
  // and not what the run holds in memory.
  units::closeRun();
  Tape back(19, "fort.19", true);
  ASSERT_TRUE(back.load());
  EXPECT_EQ(back.records(), 8u);
}

}  // namespace
}  // namespace korva::link8
