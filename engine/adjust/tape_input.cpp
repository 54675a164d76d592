// The equation-tape positioner of link 7 and the refusal of a record that
// cannot be read.
#include "adjust/tape_input.h"

#include <string>

#include "adjust/link7_common.h"
#include "common/fortran_format.h"
#include "common/tape_positioner.h"

namespace korva::link7 {

using fmt::I;

void DC0734(const Link7Common& c7, int32_t nrec) { DC0608(nrec, c7.IOC(10)); }

void wrongRecordLine(int32_t read, int32_t expected, const char* tag, const char* instead) {
  printLine(" JOB TERMINATED BECAUSE RECORD" + I(read, 4) + instead + I(expected, 4) + tag);
}

// Only a foreign record has its own number printed beside the expected one; the other failures
// name the expected record alone, and any status not listed prints as beyond the tables. The
// result is false in every case, so a reader can return it directly.
bool refuseRecord(TapeStatus s, int32_t number, int32_t expected, const char* tape, const char* tag,
                  const char* instead) {
  if (s == TapeStatus::Foreign) {
    wrongRecordLine(number, expected, tag, instead);
  } else {
    printLine(" JOB TERMINATED BECAUSE RECORD" + I(expected, 4) + " OF THE " + tape + " TAPE IS " +
              (s == TapeStatus::Missing ? "MISSING"
               : s == TapeStatus::Short ? "SHORT"
                                        : "BEYOND THE TABLES") +
              tag);
  }
  rcb.status = 1;
  return false;
}

// fetchRecord passes the number of the complete layout here, whereas refuseRecord gets the number
// on the tape.
void missingFromLayout(int32_t nrec, const char* tag) {
  printLine(" JOB TERMINATED BECAUSE RECORD" + I(nrec, 4) +
            " IS NOT WRITTEN IN THE RADIAL LAYOUT OF THE EQUATION TAPE" + tag);
  rcb.status = 1;
}

// Success leaves L2 just past record 1, and DM0711 depends on that when it backspaces once to
// replace the record.
bool readLoadRecord1(adjtape::LoadRecord1& r, const char* tag, const char* instead) {
  Tape& l2 = units::tape(rcb.l2);
  l2.rewind();
  const TapeStatus s = adjtape::readRecord1(l2, r, runwords::IDXM1);
  // Set before the status is tested, so the counter is updated even when the record is refused.
  runwords::recordCounter = r.number;
  if (s == TapeStatus::Ok) return true;
  return refuseRecord(s, r.number, 1, "ADJUSTED-LOAD", tag, instead);
}

}  // namespace korva::link7
