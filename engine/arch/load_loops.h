// The arch load loops and the unit-load solutions they call. The load
// loops DS0410, DS0411, DC0421 and the checking totals DC0422 are declared
// with the driver's other routines in arch_control.h.
//
// Each load loop sets up the basic arch data and crown equations (DS0406,
// which writes the arch record with the arch's load count NLOAD), then
// works the loads in their fixed order; per load the half-arch solution
// and the crown-force routine that writes the load's two records. The
// work value's words of the current load pass between them.
#pragma once

#include <cstdint>

#include "arch/link4_common.h"

namespace korva::link4 {

// Solution and output of one load, symmetric and nonsymmetric arch.
void DS0412(Work& w);
void DS0414(Work& w, int32_t& point);
// One load on the left and on the right half (triangular unit loads).
void DS0413(Work& w, int32_t& LOADNO, int32_t& LKIND);
void DS0415(Work& w, int32_t& LOADNO, int32_t& LKIND);
// Listing of the unit arch data of one load.
void DS0416(Work& w);
// One concentrated unit load on the left and on the right half.
void DC0419(Work& w, int32_t& LOADNO, int32_t& LKIND);
void DC0420(Work& w, int32_t& LOADNO, int32_t& LKIND);

}  // namespace korva::link4
