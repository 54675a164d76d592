// The arch load loops and the unit-load solutions they call. The load
// loops DS0410, DS0411, DC0421 and the checking totals DC0422 are declared
// with the driver's other routines in arch_control.h.
//
// Each load loop sets up the basic arch data and crown equations (DS0406,
// which writes the arch record with the arch's load count NLOAD), then
// works the loads in their fixed order; per load the half-arch solution
// and the crown-force routine that writes the load's two records. The
// words of the current load below pass between them.
#pragma once

#include <cstdint>

#include "arch/arch_stations.h"
#include "common/run_control.h"

namespace korva {

// Solution and output of one load, symmetric and nonsymmetric arch.
void DS0412();
void DS0414(int32_t& point);
// One load on the left and on the right half (triangular unit loads).
void DS0413(int32_t& LOADNO, int32_t& LKIND);
void DS0415(int32_t& LOADNO, int32_t& LKIND);
// Listing of the unit arch data of one load.
void DS0416();
// One concentrated unit load on the left and on the right half.
void DC0419(int32_t& LOADNO, int32_t& LKIND);
void DC0420(int32_t& LOADNO, int32_t& LKIND);

namespace link4 {

// The current load: what the load header record carries, and the work
// arrays of the half-arch solutions. TD1 to TD3 hold a load's own D terms
// per segment (18), TZM to TZV its M, H, V terms (19); after the left
// half's crown call they keep the left results until the right half's
// crown call completes the crown load. Run-wide, never cleared.
struct CurrentLoadWords {
  int32_t LN = 0;      // load number, points numbered around the crown point 20
  int32_t LT = 0;      // load direction: 0 uniform radial, 1 radial, 2 tangential, 3 twist, 4 rotation
  float LSTAT = 0.0f;  // station of the loaded point
  StationTable TD1L, TD2L, TD3L;
  StationPointTable TZML, TZHL, TZVL;
  StationTable TD1R, TD2R, TD3R;
  StationPointTable TZMR, TZHR, TZVR;
};

extern CurrentLoadWords currentLoad;

inline int32_t& LN = currentLoad.LN;
inline int32_t& LT = currentLoad.LT;
inline float& LSTAT = currentLoad.LSTAT;
inline StationTable& TD1L = currentLoad.TD1L;
inline StationTable& TD2L = currentLoad.TD2L;
inline StationTable& TD3L = currentLoad.TD3L;
inline StationPointTable& TZML = currentLoad.TZML;
inline StationPointTable& TZHL = currentLoad.TZHL;
inline StationPointTable& TZVL = currentLoad.TZVL;
inline StationTable& TD1R = currentLoad.TD1R;
inline StationTable& TD2R = currentLoad.TD2R;
inline StationTable& TD3R = currentLoad.TD3R;
inline StationPointTable& TZMR = currentLoad.TZMR;
inline StationPointTable& TZHR = currentLoad.TZHR;
inline StationPointTable& TZVR = currentLoad.TZVR;

// The words kept after the option digits in the run control block's table:
// the abutment-force flag (1: the load is a force or moment applied at the
// abutment), the load class (1 triangular or concentrated, 2 at an
// abutment, 3 temperature, 4 uniform radial), the abutment side (6 left,
// 7 right) and the listing mode of the unit arch data.
inline int32_t& IABFOR = rcb.mio(65);
inline int32_t& LC = rcb.mio(66);
inline int32_t& IABSID = rcb.mio(67);
inline int32_t& IDTLST = rcb.mio(68);

}  // namespace link4

}  // namespace korva
