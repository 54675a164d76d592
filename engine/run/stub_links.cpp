// Links that stand where no computation exists: each says so on the console.
#include "common/units.h"
#include "run/link_chain.h"

namespace korva {

void DC0900() { consoleLine(" DUMMY DC0900 INVOKED"); }
void OL80() { consoleLine(" DUMMY OL80 INVOKED"); }
void OL90() { consoleLine(" DUMMY OL90 INVOKED"); }
void OL101() { consoleLine(" DUMMY OL101 INVOKED"); }
void OL102() { consoleLine(" DUMMY OL102 INVOKED"); }
void OL103() { consoleLine(" DUMMY OL103 INVOKED"); }

}  // namespace korva
