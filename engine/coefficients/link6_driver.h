// The driver of link 6, the coefficient generation: the one routine the link chain calls.
#pragma once

#include "common/problem_tables.h"

namespace korva::link6 {

// Finds link 5's terminal record, restores the run control block from it,
// writes the equation tape (the run control record, the data records and
// the factors of the equations) and leaves the problem number at 9898 when it fails.
void DC0600(ProblemTables& tables);

// The same, for the tests that run the links one by one.
void runLink6(ProblemTables& tables);

}  // namespace korva::link6
