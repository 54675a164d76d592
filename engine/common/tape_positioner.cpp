// Positioning the equation tape by record number.
#include "common/tape_positioner.h"

#include <string>

#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"

namespace korva {

namespace {

// Reads forward to the record numbered nrec and steps back over it; false
// (lines written) when the tape cannot give it.
bool findRecord(Tape& t, int32_t nrec) {
  int32_t passed = 0;
  int32_t last = 0;  // number of the record before, 0 at the start
  for (;;) {
    int32_t word = 0;
    bool whole = false;
    if (t.readFirstWord(word, whole) != TapeRead::Ok) {
      printLine(" TAPE L1 ENDS AFTER" + fmt::I(passed, 4) + " RECORDS, BEFORE RECORD" + fmt::I(nrec, 4) +
                " THAT IT WAS TO BE POSITIONED FOR, SO THIS RUN IS BEING ABORTED");
      return false;
    }
    ++passed;
    if (!whole) {
      printLine(" RECORD" + fmt::I(passed, 4) + " OF TAPE L1 IS TOO SHORT TO HOLD ITS NUMBER," +
                " SO THIS RUN IS BEING ABORTED");
      return false;
    }
    if (word == nrec) {
      t.backspace();
      return true;
    }
    if (word > nrec) {
      // The numbers ascend: the record asked for is not on the tape.
      printLine("1");
      blankLines(3);
      printLine(" COMPUTER WAS ASKED TO POSITION TAPE FOR RECORD" + fmt::I(nrec, 3) + ", BUT INSTEAD GOT" +
                fmt::I(word, 3) + ", IT WAS COMING FROM" + fmt::I(last, 3));
      blankLines(4);
      printLine(" THE TAPE HOLDS NO RECORD" + fmt::I(nrec, 3) + ", SO THIS RUN IS BEING ABORTED");
      return false;
    }
    last = word;
  }
}

}  // namespace

void DC0608(int32_t nrec, int32_t trace) {
  Tape& t = units::tape(rcb.l1);
  t.rewind();
  if (nrec >= 1 && !findRecord(t, nrec)) {
    rcb.status = 1;
    return;
  }
  if (trace != 0) {
    DPAGE(3);
    blankLines(2);
    printLine("  TAPE L1 IS POSITIONED FOR RECORD NUMBER" + fmt::I(nrec >= 1 ? nrec : 0, 3));
  }
  rcb.status = 0;
}

void DC0646(int32_t nrec, int32_t trace) { DC0608(nrec, trace); }

}  // namespace korva
