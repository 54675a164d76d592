// Link 8's own words beside the stress tables it fills
// (common/stress_tables.h): its names of the run control block's link
// words and its work value.
#pragma once

#include <array>
#include <cstdint>

#include "common/farray.h"
#include "common/run_control.h"
#include "common/stress_tables.h"
#include "stress/principal_stresses.h"
#include "tapes/equation_tape.h"

namespace korva::link8 {

// Link 8's names of the run control block's link words.
using runwords::IDXM1;
using runwords::IDXM2;
using runwords::IMAX;
using runwords::IMIN;
using runwords::ITANG;
using runwords::KI;
using runwords::LD;
using runwords::NEQUS;
using runwords::NOAT;
using runwords::NS;
using runwords::NU;
using runwords::recordCounter;
using runwords::TABUTL;
using runwords::TABUTR;
// The arch unit data of one side on the equation tape (link 5's combined
// arch-table size).
inline constexpr RunInt archForceCount{53};

// The stress tables and their station functions under link 8's names.
using namespace stresses;

// Link 8's option digits IOC(1..10).
using OptionDigits = FArray<int32_t, 10>;
// The arch side groups of one load kind's unit-load forces on the equation
// tape, by quantity (1 moment, 2 thrust, 3 shear), each (entry, side).
using ArchGroups = std::array<eqtape::ArchUnitTable, 3>;

// The work value of one run of link 8; value-initialised it is the start
// of the run, everything zero. The driver creates it at entry and hands it
// to its steps; nothing of it is carried to a later link or problem.
struct Work {
  // IOC(1..10) = MIO(51..60), copied once the run control record is
  // restored; the stress tables put in the defaults of IOC(2) and IOC(6)
  // for the rest of the run.
  OptionDigits IOC;

  // The unit-load forces of the records DT0816 works on: the arch groups
  // of one load kind; the cantilever vector of the moments or of the
  // tangential shears; record 28 as read, whose first vector is the
  // tangential shears.
  ArchGroups AFRC;
  eqtape::SquareTable cantileverVector;
  eqtape::TwistSquares twistSquares;

  // DC0845: the upstream result of the face point being worked on, printed
  // beside the downstream one.
  Principal lastUpstream;
};

}  // namespace korva::link8
