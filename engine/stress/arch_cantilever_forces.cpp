// Arch forces and cantilever moments.
//
// An arch side group of the equation tape holds, for every arch, one block
// of the arch's station values per load point of the side: the abutment
// load, the node loads from the abutment towards the crown, the
// concentrated load. The abutment and node loads enter with a minus sign,
// the concentrated load with a plus sign. A cantilever's coefficient block
// holds its value at every point due to a unit load at each point in turn,
// the base last; a point carries the effects of the loads at and above it.
#include "stress/arch_cantilever_forces.h"

#include <cmath>
#include <string>

#include "common/fortran_format.h"
#include "common/node_tables.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"
#include "stress/stress_edits.h"
#include "stress/stress_state.h"
#include "stress/tape_records.h"
#include "tapes/equation_tape.h"
#include "tapes/numbered_records.h"

namespace korva::link8 {

namespace {

void plotLine(const fmt::ListLine& l) { units::plot().line(l.str()); }

void addArchForces(const ArchGroups& AFRC, const NodeTables& nodes, StressTables& st, int32_t kind) {
  const int32_t noat = NOAT;
  const bool symmetric = rcb.isym != 0;
  for (int32_t j = 1; j <= noat; ++j) {
    const int32_t nst = stationCount(nodes, j);
    for (int32_t s = 1; s <= nst; ++s) {
      float S[3] = {0.0f, 0.0f, 0.0f};
      for (int32_t k = 2; k >= (symmetric ? 2 : 1); --k) {
        const int32_t ck = k == 2 ? nodes.NODEA(1, j, 2) + 1 : nodes.NODEA(1, j, 1);
        int32_t x = s + nodes.MCTL3(j, k);
        for (int q = 0; q < 3; ++q) S[q] = S[q] - AFRC[q](x, k) * st.ACLD(j, k, kind);
        for (int32_t p = 2; p <= ck; ++p) {
          x = x + nst;
          const float load = st.SCLD(nodes.NODEA(p + 2, j, k), kind);
          for (int q = 0; q < 3; ++q) S[q] = S[q] - AFRC[q](x, k) * load;
        }
        x = x + nst;
        for (int q = 0; q < 3; ++q) S[q] = S[q] + AFRC[q](x, k) * st.CCLD(j, k, kind);
      }
      if (kind == 1)
        for (int q = 0; q < 3; ++q) S[q] += st.ATFRS(s, q + 1, j);
      st.AM(s, j) += S[0];
      st.AH(s, j) += S[1];
      st.AV(s, j) += S[2];
    }
  }
}

// Reads one kind's three arch side groups (records first..first+2) and
// passes over its three deflection groups.
bool readArchGroups(Tape& eq, int32_t first, ArchGroups& AFRC) {
  const tapes::Counts c = tapes::countsOfRunControl();
  for (int q = 0; q < 3; ++q) {
    int32_t number = 0;
    const TapeStatus s = eqtape::readArchUnitData(eq, first + q, AFRC[q], c, number);
    if (!recordInPlace(LinkTape::Equation, s, number, first + q)) return false;
  }
  return passOver(LinkTape::Equation, eq, first + 3, 3);
}

// The cantilever moments due to unit radial loads (record 4), or the
// tangential shears due to unit tangential loads (the first vector of
// record 28).
bool readCantileverVector(Tape& eq, int32_t expected, Work& w) {
  const tapes::Counts c = tapes::countsOfRunControl();
  int32_t number = 0;
  TapeStatus s;
  if (expected == eqtape::kTwistSquareRecord) {
    s = eqtape::readTwistSquares(eq, w.twistSquares, c, number);
    w.cantileverVector = w.twistSquares.ZM;
  } else {
    s = eqtape::readSquareTable(eq, expected, w.cantileverVector, c, number);
  }
  return recordInPlace(LinkTape::Equation, s, number, expected);
}

// The line that follows the force tables when the equation tape carries no
// tangential or twist data (the radial layout), so the reader of the listing
// knows what the stresses that follow include.
void noTangentialOrTwistLoads() {
  DPAGE(3);
  printLine("");
  printLine(" ANALYSIS TYPE" + I(rcb.ianal, 2) +
            ": NO TANGENTIAL OR TWIST LOADS; THE FORCES AND STRESSES INCLUDE THE RADIAL AND INITIAL LOADS ALONE");
  printLine("");
}

void printArchTable(const NodeTables& nodes, const StressTables& st) {
  const int32_t noat = NOAT, ld = LD;
  DPAGE(-2);
  printLine("");
  printLine(X(31) + "MOMENTS,THRUSTS,AND SHEARS AT ARCH POINTS DUE TOTAL LOADS");
  printLine(X(29) + "(PRINTED FROM LEFT ABUTMENT TO RIGHT ABUTMENT LOOKING UPSTREAM)");
  plotLine(fmt::ListLine().text("* ARCH MOMENT THRUST AND SHEARS"));
  for (int32_t j = 1; j <= noat; ++j) {
    const int32_t nst = stationCount(nodes, j);
    const float elevation = st.ELEV(nodes.MCTL1(ld) + j);
    DPAGE(nst + 4);
    printLine("");
    printLine("");
    printLine(X(42) + "ARCH NUMBER" + I(j, 3) + " AT ELEVATION" + F(elevation, 9, 2));
    printLine(X(38) + "STATION" + X(6) + "MOMENT" + X(10) + "THRUST" + X(11) + "SHEAR");
    plotLine(fmt::ListLine().i(j).r(elevation).i(nst));
    for (int32_t s = 1; s <= nst; ++s) {
      const float station = stationValue(nodes, st, j, s);
      printLine(X(34) + F(station, 8, 2) + X(4) + F(st.AM(s, j), 12, 0) + X(4) + F(st.AH(s, j), 12, 0) + X(4) +
                F(st.AV(s, j), 12, 0));
      plotLine(fmt::ListLine().r(station).r(st.AM(s, j)).r(st.AH(s, j)).r(st.AV(s, j)));
    }
  }
}

// VC at the base of every cantilever.
void horizontalShears(const OptionDigits& IOC, const NodeTables& nodes, StressTables& st) {
  const int32_t imin = IMIN, imax = IMAX;
  const bool print = IOC(1) != 0;
  if (print) {
    DPAGE(imax - imin + 16);
    blankLines(5);
    printLine(X(31) + "* TOTAL HORIZONTAL SHEAR FORCE(VC) ON A HORIZONTAL SECTION");
    printLine(X(44) + "ONE FOOT WIDE AT THE CENTERLINE");
    printLine("");
    printLine(X(10) + "DEFINITIONS ");
    printLine(X(12) + "A = SUMMATION OF RADIAL SHEARS IN CANTILEVER DUE UNIT RADIAL LOADS TIMES (RAXIS/RA)TAN SI");
    printLine(X(16) + "TIMES RADIAL CANTILEVER LOAD");
    printLine(X(12) + "B = TOTAL RADIAL SHEAR DUE INITIAL LOAD");
    printLine("");
    printLine(X(28) + "CANTILEVER" + X(7) + "A" + X(12) + "B" + X(8) + "1.0 OVER" + X(8) + "VC");
    printLine(X(32) + "NO" + X(34) + "TAN SI");
  }
  for (int32_t c = imin; c <= imax; ++c) {
    const int32_t m = nodes.MCTL1(c), n = nodes.NODEC(1, c);
    float A = 0.0f;
    for (int32_t i = 1; i <= n; ++i) A = A + st.SCLD(nodes.NODEC(i + 2, c), 1) * st.RSRRSI(m + i);
    const float f = st.RSRRSI(m + n + 1);
    const float L = baseLoad(nodes, st, c, 1);
    const float B = st.VDIL(c);
    const float si = st.SI(c);
    const float cot = 1.0f / (std::sin(si) / std::cos(si));
    st.CS(c) = (f * L + A + B) * cot;
    if (print)
      printLine(X(32) + I(c + 7, 2) + X(6) + fmt::E(static_cast<double>(A + f * L), 10, 3) + X(3) +
                fmt::E(static_cast<double>(B), 10, 3) + X(3) + F(cot, 10, 4) + X(3) + F(st.CS(c), 10, 0));
  }
}

// M at every point.
void cantileverMoments(const OptionDigits& IOC, const NodeTables& nodes, StressTables& st,
                       const eqtape::SquareTable& cantileverVector) {
  const int32_t imin = IMIN, imax = IMAX;
  const bool print = IOC(1) + IOC(5) != 0;
  if (print) {
    DPAGE(-10);
    printLine("");
    printLine(X(31) + "* TOTAL MOMENT OF CANTILEVER(M),ONE FOOT WIDE ATTHE AXIS, ");
    printLine(X(38) + "ABOUT CENTER OF GRAVITY OF HORIZONTAL SECTION");
    printLine("");
    printLine(X(10) + "DEFINITIONS ");
    printLine(X(12) + "A = SUMMATION OF RADIAL BENDING MOMENTS DUE RADIAL CANTILEVER LOADS");
    printLine(X(12) + "B = RADIAL BENDING MOMENTS DUE TO TWIST EFFECTS");
    printLine(X(12) + "C = RADIAL BENDING MOMENTS DUE TO CONCRETE AND INITIAL LOAD");
    printLine("");
  }
  plotLine(fmt::ListLine().text("* CANTILEVER MOMENTS"));
  const bool complete = rcb.ianal == 3;
  for (int32_t c = imin; c <= imax; ++c) {
    const int32_t N = pointCount(nodes, c), m = nodes.MCTL1(c);
    if (print) {
      DPAGE(nodes.NODEC(1, c) + 4);
      printLine("");
      printLine(X(52) + "CANTILEVER NO " + I(c + 7, 2));
      printLine(X(25) + "ELEVATION" + X(9) + "A" + X(14) + "B" + X(14) + "C" + X(10) + "MOMENT");
    }
    plotLine(fmt::ListLine().i(c + 7).i(N));
    for (int32_t i = 1; i <= N; ++i) {
      const int32_t t = m + i;
      int32_t x = i + nodes.MCTL2(c) - N;
      // The moments of the trial loads and of the initial loads nearly
      // cancel (to a tenth of either low on the example's cantilevers):
      // the moment is summed in double precision.
      double trial = 0.0;
      for (int32_t p = 1; p <= i && p < N; ++p) {
        x = x + N;
        trial += (double)cantileverVector(x) * (double)st.SCLD(nodes.NODEC(p + 2, c), 1);
      }
      if (i == N) {
        const float L = baseLoad(nodes, st, c, 1);
        x = x + N;
        trial += (double)L * (double)cantileverVector(x);
      }
      const double twist = complete ? (double)st.CBM(t) : 0.0;
      st.TRBM(t) = (float)(trial + twist + (double)st.CMIMC(t));
      const float A = (float)trial;
      if (print) {
        printLine(X(25) + F(st.ELEV(t), 9, 2) + F(A, 12, 0) + X(3) + F(st.CBM(t), 12, 0) + X(3) +
                  F(st.CMIMC(t), 12, 0) + X(3) + F(st.TRBM(t), 12, 0));
        plotLine(fmt::ListLine().r(st.ELEV(t)).r(A).r(st.CBM(t)).r(st.CMIMC(t)).r(st.TRBM(t)));
      }
    }
  }
}

// VTA at every point.
void tangentialShears(const OptionDigits& IOC, const NodeTables& nodes, StressTables& st,
                      const eqtape::SquareTable& cantileverVector) {
  const int32_t imin = IMIN, imax = IMAX;
  const bool print = IOC(1) != 0;
  if (print) {
    DPAGE(-7);
    printLine("");
    printLine(X(20) + "*TOTAL HORIZONTAL TANGENTIAL SHEAR FORCE(VTA),ON HORIZONTAL CANTILEVER SECTION");
    printLine(X(48) + "ONE FOOT WIDE AT THE AXIS");
    printLine("");
    printLine(X(10) + "DEFINITIONS");
    printLine(X(12) +
              "A = SUMMATION OF TANGENTIAL SHEARS IN CANTILEVERS DUE UNIT LOADS TIMES TANGENTIAL CANTILEVER LOAD");
    printLine(X(12) + "B = TANGENTIAL COMPONENT OF EARTHQUAKE INERTIA");
  }
  const bool tangential = ITANG != 0;
  for (int32_t c = imin; c <= imax; ++c) {
    const int32_t N = pointCount(nodes, c), m = nodes.MCTL1(c);
    if (print) {
      DPAGE(nodes.NODEC(1, c) + 4);
      printLine("");
      printLine(X(52) + "CANTILEVER NO " + I(c + 7, 2));
      printLine(X(36) + "ELEVATION" + X(8) + "A" + X(12) + "B" + X(10) + "VTA");
    }
    for (int32_t i = 1; i <= N; ++i) {
      const int32_t t = m + i;
      int32_t x = i + nodes.MCTL2(c) - N;
      float sum = 0.0f;
      for (int32_t p = 1; p <= i && p < N; ++p) {
        x = x + N;
        sum += cantileverVector(x) * st.SCLD(nodes.NODEC(p + 2, c), 2);
      }
      if (i == N) {
        x = x + N;
        sum += baseLoad(nodes, st, c, 2) * cantileverVector(x);
      }
      const float A = sum;
      if (tangential) sum += st.TVEI(t);
      st.TSIC(t) = sum;
      if (print)
        printLine(X(36) + F(st.ELEV(t), 9, 2) + X(3) + F(A, 10, 0) + X(3) + F(st.TVEI(t), 10, 0) + X(3) +
                  F(st.TSIC(t), 10, 0));
    }
  }
}

}  // namespace

float baseLoad(const NodeTables& nodes, const StressTables& st, int32_t c, int32_t kind) {
  const int32_t n = nodes.NODEC(1, c);
  if (nodes.NODEC(2, c) != 0) return st.ACLD(n + 1, c < LD ? 1 : 2, kind);
  const int32_t b = nodes.MCTL1(c) + n + 1;
  const float sn = st.SCLD(nodes.NODEC(n + 2, c), kind);
  const float sp = st.SCLD(nodes.NODEC(n + 1, c), kind);
  const float e0 = st.ELEV(b), e1 = st.ELEV(b - 1), e2 = st.ELEV(b - 2);
  return sn * (e0 - e2) / (e1 - e2) + sp * (e1 - e0) / (e1 - e2);
}

void DT0816(Work& w, const NodeTables& nodes, StressTables& st) {
  Tape& eq = units::tape(rcb.l1);
  // The load kinds whose arch unit data this problem's layout carries: all
  // three in the complete adjustment, the radial kind alone otherwise.
  const eqtape::Layout layout = eqtape::layoutOf(rcb.ianal);
  const int32_t kinds = eqtape::adjustmentTypes(layout);
  int32_t counter = 9;
  for (int32_t kind = 1; kind <= kinds; ++kind) {
    if (!readArchGroups(eq, counter + 1, w.AFRC)) return;
    counter += 6;
    addArchForces(w.AFRC, nodes, st, kind);
  }
  if (w.IOC(1) != 0) printArchTable(nodes, st);
  horizontalShears(w.IOC, nodes, st);

  eq.rewind();
  if (!passOver(LinkTape::Equation, eq, 1, 3) || !readCantileverVector(eq, 4, w)) return;
  cantileverMoments(w.IOC, nodes, st, w.cantileverVector);
  // The tangential unit shears of VTA (record 28), which the radial layout
  // lacks: a radial analysis has no tangential loads, so their shears are
  // taken as zero.
  const int32_t shearsAt = eqtape::recordInLayout(eqtape::kTwistSquareRecord, layout);
  if (shearsAt == 0) {
    w.cantileverVector = {};
  } else if (!passOver(LinkTape::Equation, eq, 5, shearsAt - 5) || !readCantileverVector(eq, shearsAt, w)) {
    return;
  }
  tangentialShears(w.IOC, nodes, st, w.cantileverVector);
  if (shearsAt == 0) noTangentialOrTwistLoads();
  rcb.status = 0;
}

}  // namespace korva::link8
