// What a run leaves of the files it finds beside its deck: one that stops
// (status 1 or 2) leaves every one as it was, the kept tapes, the data
// files, the punched cards, the listing and plot file of an earlier run; a
// file the run starts anew is never read; an abandoned problem adds no
// study to the data files.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "test_support.h"

namespace korva {
namespace {

namespace fs = std::filesystem;
using test::EngineRun;
using Files = std::vector<std::pair<std::string, std::string>>;

std::string example(const char* name) { return test::readFile(std::string(KORVA_EXAMPLES_DIR) + "/" + name); }

// The deck's cards without their line-end characters.
std::vector<std::string> cardsOf(const std::string& deck) {
  std::vector<std::string> cards = test::splitLines(deck);
  for (std::string& c : cards)
    if (!c.empty() && c.back() == '\r') c.pop_back();
  return cards;
}

std::string deckOf(const std::vector<std::string>& cards) {
  std::string deck;
  for (const std::string& c : cards) deck += c + "\n";
  return deck;
}

// The deck with column `column` of the first card whose columns 1-5 read
// `card` set to `c`.
std::string withColumn(const std::string& deck, const std::string& card, size_t column, char c) {
  std::vector<std::string> cards = cardsOf(deck);
  for (std::string& l : cards) {
    if (l.compare(0, 5, card) != 0) continue;
    if (l.size() < column) l.resize(column, ' ');
    l[column - 1] = c;
    return deckOf(cards);
  }
  ADD_FAILURE() << "no card " << card;
  return deck;
}

// The example dam with MIO(58) (column 68 of card 1-5): its stresses on
// fort.19 and its deflections on fort.20, appended (1) or anew (2).
std::string dataFileDeck(char mio58) { return withColumn(example("dam.dat"), "1   5", 68, mio58); }

// The same dam punching link 1's card images on fort.7 as well.
std::string punchingDataFileDeck() {
  std::vector<std::string> cards = cardsOf(dataFileDeck('1'));
  cards[2] = "2   0     111111101";
  cards.insert(cards.begin() + 5, "1   1     0100001001001000011110000000001000000000");
  return deckOf(cards);
}

// The example dam collecting its data files (MIO(58) = 1) and running one
// cracking cycle of link 10, the cycle card after card 1-10 naming it.
std::string crackCycleDeck(int cycle) {
  std::vector<std::string> cards;
  for (const std::string& c : cardsOf(dataFileDeck('1'))) {
    if (c.compare(0, 5, "1  10") != 0) {
      cards.push_back(c);
      continue;
    }
    cards.push_back("1  10     11         1   1");
    cards.push_back("    " + std::to_string(cycle) + "    0    0    0  10.00000   2.00000   1.00000    0");
  }
  return deckOf(cards);
}

// The cracking example with another AUTOCRA card.
std::string crackingDeck(const std::string& autocra) {
  std::vector<std::string> cards = cardsOf(example("cracking.dat"));
  cards[1] = autocra;
  return deckOf(cards);
}

// Two problems: the first with IO(10) set and ending at "*END".
std::string twoProblems(const std::string& first, const std::string& second) {
  std::vector<std::string> cards = cardsOf(first);
  if (cards[0].size() < 20) cards[0].resize(20, ' ');
  cards[0][19] = '2';
  cards.back() = "*END";
  return deckOf(cards) + second;
}

std::string lastLine(const std::string& text) {
  std::vector<std::string> lines = test::splitLines(text);
  while (!lines.empty() && lines.back().find_first_not_of(" \r") == std::string::npos) lines.pop_back();
  return lines.empty() ? "" : lines.back();
}

// The named files a run left, with their bytes.
void pick(const EngineRun& run, std::initializer_list<const char*> names, Files& out) {
  for (const char* n : names) {
    EXPECT_TRUE(run.files.count(n)) << n;
    out.emplace_back(n, run.files.count(n) ? run.files.at(n) : "");
  }
}

int countOf(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

std::string cut(const std::string& bytes, size_t n) { return bytes.substr(0, bytes.size() - n); }

TEST(StoppedRuns, LeaveEveryFileTheyFoundAsItWas) {
  // The files earlier runs leave: a cracking run stopped at its limit of
  // one cycle (history tapes, recap, crack points, alternate tape); the
  // example's listing and plot file, its data files and link 10's files of
  // its cracking cycle 1.
  const EngineRun cracked = test::runEngine(crackingDeck("AUTOCRA    1  0   10    2  1.0"));
  const EngineRun collected = test::runEngine(crackCycleDeck(1));
  ASSERT_EQ(cracked.status, 0) << cracked.console;
  ASSERT_EQ(collected.status, 0) << collected.console;
  Files crackFiles, dataFiles, cycleFiles, listing, plot;
  pick(cracked, {"fort.1", "fort.8", "fort.9", "fort.16", "fort.21"}, crackFiles);
  pick(collected, {"fort.19", "fort.20"}, dataFiles);
  pick(collected, {"fort.8", "fort.16", "fort.21", "fort.19", "fort.20"}, cycleFiles);
  pick(collected, {"DAM.OUT"}, listing);
  pick(collected, {"DAM.PLT"}, plot);
  cycleFiles[0].second = cut(cycleFiles[0].second, 1);  // cycle 1's history tape, damaged
  Files withCards = dataFiles;
  withCards.emplace_back("fort.7", "THE CARD IMAGES OF AN EARLIER STUDY\n");

  auto refused = [](int columns, int card) {
    return "COLUMNS " + std::to_string(columns) + "-" + std::to_string(columns) + " OF CARD NO.   " +
           std::to_string(card) + " OF DAM.DAT IS NOT A NUMBER";
  };
  auto folder = [](const char* name) { return [name](const std::string& d) { fs::create_directory(d + "/" + name); }; };
  const std::string refusedCard10 = withColumn(dataFileDeck('1'), "1  10", 31, '#');
  struct Row {
    const char* what;
    std::string deck;
    Files beside;
    int status;
    std::string closing;
    std::function<void(const std::string&)> prepare = {};
    bool listed = true;  // the run's own listing ends with the closing line
  } rows[] = {
      {.what = "a cracking run refused at card 1-5, before its first cycle's link 5",
       .deck = withColumn(example("cracking.dat"), "1   5", 37, '#'),
       .beside = crackFiles,
       .status = 1,
       .closing = refused(37, 21)},
      {.what = "a cracking run continued and refused at card 1-10 in its first cycle",
       .deck = withColumn(crackingDeck("AUTOCRA    9  1   10    2  1.0"), "1  10", 31, '#'),
       .beside = crackFiles,
       .status = 1,
       .closing = refused(31, 22)},
      {.what = "link 10's cycle 2 stopped by a damaged history tape, after links 7 and 8 wrote the data files",
       .deck = crackCycleDeck(2),
       .beside = cycleFiles,
       .status = 1,
       .closing = "THE TAPE FILE fort.8 IS DAMAGED AND CANNOT BE READ."},
      {.what = "a folder in the plot file's place",
       .deck = example("dam.dat"),
       .beside = listing,
       .status = 1,
       .closing = "THE FILE DAM.PLT CANNOT BE CREATED: Is a directory.",
       .prepare = folder("DAM.PLT"),
       .listed = false},
      {.what = "a folder in the listing's place",
       .deck = example("dam.dat"),
       .beside = plot,
       .status = 1,
       .closing = "THE FILE DAM.OUT CANNOT BE CREATED: Is a directory.",
       .prepare = folder("DAM.OUT"),
       .listed = false},
      {.what = "card 1-10 refused after links 7 and 8 wrote the data files",
       .deck = refusedCard10,
       .beside = dataFiles,
       .status = 1,
       .closing = refused(31, 25)},
      {.what = "a folder in the place of the deflection-data file started anew",
       .deck = dataFileDeck('2'),
       .beside = {dataFiles[0]},
       .status = 2,
       .closing = "THE FILE fort.20 CANNOT BE WRITTEN: Is a directory. ITS OUTPUT IS LOST.",
       .prepare = folder("fort.20")},
      {.what = "the plot file on a full disk, found when it is closed",
       .deck = dataFileDeck('1'),
       .beside = dataFiles,
       .status = 2,
       .closing = "THE FILE DAM.PLT CANNOT BE WRITTEN: No space left on device",
       .prepare = [](const std::string& d) { fs::create_symlink("/dev/full", d + "/DAM.PLT"); }},
      {.what = "two problems, a card refused in the first",
       .deck = twoProblems(withColumn(punchingDataFileDeck(), "1  10", 31, '#'), dataFileDeck('1')),
       .beside = withCards,
       .status = 1,
       .closing = refused(31, 26)},
      {.what = "two problems, a card refused in the last",
       .deck = twoProblems(punchingDataFileDeck(), refusedCard10),
       .beside = withCards,
       .status = 1,
       .closing = refused(31, 25)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    std::set<std::string> found;
    const EngineRun r = test::runEngine(row.deck, "DAM", nullptr, "", row.beside, [&](const std::string& d) {
      if (row.prepare) row.prepare(d);
      for (const auto& e : fs::directory_iterator(d)) found.insert(e.path().filename().string());
    });
    EXPECT_EQ(r.status, row.status) << r.console;
    EXPECT_NE(lastLine(r.console).find(row.closing), std::string::npos) << r.console;
    if (row.listed) {
      EXPECT_NE(lastLine(r.listing).find(row.closing), std::string::npos) << lastLine(r.listing);
    }
    for (const auto& [name, bytes] : row.beside) {
      ASSERT_TRUE(r.files.count(name)) << name;
      EXPECT_TRUE(r.files.at(name) == bytes)
          << name << ": " << r.files.at(name).size() << " bytes, were " << bytes.size();
    }
    // Nothing else is left but what the run writes whatever happens: no
    // kept file is created, none is left half written beside its place.
    for (const auto& [name, bytes] : r.files) {
      const bool own = name == "DAM.OUT" || name == "DAM.PLT" || name == "console.out";
      EXPECT_TRUE(found.count(name) || own) << name;
    }
    for (const std::string& name : found) EXPECT_TRUE(r.files.count(name)) << name;
  }
}

TEST(StoppedRuns, AFileStartedAnewIsNeverRead) {
  // Damaged files in the places of those the run starts anew: an initial
  // cracking run's history tapes, its recap and its crack points, and the
  // data files asked for anew. The run ends as it ends in an empty folder
  // and leaves the files that run leaves.
  struct Row {
    const char* what;
    std::string deck;
    std::vector<const char*> started;
    size_t cutBy;
  } rows[] = {
      {"an initial cracking run", example("cracking.dat"), {"fort.8", "fort.9", "fort.16", "fort.21"}, 1},
      {"data files started anew", dataFileDeck('2'), {"fort.19", "fort.20"}, 3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const EngineRun alone = test::runEngine(row.deck);
    ASSERT_EQ(alone.status, 0) << alone.console;
    Files damaged;
    for (const char* name : row.started) {
      ASSERT_TRUE(alone.files.count(name)) << name;
      damaged.emplace_back(name, cut(alone.files.at(name), row.cutBy));
    }
    const EngineRun r = test::runEngine(row.deck, "DAM", nullptr, "", damaged);
    EXPECT_EQ(r.status, 0) << r.console;
    EXPECT_TRUE(test::maskListing(r.listing) == test::maskListing(alone.listing));
    for (const char* name : row.started) EXPECT_TRUE(r.files.at(name) == alone.files.at(name)) << name;
  }
}

TEST(StoppedRuns, AnAbandonedProblemAddsNoStudyToTheDataFiles) {
  // Link 10 abandons a problem (card 1-10 of format 2) after links 7 and 8
  // wrote its study: before the data files are first used, and after a
  // problem collected its study in them. The two collecting problems leave
  // the files they leave without the abandoned ones.
  const std::string collecting = dataFileDeck('1');
  const std::string abandoned = withColumn(collecting, "1  10", 1, '2');
  const EngineRun with =
      test::runEngine(twoProblems(abandoned, twoProblems(collecting, twoProblems(abandoned, collecting))));
  const EngineRun without = test::runEngine(twoProblems(collecting, collecting));
  ASSERT_EQ(with.status, 0) << with.console;
  ASSERT_EQ(without.status, 0) << without.console;
  EXPECT_EQ(countOf(with.listing, "THE FORMAT NUMBER WAS NOT PUNCHED CORRECTLY IN COL.1"), 2);
  EXPECT_EQ(countOf(without.listing, "HAS BEEN WRITTEN AS RECORD  8"), 1);
  for (const char* name : {"fort.19", "fort.20"}) {
    ASSERT_TRUE(with.files.count(name)) << name;
    EXPECT_TRUE(with.files.at(name) == without.files.at(name)) << name;
  }
}

}  // namespace
}  // namespace korva
