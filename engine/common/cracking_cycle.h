// What the automatic cracking mode carries across the cycles of one
// problem, besides the run driver block's cracking controls: its two
// cycle-time words and the crack state that one run of link 10 hands to the
// next. The history tape's completion record carries the cycle-time words,
// the cumulative change and the points and cantilevers held (with link 1's
// shape and load description text, common/run_control.h). Clean when a
// problem starts.
//
// Numbering: point (node) p 1..IDXM1 as in link 8's tables; cantilever
// number n 1..33, the crown 20.
#pragma once

#include <cstdint>

#include "common/crack_sections.h"
#include "common/farray.h"
#include "common/stress_tables.h"

namespace korva {

inline constexpr int kCyclePoints = stresses::kPoints;  // cantilever points of link 8's tables

// The cracking mode's cycle-time words.
struct CrackingRun {
  float cycleTimeTotal = 0.0f;   // seconds of the cycles counted so far
  float cycleTimeSecond = 0.0f;  // the time budget's second word, not used
};

// What the cycles of one cracking problem carry from one run of link 10 to
// the next: the uncracked sections kept at the first cycle of the cracking
// mode, which the cracked-section step of later cycles reads; the points
// and cantilevers the single-point reduction and the tolerance test
// decided on, which later cycles hold to (a continuation takes them from
// the history tape's completion record); the end-of-cracking flag for the
// run driver and the cumulative change (also on the completion record).
struct CarriedCrackState {
  FArray<float, kCyclePoints> ORIGT;   // section thickness before cracking, feet
  FArray<float, kCyclePoints> ORIGLG;  // upstream face to the centre of gravity before cracking
  int32_t uncrackedKept = 0;           // 1 once ORIGT, ORIGLG have been kept in this problem

  FArray2<float, kCrackCantileverNumbers, 2> POINT;  // elevation of the crack kept by the single-point reduction
  FArray<int32_t, kCrackCantileverNumbers> ICNTADJ;  // 1: the cantilever holds a crack held within the tolerance
  FArray2<int32_t, kCyclePoints, 2> IPNTADJ;         // 1: this node and face was held within the tolerance
  int32_t endOfCracking = 0;                         // 1 when the cycle's change fell below 1 per cent (digit 5)
  float cumulativeChange = 0.0f;                     // sum of the cycles' crack changes, feet
};

struct CrackingCycle {
  CrackingRun run;
  CarriedCrackState carried;
};

}  // namespace korva
