// Speed of link 1 on the example deck: cards, geometry, foundation constants
// and geometry tape of a 9-arch, 15-cantilever dam; and on three-centred
// dams, one with foundation pads.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "common/card_unit.h"
#include "common/run_control.h"
#include "common/units.h"
#include "geometry/link1_driver.h"
#include "test_support.h"

using namespace korva;

namespace {

// Link 1 from the cards of the deck at path to its geometry tape, once an
// iteration; the master card is taken as read.
void runDeck(benchmark::State& state, const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  std::vector<Card> cards;
  std::string line;
  while (std::getline(ss, line)) {
    Card c = Card::fromLine(line);
    if (c.cols(1, 3) != "*  ") cards.push_back(c);
  }
  // The banner goes to the console: keep it off the benchmark's report.
  std::fflush(stdout);
  int saved = dup(1);
  std::FILE* devnull = std::fopen("/dev/null", "w");
  dup2(fileno(devnull), 1);
  for (auto _ : state) {
    state.PauseTiming();
    units::reset();
    CardUnit& work = units::cards(units::kWorkingCopy);
    for (size_t k = 1; k < cards.size(); ++k) work.write(cards[k]);  // the master card is read already
    work.rewind();
    for (int k = 1; k <= 9; ++k) rdb.io(k) = 1;
    state.ResumeTiming();
    link1::DCGEO3(test::problem());
    benchmark::DoNotOptimize(rcb.problem);
  }
  std::fflush(stdout);
  dup2(saved, 1);
  close(saved);
  std::fclose(devnull);
}

}  // namespace

static void Link1ExampleDeck(benchmark::State& state) { runDeck(state, std::string(KORVA_EXAMPLES_DIR) + "/dam.dat"); }
BENCHMARK(Link1ExampleDeck)->Unit(benchmark::kMicrosecond);

// The three-centred fixture dam of four arches and five cantilevers.
static void Link1ThreeCentredDeck(benchmark::State& state) {
  runDeck(state, std::string(KORVA_DECKS_DIR) + "/three_centred_parallel.dat");
}
BENCHMARK(Link1ThreeCentredDeck)->Unit(benchmark::kMicrosecond);

// The single-circle three-centred dam with foundation pads on both sides
// (pad cards, congruity, the pad pass over the arches, the cantilevers with
// a pad).
static void Link1PadDeck(benchmark::State& state) {
  runDeck(state, std::string(KORVA_DECKS_DIR) + "/three_centred_pads.dat");
}
BENCHMARK(Link1PadDeck)->Unit(benchmark::kMicrosecond);
