#include "stress/stress_state.h"

namespace korva::link8 {

Link8Options options;

void clearTables() { st = StressState{}; }

void reset() {
  clearTables();
  options = Link8Options{};
}

}  // namespace korva::link8
