// Speed of link 14: the inversion of C + A at orders 32, 64 and 128, the
// row-by-matrix product at 128, one pass of the eigenvector iteration at
// 128, and the whole flexibility step at 64 nodes with its tapes in memory.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "common/card_unit.h"
#include "common/run_control.h"
#include "common/units.h"
#include "dynamic/link14_common.h"
#include "dynamic/link14_driver.h"
#include "dynamic/link14_steps.h"
#include "tapes/coefficient_tape.h"
#include "tapes/mass_tape.h"
#include "test_support.h"

using namespace korva;

namespace {

// A diagonally dominant symmetric matrix of order n, row after row.
std::vector<float> dominant(int32_t n, unsigned seed) {
  std::mt19937 gen(seed);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  std::vector<float> a((size_t)n * n);
  for (int32_t i = 0; i < n; ++i)
    for (int32_t j = 0; j <= i; ++j) a[(size_t)i * n + j] = a[(size_t)j * n + i] = u(gen);
  for (int32_t i = 0; i < n; ++i) a[(size_t)i * n + i] = (float)n;
  return a;
}

// The engine at program start and a work value of link 14's own, as its
// driver creates it.
std::unique_ptr<link14::Work> start() {
  test::resetEngine();
  return std::make_unique<link14::Work>();
}

// The passes of both iterations of every mode, from the lines of the
// listing's mode pages.
int32_t listedPasses() {
  int32_t passes = 0;
  for (const std::string& l : units::listing().lines())
    for (const char* label : {"NO.OF ITERATIONS REQUIRED BY EIGEN(1)= ,", "NO. OF ITERATIONS REQUIRED BY EIGEN(2)="}) {
      const size_t at = l.find(label);
      if (at != std::string::npos) passes += std::stoi(l.substr(at + std::string(label).size(), 5));
    }
  return passes;
}

}  // namespace

static void Link14Inversion(benchmark::State& state) {
  const int32_t m = (int32_t)state.range(0);
  const std::vector<float> a = dominant(m, 3);
  std::vector<float> q(a.size()), z((size_t)m + 1);
  for (auto _ : state) {
    state.PauseTiming();
    q = a;
    state.ResumeTiming();
    link14::DC1416(m, 0, q.data(), z.data());
    benchmark::ClobberMemory();
  }
  state.counters["per_multiply_subtract"] = benchmark::Counter(
      (double)m * (m - 1) * m * (double)state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(Link14Inversion)->Arg(32)->Arg(64)->Arg(128)->Unit(benchmark::kMicrosecond);

static void Link14RowProduct(benchmark::State& state) {
  const int32_t m = 128;
  const auto w = start();
  const std::vector<float> a = dominant(m, 4);
  std::copy(a.begin(), a.end(), w->COEF.data());
  Tape& in = units::tape(13);
  for (int32_t r = 1; r <= m; ++r) masstape::writeRow(in, r, a.data() + (size_t)(r - 1) * m, m);
  Tape& out = units::tape(14);
  for (auto _ : state) {
    in.rewind();
    out.clear();
    link14::DC1413(*w, m, in, out, 5);
  }
  state.counters["multiply_adds"] = (double)m * m * m;
}
BENCHMARK(Link14RowProduct)->Unit(benchmark::kMicrosecond);

static void Link14EigenPass(benchmark::State& state) {
  const int32_t ne = 128;
  std::vector<float> u((size_t)link14::kOrder * link14::kOrder, 0.0f);
  const std::vector<float> a = dominant(ne, 5);
  for (int32_t i = 0; i < ne; ++i)
    for (int32_t j = 0; j < ne; ++j) u[(size_t)j * link14::kOrder + i] = a[(size_t)i * ne + j];
  std::vector<float> vec(ne), mass(ne, 1.0f);
  for (auto _ : state) {
    float eigval = 0.0f, rms1 = 0.0f, rms2 = 0.0f;
    int32_t iter1 = 0, iter2 = 0;
    link14::DC1431(ne, 1, eigval, vec.data(), 0.0f, 1, iter1, iter2, rms1, rms2, mass.data(), u.data());
    benchmark::DoNotOptimize(eigval);
  }
}
BENCHMARK(Link14EigenPass)->Unit(benchmark::kMicrosecond);

static void Link14FlexibilityStep(benchmark::State& state) {
  const int32_t n = 64, m = 128;
  const auto w = start();
  const std::vector<float> c = dominant(m, 6), a = dominant(m, 7);
  Tape coef(10);
  const int32_t r0[4] = {0, n, 0, n}, c0[4] = {0, 0, n, n};
  int32_t number = 0;
  for (int b = 0; b < 4; ++b)
    for (const std::vector<float>* part : {&c, &a}) {
      std::vector<float> v;
      for (int32_t j = 0; j < n; ++j)
        for (int32_t k = 0; k < n; ++k) v.push_back((*part)[(size_t)(r0[b] + j) * m + c0[b] + k]);
      coeftape::writeDynamicBlock(coef, {++number, n * n}, v.data());
    }
  Tape head(15);
  masstape::writeHeader(head, {});
  masstape::writeMassData(head, {});
  masstape::TopArch top;
  top.nequs = n;
  masstape::writeTopArch(head, top);
  w->NEQUS = n;
  for (auto _ : state) {
    state.PauseTiming();
    units::tape(10) = coef;
    units::tape(10).rewind();
    units::tape(15) = head;
    units::tape(13).clear();
    units::tape(14).clear();
    units::listing().clearLines();
    state.ResumeTiming();
    link14::DC1410(*w);
  }
  if (rcb.status != 0) state.SkipWithError("the flexibility step failed");
}
BENCHMARK(Link14FlexibilityStep)->Unit(benchmark::kMillisecond);

// The whole link on the dynamic example (64 nodes), from the tapes that
// links 5 and 6 leave, with the listings of the grids and the load cards
// per mode off (the operational control card with places 1 and 2 only), in
// a working folder of its own for the matrix tape and the load cards. The
// passes of the iteration, as the pages of the modes list them, are
// reported.
static void Link14DynamicExample(benchmark::State& state) {
  const std::filesystem::path home = std::filesystem::current_path();
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "korva-link14-bench";
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);
  if (!test::dynamicThroughLink6(test::readFile(std::string(KORVA_DECKS_DIR) + "/dynamic.dat"))) {
    std::filesystem::current_path(home);
    state.SkipWithError("the dynamic example did not pass link 6");
    return;
  }
  CardUnit cards = units::cards(95);
  {
    // Link 14's operational control card is the next card: places 1 and 2.
    std::vector<Card> all = cards.cards();
    const size_t at = cards.position();
    all[at] = Card::fromLine("10014     11", all[at].number);
    cards.clear();
    for (const Card& c : all) cards.write(c);
    cards.rewind();
    for (size_t k = 0; k < at; ++k) cards.read();
  }
  const Tape coefficients = units::tape(10);
  const Tape masses = units::tape(15);
  const RunControlBlock start = rcb;
  for (auto _ : state) {
    state.PauseTiming();
    rcb = start;
    units::cards(95) = cards;
    units::tape(10) = coefficients;
    units::tape(15) = masses;
    units::listing().clearLines();
    state.ResumeTiming();
    link14::DC1400();
  }
  state.counters["passes"] = listedPasses();
  std::filesystem::current_path(home);
  std::filesystem::remove_all(folder);
}
BENCHMARK(Link14DynamicExample)->Unit(benchmark::kMillisecond);
