// The work of link 8's driver, as DC0800 runs it.
#pragma once

#include "common/problem_tables.h"

namespace korva::link8 {

// Reads the run control record from the equation tape, copies link 8's
// option digits, runs the steps (input, forces, stresses, stress tables,
// the stress grid and the stress-data file on request) and prints the
// link's time, the summary of the times of links 5 to 8 and, with IOC(9),
// the communication words. A step that fails abandons the problem (9898);
// the time pages are printed on every path.
void runStressLink(ProblemTables& tables);

}  // namespace korva::link8
