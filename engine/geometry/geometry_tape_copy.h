// The copy DC0003 that makes the geometry tape from link 1's work tape,
// and link 1's words as its records take them.
#pragma once

#include <cstdint>

#include "geometry/link1_common.h"
#include "tapes/geometry_tape.h"

namespace korva::link1 {

// What the copy takes from the geometry and foundation stages (the crown
// tables, the abutment point counts and the abutment constants), given
// by the caller until those stages keep them in shared data.
struct GeometryTapeSources {
  int32_t groutedArches = 0;  // grouted arch count of the crown tables
  int32_t NCTO = 0;           // crown entries
  int32_t NPTL = 0;           // abutment points, left and right
  int32_t NPTR = 0;
  gtape::ArchAbutments arch;              // AABUTL, AABUTR
  gtape::CantileverConstants cantilever;  // crown tables, CABUTL/R, per-point tables
};

// Link 1's words as the general records and the statistics summary take
// them from the run control block.
inline constexpr gtape::Link1Words kTapeWords{
    .general = {.WSEL = WSEL, .GRTEL = GRTEL, .TOFCON = TOFCON, .conditions = optionDigit13,
                .stage = stageConstructionDigit},
    .TWELEV = TWELEV,
    .BASEL = BASEL,
    .BOFCON = BOFCON,
    .groutingTemperature = groutingTemperature,
    .topElevation = topElevation,
    .UWC = UWC,
    .ZLMDA = ZLMDA,
    .ITAIL = ITAIL,
    .ISILT = ISILT,
    .ICE = ICE,
    .linesOfCentresCode = linesOfCentresCode,
    .IVARER = IVARER,
    .IDYNEQ = IDYNEQ,
    .IN = runwords::IN};

// Makes the geometry tape (L1) from the work tape (L2). On return the
// geometry tape stands after its end-of-file mark and the work tape after
// its cantilever end record. A work tape that lacks a record, holds a
// short one or one beyond the limits, a crown table beyond 13 entries, or
// a problem whose geometry was not computed (MAINIO(6) = 0): message,
// status word 99, and the geometry tape holds only an identification
// record with the problem number 9898.
void DC0003(const GeometryTapeSources& src);

}  // namespace korva::link1
