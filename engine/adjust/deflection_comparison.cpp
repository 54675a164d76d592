// DM0714, the deflection comparison: the deflection of the type just
// adjusted at every arch station and every cantilever point, each from the
// loads now known and the unit-load deflections of the equation tape, then
// the differences at the nodes, their root mean square against the limit of
// the type, and the largest cantilever deflection for link 10.
#include "adjust/deflection_comparison.h"

#include <cmath>
#include <string>

#include "adjust/adjustment_steps.h"
#include "adjust/comparison_tables.h"
#include "adjust/tape_input.h"
#include "common/clocks.h"
#include "common/deflection_maxima.h"
#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/units.h"
#include "tapes/adjusted_load_tape.h"
#include "tapes/equation_tape.h"

namespace korva::link7 {

using fmt::E;
using fmt::F;
using fmt::I;
using fmt::X;

namespace {

const char* const kTag = " IN SR 7-14.";
const char* const kWord[3] = {"RADIAL", "TANGEN", "TWIST "};
const float kLimit[3] = {1.0e-6f, 1.0e-6f, 1.0e-10f};

bool readTables(Link7Common& c7, int t, ComparisonTables& ct) {
  const int n = (int32_t)runwords::IDXM1;
  const tapes::Counts c = counts();
  ct = ComparisonTables{};
  units::tape(rcb.l2).rewind();
  if (!fetchRecord(c7, 9, kTag, [&](Tape& tp, int32_t r, int32_t& no) {
        return eqtape::readArchTemperature(tp, r, ct.TDATA, c, no);
      }))
    return false;

  adjtape::LoadRecord1 r1;
  if (!readLoadRecord1(r1, kTag)) return false;
  for (int p = 1; p <= n; ++p) {
    ct.CWDTLD(p) = r1.twistDeflections(p);
    ct.CRDWLD(p) = r1.radialDeflections(p);
  }

  // The unit loads of the types the tape carries; the planes of the others
  // stay zero.
  for (int q = 1; q <= tapeTypes(); ++q) {
    const int32_t nrec = 12 + t + 6 * (q - 1);
    if (!fetchRecord(c7, nrec, kTag, [&](Tape& tp, int32_t r, int32_t& no) {
          return eqtape::readArchUnitData(tp, r, ct.ZDEFT[q - 1], c, no);
        }))
      return false;
  }
  eqtape::ArchGeometry geometry;
  if (!fetchRecord(c7, 30, kTag,
                   [&](Tape& tp, int32_t r, int32_t& no) { return eqtape::readArchGeometry(tp, r, geometry, c, no); }))
    return false;
  for (int k = (int32_t)runwords::KI; k <= 2; ++k)
    for (int j = 1; j <= (int32_t)runwords::NOAT; ++j)
      for (int i = 1; i <= (int32_t)runwords::NS; ++i) c7.STATN(i, j, k) = geometry.STATN(i, j, k);
  eqtape::BaseAndInitial values;
  if (!fetchRecord(c7, 31, kTag,
                   [&](Tape& tp, int32_t r, int32_t& no) { return eqtape::readBaseAndInitial(tp, r, values, c, no); }))
    return false;
  if (t == kRadial) {
    ct.RDFTIL = values.RDFTIL;
  } else {
    ct.TDFTEQ = values.TDFTEQ;
  }
  return true;
}

// In the first cycle the tables of later steps of the cycle are cleared.
void firstCycleClearing(const Link7Common& c7, int t, ComparisonTables& ct, ComparisonLoads loads) {
  if (c7.cycle > 1) return;
  const int neq = (int32_t)runwords::NEQUS;
  ct.CRDWLD.fill(0.0f);
  if (t == kTwist) return;
  ct.CWDTLD.fill(0.0f);
  for (int i = 1; i <= neq; ++i) {
    if (t == kRadial) loads.SCLD(i, 2) = 0.0f;
    loads.SCLD(i, 3) = 0.0f;
  }
}

}  // namespace

bool withinLimit(int t, float rms) { return rms < kLimit[t - 1]; }

void largestDeflection(const NodeTables& nodes, ComparisonResults res, int& column, int& node) {
  float largest = 0.0f;
  column = node = 0;
  for (int c = (int32_t)runwords::IMIN; c <= (int32_t)runwords::IMAX; ++c)
    for (int r = 1; r <= nodes.NODEC(1, c); ++r) {
      // Equal values pass: the last node visited wins.
      if (!(largest > std::fabs(res.CDEFT(r, c)))) {
        largest = std::fabs(res.CDEFT(r, c));
        column = c;
        node = r;
      }
    }
}

int archStations(const NodeTables& nodes, int j) {
  const auto& NA = nodes.NODEA;
  return rcb.isym == 0 ? NA(1, j, 2) + 1 + NA(1, j, 1) : NA(1, j, 2) + 1;
}

// The station of column c on arch j, counted from the left abutment: the
// bounding cantilever stands at the abutment station, or at station 2 when
// it only bounds the arch (flag 1).
int stationOf(const NodeTables& nodes, int c, int j) { return nodes.NODEA(3, j, 2) - c + boundingStation(nodes, j, 2); }

void archDeflections(const Link7Common& c7, const NodeTables& nodes, int t, const ComparisonTables& ct,
                     ComparisonLoads loads, ComparisonResults out) {
  const auto& NA = nodes.NODEA;
  const auto& NC = nodes.NODEC;
  const bool symmetric = rcb.isym != 0;
  for (int j = 1; j <= (int32_t)runwords::NOAT; ++j) {
    // Arch sides with no cantilever base at the abutment take the
    // concentrated load of the arch at their abutment cantilever's base.
    for (int k = 2; k >= (symmetric ? 2 : 1); --k) {
      const int flag = NA(2, j, k);
      if (flag == 0 || flag == 2) continue;
      const int nf = NC(1, NA(3, j, k));
      const int f = nf > 0 ? (j - 1) / nf : 0;
      for (int q = 1; q <= 3; ++q) loads.CCLD(j, k, q) = f == 0 ? 0.0 : (double)f * loads.CCLD(nf + 1, k, q);
    }
    const int tj = archStations(nodes, j);
    for (int s = 1; s <= tj; ++s) {
      double d = 0.0;
      for (int k = 2; k >= (symmetric ? 2 : 1); --k) {
        const int points = k == 2 ? NA(1, j, 2) + 1 : NA(1, j, 1);
        int p = nodes.MCTL3(j, k) + s;
        for (int q = 1; q <= 3; ++q) d -= c7.ACLD(j, k, q) * (double)ct.ZDEFT[q - 1](p, k);
        for (int i = 2; i <= points; ++i) {
          p += tj;
          const int u = NA(i + 2, j, k);
          for (int q = 1; q <= 3; ++q) d -= loads.SCLD(u, q) * (double)ct.ZDEFT[q - 1](p, k);
        }
        p += tj;
        for (int q = 1; q <= 3; ++q) d += loads.CCLD(j, k, q) * (double)ct.ZDEFT[q - 1](p, k);
      }
      out.ADEFT(s, j) = (float)(d + (double)ct.TDATA(s, t, j));
    }
  }
}

void cantileverDeflections(const Link7Common& c7, const NodeTables& nodes, int t, const ComparisonTables& ct,
                           ComparisonLoads loads, ComparisonResults out) {
  const auto& NA = nodes.NODEA;
  const auto& NC = nodes.NODEC;
  const bool symmetric = rcb.isym != 0;
  const int ld = (int32_t)runwords::LD;
  const int noat = (int32_t)runwords::NOAT;
  auto column = [&](int c, int k) {
    const int n = NC(1, c);
    const int o = nodes.MCTL1(c);
    const int m = nodes.MCTL2(c);
    const int rows = c == ld ? n + 1 : n;
    double db = 0.0;
    double base = 0.0;  // the load at the base, kept in double precision
    for (int r = 1; r <= rows; ++r) {
      double d = 0.0;
      for (int i = 1; i <= n; ++i) d += loads.SCLD(NC(i + 2, c), t) * (double)ct.RDFTCN(m + (i - 1) * (n + 1) + r);
      if (r == 1) {
        if (NC(2, c) <= 0) {
          // A free base: the load by elevation from the last two nodes; the
          // base moves with the lowest arch between its abutment and the
          // crown cantilever's base.
          base = baseByElevation(c7, nodes, c, [&](int node) { return loads.SCLD(NC(node + 2, c), t); });
          if (c == ld) {
            db = 0.0;
          } else {
            const int a = noat;
            const int dist = c > ld ? c - ld : ld - c;
            const int sa = c > ld ? 1 : archStations(nodes, a);
            const int mm = NA(1, a, k) + 1;
            const float z = c7.ZLT(mm - dist, a, k);
            const float zz = c7.ZLT(mm, a, k);
            db = (double)((zz - z) / zz) * (double)out.ADEFT(sa, a) +
                 (double)(z / zz) * (double)out.CDEFT(noat + 1, kCrownColumn);
          }
        } else {
          // A base on the abutment of the arch below the last node.
          const int a = n + 1;
          base = c7.ACLD(a, k, t);
          db = (double)out.ADEFT(k == 1 && !symmetric ? archStations(nodes, a) : 1, a);
        }
      }
      out.BCLD(c) = (float)base;
      d = d + base * (double)ct.RDFTCN(m + n * (n + 1) + r) + db;
      const int e = o + r;
      if (t == kRadial) {
        d = d + (double)ct.RDFTIL(e) + (double)ct.CRDWLD(e);
      } else if (t == kTangential) {
        d = d + (double)ct.TDFTEQ(e);
      } else {
        d = d + (double)ct.CWDTLD(e);
      }
      out.CDEFT(r, c) = (float)d;
    }
    if (c != ld) out.CDEFT(n + 1, c) = (float)db;
  };
  for (int c = ld; c <= (int32_t)runwords::IMAX; ++c) column(c, 2);
  if (!symmetric)
    for (int c = (int32_t)runwords::IMIN; c <= ld - 1; ++c) column(c, 1);
}

void DM0714(Work& w, const NodeTables& nodes, DeflectionMaxima& deflectionMaxima, CrackingControls& cracking,
            float& largest, bool binding) {
  Link7Common& c7 = w.c7;
  const int t = c7.type;
  // An extra comparison (IOC(6)) works on copies of the loads and results.
  FArray2<double, kMaxEquations, 3> scld = c7.SCLD;
  FArray3<double, kMaxArches, 2, 3> ccld = c7.CCLD;
  FArray2<float, kMaxStations, kMaxArches> adeft;
  FArray2<float, kMaxColumnPoints, kMaxColumns> cdeft;
  FArray<float, kMaxColumns> bcld;
  ComparisonLoads loads{binding ? c7.SCLD : scld, binding ? c7.CCLD : ccld};
  ComparisonResults res{binding ? c7.ADEFT : adeft, binding ? c7.CDEFT : cdeft, binding ? c7.BCLD : bcld};
  res.ADEFT.fill(0.0f);
  res.CDEFT.fill(0.0f);

  ComparisonTables& ct = w.comparison;
  if (!readTables(c7, t, ct)) return;
  firstCycleClearing(c7, t, ct, loads);
  archDeflections(c7, nodes, t, ct, loads, res);
  const int32_t cantilever = 31 + t;
  if (!fetchRecord(c7, cantilever, kTag, [&](Tape& tp, int32_t r, int32_t& no) {
        return eqtape::readSquareTable(tp, r, ct.RDFTCN, counts(), no);
      }))
    return;
  cantileverDeflections(c7, nodes, t, ct, loads, res);

  // The comparison at every node, the base points left out.
  const auto& NC = nodes.NODEC;
  const int ld = (int32_t)runwords::LD;
  double sum = 0.0;
  cantileverSectionStart(c7, t);
  for (int c = (int32_t)runwords::IMIN; c <= (int32_t)runwords::IMAX; ++c) {
    cantileverHeader(c7, nodes, t, c);
    const int n = NC(1, c);
    for (int r = 1; r <= n; ++r) {
      const float a = res.ADEFT(stationOf(nodes, c, r), r);
      const float cd = res.CDEFT(r, c);
      const double diff = (double)cd - (double)a;
      sum += diff * diff;
      cantileverNodeRow(c7, nodes, t, c, r, (float)loads.SCLD(NC(r + 2, c), t), cd, a);
    }
    cantileverBaseRow(c7, nodes, t, c, res.BCLD(c), res.CDEFT(n + 1, c));
  }
  const float rms = (float)std::sqrt(sum / (double)(int32_t)runwords::NEQUS);
  blankLines(2);
  printLine(X(3) + "THE R.M.S. OF THE DIFFERENCES BETWEEN CANTILEVER AND ARCH DEFLECTIONS FOR " + kWord[t - 1] +
            " ADJUSTMENT NO " + I(c7.cycle, 2) + " IS " + E(rms, 9, 2));
  if (!withinLimit(t, rms)) {
    if (binding) cracking.failedRms += 1;
    blankLines(2);
    printLine(std::string(" THE RMS AVERAGE OF ERRORS EXCEEDS THE LIMIT SET FOR THIS ADJUSTMENT (") +
              E(kLimit[t - 1], 8, 1) + ")");
    printLine(" THUS IT IS ASSUMMED THAT THE SOLUTION WAS NOT PROPERLY COMPUTED.");
  }
  DPAGE(5);
  int maxColumn = 0;
  int maxNode = 0;
  largestDeflection(nodes, res, maxColumn, maxNode);
  const float deflection = maxColumn > 0 ? res.CDEFT(maxNode, maxColumn) : 0.0f;
  const int number = maxColumn > 0 ? maxColumn + 20 - ld : 0;
  const float elevation = maxColumn > 0 ? c7.ELEV(nodes.MCTL1(maxColumn) + maxNode) : 0.0f;
  if (binding) {
    deflectionMaxima.DELMX(2, t) = deflection;
    deflectionMaxima.DELMX(1, t) = elevation;
    deflectionMaxima.MXCDL(t) = number;
  }
  blankLines(1);
  printLine(X(3) + "THE MAXIMUM " + kWord[t - 1] + " DEFLECTION=" + F(deflection, 12, 9) + " LOCATED ON CANTILEVER" +
            I(number, 3) + " AT ELEVATION " + F(elevation, 7, 1));

  if (c7.IOC(5) == 0 && rcb.reason == kLastCycle && !archTables(c7, nodes, t, loads, res, largest)) return;
  rcb.status = 0;
}

}  // namespace korva::link7
