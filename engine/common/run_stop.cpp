// Ending the run from anywhere in the engine.
#include "common/run_stop.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/farray.h"
#include "common/units.h"

namespace korva {

namespace {
bool g_throws = false;
bool g_ending = false;      // endRun is closing the files
bool g_outputLost = false;  // a file of the run could not be written
}  // namespace

void setStopThrows(bool on) {
  g_throws = on;
  g_ending = false;
  g_outputLost = false;
}

[[noreturn]] void endRun(int status) {
  g_ending = true;
  std::fflush(stdout);
  // Only a run that ends by itself replaces the files kept between runs.
  units::closeRun(status == 0 && !g_outputLost);
  std::exit(g_outputLost ? kStatusOutputLost : status);
}

[[noreturn]] void stopRun(const std::string& message) {
  if (g_throws) throw RunStopped{kStatusStopped, message};
  if (units::listing().isOpen()) {
    units::listing().line(" ");
    units::listing().line(message);
  }
  std::fflush(stdout);
  std::fprintf(stderr, "%s\n", message.c_str());
  endRun(kStatusStopped);
}

void outputFailure(const std::string& path, int err) {
  const std::string message =
      " JOB TERMINATED. THE FILE " + path + " CANNOT BE WRITTEN: " + std::strerror(err) + ". ITS OUTPUT IS LOST.";
  std::fflush(stdout);
  std::fprintf(stderr, "%s\n", message.c_str());
  g_outputLost = true;
  if (g_throws) throw RunStopped{kStatusOutputLost, message};
  // The listing says why it ends here, unless it is the file that failed.
  TextOut& listing = units::listing();
  if (listing.path() != path && listing.isOpen() && !listing.failed()) {
    listing.line(" ");
    listing.line(message);
  }
  if (!g_ending) endRun(kStatusOutputLost);
}

[[noreturn]] void tableOverrun(const char* what, long index, long size) {
  stopRun(std::string(" JOB TERMINATED. ") + what + " INDEX " + std::to_string(index) + " IS OUTSIDE ITS SIZE " +
          std::to_string(size) + ". THE DECK ASKS FOR MORE THAN THE TABLES HOLD.");
}

}  // namespace korva
