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
#include "tapes/adjusted_load_tape.h"
#include "tapes/equation_tape.h"
#include "tapes/numbered_records.h"

namespace korva::link8 {

namespace {

// The single exit for a failed check: it prints the reason and sets the status word to 1. Callers
// then only return false, so the status must be set here and nowhere after it.
void refuse(const std::string& why) {
  printLine(" JOB TERMINATED BECAUSE " + why);
  rcb.status = 1;
}

// Both bounds are allowed values. The callers join these tests with ||, so the first count out of
// range stops the chain and only one line is printed.
bool countFits(const char* name, int32_t v, int32_t lo, int32_t hi) {
  if (v >= lo && v <= hi) return true;
  refuse(std::string(name) + " =" + I(v, 6) + " IS OUTSIDE" + I(lo, 2) + " TO" + I(hi, 5));
  return false;
}

bool tablesFit(const char* what, int32_t which) {
  refuse(std::string("THE NODE AND CONTROL TABLES DO NOT FIT THE COUNTS (") + what + I(which, 3) + ")");
  return false;
}

// Cantilevers are printed under their table index plus 7, so index 1 appears as 8. j is a point
// index into ELEV, not an arch number.
std::string atPoint(const StressTables& st, int32_t i, int32_t j) {
  return " AT CANTILEVER" + I(i + 7, 3) + " ELEVATION" + F(st.ELEV(j), 9, 2);
}

bool nonZero(const StressTables& st, const char* name, float v, int32_t i, int32_t j) {
  if (v != 0.0f) return true;
  refuse(std::string(name) + " IS ZERO" + atPoint(st, i, j));
  return false;
}

// The interpolations divide by the difference of the two elevations, so only exact equality has to
// be refused; the order of the two does not matter here.
bool distinct(float lower, float upper, int32_t i) {
  if (lower != upper) return true;
  refuse("CANTILEVER" + I(i + 7, 3) + " HAS THE ELEVATION" + F(upper, 9, 2) +
         " TWICE WHERE ITS BASE VALUES ARE INTERPOLATED");
  return false;
}

}  // namespace

// The plain counts are tested first because the loops below use them as limits and table indices.
// IMIN is tested before IMAX, and both before LD, as each serves as a bound for the next.
bool entryCountsFit(const NodeTables& nodes) {
  // The complete adjustment (3), the radial adjustment (2) and the
  // temperature-only analysis (0); link 5 refuses the crown adjustment (1).
  if (rcb.ianal != 3 && rcb.ianal != 2 && rcb.ianal != 0) {
    refuse("THE ANALYSIS TYPE IS" + I(rcb.ianal, 3) + ": THE STRESSES ARE COMPUTED FOR ANALYSIS TYPES 0, 2 AND 3 ONLY");
    return false;
  }
  const int32_t imin = IMIN, imax = IMAX, ld = LD, noat = NOAT;
  const int32_t n = IDXM1, nequs = NEQUS, count = archForceCount;
  const int32_t idxm2 = IDXM2;
  if (!countFits("NOAT", noat, 1, kArches) || !countFits("IDXM1", n, 1, kPoints) ||
      !countFits("NEQUS", nequs, 1, kEquations) || !countFits("NU", NU, 1, kStations) ||
      !countFits("NS", NS, 1, kSideStations) || !countFits("THE ARCH-FORCE COUNT", count, 0, kArchForceCount) ||
      !countFits("IDXM2", idxm2, 1, kCoefficients) || !countFits("IMIN", imin, 1, kCantilevers) ||
      !countFits("IMAX", imax, imin, kCantilevers) || !countFits("LD", ld, imin, imax))
    return false;

  const bool symmetric = rcb.isym != 0;
  auto nodeFits = [&](int32_t e) { return e >= 1 && e <= nequs; };
  for (int32_t a = 1; a <= noat; ++a) {
    // Entry 1 of a NODEA column holds the number of nodes on that side, with side 2 the left and
    // side 1 the right. A symmetric dam has its right side taken as 0.
    const int32_t left = nodes.NODEA(1, a, 2), right = symmetric ? 0 : nodes.NODEA(1, a, 1);
    const int32_t m = stationCount(nodes, a);
    if (left < 0 || right < 0 || m > kStations || left + 1 > kSideStations || right > kSideStations ||
        left + 3 > kNodeEntries || right + 3 > kNodeEntries)
      return tablesFit("STATIONS OF ARCH", a);
    // A symmetric dam starts at side 2, so its right-hand column of node numbers is not looked at.
    for (int32_t k = symmetric ? 2 : 1; k <= 2; ++k) {
      // The left side has one entry more to test than the right. With 3 on each side, left runs p
      // = 2 to 4 and reads entries 4 to 6, while right runs p = 2 to 3 and reads entries 4 and 5;
      // the limit of count + 3 tested above covers both.
      const int32_t last = k == 2 ? left + 1 : right;
      for (int32_t p = 2; p <= last; ++p)
        if (!nodeFits(nodes.NODEA(p + 2, a, k))) return tablesFit("NODES OF ARCH", a);
      // The arch forces of a side lie in blocks of m words, one word per station, after the offset
      // in MCTL3. With left = 3, m = 7 and offset 10 there are 5 blocks, so the last word used is
      // 10 + 35 = 45, which must not pass the arch-force count.
      const int32_t blocks = k == 2 ? left + 2 : right + 1;
      if (nodes.MCTL3(a, k) < 0 || nodes.MCTL3(a, k) + blocks * m > count) return tablesFit("ARCH FORCES OF ARCH", a);
    }
  }
  for (int32_t i = imin; i <= imax; ++i) {
    // A cantilever has one point on each arch it crosses and one more at its base. Crossing 4
    // arches gives 5 points, which take 5 words after MCTL1 and 5 x 5 = 25 coefficients after
    // MCTL2.
    const int32_t crossed = nodes.NODEC(1, i), points = crossed + 1;
    if (crossed < 1 || crossed > noat || crossed + 2 > kCantileverEntries || nodes.MCTL1(i) < 0 ||
        nodes.MCTL1(i) + points > n || nodes.MCTL2(i) < 0 || nodes.MCTL2(i) + points * points > idxm2)
      return tablesFit("POINTS OF CANTILEVER", i + 7);
    for (int32_t q = 1; q <= crossed; ++q)
      if (!nodeFits(nodes.NODEC(q + 2, i))) return tablesFit("NODES OF CANTILEVER", i + 7);
    // A zero in entry 2 marks a base below the lowest arch. The abutment tables read rows 1 to 5
    // for such bases, as many as there are cantilevers from LD - 2 to LD + 2, hence the limit of
    // two from the crown.
    if (nodes.NODEC(2, i) == 0) {
      if (i - ld > 2 || ld - i > 2) {
        refuse("CANTILEVER" + I(i + 7, 3) +
               " HAS ITS BASE BELOW THE LOWEST ARCH MORE THAN TWO CANTILEVERS FROM THE CROWN");
        return false;
      }
      // entryValuesFit reads the elevation two points above the base. With two arches crossed
      // there are three points and that is the first one; with fewer, the index would fall before
      // this cantilever's own points.
      if (crossed < 2) {
        refuse("CANTILEVER" + I(i + 7, 3) + " HAS ITS BASE BELOW THE LOWEST ARCH WITH FEWER THAN TWO NODES ABOVE IT");
        return false;
      }
    }
  }
  return true;
}

bool entryValuesFit(const NodeTables& nodes, const StressTables& st) {
  const int32_t imin = IMIN, imax = IMAX, ld = LD, noat = NOAT;
  // The crown cantilever's last point, whose elevation stands for the base of the dam in the
  // interpolations.
  const int32_t jcrown = nodes.MCTL1(ld) + pointCount(nodes, ld);
  for (int32_t i = imin; i <= imax; ++i) {
    const int32_t n = pointCount(nodes, i);
    for (int32_t p = 1; p <= n; ++p) {
      const int32_t j = nodes.MCTL1(i) + p;
      if (!nonZero(st, "ZA", st.ZA(j), i, j) || !nonZero(st, "ZI", st.ZI(j), i, j) ||
          !nonZero(st, "PCI", st.PCI(j), i, j))
        return false;
    }
    const int32_t jb = nodes.MCTL1(i) + n;
    // PCT and the sine of SI are tested at the base point only, whereas ZA, ZI and PCI are tested
    // at every point of the cantilever.
    if (!nonZero(st, "PCT", st.PCT(jb), i, jb) || !nonZero(st, "SIN(SI)", std::sin(st.SI(i)), i, jb)) return false;
    if (nodes.NODEC(2, i) == 0) {
      if (!distinct(st.ELEV(jb - 2), st.ELEV(jb - 1), i)) return false;
      // principalStresses divides by the height of the point above the base over the dam's base
      // elevation; this keeps that divisor from being zero.
      if (!distinct(st.ELEV(jcrown), st.ELEV(jb - 1), i)) return false;
    }
  }
  for (int32_t a = 1; a <= noat; ++a)
    for (int32_t s = 1; s <= stationCount(nodes, a); ++s) {
      const int32_t c = cantileverUnderStation(nodes, a, s);
      // Points are numbered from the top down, one per arch, so arch a meets cantilever c at the
      // a-th point after its offset.
      const int32_t j = nodes.MCTL1(c) + a;
      if (!nonZero(st, "UCT", st.UCT(j), c, j)) return false;
    }
  if (TABUTL == 0.0f) {
    refuse("TABUTL, THE TOP ARCH'S THICKNESS AT ITS LEFT ABUTMENT, IS ZERO");
    return false;
  }
  if (rcb.isym == 0 && TABUTR == 0.0f) {
    refuse("TABUTR, THE TOP ARCH'S THICKNESS AT ITS RIGHT ABUTMENT, IS ZERO");
    return false;
  }
  return true;
}

void DM0815(const NodeTables& nodes, StressTables& st) {
  // Each check called below sets the status to 1 itself when it fails, which is why the early
  // returns carry no status of their own.
  rcb.status = 0;
  Tape& eq = units::tape(rcb.l1);
  Tape& adj = units::tape(rcb.l2);
  eq.rewind();
  adj.rewind();
  if (!entryCountsFit(nodes)) return;

  const tapes::Counts c = tapes::countsOfRunControl();
  const int32_t n = IDXM1, noat = NOAT, nequs = NEQUS;
  const LinkTape E = LinkTape::Equation;
  // The records that hold, in this problem's layout of the equation tape,
  // the geometry and base records of the complete layout (30 and 31, or 16
  // and 17); records 1 to 15 stand in both layouts alike.
  const eqtape::Layout layout = eqtape::layoutOf(rcb.ianal);
  const int32_t geometryAt = eqtape::recordInLayout(eqtape::geometryRecord(true), layout);
  const int32_t baseAt = eqtape::recordInLayout(eqtape::baseRecord(true), layout);
  // Reads one record through its reader: read(number) gives the status.
  auto inPlace = [&](int32_t want, auto read) {
    int32_t number = 0;
    const TapeStatus s = read(number);
    return recordInPlace(E, s, number, want);
  };
  if (!passOver(E, eq, 1, 1)) return;
  {
    eqtape::SectionTables r;
    if (!inPlace(eqtape::kSectionRecord, [&](int32_t& number) { return eqtape::readSectionTables(eq, r, c, number); }))
      return;
    st.ZI = r.ZI;
    st.ZA = r.ZA;
    st.ZLG = r.ZLG;
    st.ZT = r.ZT;
    st.ZBETA = r.ZBETA;
    st.SI = r.SI;
    st.SUS = r.SUS;
    st.SDS = r.SDS;
    st.PCLG = r.PCLG;
    st.PCI = r.PCI;
    st.UCT = r.UCT;
    st.PCT = r.PCT;
  }
  {
    eqtape::WeightTables r;
    if (!inPlace(eqtape::kWeightRecord, [&](int32_t& number) { return eqtape::readWeightTables(eq, r, c, number); }))
      return;
    st.CWT = r.CWT;
    st.CMIMC = r.ZMIMC;
  }
  // Records 4 and 5 hold nothing this link takes, but they must be passed to bring the tape to the
  // base-load record.
  if (!passOver(E, eq, 4, 2)) return;
  {
    eqtape::BaseLoads r;
    if (!inPlace(eqtape::kBaseLoadRecord, [&](int32_t& number) { return eqtape::readBaseLoads(eq, r, number); }))
      return;
    st.VDIL = r.VDIL;
  }
  {
    eqtape::Pressures r;
    if (!inPlace(eqtape::kPressureRecord, [&](int32_t& number) { return eqtape::readPressures(eq, r, c, number); }))
      return;
    st.PU = r.PU;
    st.PD = r.PD;
  }
  {
    const int32_t want = eqtape::kArchForceRecord;
    if (!inPlace(want, [&](int32_t& number) { return eqtape::readArchTemperature(eq, want, st.ATFRS, c, number); }))
      return;
  }
  // Passes records 9 up to the one before the geometry record. In the complete layout that is 30 -
  // 9 = 21 records, in the radial layout 16 - 9 = 7.
  if (!passOver(E, eq, 9, geometryAt - 9)) return;
  {
    eqtape::ArchGeometry r;
    const int32_t want = geometryAt;
    if (!inPlace(want, [&](int32_t& number) { return eqtape::readArchGeometry(eq, want, r, c, number); })) return;
    st.ELEV = r.ELEV;
    st.STN = r.STATN;
  }
  {
    // The radial layout's record carries no earthquake inertia: TVEI stays
    // zero, as a radial analysis has no tangential loads.
    eqtape::BaseAndInitial r;
    const int32_t want = baseAt;
    if (!inPlace(want, [&](int32_t& number) { return eqtape::readBaseAndInitial(eq, want, r, c, number); })) return;
    st.RSRRSI = r.RSRRSI;
    st.CBM = r.RDFTIL;  // replaced by the adjusted-load tape's bending moments below
    st.TVEI = r.TSHS;
  }
  // The base record lies beyond record 10 in both layouts, so the tape goes back to its start and
  // forward over nine records to stand where the caller expects it.
  eq.rewind();
  if (!passOver(E, eq, 1, 9)) return;

  const LinkTape A = LinkTape::AdjustedLoad;
  {
    adjtape::LoadRecord1 r;
    const TapeStatus s = adjtape::readRecord1(adj, r, n);
    if (!recordInPlace(A, s, r.number, 1)) return;
    st.TTM = r.twistMoments;
    st.CBM = r.bendingMoments;
  }
  // Without tangential loads the inertia just read is discarded. This has to follow the base
  // record's block, which would otherwise fill TVEI again.
  if (ITANG == 0) {
    for (int32_t j = 1; j <= n; ++j) st.TVEI(j) = st.TSIC(j) = 0.0f;
  }
  {
    adjtape::LoadRecord2 r;
    const TapeStatus s = adjtape::readRecord2(adj, r, noat, nequs);
    if (!recordInPlace(A, s, r.number, 2)) return;
    st.CCLD = r.CCLD;
    st.ACLD = r.ACLD;
    st.SCLD = r.SCLD;
  }
  // The values can be tested only now, since the elevations, thicknesses and section data come
  // from different records.
  if (!entryValuesFit(nodes, st)) return;
  rcb.status = 0;
}

}  // namespace korva::link8
