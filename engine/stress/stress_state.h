// Link 8's own words beside the stress tables it fills
// (common/stress_tables.h): its option digits, its names of the run control
// block's link words, and the clearing of its tables.
#pragma once

#include <cstdint>

#include "common/farray.h"
#include "common/run_control.h"
#include "common/stress_tables.h"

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

// Link 8's option digits IOC(1..10), a copy of MIO(51..60) made at every
// start of the link after the run control record is read.
struct Link8Options {
  FArray<int32_t, 10> IOC;
};

extern Link8Options options;
inline int32_t& IOC(int k) { return options.IOC(k); }

// Clears every table (at every start of link 8, so that entries a path does
// not reach never keep an earlier problem's values).
void clearTables();
// Back to program start: the tables and the option digits.
void reset();

}  // namespace korva::link8
