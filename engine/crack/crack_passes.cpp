// The crack passes over the cantilevers (DC1003, DC1002) and the jobs done
// at each node: the crack step (DC1004), the halving (DC1005), the rows of
// the entering table, the single-point reduction and the card pass.
#include <cmath>
#include <string>

#include "common/node_tables.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/stress_tables.h"
#include "common/units.h"
#include "crack/crack_cards.h"
#include "crack/crack_state.h"
#include "crack/crack_steps.h"
#include "crack/link10_edits.h"

namespace korva::link10 {

namespace {

// The cantilever indexes in pass order: LD .. IMAX, then LD - 1 .. IMIN.
template <class Fn>
void inPassOrder(Fn fn) {
  // With LD = 8, IMIN = 3 and IMAX = 12 the calls run 8 to 12, then 7 down to 3.
  const int32_t ld = LD, imin = IMIN, imax = IMAX;
  for (int32_t p = ld; p <= imax; ++p) fn(p);
  for (int32_t p = ld - 1; p >= imin; --p) fn(p);
}

void enteringRow(const CrackCycle& crack, const StressTables& st, int32_t ip, int32_t icant) {
  std::string row = X(7) + I(icant, 2) + F(st.ELEV(ip), 11, 2) + F(st.ZT(ip), 11, 2);
  for (int32_t m = 1; m <= 2; ++m)
    row += F(crack.CRKDEP(ip, 1, m), 9, 2) + F(crack.CRKDEP(ip, 2, m), 9, 2) + F(crack.CNTSTR(ip, 1, m), 11, 2) +
           F(crack.CNTSTR(ip, 2, m), 11, 2);
  DPAGE(1);
  printLine(row);
}

// Keeps on each face of cantilever p only the crack at the point of
// greatest tension (chosen on cycle 1, kept by its elevation later).
void singlePoint(CrackCycle& crack, const NodeTables& nodes, const StressTables& st, CarriedCrackState& carried,
                 int32_t p, int32_t icant) {
  // DC1004 sets this flag once a crack on the cantilever comes within the stress tolerance; while
  // it stands, the reduction leaves all the cantilever's cracks alone.
  if (carried.ICNTADJ(icant) == 1) return;
  const int32_t first = nodes.MCTL1(p) + 1, last = nodes.MCTL1(p) + nodes.NODEC(1, p) + 1;
  const int32_t cur = crack.ICUR, nxt = crack.INXT;
  for (int32_t iface = 1; iface <= 2; ++iface) {
    if (rdb.cracking.cycle == 1) {
      // Compression is positive, so starting from 0 lets only tension be chosen. With stresses
      // 120, -310 and -90 the minimum is -310, and the other two nodes lose their next-cycle
      // depth.
      float smin = 0.0f;
      for (int32_t ip = first; ip <= last; ++ip)
        if (crack.CNTSTR(ip, iface, cur) < smin) smin = crack.CNTSTR(ip, iface, cur);
      for (int32_t ip = first; ip <= last; ++ip) {
        if (crack.CNTSTR(ip, iface, cur) != smin) crack.CRKDEP(ip, iface, nxt) = 0.0f;
        else carried.POINT(icant, iface) = st.ELEV(ip);
        if (smin == 0.0f) break;
      }
    } else {
      // The exact comparison relies on POINT being a copy of ELEV; an elevation recomputed or
      // rounded differently between cycles could match no node and clear the whole face.
      for (int32_t ip = first; ip <= last; ++ip)
        if (st.ELEV(ip) != carried.POINT(icant, iface)) crack.CRKDEP(ip, iface, nxt) = 0.0f;
    }
  }
}

}  // namespace

// Job 4 has to follow job 2: it clears depths in the INXT slot that the crack step writes, and
// reads the ICNTADJ flags that step sets.
void DC1003(CrackCycle& crack, const NodeTables& nodes, const StressTables& st, const CrackSectionTables& crackSections,
            CarriedCrackState& carried, int32_t job) {
  inPassOrder([&, job](int32_t p) { DC1002(crack, nodes, st, crackSections, carried, p, job); });
}

void DC1002(CrackCycle& crack, const NodeTables& nodes, const StressTables& st, const CrackSectionTables& crackSections,
            CarriedCrackState& carried, int32_t p, int32_t job) {
  const int32_t icant = p + crack.ICOFF;
  const int32_t npts = nodes.NODEC(1, p) + 1;
  if (job == 4) {
    singlePoint(crack, nodes, st, carried, p, icant);
    return;
  }
  for (int32_t iface = 1; iface <= 2; ++iface) {
    // The loop counts in crack.IPT itself, so a step called from here can read the node's position
    // but must not change it.
    for (crack.IPT = 1; crack.IPT <= npts; ++crack.IPT) {
      const int32_t ip = nodes.MCTL1(p) + crack.IPT;
      if (job == 2) DC1004(crack, nodes, st, crackSections, carried, ip, iface, icant);
      else if (job == 3) enteringRow(crack, st, ip, icant);
      else DC1005(crack, st, ip, iface, icant);
    }
    // One entering row already shows both faces, so a second turn would list the nodes twice.
    if (job == 3) break;
  }
}

void DC1004(CrackCycle& crack, const NodeTables& nodes, const StressTables& st, const CrackSectionTables& crackSections,
            CarriedCrackState& carried, int32_t ip, int32_t iface, int32_t icant) {
  const int32_t cur = crack.ICUR;
  const float D = crack.CRKDEP(ip, iface, cur);
  const float S = crack.CNTSTR(ip, iface, cur);
  const float T = rdb.cracking.crackThreshold;
  const float TOL = rdb.cracking.stressTolerance;
  if (D == 0.0f) {
    // A new crack needs tension of at least the threshold and no crack in force on the opposite
    // face (3 - iface swaps 1 and 2). With a threshold of 150, a stress of -150 qualifies and -149
    // does not.
    if (crack.CRKDEP(ip, 3 - iface, cur) == 0.0f && S <= -T)
      DC1001(crack, nodes, st, crackSections, carried, ip, iface, crack.NEWPTS, 0, icant, 1);
    else crack.CRKDEP(ip, iface, crack.INXT) = 0.0f;  // no crack in the next cycle either
    return;
  }
  if (std::fabs(S) <= TOL) {
    DC1001(crack, nodes, st, crackSections, carried, ip, iface, crack.NNOTRV, 2, icant, 3);
    // The flags are set after the call, so DC1001 sees them as they stood before this hold.
    carried.IPNTADJ(ip, iface) = 1;
    carried.ICNTADJ(icant) = 1;
  } else if (carried.IPNTADJ(ip, iface) == 1) {
    // A point once held is refined from then on, even when it is back in tension beyond the
    // tolerance.
    DC1001(crack, nodes, st, crackSections, carried, ip, iface, crack.NREV, 1, icant, 2);
  } else if (S < 0.0f) {
    DC1001(crack, nodes, st, crackSections, carried, ip, iface, crack.NREV, 0, icant, 2);
  } else {
    DC1001(crack, nodes, st, crackSections, carried, ip, iface, crack.NREV, 1, icant, 2);
  }
}

void DC1005(CrackCycle& crack, const StressTables& st, int32_t ip, int32_t iface, int32_t icant) {
  const int32_t cur = crack.ICUR, nxt = crack.INXT;
  if (crack.CRKDEP(ip, iface, cur) == 0.0f) {
    // The INXT slot may still hold an older depth, which would enter the next cycle if the zero
    // were not written.
    crack.CRKDEP(ip, iface, nxt) = 0.0f;
    return;
  }
  // A depth of 6 ft becomes 3 ft, and the 3 ft taken off is added to CRKDEC.
  const float H = 0.5f * crack.CRKDEP(ip, iface, cur);
  crack.CRKDEP(ip, iface, nxt) = H;
  crack.CRKDEC += H;
  DPAGE(1);
  printLine(X(42) + I(icant, 2) + X(2) + F(st.ELEV(ip), 12, 2) + F(crack.CRKDEP(ip, 1, nxt), 12, 2) +
            F(crack.CRKDEP(ip, 2, nxt), 12, 2));
  crack.NREV += 1;
}

void cardPass(const Work& w, const NodeTables& nodes, const StressTables& st, bool linkFive) {
  const CrackCycle& crack = w.crack;
  // Depths come from the next slot but stresses from the current one, so a crack data card pairs
  // each new depth with the stresses of the cycle just analysed.
  const int32_t cur = crack.ICUR, nxt = crack.INXT;
  inPassOrder([&](int32_t p) {
    const int32_t icant = p + crack.ICOFF;
    for (int32_t k = 1; k <= nodes.NODEC(1, p) + 1; ++k) {
      const int32_t ip = nodes.MCTL1(p) + k;
      const float du = crack.CRKDEP(ip, 1, nxt), dd = crack.CRKDEP(ip, 2, nxt);
      if (du == 0.0f && dd == 0.0f) continue;
      if (linkFive) writeLinkFiveCard(w.IOC, icant, st.ELEV(ip), du, dd);
      else writeCrackDataCard(w.IOC, icant, st.ELEV(ip), du, dd, crack.CNTSTR(ip, 1, cur), crack.CNTSTR(ip, 2, cur));
    }
  });
}

}  // namespace korva::link10
