// Speed of the services every link leans on: card fields, output edits and
// tape records.
#include <benchmark/benchmark.h>

#include "common/card.h"
#include "common/fortran_format.h"
#include "common/tape.h"

using namespace korva;

static void CardFields(benchmark::State& state) {
  Card c = Card::fromLine("7    1     1234.567   -0.25E+02    12345678        42");
  for (auto _ : state) {
    float a = 0, b = 0;
    int32_t n = 0;
    // The second argument is a width: columns 11 to 20 hold 1234.567, 21 to 32 hold -0.25E+02 and
    // 45 to 54 hold 42, while 12345678 lies between fields, unread.
    tryReadReal(c.cols(11, 10), 3, a);
    tryReadReal(c.cols(21, 12), 0, b);
    tryReadInt(c.cols(45, 10), n);
    benchmark::DoNotOptimize(a + b + (float)n);
  }
}
BENCHMARK(CardFields);

static void ListingEdits(benchmark::State& state) {
  float x = 1234.5678f;
  for (auto _ : state) {
    // Widths 10, 14 and 6 make 30 characters; F shows 1234.5678 as 1234.568.
    std::string s = fmt::F(x, 10, 3) + fmt::E(x, 14, 6) + fmt::I(12345, 6);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(ListingEdits);

static void TapeRecords(benchmark::State& state) {
  float row[64];
  for (int k = 0; k < 64; ++k) row[k] = (float)k;
  for (auto _ : state) {
    // A new tape each pass keeps records from piling up, so its construction is timed too.
    Tape t;
    for (int k = 0; k < 1000; ++k) t.write(RecordOut().i(k).reals(row, 64));
    // The writes leave the tape past its last record, so reading needs this first.
    t.rewind();
    RecordIn rec;
    float sum = 0;
    while (t.read(rec) == TapeRead::Ok) sum += rec.r();
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(TapeRecords);
