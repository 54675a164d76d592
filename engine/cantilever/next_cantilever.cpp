// DC0307 ("S.R. 3-7"): the next cantilever from the geometry tape. It
// checks the cantilever against what link 3's tables hold and what its
// later steps divide by, reads the CANTILEVER WIDTH CARD under concentrated
// unit loading, places the reservoir surface, the grout, the tail water
// and the ice among the cantilever's arch elevations, counts the
// elevations above each, lists the cantilever's properties and decides
// whether it is worked with adjustment, without, or left out.
#include <cmath>
#include <string>

#include "cantilever/link3_common.h"
#include "cantilever/link3_listing.h"
#include "cantilever/link3_steps.h"
#include "common/card_unit.h"
#include "common/clocks.h"
#include "common/crack_sections.h"
#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"
#include "tapes/geometry_tape.h"

namespace korva::link3 {

using fmt::E;
using fmt::F;
using fmt::I;
using fmt::X;

namespace {

void tapeFault(TapeStatus s, const std::string& record) {
  DPAGE(4);
  blankLines(1);
  if (s == TapeStatus::Missing) {
    printLine(" THE GEOMETRY TAPE ENDS WHERE THE " + record + " SHOULD STAND.");
  } else {
    printLine(" THE " + record + " ON THE GEOMETRY TAPE IS SHORT.");
  }
  printLine(" THE CANTILEVERS CANNOT BE WORKED AND THE PROBLEM IS ABANDONED.");
  rcb.reason = 32;
  rcb.status = 4;
}

// The cantilever cannot be worked: fault names what is wrong at the
// elevation (or, with no elevation, for the whole cantilever).
void beyondLimits(int32_t number, const std::string& fault, float elevation = NAN) {
  cantileverNotWorked(number, fault, elevation);
  rcb.status = 4;
}

bool positive(float v) { return v > 0.0f; }

// Values the later steps divide by, at every section point and elevation.
bool geometryFits(const gtape::CantileverHeader& h, const gtape::CantileverData& d) {
  const int M = h.NSEC;
  if (!positive(rcb.ec)) {
    beyondLimits(h.number, "THE MODULUS OF ELASTICITY OF THE CONCRETE IS NOT POSITIVE.");
    return false;
  }
  for (int p = 1; p <= 2 * M - 1; ++p) {
    const int i = (p + 1) / 2;
    const float elevation = p % 2 == 1 ? d.ELEVT(i) : d.ELEVT(i) + d.DZO2(i + 1);
    if (!positive(d.AREA(p))) {
      beyondLimits(h.number, "THE AREA IS NOT POSITIVE.", elevation);
      return false;
    }
    if (!positive(d.CT(p) - d.ZLG(p))) {
      beyondLimits(h.number, "THE CENTROID DOES NOT LIE INSIDE THE THICKNESS.", elevation);
      return false;
    }
  }
  for (int i = 1; i <= M; ++i) {
    if (!positive(d.ZI(i))) {
      beyondLimits(h.number, "THE MOMENT OF INERTIA IS NOT POSITIVE.", d.ELEVT(i));
      return false;
    }
    if (i >= 2 && !positive(d.DZO2(i))) {
      beyondLimits(h.number, "THE INTERVAL BELOW THIS ELEVATION IS NOT POSITIVE.", d.ELEVT(i));
      return false;
    }
  }
  return true;
}

void store(Cantilever& cant, const gtape::CantileverData& d) {
  const int M = cant.M;
  cant.CT = Points{};
  cant.USP = Points{};
  cant.PHI = Points{};
  cant.A = Points{};
  cant.ZLG = Points{};
  for (int p = 1; p <= 2 * M - 1; ++p) {
    cant.CT(p) = d.CT(p);
    cant.USP(p) = d.USP(p);
    cant.PHI(p) = d.PHI(p);
    cant.A(p) = d.AREA(p);
    cant.ZLG(p) = d.ZLG(p);
  }
  for (Elevations* e : {&cant.BETA, &cant.ELEV, &cant.ZI, &cant.RERX, &cant.RORX, &cant.DZO2, &cant.RDRX, &cant.TRE})
    *e = Elevations{};
  cant.INDIC.fill(0);
  for (int i = 1; i <= M; ++i) {
    cant.BETA(i) = d.BETA(i);
    cant.ELEV(i) = d.ELEVT(i);
    cant.ZI(i) = d.ZI(i);
    cant.RERX(i) = d.RERAX(i);
    cant.RORX(i) = d.RORAX(i);
    cant.DZO2(i) = d.DZO2(i);
    cant.RDRX(i) = d.RDRAX(i);
    cant.INDIC(i) = d.IPARCH(i);
    cant.TRE(i) = d.TRE(i);
  }
}

// The width card; false (status 4, message) when it is not the card of
// this cantilever or its width is not above zero or beyond any dam.
bool readWidthCard(Cantilever& cant) {
  CardUnit& cards = units::cards(rdb.cardUnit);
  Card card = cards.read();
  if (endOfProblemCards(card)) cards.backspace();
  const int32_t format = readIntOr(card, 1, 2, -1);
  const int32_t number = readIntOr(card, 11, 2, -1);
  if (format != 20) {
    printLine("1");
    printLine(X(10) + "THE FORMAT NO. READ FROM THE CANTILEVER WIDTH CARD IN S.R. 3-7 IS NOT CORRECT.");
    printLine(X(10) + "THE FORMAT NO. SHOULD BE 20" + I(format, 4) + " WAS READ.");
    rcb.status = 4;
    return false;
  }
  if (number != cant.number) {
    printLine("1");
    printLine(X(10) + "THE CANTILEVER NO. READ FROM THE CANTILEVER WIDTH CARD IN S.R. 3-7 IS NOT CORRECT.");
    printLine(X(10) + "CANTILEVER NO." + I(cant.number, 3) + " WAS EXPECTED.  CANTILEVER NO." + I(number, 3) +
              " WAS READ.");
    rcb.status = 4;
    return false;
  }
  cant.width = readReal(card, 13, 12, 4);
  // The cantilever's unit-load deflections are divided by its width: a
  // width that is not above zero to the four decimals of its field (blank,
  // zero, negative, or too small to be listed) is refused on its card.
  if (!(cant.width >= 0.00005f)) {
    const std::string given = punched(card, 13, 12);
    beyondLimits(cant.number, "THE EFFECTIVE WIDTH ON ITS CANTILEVER WIDTH CARD (CARD NO." + I(card.number, 5) +
                                  "), " + (given.empty() ? std::string("BLANK") : given) + ", IS NOT ABOVE ZERO.");
    return false;
  }
  // A width the listing cannot show is no width of a cantilever.
  if (!fitsListingField(cant.width, 12, 4)) {
    beyondLimits(cant.number, "THE EFFECTIVE WIDTH ON ITS CANTILEVER WIDTH CARD (CARD NO." + I(card.number, 5) +
                                  "), " + punched(card, 13, 12) + ", IS BEYOND THE RANGE OF ANY DAM.");
    return false;
  }
  DPAGE(3);
  blankLines(2);
  printLine(X(10) + "THE EFFECTIVE WIDTH FOR CANTILEVER" + I(cant.number, 3) + " IS" + F(cant.width, 12, 4) + " FEET.");
  return true;
}

void tableTooLong(const Cantilever& cant) {
  printLine("1");
  printLine(
      " THE TABLE LOOK-UP SUBROUTINE CAN PROCESS ONLY TABLES WITH LESS THAN, OR EQUAL TO 50 ENTRIES, AN ATTEMPT HAS "
      "BEEN MADE TO PROCESS");
  printLine(" A TABLE WITH" + I(cant.M, 4) + " ENTRIES");
  rcb.status = 4;
}

// Elevations above a surface: M - K when it stands at an elevation, M - K + 1
// when between two or below the base. -1 when above the top (status 3 of
// the look-up), -2 when the table is too long.
int32_t countAbove(const Cantilever& cant, float surface) {
  int32_t K = 0;
  DC0329(cant.ELEV.data(), cant.M, surface, K);
  switch (rcb.status) {
    case 1: return cant.M - K;
    case 2: return cant.M - K + 1;
    case 3: return -1;
    default: return -2;
  }
}

// Settles the grout elevation on an arch elevation; the index of the
// grouted top (0 when the grout is at or below the base), or -1 after a
// refusal (status 4).
int32_t settleGrout(const Cantilever& cant) {
  const int M = cant.M;
  for (;;) {
    if (cant.ELEV(1) >= GRTEL) return 0;
    int32_t K = 0;
    DC0329(cant.ELEV.data(), M, GRTEL, K);
    switch (rcb.status) {
      case 1: return K;
      case 2: {
        blankLines(3);
        printLine(X(25) + "THE GROUT ELEVATION (" + F(GRTEL, 10, 4) + ") WAS NOT DEFINED AT AN ARCH ELEVATION.");
        float target = 0.0f;
        if (std::fabs(GRTEL - cant.ELEV(K)) <= 0.5f) {
          target = cant.ELEV(K);
        } else if (K > 1 && std::fabs(GRTEL - cant.ELEV(K - 1)) <= 0.5f) {
          target = cant.ELEV(K - 1);
        } else {
          blankLines(3);
          printLine(
              X(13) +
              "SINCE THE GROUT ELEVATION IS NOT WITHIN 0.5 FOOT OF THE NEAREST ARCH THIS RUN WILL BE TERMINATED.");
          rcb.status = 4;
          return -1;
        }
        blankLines(3);
        printLine(X(7) + "SINCE THE GROUT ELEVATION IS WITHIN 0.5 FOOT OF" +
                  " AN ARCH ELEVATION IT IS BEING REDEFINED TO THAT ELEVATION.");
        GRTEL = target;
        break;
      }
      case 3:
        blankLines(3);
        printLine(X(2) + "THE GROUT ELEVATION (" + E(GRTEL, 10, 3) +
                  ") HAS BEEN DEFINED TO BE OVER THE TOP OF THE DAM.  IT WILL BE REDEFINED TO THE TOP OF THE DAM.");
        GRTEL = cant.ELEV(M);
        break;
      default: tableTooLong(cant); return -1;
    }
  }
}

void propertiesListing(const Work& w) {
  const int M = w.cant.M;
  DPAGE(2 * M + 18);
  printLine(X(31) + "GEOMETRIC AND ABUTMENT PROPERTIES FOR CANTILEVER NUMBER " + I(w.cant.number, 2));
  blankLines(2);
  printLine(w.cant.IADJ == 0 ? " THIS CANTILEVER WILL NOT BE ADJUSTED" : " THIS CANTILEVER WILL BE ADJUSTED");
  blankLines(1);
  if (w.cant.IBASED == 0) printLine(" THIS CANTILEVER IS NOT BASED ON AN ARCH");
  printLine(X(51) + "ABUTMENT CONSTANTS");
  printLine(X(33) + "DELTA" + X(11) + "GAMA CIRCLE" + X(11) + "GAMA" + X(16) + "ALFA" + X(16) + "ALFA 2");
  std::string constants = X(23);
  for (int c = 1; c <= 5; ++c) {
    const float v =
        w.cant.number < 20 ? w.prob.CABUTR(5 * (w.cant.rightCount - 1) + c) : w.prob.CABUTL(5 * (w.cant.leftCount - 1) + c);
    constants += E(v, 19, 7);
  }
  printLine(constants);
  blankLines(3);
  printLine(X(1) + "ELEVATION" + X(4) + "US PROJ" + X(3) + "THICKNESS" + X(2) + "ANGLEBETA," + X(4) + "PHI" + X(6) +
            "AREA" + X(6) + "LG" + X(9) + "I" + X(6) + "RE/RAXIS" + X(3) + "RO/RAXIS");
  for (int i = 1; i <= M; ++i) {
    const int p = 2 * i - 1;
    printLine(X(1) + F(w.cant.ELEV(i), 7, 1) + I(w.cant.INDIC(i), 3) + F(w.cant.USP(p), 10, 5) + X(1) + F(w.cant.CT(p), 10, 5) +
              X(1) + F(w.cant.BETA(i), 8, 4) + X(2) + F(w.cant.PHI(p), 8, 4) + F(w.cant.A(p), 11, 5) + F(w.cant.ZLG(p), 9, 4) +
              F(w.cant.ZI(i), 12, 3) + F(w.cant.RERX(i), 11, 7) + F(w.cant.RORX(i), 11, 7));
    if (i < M) {
      printLine(X(1) + F(w.cant.ELEV(i) + w.cant.DZO2(i + 1), 7, 1) + X(3) + F(w.cant.USP(p + 1), 10, 5) + X(1) +
                F(w.cant.CT(p + 1), 10, 5) + X(11) + F(w.cant.PHI(p + 1), 8, 4) + F(w.cant.A(p + 1), 11, 5) +
                F(w.cant.ZLG(p + 1), 9, 4));
    }
  }
  if (IPRTC3(6) == 2) {
    blankLines(3);
    printLine(" M=" + I(w.cant.M, 3) + " N=" + I(w.cant.N, 3) + " NAUG=" + I(w.cant.NAUG, 3) + " MREAL=" + I(w.cant.MREAL, 3) +
              " NREAL=" + I(w.cant.NREAL, 3) + " NAUGRE=" + I(w.cant.NAUGRE, 3) + " NAWS=" + I(w.cant.NAWS, 3) +
              " NATWS=" + I(w.cant.NATWS, 3) + " NAICE=" + I(w.cant.NAICE, 3));
  }
}

// The radii of the cantilever's faces and axis at its arch elevations, kept
// for link 10's cracking in every pass, cracked sections or not.
void faceRadii(const Cantilever& cant, CrackSectionTables& crackSections) {
  const int n = cant.number;
  for (int k = 1; k <= cant.M; ++k) {
    crackSections.DE(n, k) = cant.TRE(k);
    crackSections.DD(n, k) = crackSections.DE(n, k) - cant.CT(2 * k - 1);
    crackSections.DAXIS(n, k) = crackSections.DE(n, k) - cant.USP(2 * k - 1);
  }
}

// The words of the cantilever's header record that the link keeps.
void takeHeaderWords(Work& w, const gtape::CantileverHeader& h) {
  w.cant.number = h.number;
  w.cant.M = h.NSEC;
  w.cant.IBASED = h.IBASED;
  w.cant.IADJ = h.IADJ;
  w.cant.WSUSP = h.WSUSP;
  w.cant.DSPTWS = h.TWDSP;
}

}  // namespace

void DC0307(Work& w, CrackSectionTables& crackSections) {
  Tape& geo = units::tape(w.prob.inputTape);
  gtape::CantileverHeader h;
  if (TapeStatus s = gtape::readCantileverHeader(geo, h); s != TapeStatus::Ok) {
    tapeFault(s, "NEXT CANTILEVER HEADER RECORD");
    return;
  }
  if (h.isEnd()) {
    takeHeaderWords(w, h);
    rcb.status = 3;
    return;
  }

  // Counts the tables hold, before anything of the cantilever is kept.
  if (h.number < 1 || h.number > kMaxCantileverNumber) {
    beyondLimits(h.number, "ITS NUMBER IS OUTSIDE 1 TO 33.");
    return;
  }
  if (h.NSEC < 1 || h.NSEC > kMaxElevations) {
    beyondLimits(h.number, "IT HAS" + I(h.NSEC, 4) + " ARCH ELEVATIONS; THE TABLES HOLD 1 TO 17.");
    return;
  }
  const bool left = h.number >= 20;
  if ((left && w.cant.leftCount + 1 > kMaxLeftGroups) || (!left && w.cant.rightCount + 1 > kMaxRightGroups)) {
    beyondLimits(h.number, left ? "MORE THAN 12 LEFT CANTILEVERS TAKE FOUNDATION CONSTANTS."
                                : "MORE THAN 11 RIGHT CANTILEVERS TAKE FOUNDATION CONSTANTS.");
    return;
  }
  gtape::CantileverData d;
  if (TapeStatus s = gtape::readCantileverData(geo, h, d); s != TapeStatus::Ok) {
    tapeFault(s, "CANTILEVER DATA RECORD");
    return;
  }
  if (!geometryFits(h, d)) return;

  takeHeaderWords(w, h);
  const int M = w.cant.M;
  w.cant.NPT = 2 * M - 1;
  w.cant.N = M - 1;
  if (!left) {
    w.cant.sideSign = -1.0f;
    w.cant.rightCount += 1;
  } else {
    w.cant.leftCount += 1;
    w.cant.sideSign = IPRTC3(53) != 0 ? -1.0f : 1.0f;
  }
  store(w.cant, d);

  if (IPRTC3(53) != 0 && !readWidthCard(w.cant)) return;

  w.cant.MREAL = M;
  for (int i = 1; i <= M; ++i)
    if (w.cant.INDIC(i) != 0) w.cant.MREAL -= 1;
  w.cant.NREAL = w.cant.MREAL - 1;

  // The reservoir surface.
  w.cant.NAWS = countAbove(w.cant, WSEL);
  if (w.cant.NAWS == -1) {
    w.cant.NAWS = 1;
    const float over = WSEL - w.cant.ELEV(M);
    blankLines(3);
    printLine(X(1) + "A WATER SURFACE HAS BEEN INDICATED (" + F(WSEL, 7, 1) + " WHICH IS " + F(over, 5, 1) +
              " FEET ABOVE THE TOP OF THE DAM.");
    blankLines(4);
    if (over >= 50.0f) {
      blankLines(3);
      printLine(X(1) +
                "IT DOES NOT SEEM REASONABLE TO ALLOW OVER 50 FEET OF WATER TO GO OVER THE DAM, SO CHECK YOUR INPUT.");
      blankLines(3);
      rcb.status = 4;
      return;
    }
  } else if (w.cant.NAWS == -2) {
    tableTooLong(w.cant);
    return;
  }

  // The grout, and the elevations above it.
  const int32_t K = settleGrout(w.cant);
  if (K < 0) return;
  w.cant.NAUG = M - K;
  w.cant.NAUGRE = w.cant.NAUG;
  if (w.cant.NAUG != 0) {
    for (int i = K + 1; i <= M; ++i)
      if (w.cant.INDIC(i) != 0) w.cant.NAUGRE -= 1;
  }
  if (w.cant.loadPoints() > kMaxLoadPoints) {
    beyondLimits(w.cant.number, "IT HAS" + I(w.cant.loadPoints(), 4) + " LOAD POINTS BELOW THE GROUT; THE TABLES HOLD 13.");
    return;
  }

  if (w.cst.additionalLoads != 0) {
    if (w.prob.ITAIL != 0) {
      const int32_t n = countAbove(w.cant, w.prob.TWELEV);
      if (n == -1) {
        printLine("1");
        printLine(X(10) + "THE TAIWATER ELEVATION (" + E(w.prob.TWELEV, 10, 3) + ") HAS BEEN DE" +
                  "FINED TO BE OVER THE TOP OF THE DAM.");
        printLine("FOR THIS REASON THIS RUN WILL BE TERMINATED.");
        rcb.status = 4;
        return;
      }
      if (n == -2) {
        tableTooLong(w.cant);
        return;
      }
      w.cant.NATWS = n;
    }
    if (w.prob.ICE != 0) {
      const int32_t n = countAbove(w.cant, w.cst.iceElevation);
      if (n == -1) {
        printLine("1");
        printLine(X(10) + "THE ELEVATION OF THE ICE LOADING (" + E(w.cst.iceElevation, 10, 3) +
                  ") HAS BEEN DEFINED TO BE OVER THE TOP OF THE DAM.");
        printLine(X(10) + "FOR THIS REASON THIS RUN IS BEING TERMINATED.");
        rcb.status = 4;
        return;
      }
      if (n == -2) {
        tableTooLong(w.cant);
        return;
      }
      w.cant.NAICE = n;
    }
  }

  w.cant.RELEV = Elevations{};
  int r = 0;
  for (int i = 1; i <= M; ++i)
    if (w.cant.INDIC(i) == 0) w.cant.RELEV(++r) = w.cant.ELEV(i);

  DPAGE(-1);
  if (IPRTC3(6) != 0) propertiesListing(w);
  faceRadii(w.cant, crackSections);
  if (IPRTC3(44) != 0) {
    DC0333(w);
    if (rcb.status != 0) {
      printLine(" THIS PROBLEM OCCURRED IN SR3-7");
      rcb.status = 4;
      return;
    }
  }

  if (w.cant.ELEV(1) >= TOFCON) {
    rcb.status = 2;
    DPAGE(7);
    blankLines(5);
    printLine(X(1) + "THE BASE OF CANTILEVER" + I(w.cant.number, 2) +
              " IS AT, OR ABOVE THE TOP OF CONCRETE FOR THIS ANALYSIS- THEREFORE THIS CANTILEVER WILL BE");
    printLine(" OMITTED FROM THIS ANALYSIS");
    return;
  }
  if (w.cant.ELEV(1) >= GRTEL) {
    DPAGE(7);
    blankLines(4);
    printLine(X(1) + " THE BASE OF CANTILEVER" + I(w.cant.number, 3) +
              " IS AT, OR ABOVE THE TOP OF THE GROUT FOR THIS ANALYSIS- THEREFORE THIS CANTILEVER WILL BE");
    printLine(" CONSIDERED TO BE UNADJUSTED");
    w.cant.IADJ = 0;
  }
  rcb.status = 1;
}

}  // namespace korva::link3
