// The parts of one adjustment equation, added into the row being built
// (the work value's ZCOFZ, right-hand accumulator, load kind L and side
// direction of the row), and the print of what a part changed.
//
// Points: cantilever c's point i is its crossing with arch i, point n + 1
// its base (n = NODEC(1,c)); arch a's point p of side s is counted from
// the side's abutment (point 1), the arch point r = p on side 2, NA + 1 - p
// on side 1 (NA the arch's points across).
#pragma once

#include <cstdint>

#include "coefficients/link6_common.h"
#include "common/node_tables.h"

namespace korva::link6 {

// Cantilever term: the deflections of cantilever c at its point i due to
// unit loads at its nodes and at its base, times f; the right-hand member
// less its initial (radial) or earthquake (tangential) deflection there.
void DC0603(Work& w, const NodeTables& nodes, int32_t c, int32_t i, float f, int32_t step, int32_t s);
// The cantilever term without its right-hand member: the node terms, their
// change print and the base point's share (the dynamic rows use it alone).
void cantileverNodeTerms(Work& w, const NodeTables& nodes, int32_t c, int32_t i, float f, int32_t step, int32_t s);
// Point distribution: the value v x f that belongs to a point without an
// unknown of its own (cantilever c's base, or the abutment of arch b on
// side s) shared out to the nearest nodes, along the cantilever (its two
// lowest nodes, n being its lowest arch) or along the arch, or given to
// one node.
void DC0604(Work& w, const NodeTables& nodes, int32_t c, int32_t b, int32_t s, int32_t n, float v, float f);
// Abutment-load term: arch a's response at point p to the concentrated
// load at each abutment on which a cantilever stands, times that
// cantilever's base reactions due to unit loads at its points.
void DC0605(Work& w, const NodeTables& nodes, int32_t a, int32_t p, int32_t s, int32_t step, float f);
// Arch term: arch a's deflections at point p due to unit loads at its
// nodes and abutments, and under its temperature load.
void DC0606(Work& w, const NodeTables& nodes, int32_t a, int32_t p, int32_t s, int32_t step, float f);
// The arch term of the unit loads on one side (2 or 1) of arch a, without
// the temperature load: the node terms and the abutment's share, each with
// its change print.
void archNodeTerms(Work& w, const NodeTables& nodes, int32_t a, int32_t p, int32_t s, int32_t step, float f,
                   int32_t side);
// Change print: mode 1 lists the coefficients and the right-hand member
// changed since the previous call; any other mode starts afresh, so that
// the whole row and its right-hand member are listed.
void DC0607(Work& w, int32_t mode, int32_t step);

}  // namespace korva::link6
