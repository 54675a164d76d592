// DC0302: link 3's analysis control card 3-3 (thirteen one-digit controls
// and five material and load constants) and its elevation card 4-3 (six
// elevations), read when digit 45 is set in place of the values the
// geometry tape gives. The modulus is given in million psi, the expansion
// coefficient in millionths per degree; a resonance earthquake (IDYNEQ)
// switches every static load off.
#include <cmath>
#include <string>

#include "cantilever/link3_common.h"
#include "cantilever/link3_listing.h"
#include "cantilever/link3_steps.h"
#include "common/card_unit.h"
#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/physical_constants.h"
#include "common/run_control.h"
#include "common/units.h"

namespace korva::link3 {

using fmt::E;
using fmt::F;
using fmt::I;

namespace {

// A card of the expected format and link, or false with the card-error
// message.
bool accepted(const Card& card, int32_t expected) {
  const int32_t format = readIntOr(card, 1, 1, -1);
  const int32_t link = readIntOr(card, 5, 1, -1);
  if (format == expected && link == 3) return true;
  printLine(
      "1 A PROBLEM OCCURRED WHILE READING CARD INPUT ATSUBROUTINE 0301, THE FOLLOWING TABLE SHOULD INDICATE THE "
      "PROBLEM/");
  printLine("EITHER THE FORMAT NUMBER WAS NOT CORRECT (GOT" + I(format, 2) + " EXPECTED " + I(expected, 1) + ")");
  printLine(" OR THE LINK NUMBER WAS NOT 3  (GOT" + I(link, 2) + ")");
  return false;
}

Card nextCard() {
  CardUnit& cards = units::cards(rdb.cardUnit);
  Card card = cards.read();
  if (endOfProblemCards(card)) cards.backspace();
  return card;
}

void parameterLines(const ProblemWords& prob) {
  printLine(" IANAL=" + I(rcb.ianal, 2) + " ISYM=" + I(rcb.isym, 2) + " ITEMP2=" + I(rcb.itemp2, 2) + " ITEMP3=" +
            I(rcb.itemp3, 2) + "ITEMP5=," + I(rcb.itemp5, 2) + " ITAIL=" + I(prob.ITAIL, 2) + " ICE=" + I(prob.ICE, 2) +
            " ISILT=" + I(prob.ISILT, 2) + " IDYNEQ=" + I(prob.IDYNEQ, 2) + " IALTER=" + I(prob.IALTER, 2));
  blankLines(1);
  printLine("  EC=" + E(rcb.ec, 12, 6) + " ZMUC=" + F(rcb.zmuc, 6, 2) + " C=" + E(rcb.c, 12, 5) +
            " UWC=" + F(prob.UWC, 6, 1) + " ZLMDA=" + F(prob.ZLMDA, 5, 2));
  blankLines(1);
  printLine("  WSEL=" + F(WSEL, 11, 5) + " TWELEV=" + F(prob.TWELEV, 11, 5) + " GRTEL=" + F(GRTEL, 11, 5) +
            " BASEL=" + F(prob.BASEL, 11, 5) + " TOFCON=" + F(TOFCON, 11, 5) + " BOFCON=" + F(prob.BOFCON, 11, 5));
}

// The values of cards 3-3 and 4-3 as the summary sheet and the water
// surface lines list them (the expansion coefficient in millionths, the
// modulus converted): a constant or elevation no dam can have is refused
// on its card.
bool analysisCardsShown(const ProblemWords& prob, const Card& control, const Card& elevations) {
  if (!cardValueShown(rcb.ec / kMillionPsi, 4, 1, control, 27, 7, "MODULUS OF ELASTICITY OF THE CONCRETE", "3-3") ||
      !cardValueShown(rcb.zmuc, 5, 2, control, 37, 6, "POISSONS RATIO OF THE CONCRETE", "3-3") ||
      !cardValueShown(rcb.c, 4, 1, control, 46, 6, "COEFFICIENT OF THERMAL EXPANSION", "3-3") ||
      !cardValueShown(prob.UWC, 6, 1, control, 55, 9, "UNIT WEIGHT OF THE CONCRETE", "3-3") ||
      !cardValueShown(prob.ZLMDA, 5, 2, control, 66, 6, "EARTHQUAKE ACCELERATION", "3-3"))
    return false;
  const struct {
    float value;
    int first;
    const char* what;
  } levels[] = {{WSEL, 11, "RESERVOIR WATER SURFACE ELEVATION"},
                {prob.TWELEV, 22, "TAILWATER SURFACE ELEVATION"},
                {GRTEL, 33, "GROUT ELEVATION"},
                {prob.BASEL, 44, "BASE ELEVATION OF THE DAM"},
                {TOFCON, 55, "ELEVATION OF THE TOP OF CONCRETE"},
                {prob.BOFCON, 66, "ELEVATION OF THE BOTTOM OF CONCRETE"}};
  for (const auto& l : levels)
    if (!cardValueShown(l.value, 7, 1, elevations, l.first, 11, l.what, "4-3")) return false;
  return true;
}

// The concrete of card 3-3 (the modulus in million psi as on the card):
// a constant no concrete can have is refused. The card has no defaults, so
// a blank modulus, which every deflection would be divided by, is refused
// too.
bool materialsPossible(const ProblemWords& prob, const Card& control, float concreteModulus) {
  return cardMaterialPossible(Material::Modulus, concreteModulus, control, 27, 7,
                              "MODULUS OF ELASTICITY OF THE CONCRETE", "3-3") &&
         cardMaterialPossible(Material::PoissonsRatio, rcb.zmuc, control, 37, 6, "POISSONS RATIO OF THE CONCRETE",
                              "3-3") &&
         cardMaterialPossible(Material::UnitWeight, prob.UWC, control, 55, 9, "UNIT WEIGHT OF THE CONCRETE", "3-3");
}

}  // namespace

void DC0302(ProblemWords& prob) {
  const Card control = nextCard();
  if (!accepted(control, 3)) {
    rcb.status = 1;
    return;
  }
  rcb.ianal = readInt(control, 11, 1);
  rcb.isym = readInt(control, 12, 1);
  rcb.itemp2 = readInt(control, 13, 1);
  rcb.itemp3 = readInt(control, 14, 1);
  rcb.itemp5 = readInt(control, 15, 1);
  prob.ITAIL = readInt(control, 16, 1);
  prob.ICE = readInt(control, 17, 1);
  prob.ISILT = readInt(control, 18, 1);
  prob.IDYNEQ = readInt(control, 19, 1);
  prob.IALTER = readInt(control, 20, 1);
  MLTLDS = readInt(control, 21, 1);
  ISTAGE = readInt(control, 22, 1);
  prob.timeDependentEq = readInt(control, 23, 1);
  rcb.ec = readReal(control, 27, 7, 3);
  rcb.zmuc = readReal(control, 37, 6, 3);
  rcb.c = readReal(control, 46, 6, 2);
  prob.UWC = readReal(control, 55, 9, 3);
  prob.ZLMDA = readReal(control, 66, 6, 3);

  const Card elevations = nextCard();
  if (!accepted(elevations, 4)) {
    rcb.status = 1;
    return;
  }
  WSEL = readReal(elevations, 11, 11, 5);
  prob.TWELEV = readReal(elevations, 22, 11, 5);
  GRTEL = readReal(elevations, 33, 11, 5);
  prob.BASEL = readReal(elevations, 44, 11, 5);
  TOFCON = readReal(elevations, 55, 11, 5);
  prob.BOFCON = readReal(elevations, 66, 11, 5);

  const float concreteModulus = rcb.ec;  // million psi
  rcb.ec = rcb.ec * kMillionPsi;
  if (!std::isfinite(rcb.ec)) {
    // A modulus the conversion makes infinite would leave the concrete
    // without flexibility.
    printLine("1 " + modulusTooLarge("MODULUS OF ELASTICITY OF THE CONCRETE", "3-3", control, 27, 7));
    rcb.reason = 33;
    rcb.status = 1;
    return;
  }
  if (!analysisCardsShown(prob, control, elevations) || !materialsPossible(prob, control, concreteModulus)) {
    rcb.status = 1;
    return;
  }
  rcb.c = rcb.c * 1.0e-6f;
  if (prob.IDYNEQ != 0) {
    rcb.itemp2 = rcb.itemp3 = rcb.itemp5 = 0;
    prob.ITAIL = prob.ICE = prob.ISILT = prob.IALTER = 0;
    prob.UWC = 0.0f;
    WSEL = prob.BASEL;
    prob.TWELEV = prob.BASEL;
  }
  if (IPRTC3(1) != 0) parameterLines(prob);
  rcb.status = 0;
}

}  // namespace korva::link3
