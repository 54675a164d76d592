// DM0713, closing every cycle: the total twist moments differentiated along
// each arch give the rate of change of twist moment at every crossing; that
// rate, integrated down each cantilever, gives radial bending moments, and
// those, integrated twice through the cantilever's bending flexibility,
// radial deflections. The deflections are taken from the radial right-hand
// members that the next cycle's radial solution uses, and blocks 3 and 4 of
// record 1 of the adjusted-load tape are replaced.
#include <string>

#include "adjust/adjustment_steps.h"
#include "adjust/link7_common.h"
#include "adjust/tape_input.h"
#include "adjust/twist_rate.h"
#include "common/clocks.h"
#include "common/page_control.h"
#include "common/units.h"
#include "tapes/adjusted_load_tape.h"
#include "tapes/equation_tape.h"

namespace korva::link7 {

namespace {

const char* const kTag = " IN SR 7-13.";

int crossing(const NodeTables& nodes, int a, int c) { return nodes.MCTL1(c) + a; }

}  // namespace

void derivativeWeights(const Link7Common& c7, const NodeTables& nodes, TwistRateTables& tr) {
  const auto& NA = nodes.NODEA;
  const bool symmetric = rcb.isym != 0;
  const int ld = (int32_t)runwords::LD;
  for (int a = 2; a <= (int32_t)runwords::NOAT; ++a) {
    for (int s = 2; s >= 1; --s) {
      if (s == 1 && (symmetric || NA(1, a, 1) < 2)) continue;
      const int c0 = NA(3, a, s);
      const int p = s == 2 ? NA(1, a, 2) + 1 : NA(1, a, 1);
      const int step = s == 2 ? -1 : 1;
      const int last = s == 2 ? ld : ld - 1;
      for (int c = c0 + step; s == 2 ? c >= last : c <= last; c += step) {
        const int m = s == 2 ? p - (c - ld) : p - (ld - 1 - c);
        const int k = crossing(nodes, a, c);
        const float h1 = c7.ZLT(m, a, s) - c7.ZLT(m - 1, a, s);
        float h2;
        if (s == 2 && m == p && !symmetric) {
          const int r = NA(1, a, 1);
          h2 = c7.ZLT(r + 1, a, 1) - c7.ZLT(r, a, 1);
        } else if (s == 2 && m == p) {
          h2 = 0.0f;
        } else {
          h2 = c7.ZLT(m + 1, a, s) - c7.ZLT(m, a, s);
        }
        if (s == 2 && m == p && symmetric) {
          tr.AZLT(k) = 1.0f / h1;
          tr.BZLT(k) = 0.0f;
        } else {
          tr.AZLT(k) = h2 / ((h2 + h1) * h1);
          tr.BZLT(k) = h1 / ((h2 + h1) * h2);
        }
      }
    }
  }
}

void halfHeights(const Link7Common& c7, const NodeTables& nodes, TwistRateTables& tr) {
  for (int j = (int32_t)runwords::IMIN; j <= (int32_t)runwords::IMAX; ++j) {
    const int o = nodes.MCTL1(j);
    for (int i = 1; i <= nodes.NODEC(1, j); ++i) tr.DELZO2(o + i) = (c7.ELEV(o + i) - c7.ELEV(o + i + 1)) * 0.5f;
  }
}

void rateAlongArches(const Link7Common& c7, const NodeTables& nodes, TwistRateTables& tr) {
  const auto& NA = nodes.NODEA;
  const auto& NC = nodes.NODEC;
  const bool symmetric = rcb.isym != 0;
  const int ld = (int32_t)runwords::LD;
  for (int a = 2; a <= (int32_t)runwords::NOAT; ++a) {
    for (int s = 2; s >= (symmetric ? 2 : 1); --s) {
      const int step = s == 2 ? -1 : 1;
      const int last = s == 2 ? ld : ld - 1;
      const int c0 = NA(3, a, s);
      if (s == 2 || NA(1, a, 1) >= 2) {
        for (int c = c0 + step; s == 2 ? c >= last : c <= last; c += step) {
          const int k = crossing(nodes, a, c);
          const int kp = crossing(nodes, a, c - step);
          const float ca = tr.AZLT(k);
          const float cb = tr.BZLT(k);
          float v = -tr.TTWM(kp) * ca + tr.TTWM(k) * (ca - cb);
          if (c != last) {
            v = v + tr.TTWM(crossing(nodes, a, c + step)) * cb;
          } else if (symmetric) {
            v = v + tr.TTWM(kp) * cb;  // the mirror point in place of the one across the crown
          } else {
            v = v - tr.TTWM(crossing(nodes, a, c + step)) * cb;  // across the crown the sense turns
          }
          tr.CBM(k) = v;
        }
      }
      const int k0 = crossing(nodes, a, c0);
      const int k1 = crossing(nodes, a, c0 + step);
      // The spacing from the abutment cantilever's crossing to the next:
      // from the abutment station, or from station 2 when the cantilever
      // only bounds the arch (flag 1).
      const int b = boundingStation(nodes, a, s);
      const float delta = b == 1 ? c7.ZLT(2, a, s) : c7.ZLT(3, a, s) - c7.ZLT(2, a, s);
      // A right side whose only point after the abutment is the crown takes
      // the crown's twist moment, counted in the left side's sense, turned.
      const float t1 = s == 1 && c0 + step == ld ? -tr.TTWM(k1) : tr.TTWM(k1);
      tr.CBM(k0) = 2.0f * (t1 - tr.TTWM(k0)) / delta - tr.CBM(k1);
    }
  }
  // Bases on the valley floor: the line by elevation through the two lowest
  // points (a base at an abutment got its value as an arch's abutment end).
  for (int j = (int32_t)runwords::IMIN; j <= (int32_t)runwords::IMAX; ++j) {
    if (NC(2, j) != 0) continue;
    const int o = nodes.MCTL1(j);
    tr.CBM(o + NC(1, j) + 1) = baseByElevation(c7, nodes, j, [&](int r) { return tr.CBM(o + r); });
  }
}

void rateBendingMoments(const NodeTables& nodes, int j, TwistRateTables& tr) {
  const int o = nodes.MCTL1(j);
  tr.BM(o + 1) = 0.0f;
  tr.CBM(o + 1) = 0.0f;  // the top arch contributes nothing
  for (int i = 2; i <= nodes.NODEC(1, j) + 1; ++i)
    tr.BM(o + i) = (tr.CBM(o + i - 1) + tr.CBM(o + i)) * tr.DELZO2(o + i - 1) + tr.BM(o + i - 1);
}

void rateDeflections(const NodeTables& nodes, int j, TwistRateTables& tr) {
  const int n = nodes.NODEC(1, j);
  const int o = nodes.MCTL1(j);
  const int b = o + n + 1;
  float theta;
  if (j == (int32_t)runwords::LD) {
    theta = tr.BM(b) * tr.CABUT(4, j);
    tr.ZRDFT(b) = tr.BM(b) * tr.CABUT(5, j);
    tr.crownBaseDeflection = tr.ZRDFT(b);
  } else {
    // A base on a vertical slope (RXRAS 0) takes no twist term: its twist
    // moment entered the initial loads multiplied by that factor.
    const float twist = tr.RXRAS(j) != 0.0f ? tr.TTWM(b) / tr.RXRAS(j) : 0.0f;
    theta = (twist + tr.BM(b)) * tr.CABUT(4, j);
    tr.ZRDFT(b) = 0.0f;
  }
  const float ec = rcb.ec;
  for (int i = n; i >= 1; --i) {
    const int k = o + i;
    const float next = (tr.BM(k) / (ec * tr.ZI(k)) + tr.BM(k + 1) / (ec * tr.ZI(k + 1))) * tr.DELZO2(k) + theta;
    tr.ZRDFT(k) = (next + theta) * tr.DELZO2(k) + tr.ZRDFT(k + 1);
    theta = next;
  }
}

void DM0713(Link7Common& c7, const NodeTables& nodes) {
  const int n = (int32_t)runwords::IDXM1;
  const auto& NA = nodes.NODEA;
  const auto& NC = nodes.NODEC;
  units::tape(rcb.l2).rewind();
  TwistRateTables tr;
  const tapes::Counts sizes = counts();
  eqtape::SectionTables sections;
  if (!fetchRecord(c7, 2, kTag,
                   [&](Tape& t, int32_t, int32_t& no) { return eqtape::readSectionTables(t, sections, sizes, no); }))
    return;
  tr.ZI = sections.ZI;
  tr.RXRAS = sections.RXRAS;
  if (!fetchRecord(c7, 29, kTag,
                   [&](Tape& t, int32_t, int32_t& no) { return eqtape::readAbutmentConstants(t, tr.CABUT, no); }))
    return;

  adjtape::LoadRecord1 r1;
  if (!readLoadRecord1(r1, kTag)) return;
  tr.TTWM = r1.twistMoments;
  tr.CWDTLD = r1.twistDeflections;
  tr.ZRDFT = r1.radialDeflections;
  tr.CBM = r1.bendingMoments;

  derivativeWeights(c7, nodes, tr);
  halfHeights(c7, nodes, tr);
  rateAlongArches(c7, nodes, tr);
  const int imin = (int32_t)runwords::IMIN;
  const int imax = (int32_t)runwords::IMAX;
  for (int j = imin; j <= imax; ++j) rateBendingMoments(nodes, j, tr);
  for (int j = imin; j <= imax; ++j) rateDeflections(nodes, j, tr);

  // The crown cantilever's base deflection, spread along the lowest arch in
  // proportion to the arch length, over the cantilevers between the
  // abutment cantilever and the crown.
  const int noat = (int32_t)runwords::NOAT;
  for (int s = (int32_t)runwords::KI; s <= 2; ++s) {
    int c = NA(3, noat, s);
    const int m = NA(1, noat, s);
    const float z0 = c7.ZLT(m + 1, noat, s);
    for (int p = 2; p <= m; ++p) {
      c += s == 1 ? 1 : -1;
      const float part = tr.crownBaseDeflection * c7.ZLT(p, noat, s) / z0;
      for (int e = 1; e <= NC(1, c); ++e) c7.SRHM(NC(e + 2, c), 1) -= (double)part;
    }
  }

  Tape& l2 = units::tape(rcb.l2);
  l2.rewind();
  for (int j = imin; j <= imax; ++j) {
    const int o = nodes.MCTL1(j);
    for (int i = 1; i <= NC(1, j); ++i) c7.SRHM(NC(i + 2, j), 1) -= (double)tr.ZRDFT(o + i);
  }
  for (int p = 1; p <= n; ++p) {
    r1.radialDeflections(p) = tr.ZRDFT(p);
    r1.bendingMoments(p) = tr.BM(p);
  }
  r1.number = 1;
  adjtape::writeRecord1(l2, r1, n);

  if (c7.IOC(1) != 0) DC0731(c7, 13);
  if (c7.IOC(9) != 0) {
    DPAGE(-4 * (n / 10 + 1));
    pointTable("TOTAL TWIST MOMENTS", tr.TTWM.data(), n);
    pointTable("DELTA RADIAL BENDING MOMENTS DUE TO RATE OF CHANGE OF TWIST MOMENTS", tr.CBM.data(), n);
    pointTable("RADIAL BENDING MOMENTS DUE TO RATE OF CHANGE OF TWIST MOMENTS", tr.BM.data(), n);
    pointTable("RADIAL DEFLECTIONS DUE TO RATE OF CHANGE OF TWIST MOMENTS", tr.ZRDFT.data(), n);
  }
  rcb.status = 0;
}

}  // namespace korva::link7
