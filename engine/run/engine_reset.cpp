// The engine's data back to program start: at the engine's start common/'s
// tables and each link's own reset; at each problem's start the run control
// words and the tables that pass between links.
#include "run/engine_reset.h"

#include <memory>

#include "adjust/link7_common.h"
#include "arch/link4_common.h"
#include "cantilever/link3_common.h"
#include "coefficients/link6_common.h"
#include "common/page_control.h"
#include "common/problem_tables.h"
#include "common/run_control.h"
#include "dynamic/link14_common.h"
#include "geometry/link1_common.h"
#include "organize/link5_common.h"
#include "stress/stress_state.h"

namespace korva {

namespace {

// The tables through which links hand values to later links of the same
// problem (link 1's shared words, link 5's node tables and the links'
// times, link 8's stress tables, link 3's crack sections, link 7's
// deflection maxima), the cracking mode's cycle words and link 10's crack
// cycle state (carried across the cycles of one problem and restored from
// the history tape by a continuation), back to program start in their
// place; and the page line count.
void resetProblemTables() {
  std::destroy_at(&runProblemTables);
  std::construct_at(&runProblemTables);
  dpageReset();
}

}  // namespace

void resetEngineData() {
  resetRunControl();
  resetProblemTables();
  link1::reset();
  link4::reset();
  link3::reset();
  link5::reset();
  link6::reset();
  link7::reset();
  link8::reset();
  link14::reset();
}

void resetProblemData() {
  const RunControlBlock run = rcb;
  rcb = RunControlBlock{};
  rcb.runDate = run.runDate;
  rcb.versionDate = run.versionDate;
  rcb.version = run.version;
  rcb.ucost = run.ucost;

  const RunDriverBlock driver = rdb;
  rdb = RunDriverBlock{};
  rdb.listingUnit = driver.listingUnit;
  rdb.restart = driver.restart;
  rdb.clockStart = driver.clockStart;
  rdb.clockLap = driver.clockLap;
  rdb.cycleLap = driver.cycleLap;

  resetProblemTables();
}

}  // namespace korva
