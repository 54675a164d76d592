#include "common/problem_tables.h"

namespace korva {

ProblemTables runProblemTables;

}  // namespace korva
