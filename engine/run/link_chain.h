// The run modes of a problem, and the links that stand where no computation
// exists.
#pragma once

#include <cstdint>

#include "common/problem_tables.h"

namespace korva {

// Run modes, on the problem's tables: each hands them to the links it runs.
void DCMN07(int32_t mode, ProblemTables& tables);  // link chain: 2 normal, 0 dynamic
void DCMN06(ProblemTables& tables);                // dynamic mode
void DCMN01(ProblemTables& tables);                // automatic cracking mode

// Stubs: one console line each.
void DC0900();
void OL80();
void OL90();
void OL101();
void OL102();
void OL103();

}  // namespace korva
