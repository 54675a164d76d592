// Reading link 1's cards. The identifying fields of a card (its format and
// link numbers, and the problem number of a card that is refused) are read
// leniently, so that a card that is missing, or of another kind, is refused
// by its reader with the wrong-card message rather than stopping the run on
// a column that holds no number. The data fields of a right card are then
// read strictly (common/card.h).
#pragma once

#include <cstdint>
#include <string>

#include "common/card.h"
#include "common/run_control.h"

namespace korva::link1 {

// The next card of the problem. When the problem's cards have ended, the
// end card is left in place for the driver's skip; the card returned (the
// end card or a blank one) is one that no reader takes for its own.
Card nextCard();

// An identifying field of a card: -1 when it holds no number.
inline int32_t idField(const Card& card, int first, int width) { return readIntOr(card, first, width, -1); }

// The problem number of a card that is refused, stored as read; a field
// that holds no number leaves the problem number as it was.
inline void keepProblemNumber(const Card& card, int first = 77) {
  if (int32_t p = 0; tryReadInt(card.cols(first, 4), p)) rcb.problem = p;
}

// A modulus of elasticity given in million psi on a card, once converted to
// pounds per square foot: false, with one wrong-card line naming the card
// and the value as punched, when the conversion has left the range of a
// real (the engine would otherwise take the rock as rigid or the concrete
// as without flexibility).
bool modulusConverts(float converted, const Card& card, int first, int width, const char* what, const char* cardName);

// A card value as the listing shows it (F of listedWidth columns with
// listedDecimals decimals): false, with one wrong-card line naming the
// card, the field and the value as punched, when no dam can have it (the
// field cannot hold it), so that it is neither listed as asterisks nor
// carried into the geometry.
bool cardValueShown(float listed, int listedWidth, int listedDecimals, const Card& card, int first, int width,
                    const std::string& what, const std::string& cardName);

// A material constant of a card as the card gives it (a modulus in million
// psi): false, with one wrong-card line naming the card, the field and the
// value as punched, when no concrete or rock can have it.
bool materialPossible(Material kind, float value, const Card& card, int first, int width, const std::string& what,
                      const std::string& cardName);

}  // namespace korva::link1
