// Speed of link 8 on the example dam: the whole link (its work value
// created at entry, every table, plot section, the abutment table and both
// stress grids, output kept in memory) on the tapes that links 1 to 7
// wrote outside the timing; and the principal stresses at one face point.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "adjust/link7_driver.h"
#include "coefficients/link6_driver.h"
#include "common/physical_constants.h"
#include "example_tapes.h"
#include "stress/principal_stresses.h"
#include "stress/stress_driver.h"

using namespace korva;

static void Link8ExampleDam(benchmark::State& state) {
  if (!test::exampleThroughLink5()) {
    state.SkipWithError("the example did not reach link 6");
    return;
  }
  link6::runLink6(test::problem());
  link7::DC0700(test::problem());
  if (rcb.problem == 9898) {
    state.SkipWithError("the adjustment was abandoned");
    return;
  }
  const RunControlBlock start = rcb;
  for (auto _ : state) {
    state.PauseTiming();
    rcb = start;
    units::listing().clearLines();
    units::plot().clearLines();
    state.ResumeTiming();
    link8::runStressLink(test::problem());
    benchmark::DoNotOptimize(units::listing().lines().data());
  }
  if (rcb.problem == 9898) state.SkipWithError("link 8 abandoned the problem");
}
BENCHMARK(Link8ExampleDam)->Unit(benchmark::kMicrosecond);

static void PrincipalStressesAtAPoint(benchmark::State& state) {
  std::vector<link8::FacePoint> points;
  for (int k = 0; k < 256; ++k) {
    const float x = static_cast<float>(k);
    points.push_back({3000.0f * std::sin(x), 5000.0f * std::cos(0.7f * x), 5.0f + 0.1f * x, 0.2f,
                      300.0f * std::sin(1.3f * x), 100.0f, 900.0f});
  }
  for (auto _ : state)
    for (const link8::FacePoint& p : points)
      benchmark::DoNotOptimize(link8::principalAtPoint(p, kPsiPerPsfSevenFigures));
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(points.size()));
}
BENCHMARK(PrincipalStressesAtAPoint);
