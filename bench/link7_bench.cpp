// Speed of link 7 on the example dam (64 equations): two cycles and the
// final radial adjustment on the equation tape that link 6 wrote outside the
// timing, with the comparisons' tables and plot sections and without them
// (IOC(5)); and the same on a made-up dam of 63 equations.
#include <benchmark/benchmark.h>

#include "adjust/link7_driver.h"
#include "adjust_fixtures.h"
#include "coefficients/link6_driver.h"
#include "example_tapes.h"
#include "tapes/terminal_record.h"

using namespace korva;
using namespace korva::link7;

namespace {

// Runs link 7 over and over from the run control block and equation tape
// as they stand, each run on the fresh work value its driver makes.
void repeat(benchmark::State& state) {
  const RunControlBlock start = rcb;
  for (auto _ : state) {
    state.PauseTiming();
    rcb = start;
    units::listing().clearLines();
    units::plot().clearLines();
    state.ResumeTiming();
    DC0700(test::problem());
    benchmark::ClobberMemory();
  }
  if (rcb.problem == 9898) state.SkipWithError("the adjustment was abandoned");
}

void example(benchmark::State& state, bool tables) {
  if (!test::exampleThroughLink5()) {
    state.SkipWithError("the example did not reach link 6");
    return;
  }
  link6::runLink6(test::problem());
  if (!tables) rcb.mio(25) = 1;
  // Link 7 takes its option digits from the equation tape's first record.
  Tape& eq = units::tape(4);
  std::vector<std::string> records;
  eq.rewind();
  for (RecordIn r; eq.read(r) == TapeRead::Ok;) records.push_back(r.chars((int)r.size()));
  eq.clear();
  terminal::writeRunControlRecord(eq, terminal::imageOfRunControl(test::problem().nodes, 0.0f));
  for (size_t k = 1; k < records.size(); ++k) eq.write(RecordOut().chars(records[k]));
  repeat(state);
}

}  // namespace

static void Link7ExampleDam(benchmark::State& state) { example(state, true); }
static void Link7ExampleDamWithoutTables(benchmark::State& state) { example(state, false); }
static void Link7SevenArchDam(benchmark::State& state) {
  fixtures::prepare(fixtures::sevenArchDam());
  repeat(state);
}

BENCHMARK(Link7ExampleDam)->Unit(benchmark::kMicrosecond);
BENCHMARK(Link7ExampleDamWithoutTables)->Unit(benchmark::kMicrosecond);
BENCHMARK(Link7SevenArchDam)->Unit(benchmark::kMicrosecond);
