// Heading cards 3-1 and 4-1 (DC0102): the axial radius of each side, the
// positions of the faces and lines of centres at the base against which the
// line description is checked, the crown station and the voussoir counts.
#include <string>

#include "common/card_unit.h"
#include "common/fortran_format.h"
#include "common/run_control.h"
#include "common/units.h"
#include "geometry/link1_cards.h"
#include "geometry/link1_common.h"
#include "geometry/link1_stages.h"

namespace korva::link1 {

using fmt::F;
using fmt::I;

namespace {

// The axial radius of a side: zero (a blank field) is refused with a
// message naming the card and its columns.
bool radiusGiven(float radius, const char* side, const char* cardName, const char* columns) {
  if (radius != 0.0f) return true;
  printLine(std::string("1 THE AXIAL RADIUS OF THE ") + side + " SIDE (COLUMNS " + columns + " OF CARD " + cardName +
            ") IS ZERO OR BLANK. THE ANGLES ABOUT THE AXIS CENTRE ARE FOUND BY DIVIDING BY IT.");
  rcb.status = 1;
  return false;
}

// The values of the heading cards as their listing shows them (F11.5):
// a projection, line of centres, radius or crown station no dam can have
// is refused on its card. card4 is card 4-1, or card 3-1 again when the
// sides share one line of centres per face.
bool headingShown(const HeadingCards& heading, const Card& card3, const Card& card4) {
  const bool two = linesOfCentresCode != 0;
  const bool shown =
      cardValueShown(heading.USPAB, 11, 5, card3, 11, 10, "UPSTREAM PROJECTION AT THE BASE", "3-1") &&
      cardValueShown(heading.DSPAB, 11, 5, card3, 21, 10, "DOWNSTREAM PROJECTION AT THE BASE", "3-1") &&
      cardValueShown(heading.B2ABL, 11, 5, card3, 31, 10, "LEFT DOWNSTREAM LINE OF CENTERS AT THE BASE", "3-1") &&
      cardValueShown(heading.B1ABL, 11, 5, card3, 41, 10, "LEFT UPSTREAM LINE OF CENTERS AT THE BASE", "3-1") &&
      cardValueShown(heading.AXALRL, 11, 5, card3, 51, 10, "AXIAL RADIUS OF THE LEFT SIDE", "3-1") &&
      cardValueShown(heading.BASSTA, 11, 5, card3, 61, 10, "STATION OF THE CROWN", "3-1") &&
      (!two ||
       (cardValueShown(heading.B2ABR, 11, 5, card4, 11, 10, "RIGHT DOWNSTREAM LINE OF CENTERS AT THE BASE", "4-1") &&
        cardValueShown(heading.B1ABR, 11, 5, card4, 21, 10, "RIGHT UPSTREAM LINE OF CENTERS AT THE BASE", "4-1") &&
        cardValueShown(heading.AXALRR, 11, 5, card4, 31, 10, "AXIAL RADIUS OF THE RIGHT SIDE", "4-1")));
  if (!shown) rcb.status = 1;
  return shown;
}

}  // namespace

void DC0102(HeadingCards& heading) {
  Card card = nextCard();
  int32_t format = idField(card, 1, 1);
  int32_t link = idField(card, 5, 1);
  if (format != 3) {
    printLine("1 FORMAT NUMBERS DIDNT CHECK OUT ON THE HEADINGCARD, 3 WAS EXPECTED,," + I(format, 2) +
              " WAS OBTAINED.");
    rcb.status = 1;
    return;
  }
  if (link != rcb.link) {
    printLine("1 LINK NUMBERS DIDNT CHECK OUT ON THE HEADING CARD, 1 WAS EXPECTED," + I(link, 2) + " WAS OBTAINED.");
    rcb.status = 1;
    return;
  }
  const Card card3 = card;
  heading.USPAB = readReal(card, 11, 10, 5);
  heading.DSPAB = readReal(card, 21, 10, 5);
  heading.B2ABL = readReal(card, 31, 10, 4);
  heading.B1ABL = readReal(card, 41, 10, 4);
  heading.AXALRL = readReal(card, 51, 10, 4);
  heading.BASSTA = readReal(card, 61, 10, 4);
  heading.ICONVS = readInt(card, 71, 3);
  heading.IDVOIS = readInt(card, 74, 3);

  if (linesOfCentresCode == 0) {
    // One line of centres per face: the right side is the left side.
    heading.B2ABR = heading.B2ABL;
    heading.B1ABR = heading.B1ABL;
    heading.AXALRR = heading.AXALRL;
  } else {
    card = nextCard();
    format = idField(card, 1, 1);
    link = idField(card, 5, 1);
    if (format != 4) {
      printLine("1 FORMAT NUMBERS DIDNT CHECK OUT ON THE SUPPLEMENTARY HEADING CARD, 4 WAS EXPECTED," + I(format, 2) +
                " WAS OBTAINED.");
      rcb.status = 1;
      return;
    }
    if (link != 1) {
      printLine("1 LINK NUMBERS DIDNT CHECK OUT ON THE SUPPLEMENTARY HEADING CARD, 1 WAS EXPECTED," + I(link, 2) +
                " WAS OBTAINED.");
      rcb.status = 1;
      return;
    }
    heading.B2ABR = readReal(card, 11, 10, 4);
    heading.B1ABR = readReal(card, 21, 10, 4);
    heading.AXALRR = readReal(card, 31, 10, 4);
  }
  // Angles about the lines of centres are turned into angles about the axis
  // centre by dividing by the axial radius: a blank radius is refused here,
  // before any geometry, rather than at every elevation.
  if (!radiusGiven(heading.AXALRL, "LEFT", "3-1", "51-60")) return;
  if (linesOfCentresCode != 0 && !radiusGiven(heading.AXALRR, "RIGHT", "4-1", "31-40")) return;

  if (heading.BASSTA == 0.0f) heading.BASSTA = 1000.0f;
  if (!headingShown(heading, card3, card)) return;

  if (rcb.mio(5) != 0) {
    printLine(" USPAB=" + F(heading.USPAB, 11, 5) + " DSPAB=" + F(heading.DSPAB, 11, 5) + " B2ABL=" +
              F(heading.B2ABL, 11, 5) + " B1ABL=" + F(heading.B1ABL, 11, 5) + " AXALRL=" + F(heading.AXALRL, 11, 5));
    printLine(" B2ABR=" + F(heading.B2ABR, 11, 5) + " B1ABR=" + F(heading.B1ABR, 11, 5) +
              " AXALRR=" + F(heading.AXALRR, 11, 5) + " BASSTA=" + F(heading.BASSTA, 11, 5) +
              " ICONVS=" + I(heading.ICONVS, 3) + " IDVOIS=" + I(heading.IDVOIS, 3));
  }
  rcb.comm(1) = heading.BASSTA;
  rcb.status = 0;
}

}  // namespace korva::link1
