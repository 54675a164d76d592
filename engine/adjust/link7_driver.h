// The driver of link 7, the trial-load adjustment: the one routine the link chain calls.
#pragma once

#include "common/problem_tables.h"

namespace korva::link7 {

// Solves the trial-load equations for the adjusted loads.
void DC0700(ProblemTables& tables);

}  // namespace korva::link7
