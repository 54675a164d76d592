// Half-arch station tables: per stored section of a half arch (at most 18,
// counted from the abutment) its six arch constants, the deflection terms and
// load resultants of the temperature, radial, tangential and twist loads, and
// its chord geometry and lengths. The arch-constant integration fills them
// one row at a time through the work vectors ZDATI and ZDATT; the crown
// equations and the unit-load solutions read them.
//
// Common data: they start at zero and nothing clears them between half
// arches, arches or problems; a row beyond NL or NR holds an earlier arch.
#pragma once

#include <cstdint>

#include "common/farray.h"

namespace korva {

inline constexpr int kStationRows = 18;    // stored sections of a half arch
inline constexpr int kStationPoints = 19;  // points 1 (abutment) to NL+1
inline constexpr int kRowValues = 47;      // quantities of a row

using StationTable = FArray<float, kStationRows>;
using StationPointTable = FArray<float, kStationPoints>;
using RowValues = FArray<float, kRowValues>;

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
  StationPointTable STATNL;  // station of points 1 to NL+1 (point 1 the abutment)
  StationPointTable STATNR;  // station of points 1 to NR+1
  StationPointTable SECT;    // thickness at points 1 to n+1 of the half last prepared
  StationPointTable SECTL;   // the left half's copy of SECT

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
inline StationPointTable& STATNL = stations.STATNL;
inline StationPointTable& STATNR = stations.STATNR;
inline StationPointTable& SECT = stations.SECT;
inline StationPointTable& SECTL = stations.SECTL;
inline RowValues& ZDATI = stations.ZDATI;
inline RowValues& ZDATT = stations.ZDATT;

// Wedge element: the 47 values of the triangle of concrete between the
// radial section at the abutment point (thickness W) and the abutment face,
// from the half arch's ALFA, TW, TUNIF and TLIN and the concrete EC, ZMUC
// and C. Writes ZDATT only. A wedge without thickness W, without a
// concrete modulus or with its face at right angles to the section is
// refused with the illegal-branch message and the status word 0; ZDATT
// then holds a piece that changes nothing when merged.
void DS0403(float W);
// Merges the pending piece ZDATT (abutment side) into the current section
// ZDATI (crown side), in the current section's frame; result in ZDATI.
void DS0405();
// Stores ZDATI as row ID (1 to 18) of the half that ISIDE (archctl.ISIDE)
// selects: 0 the left tables, any other value the right ones. A row outside
// the tables is refused with the illegal-branch message and the status word
// 0; nothing is written.
void DS0404(int32_t ID);

}  // namespace korva
