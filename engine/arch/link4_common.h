// Link 4's common data: the control words and option digits, the job
// words kept in the run control block under link 4's names (its layout of
// the block), the per-arch input of the half arch being prepared, the
// arch-constant words, the half-arch station tables, the running totals,
// crown summaries and crown equations of the current arch, and the words
// of the current load.
//
// Everything here starts at zero (program start; the tape unit words at
// their units) and link 4 clears none
// of it between half arches, arches, jobs or problems, except where a
// routine says so: a row or entry beyond the current arch's counts holds
// what an earlier arch left. reset() returns all of it to program start;
// the engine calls it once at its start, tests between cases.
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
  // Option words 61 to 63, addressed as IOC(61), IOC(62), IOC(63).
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
  // input); kept for the whole run.
  FArray<float, kMaxArches> STL02;
  FArray<float, kMaxArches> STL03;

  // The driver's tables by arch position in the job: number of loads and
  // seconds spent; kept for the whole run.
  FArray<int32_t, kMaxArches> NOLD;
  FArray<float, kMaxArches> TIM1;

  // Text of the shape and load description cards (columns 11-76).
  FArray<FText<66>, kShapeCards> LOASHA;
};

extern ArchControlWords archctl;

// Link 4's option digit k: 1 to 60 are MIO(1..60) of the run control block,
// 61 NLOAD, 62 option word 62, 63 NCARD. Outside 1..63 the run is stopped.
inline int32_t& IOC(int k) {
  if (k >= 1 && k <= kControlDigits) return rcb.mio(k);
  if (k == 61) return archctl.NLOAD;
  if (k == 62) return archctl.IOC62;
  if (k == 63) return archctl.NCARD;
  tableOverrun("IOC", k, 63);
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

extern ArchInput input;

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

// Run-wide; starts at zero and is never cleared.
extern ArchConstantWords arcon;

// ---- Station tables ----

// Half-arch station tables: per stored section of a half arch (at most 18,
// counted from the abutment) its six arch constants, the deflection terms and
// load resultants of the temperature, radial, tangential and twist loads, and
// its chord geometry and lengths. The arch-constant integration fills them
// one row at a time through the work vectors ZDATI and ZDATT; the crown
// equations and the unit-load solutions read them.
//
// Common data: they start at zero and nothing clears them between half
// arches, arches or problems; a row beyond NL or NR holds an earlier arch.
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

extern StationTables stations;

// The engine's names of the tables and words, e.g. A1L(j), NL, ZDATI(k).
inline StationTable& A1L = stations.A1L;
inline StationTable& B1L = stations.B1L;
inline StationTable& C1L = stations.C1L;
inline StationTable& B3L = stations.B3L;
inline StationTable& B2L = stations.B2L;
inline StationTable& C2L = stations.C2L;
inline StationTable& D1TLDL = stations.D1TLDL;
inline StationTable& D2TLDL = stations.D2TLDL;
inline StationTable& D3TLDL = stations.D3TLDL;
inline StationTable& D1RUL = stations.D1RUL;
inline StationTable& D2RUL = stations.D2RUL;
inline StationTable& D3RUL = stations.D3RUL;
inline StationTable& D1RTL = stations.D1RTL;
inline StationTable& D2RTL = stations.D2RTL;
inline StationTable& D3RTL = stations.D3RTL;
inline StationTable& D1SUL = stations.D1SUL;
inline StationTable& D2SUL = stations.D2SUL;
inline StationTable& D3SUL = stations.D3SUL;
inline StationTable& D1STL = stations.D1STL;
inline StationTable& D2STL = stations.D2STL;
inline StationTable& D3STL = stations.D3STL;
inline StationTable& D1TUL = stations.D1TUL;
inline StationTable& D2TUL = stations.D2TUL;
inline StationTable& D3TUL = stations.D3TUL;
inline StationTable& D1TTL = stations.D1TTL;
inline StationTable& D2TTL = stations.D2TTL;
inline StationTable& D3TTL = stations.D3TTL;
inline StationTable& RUMLL = stations.RUMLL;
inline StationTable& RUHLL = stations.RUHLL;
inline StationTable& RUVLL = stations.RUVLL;
inline StationTable& RTMLL = stations.RTMLL;
inline StationTable& RTHLL = stations.RTHLL;
inline StationTable& RTVLL = stations.RTVLL;
inline StationTable& SUMLL = stations.SUMLL;
inline StationTable& SUHLL = stations.SUHLL;
inline StationTable& SUVLL = stations.SUVLL;
inline StationTable& STMLL = stations.STMLL;
inline StationTable& STHLL = stations.STHLL;
inline StationTable& STVLL = stations.STVLL;
inline StationTable& TUMLL = stations.TUMLL;
inline StationTable& TTMLL = stations.TTMLL;
inline StationTable& XSECL = stations.XSECL;
inline StationTable& YSECL = stations.YSECL;
inline StationTable& SSECL = stations.SSECL;
inline StationTable& CSECL = stations.CSECL;
inline StationTable& ZLREL = stations.ZLREL;
inline StationTable& ZLROL = stations.ZLROL;
inline StationTable& A1R = stations.A1R;
inline StationTable& B1R = stations.B1R;
inline StationTable& C1R = stations.C1R;
inline StationTable& B3R = stations.B3R;
inline StationTable& B2R = stations.B2R;
inline StationTable& C2R = stations.C2R;
inline StationTable& D1TLDR = stations.D1TLDR;
inline StationTable& D2TLDR = stations.D2TLDR;
inline StationTable& D3TLDR = stations.D3TLDR;
inline StationTable& D1RUR = stations.D1RUR;
inline StationTable& D2RUR = stations.D2RUR;
inline StationTable& D3RUR = stations.D3RUR;
inline StationTable& D1RTR = stations.D1RTR;
inline StationTable& D2RTR = stations.D2RTR;
inline StationTable& D3RTR = stations.D3RTR;
inline StationTable& D1SUR = stations.D1SUR;
inline StationTable& D2SUR = stations.D2SUR;
inline StationTable& D3SUR = stations.D3SUR;
inline StationTable& D1STR = stations.D1STR;
inline StationTable& D2STR = stations.D2STR;
inline StationTable& D3STR = stations.D3STR;
inline StationTable& D1TUR = stations.D1TUR;
inline StationTable& D2TUR = stations.D2TUR;
inline StationTable& D3TUR = stations.D3TUR;
inline StationTable& D1TTR = stations.D1TTR;
inline StationTable& D2TTR = stations.D2TTR;
inline StationTable& D3TTR = stations.D3TTR;
inline StationTable& RUMLR = stations.RUMLR;
inline StationTable& RUHLR = stations.RUHLR;
inline StationTable& RUVLR = stations.RUVLR;
inline StationTable& RTMLR = stations.RTMLR;
inline StationTable& RTHLR = stations.RTHLR;
inline StationTable& RTVLR = stations.RTVLR;
inline StationTable& SUMLR = stations.SUMLR;
inline StationTable& SUHLR = stations.SUHLR;
inline StationTable& SUVLR = stations.SUVLR;
inline StationTable& STMLR = stations.STMLR;
inline StationTable& STHLR = stations.STHLR;
inline StationTable& STVLR = stations.STVLR;
inline StationTable& TUMLR = stations.TUMLR;
inline StationTable& TTMLR = stations.TTMLR;
inline StationTable& XSECR = stations.XSECR;
inline StationTable& YSECR = stations.YSECR;
inline StationTable& SSECR = stations.SSECR;
inline StationTable& CSECR = stations.CSECR;
inline StationTable& ZLRER = stations.ZLRER;
inline StationTable& ZLROR = stations.ZLROR;
inline int32_t& NL = stations.NL;
inline int32_t& NR = stations.NR;
inline PointGeometryTable& STATNL = stations.STATNL;
inline PointGeometryTable& STATNR = stations.STATNR;
inline PointGeometryTable& SECT = stations.SECT;
inline PointGeometryTable& SECTL = stations.SECTL;
inline RowValues& ZDATI = stations.ZDATI;
inline RowValues& ZDATT = stations.ZDATT;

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

extern HalfArchTotals totalsL;  // left half (or the whole symmetric arch)
extern HalfArchTotals totalsR;  // right half
extern HalfCrownSummary summaryL;
extern HalfCrownSummary summaryR;
extern CrownEquations crown;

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
inline FArray<double, 10>& TSL = totalsL.TS;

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
inline FArray<double, 10>& TSR = totalsR.TS;

inline double& ANGWL = summaryL.ANGW;
inline double& SINWL = summaryL.SINW;
inline double& COSWL = summaryL.COSW;
inline double& D1CL = summaryL.D1C;
inline double& D2CL = summaryL.D2C;
inline double& D3CL = summaryL.D3C;
inline double& ZMAL = summaryL.ZMA;
inline double& ZHAL = summaryL.ZHA;
inline double& ZVAL = summaryL.ZVA;

inline double& ANGWR = summaryR.ANGW;
inline double& SINWR = summaryR.SINW;
inline double& COSWR = summaryR.COSW;
inline double& D1CR = summaryR.D1C;
inline double& D2CR = summaryR.D2C;
inline double& D3CR = summaryR.D3C;
inline double& ZMAR = summaryR.ZMA;
inline double& ZHAR = summaryR.ZHA;
inline double& ZVAR = summaryR.ZVA;

inline double& CMM = crown.CMM;
inline double& CMH = crown.CMH;
inline double& CMV = crown.CMV;
inline double& CHH = crown.CHH;
inline double& CHV = crown.CHV;
inline double& CVV = crown.CVV;
inline double& DETC = crown.DETC;
inline double& CM0 = crown.CM0;
inline double& CH0 = crown.CH0;
inline double& CV0 = crown.CV0;
inline double& CD1 = crown.CD1;
inline double& CD2 = crown.CD2;
inline double& CD3 = crown.CD3;
inline double& COF11 = crown.COF11;
inline double& COF12 = crown.COF12;
inline double& COF13 = crown.COF13;
inline double& COF22 = crown.COF22;
inline double& COF23 = crown.COF23;
inline double& COF33 = crown.COF33;

// ---- The current load ----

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
// 7 right) and the listing mode of the unit arch data: MIO(65) to MIO(68),
// bound when the program is loaded.
inline int32_t& IABFOR = rcb.mio.v[65 - 1];
inline int32_t& LC = rcb.mio.v[66 - 1];
inline int32_t& IABSID = rcb.mio.v[67 - 1];
inline int32_t& IDTLST = rcb.mio.v[68 - 1];

// Returns every value above to program start (all zero; the run control
// words are the run control block's, which resetRunControl clears).
void reset();

}  // namespace korva::link4
