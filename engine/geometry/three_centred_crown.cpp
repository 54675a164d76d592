// Crown properties of the three-centred geometry (DC0151, "SR1-51"): the
// crown card 8-1 and the PCC angles of the 9-1 cards; the centres, radii and
// PCC angles at every arch elevation and at one intermediate elevation
// above each arch but the top one; the cantilever description, the
// reference-line constants and the base coordinates of the cantilevers.
#include <cmath>
#include <string>

#include "common/card.h"
#include "common/card_unit.h"
#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"
#include "geometry/foundation_pads.h"
#include "geometry/line_elements.h"
#include "geometry/geometry_utilities.h"
#include "geometry/link1_cards.h"
#include "geometry/link1_common.h"
#include "geometry/three_centred_sections.h"
#include "geometry/three_centred_stages.h"
#include "geometry/three_centred_tables.h"

namespace korva::link1 {

namespace {

using fmt::E;
using fmt::F;
using fmt::I;
using fmt::X;

// A message that starts a new page: the page-eject line, `blank` - 1 empty
// lines, then the text after `indent` blanks.
void pageMessage(int blank, int indent, const std::string& text) {
  printLine("1");
  for (int k = 1; k < blank; ++k) printLine("");
  printLine(X(indent) + text);
}

// The next card of the problem; the end of the problem's cards stays for
// the run driver and reads as a blank card.
Card nextCard() {
  CardUnit& deck = units::cards(units::kWorkingCopy);
  Card card = deck.read();
  if (endOfProblemCards(card)) {
    deck.backspace();
    return Card{};
  }
  return card;
}

bool readCrownCard(ThreeCentredTables& threeCentred) {
  const Card card = nextCard();
  const int32_t format = readIntOr(card, 1, 1, -1);
  const int32_t link = readIntOr(card, 5, 1, -1);
  if (format == 8) {
    CrownCard& c = threeCentred.card;
    c.mode = readInt(card, 10, 2);
    c.rightSwitch = readInt(card, 12, 2);
    c.topSwitch = readInt(card, 14, 2);
    c.constantLeft = readReal(card, 20, 6, 2);
    c.constantRight = readReal(card, 26, 6, 2);
    c.topLeft = readReal(card, 36, 10, 5);
    c.topRight = readReal(card, 46, 10, 5);
  }
  if (format != 8) {
    pageMessage(3, 30, "THE WRONG FORMAT CARD WAS READ (" + I(format, 1) + ") WHEN FORMAT 8 WAS EXPECTED IN SR1-51");
    return false;
  }
  if (link != rcb.link) {
    pageMessage(3, 24,
                "THE WRONG LINK NUMBER (" + I(link, 1) + ") WAS PUNCHED IN THE FORMAT 8 CARD- IT SHOULD HAVE BEEN-" +
                    I(rcb.link, 2));
    return false;
  }
  // The constant PCC angles as the messages of the crown name them: an
  // angle no arch can have is refused on the card.
  const CrownCard& c = threeCentred.card;
  return cardValueShown(c.constantLeft, 8, 3, card, 20, 6, "LEFT PCC ANGLE", "8-1") &&
         cardValueShown(c.constantRight, 8, 3, card, 26, 6, "RIGHT PCC ANGLE", "8-1");
}

// The 9-1 cards, one per arch from the lowest up.
bool readPccCards(Work& w) {
  for (int32_t k = 1; k <= w.arches.NELEV; ++k) {
    const Card card = nextCard();
    const int32_t format = readIntOr(card, 1, 1, -1);
    const int32_t link = readIntOr(card, 5, 1, -1);
    float elev = 0.0f;
    if (format == 9) {
      elev = readReal(card, 11, 10, 4);
      for (int c = 1; c <= 4; ++c) w.threeCentred.PHICCC(k, c) = readReal(card, 11 + 10 * c, 10, 5);
    }
    if (format != 9) {
      pageMessage(3, 30, "THE WRONG FORMAT CARD WAS READ (" + I(format, 1) + ") WHEN FORMAT 9 WAS EXPECTED IN SR1-51");
      return false;
    }
    if (link != rcb.link) {
      pageMessage(3, 24,
                  "THE WRONG LINK NUMBER (" + I(link, 1) + ") WAS PUNCHED IN THE FORMAT 9 CARD- IT SHOULD HAVE BEEN-" +
                      I(rcb.link, 2));
      return false;
    }
    // The elevation as the order message shows it, the PCC angles as their
    // table lists them.
    if (!cardValueShown(elev, 8, 2, card, 11, 10, "ELEVATION", "9-1")) return false;
    for (int c = 1; c <= 4; ++c) {
      if (!cardValueShown(w.threeCentred.PHICCC(k, c), 9, 5, card, 11 + 10 * c, 10, "PCC ANGLE",
                          "9-1 FOR ELEVATION" + F(elev, 10, 2)))
        return false;
    }
    if (elev != w.arches.ELEVS(k)) {
      pageMessage(3, 10,
                  "THE CARDS IN THE FORMAT 9 DECK SEEM TO BE OUT OF ORDER ON ELEVATION " + F(elev, 8, 2) + X(5) +
                      "ELEVATION " + F(w.arches.ELEVS(k), 8, 2) + " WAS EXPECTED");
      return false;
    }
  }
  return true;
}

// The reference elevation E0: the first arch of procedure control 0, or
// the top arch.
float referenceElevation(Work& w) {
  for (int32_t k = 1; k <= w.arches.NELEV; ++k)
    if (w.arches.ICNTRL(k) == 0) return w.arches.ELEVS(k);
  return w.arches.ELEVS(w.arches.NELEV);
}

// Centres, radii and PCC angles at every computed elevation. False after
// the message of the failure.
bool computeCentres(Work& w) {
  ThreeCentredTables& t = w.threeCentred;
  const int32_t N = w.arches.NELEV;
  const float E0 = referenceElevation(w);
  int32_t n = 0;
  for (int32_t k = 1; k <= N; ++k) {
    float e = w.arches.ELEVS(k);
    for (bool first = true;; first = false) {
      KI = 0;
      w.lines.ELEV = e;
      DC0113(w);
      if (rcb.status != 0) {
        pageMessage(3, 25,
                    "SR1-13 FAILS WHEN CALLED BY SR1-51 FOR PROPERTIES OF THE INNER PLANE AT ELEVATION" + F(e, 8, 2));
        return false;
      }
      const float REi = w.lines.RE, RIi = w.lines.RI;
      n += 1;
      t.HELEV(n) = e;
      const float xe = 0.0f, ye = w.lines.ZJ - REi;
      const float xi = 0.0f, yi = -(w.lines.ZK + RIi);
      float PLE = 0.0f, PLI = 0.0f, PRE = 0.0f, PRI = 0.0f;
      const int32_t fault = pccAngles(w, e, xe, ye, xi, yi, RIi, PLE, PLI, PRE, PRI);
      if (fault == 1) {
        printLine("1");
        printLine(" WHILE ATTEMPTING TO INTERPOLATE A PHICC ANGLE AT ELEVATION (" + E(e, 12, 5) +
                  ") IT WAS FOUND THAT THIS ELEVATION WAS ABOVE THETOP OF THE DAM.");
        return false;
      }
      if (fault == 2) {
        pageMessage(3, 27, "NO INTERSECTION ON THE LEFT SIDE DOWNSTREAM FACE AT ANGLE" + F(PLE, 8, 3));
        return false;
      }
      if (fault == 3) {
        pageMessage(3, 26, "NO INTERSECTION ON THE RIGHT SIDE DOWNSTREAM FACE AT ANGLE" + F(PRE, 8, 3));
        return false;
      }
      KI = 1;
      DC0113(w);
      if (rcb.status != 0) {
        pageMessage(3, 25,
                    "SR1-13 FAILS WHEN CALLED BY SR1-51 FOR PROPERTIES OF THE OUTER PLANE AT ELEVATION" + F(e, 8, 2));
        return false;
      }
      const float REo = w.lines.RE, RIo = w.lines.RI;
      const float dRE = REo - REi, dRI = RIo - RIi;
      float c[13] = {};
      c[1] = xe;
      c[2] = ye;
      c[3] = xi;
      c[4] = yi;
      flankCentre(xe, ye, dRE, PLE, 0, c[5], c[6]);
      flankCentre(xi, yi, dRI, PLI, 0, c[7], c[8]);
      flankCentre(xe, ye, dRE, PRE, 1, c[9], c[10]);
      flankCentre(xi, yi, dRI, PRI, 1, c[11], c[12]);
      for (int m = 1; m <= 12; ++m) t.COORD(n, m) = c[m];
      t.PHICC(n, 1) = PLE;
      t.PHICC(n, 2) = PLI;
      t.PHICC(n, 3) = PRE;
      t.PHICC(n, 4) = PRI;
      t.RADII(n, 1) = REi;
      t.RADII(n, 2) = RIi;
      t.RADII(n, 3) = REo;
      t.RADII(n, 4) = RIo;
      if (!first || k == N) break;
      // The intermediate elevation above an arch: halfway to the next arch,
      // or to E0 above an arch that is not ordinary.
      const float target = w.arches.ICNTRL(k) == 0 ? w.arches.ELEVS(k + 1) : E0;
      e = e + (target - e) * 0.5f;
    }
  }
  t.ICOMDT(1) = n;
  return true;
}

// Centres and radii that are no numbers (an axial radius or stationing near
// the top of the range of a real): refused before they are listed or laid
// out; false with status 99.
bool centresFinite(const ThreeCentredTables& threeCentred) {
  const ThreeCentredTables& t = threeCentred;
  for (int32_t n = 1; n <= t.ICOMDT(1); ++n) {
    const std::string what = "CENTERS AND RADII AT ELEVATION" + F(t.HELEV(n), 8, 2);
    for (int m = 1; m <= 12; ++m)
      if (!valuesFinite({t.COORD(n, m)}, what, "THREE-CENTERED GEOMETRY")) return false;
    for (int m = 1; m <= 4; ++m)
      if (!valuesFinite({t.RADII(n, m)}, what, "THREE-CENTERED GEOMETRY")) return false;
  }
  return true;
}

void printCentreTables(const ThreeCentredTables& threeCentred, int32_t c) {
  const ThreeCentredTables& t = threeCentred;
  DPAGE(c + 9);
  blankLines(3);
  printLine(X(39) + "X-Y COORDINATES OF CENTERS OF THE RADII BY ELEVATION");
  blankLines(2);
  printLine(X(26) + "INNER RADII" + X(15) + "OUTER RADII FOR LEFT SIDECANTILEVERS," + X(3) +
            "OUTER RADII FOR RIGHT SIDE CANTILEVERS");
  std::string heads = X(8), xy = X(4) + "ELEV";
  for (int g = 0; g < 3; ++g) heads += X(8) + "RE" + X(8) + "RE" + X(8) + "RI" + X(8) + "RI";
  for (int g = 0; g < 6; ++g) xy += X(9) + "X" + X(9) + "Y";
  printLine(heads);
  printLine(xy);
  for (int32_t n = 1; n <= c; ++n) {
    std::string row = F(t.HELEV(n), 10, 2);
    for (int m = 1; m <= 12; ++m) row += F(t.COORD(n, m), 10, 2);
    printLine(row);
  }

  DPAGE(c + 7);
  blankLines(3);
  printLine(X(56) + "RADII BY ELEVATION");
  blankLines(1);
  printLine(X(56) + "INNER RADII" + X(9) + "OUTER RADII");
  printLine(X(44) + "ELEV" + X(8) + "RE" + X(8) + "RI" + X(8) + "RE" + X(8) + "RI");
  for (int32_t n = 1; n <= c; ++n) {
    std::string row = X(40) + F(t.HELEV(n), 10, 2);
    for (int m = 1; m <= 4; ++m) row += F(t.RADII(n, m), 10, 2);
    printLine(row);
  }

  DPAGE(c + 10);
  blankLines(3);
  printLine(X(31) + "ANGLES TO POINTS OF COMPOUND CURVATURE ON BOTH FACES BY ELEVATION");
  blankLines(1);
  printLine(X(32) + "ANGLES TO EXTRADOS PCCS ARE MEASURED ABOUT THE EXTRADOS CENTERS");
  printLine(X(32) + "ANGLES TO INTRADOS PCCS ARE MEASURED ABOUT THE INTRADOS CENTERS");
  blankLines(1);
  printLine(X(54) + "LEFT SIDE" + X(17) + "RIGHT SIDE");
  printLine(X(38) + "ELEV" + X(1) + X(5) + "EXTRADOS" + X(5) + "INTRADOS" + X(5) + "EXTRADOS" + X(5) + "INTRADOS");
  for (int32_t n = 1; n <= c; ++n) {
    std::string row = X(35) + F(t.HELEV(n), 8, 2);
    for (int m = 1; m <= 4; ++m) row += X(4) + F(t.PHICC(n, m), 9, 5);
    printLine(row);
  }
}

// The cantilevers the procedure-control digits lay out; hi and lo the
// outermost numbers of the left and the right side.
void describeCantilevers(Work& w, int32_t& hi, int32_t& lo, int32_t& count0) {
  ThreeCentredTables& t = w.threeCentred;
  const int32_t N = w.arches.NELEV;
  hi = 20;
  lo = 20;
  count0 = 0;
  auto lay = [&](int32_t i, int32_t k, int32_t type) {
    t.CBELEV(i) = w.arches.ELEVS(k);
    t.PHIBSE(i) = i >= 20 ? w.arches.PHIL(k) : w.arches.PHIR(k);
    t.ITYPE(i) = type;
  };
  for (int32_t k = 1; k <= N; ++k) {
    int32_t d = w.arches.ICNTRL(k);
    if (d < 0 || d > 9) d = 0;
    switch (d) {
      case 0:
        count0 += 1;
        if (k < N) {
          lay(++hi, k, 0);
          lay(--lo, k, 0);
        }
        break;
      case 1: lay(20, k, 1); break;
      case 2: lay(++hi, k, 1); break;
      case 4: lay(--lo, k, 1); break;
      case 5:
        lay(++hi, k, 1);
        lay(--lo, k, 1);
        break;
      default: break;
    }
  }
  if (rcb.mio(32) != 0) {
    DPAGE(hi - lo + 8);
    blankLines(3);
    printLine(X(37) + "CANTILEVER DESCRIPTION DATA INDEXED BY CANTILEVER NUMBER");
    blankLines(1);
    printLine(X(46) + "CANT" + X(3) + "ELEVATION" + X(2) + "ANGLE PHI" + X(4) + "TYPE");
    printLine(X(47) + "NO" + X(5) + "OF BASE" + X(4) + "AT BASE" + X(3) + "INDICATOR");
    for (int32_t i = lo; i <= hi; ++i) {
      printLine(X(47) + I(i, 2) + X(4) + F(t.CBELEV(i), 8, 2) + X(4) + F(t.PHIBSE(i), 7, 3) + X(7) + I(t.ITYPE(i), 1));
    }
  }
}

// The reference line and the layout counts; false (message A) when E0 is
// not among the computed elevations.
bool setReferenceLine(Work& w, int32_t hi, int32_t lo, int32_t count0) {
  ThreeCentredTables& t = w.threeCentred;
  const CrownCard& card = t.card;
  const int32_t c = t.ICOMDT(1);
  float left = 0.0f, right = 0.0f;
  if (card.mode == 2 || card.mode > 3) {
    left = t.PHICC(c, 1);
    right = card.rightSwitch != 0 ? t.PHICC(c, 3) : left;
  } else {
    left = card.constantLeft;
    right = card.rightSwitch != 0 ? card.constantRight : left;
  }
  const float dA = w.heading.AXALRR - w.heading.AXALRL;
  const float l = left / kDegreesPerRadian, r = right / kDegreesPerRadian;
  auto& k = t.COMDAT;
  k(1) = 0.0f;
  k(2) = -w.heading.AXALRL;
  k(3) = dA * std::sin(l);
  k(4) = -w.heading.AXALRL - dA * std::cos(l);
  k(5) = -dA * std::sin(r);
  k(6) = -w.heading.AXALRL - dA * std::cos(r);
  k(7) = w.heading.AXALRL;
  k(8) = w.heading.AXALRR;
  k(9) = left;
  k(10) = right;
  if (card.topSwitch == 0) {
    KI = 0;
    w.lines.ELEV = t.HELEV(c);
    DC0113(w);
    k(11) = w.lines.ZJ + w.lines.ZK;
    k(12) = k(11);
  } else {
    k(11) = card.topLeft;
    k(12) = card.topRight;
  }

  const float E0 = referenceElevation(w);
  int32_t n0 = 0;
  for (int32_t n = 1; n <= c; ++n) {
    if (t.HELEV(n) == E0) {
      n0 = n;
      break;
    }
  }
  if (n0 == 0) {
    pageMessage(3, 10, "THERE IS NO ELEVATION IN THE HELEV TABLE = TOELEVLO (," + F(E0, 8, 2) + ")");
    return false;
  }
  t.ICOMDT(2) = n0;
  t.ICOMDT(3) = lo;
  t.ICOMDT(4) = hi;
  t.ICOMDT(5) = card.mode <= 2 ? 1 : 2;
  t.ICOMDT(6) = count0;
  int32_t left1 = 0, right1 = 0;
  for (int32_t i = 21; i <= hi; ++i) left1 += t.ITYPE(i) == 1;
  for (int32_t i = lo; i <= 19; ++i) right1 += t.ITYPE(i) == 1;
  t.ICOMDT(7) = left1;
  t.ICOMDT(8) = right1;
  return true;
}

// Base coordinates of every cantilever; false after the failure message.
bool placeBases(Work& w, int32_t hi, int32_t lo) {
  ThreeCentredTables& t = w.threeCentred;
  if (rcb.mio(29) != 0) DPAGE(2 * (hi - lo));
  for (int32_t i = lo; i <= hi; ++i) {
    float zero = 0.0f, x = 0.0f, y = 0.0f;
    DI0167(w, i, zero, x, y);
    if (rcb.status != 0) return false;
    if (rcb.mio(29) == 1) {
      printLine("");
      printLine(X(33) + "BASE COORDINATES FOR CANTILEVER " + I(i, 2) + " ARE X=" + F(x, 8, 2) + " AND Y=" + F(y, 8, 2));
    }
    t.BASCOR(i, 1) = x;
    t.BASCOR(i, 2) = y;
  }
  return true;
}

void printTransmittedConstants(const ThreeCentredTables& threeCentred) {
  const ThreeCentredTables& t = threeCentred;
  DPAGE(9);
  blankLines(3);
  printLine(X(7) +
            "CONSTANTS SET-UP BY THE CROWN PROPERTIES SUBROUTINE TO BE TRANSMITED TO THE CANTILEVER AND ARCH "
            "PROPERTIES ROUTINES");
  blankLines(2);
  std::string a, b, c;
  for (int m = 1; m <= 6; ++m) a += E(t.COMDAT(m), 20, 7);
  for (int m = 7; m <= 12; ++m) b += E(t.COMDAT(m), 20, 7);
  for (int m = 1; m <= 8; ++m) c += I(t.ICOMDT(m), 8);
  printLine(a);
  printLine(b);
  printLine(c);
}

}  // namespace

void DC0151(Work& w) {
  auto fail = [] { rcb.status = 1; };
  if (!readCrownCard(w.threeCentred)) return fail();
  const int32_t mode = w.threeCentred.card.mode;
  if (mode != 1 && mode != 3 && !readPccCards(w)) return fail();
  if (rcb.mio(30) != 0) {
    // The pad description follows the 9-1 cards.
    DI0158(w);
    if (rcb.status != 0) {
      blankLines(3);
      printLine(X(10) + "SR1-58 FAILED WHEN CALLED BY SR1-51 TO READ THEPAD DESCRIPTION");
      return fail();
    }
  }
  if (!computeCentres(w) || !centresFinite(w.threeCentred)) return fail();
  if (rcb.mio(31) != 0) printCentreTables(w.threeCentred, w.threeCentred.ICOMDT(1));

  int32_t hi = 20, lo = 20, count0 = 0;
  describeCantilevers(w, hi, lo, count0);
  if (!setReferenceLine(w, hi, lo, count0)) return fail();
  if (!placeBases(w, hi, lo)) return fail();
  if (rcb.mio(33) != 0) printTransmittedConstants(w.threeCentred);
  rcb.status = 0;
}

}  // namespace korva::link1
