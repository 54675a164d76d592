// Speed of link 5 on the example dam's unit-load tape (8 arches, 15
// cantilevers, about 1,800 records read in three passes), prepared outside
// the timing by links 1, 4 and 3.
#include <benchmark/benchmark.h>

#include <memory>

#include "common/card_unit.h"
#include "common/node_tables.h"
#include "common/run_control.h"
#include "common/units.h"
#include "example_tapes.h"
#include "organize/link5_common.h"
#include "organize/link5_driver.h"
#include "organize/mass_branch.h"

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
    link5::runLink5(test::problem());
    benchmark::DoNotOptimize(test::problem().nodes.NODEA.data());
  }
  if (rcb.problem == 9898) state.SkipWithError("link 5 abandoned the problem");
}
BENCHMARK(Link5ExampleDam)->Unit(benchmark::kMicrosecond);

// The mass branch of the dynamic example (15 cantilevers, 79 blocks) with
// its listings off, from the geometry tape that links 1, 4 and 3 leave, on
// a work value of its own (the branch clears its tables at each start).
static void MassBranchDynamicExample(benchmark::State& state) {
  if (!test::loadProblem(test::readFile(std::string(KORVA_DECKS_DIR) + "/dynamic.dat"))) {
    state.SkipWithError("no dynamic deck");
    return;
  }
  rdb.io(13) = 1;
  link1::DCGEO3(test::problem());
  link4::DC0400(test::problem());
  link3::DC0300(test::problem());
  if (rcb.problem == 9898) {
    state.SkipWithError("the dynamic example did not reach link 5");
    return;
  }
  const Tape geometry = units::tape(3);
  const RunControlBlock start = rcb;
  const auto w = std::make_unique<link5::Work>();
  w->IOC(4) = 0;
  w->IOC(5) = 0;
  for (auto _ : state) {
    state.PauseTiming();
    rcb = start;
    units::tape(3) = geometry;
    units::tape(15).clear();
    units::listing().clearLines();
    state.ResumeTiming();
    link5::DC1500(*w);
    benchmark::DoNotOptimize(w->mass.totalVolume);
  }
  if (rcb.status != 0) state.SkipWithError("the mass branch refused the dam");
}
BENCHMARK(MassBranchDynamicExample)->Unit(benchmark::kMicrosecond);
