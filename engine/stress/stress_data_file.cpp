// The stress-data file, which collects one study after another between runs.
#include "stress/stress_data_file.h"

#include <string>

#include "common/kept_records.h"
#include "common/node_tables.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"
#include "stress/stress_edits.h"
#include "stress/stress_state.h"

namespace korva::link8 {

namespace {
constexpr int kStressDataUnit = 19;
}

void DD0820(const OptionDigits& IOC, const NodeTables& nodes, const StressTables& st) {
  rcb.l3 = kStressDataUnit;
  // runSteps calls this only when IOC(8) is above 0, so a digit that fails this test is 1 and the
  // study is appended.
  const bool anew = IOC(8) >= 2;
  Tape& file = anew ? units::freshTape(kStressDataUnit) : units::tape(kStressDataUnit);
  const int32_t m = positionKeptFile(file, anew);
  sdfile::StressStudy study = sdfile::studyOf(nodes, st);
  // Must be set before writeStudy takes the study, and must agree with the number in the notice
  // below: m = 0 gives 1, m = 7 gives 8.
  study.position = m + 1;
  sdfile::writeStudy(file, study);
  // Closing comes before the page is printed, so the notice follows the writing and never precedes
  // it.
  closeKeptFile(file);

  DPAGE(60);
  blankLines(20);
  printLine(X(10) + "STRESS DATA FOR THIS STUDY");
  printLine("");
  printLine(X(10) + "NAME OF DAM:" + fmt::A(text(rcb.damnam), 30) + X(2) +
            "STUDY NUMBER:" + fmt::A(text(rcb.study), 4) + X(2) + "CASE NUMBER:" + I(rcb.caseNumber, 4) + X(2) +
            "DATE: " + fmt::A(text(rcb.runDate), 12) + X(2) + "PROBLEM NUMBER:" + I(rcb.problem, 4));
  printLine(X(10) + "HAS BEEN WRITTEN AS RECORD" + I(m + 1, 3));
}

}  // namespace korva::link8
