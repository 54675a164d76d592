// Speed of link 5 on the example dam's unit-load tape (8 arches, 15
// cantilevers, about 1,800 records read in three passes), prepared outside
// the timing by links 1, 4 and 3.
#include <benchmark/benchmark.h>

#include "common/card_unit.h"
#include "common/node_tables.h"
#include "common/run_control.h"
#include "common/units.h"
#include "example_tapes.h"
#include "organize/link5_driver.h"

using namespace korva;

static void Link5ExampleDam(benchmark::State& state) {
  if (!test::exampleThroughLink5()) {
    state.SkipWithError("the example did not reach link 5");
    return;
  }
  // Link 5 again from the state it started in: the deck at its option card.
  CardUnit deck = units::cards(95);
  for (int k = 0; k < 1; ++k) deck.backspace();
  const Tape unitLoads = units::tape(4);
  const RunControlBlock start = rcb;
  for (auto _ : state) {
    state.PauseTiming();
    rcb = start;
    units::cards(95) = deck;
    units::tape(4) = unitLoads;
    units::tape(3).clear();
    units::listing().clearLines();
    units::plot().clearLines();
    state.ResumeTiming();
    link5::runLink5();
    benchmark::DoNotOptimize(nodes.NODEA.data());
  }
  if (rcb.problem == 9898) state.SkipWithError("link 5 abandoned the problem");
}
BENCHMARK(Link5ExampleDam)->Unit(benchmark::kMicrosecond);
