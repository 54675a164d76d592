/*
 * Binds crackSections to its member of runProblemTables before any dynamic initializer runs.
 */
#include "common/crack_sections.h"

#include "common/problem_tables.h"

namespace korva {

constinit CrackSectionTables& crackSections = runProblemTables.crackSections;

}  // namespace korva
