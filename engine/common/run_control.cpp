#include "common/run_control.h"

namespace korva {

RunControlBlock rcb;
RunDriverBlock rdb;
SharedWords shared;

void resetRunControl() {
  rcb = RunControlBlock{};
  rdb = RunDriverBlock{};
  shared = SharedWords{};
}

}  // namespace korva
