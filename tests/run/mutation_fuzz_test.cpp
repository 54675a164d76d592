// Mutation testing of the engine: a few hundred copies of the example deck,
// each damaged in a few ways a deck gets damaged (digits, blanks, letters,
// huge numbers, cards swapped, left out or punched twice, a deck cut short,
// long lines, tabs, NUL bytes, CR line ends, other master-card switches),
// run through the real executable. Whatever the deck holds, the engine ends
// by itself, within its time, with no sanitizer report, and with 0 or with
// the stop of a bad card (1) whose message closes the listing.
//
// Built with the sanitizers only (the sanitizer pass of the test command);
// a fixed seed makes every run of it the same.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <random>
#include <thread>

#include "test_support.h"

using namespace korva::test;

namespace {

constexpr int kDecks = 320;
constexpr int kWorkers = 4;
constexpr uint32_t kSeed = 20260311;

class Mutator {
 public:
  explicit Mutator(uint32_t seed) : rng_(seed) {}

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
  std::string& card() { return lines_[(size_t)pick((int)lines_.size())]; }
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
        static const char* huge[] = {"3.4E38", "-1.E37", "9999999999", "1.E-38", "4.E35", "-99999.", "0.0000001"};
        std::string& c = card();
        std::string v = huge[pick(7)];
        for (size_t k = 0; k < v.size() && first + (int)k < 80; ++k) column(c, first + (int)k) = v[k];
        break;
      }
      case 4: std::swap(card(), card()); break;
      case 5: lines_.erase(lines_.begin() + pick((int)lines_.size())); break;
      case 6: lines_.insert(lines_.begin() + pick((int)lines_.size()), card()); break;
      case 7: cutAt_ = 1 + (size_t)pick(2000); break;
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

TEST(MutationFuzz, DamagedExampleDecksEndByThemselves) {
#ifndef KORVA_SANITIZED
  GTEST_SKIP() << "runs in the sanitizer pass of the test command";
#endif
  // A sanitizer report gets a status of its own, never taken for the stop.
  setenv("ASAN_OPTIONS", "detect_leaks=0:exitcode=97", 1);
  setenv("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1:exitcode=98", 1);

  const std::string example = readFile(std::string(KORVA_EXAMPLES_DIR) + "/dam.dat");
  Mutator mutator(kSeed);
  std::vector<std::string> decks;
  for (int k = 0; k < kDecks; ++k) decks.push_back(mutator.mutate(example));

  std::vector<std::string> faults((size_t)kDecks);
  std::atomic<int> nextDeck{0};
  std::vector<std::thread> workers;
  for (int w = 0; w < kWorkers; ++w) {
    workers.emplace_back([&] {
      for (int k; (k = nextDeck++) < kDecks;) faults[(size_t)k] = fault(runEngine(decks[(size_t)k]));
    });
  }
  for (auto& t : workers) t.join();

  int failed = 0;
  for (int k = 0; k < kDecks; ++k) {
    if (faults[(size_t)k].empty()) continue;
    if (++failed <= 3) ADD_FAILURE() << "deck " << k << ": " << faults[(size_t)k] << "\n" << decks[(size_t)k];
  }
  EXPECT_EQ(failed, 0);
}

}  // namespace
