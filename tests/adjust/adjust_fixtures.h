// Fixtures of link 7's tests: small dams laid out as the data-organization
// link numbers them, an equation tape of smooth made-up unit data for them,
// and the factors of equations built by probing the deflection
// comparison's own formulas with unit loads. With such a tape every
// comparison right after a solution must close: arch and cantilever agree
// at every node to the precision of single-precision arithmetic, and that
// holds only if the steps' corrections of the right-hand members match the
// comparison's deflections term by term.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "adjust/adjustment_steps.h"
#include "adjust/deflection_comparison.h"
#include "adjust/link7_common.h"
#include "common/clocks.h"
#include "common/deflection_maxima.h"
#include "common/equation_factors.h"
#include "common/node_tables.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/tape.h"
#include "common/units.h"
#include "tapes/adjusted_load_tape.h"
#include "tapes/equation_tape.h"
#include "tapes/terminal_record.h"
#include "work_fixture.h"

namespace korva::link7::fixtures {

// A test of link 7's steps on a work value of its own.
using Link7Test = korva::test::WorkTest<Work>;

struct Column {
  int nodes = 1;  // nodes above the base, on arches 1 .. nodes
  int base = 0;   // 0: free base below the lowest node; 1: on the abutment of arch nodes + 1
};

struct ArchSide {
  int stations = 1;  // stations after the abutment up to the crown (NODEA(1,a,s))
  int flag = 0;      // abutment flag (the top arch always 1)
};

struct DamLayout {
  int imin = 13;
  int imax = 13;
  std::map<int, Column> columns;
  std::vector<std::array<ArchSide, 2>> arches;  // [a - 1][s - 1], s = 1 right, 2 left
  bool symmetric = false;
  int noat() const { return (int)arches.size(); }
};

// Two arches and three cantilevers: 19, 20 and 21 at indices 12, 13, 14; the
// top arch with three stations a side, the second with two, the crown
// cantilever crossing both and free at its base, the two others standing on
// the second arch's abutments.
inline DamLayout twoArchDam() {
  DamLayout d;
  d.imin = 12;
  d.imax = 14;
  d.columns[12] = {1, 1};
  d.columns[13] = {2, 0};
  d.columns[14] = {1, 1};
  d.arches.push_back({ArchSide{2, 1}, ArchSide{2, 1}});
  d.arches.push_back({ArchSide{1, 0}, ArchSide{1, 0}});
  return d;
}

// Two arches and five cantilevers (indices 11 to 15): the outer two stand on
// the second arch's abutments, the inner three cross both arches and stand
// free on the valley floor, so the lowest arch spreads its abutment
// movement over the cantilever next to the crown on each side.
inline DamLayout fiveColumnDam() {
  DamLayout d;
  d.imin = 11;
  d.imax = 15;
  d.columns[11] = {1, 1};
  d.columns[12] = {2, 0};
  d.columns[13] = {2, 0};
  d.columns[14] = {2, 0};
  d.columns[15] = {1, 1};
  d.arches.push_back({ArchSide{3, 1}, ArchSide{3, 1}});
  d.arches.push_back({ArchSide{2, 0}, ArchSide{2, 0}});
  return d;
}

// A dam of the example's size: seven arches and fifteen cantilevers in a
// V-shaped valley, 63 node equations. The cantilever d places from the
// crown crosses 8 - d arches (7 at most, those with a free base); every
// arch below the top stands on the bases of its abutment cantilevers.
inline DamLayout sevenArchDam() {
  DamLayout d;
  d.imin = 6;
  d.imax = 20;
  for (int c = 6; c <= 20; ++c) {
    const int n = std::min(7, 8 - std::abs(c - 13));
    d.columns[c] = {n, n < 7 ? 1 : 0};
  }
  d.arches.push_back({ArchSide{8, 1}, ArchSide{8, 1}});
  for (int a = 2; a <= 7; ++a) d.arches.push_back({ArchSide{9 - a, 0}, ArchSide{9 - a, 0}});
  return d;
}

// The left half of the five-column dam as a symmetric dam.
inline DamLayout symmetricFiveColumnDam() {
  DamLayout d = fiveColumnDam();
  d.imin = 13;
  d.columns.erase(11);
  d.columns.erase(12);
  for (auto& a : d.arches) a[0] = ArchSide{0, 0};
  d.symmetric = true;
  return d;
}

// The node and control tables (into nodes, afresh) and the counts as the
// data-organization link sets them for the layout.
inline void numberNodes(NodeTables& nodes, const DamLayout& d) {
  nodes = NodeTables{};
  auto& NA = nodes.NODEA;
  auto& NC = nodes.NODEC;
  const int ld = 13;
  for (auto& [c, col] : d.columns) {
    NC(1, c) = col.nodes;
    NC(2, c) = col.base;
  }
  // Cantilever numbering.
  int hi = d.imax, lo = d.imin, counter = 0;
  for (int q = 1; q <= NC(1, ld); ++q) {
    for (int x = hi; x >= lo; --x) NC(q + 2, x) = ++counter;
    NA(3, q, 2) = hi + 1;
    NA(3, q, 1) = lo - 1;
    if (NC(1, hi) == q) --hi;
    else NA(3, q, 2) = hi;
    if (NC(1, lo) == q) ++lo;
    else NA(3, q, 1) = lo;
  }
  NA(3, 1, 2) = d.imax;
  NA(3, 1, 1) = d.imin;
  // Arch numbering.
  counter = 0;
  for (int a = 1; a <= d.noat(); ++a) {
    NA(1, a, 2) = d.arches[a - 1][1].stations;
    NA(1, a, 1) = d.symmetric ? 0 : d.arches[a - 1][0].stations;
    NA(2, a, 2) = d.arches[a - 1][1].flag;
    NA(2, a, 1) = d.symmetric ? 0 : d.arches[a - 1][0].flag;
    for (int e = 1; e <= NA(1, a, 2); ++e) NA(3 + e, a, 2) = ++counter;
    if (!d.symmetric) {
      const int r = NA(1, a, 1) - 1;
      for (int e = 1; e <= r; ++e) NA(3 + e, a, 1) = counter + r + 1 - e;
      NA(4 + r, a, 1) = counter;
      counter += r;
    }
  }
  int total = 0;
  for (int a = 1; a <= d.noat(); ++a) {
    const int aa = NA(1, a, 2) + 1, bb = NA(1, a, 1);
    total += (std::max(aa, bb) + 1) * (NA(1, a, 2) + NA(1, a, 1) + 1);
    nodes.MCTL3(a + 1, 1) = nodes.MCTL3(a + 1, 2) = total;
  }
  runwords::link5Word = total;
  NA(2, 1, 1) = 1;
  NA(2, 1, 2) = 1;
  int points = 0, square = 0;
  for (int c = d.imin; c <= d.imax; ++c) {
    nodes.MCTL1(c) = points;
    nodes.MCTL2(c) = square;
    points += NC(1, c) + 1;
    square += (NC(1, c) + 1) * (NC(1, c) + 1);
  }
  rcb.ianal = 3;
  rcb.isym = d.symmetric ? 1 : 0;
  runwords::IMIN = d.imin;
  runwords::IMAX = d.imax;
  runwords::NOAT = d.noat();
  runwords::LD = ld;
  runwords::KI = d.symmetric ? 2 : 1;
  runwords::IDXM1 = points;
  runwords::IDXM2 = square;
  runwords::NEQUS = counter;
  runwords::NU = d.symmetric ? NA(1, 1, 2) + 1 : NA(1, 1, 1) + NA(1, 1, 2) + 1;
  runwords::NS = std::max(NA(1, 1, 2) + 1, NA(1, 1, 1) + 1);
  runwords::IOUT = 96;
}

// A fixed sequence of numbers in [0, 1).
struct Numbers {
  uint32_t state;
  explicit Numbers(uint32_t seed) : state(seed) {}
  float next() {
    state = state * 1664525u + 1013904223u;
    return (float)((state >> 8) & 0xFFFFu) / 65536.0f;
  }
};

// The items of every equation-tape record after its number.
using Records = std::map<int, std::vector<float>>;

inline int stationsOf(const NodeTables& nodes, int a) {
  const auto& NA = nodes.NODEA;
  return rcb.isym == 0 ? NA(1, a, 1) + NA(1, a, 2) + 1 : NA(1, a, 2) + 1;
}

// Elevation of point p of column c: on arch p, or the base.
inline float pointElevation(const NodeTables& nodes, const DamLayout& d, int c, int p) {
  const int n = nodes.NODEC(1, c);
  auto archElevation = [](int a) { return 1000.0f - 90.0f * (float)(a - 1) - 5.0f * (float)((a - 1) * (a - 1)); };
  if (p <= n) return archElevation(p);
  return d.columns.at(c).base != 0 ? archElevation(n + 1) : archElevation(n) - 70.0f;
}

// Smooth made-up unit data for the layout numbered in nodes.
inline Records makeRecords(const NodeTables& nodes, const DamLayout& d, uint32_t seed = 7) {
  Numbers rnd(seed);
  const auto& NA = nodes.NODEA;
  const int n = (int32_t)runwords::IDXM1;
  const int m2 = (int32_t)runwords::IDXM2;
  const int m = (int32_t)runwords::link5Word;
  const int ki = (int32_t)runwords::KI;
  const int noat = (int32_t)runwords::NOAT;
  const int ns = (int32_t)runwords::NS;
  const int nu = (int32_t)runwords::NU;
  Records rec;
  auto zeros = [&](int k, int count) { rec[k].assign((size_t)count, 0.0f); };

  // Record 2: ZI, ZA, ZLG, ZT, ZBETA, RXRAS, SI, SUS, SDS, PCLG, PCI, UCT, PCT.
  zeros(2, 11 * n + 50);
  for (int p = 1; p <= n; ++p) rec[2][(size_t)(p - 1)] = 2.0e5f * (1.0f + 0.3f * rnd.next());
  for (int c = 1; c <= 25; ++c) rec[2][(size_t)(5 * n + c - 1)] = 0.8f + 0.05f * (float)c;
  zeros(3, 2 * n);
  zeros(4, m2);
  zeros(5, n);
  zeros(6, 50);
  for (int c = 1; c <= 25; ++c) {
    rec[6][(size_t)(c - 1)] = 400.0f + 10.0f * (float)c;
    rec[6][(size_t)(25 + c - 1)] = 60.0f - 2.0f * (float)c;
  }
  zeros(7, 2 * n);
  for (int p = 1; p <= n; ++p) rec[7][(size_t)(p - 1)] = 3000.0f + 100.0f * (float)p;
  zeros(8, 3 * nu * noat);
  zeros(9, 3 * nu * noat);
  for (int j = 1; j <= noat; ++j)
    for (int q = 1; q <= 3; ++q)
      for (int s = 1; s <= nu; ++s)
        rec[9][(size_t)(((j - 1) * 3 + (q - 1)) * nu + s - 1)] = (q == 1   ? 0.02f
                                                                  : q == 2 ? 0.004f
                                                                           : 2.0e-5f) *
                                                                 (1.0f + 0.3f * std::sin(0.7f * (float)s + (float)j));

  // Arch side groups: record 12 + t + 6 (q - 1) holds deflections of type t
  // due to unit loads of type q; the others (forces) zeros.
  for (int k = 10; k <= 27; ++k) zeros(k, m * (3 - ki));
  for (int q = 1; q <= 3; ++q) {
    for (int t = 1; t <= 3; ++t) {
      const int k = 12 + t + 6 * (q - 1);
      const float scale = (t == q ? 3.0e-5f : 5.0e-6f) * (t == 3 ? 0.01f : 1.0f) * (q == 3 ? 10.0f : 1.0f);
      for (int u = ki; u <= 2; ++u) {
        for (int a = 1; a <= noat; ++a) {
          const int b = stationsOf(nodes, a);
          const int loads = u == 2 ? NA(1, a, 2) : NA(1, a, 1) - 1;
          for (int col = 1; col <= loads + 2; ++col) {
            int at;
            if (col == 1 || col == loads + 2) at = u == 2 ? 1 : b;
            else at = u == 2 ? col : b + 1 - col;
            for (int r = 1; r <= b; ++r) {
              const float dist = std::fabs((float)(r - at));
              const float end = (col == 1 || col == loads + 2) ? 0.5f : 1.0f;
              rec[k][(size_t)((u - ki) * m + nodes.MCTL3(a, u) + (col - 1) * b + r - 1)] =
                  scale * end * std::exp(-dist / 0.3f) * (1.0f + 0.2f * rnd.next());
            }
          }
        }
      }
    }
  }
  // Record 28: twist moments of unit twist loads, then of unit tangential loads.
  zeros(28, 2 * m2);
  for (int c = d.imin; c <= d.imax; ++c) {
    const int nn = nodes.NODEC(1, c);
    for (int q = 1; q <= nn + 1; ++q)
      for (int i = q; i <= nn + 1; ++i) {
        const size_t e = (size_t)(nodes.MCTL2(c) + (q - 1) * (nn + 1) + i - 1);
        rec[28][e] = 1.0f;
        rec[28][(size_t)m2 + e] =
            0.3f * (pointElevation(nodes, d, c, q) - pointElevation(nodes, d, c, i)) * (c < 13 ? -1.0f : 1.0f);
      }
  }
  zeros(29, 125);
  for (int c = 1; c <= 25; ++c) rec[29][(size_t)(5 * (c - 1) + 3)] = 2.0e-9f * (1.0f + 0.1f * (float)c);
  rec[29][(size_t)(5 * 12 + 0)] = 1.0e-8f;
  rec[29][(size_t)(5 * 12 + 4)] = 4.0e-7f;
  // Record 30: ELEV, ZLT, STATN.
  zeros(30, n + 2 * ns * noat * (3 - ki));
  for (int c = d.imin; c <= d.imax; ++c)
    for (int p = 1; p <= nodes.NODEC(1, c) + 1; ++p)
      rec[30][(size_t)(nodes.MCTL1(c) + p - 1)] = pointElevation(nodes, d, c, p);
  for (int k = ki; k <= 2; ++k)
    for (int a = 1; a <= noat; ++a) {
      float z = 0.0f;
      for (int i = 1; i <= ns; ++i) {
        if (i > 1) z += 60.0f + 7.0f * (float)i - 4.0f * (float)a + 3.0f * (float)k;
        const size_t at = (size_t)(n + ((k - ki) * noat + (a - 1)) * ns + i - 1);
        rec[30][at] = z;
        rec[30][at + (size_t)(ns * noat * (3 - ki))] = (k == 2 ? -1.0f : 1.0f) * (400.0f - z);
      }
    }
  // Record 31: base values of unit radial and tangential loads, radial
  // deflections of the initial loads, tangential deflections, TSHS.
  zeros(31, 5 * n);
  for (int p = 1; p <= n; ++p) {
    rec[31][(size_t)(p - 1)] = 1.0f + 0.2f * rnd.next();
    rec[31][(size_t)(n + p - 1)] = 0.9f + 0.2f * rnd.next();
    rec[31][(size_t)(2 * n + p - 1)] = 0.015f * rnd.next();
    rec[31][(size_t)(3 * n + p - 1)] = 0.002f * rnd.next();
  }
  // Records 32 to 34: cantilever deflections of type t due to unit loads.
  for (int t = 1; t <= 3; ++t) {
    zeros(31 + t, m2);
    const float scale = t == 1 ? 4.0e-5f : t == 2 ? 2.0e-5f : 3.0e-7f;
    for (int c = d.imin; c <= d.imax; ++c) {
      const int nn = nodes.NODEC(1, c);
      for (int q = 1; q <= nn + 1; ++q)
        for (int r = 1; r <= nn + 1; ++r)
          rec[31 + t][(size_t)(nodes.MCTL2(c) + (q - 1) * (nn + 1) + r - 1)] =
              scale * (q == nn + 1 ? 0.3f : 1.0f) / (1.0f + 3.0f * (float)std::abs(r - q)) * (1.0f + 0.1f * rnd.next());
    }
  }
  return rec;
}

// The comparison's tables of type t straight from the records, with no
// deflections of the rate of change of twist or of the tangential loads.
inline void tablesFor(int t, const Records& rec, ComparisonTables& ct) {
  ct = ComparisonTables{};
  const int n = (int32_t)runwords::IDXM1;
  const int m = (int32_t)runwords::link5Word;
  const int ki = (int32_t)runwords::KI;
  const int nu = (int32_t)runwords::NU;
  for (int j = 1; j <= (int32_t)runwords::NOAT; ++j)
    for (int q = 1; q <= 3; ++q)
      for (int s = 1; s <= nu; ++s) ct.TDATA(s, q, j) = rec.at(9)[(size_t)(((j - 1) * 3 + (q - 1)) * nu + s - 1)];
  for (int q = 1; q <= 3; ++q)
    for (int k = ki; k <= 2; ++k)
      for (int p = 1; p <= m; ++p) ct.ZDEFT[q - 1](p, k) = rec.at(12 + t + 6 * (q - 1))[(size_t)((k - ki) * m + p - 1)];
  for (int p = 1; p <= n; ++p) {
    ct.RDFTIL(p) = rec.at(31)[(size_t)(2 * n + p - 1)];
    ct.TDFTEQ(p) = rec.at(31)[(size_t)(3 * n + p - 1)];
  }
  for (int p = 1; p <= (int32_t)runwords::IDXM2; ++p) ct.RDFTCN(p) = rec.at(31 + t)[(size_t)(p - 1)];
}

// Link 7's elevations and arch lengths from record 30.
inline void loadGeometry(Link7Common& c7, const Records& rec) {
  const int n = (int32_t)runwords::IDXM1;
  const int ns = (int32_t)runwords::NS;
  const int noat = (int32_t)runwords::NOAT;
  const int ki = (int32_t)runwords::KI;
  for (int p = 1; p <= n; ++p) c7.ELEV(p) = rec.at(30)[(size_t)(p - 1)];
  for (int k = ki; k <= 2; ++k)
    for (int a = 1; a <= noat; ++a)
      for (int i = 1; i <= ns; ++i) {
        const size_t at = (size_t)(n + ((k - ki) * noat + (a - 1)) * ns + i - 1);
        c7.ZLT(i, a, k) = rec.at(30)[at];
        c7.STATN(i, a, k) = rec.at(30)[at + (size_t)(ns * noat * (3 - ki))];
      }
}

// Cantilever minus arch deflection of type t at every node equation for the
// trial loads x of type t, all other loads zero; without the deflections and
// base values of the initial loads unless asked for (the equations' own
// coefficients are then not rounded against them). Worked on w and the
// node tables nodes.
inline std::vector<double> residual(Work& w, const NodeTables& nodes, int t, const Records& rec,
                                    const std::vector<double>& x, bool initial) {
  Link7Common& c7 = w.c7;
  const int neq = (int32_t)runwords::NEQUS;
  const int n = (int32_t)runwords::IDXM1;
  c7.SCLD.fill(0.0f);
  c7.ACLD.fill(0.0f);
  c7.CCLD.fill(0.0f);
  for (int e = 1; e <= neq; ++e) c7.SCLD(e, t) = (float)x[(size_t)(e - 1)];
  for (int p = 1; p <= n; ++p) c7.BASEV(p) = rec.at(31)[(size_t)((t == 1 ? 0 : n) + p - 1)];
  for (int c = 1; c <= 25; ++c)
    c7.BASEIV(c) = t == 3 || !initial ? 0.0f : rec.at(6)[(size_t)((t == 1 ? 0 : 25) + c - 1)];
  c7.type = t;
  DC0730(c7, nodes, t);
  ComparisonTables& ct = w.comparison;
  tablesFor(t, rec, ct);
  if (!initial) {
    ct.TDATA.fill(0.0f);
    ct.RDFTIL.fill(0.0f);
    ct.TDFTEQ.fill(0.0f);
  }
  FArray2<float, kMaxStations, kMaxArches> adeft;
  FArray2<float, kMaxColumnPoints, kMaxColumns> cdeft;
  FArray<float, kMaxColumns> bcld;
  archDeflections(c7, nodes, t, ct, {c7.SCLD, c7.CCLD}, {adeft, cdeft, bcld});
  cantileverDeflections(c7, nodes, t, ct, {c7.SCLD, c7.CCLD}, {adeft, cdeft, bcld});
  std::vector<double> out((size_t)neq, 0.0);
  for (int c = (int32_t)runwords::IMIN; c <= (int32_t)runwords::IMAX; ++c)
    for (int r = 1; r <= nodes.NODEC(1, c); ++r)
      out[(size_t)(nodes.NODEC(r + 2, c) - 1)] = (double)cdeft(r, c) - (double)adeft(stationOf(nodes, c, r), r);
  return out;
}

// The equations and right-hand members of every type, from the comparison's
// formulas probed with unit loads on the layout numbered in nodes: the
// matrices (rows after rows) whose factors records 35 to 46 carry, and the
// right-hand members. The probing works on a work value of its own, which
// it leaves behind.
struct Equations {
  std::vector<double> matrix[3];
  eqtape::RightHand rhm[3];
};

inline Equations makeEquations(const NodeTables& nodes, const Records& rec, int mio16 = 0) {
  const int neq = runwords::NEQUS;
  const auto w = std::make_unique<Work>();
  loadGeometry(w->c7, rec);
  w->c7.IOC(7) = 0;
  w->c7.IOC(11) = mio16;
  w->c7.cycle = 1;
  Equations out;
  for (int t = 1; t <= 3; ++t) {
    std::vector<double> zero((size_t)neq, 0.0);
    std::vector<double> r0 = residual(*w, nodes, t, rec, zero, true);
    out.matrix[t - 1].assign((size_t)(neq * neq), 0.0);
    for (int j = 0; j < neq; ++j) {
      std::vector<double> x = zero;
      x[(size_t)j] = 1.0;
      std::vector<double> rj = residual(*w, nodes, t, rec, x, false);
      for (int i = 0; i < neq; ++i) out.matrix[t - 1][(size_t)(i * neq + j)] = rj[(size_t)i];
    }
    for (int i = 0; i < neq; ++i) out.rhm[t - 1](i + 1) = -r0[(size_t)i];
  }
  return out;
}

// The first n values of a record's items from position at.
template <class Table>
void take(Table& table, const std::vector<float>& items, size_t at, int n) {
  for (int i = 0; i < n; ++i) table.data()[i] = items[at + (size_t)i];
}

// Writes the equation tape through its writers: the run control record
// from the run control block and the node tables nodes, records 2 to 34
// from rec, then the factors of the equations.
inline void writeEquationTape(Tape& t, const NodeTables& nodes, const Records& rec, const Equations& eq) {
  t.clear();
  const tapes::Counts c = tapes::countsOfRunControl();
  const int n = c.idxm1;
  const size_t un = (size_t)n;
  terminal::writeRunControlRecord(t, terminal::imageOfRunControl(nodes, 0.0f));
  {
    eqtape::SectionTables r;
    const std::vector<float>& v = rec.at(2);
    tapes::PointTable* first[5] = {&r.ZI, &r.ZA, &r.ZLG, &r.ZT, &r.ZBETA};
    for (int b = 0; b < 5; ++b) take(*first[b], v, (size_t)b * un, n);
    take(r.RXRAS, v, 5 * un, 25);
    take(r.SI, v, 5 * un + 25, 25);
    tapes::PointTable* last[6] = {&r.SUS, &r.SDS, &r.PCLG, &r.PCI, &r.UCT, &r.PCT};
    for (int b = 0; b < 6; ++b) take(*last[b], v, (5 + (size_t)b) * un + 50, n);
    eqtape::writeSectionTables(t, r, c);
  }
  {
    eqtape::WeightTables r;
    take(r.CWT, rec.at(3), 0, n);
    take(r.ZMIMC, rec.at(3), un, n);
    eqtape::writeWeightTables(t, r, c);
  }
  auto square = [&](int number) {
    tapes::SquareTable q;
    take(q, rec.at(number), 0, c.idxm2);
    eqtape::writeSquareTable(t, number, q, c);
  };
  square(4);
  {
    tapes::PointTable r;
    take(r, rec.at(5), 0, n);
    eqtape::writeBaseMoments(t, r, c);
  }
  {
    eqtape::BaseLoads r;
    take(r.VDIL, rec.at(6), 0, 25);
    take(r.VDEL, rec.at(6), 25, 25);
    eqtape::writeBaseLoads(t, r);
  }
  {
    eqtape::Pressures r;
    take(r.PU, rec.at(7), 0, n);
    take(r.PD, rec.at(7), un, n);
    eqtape::writePressures(t, r, c);
  }
  for (int number : {8, 9}) {
    eqtape::ArchTemperature r;
    for (int j = 1; j <= c.noat; ++j)
      for (int q = 1; q <= 3; ++q)
        for (int s = 1; s <= c.nu; ++s) r(s, q, j) = rec.at(number)[(size_t)(((j - 1) * 3 + (q - 1)) * c.nu + s - 1)];
    eqtape::writeArchTemperature(t, number, r, c);
  }
  for (int number = 10; number <= 27; ++number) {
    eqtape::ArchUnitTable r;
    for (int k = c.ki; k <= 2; ++k)
      for (int p = 1; p <= c.archTableSize; ++p)
        r(p, k) = rec.at(number)[(size_t)((k - c.ki) * c.archTableSize + p - 1)];
    eqtape::writeArchUnitData(t, number, r, c);
  }
  {
    eqtape::TwistSquares r;
    take(r.ZM, rec.at(28), 0, c.idxm2);
    take(r.TECCN, rec.at(28), (size_t)c.idxm2, c.idxm2);
    eqtape::writeTwistSquares(t, r, c);
  }
  {
    eqtape::AbutmentConstants r;
    take(r, rec.at(29), 0, 125);
    eqtape::writeAbutmentConstants(t, r);
  }
  {
    eqtape::ArchGeometry r;
    take(r.ELEV, rec.at(30), 0, n);
    const size_t half = (size_t)(c.ns * c.noat * (3 - c.ki));
    for (int k = c.ki; k <= 2; ++k)
      for (int a = 1; a <= c.noat; ++a)
        for (int i = 1; i <= c.ns; ++i) {
          const size_t at = un + (size_t)(((k - c.ki) * c.noat + (a - 1)) * c.ns + i - 1);
          r.ZLT(i, a, k) = rec.at(30)[at];
          r.STATN(i, a, k) = rec.at(30)[at + half];
        }
    eqtape::writeArchGeometry(t, 30, r, c);
  }
  {
    eqtape::BaseAndInitial r;
    tapes::PointTable* blocks[5] = {&r.RSRRSI, &r.TMRRSI, &r.RDFTIL, &r.TDFTEQ, &r.TSHS};
    for (int b = 0; b < 5; ++b) take(*blocks[b], rec.at(31), (size_t)b * un, n);
    eqtape::writeBaseAndInitial(t, 31, r, c);
  }
  for (int number : {32, 33, 34}) square(number);
  std::vector<double> factors((size_t)(c.nequs * c.nequs));
  std::vector<int32_t> pivot((size_t)c.nequs);
  for (int type = 1; type <= 3; ++type) {
    factorEquations(eq.matrix[type - 1].data(), c.nequs, factors.data(), pivot.data());
    eqtape::writeFactors(t, type, factors.data(), pivot.data(), c.nequs, eq.rhm[type - 1]);
  }
  t.rewind();
}

// Option digits of the run control record: MIO(k) = value.
using Options = std::map<int, int32_t>;

// The engine at program start, the layout numbered in the node tables of
// the test program's problem (test::problem(), as the data-organization
// link leaves them), its records made, probed and written on the equation
// tape (unit 4); edit changes the made-up records before the equations are
// probed.
inline Records prepare(const DamLayout& d, const Options& mio = {}, const std::function<void(Records&)>& edit = nullptr,
                       uint32_t seed = 7) {
  test::resetEngine();
  NodeTables& nodes = test::problem().nodes;
  numberNodes(nodes, d);
  for (auto& [k, v] : mio) rcb.mio(k) = v;
  rcb.problem = 3;
  rcb.damnam.set("TWO ARCH TEST DAM");
  rcb.study.set("T1");
  rcb.runDate.set("01-JAN-26");
  rcb.versionDate.set("02/20/76");
  rcb.ec = 4.32e8f;
  rcb.zmuc = 0.2f;
  Records rec = makeRecords(nodes, d, seed);
  if (edit) edit(rec);
  Equations eq = makeEquations(nodes, rec, rcb.mio(16));
  writeEquationTape(units::tape(4), nodes, rec, eq);
  return rec;
}

// Link 7 run as its driver runs it, on a work value that the test keeps.
inline std::unique_ptr<Work> adjusted() {
  auto w = std::make_unique<Work>();
  runAdjustment(*w, test::problem());
  return w;
}

// The start of the link as the driver makes it, for tests that run the
// steps one by one on c7: units 4 and 3, the run control record (its node
// tables into nodes), the option digits and the cycle initialisation.
inline void startSteps(Link7Common& c7, NodeTables& nodes) {
  rcb.l1 = 4;
  rcb.l2 = 3;
  rcb.l3 = 10;
  terminal::RunControlImage image;
  Tape& l1 = units::tape(4);
  l1.rewind();
  terminal::readRunControlRecord(l1, image);
  terminal::restoreRunControl(image, nodes, false);
  for (int i = 1; i <= 20; ++i) c7.IOC(i) = rcb.mio(20 + i);
  DC0733(c7);
  c7.IOC(11) = rcb.mio(16);
}

// The solution and load changes of type t.
inline void solveType(Work& w, int t) {
  w.c7.type = t;
  DC0724(w);
  float rms = 0.0f, average = 0.0f;
  DV0723(w.c7, rms, average);
}

// Record 1 of the adjusted-load tape as it stands.
inline adjtape::LoadRecord1 loadRecord1() {
  Tape& l2 = units::tape(3);
  l2.rewind();
  adjtape::LoadRecord1 r;
  adjtape::readRecord1(l2, r, runwords::IDXM1);
  l2.rewind();
  return r;
}

inline void writeLoadRecord1(const adjtape::LoadRecord1& r) {
  Tape& l2 = units::tape(3);
  l2.rewind();
  adjtape::writeRecord1(l2, r, runwords::IDXM1);
  l2.rewind();
}

}  // namespace korva::link7::fixtures
