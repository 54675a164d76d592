// Link 10's data: the work value of one run of the link (its option
// digits, the words of the run and the crack tables of one cycle). What the
// cycles of a problem carry from one run of the link to the next is the
// cycle part of the problem's tables (common/cracking_cycle.h), which the
// driver hands to the steps that use it.
//
// Numbering: point (node) p 1..IDXM1 as in link 8's tables, the nodes of
// the cantilever of index k being MCTL1(k) + 1 (its top) to MCTL1(k) +
// NODEC(1,k) + 1 (its base); cantilever number n = k - LD + 20 (the crown
// 20), 1..33.
#pragma once

#include <cstdint>

#include "common/cracking_cycle.h"
#include "common/farray.h"
#include "common/run_control.h"

namespace korva::link10 {

// Link 10's names of the run control block's link words.
using runwords::IDXM1;
using runwords::IMAX;
using runwords::IMIN;
using runwords::IN;
using runwords::IOUT;
using runwords::LD;
using runwords::NOAT;
using runwords::NS;
using runwords::NU;
using runwords::TABUTL;
using runwords::TABUTR;

// Link 8's stress tables, which link 10 reads (or reloads).
using stresses::StressTables;

inline constexpr int kNodes = kCyclePoints;                         // cantilever points
inline constexpr int kCantileverNumbers = kCrackCantileverNumbers;  // cantilever numbers 1..33
inline constexpr int kNodeRows = 17;                                // nodes of one cantilever in ORIGMC

// Link 10's option digits IOC(1..60), from its control card 1-10.
using OptionDigits = FArray<int32_t, 60>;

// Words of one run of the link.
struct RunWords {
  int32_t reloaded = 0;  // 1 when this run's tables came from the stress reload file
};

// The crack tables and counts of one cycle (node p, face f: 1 upstream, 2
// downstream, slot m): slot ICUR holds the depths in force in this cycle's
// analysis and its stresses, slot INXT the previous cycle's, and receives
// the next cycle's depths. Depths in feet (0: no crack), stresses in psi,
// compression positive. A cycle starts them from an uncracked dam (cycle
// 1) or from the history record of the cycle before, so nothing of them
// passes from one run of the link to the next in memory.
struct CrackCycle {
  FArray3<float, kNodes, 2, 2> CRKDEP;       // crack depth (node, face, slot)
  FArray3<float, kNodes, 2, 2> CNTSTR;       // cantilever normal stress (node, face, slot)
  int32_t ICUR = 0, INXT = 0;                // current and next slot
  int32_t ICOFF = 0;                         // 20 - LD: cantilever number of index 0
  int32_t IPT = 0;                           // position of the node in its cantilever in the pass (1 the top)
  int32_t NEWPTS = 0, NREV = 0, NNOTRV = 0;  // new points, old points revised, old points held
  float CRKINC = 0.0f, CRKDEC = 0.0f;        // depth increases and decreases of the cycle, feet
  // The largest radial deflection of the uncracked dam, kept by a cycle 1
  // with a solution and handed on in the history record, feet with its
  // sign; 0 when not known.
  float uncrackedDeflection = 0.0f;
  // The concrete-weight moments and total moments before cracking, as the
  // first cycle prints them beside the thicknesses.
  FArray2<float, kCantileverNumbers, kNodeRows> ORIGMC;  // concrete-weight moment (number, node)
  FArray<float, kNodes> TOTMOM;                          // total moment: nothing assigns it
};

// The work value of one run of link 10; value-initialised it is the start
// of the run, everything zero. The driver creates it at entry and hands it
// to its steps.
struct Work {
  OptionDigits IOC;  // valid from the reading of card 1-10 to the end of the link
  RunWords thisRun;
  CrackCycle crack;
};

}  // namespace korva::link10
