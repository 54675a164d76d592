// The engine's data back to program start: at the engine's start the
// blocks and the page count; at each problem's start the run control words
// and the page count. The problem's tables are a value of the problem loop,
// made clean for each problem.
#include "run/engine_reset.h"

#include "common/page_control.h"
#include "common/run_control.h"

namespace korva {

void resetEngineData() {
  resetRunControl();
  dpageReset();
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

  dpageReset();
}

}  // namespace korva
