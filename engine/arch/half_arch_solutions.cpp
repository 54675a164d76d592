// Unit-load solution of one half arch: the left half (DS0413) and the
// right half (DS0415). Not part of this build yet.
#include "arch/arch_control.h"
#include "arch/load_loops.h"

namespace korva {

void DS0413(int32_t& LOADNO, int32_t& LKIND) {
  (void)LOADNO;
  (void)LKIND;
}
void DS0415(int32_t& LOADNO, int32_t& LKIND) {
  (void)LOADNO;
  (void)LKIND;
}

}  // namespace korva
