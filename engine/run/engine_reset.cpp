// The engine's data back to program start: at the engine's start the
// blocks and the problem's tables; at each problem's start the run control
// words and the problem's tables.
#include "run/engine_reset.h"

#include <memory>

#include "common/page_control.h"
#include "common/problem_tables.h"
#include "common/run_control.h"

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
