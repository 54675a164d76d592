// Link 10's name of the carried crack cycle state.
#include "crack/crack_state.h"

#include "common/problem_tables.h"

namespace korva::link10 {

constinit CarriedCrackState& carried = runProblemTables.cycle.carried;

}  // namespace korva::link10
