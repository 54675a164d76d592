// Link 7's reading of its tapes. The equation tape (unit L1) is read by
// record number: the positioner DC0734 puts the tape on the record, and one
// of the equation tape's readers takes it. Every record link 7 reads must
// carry the number asked for and hold its whole layout; otherwise the link
// writes " JOB TERMINATED BECAUSE RECORD ..." with the step's routine tag
// and the status word becomes 1.
#pragma once

#include <cstdint>

#include "adjust/link7_common.h"
#include "common/run_control.h"
#include "common/tape.h"
#include "common/units.h"
#include "tapes/adjusted_load_tape.h"
#include "tapes/equation_tape.h"
#include "tapes/numbered_records.h"
#include "tapes/record_items.h"

namespace korva::link7 {

// Positions L1 so that the next read returns record nrec (0: rewind): the
// shared positioner of links 6 and 7, tracing every positioning under
// IOC(10) of c7. Status word 0 when positioned, 1 when the run must stop.
void DC0734(const Link7Common& c7, int32_t nrec);

// " JOB TERMINATED BECAUSE RECORD" read " WAS READ INSTEAD OF" expected tag;
// instead is the text between the two numbers.
void wrongRecordLine(int32_t read, int32_t expected, const char* tag, const char* instead = " WAS READ INSTEAD OF");

// The message of a record that could not be read as record expected of the
// named tape, and status word 1; false.
bool refuseRecord(TapeStatus s, int32_t number, int32_t expected, const char* tape, const char* tag,
                  const char* instead = " WAS READ INSTEAD OF");

// The message of a record that the radial layout of the equation tape does
// not hold, and status word 1.
void missingFromLayout(int32_t nrec, const char* tag);

// The counts of the run control block that size the records.
inline tapes::Counts counts() { return tapes::countsOfRunControl(); }

// The adjustment types whose equations this problem's equation tape
// carries: 3 for the complete adjustment, 1 (radial) for every other
// analysis type.
inline int32_t tapeTypes() { return eqtape::adjustmentTypes(eqtape::layoutOf(rcb.ianal)); }

// Positions the equation tape (traced under IOC(10) of c7) for the record
// that holds, in this problem's layout, what the complete layout holds in
// record nrec, and reads it with read(tape, number on the tape, number
// read), one of the equation tape's readers. False (message written, status word 1) when the layout has no
// such record, the positioning fails or the record is not read whole.
template <class Read>
bool fetchRecord(const Link7Common& c7, int32_t nrec, const char* tag, Read&& read) {
  const int32_t onTape = eqtape::recordInLayout(nrec, eqtape::layoutOf(rcb.ianal));
  if (onTape == 0) {
    missingFromLayout(nrec, tag);
    return false;
  }
  DC0734(c7, onTape);
  if (rcb.status != 0) {
    rcb.status = 1;
    return false;
  }
  int32_t number = 0;
  const TapeStatus s = read(units::tape(rcb.l1), onTape, number);
  runwords::recordCounter = number;
  if (s == TapeStatus::Ok) return true;
  return refuseRecord(s, number, onTape, "EQUATION", tag);
}

// Rewinds the adjusted-load tape (unit L2) and reads record 1 whole. False
// (message written, status word 1) when it is missing, short or carries
// another number; tag and instead as for wrongRecordLine.
bool readLoadRecord1(adjtape::LoadRecord1& r, const char* tag = "", const char* instead = " WAS READ INSTEAD OF");

}  // namespace korva::link7
