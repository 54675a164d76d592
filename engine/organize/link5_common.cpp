// The refusal lines of link 5's unit-load tape.
#include "organize/link5_common.h"

#include "common/run_control.h"
#include "common/units.h"

namespace korva::link5 {

// A tape that ends early and a short record have their own wording; any other status is put into
// words by statusText. Control returns to the caller, which has to leave its step itself.
void refuseRecord(const std::string& record, TapeStatus s) {
  if (s == TapeStatus::Missing) {
    printLine(" THE UNIT-LOAD TAPE ENDS WHERE THE " + record + " SHOULD STAND.");
  } else if (s == TapeStatus::Short) {
    printLine(" THE " + record + " ON THE UNIT-LOAD TAPE IS SHORT.");
  } else {
    printLine(" THE " + record + " ON THE UNIT-LOAD TAPE IS " + statusText(s) + ".");
  }
  rcb.status = 1;
}

void refuse(const std::string& line) {
  printLine(line);
  rcb.status = 1;
}

}  // namespace korva::link5
