/*
 * Holds the two global control blocks and resets them by assigning default-constructed ones.
 */
#include "common/run_control.h"

namespace korva {

RunControlBlock rcb;
RunDriverBlock rdb;

void resetRunControl() {
  rcb = RunControlBlock{};
  rdb = RunDriverBlock{};
}

}  // namespace korva
