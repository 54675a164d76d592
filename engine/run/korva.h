// The engine entry and the deck copy.
#pragma once

#include <cstdint>

namespace korva {

// Runs the engine on the deck named on the command line (setCommandLine)
// or typed at the console. Ends the process.
int MAIN__();
// Copies the next problem of the deck to the deck working copy, echoing
// every card on the listing.
void HDATA(int32_t deckUnit, int32_t workUnit, int32_t listingUnit);

}  // namespace korva
