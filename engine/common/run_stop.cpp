// Ending the run from anywhere in the engine.
#include "common/run_stop.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/farray.h"
#include "common/units.h"

namespace korva {

namespace {
bool g_throws = false;
}

void setStopThrows(bool on) { g_throws = on; }

[[noreturn]] void endRun(int status) {
  std::fflush(stdout);
  units::closeRun();
  std::exit(status);
}

[[noreturn]] void stopRun(const std::string& message) {
  if (g_throws) throw RunStopped{1, message};
  if (units::listing().isOpen()) {
    units::listing().line(" ");
    units::listing().line(message);
  }
  std::fflush(stdout);
  std::fprintf(stderr, "%s\n", message.c_str());
  endRun(1);
}

[[noreturn]] void tableOverrun(const char* what, long index, long size) {
  stopRun(std::string(" JOB TERMINATED. ") + what + " INDEX " + std::to_string(index) + " IS OUTSIDE ITS SIZE " +
          std::to_string(size) + ". THE DECK ASKS FOR MORE THAN THE TABLES HOLD.");
}

}  // namespace korva
