// The front end's deck writer and reader on the largest study, in memory.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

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

#include <string>

#include "core/results_reader.h"

namespace {

// The largest study's results: 21 cantilevers of 11 points in both plot
// sections, 19 property tables of 21 rows, 21 force rows, in a listing padded
// to 1 MB with other pages.
void BM_ReadResults(benchmark::State& state) {
  auto study = largestStudy();
  auto& s = *study;
  s.FirstCantilever = 10;
  s.LastCantilever = 30;
  for (int c = 10; c <= 30; ++c) s.CantileverBase[c] = 1000 + 15 * std::abs(c - 20);
  char buf[256];
  std::string plot = "  * RADIAL ADJUSTMENT CANTILEVER DEFLECTIONS\n";
  for (int c = 10; c <= 30; ++c) {
    std::snprintf(buf, sizeof buf, "%12d%12d\n", c, 10);
    plot += buf;
    for (int p = 0; p < 11; ++p) {
      std::snprintf(buf, sizeof buf, "%28s%9.2f%12.4f%4s %12.9f %12.9f %12.9f\n", "", 1300.0 - 30 * p, 1.5, "",
                    0.001 * p, 0.001, 0.0);
      plot += buf;
    }
  }
  plot += "  * RADIAL ADJUSTMENT, ARCH DEFLECTIONS\n * CANTILEVER PRINCIPAL STRESSES\n";
  for (int c = 10; c <= 30; ++c) {
    std::snprintf(buf, sizeof buf, "%12d\n", c);
    plot += buf;
    for (int p = 0; p < 11; ++p) {
      std::snprintf(buf, sizeof buf, "%15s%7.1f%4s%6.0f.%3s%6.0f.%3s%3d %2d%20s%6.0f.%3s%6.0f.%3s%3d %2d%4s%7.1f\n", "",
                    1300.0 - 30 * p, "", -120.0, "", 80.0, "", 5, 30, "", -50.0, "", 30.0, "", -10, 15, "",
                    1300.0 - 30 * p);
      plot += buf;
    }
  }
  plot += "  * PRINCIPAL ARCH STRESSES LEFT ABUTMENT\n";
  std::string listing(1, '\n');
  listing += std::string(50, ' ') + "PLANE OF CENTERS DATA\n\n heading\n heading\n";
  for (int r = 0; r < 11; ++r) {
    std::snprintf(buf, sizeof buf, "%7s%7.1f    %10.5f    %10.5f    %10.5f%14.4f%14.4f%14.4f%14.4f\n", "",
                  1000.0 + 30 * r, 60.0, -5.0, 65.0, 340.0, 350.0, 145.0, 95.0);
    listing += buf;
  }
  listing +=
      std::string(13, ' ') +
      "PLANE OF CENTERS DATA (FOR THE RIGHT SIDE PLANE, OR OUTER PLANE, IF 3 CENTERED GEOMETRY IS USED)\n\n h\n h\n";
  for (int r = 0; r < 11; ++r) {
    std::snprintf(buf, sizeof buf, "%27s%8.2f   %11.5f    %11.5f    %11.5f    %11.5f\n", "", 1000.0 + 30 * r, 310.0,
                  325.0, 150.0, 105.0);
    listing += buf;
  }
  for (int c = 11; c <= 29; ++c) {
    std::snprintf(buf, sizeof buf, "\n%37s GEOMETRIC PROPERTIES FOR CANTILEVER NUMBER %2d\n", "", c);
    listing += buf;
    listing += "\n stationed\n\n based\n adjusted\n up\n down\n\n\n headings\n\n";
    for (int r = 0; r < 21; ++r) {
      std::snprintf(buf, sizeof buf, " %7.1f   %10.5f %10.5f  %8.4f  %8.4f %10.5f %8.4f\n", 1000.0 + 15 * r, -5.0, 60.0,
                    1.0, 10.0, 48.0, 26.0);
      listing += buf;
    }
    listing += "\n";
  }
  listing += std::string(32, ' ') + " GEOMETRIC PROPERTIES AT THE ABUTMENT ON THE LEFT SIDE \n";
  while (listing.size() < 1000000)
    listing += "1 OTHER LINKS' PAGES                                                           \n";
  listing += std::string(37, ' ') + "RESOLUTION OF FORCES AND MOMENTS ON ABUTMENTS\n";
  for (int k = 0; k < 17; ++k) listing += " definitions and headings\n";
  for (int c = 10; c <= 30; ++c) {
    std::snprintf(buf, sizeof buf, "  %7.2f  %10.0f %7.1f  %10.0f %7.1f  %10.0f %7.1f  %10.0f %7.1f\n",
                  s.CantileverBase[c], 1.0, 1.0, 1000.0, 12.5, 2000.0, -3.5, 1.0, 1.0);
    listing += buf;
  }
  listing += "1\n";
  for (auto _ : state) {
    auto r = korva::front::readResults(&plot, &listing, s, "/work/", "KORVA0.OUT");
    benchmark::DoNotOptimize(r.read);
  }
}
BENCHMARK(BM_ReadResults)->Unit(benchmark::kMillisecond);

}  // namespace
