// Fixtures of link 8's tests: small dam layouts with their node and control
// tables numbered as link 5 numbers them, plausible section data at every
// point, an equation tape and adjusted-load tape written from link 8's
// tables and a set of unit-load coefficients, and a work value of the
// test's own for the link's steps.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "common/node_tables.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/tape.h"
#include "common/units.h"
#include "organize/node_numbering.h"
#include "stress/stress_state.h"
#include "tapes/adjusted_load_tape.h"
#include "tapes/equation_tape.h"
#include "tapes/numbered_records.h"
#include "tapes/terminal_record.h"
#include "test_support.h"
#include "work_fixture.h"

namespace korva::link8::fixtures {

// A layout: the arches' half station counts less one (left, right), their
// vertical-abutment flags, and per cantilever index from imin the arches it
// crosses and whether its base lies at an abutment.
struct Layout {
  bool symmetric = false;
  int32_t imin = 12, imax = 14;
  std::vector<int32_t> left, right;  // NODEA(1,a,2), NODEA(1,a,1)
  std::vector<int32_t> vertical;     // NODEA(2,a,s) before the final step (both sides)
  std::vector<int32_t> crossed;      // NODEC(1,c), c = imin..imax
  std::vector<int32_t> free;         // 1: base below the lowest arch
};

// The two-arch, three-cantilever dam: the top arch with three stations a
// half, the second with two; cantilevers 21 and 19 end at the second arch's
// abutments, the crown cantilever stands on the valley floor.
inline Layout twoArches(bool symmetric = false) {
  Layout l;
  l.symmetric = symmetric;
  l.left = {2, 1};
  l.right = symmetric ? std::vector<int32_t>{0, 0} : std::vector<int32_t>{2, 1};
  l.vertical = {0, 0};
  if (symmetric) {
    l.imin = 13;
    l.crossed = {2, 1};
    l.free = {1, 0};
  } else {
    l.crossed = {1, 2, 1};
    l.free = {0, 1, 0};
  }
  return l;
}

// Five arches whose second and third have vertical abutments under the
// crest ends; the outer cantilevers 22 and 18 end at the fourth arch, 21
// and 19 at the fifth, the crown on the valley floor.
inline Layout verticalAbutments() {
  Layout l;
  l.imin = 11;
  l.imax = 15;
  l.left = {3, 3, 3, 2, 1};
  l.right = {3, 3, 3, 2, 1};
  l.vertical = {0, 1, 1, 0, 0};
  l.crossed = {3, 4, 5, 4, 3};
  l.free = {0, 0, 1, 0, 0};
  return l;
}

// A dam as wide on both sides, every arch below the top one ending at the
// base of the next cantilever in: cantilevers imin..imax with imin = 26 -
// imax, as many arches as reach the crown (at most 12, or arches);
// cantilevers that reach below the lowest arch stand on the valley floor.
inline Layout classic(int32_t imax, int32_t arches = 12) {
  Layout l;
  l.imax = imax;
  l.imin = 26 - imax;
  const int32_t noat = std::min({imax - 12, 12, arches});
  for (int32_t a = 1; a <= noat; ++a) {
    const int32_t half = a == 1 ? imax - 12 : imax - a - 11;
    l.left.push_back(half);
    l.right.push_back(half);
    l.vertical.push_back(0);
  }
  for (int32_t c = l.imin; c <= l.imax; ++c) {
    const int32_t out = c >= 13 ? imax - c : c - l.imin;  // cantilevers outside c on its side
    const int32_t crossed = std::min(out + 1, noat);
    l.crossed.push_back(c == 13 ? noat : crossed);
    l.free.push_back(c == 13 || out + 2 > noat ? 1 : 0);
  }
  return l;
}

// Elevation of arch a, and of the crown cantilever's base below the
// lowest arch.
inline float archElevation(int32_t a) { return 1000.0f - 100.0f * static_cast<float>(a - 1); }

// Sets the run control block and the node tables for the layout, numbered
// as link 5 numbers them. The listing lines of the numbering are dropped.
inline void applyLayout(NodeTables& nodes, const Layout& l) {
  nodes = NodeTables{};
  const int32_t noat = static_cast<int32_t>(l.left.size());
  rcb.isym = l.symmetric ? 1 : 0;
  rcb.ianal = 3;
  IMIN = l.imin;
  IMAX = l.imax;
  LD = 13;
  NOAT = noat;
  KI = l.symmetric ? 2 : 1;
  for (int32_t c = l.imin; c <= l.imax; ++c) {
    nodes.NODEC(1, c) = l.crossed[c - l.imin];
    nodes.NODEC(2, c) = l.free[c - l.imin] ? 0 : l.crossed[c - l.imin] + 1;
  }
  int32_t points = 0, squares = 0;
  for (int32_t c = l.imax; c >= l.imin; --c) {
    const int32_t n = nodes.NODEC(1, c) + 1;
    nodes.MCTL1(c) = points;
    nodes.MCTL2(c) = squares;
    points += n;
    squares += n * n;
  }
  IDXM1 = points;
  IDXM2 = squares;
  link5::numberCantileverNodes(nodes, l.imin, l.imax, 13);
  for (int32_t a = 1; a <= noat; ++a) {
    nodes.NODEA(1, a, 2) = l.left[a - 1];
    nodes.NODEA(1, a, 1) = l.right[a - 1];
    nodes.NODEA(2, a, 2) = nodes.NODEA(2, a, 1) = l.vertical[a - 1];
  }
  const link5::ArchCounts counts = link5::numberArchNodes(nodes, noat, l.symmetric, l.imin, l.imax, 13);
  archForceCount = link5::finishNodeTables(nodes, noat, l.symmetric ? 2 : 1, l.imin, l.imax, 13);
  NU = counts.nu;
  NS = counts.ns;
  NEQUS = counts.nequs;
  units::listing().clearLines();
  units::plot().clearLines();
}

// Elevation of point p of cantilever c: on arch p, or 60 ft below the
// lowest arch for a base on the valley floor.
inline float pointElevation(const NodeTables& nodes, int32_t c, int32_t p) {
  if (p == nodes.NODEC(1, c) + 1 && nodes.NODEC(2, c) == 0) return archElevation(NOAT) - 60.0f;
  return archElevation(p);
}

// Section and face data at every point: a section 20 ft thick at the top
// thickening downwards, faces leaning a little, pressures and weights
// growing with depth; every divisor non-zero.
inline void fillSections(const NodeTables& nodes, StressTables& st) {
  const int32_t imin = IMIN, imax = IMAX;
  for (int32_t c = imin; c <= imax; ++c) {
    st.SI(c) = 0.6f + 0.05f * static_cast<float>(c - 13);
    for (int32_t p = 1; p <= nodes.NODEC(1, c) + 1; ++p) {
      const int32_t j = nodes.MCTL1(c) + p;
      const float e = pointElevation(nodes, c, p);
      const float depth = 1000.0f - e;
      const float t = 20.0f + 0.1f * depth;
      st.ELEV(j) = e;
      st.ZT(j) = t;
      st.ZA(j) = t;
      st.ZLG(j) = 0.5f * t;
      st.ZI(j) = t * t * t / 12.0f;
      st.PCLG(j) = 0.5f * t;
      st.PCI(j) = t * t * t / 12.0f;
      st.PCT(j) = t;
      st.UCT(j) = t;
      st.ZBETA(j) = 5.0f + static_cast<float>(c - 13);
      st.SUS(j) = 0.05f;
      st.SDS(j) = 0.2f;
      st.PU(j) = 62.5f * depth;
      st.PD(j) = 0.0f;
      st.CWT(j) = 150.0f * t * depth;
      st.CMIMC(j) = -1000.0f * depth;
    }
  }
  TABUTL = 20.0f;
  TABUTR = 20.0f;
}

// Unit-load coefficients of the equation tape: the arch side groups of the
// three kinds (quantity, side) and the two cantilever vectors.
struct Coefficients {
  // arch[kind-1](x, q, k)
  std::vector<FArray3<float, kArchForceCount, 3, 2>> arch = std::vector<FArray3<float, kArchForceCount, 3, 2>>(3);
  std::vector<float> moments = std::vector<float>(kCoefficients, 0.0f);  // record 4
  std::vector<float> shears = std::vector<float>(kCoefficients, 0.0f);   // record 28
};

// An equation tape of the run control record alone.
inline void writeRunControlRecordAlone(const NodeTables& nodes) {
  Tape& eq = units::tape(rcb.l1);
  eq.clear();
  terminal::writeRunControlRecord(eq, terminal::imageOfRunControl(nodes, 0.0f));
  eq.rewind();
}

// A change to one record of the tapes a test writes: another number, the
// record left out, cut to its number alone, or the tape ended before it.
struct TapeEdit {
  bool adjusted = false;  // the adjusted-load tape, else the equation tape
  int32_t record = 0;     // 0: no change
  int32_t number = -1;    // the number written instead
  bool drop = false;
  bool cut = false;
  bool endBefore = false;
};

// Copies the records of a tape onto another with the edit applied to the
// record at position edit.record (records are numbered by position).
inline void copyWithEdit(Tape& from, Tape& to, const TapeEdit& edit, bool adjusted) {
  from.rewind();
  to.clear();
  RecordIn rec;
  for (int32_t position = 1; from.read(rec) == TapeRead::Ok; ++position) {
    std::string bytes = rec.chars(static_cast<int>(rec.size()));
    const bool here = edit.record == position && edit.adjusted == adjusted;
    if (here && edit.endBefore) break;
    if (here && edit.drop) continue;
    if (here && edit.cut) bytes.resize(4);
    if (here && edit.number >= 0) std::memcpy(bytes.data(), &edit.number, 4);
    RecordOut out;
    out.chars(bytes);
    to.write(out);
  }
  to.rewind();
}

// Writes the equation tape (records 1 to 31 of the complete layout, or 1 to
// 17 of the radial layout of any other analysis type) on unit L1 and the
// adjusted-load tape (records 1, 2) on unit L2 from the node and stress
// tables and the coefficients, through the tapes' own writers.
inline void writeTapes(const NodeTables& nodes, const StressTables& st, const Coefficients& k,
                       const TapeEdit& edit = {}) {
  const eqtape::Layout layout = eqtape::layoutOf(rcb.ianal);
  const bool complete = layout == eqtape::Layout::Complete;
  const tapes::Counts c = tapes::countsOfRunControl();
  const int32_t n = IDXM1, noat = NOAT, nequs = NEQUS;
  Tape eq(0), adj(0);
  terminal::writeRunControlRecord(eq, terminal::imageOfRunControl(nodes, 0.0f));
  eqtape::SectionTables sec;
  sec.ZI = st.ZI;
  sec.ZA = st.ZA;
  sec.ZLG = st.ZLG;
  sec.ZT = st.ZT;
  sec.ZBETA = st.ZBETA;
  sec.RXRAS = st.VDIL;  // any values: link 8 passes over them
  sec.SI = st.SI;
  sec.SUS = st.SUS;
  sec.SDS = st.SDS;
  sec.PCLG = st.PCLG;
  sec.PCI = st.PCI;
  sec.UCT = st.UCT;
  sec.PCT = st.PCT;
  eqtape::writeSectionTables(eq, sec, c);
  eqtape::writeWeightTables(eq, eqtape::WeightTables{st.CWT, st.CMIMC}, c);
  eqtape::SquareTable moments, shears;
  for (int32_t x = 1; x <= kCoefficients; ++x) {
    moments(x) = k.moments[x - 1];
    shears(x) = k.shears[x - 1];
  }
  eqtape::writeSquareTable(eq, eqtape::kRadialMomentRecord, moments, c);
  eqtape::writeBaseMoments(eq, st.CWT, c);
  eqtape::writeBaseLoads(eq, eqtape::BaseLoads{st.VDIL, st.SI});
  eqtape::writePressures(eq, eqtape::Pressures{st.PU, st.PD}, c);
  eqtape::writeArchTemperature(eq, eqtape::kArchForceRecord, st.ATFRS, c);
  eqtape::writeArchTemperature(eq, eqtape::kArchDeflectionRecord, st.ATFRS, c);
  for (int kind = 1; kind <= eqtape::adjustmentTypes(layout); ++kind)
    for (int comp = 1; comp <= 6; ++comp) {
      eqtape::ArchUnitTable z;
      if (comp <= 3)
        for (int32_t side = 1; side <= 2; ++side)
          for (int32_t x = 1; x <= tapes::kArchUnitData; ++x) z(x, side) = k.arch[kind - 1](x, comp, side);
      eqtape::writeArchUnitData(eq, eqtape::archUnitRecord(kind, comp), z, c);
    }
  if (complete) {
    eqtape::writeTwistSquares(eq, eqtape::TwistSquares{shears, moments}, c);
    eqtape::writeAbutmentConstants(eq, eqtape::AbutmentConstants{});
  }
  eqtape::ArchGeometry geometry;
  geometry.ELEV = st.ELEV;
  geometry.STATN = st.STN;
  for (int32_t x = 1; x <= geometry.ZLT.size(); ++x) geometry.ZLT.data()[x - 1] = 1.0e4f;
  eqtape::writeArchGeometry(eq, eqtape::geometryRecord(complete), geometry, c);
  eqtape::writeBaseAndInitial(eq, eqtape::baseRecord(complete),
                              eqtape::BaseAndInitial{st.RSRRSI, st.PU, st.CBM, st.PD, st.TVEI}, c);

  adjtape::LoadRecord1 r1;
  r1.twistMoments = st.TTM;
  r1.twistDeflections = st.PU;
  r1.radialDeflections = st.PD;
  r1.bendingMoments = st.CBM;
  adjtape::writeRecord1(adj, r1, n);
  adjtape::LoadRecord2 r2;
  r2.CCLD = st.CCLD;
  r2.ACLD = st.ACLD;
  r2.SCLD = st.SCLD;
  adjtape::writeRecord2(adj, r2, noat, nequs);

  copyWithEdit(eq, units::tape(rcb.l1), edit, false);
  copyWithEdit(adj, units::tape(rcb.l2), edit, true);
}

// A plausible dam for whole runs of the link: the section data, unit-load
// coefficients with the signs and sizes of real ones, trial loads, initial
// arch forces and station values.
inline Coefficients plausibleDam(const NodeTables& nodes, StressTables& st) {
  fillSections(nodes, st);
  Coefficients k;
  const int32_t count = archForceCount;
  const float scale[3] = {40.0f, 1.5f, 0.6f};
  for (int32_t kind = 1; kind <= 3; ++kind)
    for (int32_t q = 1; q <= 3; ++q)
      for (int32_t s = 1; s <= 2; ++s)
        for (int32_t x = 1; x <= count; ++x)
          k.arch[kind - 1](x, q, s) = scale[q - 1] *
                                      std::sin(0.37f * static_cast<float>(x) + static_cast<float>(q + s + kind)) /
                                      static_cast<float>(kind);
  const int32_t imin = IMIN, imax = IMAX;
  for (int32_t c = imin; c <= imax; ++c) {
    const int32_t N = nodes.NODEC(1, c) + 1;
    for (int32_t q = 1; q <= N; ++q)
      for (int32_t r = 1; r <= N; ++r) {
        const float eq = st.ELEV(nodes.MCTL1(c) + q), er = st.ELEV(nodes.MCTL1(c) + r);
        k.moments[nodes.MCTL2(c) + (q - 1) * N + r - 1] = q < N ? std::max(0.0f, eq - er) : 0.25f;
        k.shears[nodes.MCTL2(c) + (q - 1) * N + r - 1] = q <= r ? 1.0f : 0.0f;
      }
    st.VDIL(c) = 1.0e4f * static_cast<float>(c - 10);
  }
  for (int32_t e = 1; e <= NEQUS; ++e) {
    st.SCLD(e, 1) = 3000.0f + 150.0f * static_cast<float>(e);
    st.SCLD(e, 2) = 80.0f * static_cast<float>(e % 3) - 60.0f;
    st.SCLD(e, 3) = 25.0f;
  }
  for (int32_t a = 1; a <= NOAT; ++a)
    for (int32_t s = 1; s <= 2; ++s)
      for (int32_t t = 1; t <= 3; ++t) {
        st.ACLD(a, s, t) = 1500.0f / static_cast<float>(t);
        st.CCLD(a, s, t) = 300.0f / static_cast<float>(t);
      }
  for (int32_t a = 1; a <= NOAT; ++a)
    for (int32_t s = 1; s <= NU; ++s) {
      st.ATFRS(s, 1, a) = 2.0e5f * std::cos(0.5f * static_cast<float>(s));
      st.ATFRS(s, 2, a) = 4.0e5f + 1.0e4f * static_cast<float>(s);
      st.ATFRS(s, 3, a) = 3.0e3f * static_cast<float>(s - 3);
    }
  for (int32_t a = 1; a <= NOAT; ++a)
    for (int32_t i = 1; i <= NS; ++i) {
      st.STN(i, a, 2) = 25.0f * static_cast<float>(i);
      st.STN(i, a, 1) = 30.0f * static_cast<float>(i);
    }
  for (int32_t j = 1; j <= IDXM1; ++j) {
    st.RSRRSI(j) = 0.02f * static_cast<float>(j);
    st.TTM(j) = 500.0f * static_cast<float>(j % 4) - 700.0f;
    st.CBM(j) = 100.0f * static_cast<float>(j);
  }
  return k;
}

// The front end's option digits of links 5 to 8: every link-8 table and
// plot section, stresses in psi.
inline void frontEndOptions() {
  for (int d = 51; d <= 55; ++d) rcb.mio(d) = 1;
  rcb.mio(59) = 1;
}

// A REAL as a double, for references computed in double precision.
inline double D(float v) { return static_cast<double>(v); }

// A clean engine, its tables cleared and the tape units set.
inline void resetAll() {
  test::resetEngine();
  dpageReset();
  rcb.l1 = 4;
  rcb.l2 = 3;
}

// A test of link 8's steps on a work value of its own, as the driver
// creates it (everything zero), on a clean engine with the tape units set.
class Link8Test : public korva::test::WorkTest<Work> {
 protected:
  Work& start() {
    Work& w = korva::test::WorkTest<Work>::start();
    rcb.l1 = 4;
    rcb.l2 = 3;
    return w;
  }
};

}  // namespace korva::link8::fixtures
