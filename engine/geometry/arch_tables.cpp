// Storage of the per-arch tables of the elevation cards.
#include "geometry/arch_tables.h"

namespace korva::link1 {

ArchTables arches;

}  // namespace korva::link1
