// Cantilever sections with their foundation pads (DI0163, "SR1-63"): the
// plain section of the cantilever, with the pad's horizontal offset added
// to the upstream and to the downstream projection where the elevation
// lies at or below the pad's top on that face. Each pad face hangs from
// the pad's top as a chain of line segments; below the vertical segment's
// top at the cantilever's base it stays vertical.
#include "geometry/pad_sections.h"

#include <cmath>
#include <string>

#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"
#include "geometry/foundation_pads.h"
#include "geometry/link1_common.h"
#include "geometry/three_centred_sections.h"
#include "geometry/three_centred_tables.h"

namespace korva::link1 {

namespace {

using fmt::F;
using fmt::I;
using fmt::X;

// The pad face's offset at depth H below its top TOP on cantilever L;
// false (message) when the depth lies below the face's last segment.
bool padOffset(Work& w, int32_t L, float ELEV, int32_t face, float TOP, float H, float& x) {
  const float HV = face == 1 ? w.pads.HVUS : w.pads.HVDS;
  const float OFF = face == 1 ? w.pads.OFFUS : w.pads.OFFDS;
  const int32_t n = face == 1 ? w.pads.NSEGUS : w.pads.NSEGDS;
  const float d = TOP - w.threeCentred.CBELEV(L) - HV;
  if (d <= 0.0f) {
    x = OFF;
    return true;
  }
  const float D = std::fmin(H, d);
  for (int32_t j = 1; j <= n; ++j) {
    if (w.pads.PADDES(j, 2, face) < D) continue;
    x = j == 1 ? OFF + D * w.pads.PADDES(1, 3, face)
               : w.pads.PADDES(j - 1, 1, face) + (D - w.pads.PADDES(j - 1, 2, face)) * w.pads.PADDES(j, 3, face);
    return true;
  }
  w.lines.ELEV = ELEV;
  blankLines(3);
  printLine(X(5) +
            "NO DEPTH OR Y-COORDINATE COULD BE FOUND IN THE PADDES TABLE WHICH WAS GREATER THAN THE GIVEN DEPTH " +
            F(D, 8, 2) + "FOR CANTILEVER" + I(L, 3));
  printLine(X(5) + " AT ELEVATION" + F(ELEV, 8, 2) + (face == 1 ? " ON THE UPSTREAM FACE" : " ON THE DOWNSTREAM FACE"));
  return false;
}

}  // namespace

void DI0163(Work& w, int32_t L, float ELEV, float& ANGLE, float& T, float& USP, float& BETA) {
  const int32_t entrySwitch = KI;
  auto leave = [&](int32_t status) {
    KI = entrySwitch;
    rcb.status = status;
  };
  float HUS = -1.0f, HDS = -1.0f, TOPUS = 0.0f, TOPDS = 0.0f;
  if (rcb.mio(30) != 0) {
    int32_t k = 0;
    for (int32_t i = 1; i <= w.arches.NELEV && k == 0; ++i)
      if (w.arches.ELEVS(i) == w.threeCentred.CBELEV(L)) k = i;
    if (k == 0) {
      blankLines(2);
      printLine(X(5) + "THE BASE ELEVATION OF CANTILEVER" + I(L, 3) +
                " COULD NOT BE FOUND IN THE ELEVATION TABLE. THIS PROBLEM OCCURRED IN SR. 1-63.");
      return leave(1);
    }
    const int32_t side = L >= 20 ? 1 : 2;
    TOPUS = w.pads.TOPEL(k, 1, side);
    TOPDS = w.pads.TOPEL(k, 2, side);
    HUS = TOPUS - ELEV;
    HDS = TOPDS - ELEV;
  }
  // Upstream face: the plain section at the pad's top, the pad's offset
  // added; above the pad the plain section here.
  float XUS = 0.0f, XDS = 0.0f;
  if (HUS >= 0.0f && !padOffset(w, L, ELEV, 1, TOPUS, HUS, XUS)) return leave(1);
  float phi = 0.0f, T1 = 0.0f, U1 = 0.0f, b = 0.0f;
  const float atUS = HUS >= 0.0f ? TOPUS : ELEV;
  DI0166(w, L, atUS, phi, T1, U1, b);
  if (rcb.status != 0) return leave(1);
  const float uspOut = HUS >= 0.0f ? U1 + XUS : U1;
  USP = uspOut;

  // Downstream face, the same.
  if (HDS >= 0.0f && !padOffset(w, L, ELEV, 2, TOPDS, HDS, XDS)) return leave(1);
  float phi2 = 0.0f, T2 = 0.0f, U2 = 0.0f, beta = 0.0f;
  const float atDS = HDS >= 0.0f ? TOPDS : ELEV;
  DI0166(w, L, atDS, phi2, T2, U2, beta);
  if (rcb.status != 0) return leave(1);
  const float DSP = HDS >= 0.0f ? T2 - U2 + XDS : T2 - U2;

  ANGLE = phi;
  T = uspOut + DSP;
  BETA = beta;
  w.lines.ELEV = ELEV;
  if (rcb.mio(28) != 0) {
    DPAGE(5);
    blankLines(2);
    printLine(" PRINT FROM 1-63 FOR CANTILEVER" + I(L, 3) + " DETAILS AT THE TOP OF THE PAD (" + F(atUS, 8, 2) +
              ") U.S.FACE  USP=" + F(U1, 9, 4) + "DSP=" + F(T1 - U1, 9, 4) + " (EXCLUDING PAD)");
    printLine(X(35) + "DETAILS AT THE TOP OF THE PAD (" + F(atDS, 8, 2) + ") D.S.FACE  USP=" + F(U2, 9, 4) +
              "DSP=" + F(T2 - U2, 9, 4) + " (EXCLUDING PAD)");
    printLine(" AT THE ELEVATION FOR WHICH PROPERTIES WERE REQUESTED (" + F(ELEV, 8, 2) + ") USP=" + F(USP, 9, 4) +
              "DSP=" + F(DSP, 9, 4) + "THICKNESS=" + F(T, 9, 4) + " (INCL. PAD)");
  }
  leave(0);
}

}  // namespace korva::link1
