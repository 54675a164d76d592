// Link 3's work data: the problem words in link 3's layout of the run
// control block, the crown and abutment tables, the current cantilever's
// geometry and counts, the driver's loop state, the unit-load and
// initial-load tables, the problem constants, the additional loading
// conditions read back from the unit-load tape, the driver's minimum
// dead-load stress tables and the cracked-section arrays, together one
// value, `Work`.
//
// The driver DC0300 creates the work value at its start, everything zero
// but the tape units, and hands it to its steps (a step that uses one part
// takes that part); nothing of it outlives the call. Within the call the
// steps set their values afresh per problem and per cantilever; what one
// problem of the call leaves to the next is said with the member.
//
// Arrays are indexed from 1. A cantilever has M elevations from the base
// (ELEV(1)) to the top (ELEV(M)), at most 17, and 2M - 1 section points:
// point 2k - 1 at elevation k, point 2k halfway up to elevation k + 1.
// Unit-load tables hold n x n values, n the load points (at most 13):
// entry (i - 1) n + c is the value at the c-th load point counted from the
// top of the grouted part due to unit load i.
#pragma once

#include <cmath>
#include <cstdint>

#include "common/farray.h"
#include "common/run_control.h"
#include "tapes/unit_load_tape.h"

namespace korva::link3 {

inline constexpr int kMaxElevations = 17;
inline constexpr int kMaxPoints = 33;
inline constexpr int kMaxLoadPoints = 13;
inline constexpr int kMaxTable = kMaxLoadPoints * kMaxLoadPoints;
inline constexpr int kMaxCrownEntries = 17;
inline constexpr int kMaxLeftGroups = 12;   // foundation-constant groups of CABUTL
inline constexpr int kMaxRightGroups = 11;  // of CABUTR
inline constexpr int kAbutmentPoints = 15;  // per-point tables of each side
inline constexpr int kMaxConditions = 10;   // additional loading conditions
inline constexpr int kArchSlots = 16;       // temperature loads per condition
inline constexpr int kMinimumRows = 30;     // rows of the minimum dead-load tables
inline constexpr int kMaxCantileverNumber = 33;

inline constexpr int32_t kSkipMark = 9999;
inline constexpr int32_t kAbandoned = 9898;

using Elevations = FArray<float, kMaxElevations>;
using Points = FArray<float, kMaxPoints>;
using Table = FArray<float, kMaxTable>;
using PerLoad = FArray<float, kMaxLoadPoints>;

// Link 3 keeps five of its problem words in the run control block's link
// words under link 4's names, so that link 5's terminal record carries link
// 3's values.
inline constexpr RunInt MLTLDS{28};   // number of additional loading conditions
inline constexpr RunInt ISTAGE{29};   // previous-stage water option
inline constexpr RunReal GRTEL{30};   // grout elevation, feet
inline constexpr RunReal TOFCON{31};  // top of concrete, feet
inline constexpr RunReal WSEL{32};    // reservoir water surface, feet

// Link 3's option digit k (1..60): the digits of its control card, laid
// over MIO(1..60) of the run control block.
inline int32_t& IPRTC3(int k) {
  if (k < 1 || k > 60) tableOverrun("IPRTC3", k, 60);
  return rcb.mio(k);
}

// The problem words of link 3 that are not run control block members or
// words 28 to 32 (those are IANAL rcb.ianal, ISYM rcb.isym, EC rcb.ec,
// ZMUC rcb.zmuc, C rcb.c, ITEMP2/3/5 rcb.itemp2/3/5, rock modulus and
// Poisson's ratio rcb.rockModulus/rockPoisson, UCOST rcb.ucost, ICOMM,
// COMM(1..14) and the version word rcb.icomm, rcb.comm, rcb.version).
struct ProblemWords {
  float TWELEV = 0.0f;  // tail water surface, feet
  float BASEL = 0.0f;   // base of the dam
  float BOFCON = 0.0f;  // bottom of concrete
  float UWC = 0.0f;     // unit weight of concrete, lb/ft3
  float ZLMDA = 0.0f;   // earthquake coefficient
  int32_t ITAIL = 0, ICE = 0, ISILT = 0, IDYNEQ = 0, IALTER = 0;
  int32_t timeDependentEq = 0;  // ICOMM(8) of the geometry tape
  int32_t auxiliary = 0;        // auxiliary indicator of the abandonment message
  int32_t inputTape = 3;        // the geometry tape
  int32_t outputTape = 4;       // the unit-load tape
  int32_t sideIndicator = 0;    // second word of the last arch header read
  int32_t archCount = 0;        // arches of the problem (arch general record)

  // Crown cantilever: half thickness, elevation and linear temperature
  // load by crown elevation, ascending.
  int32_t NCTO = 0;
  Elevations CTO, CELEV, TL03;
  // Abutment points of each side (the left side holds cantilever 20).
  int32_t NPTL = 0, NPTR = 0;
  FArray<float, 5 * kMaxLeftGroups> CABUTL;   // DELTA, GAMA CIRCLE, GAMA, ALFA, ALFA 2
  FArray<float, 5 * kMaxRightGroups> CABUTR;  // per abutment point, tape order
  // By cantilever number, the bits of its constants above that the crack
  // ratios of its cracked base have scaled since the constants were read:
  // they are scaled once per link-3 call, main loading and conditions
  // together.
  FArray<int32_t, kMaxCantileverNumber> constantsScaled;
  FArray<float, kAbutmentPoints> TANSIL, TANSIR, RAXRAL, RAXRAR, AELEVL, AELEVR;
};

// Constants of the problem, worked out by DC0306.
struct ProblemConstants {
  float UWCO3 = 0.0f;           // UWC / 3
  float G = 0.0f;               // shear modulus of the concrete
  float ZKG = 0.0f;             // 1.25 / G
  float Z1O2G = 0.0f;           // 0.4 ZKG
  float HT = 0.0f;              // reservoir depth at the base (earthquake)
  float ZLWH = 0.0f;            // HT ZLMDA times the unit weight of water
  int32_t additionalLoads = 0;  // 1 when tail water, ice, silt, previous-stage water or card changes are worked
  int32_t earthquake = 0;       // 1 when the initial loads include the earthquake
  float iceLoad = 0.0f;         // pounds per foot
  float iceElevation = 0.0f;    // WSEL less half the ice thickness
  FArray<float, 6> silt;        // the SILT LOADING CARD's six values
  int32_t finalPage = 0;        // copy of digit 49 of the last accepted control card
  int32_t card15 = 0;           // raised at the start of each problem, lowered when card 15 is read
  float EP = 0.0f;              // the previous stage's water surface, from card 15, for the rest of the problem
};

// The current cantilever, as DC0307 reads it.
struct Cantilever {
  int32_t number = 0;  // 20 crown, 21.. left, 19.. right; 99 ends the list
  int32_t M = 0, N = 0, NPT = 0;
  int32_t IBASED = 0;   // 1 based on an arch
  int32_t IADJ = 0;     // 1 adjusted
  float WSUSP = 0.0f;   // upstream projection at the water surface
  float DSPTWS = 0.0f;  // downstream projection at the tail water surface
  Points CT, USP, PHI, A, ZLG;
  Elevations BETA, ELEV, ZI, RERX, RORX, DZO2, RDRX, TRE;
  FArray<int32_t, kMaxElevations> INDIC;  // 0 real elevation
  int32_t MREAL = 0, NREAL = 0;
  int32_t NAUG = 0, NAUGRE = 0;  // elevations, real elevations, above the grout
  int32_t NAWS = 0, NATWS = 0, NAICE = 0;
  Elevations RELEV;                       // the real elevations, ascending
  float sideSign = 0.0f;                  // tangential and twist sign
  int32_t leftCount = 0, rightCount = 0;  // cantilevers of each side read in this pass
  float width = 0.0f;                     // effective width (concentrated unit loading)
  Elevations UTAN, DTANG;                 // face slopes, indexed from the top

  // Load points n = MREAL - NAUGRE, and the record count c (at least 1).
  int32_t loadPoints() const { return MREAL - NAUGRE; }
  int32_t recordCount() const { return loadPoints() < 1 ? 1 : loadPoints(); }
};

// State of the driver's loops.
struct LoopState {
  int32_t J = 0;                   // elevation step, from the top
  int32_t unitLoad = 0;            // unit loads applied so far
  int32_t radialOffset = 0;        // entries of TDR/TM/TV filled
  int32_t tangentialOffset = 0;    // of TDTAN/TDTST/TH
  int32_t eccentricityOffset = 0;  // of TTECC
  int32_t rework = 0;              // 1 while the unit loads are worked again
  FArray<int32_t, 4> saved;        // digits 8, 27, 16, 13 before a rework
  FArray<int32_t, 4> forced;       // 1 where the rework forced the digit
};

// Load and result tables of the current cantilever.
struct LoadTables {
  Elevations V, ZM, H;        // shear, moment, horizontal force by elevation
  Elevations DR, DTAN, DTST;  // deflections from the top of the grouted part
  Elevations TECC;            // moment due to tangential eccentricity, by step
  Table TM, TV, TDR;          // radial unit-load tables
  Table TH, TDTAN, TDTST, TTECC;
  PerLoad TOPDR, TOPDTN, TOPDTS;
  PerLoad BASEV, BASEM, BASEH;
  Elevations TW, ZMC;         // weight and moment for stresses by elevation
  Elevations DELTAW, DELTAM;  // weight of each lift and its moment, from the top
  Elevations P, PD;           // pressures at the upstream and downstream faces
  float abutmentFactor = 0.0f;
  // 1 when BASEM and BASEV already hold the values scaled by the abutment
  // factor (taken back for an additional loading condition), so that the
  // abutment record does not scale them again.
  int32_t baseScaled = 0;
};

// The unit-load results of every cantilever of the main loading, by
// cantilever number, kept for the additional loading conditions: these
// work each cantilever's initial loads again but not its unit loads.
struct KeptUnitLoads {
  int32_t kept = 0;         // 1 once the main loading worked the cantilever
  int32_t n = 0, IADJ = 0;  // its load points and adjustment flag then
  Table TV, TM, TH, TDR, TDTAN;
  PerLoad BASEM, BASEV;  // scaled by the abutment factor
};

// Additional loading conditions read back from the arch part: each
// condition's job header (its problem, dam name, study, case, GRTEL, WSEL
// and TOFCON) and what its totals trailer says.
struct Conditions {
  FArray<ultape::JobHeader, kMaxConditions> header;
  FArray<int32_t, kMaxConditions> IQSKIP, IQTRBL;
  FArray2<int32_t, 3, kMaxConditions> IQTEMP;
  FArray2<float, kArchSlots, kMaxConditions> QTL02, QTL03;
};

// The driver's minimum dead-load stress tables. A row keeps its values
// from one problem of a call to the next; `worked` says which rows the
// current problem has filled.
struct MinimumTables {
  FArray<float, kMinimumRows> DMINS, DELS, DELC, UMINS, UELS, UELC;
  // 1 when the row's cantilever was worked in the current problem.
  FArray<int32_t, kMinimumRows> worked;
};

// Cracked sections of the automatic cracking mode; zero in this build.
struct CrackedSections {
  FArray2<float, kMaxElevations, 2> CD, CS;
  Points FA, FT, FUSP, FZLG, PA, PT, PUSP, PZLG;
  Elevations FZI, PZI, PCTO;
  // The elevation where DC0342 found a cracked section it cannot work on
  // (NaN when there is none), and what is wrong with it.
  float faultAt = NAN;
  const char* fault = "";
  // The face and axis radii DE, DD, DAXIS and the weight moments ZMCNWGT,
  // which link 10 reads too, are in common/crack_sections.h.
};

using KeptLoads = FArray<KeptUnitLoads, kMaxCantileverNumber>;

// One call of link 3.
struct Work {
  ProblemWords prob;
  ProblemConstants cst;
  Cantilever cant;
  LoopState loop;
  LoadTables tabs;
  Conditions cond;
  MinimumTables mins;
  KeptLoads keptLoads;
  CrackedSections crack;
};

}  // namespace korva::link3
