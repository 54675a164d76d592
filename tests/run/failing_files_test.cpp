// Files of the run that cannot be read or written: the run says which file
// and why, and ends with a status of its own rather than losing output in
// silence or blaming the deck.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "test_support.h"

using namespace korva::test;
namespace fs = std::filesystem;

namespace {

bool contains(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

std::string exampleDeck() { return readFile(std::string(KORVA_EXAMPLES_DIR) + "/dam.dat"); }

// The example with link 1's option card asking for card images on the
// punch unit (digit 19 beside the built-in digits).
std::string punchingDeck() {
  std::vector<std::string> lines = splitLines(exampleDeck());
  lines[2] = "2   0     111111101";
  lines.insert(lines.begin() + 5, "1   1     0100001001001000011110000000001000000000");
  std::string deck;
  for (auto& l : lines) deck += l + "\n";
  return deck;
}

std::string lastLine(const std::string& text) {
  auto lines = splitLines(text);
  while (!lines.empty() && lines.back().find_first_not_of(' ') == std::string::npos) lines.pop_back();
  return lines.empty() ? "" : lines.back();
}

TEST(FailingFiles, OutputThatCannotBeWrittenEndsTheRunWithItsOwnStatus) {
  const std::string lost = " CANNOT BE WRITTEN: ";
  struct Case {
    const char* what;
    std::string deck;
    std::function<void(const std::string&)> prepare;
    int status;
    std::string message;
    bool onListing;  // the message closes the listing too
  } cases[] = {
      {"listing on a full disk", exampleDeck(),
       [](const std::string& d) { fs::create_symlink("/dev/full", d + "/DAM.OUT"); }, 2,
       "THE FILE DAM.OUT" + lost + "No space left on device", false},
      {"plot file on a full disk (found when it is closed)", exampleDeck(),
       [](const std::string& d) { fs::create_symlink("/dev/full", d + "/DAM.PLT"); }, 2,
       "THE FILE DAM.PLT" + lost + "No space left on device", true},
      {"a folder where the punched cards go", punchingDeck(),
       [](const std::string& d) { fs::create_directory(d + "/fort.7"); }, 2,
       "THE FILE fort.7" + lost + "Is a directory", true},
      {"a folder where the listing goes", exampleDeck(),
       [](const std::string& d) { fs::create_directory(d + "/DAM.OUT"); }, 1, "THE FILE DAM.OUT CANNOT BE CREATED",
       false},
  };
  for (const Case& c : cases) {
    EngineRun r = runEngine(c.deck, "DAM", nullptr, "", {}, c.prepare);
    EXPECT_EQ(r.status, c.status) << c.what << "\n" << r.console;
    EXPECT_TRUE(contains(r.console, c.message)) << c.what << "\n" << r.console;
    if (c.onListing) {
      EXPECT_TRUE(contains(lastLine(r.listing), c.message)) << c.what;
    }
  }

  // The same deck punches its cards when it can.
  EngineRun good = runEngine(punchingDeck());
  EXPECT_EQ(good.status, 0);
  EXPECT_FALSE(good.files["fort.7"].empty());
}

TEST(FailingFiles, ADeckThatIsAFolderIsAMissingDeck) {
  std::vector<std::string> args = {"DECK"};
  EngineRun r =
      runEngine("", "DAM", &args, "", {}, [](const std::string& d) { fs::create_directory(d + "/DECK.DAT"); });
  auto lines = splitLines(r.console);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], " NO \".DAT\" FILE WAS FOUND FOR THIS FILE-NAME");
  EXPECT_EQ(r.status, 0);  // the prompt meets the end of console input
  EXPECT_FALSE(contains(r.console, "TERMINAL (END FILE) CARD"));
}

TEST(FailingFiles, FaultsOfTheCaseFileNameTheCaseFile) {
  std::string deck = exampleDeck();
  // Multi-case mode (IO(14)), link 10 off.
  deck.replace(0, 19, "MASTERIO  11101111000001");
  EngineRun r = runEngine(deck, "DAM", nullptr, "", {{"fort.18", "  1\n  X\n"}});
  EXPECT_EQ(r.status, 1);
  const std::string want = "COLUMNS 1-3 OF LINE    2 OF THE CASE FILE fort.18 IS NOT A NUMBER";
  EXPECT_TRUE(contains(r.console, want)) << r.console;
  EXPECT_TRUE(contains(lastLine(r.listing), want));
  EXPECT_FALSE(contains(r.console, "DAM.DAT"));

  EngineRun folder =
      runEngine(deck, "DAM", nullptr, "", {}, [](const std::string& d) { fs::create_directory(d + "/fort.18"); });
  EXPECT_EQ(folder.status, 1);
  EXPECT_TRUE(contains(folder.console, "THE FILE fort.18 CANNOT BE READ: Is a directory")) << folder.console;
}

}  // namespace
