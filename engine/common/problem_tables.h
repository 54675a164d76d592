// The tables that pass between the links of one problem, and what the
// cracking mode carries across the cycles of one problem. The problem loop
// hands them to each link's driver; each driver hands a step the parts it
// uses. Clean (value-initialised: everything zero, the shape text blank)
// when a problem starts. About 65 KB.
#pragma once

#include "common/crack_sections.h"
#include "common/cracking_cycle.h"
#include "common/deflection_maxima.h"
#include "common/farray.h"
#include "common/node_tables.h"
#include "common/run_control.h"
#include "common/stress_tables.h"

namespace korva {

struct ProblemTables {
  SharedWords shared;                 // link 1 -> links 3, 4, 8; the completion record's shape text
  NodeTables nodes;                   // link 5 (6, 7, 8 put back their record's copy; 10's reload) -> 6, 7, 8, 10
  FArray<float, 4> TLINK;             // seconds of links 5 to 8, TLINK(1..4) -> link 8's time summary
  CrackSectionTables crackSections;   // link 3 -> link 10
  DeflectionMaxima deflectionMaxima;  // link 7 -> link 10
  stresses::StressTables st;          // link 8 (10's reload) -> link 10
  CrackingCycle cycle;                // run/ and link 10, across the cycles of a cracking problem
};

}  // namespace korva
