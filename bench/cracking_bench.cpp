// Speed of one cycle of the automatic cracking mode on the example dam
// (links 3, 5, 6, 7, 8 and 10 on the recycle deck and the alternate tapes,
// no crack yet) against the normal chain from link 3 to link 10 on the same
// deck, links 1 and 4 run once beforehand for each.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "common/run_control.h"
#include "common/units.h"
#include "quiet_console.h"
#include "run/cracking_mode.h"
#include "test_support.h"

using namespace korva;

namespace {

// The example as a cracking problem (no cantilever reaches the threshold),
// in the deck working copy after its master card.
bool loadCrackingExample() {
  std::string deck = test::readFile(std::string(KORVA_EXAMPLES_DIR) + "/dam.dat");
  deck.insert(deck.find('\n') + 1, "AUTOCRA    9  0  900   10  1.0\n");
  if (!test::loadProblem(deck)) return false;
  units::freshTape(8);
  units::freshTape(9);
  return true;
}

void CrackingCycleExample(benchmark::State& state) {
  QuietConsole quiet;
  if (!loadCrackingExample()) {
    state.SkipWithError("example deck");
    return;
  }
  DCMN02(test::problem());
  for (auto _ : state) {
    state.PauseTiming();
    units::listing().clearLines();
    units::plot().clearLines();
    rdb.cracking.cycle = 1;
    state.ResumeTiming();
    units::cards(rdb.recycleUnit).rewind();
    for (LinkDriver link : crackingLinks().cycle) link(test::problem());
    benchmark::DoNotOptimize(rcb.problem);
  }
}
BENCHMARK(CrackingCycleExample)->Unit(benchmark::kMillisecond);

// The normal chain rewrites the geometry tape (link 5's output is unit 3),
// so links 1 and 4 are run again, untimed, before every pass.
void NormalChainThreeToTenExample(benchmark::State& state) {
  QuietConsole quiet;
  for (auto _ : state) {
    state.PauseTiming();
    if (!test::loadExampleProblem()) {
      state.SkipWithError("example deck");
      return;
    }
    units::freshTape(8);
    units::freshTape(9);
    rdb.cracking.cycle = 1;
    CrackingLinks& links = crackingLinks();
    links.link1(test::problem());
    links.link4(test::problem());
    state.ResumeTiming();
    for (LinkDriver link : links.cycle) link(test::problem());
    benchmark::DoNotOptimize(rcb.problem);
  }
}
BENCHMARK(NormalChainThreeToTenExample)->Unit(benchmark::kMillisecond);

}  // namespace
