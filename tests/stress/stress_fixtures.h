// Fixtures of link 8's tests: small dam layouts with their node and control
// tables numbered as link 5 numbers them, plausible section data at every
// point, and an equation tape and adjusted-load tape written from link 8's
// tables and a set of unit-load coefficients.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "common/node_tables.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/tape.h"
#include "common/units.h"
#include "organize/node_numbering.h"
#include "stress/stress_state.h"
#include "test_support.h"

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

// Elevation of arch a, and of the crown cantilever's base below the
// lowest arch.
inline float archElevation(int32_t a) { return 1000.0f - 100.0f * static_cast<float>(a - 1); }

// Sets the run control block and node tables for the layout, numbered as
// link 5 numbers them. The listing lines of the numbering are dropped.
inline void applyLayout(const Layout& l) {
  resetNodeTables();
  const int32_t noat = static_cast<int32_t>(l.left.size());
  rcb.isym = l.symmetric ? 1 : 0;
  rcb.ianal = 3;
  rcb.imin().setI(l.imin);
  rcb.imax().setI(l.imax);
  rcb.ld().setI(13);
  rcb.noat().setI(noat);
  rcb.ki().setI(l.symmetric ? 2 : 1);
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
  rcb.idxm1().setI(points);
  rcb.idxm2().setI(squares);
  link5::numberCantileverNodes(l.imin, l.imax, 13);
  for (int32_t a = 1; a <= noat; ++a) {
    nodes.NODEA(1, a, 2) = l.left[a - 1];
    nodes.NODEA(1, a, 1) = l.right[a - 1];
    nodes.NODEA(2, a, 2) = nodes.NODEA(2, a, 1) = l.vertical[a - 1];
  }
  const link5::ArchCounts counts = link5::numberArchNodes(noat, l.symmetric, l.imin, l.imax);
  rcb.link5Word().setI(link5::finishNodeTables(noat, l.symmetric ? 2 : 1));
  rcb.nu().setI(counts.nu);
  rcb.ns().setI(counts.ns);
  rcb.nequs().setI(counts.nequs);
  units::listing().clearLines();
  units::plot().clearLines();
}

// Elevation of point p of cantilever c: on arch p, or 60 ft below the
// lowest arch for a base on the valley floor.
inline float pointElevation(int32_t c, int32_t p) {
  if (p == nodes.NODEC(1, c) + 1 && nodes.NODEC(2, c) == 0) return archElevation(rcb.noat().i()) - 60.0f;
  return archElevation(p);
}

// Section and face data at every point: a section 20 ft thick at the top
// thickening downwards, faces leaning a little, pressures and weights
// growing with depth; every divisor non-zero.
inline void fillSections() {
  const int32_t imin = rcb.imin().i(), imax = rcb.imax().i();
  for (int32_t c = imin; c <= imax; ++c) {
    st.SI(c) = 0.6f + 0.05f * static_cast<float>(c - 13);
    for (int32_t p = 1; p <= nodes.NODEC(1, c) + 1; ++p) {
      const int32_t j = nodes.MCTL1(c) + p;
      const float e = pointElevation(c, p);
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
  rcb.tabutl().setR(20.0f);
  rcb.tabutr().setR(20.0f);
  st.degreeFactor = 0.017453292f;
}

// Unit-load coefficients of the equation tape: the arch side groups of the
// three kinds (quantity, side) and the two cantilever vectors.
struct Coefficients {
  // arch[kind-1](x, q, k)
  std::vector<FArray3<float, kArchForceCount, 3, 2>> arch = std::vector<FArray3<float, kArchForceCount, 3, 2>>(3);
  std::vector<float> moments = std::vector<float>(kCoefficients, 0.0f);  // record 4
  std::vector<float> shears = std::vector<float>(kCoefficients, 0.0f);   // record 28
};

// The items of the run control record after its number, from the run
// control block and the node tables.
inline void runControlItems(RecordOut& r) {
  auto text = [](RecordOut& out, const auto& f) { out.chars(std::string_view(f.c, sizeof f.c)); };
  text(r, rcb.damnam);
  text(r, rcb.runDate);
  text(r, rcb.study);
  r.i(rcb.caseNumber).i(rcb.problem);
  text(r, rcb.versionDate);
  r.i(rcb.ianal).i(rcb.isym).r(rcb.ec).r(rcb.zmuc).r(rcb.rockModulus).r(rcb.rockPoisson);
  r.i(rcb.itang().i()).r(rcb.ucost).i(rcb.mltlds().i()).i(rcb.istage().i());
  r.r(rcb.grtel().r()).r(rcb.tofcon().r()).r(rcb.wsel().r());
  r.ints(rcb.mio.data(), 70).i(0).reals(rcb.comm.data(), 14).ints(rcb.icomm.data(), 15);
  for (Word32* w : {&rcb.ns(), &rcb.nu(), &rcb.imin(), &rcb.imax(), &rcb.noat(), &rcb.ld(), &rcb.ki(), &rcb.in(),
                    &rcb.iout(), &rcb.idxm1(), &rcb.idxm2(), &rcb.nequs()})
    r.i(w->i());
  r.ints(nodes.NODEA.data(), 408).ints(nodes.NODEC.data(), 350);
  r.ints(nodes.MCTL1.data(), 25).ints(nodes.MCTL2.data(), 25).ints(nodes.MCTL3.data(), 26);
  r.r(rcb.tabutl().r()).r(rcb.tabutr().r()).i(rcb.link5Word().i());
}

// An equation tape of the run control record alone.
inline void writeRunControlRecordAlone() {
  Tape& eq = units::tape(rcb.l1);
  eq.clear();
  RecordOut r;
  r.i(1);
  runControlItems(r);
  eq.write(r);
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

// Writes the equation tape (records 1 to 31) on unit L1 and the
// adjusted-load tape (records 1, 2) on unit L2 from link 8's tables and
// the coefficients. Records link 8 passes over hold their number alone.
inline void writeTapes(const Coefficients& k, const TapeEdit& edit = {}) {
  const int32_t n = rcb.idxm1().i(), noat = rcb.noat().i(), nu = rcb.nu().i(), ns = rcb.ns().i();
  const int32_t ki = rcb.ki().i(), count = rcb.link5Word().i(), n2 = rcb.idxm2().i(), nequs = rcb.nequs().i();
  Tape& eq = units::tape(rcb.l1);
  Tape& adj = units::tape(rcb.l2);
  eq.clear();
  adj.clear();
  bool ended[2] = {false, false};
  auto put = [&](Tape& t, int32_t number, const std::function<void(RecordOut&)>& items) {
    const bool isAdjusted = &t == &adj;
    const bool here = edit.record == number && edit.adjusted == isAdjusted;
    if (here && edit.endBefore) ended[isAdjusted] = true;
    if (ended[isAdjusted] || (here && edit.drop)) return;
    RecordOut r;
    r.i(here && edit.number >= 0 ? edit.number : number);
    if (!(here && edit.cut)) items(r);
    t.write(r);
  };
  put(eq, 1, [&](RecordOut& r) { runControlItems(r); });
  put(eq, 2, [&](RecordOut& r) {
    for (auto* a : {&st.ZI, &st.ZA, &st.ZLG, &st.ZT, &st.ZBETA}) r.reals(a->data(), n);
    r.reals(st.RSRRSI.data(), kCantilevers);  // stands for the base-twist factors
    r.reals(st.SI.data(), kCantilevers);
    for (auto* a : {&st.SUS, &st.SDS, &st.PCLG, &st.PCI, &st.UCT, &st.PCT}) r.reals(a->data(), n);
  });
  put(eq, 3, [&](RecordOut& r) { r.reals(st.CWT.data(), n).reals(st.CMIMC.data(), n); });
  put(eq, 4, [&](RecordOut& r) { r.reals(k.moments.data(), n2); });
  put(eq, 5, [](RecordOut&) {});
  put(eq, 6, [&](RecordOut& r) { r.reals(st.VDIL.data(), kCantilevers); });
  put(eq, 7, [&](RecordOut& r) { r.reals(st.PU.data(), n).reals(st.PD.data(), n); });
  put(eq, 8, [&](RecordOut& r) {
    for (int32_t j = 1; j <= noat; ++j)
      for (int32_t q = 1; q <= 3; ++q) r.reals(&st.ATFRS(1, q, j), nu);
  });
  put(eq, 9, [](RecordOut&) {});
  for (int32_t kind = 1; kind <= 3; ++kind) {
    for (int32_t q = 1; q <= 3; ++q)
      put(eq, 6 * kind + 3 + q, [&](RecordOut& r) {
        for (int32_t s = ki; s <= 2; ++s) r.reals(&k.arch[kind - 1](1, q, s), count);
      });
    for (int32_t q = 1; q <= 3; ++q) put(eq, 6 * kind + 6 + q, [](RecordOut&) {});
  }
  put(eq, 28, [&](RecordOut& r) { r.reals(k.shears.data(), n2).reals(k.shears.data(), n2); });
  put(eq, 29, [](RecordOut&) {});
  auto stations = [&](RecordOut& r) {
    for (int32_t s = ki; s <= 2; ++s)
      for (int32_t j = 1; j <= noat; ++j) r.reals(&st.STN(1, j, s), ns);
  };
  put(eq, 30, [&](RecordOut& r) {
    r.reals(st.ELEV.data(), n);
    stations(r);
    stations(r);
  });
  put(eq, 31, [&](RecordOut& r) {
    r.reals(st.RSRRSI.data(), n).reals(st.TVEI.data(), n).reals(st.CBM.data(), n);
    r.reals(st.TVEI.data(), n).reals(st.TVEI.data(), n);
  });
  put(adj, 1, [&](RecordOut& r) {
    r.reals(st.TTM.data(), n).reals(st.PU.data(), n).reals(st.PD.data(), n).reals(st.CBM.data(), n);
  });
  put(adj, 2, [&](RecordOut& r) {
    for (int32_t t = 1; t <= 3; ++t)
      for (int32_t s = 1; s <= 2; ++s) r.reals(&st.CCLD(1, s, t), noat);
    for (int32_t t = 1; t <= 3; ++t)
      for (int32_t s = 1; s <= 2; ++s) r.reals(&st.ACLD(1, s, t), noat);
    for (int32_t t = 1; t <= 3; ++t) r.reals(&st.SCLD(1, t), nequs);
  });
  eq.rewind();
  adj.rewind();
}

// A plausible dam for whole runs of the link: the section data, unit-load
// coefficients with the signs and sizes of real ones, trial loads, initial
// arch forces and station values.
inline Coefficients plausibleDam() {
  fillSections();
  Coefficients k;
  const int32_t count = rcb.link5Word().i();
  const float scale[3] = {40.0f, 1.5f, 0.6f};
  for (int32_t kind = 1; kind <= 3; ++kind)
    for (int32_t q = 1; q <= 3; ++q)
      for (int32_t s = 1; s <= 2; ++s)
        for (int32_t x = 1; x <= count; ++x)
          k.arch[kind - 1](x, q, s) = scale[q - 1] *
                                      std::sin(0.37f * static_cast<float>(x) + static_cast<float>(q + s + kind)) /
                                      static_cast<float>(kind);
  const int32_t imin = rcb.imin().i(), imax = rcb.imax().i();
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
  for (int32_t e = 1; e <= rcb.nequs().i(); ++e) {
    st.SCLD(e, 1) = 3000.0f + 150.0f * static_cast<float>(e);
    st.SCLD(e, 2) = 80.0f * static_cast<float>(e % 3) - 60.0f;
    st.SCLD(e, 3) = 25.0f;
  }
  for (int32_t a = 1; a <= rcb.noat().i(); ++a)
    for (int32_t s = 1; s <= 2; ++s)
      for (int32_t t = 1; t <= 3; ++t) {
        st.ACLD(a, s, t) = 1500.0f / static_cast<float>(t);
        st.CCLD(a, s, t) = 300.0f / static_cast<float>(t);
      }
  for (int32_t a = 1; a <= rcb.noat().i(); ++a)
    for (int32_t s = 1; s <= rcb.nu().i(); ++s) {
      st.ATFRS(s, 1, a) = 2.0e5f * std::cos(0.5f * static_cast<float>(s));
      st.ATFRS(s, 2, a) = 4.0e5f + 1.0e4f * static_cast<float>(s);
      st.ATFRS(s, 3, a) = 3.0e3f * static_cast<float>(s - 3);
    }
  for (int32_t a = 1; a <= rcb.noat().i(); ++a)
    for (int32_t i = 1; i <= rcb.ns().i(); ++i) {
      st.STN(i, a, 2) = 25.0f * static_cast<float>(i);
      st.STN(i, a, 1) = 30.0f * static_cast<float>(i);
    }
  for (int32_t j = 1; j <= rcb.idxm1().i(); ++j) {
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

// A clean engine, link 8's tables cleared and the tape units set.
inline void resetAll() {
  test::resetEngine();
  dpageReset();
  resetLink8();
  rcb.l1 = 4;
  rcb.l2 = 3;
}

}  // namespace korva::link8::fixtures
