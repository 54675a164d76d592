// The cracked sections of a cantilever in the automatic cracking mode:
// DC0333 ("SR3-33") sets the full-depth (F) and part-depth (P) section
// properties from the uncracked ones, reads the cantilever's CRACK DATA
// CARDs with DC0341 and, when a crack was read, removes the cracked strips
// from the sections with DC0342. The section is the horizontal cut of a
// cantilever with radial sides: its width grows linearly from zero at the
// distance TRE behind the upstream face, and is 1 at the reference line.
#include <cmath>
#include <string>

#include "cantilever/link3_common.h"
#include "cantilever/link3_steps.h"
#include "common/card_unit.h"
#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"

namespace korva::link3 {

using fmt::F;
using fmt::I;
using fmt::X;

namespace {

const char* const kFaceWord[2] = {"  UP", "DOWN"};

void sectionFault(CrackedSections& crack, float elevation, const char* text) {
  crack.faultAt = elevation;
  crack.fault = text;
}

// The block of the cracks read, face by face.
void crackListing(const Work& w, const FArray<int32_t, 2>& NA, int32_t ncrack) {
  const int M = w.cant.M;
  DPAGE(ncrack == 0 ? 6 : ncrack + 12);
  blankLines(2);
  printLine(X(46) + "CRACKING DATA FOR CANTILEVER" + I(w.cant.number, 3));
  if (IPRTC3(2) > 0) {
    blankLines(2);
    printLine(X(38) + "(UPLIFT HAS BEEN ELIMINATED FROM THE CRACKS)");
  } else if (IPRTC3(2) == 0) {
    blankLines(2);
    printLine(X(48) + "(UPLIFT IS IN THE CRACKS)");
  }
  if (ncrack == 0) {
    blankLines(2);
    printLine(X(45) + "THIS CANTILEVER IS NOT CRACKED");
    return;
  }
  for (int j = 1; j <= 2; ++j) {
    blankLines(2);
    if (NA(j) == 0) {
      printLine(X(45) + kFaceWord[j - 1] + "STREAM FACE IS NOT CRACKED");
      continue;
    }
    printLine(X(51) + kFaceWord[j - 1] + "STREAM CRACKS");
    blankLines(1);
    printLine(X(46) + "CRACK" + X(6) + "ORIGINAL" + X(5) + "CRACKED" + X(4) + "PERCENT");
    printLine(X(31) + "ELEVATION" + X(6) + "DEPTH" + X(5) + "THICKNESS" + X(4) + "THICKNESS" + X(3) + "CRACKED");
    for (int k = 1; k <= M; ++k) {
      const float c = w.crack.CD(k, j);
      if (c == 0.0f) continue;
      const float T = w.cant.CT(2 * k - 1);
      printLine(X(31) + F(w.cant.ELEV(k), 8, 2) + F(c, 13, 4) + F(T, 13, 4) + F(T - c, 13, 4) +
                F((1.0f - (T - c) / T) * 100.0f, 10, 2));
    }
  }
}

void notFound(const std::string& text) {
  blankLines(2);
  printLine(X(10) + text);
}

// The property table of the cracked cantilever.
void propertyTable(const Work& w, float percent) {
  const int M = w.cant.M;
  DPAGE(M + 7);
  blankLines(3);
  printLine(X(26) + "GEOMETRIC PROPERTIES FOR CANTILEVER" + I(w.cant.number, 3) + " MODIFIED TO REFLECT CRACKING");
  blankLines(1);
  printLine(X(11) + "PROPERTIES MODIFIED USING THE FULL DEPTH OF CRACK" + X(9) + "PROPERTIES MODIFIED USING ONLY" +
            F(percent, 3, 0) + " PERCENT OF THE DEPTH OF CRACK");
  printLine(X(1) + "ELEVATION" + X(7) + "T" + X(11) + "USP" + X(10) + "LG" + X(13) + "I" + X(12) + "T" + X(11) + "USP" +
            X(14) + "LG" + X(13) + "I" + X(12) + "A");
  for (int k = 1; k <= M; ++k) {
    const int p = 2 * k - 1;
    printLine(X(1) + F(w.cant.ELEV(k), 8, 2) + F(w.crack.FT(p), 13, 4) + F(w.crack.FUSP(p), 13, 4) +
              F(w.crack.FZLG(p), 13, 4) + F(w.crack.FZI(k), 14, 1) + F(w.crack.PT(p), 13, 4) +
              F(w.crack.PUSP(p), 13, 4) + F(w.crack.PZLG(p), 13, 4) + F(w.crack.PZI(k), 14, 1) +
              F(w.crack.FA(p), 13, 4));
  }
}

}  // namespace

void DC0341(Work& w, int32_t& NCRACK) {
  const int M = w.cant.M;
  FArray<int32_t, 2> NA;
  for (int k = 1; k <= M; ++k) {
    for (int j = 1; j <= 2; ++j) {
      w.crack.CD(k, j) = 0.0f;
      w.crack.CS(k, j) = 0.0f;
    }
  }
  CardUnit& cards = units::cards(rdb.crackCardUnit);
  for (;;) {
    const Card card = cards.read();
    if (card.endOfCopy) break;
    if (readIntOr(card, 1, 2, -1) != 19 || readIntOr(card, 9, 2, -1) != w.cant.number) break;
    const float elevation = readReal(card, 11, 10, 4);
    const float up = readReal(card, 21, 10, 4);
    const float down = readReal(card, 31, 10, 4);
    const float upStress = readReal(card, 41, 10, 4);
    const float downStress = readReal(card, 51, 10, 4);
    int32_t K = 0;
    DC0329(w.cant.ELEV.data(), M, elevation, K);
    if (rcb.status != 1) {
      blankLines(2);
      printLine(" A CRACK DATA CARD, WITH AN ELEVATION OF," + F(elevation, 8, 2) +
                " HAS BEEN READ, THIS ELEVATION IS NOT ON THE LIST OF ARCH ELEVATIONS");
      rcb.status = 1;
      return;
    }
    w.crack.CD(K, 1) = up;
    w.crack.CD(K, 2) = down;
    w.crack.CS(K, 1) = upStress;
    w.crack.CS(K, 2) = downStress;
    if (up != 0.0f) NA(1) += 1;
    if (down != 0.0f) NA(2) += 1;
  }
  // The card that ended the group belongs to the next cantilever.
  cards.backspace();
  NCRACK = NA(1) + NA(2);
  crackListing(w, NA, NCRACK);
  rcb.status = 0;
}

void DC0342(Work& w) {
  const int M = w.cant.M;
  if (IPRTC3(52) == 0) IPRTC3(52) = 5;
  const int32_t d = IPRTC3(52);
  const float q = 1.0f - static_cast<float>(d) / 10.0f;
  const float percent = 100.0f - 10.0f * static_cast<float>(d);
  // The crack-zone factor and the neighbour flag of the last real arch
  // elevation worked, for the pseudo elevations after it.
  float g = 1.0f;
  bool neighbour = false;
  w.crack.faultAt = NAN;

  for (int k = 1; k <= M; ++k) {
    for (int j = 1; j <= 2; ++j) {
      if (w.crack.CD(k, j) == 0.0f) continue;
      const int p = 2 * k - 1;
      const float c = w.crack.CD(k, j);
      const float cp = c * q;
      // A section cracked on both faces: the downstream crack comes off
      // the section the upstream crack left.
      const bool upstreamToo = j == 2 && w.crack.CD(k, 1) != 0.0f;
      const float cu = upstreamToo ? w.crack.CD(k, 1) : 0.0f;
      w.crack.FT(p) = (upstreamToo ? w.crack.FT(p) : w.cant.CT(p)) - c;
      w.crack.PT(p) = (upstreamToo ? w.crack.PT(p) : w.cant.CT(p)) - cp;
      // A crack through the whole section leaves nothing to divide by.
      if (!(w.crack.FT(p) > 0.0f) || !(w.crack.PT(p) > 0.0f)) {
        sectionFault(w.crack, w.cant.ELEV(k), "THE CRACKS LEAVE NO THICKNESS OF THE SECTION.");
        return;
      }
      float uF = w.cant.USP(p) - cu, uP = w.cant.USP(p) - cu * q;
      float tF = w.cant.TRE(k) - cu, tP = w.cant.TRE(k) - cu * q;

      if (w.cant.INDIC(k) == 0) {
        neighbour = false;
        const float r = (w.cant.CT(p) - w.crack.FT(p)) / w.cant.CT(p);
        // The first real arch elevation above; the pseudo elevations on the
        // way take depths on the line between the two cracks.
        int e = k + 1;
        while (e <= M && w.cant.INDIC(e) != 0) ++e;
        if (e > M) {
          if (k + 1 <= M) {
            if (k == 1) {
              notFound("UNABLE TO FIND THE REAL ARCH ELEVATION ABOVE THEPSEUDO ELEVATION.");
              printLine(X(10) + " CRACK IS AT THE BASE ELEVATION. THE PSEUDEVATION IN QUESTION IS " +
                        F(w.cant.ELEV(k + 1), 8, 2));
            } else {
              notFound("UNABLE TO FIND THE REAL ARCH ELEVATION ABOVE THE PPSEUDO ELEVATION.");
              printLine(X(10) + "THE PSEUDO ELEVATION IN QUESTION IS " + F(w.cant.ELEV(k + 1), 8, 2));
            }
          } else {
            notFound(k == 1 ? std::string("COULD NOT FIND THE FIRST REAL ARCH ELEVATION ABOVETHE BASE ELEVATION")
                            : "COULD NOT FIND THE FIRST REAL ARCH ELEVATION ABOVEELEVATION " + F(w.cant.ELEV(k), 8, 2));
            blankLines(2);
          }
          return;
        }
        const float span = w.cant.ELEV(e) - w.cant.ELEV(k);
        for (int m = k + 1; m < e; ++m) {
          w.crack.CD(m, j) = w.crack.CD(k, j) * (w.cant.ELEV(e) - w.cant.ELEV(m)) / span;
          if (w.crack.CD(e, j) != 0.0f) {
            neighbour = true;
            w.crack.CD(m, j) = w.crack.CD(m, j) + w.crack.CD(e, j) * (w.cant.ELEV(m) - w.cant.ELEV(k)) / span;
          }
        }
        if (w.crack.CD(e, j) != 0.0f) neighbour = true;
        const float Hu = span;
        const float t = std::tan(1.1f - 0.5f * r);
        if (k == 1) {
          g = (w.cant.CT(p) - w.crack.FT(p)) * t / Hu;
        } else {
          int b = k - 1;
          while (b >= 1 && w.cant.INDIC(b) != 0) --b;
          if (b < 1) {
            notFound("COULD NOT FIND THE FIRST REAL ARCH ELEVATION BELOWELEVATION " + F(w.cant.ELEV(k), 8, 2));
            blankLines(2);
            return;
          }
          const float Hd = w.cant.ELEV(k) - w.cant.ELEV(b);
          g = 2.0f * (w.cant.CT(p) - w.crack.FT(p)) * t / (Hd + Hu);
        }
        // The crack zone spreads the loss of the cracked strip over the
        // neighbouring intervals: at most the whole loss, never a section
        // weaker than the cracked section itself.
        if (g > 1.0f) g = 1.0f;
      }

      if (j == 1) {
        uF = w.cant.USP(p) - c;
        uP = w.cant.USP(p) - cp;
        tF = w.cant.TRE(k) - c;
        tP = w.cant.TRE(k) - cp;
      }
      w.crack.FUSP(p) = uF;
      w.crack.PUSP(p) = uP;
      const float aF = tF - w.crack.FT(p), aP = tP - w.crack.PT(p);
      const float bF = tF - uF, bP = tP - uP;
      const float wuF = tF / bF, wuP = tP / bP;
      const float wdF = aF / bF, wdP = aP / bP;
      const float sF = wuF + wdF, sP = wuP + wdP;
      w.crack.FA(p) = w.crack.FT(p) * sF * 0.5f;
      w.crack.PA(p) = w.crack.PT(p) * sP * 0.5f;
      if (neighbour) g = 1.0f;
      printLine(X(2) + F(w.cant.ELEV(k), 8, 2) + F(g, 8, 5) + F(w.crack.FA(p), 10, 4) + F(w.crack.PA(p), 10, 4) +
                F(c, 6, 2) + F(cp, 6, 2) + F(tF, 11, 4) + F(tP, 11, 4) + F(uF, 9, 4) + F(uP, 9, 4));
      printLine(X(2) + F(aF, 10, 4) + F(aP, 10, 4) + F(bF, 10, 4) + F(bP, 10, 4) + F(wuF, 7, 4) + F(wuP, 7, 4) +
                F(wdF, 7, 4) + F(wdP, 7, 4) + F(sF, 7, 4) + F(sP, 7, 4));

      const float FT = w.crack.FT(p), PT = w.crack.PT(p);
      w.crack.FZI(k) = (FT * FT * FT / 36.0f) * (wuF * wuF + 4.0f * wuF * wdF + wdF * wdF) / sF;
      w.crack.PZI(k) = (PT * PT * PT / 36.0f) * (wuP * wuP + 4.0f * wuP * wdP + wdP * wdP) / sP;
      w.crack.FA(p) = w.cant.A(p) - (w.cant.A(p) - w.crack.FA(p)) * g;
      w.crack.PZI(k) = w.cant.ZI(k) - (w.cant.ZI(k) - w.crack.PZI(k)) * g;
      w.crack.FZLG(p) = (FT / 3.0f) * (wuF + 2.0f * wdF) / sF;
      w.crack.PZLG(p) = (PT / 3.0f) * (wuP + 2.0f * wdP) / sP;
      // The unit loads divide by the areas and moments of inertia.
      if (!(w.crack.FA(p) > 0.0f) || !(w.crack.PA(p) > 0.0f)) {
        sectionFault(w.crack, w.cant.ELEV(k), "THE AREA OF THE CRACKED SECTION IS NOT POSITIVE.");
        return;
      }
      if (!(w.crack.FZI(k) > 0.0f) || !(w.crack.PZI(k) > 0.0f)) {
        sectionFault(w.crack, w.cant.ELEV(k), "THE MOMENT OF INERTIA OF THE CRACKED SECTION IS NOT POSITIVE.");
        return;
      }
    }
  }
  if (IPRTC3(47) != 0) propertyTable(w, percent);
}

void DC0333(Work& w) {
  const int M = w.cant.M;
  for (int p = 1; p <= 2 * M - 1; ++p) {
    w.crack.FT(p) = w.crack.PT(p) = w.cant.CT(p);
    w.crack.FUSP(p) = w.crack.PUSP(p) = w.cant.USP(p);
    w.crack.FZLG(p) = w.crack.PZLG(p) = w.cant.ZLG(p);
    w.crack.FA(p) = w.crack.PA(p) = w.cant.A(p);
  }
  for (int k = 1; k <= M; ++k) w.crack.FZI(k) = w.crack.PZI(k) = w.cant.ZI(k);
  // The face radii for the cracking of link 10 are kept by DC0307 for
  // every cantilever.

  int32_t ncrack = 0;
  DC0341(w, ncrack);
  if (rcb.status != 0) {
    blankLines(3);
    printLine(X(10) + "THIS PROBLEM OCCURRED WHILE PROCESSING SR3-33");
    rcb.status = 1;
    return;
  }
  if (ncrack != 0) DC0342(w);
  if (!std::isnan(w.crack.faultAt)) {
    blankLines(2);
    printLine(" CANTILEVER" + I(w.cant.number, 3) + " AT ELEVATION" + F(w.crack.faultAt, 9, 2) + ": " + w.crack.fault);
    blankLines(3);
    printLine(X(10) + "THIS PROBLEM OCCURRED WHILE PROCESSING SR3-33");
    w.crack.faultAt = NAN;
    rcb.status = 1;
    return;
  }
  if (w.cant.number == 20)
    for (int k = 1; k <= M; ++k) w.crack.PCTO(k) = w.prob.CTO(k);
  if (IPRTC3(2) == 0) {
    int32_t K = 0;
    DC0329(w.cant.ELEV.data(), M, WSEL, K);
    if (rcb.status == 1) w.cant.WSUSP = w.crack.FUSP(2 * K - 1);
  }
  rcb.status = 0;
}

}  // namespace korva::link3
