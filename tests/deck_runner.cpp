// One fixture deck through the engine: tests/decks/NAME.dat run as a deck
// of its own, its listing compared with NAME.out and, when the deck has
// one, its plot file with NAME.plt (date, time of day and timing figures
// masked). The engine must end by itself with status 0. Every deck with an
// expected listing is registered as a test of its own (tests/CMakeLists.txt).
#include <cstdio>
#include <filesystem>
#include <string>

#include "test_support.h"

using namespace korva::test;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: deck_runner NAME\n");
    return 2;
  }
  const std::string name = argv[1];
  const EngineRun r = runEngine(readDeck(name + ".dat"));
  int failures = 0;
  if (r.status != 0) {
    std::printf("%s: the engine ended with status %d\n%s\n", name.c_str(), r.status, r.console.c_str());
    ++failures;
  }
  const std::string listing = compareWithExpected(r.listing, name + ".out");
  if (!listing.empty()) {
    std::printf("%s.out: %s\n", name.c_str(), listing.c_str());
    ++failures;
  }
  if (std::filesystem::exists(std::string(KORVA_DECKS_DIR) + "/" + name + ".plt")) {
    const std::string plot = compareWithExpected(r.plot, name + ".plt");
    if (!plot.empty()) {
      std::printf("%s.plt: %s\n", name.c_str(), plot.c_str());
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
