// The coefficient step of the dynamic path: the flexibility of the dam's
// nodes under radial and tangential unit loads, the cantilever part and
// the arch part apart, as eight blocks on the coefficient tape.
#pragma once

#include <cstdint>

#include "coefficients/link6_common.h"
#include "common/node_tables.h"

namespace korva::link6 {

// Reads its tables from the equation tape (L1) through DC0646 and writes
// the eight blocks (L, D, part) = (1,1,C), (1,1,A), (1,2,C), (1,2,A),
// (2,1,C), (2,1,A), (2,2,C), (2,2,A) on the coefficient tape (L3), each
// NEQUS x NEQUS, row n the equation of node n. Status word 0, or 1 after
// a positioning or read failure or a block beyond the row buffer.
void DC0640(Work& w, const NodeTables& nodes);
// Cantilever term without right-hand member (the node terms and the base
// point's share).
void DC0641(Work& w, const NodeTables& nodes, int32_t c, int32_t i, float f, int32_t step, int32_t s);
// Arch term without the temperature load, both sides.
void DC0644(Work& w, const NodeTables& nodes, int32_t a, int32_t p, int32_t s, int32_t step, float f);
// Change print; the dynamic rows have no right-hand member, so it never
// prints a right-hand change.
void DC0645(Work& w, int32_t mode, int32_t step);

}  // namespace korva::link6
