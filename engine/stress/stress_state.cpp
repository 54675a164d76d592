/*
 * Returns link 8's stress tables to their value-initialised start on request.
 */
#include "stress/stress_state.h"

namespace korva::link8 {

void clearTables() { st = StressTables{}; }

void reset() { clearTables(); }

}  // namespace korva::link8
