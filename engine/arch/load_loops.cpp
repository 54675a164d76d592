// The arch load loops: DS0410 for a symmetric dam, DS0411 for a
// nonsymmetric one. Each has the basic arch data and crown equations set up
// (DS0406, which writes the arch record with the arch's load count), then
// works the arch's loads in their fixed order: the temperature change, the
// loads at the abutments, the uniform radial load and the unit triangular
// loads of each direction, each solved on its half (DS0413 left or
// symmetric, DS0415 right) and completed, written and listed by the crown
// force routine (DS0412 symmetric, DS0414 nonsymmetric). The order is the
// order of the load records on the unit-load tape, and the number of loads
// worked is the count DS0406 put in the arch record.
//
// An analysis type above 3 is worked as a complete analysis, and any
// non-zero control digit 14 adds the unit rotation(s) at the abutment,
// exactly as DS0406 counts them, so the arch record never promises loads
// the tape does not hold.
#include "arch/load_loops.h"

#include <string>

#include "arch/arch_control.h"
#include "arch/arch_stations.h"
#include "arch/crown_equations.h"
#include "common/listing.h"
#include "common/run_control.h"
#include "common/units.h"

namespace korva::link4 {

namespace {

// A load whose solution step takes an illegal branch writes no records, so
// its arch would hold fewer loads than its arch record announces. The loops
// note it and end the arch as failed, and the driver abandons the problem,
// rather than leave a tape whose records the later links would misread.
struct LoadLoop {
  Work& w;
  bool failed = false;  // a load of the arch has failed
};

// The half-arch solutions: an illegal branch there leaves the load's terms
// unfinished, so the load fails even though the crown-force step that
// follows completes and resets the status word.
void half413(LoadLoop& p, int32_t& L, int32_t& K) {
  DS0413(p.w, L, K);
  if (rcb.status == 0) p.failed = true;
}

void half415(LoadLoop& p, int32_t& L, int32_t& K) {
  DS0415(p.w, L, K);
  if (rcb.status == 0) p.failed = true;
}

void solve412(LoadLoop& p) {
  DS0412(p.w);
  if (rcb.status == 0) p.failed = true;
}

void solve414(LoadLoop& p, int32_t& L) {
  DS0414(p.w, L);
  if (rcb.status == 0) p.failed = true;
}

void illegalBranch0410() {
  blankLines(3);
  printLine(" THE PROGRAM WAS TERMINATED DUE TO TAKING AN ILLEGAL BRANCH IN SUBROUTINE DS0410. ");
  blankLines(2);
  rcb.status = 0;
}

void illegalBranch0411() {
  illegalBranchNotice(" JOB WAS TERMINATED DUE TO TAKING AN ILLEGAL BRANCH IN SUBROUTINE 411 ");
  rcb.status = 0;
}

// The directions after the radial one: 2 tangential, 3 twist, then 4, the
// unit rotation at the abutment, when control digit 14 asks for it.
int32_t lastDirection() { return IOC(14) != 0 ? 4 : 3; }

// Symmetric arch: the load at the abutment of direction K, and for K
// below 4 the triangular loads peaking at points 1 to n + 1.
void symmetricDirection(LoadLoop& p, int32_t K, int32_t n) {
  int32_t L = 0;
  LC() = 2;
  half413(p, L, K);
  solve412(p);
  if (K == 4) return;
  LC() = 1;
  for (L = 1; L <= n + 1; ++L) {
    half413(p, L, K);
    solve412(p);
  }
}

// Nonsymmetric arch: the loads at the left and the right abutment.
void abutmentPair(LoadLoop& p, int32_t K) {
  int32_t L = 0;
  LC() = 2;
  half413(p, L, K);
  solve414(p, L);
  half415(p, L, K);
  solve414(p, L);
}

// Nonsymmetric arch: the triangular loads of direction K. The crown
// point's left part (DS0413 at nL + 1) is kept for the right crown call,
// which completes it as one load.
void triangularLoads(LoadLoop& p, int32_t K, int32_t nL, int32_t nR) {
  LC() = 1;
  int32_t L = 1;
  for (; L <= nL; ++L) {
    half413(p, L, K);
    solve414(p, L);
  }
  half413(p, L, K);
  for (L = 1; L <= nR + 1; ++L) {
    half415(p, L, K);
    solve414(p, L);
  }
}

}  // namespace

void DS0410(Work& w) {
  LoadLoop p{w};
  DS0406(w);
  if (rcb.status <= 0) {
    illegalBranch0410();
    return;
  }
  const int32_t n = w.stations.NL;

  // Temperature change, with the terms DS0406 left.
  w.currentLoad.LT = 1;
  LC() = 3;
  solve412(p);

  const int32_t ianal = rcb.ianal;
  if (ianal < 0) {
    illegalBranch0410();
    return;
  }
  if (ianal > 0) {
    // Radial load at the abutment, then the uniform radial load.
    int32_t L = 0;
    int32_t K = 1;
    LC() = 2;
    half413(p, L, K);
    solve412(p);
    LC() = 4;
    L = n + 1;
    K = 0;
    half413(p, L, K);
    solve412(p);
    if (ianal >= 2) {
      LC() = 1;
      K = 1;
      for (L = 1; L <= n + 1; ++L) {
        half413(p, L, K);
        solve412(p);
      }
      if (ianal >= 3) {
        for (K = 2; K <= lastDirection(); ++K) symmetricDirection(p, K, n);
      }
    }
  }
  if (p.failed) {
    illegalBranch0410();
    return;
  }
  rcb.status = 1;
}

void DS0411(Work& w) {
  LoadLoop p{w};
  DS0406(w);
  if (rcb.status <= 0) {
    illegalBranch0411();
    return;
  }
  const int32_t nL = w.stations.NL;
  const int32_t nR = w.stations.NR;

  // Temperature change, with the terms DS0406 left.
  w.currentLoad.LT = 1;
  LC() = 3;
  int32_t L = -1;
  solve414(p, L);

  const int32_t ianal = rcb.ianal;
  if (ianal < 0) {
    illegalBranch0411();
    return;
  }
  if (ianal > 0) {
    abutmentPair(p, 1);
    // Uniform radial load: the left half's part goes to the right call.
    int32_t K = 0;
    LC() = 4;
    L = nL + 1;
    half413(p, L, K);
    L = nR + 1;
    half415(p, L, K);
    solve414(p, L);
    if (ianal >= 2) {
      triangularLoads(p, 1, nL, nR);
      if (ianal >= 3) {
        for (K = 2; K <= lastDirection(); ++K) {
          abutmentPair(p, K);
          if (K < 4) triangularLoads(p, K, nL, nR);
        }
      }
    }
  }
  if (p.failed) {
    illegalBranch0411();
    return;
  }
  rcb.status = 1;
}

}  // namespace korva::link4
