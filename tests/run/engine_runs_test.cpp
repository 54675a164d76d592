// The engine run as a whole: deck name, files, deck copy, master control
// card, link chain and run modes, through the real executable.
#include <gtest/gtest.h>

#include <random>

#include "test_support.h"

using namespace korva::test;

namespace {
std::vector<std::string> consoleLines(const EngineRun& r) { return splitLines(r.console); }
bool contains(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }
}  // namespace

TEST(EngineRuns, WindowsLineEndsReadTheSame) {
  std::string deck = readDeck("switches_off.dat");
  std::string crlf;
  for (char c : deck) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EngineRun a = runEngine(deck), b = runEngine(crlf);
  EXPECT_EQ(maskListing(a.listing), maskListing(b.listing));
}

TEST(EngineRuns, ProgressLinesFollowTheSwitches) {
  // Links 1, 4 and 3 off so that the chain does not depend on their cards,
  // and links 5 to 8 off, since each abandons a problem without its tape.
  EngineRun r = runEngine("MASTERIO  000100001\n*END\n*ENDFILE\n");
  std::vector<std::string> want = {
      " COMPUTING CROWN CANTILEVER ADJUSTMENT",
      " DUMMY DC0900 INVOKED",
      " SCANING FOR MAX AND MIN STRESSES",
  };
  EXPECT_EQ(consoleLines(r), want);
  EXPECT_EQ(r.status, 0);
  // Link 8 without an equation tape abandons the problem: the chain stops.
  EngineRun stress = runEngine("MASTERIO  000000011\n*END\n*ENDFILE\n");
  EXPECT_EQ(consoleLines(stress), std::vector<std::string>{" COMPUTING ARCH AND CANTILEVER STRESSES"});
  EXPECT_NE(stress.listing.find(" JOB TERMINATED BECAUSE RECORD   0 WAS READ INSTEAD OF   1"), std::string::npos);
  // Link 5 without a unit-load tape abandons the problem: the chain stops.
  EngineRun none = runEngine("MASTERIO  000011011\n1   5\n*END\n*ENDFILE\n");
  EXPECT_EQ(consoleLines(none), std::vector<std::string>{" REORGANIZING THE UNIT AND INITIAL DATA"});
  EXPECT_NE(none.listing.find(" THE UNIT-LOAD TAPE ENDS WHERE THE CANTILEVER PART SHOULD STAND."), std::string::npos);
  // Link 3 without its control card abandons the problem: the chain stops.
  EngineRun stop = runEngine("MASTERIO  001111111\n*END\n*ENDFILE\n");
  EXPECT_EQ(consoleLines(stop), std::vector<std::string>{" COMPUTING UNIT AND INITIAL DATA FOR THE CANTILEVERS"});
}

TEST(EngineRuns, MultiCaseModeRerunsTheLinksFromThreeOnForEveryCase) {
  // The example dam with IO(14) in column 24; two cases in the case file
  // fort.18. Each case reads link 3's cards again from the recycle deck.
  // Link 10 is off. Links 5 to 8 work on the alternate tapes: the second
  // case finds the arch part intact on unit 4, and link 5 writes unit 1, a
  // tape kept as fort.1.
  std::string deck = readFile(std::string(KORVA_EXAMPLES_DIR) + "/dam.dat");
  deck.replace(0, 19, "MASTERIO  11101111000001");
  EngineRun r = runEngine(deck, "DAM", nullptr, "", {{"fort.18", "  1\n  2\n"}});
  int link3 = 0, link5 = 0, link6 = 0, link8 = 0;
  for (auto& l : consoleLines(r)) {
    link3 += l == " COMPUTING UNIT AND INITIAL DATA FOR THE CANTILEVERS";
    link5 += l == " REORGANIZING THE UNIT AND INITIAL DATA";
    link6 += l == " GENERATING THE EQUATIONS FOR A COMPLETE SOLUTION";
    link8 += l == " COMPUTING ARCH AND CANTILEVER STRESSES";
  }
  EXPECT_EQ(link3, 2);
  EXPECT_EQ(link5, 2);
  EXPECT_EQ(link6, 2);
  EXPECT_EQ(link8, 2);
  EXPECT_EQ(r.listing.find("PROBLEM NUMBER 9898"), std::string::npos);
  EXPECT_EQ(r.files.count("fort.1"), 1u);
  // No case file: links 3 to 10 do not run.
  EngineRun none = runEngine("MASTERIO  00101111100001\n*END\n*ENDFILE\n");
  EXPECT_EQ(none.console, "");
  EXPECT_EQ(none.status, 0);
}

TEST(EngineRuns, AutomaticCrackingModeWithoutItsCardAndTheRunGoesOn) {
  // IO(12) in column 22, IO(10) 2: a second problem follows.
  EngineRun r = runEngine("MASTERIO  00000000020100\n*END\nMASTERIO  000000000\n*ENDFILE\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(contains(r.listing, "THE AUTOMATIC CRACKING MODE OF OPERATION HAS BEEN SELECTED FOR THIS RUN"));
  EXPECT_TRUE(contains(r.listing, "INSTEAD A CARD PUNCHED WITH-*END   -WAS OBTAINED"));
  EXPECT_TRUE(contains(r.listing, " THIS PROBLEM OCCURRED DURING AN AUTO-CRACKING OPERATION"));
  size_t first = r.listing.find("EXECUTION TIME FOR THIS PROBLEM");
  ASSERT_NE(first, std::string::npos);
  EXPECT_NE(r.listing.find("EXECUTION TIME FOR THIS PROBLEM", first + 1), std::string::npos);
}

TEST(EngineRuns, AProblemWhoseAdjustmentFailedItsLimitTestCountsTheFailuresInItsClosingLines) {
  // The cylinder of examples/cracking.dat as normal problems. With both
  // moduli at 0.1 the twist comparison of the last cycle misses its limit
  // (1.5E-10 against 1.0E-10): once in a problem; twice in a problem of two
  // cases (IO(14), fort.18), one solution each. With link 7's digit 6
  // (MIO(26), column 36 of card 1-5) the twist adjustment of the first
  // cycle is compared and misses as well, but its loads are not the
  // solution's. With the deck's own moduli every comparison meets its
  // limit and the closing lines are the usual ones.
  std::string cylinder = readFile(std::string(KORVA_EXAMPLES_DIR) + "/cracking.dat");
  const size_t autocra = cylinder.find("AUTOCRA");
  cylinder.erase(autocra, cylinder.find('\n', autocra) + 1 - autocra);
  cylinder.erase(cylinder.find("*ENDFILE"));
  auto problem = [&](bool soft, bool everyAdjustment, bool cases, bool another) {
    std::string p = cylinder;
    p.replace(0, p.find('\n'),
              std::string("MASTERIO  11101111") + (another ? "12" : "1 ") + "   " + (cases ? "1" : " "));
    if (soft) {
      const std::string card = "3111010000000    4.000 0.2005.600 150.000  2.000";
      p.replace(p.find(card), card.size(), "3111010000000    0.100 0.2005.600 150.000  0.100");
    }
    if (everyAdjustment) p[p.find("\n1   5") + 36] = '1';
    return p + (another ? "*END\n" : "*ENDFILE\n");
  };
  const EngineRun r = runEngine(problem(true, false, false, true) + problem(true, true, false, true) +
                                    problem(true, false, true, true) + problem(false, false, false, false),
                                "DAM", nullptr, "", {{"fort.18", "  1\n  2\n"}});
  ASSERT_EQ(r.status, 0) << r.console;
  // Each problem's comparisons that missed their limit, and its closing lines.
  const std::vector<std::string> lines = splitLines(r.listing);
  std::vector<int> missed{0};
  std::vector<std::string> closing;
  for (size_t k = 0; k < lines.size(); ++k) {
    if (contains(lines[k], "THE RMS AVERAGE OF ERRORS EXCEEDS THE LIMIT")) ++missed.back();
    if (contains(lines[k], "EXECUTION TIME FOR THIS PROBLEM")) {
      closing.push_back(lines[k - 2]);
      missed.push_back(0);
    }
  }
  ASSERT_EQ(closing.size(), 4u);
  EXPECT_EQ(missed, (std::vector<int>{1, 2, 2, 0, 0}));
  const std::string one = " IN THIS PROBLEM   1 ADJUSTMENT OF THE SOLUTION FAILED ITS LIMIT TEST:";
  EXPECT_EQ(closing[0], one + " ITS RESULTS WERE NOT PROPERLY COMPUTED.");
  EXPECT_EQ(closing[1], one + " ITS RESULTS WERE NOT PROPERLY COMPUTED.");
  EXPECT_EQ(closing[2],
            " IN THIS PROBLEM   2 ADJUSTMENTS OF THE SOLUTION FAILED THEIR LIMIT TEST: ITS RESULTS WERE NOT PROPERLY "
            "COMPUTED.");
  EXPECT_EQ(closing[3], "");
}

TEST(EngineRuns, DeckNameAtTheConsole) {
  std::vector<std::string> none;
  // Typed name: only its first 8 characters count, up to a blank.
  EngineRun typed = runEngine("MASTERIO  000000000\n*END\n*ENDFILE\n", "DAMNAME1", &none, "DAMNAME1XYZ\n");
  EXPECT_EQ(typed.status, 0);
  EXPECT_TRUE(contains(typed.listing, "EXECUTION TIME FOR THIS PROBLEM"));
  auto lines = consoleLines(typed);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], " INVALID OR NONEXISTENT FILENAME SPECIFIED,");
  EXPECT_EQ(lines[1], " ENTER ANOTHER INPUT FILE NAME (WITHOUT EXTENSION) -> ");

  // "quit" ends the run; so does the end of console input.
  for (const char* input : {"quit\n", "EXIT\n", ""}) {
    EngineRun r = runEngine("*ENDFILE\n", "DAM", &none, input);
    EXPECT_EQ(r.status, 0) << input;
    EXPECT_EQ(r.listing, "") << input;
  }

  // A deck that does not exist: the two messages, three empty lines, the prompt.
  std::vector<std::string> missing = {"NOSUCH"};
  EngineRun m = runEngine("*ENDFILE\n", "DAM", &missing, "DAM\n");
  auto ml = consoleLines(m);
  ASSERT_GE(ml.size(), 7u);
  EXPECT_EQ(ml[0], " NO \".DAT\" FILE WAS FOUND FOR THIS FILE-NAME");
  EXPECT_EQ(ml[1], " ENTER \"EXIT\" OR \"QUIT\" TO TERMINATE PROGRAM");
  EXPECT_EQ(ml[2], "");
  EXPECT_EQ(ml[4], "");
  EXPECT_EQ(ml[5], " INVALID OR NONEXISTENT FILENAME SPECIFIED,");
  EXPECT_EQ(m.status, 0);
}

TEST(EngineRuns, AFieldThatIsNotANumberStopsTheEngineWithItsMessage) {
  EngineRun r = runEngine("MASTERIO  1X1\n*END\n*ENDFILE\n");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.status, -1);
  EXPECT_TRUE(contains(r.listing, "CARD NO.    1")) << r.listing;  // the echo is kept
  EXPECT_TRUE(contains(r.listing, "COLUMNS 12-12 OF CARD NO.    1 OF DAM.DAT")) << r.listing;
}

// Random decks never crash or hang the engine: it ends by itself, with 0
// or with the stop of a bad field (1).
TEST(EngineRuns, RandomDecksNeverCrashOrHang) {
  std::mt19937 rng(20261221);
  const std::vector<std::string> pieces = {"MASTERIO  ", "*END", "*ENDFILE", "*  ", "1    0    ", "9999",
                                           "9898",       "0",    "1",        "2",   " ",          "  ",
                                           "X",          ".",    "-",        "E",   "\r",         "1111111111"};
  for (int run = 0; run < 25; ++run) {
    std::string deck;
    int lines = (int)(rng() % 12);
    for (int l = 0; l < lines; ++l) {
      int n = (int)(rng() % 8);
      for (int k = 0; k < n; ++k) deck += pieces[rng() % pieces.size()];
      deck += "\n";
    }
    EngineRun r = runEngine(deck);
    EXPECT_TRUE(r.status == 0 || r.status == 1) << "status " << r.status << " on deck:\n" << deck;
  }
}

// The example deck with random columns changed: whatever a damaged deck
// holds, the engine ends by itself with 0 or with the stop of a bad field.
TEST(EngineRuns, DamagedExampleDecksNeverCrashOrHang) {
  std::string example = readFile(std::string(KORVA_EXAMPLES_DIR) + "/dam.dat");
  std::mt19937 rng(7);
  const std::string alphabet = " 0123456789.-+E*X9";
  for (int run = 0; run < 40; ++run) {
    std::string deck;
    if (run % 2 == 0) {
      // Columns changed at random.
      deck = example;
      int changes = 1 + (int)(rng() % 6);
      for (int k = 0; k < changes; ++k) {
        size_t at = rng() % deck.size();
        if (deck[at] == '\n' || deck[at] == '\r') continue;
        deck[at] = alphabet[rng() % alphabet.size()];
      }
    } else {
      // A card left out or punched twice.
      std::vector<std::string> lines = splitLines(example);
      size_t at = 1 + rng() % (lines.size() - 2);
      if (rng() % 2) lines.erase(lines.begin() + (long)at);
      else lines.insert(lines.begin() + (long)at, lines[1 + rng() % (lines.size() - 2)]);
      for (auto& l : lines) deck += l + "\n";
    }
    EngineRun r = runEngine(deck);
    EXPECT_TRUE(r.status == 0 || r.status == 1) << "status " << r.status << " on deck:\n" << deck;
  }
}

TEST(EngineRuns, DynamicModeStopsAfterLinkSixWithItsConsoleLine) {
  // Links 1, 4, 3, 5 and 6, then the stop: link 14 is not called, so no
  // load cards are written and the restart word stays 0.
  EngineRun r = runEngine(readDeck("dynamic.dat"));
  EXPECT_EQ(r.status, 0);
  std::vector<std::string> want = {
      " COMPUTING UNIT AND INITIAL DATA FOR THE ARCHES",
      " COMPUTING UNIT AND INITIAL DATA FOR THE CANTILEVERS",
      " REORGANIZING THE UNIT AND INITIAL DATA",
      " GENERATING THE EQUATIONS FOR A COMPLETE SOLUTION",
      " CHECK PROGRAM HERE IN KORVA OVERLAY,10,0)",
  };
  std::vector<std::string> got = consoleLines(r);
  ASSERT_GE(got.size(), want.size());
  EXPECT_EQ(std::vector<std::string>(got.end() - (long)want.size(), got.end()), want);
  EXPECT_TRUE(contains(r.listing, "TOTAL VOLUME OF CONCRETE IN THE DAM"));
  EXPECT_EQ(r.files.count("fort.17"), 0u);
  EXPECT_EQ(r.files.count("fort.18"), 0u);
}
