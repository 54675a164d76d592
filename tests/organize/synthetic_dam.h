// Unit-load tapes of small dams written through the tape writers of links
// 4 and 3: an arch part with the loads in the order link 4 solves them and
// a cantilever part with values that name their cantilever and point, so
// that link 5's packing can be checked place by place.
#pragma once

#include <cstdint>
#include <vector>

#include "common/tape.h"
#include "tapes/cantilever_part.h"
#include "tapes/unit_load_tape.h"

namespace korva::test {

struct SyntheticArch {
  int32_t nL = 0, nR = 0;  // stations of the left and right halves, abutment to crown
  int32_t vertL = 0, vertR = 0;
};

struct SyntheticCantilever {
  int32_t number = 0;
  int32_t based = 0;  // base on an arch's abutment
  int32_t adjusted = 1;
  int32_t nreal = 0;  // elevations less one
  int32_t c = 0;      // adjustment points
};

struct SyntheticDam {
  int32_t ianal = 3;
  int32_t isym = 0;
  int32_t earthquake = 0;
  std::vector<SyntheticArch> arches;             // the top arch first
  std::vector<SyntheticCantilever> cantilevers;  // in the order of the tape
  int32_t furtherJobs = 0;                       // solved additional loading conditions
};

// The top elevation of every cantilever and the fall from point to point.
inline constexpr float kTopElevation = 1328.0f;
inline constexpr float kElevationStep = 41.0f;

// The two-arch dam: the top arch with 3 stations a half, the second with 2;
// cantilevers 20 (across both arches, free base), 21 and 19 (the top arch
// only, based on the second arch's abutments).
inline SyntheticDam twoArchDam() {
  SyntheticDam d;
  d.arches = {{3, 3}, {2, 2}};
  d.cantilevers = {{20, 0, 1, 2, 3}, {21, 1, 1, 1, 2}, {19, 1, 1, 1, 2}};
  return d;
}

// The value of component c (1..6) at point `point` of the left (or right)
// half under load `load` (1 = first of the arch) of arch `arch` (tape
// number).
inline float archValue(int32_t arch, int32_t load, int c, bool right, int point) {
  return (float)(arch * 100000 + load * 1000 + c * 100 + (right ? 50 : 0) + point);
}

// A cantilever value: table k at point i of cantilever `number`.
inline float cantileverValue(int32_t number, int k, int i) { return (float)(number * 10000 + k * 200 + i); }

namespace detail {

inline void writeLoad(Tape& t, const SyntheticDam& d, int32_t arch, int32_t& load, int32_t LC, int32_t LN, int32_t LT) {
  const SyntheticArch& a = d.arches[d.arches.size() - (size_t)arch];
  ++load;
  ultape::writeLoadHeader(t, {LC, LN, LT, 0.0f});
  ultape::LoadData data;
  ultape::PointValues* left[6] = {&data.ZML, &data.ZHL, &data.ZVL, &data.D2L, &data.D3L, &data.D1L};
  ultape::PointValues* right[6] = {&data.ZMR, &data.ZHR, &data.ZVR, &data.D2R, &data.D3R, &data.D1R};
  for (int c = 1; c <= 6; ++c) {
    for (int k = 1; k <= a.nL; ++k) (*left[c - 1])(k) = archValue(arch, load, c, false, k);
    for (int k = 1; k <= a.nR; ++k) (*right[c - 1])(k) = archValue(arch, load, c, true, k);
  }
  const bool symmetric = d.isym != 0;
  ultape::writeLoadData(t, data, a.nL, symmetric ? 0 : a.nR, symmetric);
}

// The loads of one arch in the order of link 4's loops.
inline int32_t loadsOf(const SyntheticArch& a, const SyntheticDam& d) {
  const int kinds = d.ianal == 3 ? 3 : 1;
  if (d.isym != 0) return 1 + kinds * (1 + a.nL) + 1;
  return 1 + kinds * (2 + (a.nL - 1) + (a.nR - 1) + 1) + 1;
}

inline void writeArchLoads(Tape& t, const SyntheticDam& d, int32_t arch) {
  const SyntheticArch& a = d.arches[d.arches.size() - (size_t)arch];
  int32_t load = 0;
  writeLoad(t, d, arch, load, 3, 0, 1);  // the temperature change
  const int kinds = d.ianal == 3 ? 3 : 1;
  for (int K = 1; K <= kinds; ++K) {
    writeLoad(t, d, arch, load, 2, 20 + a.nL, K);  // the left abutment
    if (d.isym == 0) writeLoad(t, d, arch, load, 2, 20 - a.nR, K);
    if (K == 1) writeLoad(t, d, arch, load, 4, 20, 0);  // the uniform radial load, not kept
    if (d.isym != 0) {
      for (int k = 1; k <= a.nL; ++k) writeLoad(t, d, arch, load, 1, 20 + a.nL - k, K);
    } else {
      for (int k = 1; k <= a.nL - 1; ++k) writeLoad(t, d, arch, load, 1, 20 + a.nL - k, K);
      for (int k = 1; k <= a.nR - 1; ++k) writeLoad(t, d, arch, load, 1, 20 - a.nR + k, K);
      writeLoad(t, d, arch, load, 1, 20, K);  // the crown
    }
  }
}

inline ultape::JobHeader jobHeader(const SyntheticDam& d, int32_t problem) {
  ultape::JobHeader h;
  for (int k = 1; k <= 10; ++k) h.ICK414(k) = ultape::kJobIdWord;
  h.problem = problem;
  h.noat = (int32_t)d.arches.size();
  h.ianal = d.ianal;
  h.isym = d.isym;
  return h;
}

inline void writeJob(Tape& t, const SyntheticDam& d, bool main) {
  const bool symmetric = d.isym != 0;
  ultape::writeJobHeader(t, jobHeader(d, 1));
  const int32_t noat = (int32_t)d.arches.size();
  for (int32_t arch = 1; arch <= noat; ++arch) {
    const SyntheticArch& a = d.arches[(size_t)(noat - arch)];
    ultape::ArchRecord r;
    r.arch = arch;
    r.elevation = kTopElevation - kElevationStep * (float)(noat - arch);
    r.NLOAD = main ? loadsOf(a, d) : 0;
    r.IVERTL = a.vertL;
    r.NPL = a.nL;
    for (int k = 1; k <= a.nL; ++k) {
      r.STATNL(k) = (float)(k * 10 + arch);
      r.ZLROL(k) = 10.0f * (float)k;
      r.SECTL(k) = 5.0f + (float)arch;
    }
    r.IVERTR = a.vertR;
    r.NPR = a.nR;
    for (int k = 1; k <= a.nR; ++k) {
      r.STATNR(k) = -(float)(k * 10 + arch);
      r.ZLROR(k) = 12.0f * (float)k;
      r.SECT(k) = 6.0f + (float)arch;
    }
    ultape::writeArchRecord(t, r, symmetric);
    if (main) writeArchLoads(t, d, arch);
  }
  ultape::writeEndOfJob(t, {ultape::kEndOfJob, d.ianal, 0, 0.0f});
  ultape::writeTotals(t, ultape::Totals{});
}

}  // namespace detail

// The arch part (main job, then the further jobs), the cantilever part
// and its closing lead record.
inline void writeArchPart(Tape& t, const SyntheticDam& d) {
  detail::writeJob(t, d, true);
  for (int k = 0; k < d.furtherJobs; ++k) detail::writeJob(t, d, false);
}

inline void writeCantileverPart(Tape& t, const SyntheticDam& d) {
  ultape::CantileverControl h;
  h.EC = 5.76e8f;
  for (int k = 1; k <= 60; ++k) h.CABUTL(k) = 0.001f * (float)k;
  for (int k = 1; k <= 55; ++k) h.CABUTR(k) = -0.001f * (float)k;
  h.ianal = d.ianal;
  h.isym = d.isym;
  h.zmuc = 0.2f;
  h.study.set("SYN1");
  h.problem = 1;
  h.earthquake = d.earthquake;
  h.damnam.set("SYNTHETIC DAM");
  for (int k = 1; k <= 10; ++k) h.IDCHK(k) = ultape::kCantileverIdWord;
  h.wsel = 1320.0f;
  h.ucost = 0.25f;
  ultape::writeCantileverControl(t, h);
  ultape::CantileverLead last;
  for (const SyntheticCantilever& c : d.cantilevers) {
    const int32_t n = c.number;
    ultape::CantileverLead lead{n, c.based, c.adjusted, c.nreal, c.c};
    ultape::writeCantileverLead(t, lead);
    last = lead;
    const int32_t M = c.nreal + 1;
    if (c.adjusted != 0) {
      ultape::CantileverGeometry g;
      ultape::ElevationValues* tables[12] = {&g.ZI1,   &g.A,    &g.ZLG1, &g.T,   &g.BETA, &g.UTAN,
                                             &g.DTANG, &g.ELEV, &g.ZLG2, &g.ZI2, &g.T2,   &g.T3};
      for (int k = 0; k < 12; ++k)
        for (int i = 1; i <= M; ++i) (*tables[k])(i) = cantileverValue(n, k + 1, i);
      for (int i = 1; i <= M; ++i) g.ELEV(i) = kTopElevation - kElevationStep * (float)(i - 1);
      ultape::writeCantileverGeometry(t, g, M);
      ultape::RadialUnitLoads r;
      for (int k = 1; k <= c.c * c.c; ++k) {
        r.TDR(k) = cantileverValue(n, 13, k);
        r.TM(k) = cantileverValue(n, 14, k);
        r.TV(k) = cantileverValue(n, 15, k);
      }
      ultape::writeRadialUnitLoads(t, r, c.c);
      if (d.ianal == 3) {
        ultape::TangentialUnitLoads tw;
        for (int k = 1; k <= c.c * c.c; ++k) {
          tw.TDTAN(k) = cantileverValue(n, 16, k);
          tw.TDTST(k) = cantileverValue(n, 17, k);
          tw.TTECC(k) = cantileverValue(n, 18, k);
          tw.TH(k) = cantileverValue(n, 19, k);
        }
        ultape::writeTangentialUnitLoads(t, tw, c.c);
      }
      ultape::InitialLoads il;
      for (int k = 1; k <= c.c; ++k) il.DR(k) = cantileverValue(n, 20, k);
      for (int i = 1; i <= M; ++i) {
        il.TW(i) = cantileverValue(n, 21, i);
        il.ZMC(i) = cantileverValue(n, 22, i);
        il.P(i) = cantileverValue(n, 23, i);
        il.PD(i) = cantileverValue(n, 24, i);
      }
      ultape::writeInitialLoads(t, il, c.c, M);
      if (d.earthquake != 0) {
        ultape::EarthquakeLoads e;
        for (int k = 1; k <= c.c; ++k) {
          e.TDR(k) = cantileverValue(n, 25, k);
          e.DTAN(k) = cantileverValue(n, 26, k);
        }
        ultape::writeEarthquakeLoads(t, e, c.c);
      }
    }
    ultape::AbutmentRecord a;
    a.F = cantileverValue(n, 27, 1);
    a.SI = cantileverValue(n, 27, 2);
    for (int k = 1; k <= c.c; ++k) {
      a.BASEM(k) = cantileverValue(n, 28, k);
      a.BASEV(k) = cantileverValue(n, 29, k);
    }
    a.S0 = cantileverValue(n, 27, 3);
    ultape::writeAbutmentRecord(t, a, c.c);
    if (d.ianal == 3) {
      ultape::BaseThrusts b;
      for (int k = 1; k <= c.c; ++k) b.BASEH(k) = cantileverValue(n, 30, k);
      ultape::writeBaseThrusts(t, b, c.c);
    }
  }
  last.number = ultape::kClosingLead;
  ultape::writeCantileverLead(t, last);
}

// The whole unit-load tape, rewound.
inline void writeUnitLoadTape(Tape& t, const SyntheticDam& d) {
  writeArchPart(t, d);
  writeCantileverPart(t, d);
  t.rewind();
}

}  // namespace korva::test
