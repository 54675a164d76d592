// The arch load loops (DS0410 symmetric, DS0411 nonsymmetric, DC0421
// concentrated unit loading), the checking totals DC0422 and the per-load
// solutions they call.
//
// The unit-load solutions are not part of this build. Each load loop sets
// up the basic arch data and the crown equations of the arch (DS0406, which
// writes the arch record with the number of loads the arch would get);
// since no load is solved, the arch record is rewritten to announce no
// loads, so that the tape never promises records it does not hold, and the
// arch is recorded with NLOAD 0 and the status word 1.
#include "arch/load_loops.h"

#include <string>

#include "arch/arch_constants.h"
#include "arch/arch_control.h"
#include "arch/arch_stations.h"
#include "arch/crown_equations.h"
#include "arch/unit_load_tape.h"
#include "common/run_control.h"
#include "common/units.h"

namespace korva {

namespace {

void blank(int n) {
  for (int k = 0; k < n; ++k) printLine("");
}

// The arch record just written by DS0406, rewritten with no loads. Nothing
// is changed unless the last record is this arch's record.
void announceNoLoads() {
  Tape& tape = units::tape(archctl.outputTape);
  if (tape.position() == 0) return;
  const bool symmetric = rcb.isym != 0;
  tape.backspace();
  ultape::ArchRecord a;
  ultape::Status s = ultape::readArchRecord(tape, a, symmetric);
  if (s == ultape::Status::Ok && a.arch == archctl.IARCH && a.NPL == stations.NL + 1) {
    tape.backspace();
    a.NLOAD = 0;
    ultape::writeArchRecord(tape, a, symmetric);
  }
}

// The part every loop shares: the arch set up, no load solved.
void archWithoutLoads() {
  archctl.NLOAD = 0;
  announceNoLoads();
  rcb.status = 1;
}

}  // namespace

void DS0410() {
  link4::DS0406();
  if (rcb.status <= 0 || rcb.ianal < 0) {
    blank(3);
    printLine(" THE PROGRAM WAS TERMINATED DUE TO TAKING AN ILLEGAL BRANCH IN SUBROUTINE DS0410. ");
    blank(2);
    archctl.NLOAD = 0;
    rcb.status = 0;
    return;
  }
  archWithoutLoads();
}

void DS0411() {
  link4::DS0406();
  if (rcb.status <= 0 || rcb.ianal < 0) {
    blank(2);
    printLine(std::string(20, ' ') + " JOB WAS TERMINATED DUE TO TAKING AN ILLEGAL BRANCH IN SUBROUTINE 411 ");
    blank(2);
    archctl.NLOAD = 0;
    rcb.status = 0;
    return;
  }
  archWithoutLoads();
}

void DC0421() {
  link4::DS0406();
  if (rcb.status == 0) {
    blank(2);
    printLine(std::string(10, ' ') + "AN ERROR HAS OCCURRED IN S.R. 4-6 CALLED BY S.R. 4-21");
    archctl.NLOAD = 0;
    rcb.status = 0;
    return;
  }
  archWithoutLoads();
}

}  // namespace korva
