// The stress reload record read into link 8's tables and the run control
// block.
#include "crack/stress_reload.h"

#include <memory>
#include <string>

#include "common/node_tables.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/stress_tables.h"
#include "common/units.h"
#include "crack/link10_edits.h"
#include "tapes/stress_reload_tape.h"

namespace korva::link10 {

namespace {

constexpr int kReloadUnit = 1;

void refuse(const std::string& why) {
  DPAGE(3);
  blankLines(2);
  printLine(" THE STRESS RELOAD FILE fort.1 " + why + " THE PROBLEM IS ABANDONED.");
}

}  // namespace

bool reloadStresses(NodeTables& nodes, StressTables& st) {
  // This test comes before unit 1 is touched, so a refusal here does not move the alternate tape.
  if (rdb.io(14) != 0 || rdb.crackingMode != 0) {
    refuse("IS NOT READ IN THIS MODE: UNIT 1 HOLDS THE ALTERNATE TAPE OF LINKS 5 TO 8.");
    return false;
  }
  Tape& t = units::tape(kReloadUnit);
  auto r = std::make_unique<reload::StressReloadRecord>();
  // The record is read into a buffer of its own, not into the tables, so a failed read cannot
  // leave them half filled.
  switch (reload::readStressReloadRecord(t, *r)) {
    case TapeStatus::Ok: break;
    case TapeStatus::Missing:
      // A record count of 0 tells an absent or empty file from one whose records have all been
      // used by earlier reloads.
      refuse(t.records() == 0 ? "IS MISSING OR EMPTY." : "HAS NO FURTHER RECORD.");
      return false;
    case TapeStatus::OverLimit:
      refuse("HOLDS A RECORD WITH COUNTS BEYOND THE TABLES (N" + I(r->N, 5) + ", S" + I(r->S, 4) + ", U" + I(r->U, 4) +
             ", A" + I(r->A, 4) + ", INDEXES" + I(r->IMIN, 4) + I(r->IMAX, 4) + I(r->LD, 4) + ").");
      return false;
    default: refuse("HOLDS A SHORT RECORD."); return false;
  }
  // Reached only with status Ok; this is the one step that changes the tables, so any new check
  // belongs above it.
  reload::takeReloadRecord(*r, nodes, st);
  return true;
}

}  // namespace korva::link10
