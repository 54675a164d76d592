// The driver of link 10, the stress summaries and cracking: the one routine the link chain calls.
#pragma once

#include "common/problem_tables.h"

namespace korva::link10 {

// Scans the stresses for their maxima and minima and lists the summaries.
void DC1000(ProblemTables& tables);

}  // namespace korva::link10
