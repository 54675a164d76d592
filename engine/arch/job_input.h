// Job input of the arch link (DS0407 first job of a control card, DS0408
// each further temperature-only job; declared in arch_control.h) and the
// card helpers the link-4 driver shares with it.
#pragma once

#include <cstdint>

#include "arch/link4_common.h"
#include "common/card.h"
#include "common/physical_constants.h"
#include "tapes/unit_load_tape.h"

namespace korva::link4 {

// Link title printed in every page header of link 4.
inline constexpr const char* kArchTitle = "* * ARCH UNIT DATA PROGRAM * *";

// The job header record as the run control block holds it now, with the
// trouble indicator of the job.
ultape::JobHeader jobHeaderRecord(const ArchControlWords& archctl);

}  // namespace korva::link4
