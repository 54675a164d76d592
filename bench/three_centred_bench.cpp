// Speed of the three-centred geometry on the parallel-faced fixture dam:
// one cantilever section at an elevation and angle, and the cantilever
// layout of the whole dam (link 1 on it is in link1_bench.cpp).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "common/run_control.h"
#include "common/units.h"
#include "geometry/link1_common.h"
#include "geometry/link1_stages.h"
#include "geometry/three_centred_sections.h"
#include "geometry/three_centred_stages.h"
#include "geometry/three_centred_tables.h"
#include "test_support.h"

using namespace korva;

namespace {

// The fixture dam read and its crown properties computed on the work value
// w; false when the deck did not get that far.
bool crownOfParallelDam(link1::Work& w) {
  if (!test::loadProblem(test::readFile(std::string(KORVA_DECKS_DIR) + "/three_centred_parallel.dat"))) return false;
  link1::GEOS1(w, test::problem().shared);
  if (rcb.status != 0 || !link1::threeCentredDeckAccepted(w.arches)) return false;
  link1::DC0151(w);
  return rcb.status == 0;
}

}  // namespace

static void ThreeCentredSection(benchmark::State& state) {
  const auto w = std::make_unique<link1::Work>();
  if (!crownOfParallelDam(*w)) {
    state.SkipWithError("the fixture dam was not laid out");
    return;
  }
  float z = 1000.0f;
  for (auto _ : state) {
    float phi = 0.0f, t = 0.0f, u = 0.0f, beta = 0.0f;
    z = z >= 1299.0f ? 1000.0f : z + 7.3f;
    link1::DI0166(*w, 22, z, phi, t, u, beta);
    benchmark::DoNotOptimize(t);
  }
  units::listing().clearLines();
}
BENCHMARK(ThreeCentredSection)->Unit(benchmark::kNanosecond);

static void ThreeCentredLayout(benchmark::State& state) {
  const auto w = std::make_unique<link1::Work>();
  if (!crownOfParallelDam(*w)) {
    state.SkipWithError("the fixture dam was not laid out");
    return;
  }
  for (auto _ : state) {
    link1::DC0152(*w);
    benchmark::DoNotOptimize(w->threeCentred.STORE(22, 1, 1));
  }
  units::listing().clearLines();
}
BENCHMARK(ThreeCentredLayout)->Unit(benchmark::kMicrosecond);
