// DC0335 ("SR35"): changes of moment, shear and weight given on cards, one
// per elevation of the current cantilever from the top down, added to its
// initial moments, shears and vertical loads.
#include <cmath>
#include <string>

#include "cantilever/link3_common.h"
#include "cantilever/link3_listing.h"
#include "cantilever/link3_loads.h"
#include "common/card_unit.h"
#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"

namespace korva::link3 {

using fmt::E;
using fmt::F;
using fmt::I;
using fmt::X;

// Reads and checks all M cards into local tables before it changes anything, so a refused card
// returns with status 1 and leaves ZM, V and TW as they were. Status 0 means every change was
// added.
void DC0335(Work& w) {
  const int M = w.cant.M;
  if (IPRTC3(5) != 0) {
    // The count covers the lines printed below: three blank, the title, one blank, the heading and
    // M rows.
    DPAGE(M + 6);
    blankLines(3);
    printLine(X(28) + "UNMODIFIED FORCES AND WEIGHTS FROM SR35 FOR CANTILEVER NUMBER" + I(w.cant.number, 3));
    blankLines(1);
    printLine(X(29) + "ELEVATION" + X(8) + "MOMENT" + X(12) + "SHEAR" + X(13) + "WEIGHT");
    for (int i = 1; i <= M; ++i) {
      // Rows run from the base up. TW is indexed from the top, so its subscript is reversed: with
      // M = 5 the first row takes ZM(1), V(1) and TW(5).
      printLine(X(29) + F(w.cant.ELEV(i), 8, 2) + X(4) + E(w.tabs.ZM(i), 14, 7) + X(4) + E(w.tabs.V(i), 14, 7) + X(4) +
                E(w.tabs.TW(M - i + 1), 14, 7));
    }
  }

  // Moment and shear changes from the base, weight changes from the top:
  // room for every elevation a cantilever can have.
  Elevations XM, XV, XW;
  CardUnit& cards = units::cards(rdb.cardUnit);
  for (int i = 1; i <= M; ++i) {
    // Card i belongs to elevation r counted from the base: with M = 5 the first card is for
    // ELEV(5), the top, and the last for ELEV(1).
    const int r = M - i + 1;
    Card card = cards.read();
    // The card goes back to the unit for the next reader, but its copy is still tested below like
    // any other.
    if (endOfProblemCards(card)) cards.backspace();
    // The fallback -1 can match neither format 8, link 3 nor a cantilever number. The card number
    // serves only the message, so 0 will do there.
    const int32_t format = readIntOr(card, 1, 1, -1);
    const int32_t number = readIntOr(card, 2, 3, 0);
    const int32_t link = readIntOr(card, 5, 1, -1);
    const int32_t cantilever = readIntOr(card, 9, 2, -1);
    // Stays 0.00 in the table of the refusal when format, link or cantilever is already wrong.
    float elevation = 0.0f;
    bool ok = format == 8 && link == 3 && cantilever == w.cant.number;
    if (ok) {
      elevation = readReal(card, 11, 8, 2);
      if (!cardValueShown(elevation, 8, 2, card, 11, 8, "ELEVATION", "8 OF CANTILEVER" + I(w.cant.number, 3))) {
        rcb.status = 1;
        return;
      }
      // The elevations may differ by up to 0.01, so a card must follow the order of the arch
      // elevations: 1250.00 punched for 1250.50 is refused.
      ok = !(std::fabs(elevation - w.cant.ELEV(r)) > 0.01f);
    }
    if (!ok) {
      printLine("1");
      blankLines(1);
      printLine(X(6) +
                "A PROBLEM WAS ENCOUNTERED WHILE READING CARD INPUT AT SR35, THE FOLLOWING TABLE SHOULD "
                "CLAIRIFY THE PROBLEM");
      blankLines(1);
      printLine(X(62) + "THE PROGRAM");
      printLine(X(59) + "GOT" + X(6) + "EXPECTED ");
      printLine(X(45) + "FORMAT NUMBER" + X(3) + I(format, 1) + X(13) + "8");
      printLine(X(45) + "LINK NUMBER" + X(5) + I(link, 1) + X(13) + "3");
      printLine(X(45) + "CANTILEVER NO." + I(cantilever, 3) + X(12) + I(w.cant.number, 2));
      printLine(X(45) + "ELEVATION" + F(elevation, 8, 2) + X(6) + F(w.cant.ELEV(r), 8, 2));
      blankLines(1);
      printLine(X(45) + "THE CARD NUMBER WAS" + I(number, 4));
      rcb.status = 1;
      return;
    }
    // With M = 5 the second card fills XM(4) and XV(4) but XW(2).
    XM(r) = readReal(card, 19, 14, 7);
    XV(r) = readReal(card, 33, 14, 7);
    XW(i) = readReal(card, 47, 14, 7);
    // The changes as the initial-load record lists moments (+10), shears
    // and weights (+8): a change no dam can carry is refused on its card.
    const std::string name = "8 OF CANTILEVER" + I(w.cant.number, 3) + " AT ELEVATION" + F(elevation, 9, 2);
    if (!cardValueShown(XM(r) * 1.0e-10f, 14, 7, card, 19, 14, "CHANGE OF MOMENT", name) ||
        !cardValueShown(XV(r) * 1.0e-8f, 14, 7, card, 33, 14, "CHANGE OF SHEAR", name) ||
        !cardValueShown(XW(i) * 1.0e-8f, 14, 7, card, 47, 14, "CHANGE OF WEIGHT", name)) {
      rcb.status = 1;
      return;
    }
  }
  // Each change table has the index order of the table it is added to, so one subscript serves all
  // three although i counts from the base for ZM and V and from the top for TW.
  for (int i = 1; i <= M; ++i) {
    w.tabs.ZM(i) = w.tabs.ZM(i) + XM(i);
    w.tabs.V(i) = w.tabs.V(i) + XV(i);
    w.tabs.TW(i) = w.tabs.TW(i) + XW(i);
  }
  if (IPRTC3(10) != 0) {
    DPAGE(M + 7);
    blankLines(3);
    printLine(X(10) +
              "MODIFICATIONS TO FORCES AND WEIGHTS AND MODIFIED FORCES AND WEIGHTS FROM SR35 FOR CANTILEVER NUMBER" +
              I(w.cant.number, 3));
    blankLines(1);
    printLine(X(36) + "CHANGES" + X(42) + "MODIFIED FORCES");
    printLine(X(2) + "ELEVATION" + X(8) + "MOMENT" + X(12) + "SHEAR" + X(13) + "WEIGHT" + X(12) + "MOMENT" + X(12) +
              "SHEAR" + X(13) + "WEIGHT");
    for (int i = 1; i <= M; ++i) {
      // XW and TW are reversed again so that each row shows one elevation.
      printLine(X(2) + F(w.cant.ELEV(i), 8, 2) + X(4) + E(XM(i), 14, 7) + X(4) + E(XV(i), 14, 7) + X(4) +
                E(XW(M - i + 1), 14, 7) + X(4) + E(w.tabs.ZM(i), 14, 7) + X(4) + E(w.tabs.V(i), 14, 7) + X(4) +
                E(w.tabs.TW(M - i + 1), 14, 7));
    }
  }
  rcb.status = 0;
}

}  // namespace korva::link3
