// Speed of the three-centred geometry on the parallel-faced fixture dam:
// one cantilever section at an elevation and angle, and the cantilever
// layout of the whole dam (link 1 on it is in link1_bench.cpp).
#include <benchmark/benchmark.h>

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

// The fixture dam read and its crown properties computed; false when the
// deck did not get that far.
bool crownOfParallelDam() {
  if (!test::loadProblem(test::readFile(std::string(KORVA_DECKS_DIR) + "/three_centred_parallel.dat"))) return false;
  link1::GEOS1();
  if (rcb.status != 0 || !link1::threeCentredDeckAccepted()) return false;
  link1::DC0151();
  return rcb.status == 0;
}

}  // namespace

static void ThreeCentredSection(benchmark::State& state) {
  if (!crownOfParallelDam()) {
    state.SkipWithError("the fixture dam was not laid out");
    return;
  }
  float z = 1000.0f;
  for (auto _ : state) {
    float phi = 0.0f, t = 0.0f, u = 0.0f, beta = 0.0f;
    z = z >= 1299.0f ? 1000.0f : z + 7.3f;
    link1::DI0166(22, z, phi, t, u, beta);
    benchmark::DoNotOptimize(t);
  }
  units::listing().clearLines();
}
BENCHMARK(ThreeCentredSection)->Unit(benchmark::kNanosecond);

static void ThreeCentredLayout(benchmark::State& state) {
  if (!crownOfParallelDam()) {
    state.SkipWithError("the fixture dam was not laid out");
    return;
  }
  for (auto _ : state) {
    link1::DC0152();
    benchmark::DoNotOptimize(link1::threeCentred.STORE(22, 1, 1));
  }
  units::listing().clearLines();
}
BENCHMARK(ThreeCentredLayout)->Unit(benchmark::kMicrosecond);
