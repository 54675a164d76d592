// The front end's deck writer and reader on the largest study, in memory.
#include <benchmark/benchmark.h>

#include "core/deck_reader.h"
#include "core/deck_writer.h"
#include "largest_study.h"

namespace {

void BM_WriteDeck(benchmark::State& state) {
  const auto study = largestStudy();
  for (auto _ : state) {
    auto deck = korva::front::writeDeck(*study, 0, 2);
    benchmark::DoNotOptimize(deck.text.data());
  }
}
BENCHMARK(BM_WriteDeck);

void BM_ParseDeck(benchmark::State& state) {
  const auto study = largestStudy();
  const std::string text = korva::front::writeDeck(*study, 0, 2).text;
  for (auto _ : state) {
    auto parsed = korva::front::parseDeck(text);
    benchmark::DoNotOptimize(parsed.arches.data());
  }
}
BENCHMARK(BM_ParseDeck);

}  // namespace
