// The mass branch of the dynamic mode: the cantilever geometry read from
// the geometry tape onto the grid of cantilever numbers and levels, the
// blocks around the grid points (organize/block_masses.h) and the mass
// tape's head.
#pragma once

#include "organize/link5_common.h"

namespace korva::link5 {

// The whole branch. Status word 0 when done, 1 when the geometry tape was
// not identified, ends or is short where the branch reads, or when the
// dam's layout cannot be put on the grid (a message names the cause);
// nothing is then written to the mass tape.
void DC1500(Work& w);
// Identifies the geometry tape (unit 3) and leaves it at the cantilever
// section's header record; takes the dam's identification into the run
// control block and, from the arch sides it passes over, the top arch's
// abutments. Status word 0 or 1.
void DC1507(MassBranch& mass);
// Reads the cantilever section onto the grid, adds the two abutment
// columns (the top arch's abutments; refused when the tape holds no side
// of the top arch) and lists them (every cantilever under MIO(5)). Status
// word 0 or 1.
void DC1505(Work& w);
// Writes the mass tape's records 1 and 2 (unit L3).
void DC1506(const MassBranch& mass);

}  // namespace korva::link5
