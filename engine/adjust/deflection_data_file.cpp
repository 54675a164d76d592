// DC0715: the deflection-data file fort.20, kept between runs, that collects
// the arch and cantilever deflections of the compared adjustments of the
// last cycle, one study after another, when MIO(58) asks for it.
#include <string>

#include "adjust/adjustment_steps.h"
#include "adjust/link7_common.h"
#include "common/clocks.h"
#include "common/fortran_format.h"
#include "common/kept_records.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/units.h"

namespace korva::link7 {

using fmt::A;
using fmt::I;
using fmt::X;

inline constexpr int kDeflectionDataUnit = 20;

void DC0715(const Link7Common& c7, int32_t& count) {
  rcb.l3 = kDeflectionDataUnit;
  // A file started anew is not read.
  const bool fresh = rcb.mio(58) > 1 && count == 1;
  Tape& file = fresh ? units::freshTape(kDeflectionDataUnit) : units::tape(kDeflectionDataUnit);
  RecordOut body;
  body.i(c7.type).i(rcb.problem);
  body.chars(std::string_view(rcb.damnam.c, 30)).chars(std::string_view(rcb.study.c, 4));
  body.i(rcb.caseNumber).chars(std::string_view(rcb.runDate.c, 12));
  body.reals(c7.ADEFT.data(), kMaxStations * kMaxArches);
  body.reals(c7.CDEFT.data(), kMaxColumnPoints * kMaxColumns);
  const int32_t number = appendKeptRecord(file, fresh, body);

  DPAGE(60);
  blankLines(20);
  printLine(X(10) + "DEFLECTION DATA FOR THIS STUDY");
  blankLines(1);
  printLine(X(10) + "NAME OF DAM:," + A(text(rcb.damnam), 30) + X(2) + "STUDY NUMBER:," + A(text(rcb.study), 4) + X(2) +
            "CASE NUMBER:," + I(rcb.caseNumber, 4) + X(2) + "DATE: " + A(text(rcb.runDate), 12) + X(2) +
            "PROBLEM NUMBER:," + I(rcb.problem, 4));
  printLine(X(10) + "HAS BEEN WRITTEN AS RECORD" + I(number, 3));
  printLine(X(10) + "ADJUSTMENT NUMBER=" + I(c7.type, 3));
}

}  // namespace korva::link7
