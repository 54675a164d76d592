// Link 4's work data: the control words and option words, the job words
// kept in the run control block under link 4's names (its layout of the
// block), the per-arch input of the half arch being prepared, the
// arch-constant words, the half-arch station tables, the running totals,
// crown summaries and crown equations of the current arch, and the words
// of the current load.
//
// The driver creates the work value (Work, below) at every call, all zero
// but for the tape unit words at their units, and hands it to its steps.
// Within that call link 4 clears none of it between half arches, arches or
// jobs, except where a routine says so: a row or entry beyond the current
// arch's counts holds what an earlier arch of the call left. Nothing of it
// passes to another link or to a later problem in memory; what the later
// links take from link 4 is on the unit-load tape.
#pragma once

#include <cmath>
#include <cstdint>

#include "common/farray.h"
#include "common/run_control.h"

namespace korva::link4 {

// ---- Control words (driver, job input) ----

inline constexpr int kMaxArches = 16;      // arches per job
inline constexpr int kAbutmentWords = 64;  // four abutment constants per arch
inline constexpr int kControlDigits = 60;  // digits of the control card
inline constexpr int kShapeCards = 4;      // shape and load description cards

struct ArchControlWords {
  // Option words 61 to 63 of the control table, after the card's 60 digits.
  int32_t NLOAD = 0;  // number of loads of the current arch
  int32_t IOC62 = 0;  // columns 73-76 of the control card, or ICOMM(1)
  int32_t NCARD = 0;  // card number of the last arch card that carries one

  // Unit words of link 4's tape I/O, set at every control card.
  int32_t inputTape = 3;   // the geometry tape
  int32_t outputTape = 4;  // the unit-load tape

  int32_t IARCH = 0;    // arch counter: arch number on the geometry tape
  int32_t ISIDE = 0;    // half being prepared: 0 left (or symmetric), 1 right
  int32_t trouble = 0;  // trouble indicator: data errors counted in the job
  // The job count (digit 59) has been set for this problem, from the first
  // control card or the geometry tape's ISTAGE and MLTLDS: a later control
  // card of the same problem does not start it again.
  bool jobCountSet = false;

  // Side words "LEFT " and "RIGHT" of the headings.
  FArray<FText<5>, 2> WORD;

  // Abutment constants ALFA, ALFA 2, GAMMA, BETA of each half, arch n at
  // entries 4(n-1)+1 to 4(n-1)+4.
  FArray<float, kAbutmentWords> AABUTL;
  FArray<float, kAbutmentWords> AABUTR;

  // Uniform and linear temperature load of each arch of the job (by arch
  // position in the job for the driver, by arch number for a further job's
  // input); kept from job to job of the driver's call.
  FArray<float, kMaxArches> STL02;
  FArray<float, kMaxArches> STL03;

  // The driver's tables by arch position in the job: number of loads and
  // seconds spent; kept from job to job of the driver's call.
  FArray<int32_t, kMaxArches> NOLD;
  FArray<float, kMaxArches> TIM1;

  // Text of the shape and load description cards (columns 11-76).
  FArray<FText<66>, kShapeCards> LOASHA;
};

// Link 4's option digit k, 1 to 60: MIO(1..60) of the run control block,
// the control card's digits. Outside 1..60 the run is stopped; the option
// words 61 to 63 are the control words NLOAD, IOC62 and NCARD.
inline int32_t& IOC(int k) {
  if (k >= 1 && k <= kControlDigits) return rcb.mio(k);
  tableOverrun("IOC", k, kControlDigits);
}

// Job words of the run control block, as the job input sets them, in the
// layout of links 4 to 8. Link 1 keeps other values in these members (its
// grout elevation in 28, its base elevation in 30, its bottom of concrete
// in 32); link 4 takes its own values from the geometry tape or its cards.
inline constexpr RunInt MLTLDS{28};   // additional loading conditions
inline constexpr RunInt ISTAGE{29};   // stage-construction digit
inline constexpr RunReal GRTEL{30};   // grout elevation, feet
inline constexpr RunReal TOFCON{31};  // top of concrete, feet
inline constexpr RunReal WSEL{32};    // reservoir water surface, feet
inline constexpr RunInt NOAT{42};     // number of arches of the job

// The other job words are plain members of the run control block: IANAL
// rcb.ianal, ISYM rcb.isym, EC rcb.ec (lb/ft2), ZMUC rcb.zmuc, ER
// rcb.rockModulus (lb/ft2), rock Poisson's ratio rcb.rockPoisson, C rcb.c
// (per degree F), ITEMP2/3/5 rcb.itemp2/3/5, UCOST rcb.ucost; IERVAR is
// shared.variableRockModulus; the master card's switches are rdb.io.

// ---- Per-arch input ----

// Per-arch input of the arch link: the half arch now being prepared, as read
// from the geometry tape or from the arch cards, with its abutment constants,
// temperature loads and concrete moduli by section.
//
// DS0409 fills these words for one half arch (IARCH, ISIDE of the driver);
// they describe the half most recently read until the next call. The arch
// constants, the station tables and the crown equations read them.

// Room of the tables of one half arch.
inline constexpr int kMaxHalfSections = 25;  // ICONT
inline constexpr int kMaxHalfStations = 33;  // STATON, ARE, DELPHI, TABEC
inline constexpr int kMaxThickPoints = 289;  // THCK
inline constexpr int kMaxReprimes = 10;      // REPRM (8 fit on a card)
inline constexpr int kMaxTempSections = 18;  // TL52, TL53

// Reason code of a count beyond the tables above (or a geometry tape record
// missing or short), besides the codes 1 to 7 of the card and tape checks.
inline constexpr int32_t kReasonBeyondTables = 8;

struct ArchInput {
  float ELEV = 0.0f;                  // arch elevation, ft
  int32_t NSECT = 0;                  // sections of the half
  int32_t NVOUS = 0;                  // voussoirs per section
  int32_t NTHCK = 0;                  // thickness points, NSECT*NVOUS + 1
  int32_t NADJ = 0;                   // adjusted points (printed only)
  int32_t IVERT = 0;                  // non-zero: vertical abutment
  int32_t KWEDGE = 0;                 // wedge code, 0 = no wedge
  float ALFA = 0.0f;                  // wedge angle, radians
  float DELTA = 0.0f;                 // wedge angle, radians
  float TW = 0.0f;                    // wedge thickness, ft
  float BETAD = 0.0f;                 // spare value of the half-arch header
  int32_t NREPRM = 0;                 // RE-primes
  FArray<float, kMaxReprimes> REPRM;  // increments of the upstream radius

  FArray<float, kMaxHalfStations> STATON;   // station of each section end, abutment first
  FArray<float, kMaxHalfStations> ARE;      // upstream-face radius of each section
  FArray<float, kMaxHalfStations> DELPHI;   // angle of each section, radians
  FArray<int32_t, kMaxHalfSections> ICONT;  // 1 = the section ends at a station
  FArray<float, kMaxThickPoints> THCK;      // thickness at every voussoir point
  FArray<float, kMaxHalfStations> TABEC;    // concrete modulus of each section, lb/ft2

  float TUNIF = 0.0f;                    // uniform temperature load of the half, deg F
  float TLIN = 0.0f;                     // linear (face-to-face) temperature load, deg F
  FArray<float, kMaxTempSections> TL52;  // uniform load by section (ITEMP5 on)
  FArray<float, kMaxTempSections> TL53;  // linear load by section

  // Abutment constants ALFA, ALFA 2, GAMMA, BETA of the left and right half.
  float ABALFL = 0.0f, ABAL2L = 0.0f, ABGAML = 0.0f, ABBETL = 0.0f;
  float ABALFR = 0.0f, ABAL2R = 0.0f, ABGAMR = 0.0f, ABBETR = 0.0f;

  float ALFAL = 0.0f, ALFAR = 0.0f;    // ALFA of the left / right half
  float ARLSTL = 0.0f, ARLSTR = 0.0f;  // BETAD of the left / right half

  float HEFF = 0.0f;  // effective arch height of the current arch
};

// ---- Arch-constant words ----

// Words that only the arch-constant computation sets; the crown equations,
// the load solutions and the link driver read them.
struct ArchConstantWords {
  // Vertical-abutment flag and wedge code of the left and right halves.
  int32_t IVERTL = 0;
  int32_t IVERTR = 0;
  int32_t KWEDL = 0;
  int32_t KWEDR = 0;
  // Wedge angle of the half just prepared (ALFA + DELTA, 0 without a
  // wedge). Its left and right copies with their sine and cosine are
  // ANGWL ... COSWR of the crown summaries (crown_equations.h).
  double PHIW = 0.0;
  // Radius mode of the last section (0 circular, 1 RE-prime at its start,
  // 2 RE-primes at both ends) and mid-angle of its last voussoir.
  int32_t IRMODE = 0;
  double PHIM = 0.0;
  // Elevation of the left half (or the whole arch of a symmetric dam), the
  // elevation the arch record carries.
  float ELEVL = 0.0f;
};

// ---- Station tables ----

// Half-arch station tables: per stored section of a half arch (at most 18,
// counted from the abutment) its six arch constants, the deflection terms and
// load resultants of the temperature, radial, tangential and twist loads, and
// its chord geometry and lengths. The arch-constant integration fills them
// one row at a time through the work vectors ZDATI and ZDATT; the crown
// equations and the unit-load solutions read them.
//
// They start at zero with the work value and nothing clears them between
// half arches or arches; a row beyond NL or NR holds an earlier arch.
//
// Link 4 works its arch constants, load terms, running totals, crown
// equations and unit-load solutions in double precision. A fixed arch's
// deflection is the small difference of the free half arch's deflection
// and the one its crown forces cause, each up to some 1,650 times the
// result on the example dam: the single-precision rounding of any term
// would reach the printed digits. The unit-load tape and the listings take
// the values single, as they always held them; the stations and
// thicknesses of the points stay single, as the input gives them.

inline constexpr int kStationRows = 18;    // stored sections of a half arch
inline constexpr int kStationPoints = 19;  // points 1 (abutment) to NL+1
inline constexpr int kRowValues = 47;      // quantities of a row

using StationTable = FArray<double, kStationRows>;
using StationPointTable = FArray<double, kStationPoints>;
using PointGeometryTable = FArray<float, kStationPoints>;
using RowValues = FArray<double, kRowValues>;

// The single-precision real that the tape and the listing hold for a value
// worked in double precision; one beyond the range of a real is infinite,
// as single-precision work would have made it.
inline float single(double v) {
  constexpr double kRoundsToInfinity = 0x1.ffffffp127;  // half a unit above the largest real
  if (v >= kRoundsToInfinity) return HUGE_VALF;
  if (v <= -kRoundsToInfinity) return -HUGE_VALF;
  return static_cast<float>(v);
}

// A value worked in double precision is a number within the range of a
// real, so that the tape and the listing can hold it.
inline bool withinSingle(double v) { return std::isfinite(single(v)); }

// Entry k of a row, of the work vectors and of a half's 47 tables.
namespace zdat {
inline constexpr int A1 = 1, B1 = 2, C1 = 3, B3 = 4, B2 = 5, C2 = 6;
inline constexpr int D1TLD = 7, D2TLD = 8, D3TLD = 9;
inline constexpr int D1RU = 10, D2RU = 11, D3RU = 12;
inline constexpr int D1RT = 13, D2RT = 14, D3RT = 15;
inline constexpr int D1SU = 16, D2SU = 17, D3SU = 18;
inline constexpr int D1ST = 19, D2ST = 20, D3ST = 21;
inline constexpr int D1TU = 22, D2TU = 23, D3TU = 24;
inline constexpr int D1TT = 25, D2TT = 26, D3TT = 27;
inline constexpr int RUML = 28, RUHL = 29, RUVL = 30;
inline constexpr int RTML = 31, RTHL = 32, RTVL = 33;
inline constexpr int SUML = 34, SUHL = 35, SUVL = 36;
inline constexpr int STML = 37, STHL = 38, STVL = 39;
inline constexpr int TUML = 40, TTML = 41;
inline constexpr int XSEC = 42, YSEC = 43, SSEC = 44, CSEC = 45, ZLRE = 46, ZLRO = 47;
}  // namespace zdat

struct StationTables {
  // Left half, in entry order 1 to 47.
  StationTable A1L, B1L, C1L, B3L, B2L, C2L;
  StationTable D1TLDL, D2TLDL, D3TLDL;
  StationTable D1RUL, D2RUL, D3RUL, D1RTL, D2RTL, D3RTL;
  StationTable D1SUL, D2SUL, D3SUL, D1STL, D2STL, D3STL;
  StationTable D1TUL, D2TUL, D3TUL, D1TTL, D2TTL, D3TTL;
  StationTable RUMLL, RUHLL, RUVLL, RTMLL, RTHLL, RTVLL;
  StationTable SUMLL, SUHLL, SUVLL, STMLL, STHLL, STVLL;
  StationTable TUMLL, TTMLL;
  StationTable XSECL, YSECL, SSECL, CSECL, ZLREL, ZLROL;
  // Right half, the same order.
  StationTable A1R, B1R, C1R, B3R, B2R, C2R;
  StationTable D1TLDR, D2TLDR, D3TLDR;
  StationTable D1RUR, D2RUR, D3RUR, D1RTR, D2RTR, D3RTR;
  StationTable D1SUR, D2SUR, D3SUR, D1STR, D2STR, D3STR;
  StationTable D1TUR, D2TUR, D3TUR, D1TTR, D2TTR, D3TTR;
  StationTable RUMLR, RUHLR, RUVLR, RTMLR, RTHLR, RTVLR;
  StationTable SUMLR, SUHLR, SUVLR, STMLR, STHLR, STVLR;
  StationTable TUMLR, TTMLR;
  StationTable XSECR, YSECR, SSECR, CSECR, ZLRER, ZLROR;

  int32_t NL = 0;            // rows stored for the left half of the current arch
  int32_t NR = 0;            // rows stored for the right half
  PointGeometryTable STATNL;  // station of points 1 to NL+1 (point 1 the abutment)
  PointGeometryTable STATNR;  // station of points 1 to NR+1
  PointGeometryTable SECT;    // thickness at points 1 to n+1 of the half last prepared
  PointGeometryTable SECTL;   // the left half's copy of SECT

  RowValues ZDATI;  // the current section's 47 values
  RowValues ZDATT;  // the pending values (a wedge, or sections not ending at a station)

  // Table k (1 to 47, entry order) of the left or the right half.
  StationTable& leftTable(int k);
  StationTable& rightTable(int k);
  const StationTable& leftTable(int k) const;
  const StationTable& rightTable(int k) const;
  // Side 0 the left half; any other value the right half.
  StationTable& table(int32_t side, int k) { return side == 0 ? leftTable(k) : rightTable(k); }
  const StationTable& table(int32_t side, int k) const { return side == 0 ? leftTable(k) : rightTable(k); }
};

// ---- Totals, crown summaries and crown equations of the current arch ----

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
  FArray<double, 10> TS;
};

// Crown summary of a half, items 5 to 23. Items 1 to 4, the abutment
// constants ALFA, ALFA 2, BETA, GAMMA, are the per-arch input's ABALFL ...
// (arch_input.h).
struct HalfCrownSummary {
  double ANGW = 0.0;  // 5 wedge angle ALFA + DELTA, 0 without a wedge
  double SINW = 0.0;  // 6   (set by the arch-constant routine)
  double COSW = 0.0;  // 7
  double XA = 0.0;    // 8  XAP(N): the abutment seen from the crown
  double YA = 0.0;    // 9  YAP(N)
  double SA = 0.0;    // 10 SINA(N)
  double CA = 0.0;    // 11 COSA(N)
  double A1C = 0.0;   // 12 A1T(N): the half's constants at the crown
  double B1C = 0.0;   // 13 B1T(N)
  double C1C = 0.0;   // 14 C1T(N)
  double B3C = 0.0;   // 15 B3T(N)
  double B2C = 0.0;   // 16 B2T(N)
  double C2C = 0.0;   // 17 C2T(N)
  double D1C = 0.0;   // 18 D1(N+1): current load's terms at the crown
  double D2C = 0.0;   // 19 D2(N+1)
  double D3C = 0.0;   // 20 D3(N+1)
  double ZMA = 0.0;   // 21 ZM(1): current load's statics at the abutment
  double ZHA = 0.0;   // 22 ZH(1)
  double ZVA = 0.0;   // 23 ZV(1)
};

// The crown equations (symmetric system):
//   moment row  CMM M0 + CMH H0 + CMV V0 = CD1
//   thrust row  CMH M0 + CHH H0 + CHV V0 = CD3
//   shear row   CMV M0 + CHV H0 + CVV V0 = CD2
// A symmetric arch uses the moment-thrust block and CVV only.
struct CrownEquations {
  double CMM = 0.0;
  double CMH = 0.0;
  double CMV = 0.0;
  double CHH = 0.0;
  double CHV = 0.0;
  double CVV = 0.0;
  double DETC = 0.0;  // determinant
  double CM0 = 0.0;   // crown moment, thrust and shear of the current load
  double CH0 = 0.0;
  double CV0 = 0.0;
  double CD1 = 0.0;  // crown load terms of the current load
  double CD2 = 0.0;
  double CD3 = 0.0;
  // Cofactors of a nonsymmetric arch.
  double COF11 = 0.0;
  double COF12 = 0.0;
  double COF13 = 0.0;
  double COF22 = 0.0;
  double COF23 = 0.0;
  double COF33 = 0.0;
};

// ---- The current load ----

// The current load: what the load header record carries, and the work
// arrays of the half-arch solutions. TD1 to TD3 hold a load's own D terms
// per segment (18), TZM to TZV its M, H, V terms (19); after the left
// half's crown call they keep the left results until the right half's
// crown call completes the crown load.
struct CurrentLoadWords {
  int32_t LN = 0;      // load number, points numbered around the crown point 20
  int32_t LT = 0;      // load direction: 0 uniform radial, 1 radial, 2 tangential, 3 twist, 4 rotation
  float LSTAT = 0.0f;  // station of the loaded point
  StationTable TD1L, TD2L, TD3L;
  StationPointTable TZML, TZHL, TZVL;
  StationTable TD1R, TD2R, TD3R;
  StationPointTable TZMR, TZHR, TZVR;
};

// The words kept after the option digits in the run control block's table:
// the abutment-force flag (1: the load is a force or moment applied at the
// abutment), the load class (1 triangular or concentrated, 2 at an
// abutment, 3 temperature, 4 uniform radial), the abutment side (6 left,
// 7 right) and the listing mode of the unit arch data.
inline int32_t& IABFOR() { return rcb.mio(65); }
inline int32_t& LC() { return rcb.mio(66); }
inline int32_t& IABSID() { return rcb.mio(67); }
inline int32_t& IDTLST() { return rcb.mio(68); }

// ---- The work value ----

// One run of link 4: the driver makes it at its start and hands it to the
// steps, whole or the part a step uses.
struct Work {
  ArchControlWords archctl;
  ArchInput input;
  ArchConstantWords arcon;
  StationTables stations;
  HalfArchTotals totalsL;  // left half (or the whole symmetric arch)
  HalfArchTotals totalsR;  // right half
  HalfCrownSummary summaryL;
  HalfCrownSummary summaryR;
  CrownEquations crown;
  CurrentLoadWords currentLoad;
};

}  // namespace korva::link4
