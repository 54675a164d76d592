// Mutation testing of the engine: a few hundred copies of the example deck,
// each damaged in a few ways a deck gets damaged (digits, blanks, letters,
// huge numbers, cards swapped, left out or punched twice, a deck cut short,
// long lines, tabs, NUL bytes, CR line ends, other master-card switches),
// run through the real executable. Whatever the deck holds, the engine ends
// by itself, within its time, with no sanitizer report, and with 0 or with
// the stop of a bad card (1) whose message closes the listing. Then decks
// of two problems: the cards of links 3 to 10 of one of several dams
// damaged, the undamaged example after them, which lists what it lists
// alone.
//
// Built with the sanitizers only (the sanitizer pass of the test command);
// a fixed seed makes every run of it the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <random>
#include <set>
#include <thread>

#include "test_support.h"

using namespace korva::test;

namespace {

constexpr int kDecks = 320;
constexpr int kTwoProblemDecks = 144;
constexpr int kWorkers = 4;
constexpr uint32_t kSeed = 20260311;

// The huge and tiny texts a damaged field takes.
const std::vector<std::string> kHuge = {"3.4E38", "-1.E37", "9999999999", "1.E-38", "4.E35", "-99999.", "0.0000001"};
const std::vector<std::string> kNearTheEnds = {"3.4E38", "-1.E37", "9999999999", "1.E-38", "4.E35", "-99999.",
                                               "0.0000001", "1E30", "1E38", "-1E38", "0.0000", "-5.0", "1D30"};

// The places of the cards a mutation is aimed at, among the deck's lines.
using Aim = std::function<std::vector<size_t>(const std::vector<std::string>&)>;

class Mutator {
 public:
  // Cards are damaged at the places `aim` gives (anywhere by default), huge
  // values taken from `huge`.
  explicit Mutator(uint32_t seed, Aim aim = {}, const std::vector<std::string>& huge = kHuge)
      : rng_(seed), aim_(std::move(aim)), huge_(huge) {}

  std::string mutate(const std::string& example) {
    lines_ = splitLines(example);
    crOnly_ = false;
    int count = 1 + pick(3);
    for (int k = 0; k < count; ++k) once();
    std::string deck;
    for (auto& l : lines_) deck += l + (crOnly_ ? "\r" : "\n");
    if (cutAt_ > 0 && cutAt_ < deck.size()) deck.resize(cutAt_);
    cutAt_ = 0;
    return deck;
  }

 private:
  int pick(int n) { return (int)(rng_() % (uint32_t)n); }
  // The place of a card that may be damaged.
  size_t place() {
    if (!aim_) return (size_t)pick((int)lines_.size());
    const std::vector<size_t> at = aim_(lines_);
    return at.empty() ? (size_t)pick((int)lines_.size()) : at[(size_t)pick((int)at.size())];
  }
  std::string& card() { return lines_[place()]; }
  // Where the deck is cut short: anywhere in its first 2000 bytes, or
  // within a card that may be damaged.
  size_t cut() {
    if (!aim_) return 1 + (size_t)pick(2000);
    const size_t k = place();
    size_t at = 0;
    for (size_t j = 0; j < k; ++j) at += lines_[j].size() + 1;
    return at + 1 + (size_t)pick(80);
  }
  // A column of the card, the card widened to 80 columns first.
  char& column(std::string& c, int col) {
    if (c.size() < 80) c.resize(80, ' ');
    return c[(size_t)col];
  }

  void once() {
    if (lines_.size() < 2) return;
    const int first = 1 + pick(79);
    switch (pick(13)) {
      case 0: column(card(), first) = (char)('0' + pick(10)); break;
      case 1: {
        std::string& c = card();
        for (int k = 0, n = 1 + pick(10); k < n && first + k < 80; ++k) column(c, first + k) = ' ';
        break;
      }
      case 2: column(card(), first) = (char)('A' + pick(26)); break;
      case 3: {
        std::string& c = card();
        std::string v = huge_[(size_t)pick((int)huge_.size())];
        for (size_t k = 0; k < v.size() && first + (int)k < 80; ++k) column(c, first + (int)k) = v[k];
        break;
      }
      case 4: std::swap(card(), card()); break;
      case 5: lines_.erase(lines_.begin() + (long)place()); break;
      case 6: lines_.insert(lines_.begin() + (long)place(), card()); break;
      case 7: cutAt_ = cut(); break;
      case 8: card() += std::string((size_t)(1 + pick(200)), (char)('0' + pick(10))); break;
      case 9: column(card(), first) = '\t'; break;
      case 10: column(card(), first) = '\0'; break;
      case 11: crOnly_ = true; break;
      case 12: {
        // Other master-card switches, the last problem marker among them.
        std::string& m = lines_[0];
        for (int k = 0; k < 3; ++k) column(m, 10 + pick(20)) = (char)('0' + pick(3));
        break;
      }
    }
  }

  std::mt19937 rng_;
  Aim aim_;
  std::vector<std::string> huge_;
  std::vector<std::string> lines_;
  bool crOnly_ = false;
  size_t cutAt_ = 0;
};

std::string lastLine(const std::string& text) {
  auto lines = splitLines(text);
  while (!lines.empty() && lines.back().find_first_not_of(' ') == std::string::npos) lines.pop_back();
  return lines.empty() ? "" : lines.back();
}

// What is wrong with the run of one deck; empty when nothing is.
std::string fault(const EngineRun& r) {
  for (const char* report : {"Sanitizer", "runtime error:"})
    if (r.console.find(report) != std::string::npos) return "sanitizer report";
  if (r.status == -1) return "no end by itself (signal or time limit)";
  if (r.status == 1 && lastLine(r.listing).rfind(" JOB TERMINATED.", 0) != 0)
    return "status 1 without the stop message at the end of the listing";
  if (r.status != 0 && r.status != 1) return "status " + std::to_string(r.status);
  return "";
}

// The faults of the runs of the decks, judged by `judge`, on a few workers;
// the first three reported with their decks.
void runAll(const std::vector<std::string>& decks,
            const std::function<std::string(const EngineRun&, const std::string& deck)>& judge) {
  // A sanitizer report gets a status of its own, never taken for the stop.
  setenv("ASAN_OPTIONS", "detect_leaks=0:exitcode=97", 1);
  setenv("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1:exitcode=98", 1);
  std::vector<std::string> faults(decks.size());
  std::atomic<size_t> nextDeck{0};
  std::vector<std::thread> workers;
  for (int w = 0; w < kWorkers; ++w) {
    workers.emplace_back([&] {
      for (size_t k; (k = nextDeck++) < decks.size();) faults[k] = judge(runEngine(decks[k]), decks[k]);
    });
  }
  for (auto& t : workers) t.join();

  int failed = 0;
  for (size_t k = 0; k < decks.size(); ++k) {
    if (faults[k].empty()) continue;
    if (++failed <= 3) ADD_FAILURE() << "deck " << k << ": " << faults[k] << "\n" << decks[k];
  }
  EXPECT_EQ(failed, 0);
}

TEST(MutationFuzz, DamagedExampleDecksEndByThemselves) {
#ifndef KORVA_SANITIZED
  GTEST_SKIP() << "runs in the sanitizer pass of the test command";
#endif
  const std::string example = readFile(std::string(KORVA_EXAMPLES_DIR) + "/dam.dat");
  Mutator mutator(kSeed);
  std::vector<std::string> decks;
  for (int k = 0; k < kDecks; ++k) decks.push_back(mutator.mutate(example));
  runAll(decks, [](const EngineRun& r, const std::string&) { return fault(r); });
}

// The listing from the echo of the master card `master` as card 1 of a
// problem on (the last such echo); empty when there is none.
std::string listingFrom(const std::string& listing, const std::string& master) {
  std::string echo = " " + master;
  echo.resize(81, ' ');
  echo += "CARD NO.    1\n";
  const size_t at = listing.rfind("\n" + echo);
  return at == std::string::npos ? "" : listing.substr(at + 1);
}

// The places of the cards of links 3 to 10 of a problem: the automatic
// cracking card, and the cards from link 4's control card to the end of
// the problem (all cards when there is no such control card).
std::vector<size_t> linksThreeToTen(const std::vector<std::string>& lines) {
  std::vector<size_t> at;
  bool inLinks = false;
  for (size_t k = 0; k < lines.size(); ++k) {
    if (lines[k].rfind("1   4", 0) == 0) inLinks = true;
    if (lines[k].rfind("*END", 0) == 0) inLinks = false;
    if (inLinks || lines[k].rfind("AUTOCRA", 0) == 0) at.push_back(k);
  }
  return at;
}

// Whether the problem's cards let the run end with it by design: a stand-
// alone arch run (digit 3 of a control card of link 4), a stop at the end
// of link 3 (digit 58 of a control card of link 3), an end-of-problems
// mark (9898 in columns 77-80); or leave the next problem none of its own
// (its end card cut off, or an end card before it).
bool mayEndTheRun(const std::string& problem) {
  int ends = 0;
  for (std::string c : splitLines(problem)) {
    c.resize(80, ' ');
    if (c.rfind("1   4", 0) == 0 && c[12] != '0' && c[12] != ' ') return true;
    if (c.rfind("1   3", 0) == 0 && c[67] != '0' && c[67] != ' ') return true;
    if (c.compare(76, 4, "9898") == 0) return true;
    if (c.rfind("*END", 0) == 0) ++ends;
  }
  return ends != 1 || problem.substr(problem.size() - 5) != "*END\n";
}

// A dam's deck whose cards of links 3 to 10 are damaged, asking for a
// further problem and ending with the end of a problem.
std::string damagedFirstProblem(Mutator& mutator, const std::string& dam) {
  std::vector<std::string> cards = splitLines(mutator.mutate(dam));
  std::string deck;
  for (std::string c : cards) {
    if (!c.empty() && c.back() == '\r') c.pop_back();
    if (c.rfind("MASTERIO", 0) == 0) {
      c.resize(std::max<size_t>(c.size(), 20), ' ');
      c[19] = '2';
    }
    if (c.rfind("*ENDFILE", 0) == 0) c = "*END";
    deck += c + "\n";
  }
  return deck;
}

TEST(MutationFuzz, DamagedCardsOfLinksThreeToTenLeaveTheNextProblemAsAlone) {
#ifndef KORVA_SANITIZED
  GTEST_SKIP() << "runs in the sanitizer pass of the test command";
#endif
  // Dams whose cards of links 3 to 10 hold the control and job cards of
  // links 4, 3, 5 and 10, the analysis cards 3-3 and 4-3, loads and
  // changes on format-8 cards, previous-stage water, cantilever widths,
  // ice and silt, additional loading conditions, the cantilever geometry
  // on cards, the automatic cracking card and its cycles.
  const std::string seeds[] = {
      std::string(KORVA_EXAMPLES_DIR) + "/dam.dat",
      std::string(KORVA_EXAMPLES_DIR) + "/cracking.dat",
      std::string(KORVA_DECKS_DIR) + "/dynamic.dat",
      std::string(KORVA_DECKS_DIR) + "/link3_hand_made_cards.dat",
      std::string(KORVA_DECKS_DIR) + "/link3_card_geometry.dat",
      std::string(KORVA_DECKS_DIR) + "/link3_loading_conditions.dat",
  };
  const std::string example = exampleDeck();
  std::string master = splitLines(example).front();
  if (!master.empty() && master.back() == '\r') master.pop_back();
  const std::string alone = maskListing(listingFrom(runEngine(example).listing, master));
  ASSERT_FALSE(alone.empty());

  std::vector<std::string> decks;
  std::set<std::string> endingDecks;  // those whose first problem may end the run
  for (const std::string& seed : seeds) {
    const std::string dam = readFile(seed);
    Mutator mutator(kSeed + (uint32_t)decks.size(), linksThreeToTen, kNearTheEnds);
    for (int k = 0; k < kTwoProblemDecks / (int)std::size(seeds); ++k) {
      const std::string first = damagedFirstProblem(mutator, dam);
      decks.push_back(first + example);
      if (mayEndTheRun(first)) endingDecks.insert(decks.back());
    }
  }
  runAll(decks, [&](const EngineRun& r, const std::string& deck) {
    if (std::string f = fault(r); !f.empty()) return f;
    const std::string second = listingFrom(r.listing, master);
    if (second.empty()) {
      if (r.status == 0 && !endingDecks.count(deck)) return std::string("the run ended before the next problem");
      return std::string();
    }
    const std::vector<std::string> got = splitLines(maskListing(second)), want = splitLines(alone);
    for (size_t k = 0; k < std::max(got.size(), want.size()); ++k) {
      const std::string g = k < got.size() ? got[k] : "<end>", w = k < want.size() ? want[k] : "<end>";
      if (g != w) return "the next problem differs from the example alone at its line " + std::to_string(k + 1) +
                         ":\n  got:  [" + g + "]\n  want: [" + w + "]";
    }
    return std::string();
  });
}

}  // namespace
