// The run of link 10 on a work value of its own, and its cracking cycle:
// the passes over the cantilevers, the cracked-section step of one point
// and face, and the cycle control.
#pragma once

#include <cstdint>

#include "common/problem_tables.h"
#include "crack/crack_state.h"

namespace korva::link10 {

// One run of the link on the work value w, which DC1000 creates fresh:
// card 1-10, the uncracked tables, the stress reload, the cycle, the
// summaries and the time line.
void runLink10(Work& w, ProblemTables& tables);

// One pass over every cantilever, from the crown outward to the higher
// indexes, then from next to the crown outward to the lower: job 2 the crack
// step, 3 the rows of the entering table, 4 the single-point reduction, any
// other job (1) the halving after a cycle without solution.
void DC1003(CrackCycle& crack, const NodeTables& nodes, const StressTables& st, const CrackSectionTables& crackSections,
            CarriedCrackState& carried, int32_t job);
// One cantilever of index p in a pass.
void DC1002(CrackCycle& crack, const NodeTables& nodes, const StressTables& st, const CrackSectionTables& crackSections,
            CarriedCrackState& carried, int32_t p, int32_t job);
// The crack step at node ip, face iface of cantilever number icant: which
// cracks start, are re-estimated, refined or held.
void DC1004(CrackCycle& crack, const NodeTables& nodes, const StressTables& st, const CrackSectionTables& crackSections,
            CarriedCrackState& carried, int32_t ip, int32_t iface, int32_t icant);
// The halving of the crack at node ip, face iface, with its listing line.
void DC1005(CrackCycle& crack, const StressTables& st, int32_t ip, int32_t iface, int32_t icant);
// The cards of the pass, one per node whose next-cycle slot holds a crack
// on either face, in pass order: crack data cards after the crack step, or
// link-5 cards after a halving.
void cardPass(const Work& w, const NodeTables& nodes, const StressTables& st, bool linkFive);

// The cracked-section step: the next-cycle depth of node ip, face iface.
// mode 0 new or re-estimated crack, 1 refinement, 2 held (any other: 0);
// label 1 "NEWPOINT", 2 and 3 blanks. count (one of the cycle's counts)
// grows by one when the point stays cracked; a crack that closes counts
// among the revised points (NREV) and leaves no record and no card.
void DC1001(CrackCycle& crack, const NodeTables& nodes, const StressTables& st, const CrackSectionTables& crackSections,
            const CarriedCrackState& carried, int32_t ip, int32_t iface, int32_t& count, int32_t mode, int32_t icant,
            int32_t label);

// One cracking cycle.
void DC1007(Work& w, const NodeTables& nodes, const StressTables& st, const CrackSectionTables& crackSections,
            const DeflectionMaxima& deflectionMaxima, CarriedCrackState& carried);
// Its handling of the cycle's outcome, solved or not: status word 0 go on,
// 1 the depths were halved (no solution), 2 stop.
void DC1006(Work& w, const NodeTables& nodes, const StressTables& st, const CrackSectionTables& crackSections,
            CarriedCrackState& carried, bool solved);

}  // namespace korva::link10
