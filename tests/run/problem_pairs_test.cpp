// A deck of problems lists what each problem lists alone: every fixture deck
// and both examples, run alone and as the second problem after each of six
// others (the example, the cracking example, the dynamic deck, a
// three-centred dam, a problem abandoned in link 1 and one abandoned in link
// 5). The second problem's listing, from the echo of its first card on,
// timing figures masked, its part of the plot file and the exit status must
// be those it gives alone. Pairs that still differ are listed with the engine folder
// whose data carries the first problem's values into the second; a listed
// pair that agrees fails too, so that the list only shrinks.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "test_support.h"

using namespace korva::test;

namespace {

constexpr int kWorkers = 4;

// The problems that come first: each leaves some of everything a problem
// can leave behind (a complete analysis, cracking cycles, the dynamic
// mode's stop after link 6, a three-centred geometry, a larger dam with more
// arches and cantilevers than the others, a problem abandoned by link 1 and
// one abandoned by link 5).
const char* const kFirsts[] = {
    "examples/dam.dat",
    "examples/cracking.dat",
    "dynamic.dat",
    "three_centred_eccentric.dat",
    "tall_double_curvature.dat",
    "link1_abandoned_then_good.dat",
    "link5_wrong_control_card.dat",
};

struct Deck {
  std::string name;  // "examples/dam.dat", or the file name in tests/decks
  std::string text;
};

// Every fixture deck and both examples, by name.
std::vector<Deck> allDecks() {
  std::vector<Deck> decks;
  for (const char* e : {"dam.dat", "cracking.dat"})
    decks.push_back({std::string("examples/") + e, readFile(std::string(KORVA_EXAMPLES_DIR) + "/" + e)});
  std::vector<std::string> names;
  for (const auto& f : std::filesystem::directory_iterator(KORVA_DECKS_DIR))
    if (f.path().extension() == ".dat") names.push_back(f.path().filename().string());
  std::sort(names.begin(), names.end());
  for (const std::string& n : names) decks.push_back({n, readDeck(n)});
  return decks;
}

// The first problem of a deck asking for a further problem: its cards up to
// its first end card, the master card's column 20 set to 2 and the end card
// made the end of a problem.
std::string asFirstProblem(const std::string& deck) {
  std::string out;
  for (std::string c : splitLines(deck)) {
    if (!c.empty() && c.back() == '\r') c.pop_back();
    if (c.rfind("MASTERIO", 0) == 0) {
      c.resize(std::max<size_t>(c.size(), 20), ' ');
      c[19] = '2';
    }
    if (c.rfind("*END", 0) == 0) return out + "*END\n";
    out += c + "\n";
  }
  return out;
}

// The listing from the echo of the first card of the n-th problem (n from
// 1) on; empty when the listing holds fewer problems.
std::string problemsFrom(const std::string& listing, int n) {
  const std::string echo = "CARD NO.    1\n";
  size_t at = 0, from = 0;
  for (int k = 0; k < n; ++k) {
    at = listing.find(echo, from);
    if (at == std::string::npos) return "";
    from = at + echo.size();
  }
  const size_t line = listing.rfind('\n', at);
  return listing.substr(line == std::string::npos ? 0 : line + 1);
}

// What a run gives of one of its problems: the exit status, the masked
// listing lines from the problem's first card on, and the plot file.
struct Problem {
  int status = -1;
  std::vector<std::string> listing;
  std::string plot;
};

// The engine runs of the decks, on a few workers, each giving its problem
// `problem` (1 the first).
std::vector<Problem> runAll(const std::vector<std::pair<std::string, int>>& decks) {
  std::vector<Problem> runs(decks.size());
  std::atomic<size_t> next{0};
  std::vector<std::thread> workers;
  for (int w = 0; w < kWorkers; ++w)
    workers.emplace_back([&] {
      for (size_t k; (k = next++) < decks.size();) {
        const EngineRun r = runEngine(decks[k].first);
        runs[k] = {r.status, splitLines(maskListing(problemsFrom(r.listing, decks[k].second))), r.plot};
      }
    });
  for (auto& t : workers) t.join();
  return runs;
}

// How the second problem of a pair differs from the problem alone; empty
// when it does not.
std::string difference(const Problem& pair, const Problem& first, const Problem& alone) {
  if (pair.status != alone.status)
    return "exit status " + std::to_string(pair.status) + ", alone " + std::to_string(alone.status);
  const std::vector<std::string>& got = pair.listing;
  const std::vector<std::string>& want = alone.listing;
  for (size_t k = 0; k < std::max(got.size(), want.size()); ++k) {
    const std::string g = k < got.size() ? got[k] : "<end>", w = k < want.size() ? want[k] : "<end>";
    if (g != w) return "listing line " + std::to_string(k + 1) + "\n    got:   [" + g + "]\n    alone: [" + w + "]";
  }
  if (pair.plot != first.plot + alone.plot) return "plot file";
  return "";
}

TEST(ProblemPairs, TheSecondProblemListsWhatItListsAlone) {
  const std::vector<Deck> decks = allDecks();
  auto indexOf = [&](const std::string& name) {
    for (size_t k = 0; k < decks.size(); ++k)
      if (decks[k].name == name) return k;
    ADD_FAILURE() << "no deck " << name;
    return size_t{0};
  };
  std::vector<std::pair<std::string, int>> texts;  // the deck, the problem compared
  for (const Deck& d : decks) texts.emplace_back(d.text, 1);
  std::vector<std::pair<size_t, size_t>> pairs;
  for (const char* first : kFirsts) {
    const size_t a = indexOf(first);
    for (size_t b = 0; b < decks.size(); ++b) {
      pairs.emplace_back(a, b);
      texts.emplace_back(asFirstProblem(decks[a].text) + decks[b].text, 2);
    }
  }
  const std::vector<Problem> runs = runAll(texts);

  std::string differing;
  for (size_t p = 0; p < pairs.size(); ++p) {
    const auto [a, b] = pairs[p];
    const std::string why = difference(runs[decks.size() + p], runs[a], runs[b]);
    if (!why.empty()) differing += "  " + decks[a].name + " then " + decks[b].name + ": " + why + "\n";
  }
  EXPECT_TRUE(differing.empty()) << "pairs whose second problem differs from the problem alone:\n" << differing;
}

TEST(ProblemPairs, AProblemAfterOneAbandonedInLinkFiveRunsItsLinks) {
  // Link 5 abandons the first problem (card 1-3 where its card 1-5
  // belongs); the second runs link 4 alone from arch cards, without link 1
  // to give it a problem number: it runs and lists its arches.
  const EngineRun r =
      runEngine(asFirstProblem(readDeck("link5_wrong_control_card.dat")) + readDeck("link4_arch_cards.dat"));
  EXPECT_EQ(r.status, 0) << r.console;
  const std::string first = r.listing.substr(0, r.listing.size() - problemsFrom(r.listing, 2).size());
  EXPECT_NE(first.find(" STOP NO 1 LINK 5 MAIN PROGRAM. IOC CARD HAS WRONG FORMAT.  FORMAT=10003"), std::string::npos);
  const std::string second = problemsFrom(r.listing, 2);
  for (const char* line : {"UNIT ARCH DATA FOR THE LEFT HALF OF ARCH  NO.  1 AT ELEVATION  1100.00",
                           "UNIT ARCH DATA FOR THE LEFT HALF OF ARCH  NO.  2 AT ELEVATION  1200.00",
                           "  7.       THE NUMBER OF ARCHES WORKED=  2"})
    EXPECT_NE(second.find(line), std::string::npos) << line;
}

}  // namespace
