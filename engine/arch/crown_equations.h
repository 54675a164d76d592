// Basic arch data and crown equations of the current arch (DS0406).
//
// DS0406 carries each half arch's station rows from the abutment to the
// crown: running totals of the arch constants, the abutment seen from every
// point, every point seen from the crown, and the temperature-load terms.
// From the crown-end values and the abutment constants it forms the crown
// equations in the crown moment M0, thrust H0 and shear V0. The load
// routines solve them once per load with the coefficients left here.
//
// Points of a half of N rows: 1 at the abutment, N + 1 at the crown; row j
// runs from point j to point j + 1. In a point's frame x runs along the arch
// axis toward the half's abutment and y toward the centre of curvature.
//
// Every word keeps its value from one arch to the next until overwritten;
// for a symmetric arch the right half, CMV, CHV and the cofactors keep what
// an earlier arch left.
//
// The names of the engine are available as references, e.g.
//   korva::link4::A1TL(j), korva::link4::CMM, korva::link4::D1CL.
#pragma once

#include <cstdint>

#include "arch/arch_stations.h"
#include "common/farray.h"

namespace korva::link4 {

// Rows (at most 18) and points (at most 19) of a half: the station tables'.
using RowTable = StationTable;
using PointTable = StationPointTable;

// Running totals, coordinates and current-load work arrays of one half.
struct HalfArchTotals {
  // Arch constants summed from the abutment through row j, in the frame
  // of point j + 1.
  RowTable A1T;
  RowTable B1T;  // first moment, pairs with y
  RowTable C1T;  // first moment, pairs with x
  RowTable B3T;  // y times y
  RowTable B2T;  // x times y
  RowTable C2T;  // x times x
  // The abutment point in the frame of point j + 1, and the angle turned
  // from the abutment's frame to it.
  RowTable XAP;
  RowTable YAP;
  RowTable SINA;
  RowTable COSA;
  // Point j in the crown's frame (lever arms of the crown forces at j),
  // and the angle turned from point j's frame to the crown's.
  RowTable XOP;
  RowTable YOP;
  RowTable SINO;
  RowTable COSO;
  // Current load: terms carried from the abutment to point j (D1 angular
  // with the moment, D2 along y with the shear, D3 along x with the
  // thrust), and its statical moment, thrust and shear at point j.
  PointTable D1;
  PointTable D2;
  PointTable D3;
  PointTable ZM;
  PointTable ZH;
  PointTable ZV;
  // Abutment-constant terms of the half (TSL / TSR). After DS0406 entries
  // 1, 3, 6 and 8 hold the sums the load routines use.
  FArray<float, 10> TS;
};

// Crown summary of a half, items 5 to 23. Items 1 to 4, the abutment
// constants ALFA, ALFA 2, BETA, GAMMA, are the per-arch input's ABALFL ...
// (arch_input.h).
struct HalfCrownSummary {
  float ANGW = 0.0f;  // 5 wedge angle ALFA + DELTA, 0 without a wedge
  float SINW = 0.0f;  // 6   (set by the arch-constant routine)
  float COSW = 0.0f;  // 7
  float XA = 0.0f;    // 8  XAP(N): the abutment seen from the crown
  float YA = 0.0f;    // 9  YAP(N)
  float SA = 0.0f;    // 10 SINA(N)
  float CA = 0.0f;    // 11 COSA(N)
  float A1C = 0.0f;   // 12 A1T(N): the half's constants at the crown
  float B1C = 0.0f;   // 13 B1T(N)
  float C1C = 0.0f;   // 14 C1T(N)
  float B3C = 0.0f;   // 15 B3T(N)
  float B2C = 0.0f;   // 16 B2T(N)
  float C2C = 0.0f;   // 17 C2T(N)
  float D1C = 0.0f;   // 18 D1(N+1): current load's terms at the crown
  float D2C = 0.0f;   // 19 D2(N+1)
  float D3C = 0.0f;   // 20 D3(N+1)
  float ZMA = 0.0f;   // 21 ZM(1): current load's statics at the abutment
  float ZHA = 0.0f;   // 22 ZH(1)
  float ZVA = 0.0f;   // 23 ZV(1)
};

// The crown equations (symmetric system):
//   moment row  CMM M0 + CMH H0 + CMV V0 = CD1
//   thrust row  CMH M0 + CHH H0 + CHV V0 = CD3
//   shear row   CMV M0 + CHV H0 + CVV V0 = CD2
// A symmetric arch uses the moment-thrust block and CVV only.
struct CrownEquations {
  float CMM = 0.0f;
  float CMH = 0.0f;
  float CMV = 0.0f;
  float CHH = 0.0f;
  float CHV = 0.0f;
  float CVV = 0.0f;
  float DETC = 0.0f;  // determinant
  float CM0 = 0.0f;   // crown moment, thrust and shear of the current load
  float CH0 = 0.0f;
  float CV0 = 0.0f;
  float CD1 = 0.0f;  // crown load terms of the current load
  float CD2 = 0.0f;
  float CD3 = 0.0f;
  // Cofactors of a nonsymmetric arch.
  float COF11 = 0.0f;
  float COF12 = 0.0f;
  float COF13 = 0.0f;
  float COF22 = 0.0f;
  float COF23 = 0.0f;
  float COF33 = 0.0f;
};

extern HalfArchTotals totalsL;  // left half (or the whole symmetric arch)
extern HalfArchTotals totalsR;  // right half
extern HalfCrownSummary summaryL;
extern HalfCrownSummary summaryR;
extern CrownEquations crown;

// Basic arch data and crown equations of the current arch: the first step
// of every load loop. Status word 1 when the arch is ready: NLOAD set, the
// arch record on the unit-load tape, and, with control digit 19 positive,
// the basic arch data of each half printed. Status 0 after an illegal
// branch (a half without rows or beyond 18 rows, a negative ISYM or digit
// 19) or singular crown equations: message on the listing, NLOAD 0 and no
// arch record.
void DS0406();

// The number of loads an arch gets (NLOAD): ianal the analysis type,
// symmetric for ISYM non-zero, npl and npr the points of the halves,
// extraRotation for control digit 14 non-zero.
int32_t archLoadCount(int32_t ianal, bool symmetric, int32_t npl, int32_t npr, bool extraRotation);

// Clears every word of this area (tests; the engine never clears it).
void resetCrownEquations();

// The engine's names.
inline RowTable& A1TL = totalsL.A1T;
inline RowTable& B1TL = totalsL.B1T;
inline RowTable& C1TL = totalsL.C1T;
inline RowTable& B3TL = totalsL.B3T;
inline RowTable& B2TL = totalsL.B2T;
inline RowTable& C2TL = totalsL.C2T;
inline RowTable& XAPL = totalsL.XAP;
inline RowTable& YAPL = totalsL.YAP;
inline RowTable& SINAL = totalsL.SINA;
inline RowTable& COSAL = totalsL.COSA;
inline RowTable& XOPL = totalsL.XOP;
inline RowTable& YOPL = totalsL.YOP;
inline RowTable& SINOL = totalsL.SINO;
inline RowTable& COSOL = totalsL.COSO;
inline PointTable& D1L = totalsL.D1;
inline PointTable& D2L = totalsL.D2;
inline PointTable& D3L = totalsL.D3;
inline PointTable& ZML = totalsL.ZM;
inline PointTable& ZHL = totalsL.ZH;
inline PointTable& ZVL = totalsL.ZV;
inline FArray<float, 10>& TSL = totalsL.TS;

inline RowTable& A1TR = totalsR.A1T;
inline RowTable& B1TR = totalsR.B1T;
inline RowTable& C1TR = totalsR.C1T;
inline RowTable& B3TR = totalsR.B3T;
inline RowTable& B2TR = totalsR.B2T;
inline RowTable& C2TR = totalsR.C2T;
inline RowTable& XAPR = totalsR.XAP;
inline RowTable& YAPR = totalsR.YAP;
inline RowTable& SINAR = totalsR.SINA;
inline RowTable& COSAR = totalsR.COSA;
inline RowTable& XOPR = totalsR.XOP;
inline RowTable& YOPR = totalsR.YOP;
inline RowTable& SINOR = totalsR.SINO;
inline RowTable& COSOR = totalsR.COSO;
inline PointTable& D1R = totalsR.D1;
inline PointTable& D2R = totalsR.D2;
inline PointTable& D3R = totalsR.D3;
inline PointTable& ZMR = totalsR.ZM;
inline PointTable& ZHR = totalsR.ZH;
inline PointTable& ZVR = totalsR.ZV;
inline FArray<float, 10>& TSR = totalsR.TS;

inline float& ANGWL = summaryL.ANGW;
inline float& SINWL = summaryL.SINW;
inline float& COSWL = summaryL.COSW;
inline float& D1CL = summaryL.D1C;
inline float& D2CL = summaryL.D2C;
inline float& D3CL = summaryL.D3C;
inline float& ZMAL = summaryL.ZMA;
inline float& ZHAL = summaryL.ZHA;
inline float& ZVAL = summaryL.ZVA;

inline float& ANGWR = summaryR.ANGW;
inline float& SINWR = summaryR.SINW;
inline float& COSWR = summaryR.COSW;
inline float& D1CR = summaryR.D1C;
inline float& D2CR = summaryR.D2C;
inline float& D3CR = summaryR.D3C;
inline float& ZMAR = summaryR.ZMA;
inline float& ZHAR = summaryR.ZHA;
inline float& ZVAR = summaryR.ZVA;

inline float& CMM = crown.CMM;
inline float& CMH = crown.CMH;
inline float& CMV = crown.CMV;
inline float& CHH = crown.CHH;
inline float& CHV = crown.CHV;
inline float& CVV = crown.CVV;
inline float& DETC = crown.DETC;
inline float& CM0 = crown.CM0;
inline float& CH0 = crown.CH0;
inline float& CV0 = crown.CV0;
inline float& CD1 = crown.CD1;
inline float& CD2 = crown.CD2;
inline float& CD3 = crown.CD3;
inline float& COF11 = crown.COF11;
inline float& COF12 = crown.COF12;
inline float& COF13 = crown.COF13;
inline float& COF22 = crown.COF22;
inline float& COF23 = crown.COF23;
inline float& COF33 = crown.COF33;

}  // namespace korva::link4
