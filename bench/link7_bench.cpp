// Speed of link 7 on a dam of the example's size (seven arches, fifteen
// cantilevers, 63 node equations): two cycles and the final radial
// adjustment on an equation tape prepared outside the timing; with the
// comparisons' tables and plot sections, and without them (IOC(5)).
#include <benchmark/benchmark.h>

#include "adjust/link7_driver.h"
#include "adjust_fixtures.h"

using namespace korva;
using namespace korva::link7;

static void run(benchmark::State& state, const fixtures::Options& mio) {
  fixtures::prepare(fixtures::sevenArchDam(), mio);
  const RunControlBlock start = rcb;
  for (auto _ : state) {
    state.PauseTiming();
    rcb = start;
    units::listing().clearLines();
    units::plot().clearLines();
    state.ResumeTiming();
    DC0700();
    benchmark::DoNotOptimize(c7.SCLD.data());
  }
  if (rcb.problem == 9898) state.SkipWithError("the adjustment was abandoned");
}

static void Link7Whole(benchmark::State& state) { run(state, {}); }
static void Link7WithoutTables(benchmark::State& state) { run(state, {{25, 1}}); }

BENCHMARK(Link7Whole)->Unit(benchmark::kMicrosecond);
BENCHMARK(Link7WithoutTables)->Unit(benchmark::kMicrosecond);
