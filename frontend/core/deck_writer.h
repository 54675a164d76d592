// The study as the engine's input deck: one problem of card images, every
// value from the imperial copy, fixed option cards, "*ENDFILE" last.
#pragma once

#include <string>

#include "study.h"

namespace korva::front {

struct DeckText {
  bool ok = false;
  std::string text;   // Latin-1, CR LF line ends
  std::string error;  // why nothing could be written
};

// The deck of the study in `slot` (its dam name), with `centres` centres.
// A value that does not fit its engine field, a procedure control that is
// not 1 to 5 digits, a grout index outside the arches or a cell that is not
// a number refuses the whole deck.
DeckText writeDeck(const Study& s, int slot, int centres);

}  // namespace korva::front
