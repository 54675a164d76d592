// Concentrated unit loads on the left (DC0419) and right (DC0420) half.
// Not part of this build yet.
#include "arch/arch_control.h"
#include "arch/load_loops.h"

namespace korva {

void DC0419(int32_t& LOADNO, int32_t& LKIND) {
  (void)LOADNO;
  (void)LKIND;
}
void DC0420(int32_t& LOADNO, int32_t& LKIND) {
  (void)LOADNO;
  (void)LKIND;
}

}  // namespace korva
