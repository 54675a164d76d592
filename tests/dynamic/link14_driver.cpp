// The test driver of link 14, the only way to reach it: no run mode calls
// link 14 (the dynamic mode stops after link 6). Given a deck name, it
// runs tests/decks/NAME.dat's dynamic problem in process through links 1,
// 4, 3, 5 and 6 to the dynamic mode's stop, then link 14 on the deck
// working copy where link 6 left it (link 14's cards follow link 5's card),
// in a working folder of its own, where the matrix tape and the load card
// files fort.17 and fort.18 are written.
//
// It compares link 14's pages of the listing (dates, times and timing
// figures masked) with tests/decks/NAME_link14.out (written instead under
// KORVA_UPDATE_EXPECTED=1), checks that the flexibility rows it appended
// to the mass tape are symmetric, that the first mode lies within 1 to 10
// cycles per second and that both load card files hold cards; it reports
// the restart word that link 14 leaves and clears it. Exit status 0 when
// every check passes.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/run_control.h"
#include "common/units.h"
#include "dynamic/link14_common.h"
#include "dynamic/link14_driver.h"
#include "tapes/mass_tape.h"
#include "test_support.h"

using namespace korva;
namespace fs = std::filesystem;

namespace {

// The largest |F(j,k) - F(k,j)| relative to the largest term of the
// flexibility rows after the mass tape's three records; -1 when they
// cannot be read.
double flexibilityAsymmetry(int32_t m) {
  Tape& t = units::tape(15);
  t.rewind();
  for (int k = 0; k < 3; ++k) t.skipRecord();
  std::vector<float> f((size_t)m * (size_t)m);
  for (int32_t r = 1; r <= m; ++r) {
    int32_t row = 0;
    if (masstape::readRow(t, row, f.data() + (size_t)(r - 1) * (size_t)m, m) != TapeStatus::Ok || row != r) return -1.0;
  }
  double largest = 0.0, d = 0.0;
  for (int32_t j = 0; j < m; ++j)
    for (int32_t k = 0; k < m; ++k) {
      largest = std::max(largest, (double)std::fabs(f[(size_t)(j * m + k)]));
      d = std::max(d, std::fabs((double)f[(size_t)(j * m + k)] - (double)f[(size_t)(k * m + j)]));
    }
  return largest > 0.0 ? d / largest : -1.0;
}

size_t linesOf(const fs::path& p) {
  if (!fs::exists(p)) return 0;
  size_t n = 0;
  for (char c : test::readFile(p.string()))
    if (c == '\n') ++n;
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: link14_driver NAME\n");
    return 2;
  }
  const std::string name = argv[1];
  const std::string deck = test::readDeck(name + ".dat");
  const fs::path folder = fs::temp_directory_path() / ("korva-link14-" + name + "-" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::current_path(folder);

  int failures = 0;
  if (!test::dynamicThroughLink6(deck)) {
    std::printf("%s: the dynamic problem did not pass link 6 (problem %d)\n", name.c_str(), rcb.problem);
    return 1;
  }
  const size_t before = units::listing().lines().size();
  link14::DC1400();
  units::text(17).flush();
  units::text(18).flush();

  std::string pages;
  const auto& lines = units::listing().lines();
  for (size_t k = before; k < lines.size(); ++k) pages += lines[k] + "\n";
  const std::string listing = test::compareWithExpected(pages, name + "_link14.out");
  if (!listing.empty()) {
    std::printf("%s_link14.out: %s\n", name.c_str(), listing.c_str());
    ++failures;
  }

  const int32_t m = 2 * link14::work.NEQUS;
  const double asymmetry = flexibilityAsymmetry(m);
  std::printf("flexibility rows of order %d: largest asymmetry %.3g of the largest term\n", m, asymmetry);
  if (asymmetry < 0.0 || asymmetry > 2e-4) ++failures;

  const float first = link14::work.table.TCPS(1);
  std::printf("first mode: %.4f cycles per second\n", (double)first);
  if (!(first >= 1.0f && first <= 10.0f)) ++failures;

  const size_t combined = linesOf(folder / "fort.17"), perMode = linesOf(folder / "fort.18");
  std::printf("load cards: %zu on fort.17, %zu on fort.18\n", combined, perMode);
  if (combined == 0 || perMode == 0) ++failures;

  std::printf("restart word %d, cleared\n", rdb.restart);
  rdb.restart = 0;

  fs::current_path(fs::temp_directory_path());
  if (failures == 0) fs::remove_all(folder);
  return failures == 0 ? 0 : 1;
}
