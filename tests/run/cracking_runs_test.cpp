// The automatic cracking mode on the example dam, engine runs from the deck:
// a cycle without cracks analyses the dam as the normal chain does, a
// cracking problem leaves the next problem a normal one, and a run stopped
// at its cycle limit is continued by a later run from its history tape.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "test_support.h"

namespace korva {
namespace {

using test::EngineRun;

// The example's cards after its master card.
std::vector<std::string> exampleCards() {
  std::vector<std::string> lines = test::splitLines(test::readFile(std::string(KORVA_EXAMPLES_DIR) + "/dam.dat"));
  lines.erase(lines.begin());
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

// The example as a cracking problem: its master card with switch 12 (and
// IO(10) for a problem that follows), then the AUTOCRA card.
std::string crackingProblem(const std::string& autocra, bool another) {
  std::string deck = std::string("MASTERIO  111011111") + (another ? "2" : " ") + " 1\n" + autocra + "\n";
  for (const std::string& l : exampleCards()) {
    if (another && l.rfind("*ENDFILE", 0) == 0) {
      deck += "*END\n";
      continue;
    }
    deck += l + "\n";
  }
  return deck;
}

std::string normalProblem() {
  std::string deck = "MASTERIO  111011111\n";
  for (const std::string& l : exampleCards()) deck += l + "\n";
  return deck;
}

// Every run of one link in the listing: its pages up to the page of the
// next link, page numbers and times masked.
std::vector<std::string> pagesOfLink(const std::string& listing, const std::string& link) {
  const std::regex page("PAGE +[0-9]+");
  const std::regex header("OUTPUT OF KORVA STRESS ANALYSIS PROGRAMS +LINK +([0-9]+)-");
  std::vector<std::string> runs;
  std::string last;
  for (const std::string& l : test::splitLines(test::maskListing(listing))) {
    std::smatch m;
    if (std::regex_search(l, m, header)) {
      const std::string now = m[1];
      if (now == link && last != link) runs.emplace_back();
      last = now;
    }
    if (last == link) runs.back() += std::regex_replace(l, page, "PAGE <n>") + "\n";
  }
  return runs;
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

bool contains(const std::string& s, const std::string& t) { return s.find(t) != std::string::npos; }

TEST(CrackingRuns, WithoutCracksTheCycleIsTheNormalChainAndANormalProblemFollows) {
  // A threshold above every cantilever stress: cycle 1 finds no crack, the
  // final recycle reruns it, and the next problem is the normal example.
  const EngineRun r = test::runEngine(crackingProblem("AUTOCRA    3  0  900   10  1.0", true) + normalProblem());
  ASSERT_EQ(r.status, 0) << r.console;
  // Links 5, 6 and 8 in the cycle, in its final recycle and in the normal
  // problem: on the alternate tapes they give what they give on units 3 and
  // 4 of the normal chain, digit for digit, the stresses of link 8 among
  // them. (Link 3 lists its cracking-mode digit, link 7 prints less with
  // its cracking-mode option.)
  for (const char* link : {"5", "6", "8"}) {
    SCOPED_TRACE(link);
    const std::vector<std::string> runs = pagesOfLink(r.listing, link);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0], runs[2]);
    EXPECT_EQ(runs[1], runs[2]);
  }
  // Link 3's digit 44 is the cracking-mode flag: set in the cycles, clear
  // in the normal problem that follows.
  const std::vector<std::string> link3 = pagesOfLink(r.listing, "3");
  ASSERT_EQ(link3.size(), 3u);
  EXPECT_TRUE(contains(link3[0], "41. 0101000000"));
  EXPECT_TRUE(contains(link3[1], "41. 0101000000"));
  EXPECT_TRUE(contains(link3[2], "41. 0100000000"));
  EXPECT_TRUE(contains(r.listing, "          5.  RELAXATION FACTOR = 1.00"));
  size_t at = r.listing.find(" THE STRESSES IN ALL OF THE CRACKS ARE WITHIN THE PERMITTED TOLARANCE   10.0");
  ASSERT_NE(at, std::string::npos);
  EXPECT_NE(r.listing.find(" THE STRESSES IN ALL OF THE CRACKS ARE WITHIN THE PERMITTED TOLARANCE   10.0", at + 1),
            std::string::npos);
  EXPECT_FALSE(contains(r.listing, "AUTO-CRACKING OPERATION"));
  EXPECT_FALSE(contains(r.listing, "CRACK DATA IS BEING RETAINED"));
  EXPECT_EQ(r.listing.find("THE AUTOMATIC CRACKING MODE OF OPERATION HAS BEEN SELECTED"),
            r.listing.rfind("THE AUTOMATIC CRACKING MODE OF OPERATION HAS BEEN SELECTED"));
}

TEST(CrackingRuns, CycleLimitThenContinuationFromTheHistoryTape) {
  // 100 psi cracks the example's crown region at cycle 1; the run stops at
  // its limit of one cycle and keeps the state on fort.8.
  const EngineRun first = test::runEngine(crackingProblem("AUTOCRA    1  0  100   10  1.0", false));
  ASSERT_EQ(first.status, 0) << first.console;
  EXPECT_TRUE(contains(first.listing, "CRACK LOCATIONS AND DEPTHS RESULTING FROM CYCLE  1 STRESSES"));
  EXPECT_TRUE(
      contains(first.listing, " THE MAXIMUM NUMBER OF CYCLES PERMITTED FOR THIS RUN (  1) HAVE BEEN PROCESSED"));
  EXPECT_TRUE(contains(first.listing, "          CRACK DATA IS BEING RETAINED ON DRIVE 8"));
  EXPECT_TRUE(contains(first.listing, " THE HISTORY TAPE IS COMPLETE"));
  ASSERT_TRUE(first.files.count("fort.8"));
  ASSERT_TRUE(first.files.count("fort.9"));
  // fort.8: link 10's record, a mark, one 60-column card per crack point the
  // crack listing names, a mark, the completion record; fort.9 a mark only.
  const std::vector<int32_t> sizes = recordSizes(first.files.at("fort.8"));
  size_t points = 0;
  for (const std::string& l : test::splitLines(first.listing))
    if (contains(l, "NEWPOINT")) ++points;
  ASSERT_GT(points, 0u);
  ASSERT_EQ(sizes.size(), points + 4);
  EXPECT_EQ(sizes[1], -1);
  for (size_t k = 2; k < 2 + points; ++k) EXPECT_EQ(sizes[k], 60);
  EXPECT_EQ(sizes[2 + points], -1);
  EXPECT_EQ(sizes.back(), 4 * (5 + 1 + 66 + 33 + 380) + 144);
  EXPECT_EQ(recordSizes(first.files.at("fort.9")), std::vector<int32_t>{-1});

  // The continuation makes its tapes and recycle deck again, takes cycle 1
  // from fort.8 and goes on with cycle 2, which needs cracked sections.
  const EngineRun second =
      test::runEngine(crackingProblem("AUTOCRA    2  1  100   10  1.0", false), "DAM", nullptr, "",
                      {{"fort.8", first.files.at("fort.8")}, {"fort.9", first.files.at("fort.9")}});
  ASSERT_EQ(second.status, 0) << second.console;
  EXPECT_TRUE(contains(second.listing, "          2.  THIS IS A CONTINUATION RUN."));
  EXPECT_TRUE(contains(second.listing,
                       "          THIS RUN WILL BE CONTINUED USING DATA GENERATED DURING CYCLE  1 FROM DRIVE  8"));
  EXPECT_TRUE(
      contains(second.listing,
               " THE CRACKED SECTIONS OF THE CANTILEVERS ARE NOT WORKED IN THIS BUILD: THE CRACK DATA CARDS FOR "
               "CYCLE  2 CANNOT BE TAKEN."));
  EXPECT_TRUE(contains(second.listing, " PROBLEM OCCURRED WHILE PROCESSING AUTO-CRACKING ROUTINE  MAIN-03"));
  EXPECT_TRUE(contains(second.listing, " THIS PROBLEM OCCURRED DURING AN AUTO-CRACKING OPERATION"));
  EXPECT_FALSE(contains(second.listing, "PROBLEM OCCURRED WHILE PROCESSING SR-MAIN-2"));
  // The history tape of cycle 1 is left as the first run completed it.
  EXPECT_EQ(second.files.at("fort.8"), first.files.at("fort.8"));
}

}  // namespace
}  // namespace korva

namespace korva {
namespace {

TEST(CrackingRuns, TheExampleCrackingDeck) {
  const EngineRun r = test::runEngine(test::readFile(std::string(KORVA_EXAMPLES_DIR) + "/cracking.dat"));
  ASSERT_EQ(r.status, 0) << r.console;
  EXPECT_TRUE(contains(r.listing, "          1.  CYCLE  9 WILL BE THE LAST CYCLE PERMITTED DURING THIS RUN."));
  EXPECT_TRUE(contains(r.listing, "CRACK LOCATIONS AND DEPTHS RESULTING FROM CYCLE  1 STRESSES"));
  EXPECT_TRUE(contains(r.listing, "NEWPOINT"));
  // Cycle 2 takes the cracks of cycle 1, which needs link 3's cracked
  // sections: until they are worked, the problem stops there, by name.
  EXPECT_TRUE(
      contains(r.listing,
               " THE CRACKED SECTIONS OF THE CANTILEVERS ARE NOT WORKED IN THIS BUILD: THE CRACK DATA CARDS FOR "
               "CYCLE  2 CANNOT BE TAKEN."));
  EXPECT_FALSE(contains(r.listing, "CRACK LOCATIONS AND DEPTHS RESULTING FROM CYCLE  2 STRESSES"));
}

}  // namespace
}  // namespace korva
