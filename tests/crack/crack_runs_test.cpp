// Cracking cycles across engine runs: two runs of a deck in one folder, the
// second taking the first one's history and recap files, the stresses of a
// study from the stress reload file.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "crack/reload_bytes.h"
#include "test_support.h"

namespace korva::link10 {
namespace {

// Link 10 alone on the master card; card 1-10 with the reload (11), the
// cracking cycle (1) and its cycle card (12), the entering table (13), the
// punch copies (14), the recap of arch 1 (15) and the summaries (2, 16).
std::string deck(int32_t cycle) {
  return "MASTERIO  000000001\n"
         "1  10     11        111111\n" +
         std::string("    ") + std::to_string(cycle) +
         "    0    0    0      50.0       5.0       1.0    0\n"
         "*ENDFILE\n";
}

std::vector<std::string> linesBetween(const std::string& listing, const std::string& from, size_t count) {
  const std::vector<std::string> lines = test::splitLines(listing);
  for (size_t k = 0; k < lines.size(); ++k)
    if (lines[k].find(from) != std::string::npos)
      return std::vector<std::string>(lines.begin() + static_cast<long>(k) + 1,
                                      lines.begin() + static_cast<long>(std::min(lines.size(), k + 1 + count)));
  return {};
}

// The byte counts of the records of a fort.N tape file, -1 for a mark.
std::vector<int32_t> recordSizes(const std::string& file) {
  std::vector<int32_t> v;
  for (size_t at = 0; at + 4 <= file.size();) {
    int32_t n = 0;
    std::memcpy(&n, file.data() + at, 4);
    v.push_back(n);
    at += 8 + static_cast<size_t>(n > 0 ? n : 0);
  }
  return v;
}

TEST(CrackRuns, TheSecondRunTakesTheFirstRunsHistory) {
  // The crown's second point (900 ft) in tension upstream, 200 psi.
  const std::string reloadFile = studyRecord(1, 11, 4, 200.0f).framed();
  const test::EngineRun first = test::runEngine(deck(1), "DAM", nullptr, "", {{"fort.1", reloadFile}});
  ASSERT_EQ(first.status, 0) << first.listing;
  EXPECT_NE(first.listing.find("CRACK LOCATIONS AND DEPTHS RESULTING FROM CYCLE  1 STRESSES"), std::string::npos);
  EXPECT_NE(first.listing.find("NEWPOINT"), std::string::npos);
  ASSERT_TRUE(first.files.count("fort.8"));
  ASSERT_TRUE(first.files.count("fort.16"));
  ASSERT_TRUE(first.files.count("fort.7"));

  const test::EngineRun second = test::runEngine(
      deck(2), "DAM", nullptr, "",
      {{"fort.1", reloadFile}, {"fort.8", first.files.at("fort.8")}, {"fort.16", first.files.at("fort.16")}});
  ASSERT_EQ(second.status, 0) << second.listing;
  EXPECT_NE(second.listing.find("UPON ENTERING LINK 10 ON CYCLE  2"), std::string::npos);
  // Cycle 1 listed its own cycle under NOW, slot 2; cycle 2 lists it under
  // LAST, slot 2 again: the last four columns of every row alike.
  const auto now = linesBetween(first.listing, "UPON ENTERING LINK 10 ON CYCLE  1", 10);
  const auto last = linesBetween(second.listing, "UPON ENTERING LINK 10 ON CYCLE  2", 10);
  ASSERT_EQ(now.size(), 10u);
  ASSERT_EQ(last.size(), 10u);
  EXPECT_EQ(now[1].substr(50, 4), "LAST");
  EXPECT_EQ(now[1].substr(92, 4), "NOW ");
  EXPECT_EQ(last[1].substr(50, 4), "NOW ");
  EXPECT_EQ(last[1].substr(92, 4), "LAST");
  for (size_t k = 3; k < 10; ++k) {
    SCOPED_TRACE(now[k]);
    ASSERT_GE(now[k].size(), 69u);
    EXPECT_EQ(last[k].substr(0, 29), now[k].substr(0, 29));
    EXPECT_EQ(last[k].substr(69), now[k].substr(69));
  }
  // The recap file: the records of both cycles, then the end record.
  const int32_t n = 7, recapBytes = 4 * (13 + 4 * n);
  EXPECT_EQ(recordSizes(second.files.at("fort.16")), (std::vector<int32_t>{recapBytes, recapBytes, 4}));
  // The history of cycle 2 on fort.9: its record (the cycle, the depths,
  // the stresses, the uncracked dam's deflection) and the end-of-file mark.
  EXPECT_EQ(recordSizes(second.files.at("fort.9")), (std::vector<int32_t>{4 * (2 + 6 * n), -1}));
  // The punch copies: each run's cards with its cycle in columns 79-80.
  for (const auto* run : {&first, &second}) {
    const auto cards = test::splitLines(run->files.at("fort.7"));
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0].substr(0, 20), "19  3   20   900.000");
    EXPECT_EQ(cards[0].substr(78), run == &first ? " 1" : " 2");
  }
}

}  // namespace
}  // namespace korva::link10
