// Foundation cards of link 2 (DC0203, "SR0203"): the basic constants card
// 4-2, the abutment point cards 7-2, the contact outline cards 6-2 and the
// tangent-of-SI cards 8-2, each group as the option digits ask, with their
// echoes and the error table of a rejected card. Also the table of the
// abutment points that the foundation step lists.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "common/card_unit.h"
#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/physical_constants.h"
#include "common/rigid_foundation.h"
#include "common/run_control.h"
#include "common/units.h"
#include "geometry/contact_area.h"
#include "geometry/foundation_stage.h"
#include "geometry/link1_cards.h"
#include "geometry/link1_common.h"

namespace korva::link1 {

namespace {

using fmt::E;
using fmt::F;
using fmt::I;
using fmt::X;

using link2::IOC;

// What a failed card test compares: the values read and those expected.
// Rows a card kind does not have are left blank in the table.
struct CardCheck {
  int32_t format = 0, expectedFormat = 0;
  int32_t link = 0;
  bool hasSide = false;
  int32_t expectedSide = 0;
  bool hasNumber = false;
  int32_t place = 0;
  bool hasElevation = false;
  float elevation = 0.0f, expectedElevation = 0.0f;
};

void printErrorTable(const FoundationState& f, const CardCheck& c) {
  const std::string lead = X(44);
  for (int k = 0; k < 4; ++k) printLine("");
  printLine(X(10) +
            "A PROBLEM OCCURRED WHILE READING CARD INPUT DATA IN SR0203, THE FOLLOWING TABLE SHOULD CLARIFY THE "
            "PROBLEM");
  printLine("");
  printLine(X(63) + "THE PROGRAM");
  printLine(X(61) + "GOT     EXPECTED");
  printLine(lead + "FORMAT NUMBER" + X(3) + I(c.format, 4) + X(6) + I(c.expectedFormat, 4));
  printLine(lead + "LINK NUMBER" + X(5) + I(c.link, 4) + X(6) + I(rcb.link, 4));
  printLine(lead + "SIDE INDICATOR" + X(2) + (c.hasSide ? I(KI, 4) + X(6) + I(c.expectedSide, 4) : std::string()));
  printLine(lead + "CARD NUMBER" + X(5) +
            (c.hasNumber ? I(f.ICARD, 4) + X(6) + I(c.place, 4) : std::string()));
  printLine(lead + "ELEVATION" + X(3) +
            (c.hasElevation ? F(c.elevation, 8, 2) + X(2) + F(c.expectedElevation, 8, 2) : std::string()));
}

// A card that fails its tests ends the reading: the table, status word 1.
void reject(const FoundationState& f, const CardCheck& c) {
  printErrorTable(f, c);
  rcb.status = 1;
}

// Elevations within 0.01 foot of each other, the limit included: the
// comparison allows for the rounding of the two single-precision values.
bool sameElevation(float a, float b) {
  const float limit = 0.01f + 2.0f * std::numeric_limits<float>::epsilon() * std::max(std::fabs(a), std::fabs(b));
  return std::fabs(a - b) <= limit;
}

void printBasicEcho(const FoundationState& f, int32_t nptl, int32_t nptr, int32_t ivarer, float modulus, float poisson) {
  DPAGE(20);
  for (int k = 0; k < 3; ++k) printLine("");
  printLine(X(38) + "BASIC CONSTANTS AND CONTROLS FROM CARD INPUT");
  printLine("");
  const std::string lead = X(39);
  printLine(lead + "NUMBER OF POINTS ON THE LEFT ABUTMENT" + X(2) + I(nptl, 3));
  printLine(lead + "NUMBER OF POINTS ON THE RIGHT ABUTMENT" + X(1) + I(nptr, 3));
  printLine(lead + "VARIABLE ER CONTROL=" + X(19) + I(ivarer, 3));
  printLine(lead + "MODULUS OF ELASTICITY OF ROCK=" + X(7) + rockModulusField(modulus * kMillionPsi, modulus, 5, 2));
  printLine(lead + "POISSONS RATIO FOR ROCK=" + X(13) + F(poisson, 5, 3));
  printLine(lead + "B/A RATIO=" + X(24) + F(f.BARAT, 8, 4));
  printLine(lead + "VOGTS CONSTANTS");
  for (int k = 1; k <= 6; ++k) printLine(X(57) + "K" + I(k, 1) + "=" + X(14) + F(f.C(k), 8, 4));
}

void printTangents(const AbutmentPoints& abut, int side) {
  const int32_t n = abut.count(side);
  DPAGE(n + 7);
  for (int k = 0; k < 4; ++k) printLine("");
  printLine(X(41) + (side == 0 ? "TANGENT OF ANGLE SI FOR THE LEFT SIDE" : "TANGENT OF ANGLE SI FOR THE RIGHT SIDE"));
  printLine("");
  printLine(X(47) + "ELEVATION" + X(4) + "TANGENT OF SI");
  for (int i = 1; i <= n; ++i) printLine(X(47) + F(abut.elev(side)(i), 8, 2) + X(4) + E(abut.tanSI(side)(i), 14, 8));
}

// Reads the point cards of one side into its tables. False after a
// rejected card.
bool readPointCards(FoundationState& f, AbutmentPoints& abut, int side) {
  for (int i = 1; i <= abut.count(side); ++i) {
    const Card card = nextCard();
    CardCheck c;
    c.format = idField(card, 1, 1);
    c.expectedFormat = 7;
    f.ICARD = idField(card, 2, 3);
    c.link = idField(card, 5, 1);
    KI = idField(card, 7, 1);
    c.hasSide = true;
    c.expectedSide = side;
    c.hasNumber = true;
    c.place = i;
    if (c.format != 7 || c.link != rcb.link || KI != side) {
      reject(f, c);
      return false;
    }
    abut.code(side)(i) = readInt(card, 8, 1);
    abut.elev(side)(i) = readReal(card, 11, 8, 2);
    abut.length(side)(i) = readReal(card, 19, 11, 5);
    abut.archThickness(side)(i) = readReal(card, 30, 10, 5);
    abut.cantileverThickness(side)(i) = readReal(card, 40, 10, 5);
    abut.raxisOverRa(side)(i) = readReal(card, 50, 11, 8);
    abut.rockModulus(side)(i) = readReal(card, 61, 14, 8);
  }
  return true;
}

// Reads the tangent-of-SI cards of one side. False after a rejected card.
bool readTangentCards(FoundationState& f, AbutmentPoints& abut, int side) {
  for (int i = 1; i <= abut.count(side); ++i) {
    const Card card = nextCard();
    CardCheck c;
    c.format = idField(card, 1, 1);
    c.expectedFormat = 8;
    f.ICARD = idField(card, 2, 3);
    c.link = idField(card, 5, 1);
    c.hasNumber = true;
    c.place = i;
    c.hasElevation = true;
    c.expectedElevation = abut.elev(side)(i);
    const bool right = c.format == 8 && c.link == rcb.link;
    if (right) c.elevation = readReal(card, 11, 8, 2);
    if (!right || !sameElevation(c.elevation, c.expectedElevation)) {
      reject(f, c);
      return false;
    }
    abut.tanSI(side)(i) = readReal(card, 19, 14, 7);
  }
  return true;
}

}  // namespace

// The abutment points of one side in the table of the geometry's abutment
// properties, with the rock modulus of each point.
void listAbutmentPoints(const AbutmentPoints& abut, int side) {
  const int32_t n = abut.count(side);
  DPAGE(n + 10);
  for (int k = 0; k < 5; ++k) printLine("");
  printLine(X(33) + (side == 0 ? "GEOMETRIC PROPERTIES AT THE ABUTMENT ON THE LEFT SIDE"
                               : "GEOMETRIC PROPERTIES AT THE ABUTMENT ON THE RIGHT SIDE"));
  printLine("");
  printLine("");
  printLine(X(30) + "ELEV" + X(3) + "CON" + X(3) + "LENGTH" + X(8) + "ARCH" + X(7) + "CANTILEVER" + X(5) + "RAXIS/RA");
  printLine(X(37) + "TRL" + X(18) + "ABUTMENT THICKNESS" + X(25) + "ER");
  for (int i = 1; i <= n; ++i) {
    printLine(X(28) + F(abut.elev(side)(i), 8, 2) + X(1) + I(abut.code(side)(i), 2) + X(1) +
              F(abut.length(side)(i), 10, 4) + X(4) + F(abut.archThickness(side)(i), 10, 4) + X(4) +
              F(abut.cantileverThickness(side)(i), 10, 4) + X(4) + F(abut.raxisOverRa(side)(i), 10, 7) + X(4) +
              E(abut.rockModulus(side)(i), 14, 7));
  }
}

void DC0203(Work& w) {
  // Basic constants card 4-2. B/A and Vogt's constants go straight into
  // their words; the rest is held until the digits say what it replaces.
  const Card card = nextCard();
  CardCheck basic;
  basic.format = idField(card, 1, 1);
  basic.expectedFormat = 4;
  basic.link = idField(card, 5, 1);
  if (basic.format != 4 || basic.link != rcb.link) {
    reject(w.foundation, basic);
    return;
  }
  const int32_t nptl = readInt(card, 6, 2);
  const int32_t nptr = readInt(card, 8, 2);
  const int32_t ivarer = readInt(card, 10, 1);
  const float cardModulus = readReal(card, 11, 5, 2);  // million psi
  const float poisson = readReal(card, 16, 5, 3);
  w.foundation.BARAT = readReal(card, 21, 8, 4);
  for (int k = 1; k <= 6; ++k) w.foundation.C(k) = readReal(card, 29 + 8 * (k - 1), 8, 4);
  // Poisson's ratio as the echo lists it: one no rock can have is refused.
  if (!cardValueShown(poisson, 5, 3, card, 16, 5, "POISSONS RATIO OF THE ROCK", "4-2")) {
    rcb.status = 1;
    return;
  }
  if (IOC(22) != 0) printBasicEcho(w.foundation, nptl, nptr, ivarer, cardModulus, poisson);
  const float modulus = cardModulus * kMillionPsi;

  if (IOC(2) != 0) {
    // The card's rock replaces the problem's: one no rock can have is
    // refused. A blank modulus is left to the abutment constants, which
    // name a zero rock modulus at a point that needs one.
    if (!modulusConverts(modulus, card, 11, 5, "MODULUS OF ELASTICITY OF THE ROCK", "4-2") ||
        (cardModulus != 0.0f && !materialPossible(Material::Modulus, cardModulus, card, 11, 5,
                                                  "MODULUS OF ELASTICITY OF THE ROCK", "4-2")) ||
        !materialPossible(Material::PoissonsRatio, poisson, card, 16, 5, "POISSONS RATIO OF THE ROCK", "4-2")) {
      rcb.status = 1;
      return;
    }
    IVARER = ivarer;
    rcb.rockModulus = modulus;
    rcb.rockPoisson = poisson;
  }
  if (IOC(2) != 0 || IOC(7) != 1) {
    // The abutment tables hold 15 points a side: a larger count is a
    // wrong card, never an overrun.
    for (int side = 0; side <= 1; ++side) {
      const int32_t n = side == 0 ? nptl : nptr;
      if (n < 0 || n > kMaxAbutmentPoints) {
        reject(w.foundation, basic);
        printLine(X(10) + "THE NUMBER OF POINTS ON THE " + sideName(side) + " ABUTMENT (" + I(n, 3) +
                  ") IS MORE THAN THE" + I(kMaxAbutmentPoints, 3) + " POINTS THE ABUTMENT TABLES HOLD.");
        return;
      }
    }
    w.abut.NPTL = nptl;
    w.abut.NPTR = nptr;
  }

  // Abutment point cards 7-2: all left points, then all right points.
  if (IOC(6) != 0) {
    if (!readPointCards(w.foundation, w.abut, 0)) return;
    if (w.abut.NPTR == 0) {
      rcb.isym = 1;
    } else if (!readPointCards(w.foundation, w.abut, 1)) {
      return;
    }
    if (IOC(20) != 0) {
      listAbutmentPoints(w.abut, 0);
      if (rcb.isym != 1) listAbutmentPoints(w.abut, 1);
    }
  }

  // Contact outline cards 6-2, numbered in order.
  if (IOC(4) != 0) {
    const int32_t n = w.abut.NPTL + w.abut.NPTR;
    for (int i = 1; i <= n; ++i) {
      const Card c = nextCard();
      CardCheck check;
      check.format = idField(c, 1, 1);
      check.expectedFormat = 6;
      w.foundation.ICARD = idField(c, 2, 3);
      check.link = idField(c, 5, 1);
      check.hasNumber = true;
      check.place = i;
      if (check.format != 6 || w.foundation.ICARD != i || check.link != rcb.link) {
        reject(w.foundation, check);
        return;
      }
      w.foundation.X(i) = readReal(c, 11, 12, 5);
      w.foundation.Y(i) = readReal(c, 23, 12, 5);
    }
    w.foundation.NPTS = n;
    if (IOC(21) != 0) listOutline(w.foundation);
  }

  // Tangent-of-SI cards 8-2, left points first.
  if (IOC(7) != 1) {
    if (!readTangentCards(w.foundation, w.abut, 0)) return;
    if (w.abut.NPTR != 0) {
      rcb.isym = 0;
      if (!readTangentCards(w.foundation, w.abut, 1)) return;
    } else {
      rcb.isym = 1;
    }
    if (IOC(22) != 0) {
      printTangents(w.abut, 0);
      if (w.abut.NPTR != 0) printTangents(w.abut, 1);
    }
  }
  rcb.status = 0;
}

}  // namespace korva::link1
