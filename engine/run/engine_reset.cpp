// The engine's data back to program start: common/'s tables, then each
// link's own reset.
#include "run/engine_reset.h"

#include "adjust/link7_common.h"
#include "arch/link4_common.h"
#include "cantilever/link3_common.h"
#include "coefficients/link6_common.h"
#include "common/crack_sections.h"
#include "common/deflection_maxima.h"
#include "common/node_tables.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "crack/crack_state.h"
#include "dynamic/link14_common.h"
#include "geometry/link1_common.h"
#include "organize/link5_common.h"
#include "run/cracking_mode.h"
#include "stress/stress_state.h"

namespace korva {

void resetEngineData() {
  resetRunControl();
  resetNodeTables();
  dpageReset();
  resetDeflectionMaxima();
  resetCrackSections();
  link1::reset();
  link4::reset();
  link3::reset();
  link5::reset();
  link6::reset();
  link7::reset();
  link8::reset();
  link10::reset();
  link14::reset();
  resetCrackingRun();
}

}  // namespace korva
