// The driver of link 4, the arches: the one routine the link chain calls.
#pragma once

#include "common/problem_tables.h"

namespace korva::link4 {

// Reads the arch jobs' cards and the geometry tape, works the unit loads of
// every arch and writes the arch part of the unit-load tape.
void DC0400(ProblemTables& tables);

}  // namespace korva::link4
