// Reading link 1's cards from the deck working copy.
#include "geometry/link1_cards.h"

#include <cmath>
#include <string>

#include "common/card_unit.h"
#include "common/units.h"

namespace korva::link1 {

// Reads link 1's cards and tests values taken from them. An end card is backspaced over, so the
// next read meets it again. The tests set no status themselves; a caller must act on false.
Card nextCard() {
  CardUnit& deck = units::cards(units::kWorkingCopy);
  Card card = deck.read();
  if (endOfProblemCards(card)) deck.backspace();
  return card;
}

bool modulusConverts(float converted, const Card& card, int first, int width, const char* what, const char* cardName) {
  // An overflowed conversion is infinite and fails here, as does NaN; the message is built from
  // the card field, not from the converted value.
  if (std::isfinite(converted)) return true;
  printLine("1 " + modulusTooLarge(what, cardName, card, first, width));
  return false;
}

bool cardValueShown(float listed, int listedWidth, int listedDecimals, const Card& card, int first, int width,
                    const std::string& what, const std::string& cardName) {
  if (fitsListingField(listed, listedWidth, listedDecimals)) return true;
  printLine("1 " + beyondAnyDam(what, cardName, card, first, width));
  return false;
}

bool materialPossible(Material kind, float value, const Card& card, int first, int width, const std::string& what,
                      const std::string& cardName) {
  const std::string refusal = impossibleMaterial(kind, value, what, cardName, card, first, width);
  // An empty text means the value is possible.
  if (refusal.empty()) return true;
  printLine("1 " + refusal);
  return false;
}

}  // namespace korva::link1
