#include "common/node_tables.h"

namespace korva {

NodeTables nodes;
FArray<float, 4> TLINK;

void resetNodeTables() {
  nodes = NodeTables{};
  TLINK = FArray<float, 4>{};
}

}  // namespace korva
