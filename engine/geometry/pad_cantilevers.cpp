// Cantilever properties with a pad (DI0161, "SR1-61"): for every
// cantilever whose base arch carries a pad, the elevations at which the pad
// changes the section (each pad top and a point 0.02 ft above it, the
// segment breaks, the top of the vertical base segment) merged with the
// cantilever's own section elevations, a midpoint between each two, the
// list trimmed to the cantilever's height, and the section properties per
// foot of the reference line with the pad at every entry; the elevation
// kind of each section (0 arch, 1 pad) for the work tape.
#include <cmath>
#include <string>
#include <vector>

#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"
#include "geometry/cantilever_layout.h"
#include "geometry/foundation_pads.h"
#include "geometry/link1_common.h"
#include "geometry/pad_sections.h"
#include "geometry/three_centred_properties.h"
#include "geometry/three_centred_sections.h"
#include "geometry/three_centred_tables.h"

namespace korva::link1 {

namespace {

using fmt::F;
using fmt::I;
using fmt::X;

// The working list and the flags that the tables carry.
inline constexpr size_t kMaxListed = 79;
inline constexpr size_t kMaxFlags = 33;

struct Entry {
  float elev;
  int32_t flag;  // 0 arch elevation, 1 pad elevation, 2 midpoint
};

bool failed(const std::string& text) {
  blankLines(2);
  printLine(text);
  rcb.status = 1;
  return false;
}

bool tooMany(size_t count) {
  blankLines(2);
  printLine(" A CANTILEVER HAS JUST BEEN PROCESSED WITH MORE THAN 17ARCH ELEVATIONS (" + I((int64_t)count, 2) + ")");
  printLine(" TABLE SIZES HAVE BEEN EXCEEDED.  THUS THIS JOB WILL BE TERMINATED.");
  rcb.status = 1;
  return false;
}

// The table of column c, N entries; midpoints carry the flag midFlag (2,
// or 0 for a cantilever without a pad, whose flags are all 0).
void printTable(const CantileverColumn& c, int32_t N, int32_t midFlag) {
  const gtape::CantileverData& d = c.d;
  DPAGE(N + 11);
  printLine("");
  printLine(X(18) + "THE UPSTREAM PROJECTION AT THE RESERVOIR WATER SURFACE ELEVATION (" + F(WSEL, 8, 2) +
            ")=" + F(c.h.WSUSP, 9, 5));
  blankLines(4);
  printLine(X(32) + "GEOMETRIC PROPERTIES OF CANTILEVER " + I(c.h.number, 2) + " WITH A PAD");
  printLine("");
  printLine(X(2) + "ELEVATION" + X(4) + "CNTR" + X(4) + "US PROJ" + X(2) + "THICKNESS" + X(2) + "ANGLE BETA" + X(2) +
            "PHI" + X(7) + "AREA" + X(6) + "LG" + X(9) + "I" + X(8) + "RE/RAXIS" + X(3) + "RO/RAXIS" + X(3) +
            "RD/RAXIS");
  for (int32_t j = 1; j <= c.h.NSEC; ++j) {
    const int32_t m = 2 * j - 1;
    printLine(X(2) + F(d.ELEVT(j), 8, 2) + X(7) + I(d.IPARCH(j), 1) + X(2) + F(d.USP(m), 10, 5) + " " +
              F(d.CT(m), 10, 5) + " " + F(d.BETA(j), 8, 4) + X(2) + F(d.PHI(m), 8, 4) + " " + F(d.AREA(m), 10, 5) +
              " " + F(d.ZLG(m), 8, 4) + " " + F(d.ZI(j), 11, 3) + " " + F(d.RERAX(j), 10, 7) + " " +
              F(d.RORAX(j), 10, 7) + " " + F(d.RDRAX(j), 10, 7));
    if (j == c.h.NSEC) break;
    printLine(X(2) + F(d.ELEVT(j) + d.DZO2(j + 1), 8, 2) + X(7) + I(midFlag, 1) + X(2) + F(d.USP(m + 1), 10, 5) + " " +
              F(d.CT(m + 1), 10, 5) + " " + X(10) + F(d.PHI(m + 1), 8, 4) + " " + F(d.AREA(m + 1), 10, 5) + " " +
              F(d.ZLG(m + 1), 8, 4));
  }
}

// The pad elevations of one face, after its top (and the point just above
// it when `withTop`).
void padElevations(const PadDescription& pads, std::vector<Entry>& list, int32_t face, float top, float CB,
                   bool withTop, bool withBase) {
  if (withTop) {
    list.push_back({top, 1});
    list.push_back({top + 0.02f, 1});
  }
  const float HV = face == 1 ? pads.HVUS : pads.HVDS;
  const float H = top - CB - HV;
  if (H <= 0.0f) return;
  const int32_t n = face == 1 ? pads.NSEGUS : pads.NSEGDS;
  for (int32_t j = 1; j <= n; ++j) {
    if (pads.PADDES(j, 2, face) >= H) break;
    list.push_back({top - pads.PADDES(j, 2, face), 1});
  }
  if (HV != 0.0f && withBase) list.push_back({CB + HV, 1});
}

// Cantilever column g recomputed with its pad; false after a message.
bool withPad(Work& w, int32_t g) {
  const ThreeCentredTables& t = w.threeCentred;
  CantileverColumn& c = w.threeCentredProperties.cantilevers(g);
  const int32_t NC = c.h.number;
  const float CB = t.CBELEV(NC);
  int32_t K = 0;
  for (int32_t k = 1; k <= w.arches.NELEV && K == 0; ++k)
    if (w.arches.ELEVS(k) == CB) K = k;
  if (K == 0) {
    return failed(X(5) + "THE BASE ELEVATION OF CANTILEVER" + I(NC, 3) +
                  " COULD NOT BE FOUND IN THE ELEVATION TABLE.  THIS PROBLEM OCCURRED IN SR. 1-61");
  }
  const int32_t S = NC >= 20 ? 1 : 2;
  KI = S;
  const float TU = w.pads.TOPEL(K, 1, S), TD = w.pads.TOPEL(K, 2, S);
  gtape::CantileverData& d = c.d;
  if (TU == 0.0f && TD == 0.0f) {
    if (rcb.mio(26) != 0) printTable(c, 2 * c.h.NSEC - 1, 0);
    return true;
  }

  std::vector<Entry> list;
  if (TU != 0.0f) padElevations(w.pads, list, 1, TU, CB, true, true);
  if (TD != 0.0f) padElevations(w.pads, list, 2, TD, CB, w.pads.IPADSW != 0, w.pads.HVDS != w.pads.HVUS);
  const size_t npad = list.size();
  for (int32_t j = 1; j <= c.h.NSEC; ++j) list.push_back({d.ELEVT(j), 0});
  const float ET = d.ELEVT(c.h.NSEC);
  if (list.size() > kMaxListed || 2 * list.size() - 1 > kMaxListed) return tooMany(list.size());

  // A pad elevation equal to a later entry leaves that one.
  std::vector<Entry> kept;
  for (size_t i = 0; i < list.size(); ++i) {
    bool later = false;
    for (size_t j = i + 1; i < npad && j < list.size(); ++j) later = later || list[j].elev == list[i].elev;
    if (!later) kept.push_back(list[i]);
  }
  // Ascending, the first of equal smallest entries first.
  for (size_t f = 0; f < kept.size(); ++f) {
    size_t at = f;
    for (size_t j = f + 1; j < kept.size(); ++j)
      if (kept[j].elev < kept[at].elev) at = j;
    std::swap(kept[f], kept[at]);
  }
  std::vector<Entry> merged;
  for (size_t i = 0; i < kept.size(); ++i) {
    if (i > 0) merged.push_back({(kept[i - 1].elev + kept[i].elev) * 0.5f, 2});
    merged.push_back(kept[i]);
  }
  std::vector<Entry> list2;
  for (const Entry& e : merged)
    if (e.elev >= CB && e.elev <= ET) list2.push_back(e);
  const size_t N = list2.size();
  const size_t MM = (N + 1) / 2;
  if (MM > 17 || N > kMaxFlags) return tooMany(MM);

  gtape::CantileverData n = d;  // stored only when every section is cut
  float previous = CB;
  for (size_t m = 1; m <= N; ++m) {
    const float E = list2[m - 1].elev;
    const bool arch = m % 2 == 1;
    const int32_t j = (int32_t)(m + 1) / 2;
    auto sectionFailed = [&](const char* routine) {
      return failed(X(10) + "AN ERROR OCCURED IN " + routine + " WHEN CALLED BY SR1-61FOR CANTILEVER ," + I(NC, 2) +
                    " AT ELEVATION " + F(E, 8, 2));
    };
    float phi = 0.0f, T = 0.0f, U = 0.0f, beta = 0.0f;
    DI0163(w, NC, E, phi, T, U, beta);
    if (rcb.status != 0) return sectionFailed("SR1-63");
    float PH = 0.0f, TN = 0.0f, USPN = 0.0f, BETN = 0.0f;
    DI0166(w, NC, E, PH, TN, USPN, BETN);
    if (rcb.status != 0) return sectionFailed("SR1-66");
    KI = S;
    const float RX = w.lines.RE;
    if (NC < 20) PH = -PH;
    n.CT((int)m) = T;
    n.USP((int)m) = U;
    n.PHI((int)m) = PH;
    const float RAXIS = RX - USPN;
    const float RE = RX + U - USPN;
    const float RI = RE - T;
    const float re = RE / RAXIS, ri = RI / RAXIS, s = re + ri;
    n.AREA((int)m) = T * s * 0.5f;
    n.ZLG((int)m) = T / 3.0f * (re + 2.0f * ri) / s;
    // Pad offsets and depths near the top of the range of a real leave
    // sections that are no numbers: refused before they are listed.
    if (!sectionFinite(NC, E, {T, U, PH, n.AREA((int)m), n.ZLG((int)m)})) return false;
    if (!arch) continue;
    // The crown cantilever's pad beyond its plain upstream face here.
    float pc = 0.0f, TC = 0.0f, USPC = 0.0f, bc = 0.0f;
    DI0163(w, 20, E, pc, TC, USPC, bc);
    if (rcb.status != 0) return sectionFailed("SR1-63");
    float p0 = 0.0f, T0 = 0.0f, USPNC = 0.0f, b0 = 0.0f;
    DI0166(w, 20, E, p0, T0, USPNC, b0);
    if (rcb.status != 0) return sectionFailed("SR1-66");
    KI = S;
    const float D = USPC - USPNC;
    n.ELEVT(j) = E;
    n.DZO2(j) = (E - previous) * 0.5f;
    previous = E;
    n.RDRAX(j) = ri;
    n.RERAX(j) = (RX + D) / RAXIS;
    n.ZI(j) = T * T * T / 36.0f * (re * re + 4.0f * re * ri + ri * ri) / s;
    n.RORAX(j) = (RX + D - TC * 0.5f) / RAXIS;
    n.BETA(j) = BETN;
    n.TRE(j) = RE;
    n.IPARCH(j) = list2[m - 1].flag;
    if (!sectionFinite(NC, E, {n.RDRAX(j), n.RERAX(j), n.ZI(j), n.RORAX(j), BETN, RE})) return false;
  }
  d = n;
  c.h.NSEC = (int32_t)MM;
  if (rcb.mio(26) != 0) printTable(c, (int32_t)N, 2);
  return true;
}

}  // namespace

void DI0161(Work& w) {
  for (int32_t g = 1; g <= w.threeCentredProperties.columns; ++g)
    if (!withPad(w, g)) return;
  rcb.status = 0;
}

}  // namespace korva::link1
