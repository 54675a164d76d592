// The driver of link 3, the cantilevers: the one routine the link chain calls.
#pragma once

#include "common/problem_tables.h"

namespace korva::link3 {

// Works the unit loads of every cantilever and appends the cantilever part
// of the unit-load tape.
void DC0300(ProblemTables& tables);

}  // namespace korva::link3
