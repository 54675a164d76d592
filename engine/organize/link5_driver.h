// The driver of link 5, the data organization: the one routine the link chain calls.
#pragma once

#include "common/problem_tables.h"

namespace korva::link5 {

// Reorganizes the unit and initial data of the arches and cantilevers for
// the coefficient generation.
void DC0500(ProblemTables& tables);

// The same, for the tests that run the links one by one.
void runLink5(ProblemTables& tables);

}  // namespace korva::link5
