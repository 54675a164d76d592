// The stress-data file (DD0820).
#pragma once

#include "stress/stress_state.h"
#include "tapes/stress_data_file.h"

namespace korva::link8 {

// DD0820: writes the study as seven records on unit 19 (L3 := 19), after
// the studies the file holds (IOC(8) = 1) or as the file's only study
// (IOC(8) of 2 or more, the old file not read), closes it with the end
// record and prints the notice of the record the study starts at.
void DD0820(const OptionDigits& IOC, const NodeTables& nodes, const StressTables& st);

}  // namespace korva::link8
