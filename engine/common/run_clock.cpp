// The run clock and the cycle clock. Readings come from a monotonic clock
// added to the time of day at the engine's start, so that a lap is never
// negative, even across midnight.
#include <chrono>
#include <ctime>

#include "common/clocks.h"
#include "common/run_control.h"

namespace korva {

namespace {
struct ClockBase {
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  double dayAtStart;
  ClockBase() {
    std::time_t t = std::time(nullptr);
    std::tm lt{};
    localtime_r(&t, &lt);
    dayAtStart = 3600.0 * lt.tm_hour + 60.0 * lt.tm_min + lt.tm_sec;
  }
};
ClockBase& base() {
  static ClockBase b;
  return b;
}
}  // namespace

void SECNDS(float& seconds) {
  ClockBase& b = base();
  double run = std::chrono::duration<double>(std::chrono::steady_clock::now() - b.start).count();
  seconds = (float)(b.dayAtStart + run);
}

void DC0908(int32_t mode, float& seconds) {
  float now;
  SECNDS(now);
  switch (mode) {
    case 0:
      rdb.clockStart = now;
      rdb.clockLap = now;
      break;
    case 1:
      seconds = now - rdb.clockLap;
      rdb.clockLap = now;
      break;
    case 2:
      seconds = now - rdb.clockStart;
      rdb.clockLap = now;
      break;
    default: break;
  }
}

void DCTIME(int32_t mode, float& seconds) {
  float now;
  SECNDS(now);
  if (mode == 0) {
    rdb.cycleLap = now;
  } else if (mode == 1) {
    seconds = now - rdb.cycleLap;
    rdb.cycleLap = now;
  }
}

// The engine runs under no job-time limit.
float RTIME(float& remaining) {
  remaining = 0.0f;
  return 0.0f;
}

}  // namespace korva
