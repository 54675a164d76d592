// Link 10's common data: its option digits, the words of one run of the
// link, and the crack cycle state kept across the cycles of a problem.
//
// Numbering: point (node) p 1..IDXM1 as in link 8's tables, the nodes of
// the cantilever of index k being MCTL1(k) + 1 (its top) to MCTL1(k) +
// NODEC(1,k) + 1 (its base); cantilever number n = k - LD + 20 (the crown
// 20), 1..33.
#pragma once

#include <cstdint>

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

inline constexpr int kNodes = 190;             // cantilever points
inline constexpr int kCantileverNumbers = 33;  // cantilever numbers 1..33
inline constexpr int kNodeRows = 17;           // nodes of one cantilever in ORIGMC

// Link 10's option digits IOC(1..60), from its control card 1-10; valid
// from the card's reading to the end of the link.
struct Link10Options {
  FArray<int32_t, 60> IOC;
};
extern Link10Options options;
inline int32_t& IOC(int k) { return options.IOC(k); }

// Words of one run of the link.
struct RunWords {
  int32_t reloaded = 0;  // 1 when this run's tables came from the stress reload file
};
extern RunWords thisRun;

// The crack cycle state, kept across the cycles of a cracking problem
// (restored from the history tape by a continuation) and zero when a
// problem starts.
//
// Crack tables (node p, face f: 1 upstream, 2 downstream, slot m): slot ICUR
// holds the depths in force in this cycle's analysis and its stresses, slot
// INXT the previous cycle's, and receives the next cycle's depths. Depths in
// feet (0: no crack), stresses in psi, compression positive.
struct CrackState {
  FArray<float, kNodes> ORIGT;                           // section thickness before cracking, feet
  FArray<float, kNodes> ORIGLG;                          // upstream face to the centre of gravity before cracking
  FArray2<float, kCantileverNumbers, kNodeRows> ORIGMC;  // concrete-weight moment before cracking (number, node)
  FArray<float, kNodes> TOTMOM;                          // total moment before cracking: nothing assigns it
  int32_t uncrackedKept = 0;                             // 1 once ORIGT, ORIGLG have been kept in this problem

  FArray3<float, kNodes, 2, 2> CRKDEP;          // crack depth (node, face, slot)
  FArray3<float, kNodes, 2, 2> CNTSTR;          // cantilever normal stress (node, face, slot)
  FArray2<float, kCantileverNumbers, 2> POINT;  // elevation of the crack kept by the single-point reduction
  FArray<int32_t, kCantileverNumbers> ICNTADJ;  // 1: the cantilever holds a crack held within the tolerance
  FArray2<int32_t, kNodes, 2> IPNTADJ;          // 1: this node and face was held within the tolerance
  int32_t ICUR = 0, INXT = 0;                   // current and next slot
  int32_t ICOFF = 0;                            // 20 - LD: cantilever number of index 0
  int32_t IPT = 0;                              // position of the node in its cantilever in the pass (1 the top)
  int32_t NEWPTS = 0, NREV = 0, NNOTRV = 0;     // new points, old points revised, old points held
  float CRKINC = 0.0f, CRKDEC = 0.0f;           // depth increases and decreases of the cycle, feet
  int32_t endOfCracking = 0;                    // 1 when the cycle's change fell below 1 per cent (digit 5)
  float cumulativeChange = 0.0f;                // sum of the cycles' crack changes, feet
};
extern CrackState crack;

// Back to program start: every word and table zero.
void reset();

}  // namespace korva::link10
