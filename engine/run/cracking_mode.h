// The automatic cracking mode: its set-up, its cycles of links 3 to 10 on
// the recycle deck, the time budget of a cycle and the history tapes that
// let a later run continue.
#pragma once

#include <cstdint>

#include "common/problem_tables.h"

namespace korva {

// The cracking mode works on the problem's tables: it hands them to the
// links it runs, and keeps its cycle-time words and link 10's carried crack
// state in their cycle part across the cycles of the problem.

// The links the mode runs: links 1 and 4 in the set-up, then the cycle's
// links in their order. Tests put stand-ins in their place.
using LinkDriver = void (*)(ProblemTables&);
struct CrackingLinks {
  LinkDriver link1, link4;
  LinkDriver cycle[6];  // links 3, 5, 6, 7, 8 and 10
};
CrackingLinks& crackingLinks();
void restoreCrackingLinks();

// Set-up: the AUTOCRA card, the parameter list, the recycle deck and the
// tapes of an initial run or a continuation. Status 0 done, 1 failed.
void DCMN02(ProblemTables& tables);
// The cycles until convergence, the cycle limit, the time budget or a
// failure. Status 0 ended in order, 1 failed.
void DCMN03(ProblemTables& tables);
// Time budget at the start of a cycle: total and count in, total out.
// Status 0 go on, 1 stop (never, as the engine has no job-time limit).
void DCTIMR(float& total, float& unused, int32_t& count);
// History tapes: the tape of the current cycle completed (crack cards and
// completion record), and a continuation from the newest complete tape
// (status 0 restored, 1 cannot continue).
void DCMN05(const ProblemTables& tables);
void DCMN04(ProblemTables& tables);

}  // namespace korva
