// The deflection maxima block.
#include "common/deflection_maxima.h"

#include "common/problem_tables.h"

namespace korva {

constinit DeflectionMaxima& deflectionMaxima = runProblemTables.deflectionMaxima;

}  // namespace korva
