#include "common/run_control.h"

#include "common/problem_tables.h"

namespace korva {

RunControlBlock rcb;
RunDriverBlock rdb;
constinit SharedWords& shared = runProblemTables.shared;

void resetRunControl() {
  rcb = RunControlBlock{};
  rdb = RunDriverBlock{};
  shared = SharedWords{};
}

}  // namespace korva
