// Speed of the solution of one block of the adjustment equations at the
// largest size the tables allow (144 equations): its factors and the
// solution with them together, and link 7's solution of one adjustment
// (the factor records read from the equation tape, then the substitutions).
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "adjust/adjustment_steps.h"
#include "adjust/link7_common.h"
#include "common/equation_factors.h"
#include "common/run_control.h"
#include "common/units.h"
#include "tapes/equation_tape.h"
#include "test_support.h"

using namespace korva;

namespace {

// A full block of random coefficients: every step interchanges rows.
std::vector<double> randomBlock(int32_t n) {
  std::mt19937 gen(11);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  std::vector<double> a((size_t)n * n);
  for (double& v : a) v = u(gen);
  return a;
}

}  // namespace

static void BlockFactorsAndSolution(benchmark::State& state) {
  const int32_t n = (int32_t)state.range(0);
  const std::vector<double> a = randomBlock(n);
  std::vector<double> lu(a.size()), b((size_t)n, 1.0), x((size_t)n);
  std::vector<int32_t> pivot((size_t)n);
  for (auto _ : state) {
    benchmark::DoNotOptimize(factorEquations(a.data(), n, lu.data(), pivot.data()));
    solveWithFactors(lu.data(), pivot.data(), n, b.data(), x.data());
    benchmark::DoNotOptimize(x.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BlockFactorsAndSolution)->Arg(64)->Arg(144)->Unit(benchmark::kMicrosecond);

static void AdjustmentSolution(benchmark::State& state) {
  const int32_t n = 144;
  test::resetEngine();
  rcb.ianal = 3;
  rcb.l1 = 4;
  runwords::NEQUS = n;
  Tape& tape = units::tape(4);
  for (int32_t k = 1; k < eqtape::factorRecord(1); ++k) tape.write(RecordOut().i(k));
  std::vector<double> lu((size_t)n * n);
  std::vector<int32_t> pivot((size_t)n);
  factorEquations(randomBlock(n).data(), n, lu.data(), pivot.data());
  eqtape::writeFactors(tape, 1, lu.data(), pivot.data(), n, eqtape::RightHand{});
  const auto w = std::make_unique<link7::Work>();
  for (int32_t i = 1; i <= n; ++i) w->c7.SRHM(i, 1) = 1.0;
  w->c7.type = 1;
  for (auto _ : state) {
    link7::DC0724(*w);
    benchmark::DoNotOptimize(w->c7.SCLD.data());
  }
  if (rcb.status != 0) state.SkipWithError("the solution failed");
}
BENCHMARK(AdjustmentSolution)->Unit(benchmark::kMicrosecond);
