// Reading and evaluating the line-element description (TYPE 5 cards).
//
// Statuses go to the run control block's status word and reason code.
#pragma once

#include <cstdint>

#include "geometry/link1_common.h"

namespace korva::link1 {

// Reads every TYPE 5 card of the problem from the deck working copy and
// fills the element and line tables; prints them when MIO(1) is set.
// Status 0, or 1 with the reason code of the failing card.
void DC0104(Work& w);

// Counts the card in the current line and checks it. Status 0 or 1.
void DC0106(LineDescription& lines, int32_t format, int32_t line, int32_t element);

// Begins the next line at the given stored abscissa and the base elevation.
void DC0111(LineDescription& lines, float start);

// Stores a circular (DC0107) or straight (DC0108) element from the card
// words into the element tables and the current line's tables.
void DC0107(LineDescription& lines, LineElevations& zel, LineElements& elno);
void DC0108(LineDescription& lines, LineElevations& zel, LineElements& elno);

// Stored abscissa of the signed element at the current elevation. Status 0,
// or 1 (abscissa 0) when a circle does not reach the elevation.
void DC0127(const LineDescription& lines, int32_t element, float& x);

// Evaluation words at the current elevation for the side KI. Status = the
// number of lines that could not be evaluated.
void DC0113(Work& w);
// The evaluation words that DC0113 left (faces, lines of centres, RE, RI
// and the centre offset) are all finite numbers.
bool evaluationFinite(const LineDescription& lines);

}  // namespace korva::link1
