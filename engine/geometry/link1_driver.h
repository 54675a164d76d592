// The driver of link 1, the geometry: the one routine the link chain calls.
#pragma once

#include "common/problem_tables.h"

namespace korva::link1 {

// Works the problems of the deck through link 1: per problem its cards, the
// arch and cantilever layout, the geometry tape, the statistics and the
// time-usage list; an abandoned problem's cards are passed over to the next
// problem's, or the chain is told of the abandoned problem.
void DCGEO3(ProblemTables& tables);

}  // namespace korva::link1
