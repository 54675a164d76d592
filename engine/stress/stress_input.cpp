// Link 8's input records and the checks that keep every later step inside
// its tables and away from a zero divisor.
#include "stress/stress_input.h"

#include <cmath>
#include <string>

#include "common/node_tables.h"
#include "common/run_control.h"
#include "common/units.h"
#include "stress/stress_edits.h"
#include "stress/stress_state.h"
#include "stress/tape_records.h"

namespace korva::link8 {

namespace {

void refuse(const std::string& why) {
  printLine(" JOB TERMINATED BECAUSE " + why);
  rcb.status = 1;
}

bool countFits(const char* name, int32_t v, int32_t lo, int32_t hi) {
  if (v >= lo && v <= hi) return true;
  refuse(std::string(name) + " =" + I(v, 6) + " IS OUTSIDE" + I(lo, 2) + " TO" + I(hi, 5));
  return false;
}

bool tablesFit(const char* what, int32_t which) {
  refuse(std::string("THE NODE AND CONTROL TABLES DO NOT FIT THE COUNTS (") + what + I(which, 3) + ")");
  return false;
}

std::string atPoint(int32_t i, int32_t j) {
  return " AT CANTILEVER" + I(i + 7, 3) + " ELEVATION" + F(st.ELEV(j), 9, 2);
}

bool nonZero(const char* name, float v, int32_t i, int32_t j) {
  if (v != 0.0f) return true;
  refuse(std::string(name) + " IS ZERO" + atPoint(i, j));
  return false;
}

bool distinct(float lower, float upper, int32_t i) {
  if (lower != upper) return true;
  refuse("CANTILEVER" + I(i + 7, 3) + " HAS THE ELEVATION" + F(upper, 9, 2) +
         " TWICE WHERE ITS BASE VALUES ARE INTERPOLATED");
  return false;
}

template <int N>
void getReals(RecordIn& rec, FArray<float, N>& a, int32_t n) {
  rec.reals(a.data(), n);
}

}  // namespace

bool entryCountsFit() {
  if (rcb.ianal != 3) {
    refuse("THE ANALYSIS TYPE IS" + I(rcb.ianal, 3) + ": THE STRESSES ARE COMPUTED FOR A COMPLETE ADJUSTMENT (3) ONLY");
    return false;
  }
  const int32_t imin = rcb.imin().i(), imax = rcb.imax().i(), ld = rcb.ld().i(), noat = rcb.noat().i();
  const int32_t n = rcb.idxm1().i(), nequs = rcb.nequs().i(), count = rcb.link5Word().i();
  const int32_t idxm2 = rcb.idxm2().i();
  if (!countFits("NOAT", noat, 1, kArches) || !countFits("IDXM1", n, 1, kPoints) ||
      !countFits("NEQUS", nequs, 1, kEquations) || !countFits("NU", rcb.nu().i(), 1, kStations) ||
      !countFits("NS", rcb.ns().i(), 1, kSideStations) ||
      !countFits("THE ARCH-FORCE COUNT", count, 0, kArchForceCount) || !countFits("IDXM2", idxm2, 1, kCoefficients) ||
      !countFits("IMIN", imin, 1, kCantilevers) || !countFits("IMAX", imax, imin, kCantilevers) ||
      !countFits("LD", ld, imin, imax))
    return false;

  const bool symmetric = rcb.isym != 0;
  auto nodeFits = [&](int32_t e) { return e >= 1 && e <= nequs; };
  for (int32_t a = 1; a <= noat; ++a) {
    const int32_t left = nodes.NODEA(1, a, 2), right = symmetric ? 0 : nodes.NODEA(1, a, 1);
    const int32_t m = stationCount(a);
    if (left < 0 || right < 0 || m > kStations || left + 1 > kSideStations || right > kSideStations ||
        left + 3 > kNodeEntries || right + 3 > kNodeEntries)
      return tablesFit("STATIONS OF ARCH", a);
    for (int32_t k = symmetric ? 2 : 1; k <= 2; ++k) {
      const int32_t last = k == 2 ? left + 1 : right;
      for (int32_t p = 2; p <= last; ++p)
        if (!nodeFits(nodes.NODEA(p + 2, a, k))) return tablesFit("NODES OF ARCH", a);
      const int32_t blocks = k == 2 ? left + 2 : right + 1;
      if (nodes.MCTL3(a, k) < 0 || nodes.MCTL3(a, k) + blocks * m > count) return tablesFit("ARCH FORCES OF ARCH", a);
    }
  }
  for (int32_t i = imin; i <= imax; ++i) {
    const int32_t crossed = nodes.NODEC(1, i), points = crossed + 1;
    if (crossed < 1 || crossed > noat || crossed + 2 > kCantileverEntries || nodes.MCTL1(i) < 0 ||
        nodes.MCTL1(i) + points > n || nodes.MCTL2(i) < 0 || nodes.MCTL2(i) + points * points > idxm2)
      return tablesFit("POINTS OF CANTILEVER", i + 7);
    for (int32_t q = 1; q <= crossed; ++q)
      if (!nodeFits(nodes.NODEC(q + 2, i))) return tablesFit("NODES OF CANTILEVER", i + 7);
    if (nodes.NODEC(2, i) == 0) {
      if (i - ld > 2 || ld - i > 2) {
        refuse("CANTILEVER" + I(i + 7, 3) +
               " HAS ITS BASE BELOW THE LOWEST ARCH MORE THAN TWO CANTILEVERS FROM THE CROWN");
        return false;
      }
      if (crossed < 2) {
        refuse("CANTILEVER" + I(i + 7, 3) + " HAS ITS BASE BELOW THE LOWEST ARCH WITH FEWER THAN TWO NODES ABOVE IT");
        return false;
      }
    }
  }
  return true;
}

bool entryValuesFit() {
  const int32_t imin = rcb.imin().i(), imax = rcb.imax().i(), ld = rcb.ld().i(), noat = rcb.noat().i();
  const int32_t jcrown = nodes.MCTL1(ld) + pointCount(ld);
  for (int32_t i = imin; i <= imax; ++i) {
    const int32_t n = pointCount(i);
    for (int32_t p = 1; p <= n; ++p) {
      const int32_t j = nodes.MCTL1(i) + p;
      if (!nonZero("ZA", st.ZA(j), i, j) || !nonZero("ZI", st.ZI(j), i, j) || !nonZero("PCI", st.PCI(j), i, j))
        return false;
    }
    const int32_t jb = nodes.MCTL1(i) + n;
    if (!nonZero("PCT", st.PCT(jb), i, jb) || !nonZero("SIN(SI)", std::sin(st.SI(i)), i, jb)) return false;
    if (nodes.NODEC(2, i) == 0) {
      if (!distinct(st.ELEV(jb - 2), st.ELEV(jb - 1), i)) return false;
      if (!distinct(st.ELEV(jcrown), st.ELEV(jb - 1), i)) return false;
    }
  }
  for (int32_t a = 1; a <= noat; ++a)
    for (int32_t s = 1; s <= stationCount(a); ++s) {
      const int32_t c = cantileverUnderStation(a, s);
      const int32_t j = nodes.MCTL1(c) + a;
      if (!nonZero("UCT", st.UCT(j), c, j)) return false;
    }
  if (rcb.tabutl().r() == 0.0f) {
    refuse("TABUTL, THE TOP ARCH'S THICKNESS AT ITS LEFT ABUTMENT, IS ZERO");
    return false;
  }
  if (rcb.isym == 0 && rcb.tabutr().r() == 0.0f) {
    refuse("TABUTR, THE TOP ARCH'S THICKNESS AT ITS RIGHT ABUTMENT, IS ZERO");
    return false;
  }
  return true;
}

void DM0815() {
  rcb.status = 0;
  Tape& eq = units::tape(rcb.l1);
  Tape& adj = units::tape(rcb.l2);
  eq.rewind();
  adj.rewind();
  st.degreeFactor = 0.017453292f;
  if (!entryCountsFit()) return;

  const int32_t n = rcb.idxm1().i(), noat = rcb.noat().i(), nu = rcb.nu().i(), ns = rcb.ns().i();
  const int32_t nequs = rcb.nequs().i(), ki = rcb.ki().i();
  const LinkTape E = LinkTape::Equation;
  if (!passOver(E, eq, 1, 1)) return;
  if (!readNumbered(E, eq, 2, [&](RecordIn& r) {
        getReals(r, st.ZI, n);
        getReals(r, st.ZA, n);
        getReals(r, st.ZLG, n);
        getReals(r, st.ZT, n);
        getReals(r, st.ZBETA, n);
        getReals(r, st.SI, kCantilevers);  // the base-twist factors, replaced by SI below
        getReals(r, st.SI, kCantilevers);
        getReals(r, st.SUS, n);
        getReals(r, st.SDS, n);
        getReals(r, st.PCLG, n);
        getReals(r, st.PCI, n);
        getReals(r, st.UCT, n);
        getReals(r, st.PCT, n);
      }))
    return;
  if (!readNumbered(E, eq, 3, [&](RecordIn& r) {
        getReals(r, st.CWT, n);
        getReals(r, st.CMIMC, n);
      }))
    return;
  if (!passOver(E, eq, 4, 2)) return;
  if (!readNumbered(E, eq, 6, [&](RecordIn& r) { getReals(r, st.VDIL, kCantilevers); })) return;
  if (!readNumbered(E, eq, 7, [&](RecordIn& r) {
        getReals(r, st.PU, n);
        getReals(r, st.PD, n);
      }))
    return;
  if (!readNumbered(E, eq, 8, [&](RecordIn& r) {
        for (int32_t j = 1; j <= noat; ++j)
          for (int32_t k = 1; k <= 3; ++k) r.reals(&st.ATFRS(1, k, j), nu);
      }))
    return;
  if (!passOver(E, eq, 9, 21)) return;
  auto stations = [&](RecordIn& r) {
    for (int32_t k = ki; k <= 2; ++k)
      for (int32_t j = 1; j <= noat; ++j) r.reals(&st.STN(1, j, k), ns);
  };
  if (!readNumbered(E, eq, 30, [&](RecordIn& r) {
        getReals(r, st.ELEV, n);
        stations(r);  // the arch lengths, replaced by the station values
        stations(r);
      }))
    return;
  if (!readNumbered(E, eq, 31, [&](RecordIn& r) {
        getReals(r, st.RSRRSI, n);
        getReals(r, st.TVEI, n);
        getReals(r, st.CBM, n);
        getReals(r, st.TVEI, n);
        getReals(r, st.TVEI, n);
      }))
    return;
  eq.rewind();
  if (!passOver(E, eq, 1, 9)) return;

  const LinkTape A = LinkTape::AdjustedLoad;
  if (!readNumbered(A, adj, 1, [&](RecordIn& r) {
        getReals(r, st.TTM, n);
        getReals(r, st.CBM, n);
        getReals(r, st.CBM, n);
        getReals(r, st.CBM, n);
      }))
    return;
  if (rcb.itang().i() == 0) {
    for (int32_t j = 1; j <= n; ++j) st.TVEI(j) = st.TSIC(j) = 0.0f;
  }
  if (!readNumbered(A, adj, 2, [&](RecordIn& r) {
        for (int32_t k = 1; k <= 3; ++k)
          for (int32_t s = 1; s <= 2; ++s) r.reals(&st.CCLD(1, s, k), noat);
        for (int32_t k = 1; k <= 3; ++k)
          for (int32_t s = 1; s <= 2; ++s) r.reals(&st.ACLD(1, s, k), noat);
        for (int32_t k = 1; k <= 3; ++k) r.reals(&st.SCLD(1, k), nequs);
      }))
    return;
  if (!entryValuesFit()) return;
  rcb.status = 0;
}

}  // namespace korva::link8
