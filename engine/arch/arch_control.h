// The routines that link 4's driver DC0400 calls besides the arch
// preparation DS0402 (arch_constants.h): job input, load loops and
// checking totals. Link 4's work data is in link4_common.h.
#pragma once

#include <cstdint>

#include "arch/link4_common.h"
#include "common/problem_tables.h"

namespace korva::link4 {

// The work of DC0400 on the work value given: the control cards, the jobs
// they open and the summary page and trailers of each (DC0400 makes the
// value afresh at every call).
void runArchLink(Work& w, ProblemTables& tables);

// First job input of a control card: geometry tape identification and
// header, job cards 2-4 and 4-4, shape and load description cards,
// abutment constants, the job header record. Status word: 1 ready, 0 input
// failed, 2 geometry tape rejected (problem number 9898).
void DS0407(ArchControlWords& archctl, const SharedWords& shared);
// Input of a further temperature-only job that reuses the control card.
// Status word: 1 ready, 0 the next job card carried problem 9898.
void DS0408(ArchControlWords& archctl);

// Load loops, one call per arch after its halves are prepared; they leave
// NLOAD and the status word (1 done, 0 failure).
void DS0410(Work& w);  // symmetric dam
void DS0411(Work& w);  // nonsymmetric dam
void DC0421(Work& w);  // nonsymmetric dam under concentrated unit loading

// Checking totals of the job, read back from the unit-load tape; leaves the
// tape after the job's last load data record.
void DC0422(int32_t& tapeUnit);

}  // namespace korva::link4
