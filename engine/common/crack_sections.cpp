#include "common/crack_sections.h"

namespace korva {

CrackSectionTables crackSections;

void resetCrackSections() { crackSections = CrackSectionTables{}; }

}  // namespace korva
