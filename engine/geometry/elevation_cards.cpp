// Elevation cards (DC0112, "SR1-12"): the TYPE 7 cards of link 1, one per
// arch from the lowest up to the top of the dam, into the per-arch tables;
// the faces and lines of centres evaluated at every arch elevation and
// printed as the plane-of-centres tables; the controls table and the table
// of rock moduli by elevation.
//
// The two plane-of-centres tables are read back column by column by the
// front end: their headings and rows keep fixed columns, and nothing is
// printed between a heading and its rows or between the rows.
#include "geometry/elevation_cards.h"

#include <cmath>
#include <string>

#include "common/card.h"
#include "common/card_unit.h"
#include "common/fortran_format.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"
#include "geometry/geometry_utilities.h"
#include "geometry/line_elements.h"
#include "geometry/link1_cards.h"
#include "geometry/link1_common.h"

namespace korva::link1 {

namespace {

using fmt::F;
using fmt::I;
using fmt::X;

// A one-column digit of the card; a column that is not a digit shows as
// read in the wrong-card message.
bool cardDigit(const Card& card, int col, int32_t& value, std::string& shown) {
  if (tryReadInt(card.cols(col, 1), value)) {
    shown = I(value, 3);
    return true;
  }
  shown = fmt::A(card.cols(col, 1), 3);
  return false;
}

void printLeftHeading() {
  printLine("");
  printLine("");
  printLine(X(50) + "PLANE OF CENTERS DATA");
  printLine("");
  std::string h1, h2;
  putAt(h1, 10, "ELEV");
  putAt(h1, 20, "THICKNESS");
  putAt(h1, 34, "UPSTREAM");
  putAt(h1, 47, "DOWNSTREAM");
  putAt(h1, 61, "DOWNSTREAM");
  putAt(h1, 77, "UPSTREAM");
  putAt(h1, 93, "RE");
  putAt(h1, 107, "RI");
  putAt(h2, 33, "PROJECTION");
  putAt(h2, 47, "PROJECTION");
  putAt(h2, 60, "LINE OF CNTRS");
  putAt(h2, 74, "LINE OF CNTRS");
  printLine(h1);
  printLine(h2);
}

// Row of the left-side table from the evaluation words.
void printLeftRow(const LineDescription& lines, float elev) {
  const float thickness = lines.ZJ + lines.ZK;
  printLine(X(7) + F(elev, 7, 1) + X(4) + F(thickness, 10, 5) + X(4) + F(lines.ZJ, 10, 5) + X(4) + F(lines.ZK, 10, 5) +
            F(lines.ZL, 14, 4) + F(lines.ZM, 14, 4) + F(lines.RE, 14, 4) + F(lines.RI, 14, 4));
}

void printRightHeading() {
  printLine("");
  printLine("");
  printLine("");
  printLine(X(13) + "PLANE OF CENTERS DATA (FOR THE RIGHT SIDE PLANE, OR OUTER PLANE, IF 3 CENTERED GEOMETRY IS USED)");
  printLine("");
  std::string h1, h2;
  putAt(h1, 28, "ELEVATION");
  putAt(h1, 40, "DOWNSTREAM");
  putAt(h1, 56, "UPSTREAM");
  putAt(h2, 39, "LINE OF CNTRS");
  putAt(h2, 54, "LINE OF CNTRS");
  putAt(h2, 73, "RE");
  putAt(h2, 88, "RI");
  printLine(h1);
  printLine(h2);
}

void printRightRow(const LineDescription& lines, float elev) {
  printLine(X(27) + F(elev, 8, 2) + X(3) + F(lines.ZL, 11, 5) + X(4) + F(lines.ZM, 11, 5) + X(4) + F(lines.RE, 11, 5) +
            X(4) + F(lines.RI, 11, 5));
}

void printControlsTable(const ArchTables& arches, int32_t k) {
  DPAGE(7 + k);
  printLine("");
  printLine("");
  printLine(X(38) + "CONTROLS, PHI ANGLES AND TEMPERATURE LOADS");
  printLine("");
  std::string h1, h2, h3;
  putAt(h1, 19, "VERT");
  putAt(h1, 31, "PROCE");
  putAt(h1, 37, "ADJUS");
  putAt(h1, 43, "SUPPL");
  putAt(h1, 55, "PHI ANGLES");
  putAt(h1, 79, "PHI ANGLES");
  putAt(h1, 100, "TEMPERATURE");
  putAt(h2, 9, "ELEVATION");
  putAt(h2, 19, "ABUT");
  putAt(h2, 25, "WEDGE");
  putAt(h2, 31, "DURE");
  putAt(h2, 37, "MENT");
  putAt(h2, 43, "ABUT");
  putAt(h2, 50, "TO THE RADIAL ABUTMENT");
  putAt(h2, 78, "TO THE WEDGE");
  putAt(h2, 103, "LOADS");
  for (int col : {19, 25, 31, 37, 43}) putAt(h3, col, "CNTRL");
  putAt(h3, 52, "LEFT");
  putAt(h3, 64, "RIGHT");
  putAt(h3, 76, "LEFT");
  putAt(h3, 88, "RIGHT");
  putAt(h3, 97, "UNIFORM");
  putAt(h3, 107, "LINEAR");
  printLine(h1);
  printLine(h2);
  printLine(h3);
  for (int i = 1; i <= k; ++i) {
    printLine(X(8) + F(arches.ELEVS(i), 7, 1) + X(4) + I(arches.IABUT(i), 2) + X(4) + I(arches.IWEDGE(i), 2) + X(4) +
              I(arches.ICNTRL(i), 2) + X(4) + I(arches.IADJUS(i), 2) + X(4) + I(arches.ISUPPL(i), 2) + X(4) +
              F(arches.PHIL(i), 8, 3) + X(4) + F(arches.PHIR(i), 8, 3) + X(4) + F(arches.PHIWL(i), 8, 3) + X(4) +
              F(arches.PHIWR(i), 8, 3) + X(4) + F(arches.TL02(i), 5, 1) + X(4) + F(arches.TL03(i), 5, 1));
  }
}

void printRockModulusTable(const ArchTables& arches, int32_t k) {
  DPAGE(9 + k);
  printLine("");
  printLine("");
  printLine(X(16) + "THE MODULUS OF ELASTICITY OF THE ROCK IS CONSIDERED VARIABLE BY ELEVATION IN THIS STUDY.");
  printLine(X(16) + "THE FOLLOWING IS A TABLE OF ER IN PSI DIVIDED BY ONE MILLION, AT EACH ELEVATION.");
  printLine("");
  printLine("");
  std::string h1, h2, h3;
  putAt(h1, 60, "LEFT");
  putAt(h1, 70, "RIGHT");
  putAt(h2, 47, "ELEVATION");
  putAt(h2, 60, "SIDE");
  putAt(h2, 70, "SIDE");
  putAt(h3, 61, "ER");
  putAt(h3, 71, "ER");
  printLine(h1);
  printLine(h2);
  printLine(h3);
  for (int i = 1; i <= k; ++i) {
    printLine(X(46) + F(arches.ELEVS(i), 8, 2) + X(4) + F(arches.ERL(i), 6, 2) + X(4) + F(arches.ERR(i), 6, 2));
  }
}

// The first phi angle of an elevation card that is a half turn or more
// (180 degrees), by name; null when there is none.
const char* halfTurnAngle(float left, float right, float wedgeLeft, float wedgeRight) {
  if (!(left < 180.0f)) return "LEFT PHI ANGLE TO THE RADIAL ABUTMENT";
  if (!(right < 180.0f)) return "RIGHT PHI ANGLE TO THE RADIAL ABUTMENT";
  if (!(wedgeLeft < 180.0f)) return "LEFT PHI ANGLE TO THE WEDGE";
  if (!(wedgeRight < 180.0f)) return "RIGHT PHI ANGLE TO THE WEDGE";
  return nullptr;
}

// The values of an elevation card as the controls and rock-modulus tables
// list them: one no arch can have is refused on the card. Temperatures and
// rock moduli are checked where the problem takes them.
bool elevationCardShown(const Card& card, float elev, float phiLeft, float phiRight, float wedgeLeft, float wedgeRight,
                        float uniform, float linear, float erLeft, float erRight) {
  if (!cardValueShown(elev, 7, 1, card, 11, 11, "ELEVATION", "7-1")) return false;
  const std::string name = "7-1 FOR ELEVATION" + F(elev, 10, 2);
  return cardValueShown(phiLeft, 8, 3, card, 22, 7, "LEFT PHI ANGLE TO THE RADIAL ABUTMENT", name) &&
         cardValueShown(phiRight, 8, 3, card, 29, 7, "RIGHT PHI ANGLE TO THE RADIAL ABUTMENT", name) &&
         cardValueShown(wedgeLeft, 8, 3, card, 36, 7, "LEFT PHI ANGLE TO THE WEDGE", name) &&
         cardValueShown(wedgeRight, 8, 3, card, 43, 7, "RIGHT PHI ANGLE TO THE WEDGE", name) &&
         (rcb.itemp2 == 0 || cardValueShown(uniform, 5, 1, card, 50, 6, "UNIFORM TEMPERATURE LOAD", name)) &&
         (rcb.itemp3 == 0 || cardValueShown(linear, 5, 1, card, 56, 6, "LINEAR TEMPERATURE LOAD", name)) &&
         (IVARER == 0 || (cardValueShown(erLeft, 6, 2, card, 62, 5, "LEFT MODULUS OF ELASTICITY OF THE ROCK", name) &&
                          cardValueShown(erRight, 6, 2, card, 67, 5, "RIGHT MODULUS OF ELASTICITY OF THE ROCK", name)));
}

// The rock moduli of an elevation card where the rock varies by elevation:
// one no rock can have is refused. A blank one is left to the abutment
// constants, which name a zero rock modulus at a point that needs one.
bool rockModuliPossible(const Card& card, float elev, float erLeft, float erRight) {
  const std::string name = "7-1 FOR ELEVATION" + F(elev, 10, 2);
  return (erLeft == 0.0f ||
          materialPossible(Material::Modulus, erLeft, card, 62, 5, "LEFT MODULUS OF ELASTICITY OF THE ROCK", name)) &&
         (erRight == 0.0f ||
          materialPossible(Material::Modulus, erRight, card, 67, 5, "RIGHT MODULUS OF ELASTICITY OF THE ROCK", name));
}

// Evaluates the lines at the current elevation; true when a line failed.
bool evaluationFailed(Work& w) {
  DC0113(w);
  return rcb.status > 0;
}

}  // namespace

void DC0112(Work& w) {
  rcb.status = 0;
  KI = 0;
  int32_t problems = 0;
  int32_t k = 0;
  const bool planeTables = rcb.mio(2) != 0;
  bool cardsComplete = false;

  if (planeTables) {
    DPAGE(20);
    printLeftHeading();
  }

  while (!cardsComplete) {
    Card card = nextCard();
    int32_t format = 0;
    int32_t link = 0;
    std::string shown;
    if (!cardDigit(card, 1, format, shown) || format != 7) {
      printLine("1 THE FORMAT NUMBER (" + shown + ") DID NOT CHECKOUT ON AN ELEVATION CARD. IT SHOULD HAVE BEEN 7. ");
      break;
    }
    if (!cardDigit(card, 5, link, shown) || link != 1) {
      printLine("1 THE LINK NUMBER (" + shown + ") DID NOT CHECKOUT ON AN ELEVATION CARD. IT SHOULD HAVE BEEN 1. ");
      break;
    }

    const float elev = readReal(card, 11, 11, 5);
    // The tables hold 15 arches: a sixteenth card below the top is refused
    // as a wrong card instead of running past them.
    if (k == kMaxArches) {
      printLine("1 THE ELEVATION CARD FOR ELEVATION" + F(elev, 8, 2) + " WAS READ AFTER" + I(k, 3) +
                " ARCHES BELOW THE TOP OF THE DAM. NO MORE THAN" + I(kMaxArches, 3) + " ELEVATION CARDS ARE ALLOWED.");
      break;
    }
    const int32_t cntrl = readInt(card, 6, 1);
    const int32_t suppl = readInt(card, 7, 1);
    const int32_t verticalAbutment = readInt(card, 8, 1);
    const int32_t wedge = readInt(card, 9, 1);
    const int32_t adjus = readInt(card, 10, 1);
    const float phiLeft = readReal(card, 22, 7, 4);
    const float phiRight = readReal(card, 29, 7, 4);
    const float wedgeLeft = readReal(card, 36, 7, 4);
    const float wedgeRight = readReal(card, 43, 7, 4);
    const float uniform = readReal(card, 50, 6, 2);
    const float linear = readReal(card, 56, 6, 2);
    const float erLeft = readReal(card, 62, 5, 2);
    const float erRight = readReal(card, 67, 5, 2);

    if (!elevationCardShown(card, elev, phiLeft, phiRight, wedgeLeft, wedgeRight, uniform, linear, erLeft, erRight))
      break;
    // An arch below the base of the dam, and an abutment a half turn or more
    // from the crown, are no dam the geometry can lay out.
    if (elev < BASEL) {
      printLine("1 THE ELEVATION CARD FOR ELEVATION" + F(elev, 10, 2) + " LIES BELOW THE BASE OF THE DAM (ELEVATION" +
                F(BASEL, 10, 2) + "). AN ARCH MUST LIE BETWEEN THE BASE AND THE TOP OF THE DAM.");
      break;
    }
    if (const char* angle = halfTurnAngle(phiLeft, phiRight, wedgeLeft, wedgeRight)) {
      printLine("1 THE " + std::string(angle) + " ON THE ELEVATION CARD FOR ELEVATION" + F(elev, 10, 2) +
                " IS 180 DEGREES OR MORE. A PHI ANGLE MUST BE LESS THAN A HALF TURN.");
      break;
    }
    if (IVARER != 0 &&
        (!modulusConverts(erLeft * kMillionPsi, card, 62, 5, "LEFT MODULUS OF ELASTICITY OF THE ROCK", "7-1") ||
         !modulusConverts(erRight * kMillionPsi, card, 67, 5, "RIGHT MODULUS OF ELASTICITY OF THE ROCK", "7-1") ||
         !rockModuliPossible(card, elev, erLeft, erRight)))
      break;
    if (rcb.isym != 0 && !std::isfinite((phiLeft + phiRight) * 0.5f)) {
      printLine("1 THE MEAN OF THE PHI ANGLES ON THE ELEVATION CARD FOR ELEVATION" + F(elev, 10, 2) +
                " IS NOT A FINITE NUMBER.");
      break;
    }

    w.lines.ELEV = elev;
    if (evaluationFailed(w)) problems += rcb.status;
    if (!evaluationFinite(w.lines)) {
      printLine("1 THE FACES AND LINES OF CENTERS GIVE NO FINITE VALUES AT ELEVATION" + F(elev, 10, 2) +
                ". THE PLANE OF CENTERS DATA CANNOT BE COMPUTED.");
      break;
    }
    if (planeTables) printLeftRow(w.lines, elev);

    k += 1;
    w.arches.ICNTRL(k) = cntrl;
    w.arches.ISUPPL(k) = suppl;
    w.arches.IABUT(k) = verticalAbutment;
    w.arches.IWEDGE(k) = wedge;
    w.arches.IADJUS(k) = adjus;
    w.arches.ELEVS(k) = elev;
    w.arches.TL02(k) = rcb.itemp2 == 0 ? 0.0f : uniform;
    w.arches.TL03(k) = rcb.itemp3 == 0 ? 0.0f : linear;
    w.arches.ERL(k) = erLeft;
    w.arches.ERR(k) = erRight;
    if (rcb.isym == 0) {
      w.arches.PHIL(k) = phiLeft;
      w.arches.PHIR(k) = phiRight;
    } else {
      // Symmetric dam: one half, at the mean of the two radial angles.
      w.arches.PHIL(k) = (phiLeft + phiRight) * 0.5f;
      w.arches.PHIR(k) = 0.0f;
    }
    // The wedge angles of this card, for a symmetric dam too, so that no
    // value of an earlier problem is left in the table.
    w.arches.PHIWL(k) = wedgeLeft;
    w.arches.PHIWR(k) = wedgeRight;

    const float top = topElevation;
    if (elev < top) continue;
    if (elev > top) {
      printLine("");
      printLine("");
      printLine("A TYPE 7 CARD HAS BEEN READ FOR ELEVATION" + F(elev, 8, 2) + "." +
                " THIS ELEVATION IS ABOVE THE DEFINED TOP OF THE DAM");
      printLine("(ELEVATION" + F(top, 8, 2) + "). THIS IS NOT ALLOWABLE");
      printLine("");
      printLine("");
      topElevation = elev;
    }
    cardsComplete = true;
  }

  // The tables hold the cards stored, also when a wrong card ended them.
  w.arches.NELEV = k;

  bool rightFinite = true;
  if (cardsComplete) {
    if (linesOfCentresCode != 0 && planeTables) {
      KI = 1;
      DPAGE(7 + k);
      printRightHeading();
      for (int i = 1; i <= k; ++i) {
        w.lines.ELEV = w.arches.ELEVS(i);
        if (evaluationFailed(w)) problems += rcb.status;
        if (!evaluationFinite(w.lines)) {
          printLine("1 THE RIGHT SIDE'S LINES OF CENTERS GIVE NO FINITE VALUES AT ELEVATION" +
                    F(w.arches.ELEVS(i), 10, 2) + ". THE PLANE OF CENTERS DATA CANNOT BE COMPUTED.");
          rightFinite = false;
          break;
        }
        printRightRow(w.lines, w.arches.ELEVS(i));
      }
    }
  }

  if (cardsComplete && rightFinite) {
    if (rcb.mio(13) != 0) {
      printControlsTable(w.arches, k);
      if (IVARER != 0) printRockModulusTable(w.arches, k);
    }

    if (IVARER != 0) {
      for (int i = 1; i <= k; ++i) {
        w.arches.ERL(i) = w.arches.ERL(i) * kMillionPsi;
        w.arches.ERR(i) = w.arches.ERR(i) * kMillionPsi;
      }
    }

    rcb.comm(5) = w.arches.TL03(1);
    if (problems == 0) {
      rcb.status = 0;
      return;
    }
  }

  rcb.status = 1;
  printLine("");
  printLine(" " + I(problems, 3) +
            " PROCESSING PROBLEMS WERE ENCOUNTERED IN SR1-12.  CONSEQUENTLY THIS RUN IS BEING TERMINATED.");
}

}  // namespace korva::link1
