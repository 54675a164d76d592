// The node and control tables of links 5 to 8: where the arches and the
// adjusted cantilevers cross (the nodes, one adjustment equation each),
// and where each cantilever's and each arch's data stand in the packed
// tables of the tapes. Link 5 sets them; the terminal record carries them
// to link 6, the equation tape's first record to links 7 and 8; link 10
// reads them in memory (or from its stress reload record). Clean when a
// problem starts.
//
// Numbering: cantilever index x 1..25 (the crown cantilever at LD = 13,
// those numbered 21, 22, ... above it, 19, 18, ... below it, counting only
// adjusted cantilevers); arch N 1..12 from the top arch down; side s 1 the
// right half (cantilevers below 20), 2 the left half with the crown.
#pragma once

#include <cstdint>

#include "common/farray.h"

namespace korva {

inline constexpr int kNodeEntries = 17;        // entries of NODEA per arch side
inline constexpr int kNodeArches = 12;         // arches of links 5 to 8
inline constexpr int kCantileverEntries = 14;  // entries of NODEC per cantilever
inline constexpr int kCantileverIndexes = 25;  // cantilever indexes
inline constexpr int kCrownIndex = 13;         // LD, the crown cantilever's index

struct NodeTables {
  // NODEA(1,N,s) stations of the half arch less one (0 for side 1 of a
  // symmetric dam); (2,N,s) the abutment flag (below); (3,N,s) index of
  // the cantilever bounding the arch on side s; (4..,N,s) the node numbers
  // of the half's stations 2, 3, ... up to the crown.
  //
  // Abutment flag: 0 a cantilever stands on the abutment, NODEA(3,N,s);
  // 1 none stands there and the abutment station is no node (the top
  // arch, or a vertical abutment beyond its bounding cantilever), the
  // bounding cantilever crossing station 2; 2 or more a vertical abutment
  // on the bounding cantilever, whose base lies lower: the abutment
  // station is that cantilever's node on the arch.
  FArray3<int32_t, kNodeEntries, kNodeArches, 2> NODEA;
  // NODEC(1,x) arches the cantilever crosses; (2,x) base control (0 free
  // base); (q+2,x) the node where it crosses arch q.
  FArray2<int32_t, kCantileverEntries, kCantileverIndexes> NODEC;
  // Packed-point position before a cantilever's adjustment points, and the
  // square-table position before its block.
  FArray<int32_t, kCantileverIndexes> MCTL1;
  FArray<int32_t, kCantileverIndexes> MCTL2;
  // Offset of arch N's region in the arch unit-data tables; (NOAT+1, s)
  // the total. Both columns hold the same values.
  FArray2<int32_t, kNodeArches + 1, 2> MCTL3;
  // Cantilever abutment constants, five per cantilever index.
  FArray2<float, 5, kCantileverIndexes> CABUT;
};

// Arch a's side s ends on its bounding cantilever (abutment flag 2 or
// more): the abutment station is a node.
bool abutmentIsNode(const NodeTables& t, int32_t a, int32_t s);
// The node at the abutment station of arch a's side s: the bounding
// cantilever's node on the arch; 0 when the abutment station is no node.
int32_t abutmentNode(const NodeTables& t, int32_t a, int32_t s);
// The station of arch a's side s, counted from its abutment, at which the
// bounding cantilever NODEA(3,a,s) meets the arch: 2 with flag 1, else 1.
int32_t boundingStation(const NodeTables& t, int32_t a, int32_t s);

}  // namespace korva
