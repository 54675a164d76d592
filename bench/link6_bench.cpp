// Speed of link 6: the factors of a block of 36, 72 and 144 equations, and
// the whole link on the example dam (64 equations: reorganization, nine
// blocks of rows, three blocks factored), its input tape prepared outside
// the timing.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "coefficients/dynamic_rows.h"
#include "coefficients/link6_common.h"
#include "coefficients/link6_driver.h"
#include "coefficients/matrix_inversion.h"
#include "common/run_control.h"
#include "common/units.h"
#include "example_tapes.h"

using namespace korva;

static void Factoring(benchmark::State& state) {
  const int32_t n = (int32_t)state.range(0);
  std::mt19937 gen(5);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  std::vector<double> a((size_t)n * n);
  for (double& v : a) v = u(gen);
  std::vector<double> lu(a.size());
  std::vector<int32_t> pivot((size_t)n);
  for (auto _ : state) {
    benchmark::DoNotOptimize(link6::DC0681(a.data(), n, lu.data(), pivot.data()));
    benchmark::ClobberMemory();
  }
  // One multiply-subtract per element of the rows below each pivot.
  state.counters["per_multiply_subtract"] =
      benchmark::Counter((double)(n - 1) * n * (2 * n - 1) / 6.0 * (double)state.iterations(),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(Factoring)->Arg(36)->Arg(72)->Arg(144)->Unit(benchmark::kMicrosecond);

static void Link6ExampleDam(benchmark::State& state) {
  if (!test::exampleThroughLink5()) {
    state.SkipWithError("the example did not reach link 6");
    return;
  }
  const Tape reorganized = units::tape(3);
  const RunControlBlock start = rcb;
  for (auto _ : state) {
    state.PauseTiming();
    rcb = start;
    units::tape(3) = reorganized;
    units::tape(4).clear();
    units::tape(10).clear();
    units::listing().clearLines();
    state.ResumeTiming();
    link6::runLink6(test::problem());
    benchmark::DoNotOptimize(rcb.problem);
  }
  if (rcb.problem == 9898) state.SkipWithError("link 6 abandoned the problem");
}
BENCHMARK(Link6ExampleDam)->Unit(benchmark::kMicrosecond);

// The dynamic path's coefficient step on the dynamic example: the eight
// 64 x 64 flexibility blocks from the equation tape that link 6 left, on a
// work value of its own with link 6's option digits, as the driver sets
// them.
static void DynamicRowsExample(benchmark::State& state) {
  if (!test::dynamicThroughLink6(test::readFile(std::string(KORVA_DECKS_DIR) + "/dynamic.dat"))) {
    state.SkipWithError("the dynamic example did not pass link 6");
    return;
  }
  const RunControlBlock start = rcb;
  const auto w = std::make_unique<link6::Work>();
  for (int k = 1; k <= 15; ++k) w->IOC(k) = rcb.mio(k + 5);
  for (auto _ : state) {
    state.PauseTiming();
    rcb = start;
    units::tape(10).clear();
    units::listing().clearLines();
    state.ResumeTiming();
    link6::DC0640(*w, test::problem().nodes);
    benchmark::DoNotOptimize(rcb.status);
  }
  if (rcb.status != 0) state.SkipWithError("the dynamic rows failed");
}
BENCHMARK(DynamicRowsExample)->Unit(benchmark::kMicrosecond);
