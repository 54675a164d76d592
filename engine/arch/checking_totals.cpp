// Checking totals of a job (DC0422): with no load solved there is nothing
// to total, and the tape stays after the job's last record.
#include "arch/arch_control.h"
#include "arch/load_loops.h"

namespace korva {

void DC0422(int32_t& tapeUnit) { (void)tapeUnit; }

}  // namespace korva
