// Positioning the equation tape by record number.
#include "common/tape_positioner.h"
#include "common/listing.h"

#include <string>

#include "common/fortran_format.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"

namespace korva {

namespace {

enum class Skip { Done, Ended, NoNumber };

// Reads count records forward, their first words alone; last keeps the
// number of the last one read and passed the count of records read.
Skip skipRecords(Tape& t, int32_t count, int32_t& last, int32_t& passed) {
  for (int32_t k = 0; k < count; ++k) {
    int32_t word = 0;
    bool whole = false;
    if (t.readFirstWord(word, whole) != TapeRead::Ok) return Skip::Ended;
    ++passed;
    if (!whole) return Skip::NoNumber;
    last = word;
  }
  return Skip::Done;
}

}  // namespace

void DC0608(int32_t nrec, int32_t trace) {
  Tape& t = units::tape(rcb.l1);
  t.rewind();
  if (nrec >= 1) {
    const int32_t expected = nrec - 1;
    const int32_t from = 0;  // every positioning starts from the rewound tape
    int32_t last = 0;
    int32_t passed = 0;
    int32_t shortfall = expected;
    bool retry = false;
    for (;;) {
      const Skip s = skipRecords(t, shortfall, last, passed);
      if (s != Skip::Done) {
        if (s == Skip::Ended) {
          printLine(" TAPE L1 ENDS AFTER" + fmt::I(passed, 4) + " RECORDS, BEFORE RECORD" + fmt::I(nrec, 4) +
                    " THAT IT WAS TO BE POSITIONED FOR, SO THIS RUN IS BEING ABORTED");
        } else {
          printLine(" RECORD" + fmt::I(passed, 4) + " OF TAPE L1 IS TOO SHORT TO HOLD ITS NUMBER," +
                    " SO THIS RUN IS BEING ABORTED");
        }
        rcb.status = 1;
        return;
      }
      if (expected == 0 || last == expected) break;
      printLine("1");
      blankLines(3);
      printLine(" COMPUTER WAS ASKED TO POSITION TAPE FOR RECORD" + fmt::I(expected, 3) + ", BUT INSTEAD GOT" +
                fmt::I(last, 3) + ", IT WAS COMING FROM" + fmt::I(from, 3));
      if (retry) {
        blankLines(4);
        printLine(
            " ON THE SECOND ATTEMPT TO CORRECTLY POSITION THE TAPE THERE WAS STILL AN ERROR, SO THIS RUN IS "
            "BEING ABORTED");
        rcb.status = 1;
        return;
      }
      retry = true;
      const int32_t error = expected - last;
      if (error > 5) {
        blankLines(4);
        printLine(" SINCE THE POSITIONING ERROR EXCEEDS 5 RECORDS THIS RUN IS BEING ABORTED");
        rcb.status = 1;
        return;
      }
      if (error < 0) {
        t.rewind();
        passed = 0;
        shortfall = expected;
      } else {
        shortfall = error;
      }
    }
  }
  if (trace != 0) {
    DPAGE(3);
    blankLines(2);
    printLine("  TAPE L1 IS POSITIONED FOR RECORD NUMBER" + fmt::I(nrec >= 1 ? nrec : 0, 3));
  }
  rcb.status = 0;
}

}  // namespace korva
