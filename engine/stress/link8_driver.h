// The driver of link 8, the stresses: the one routine the link chain calls.
#pragma once

#include "common/problem_tables.h"

namespace korva::link8 {

// Computes the arch and cantilever stresses and the abutment forces.
void DC0800(ProblemTables& tables);

}  // namespace korva::link8
