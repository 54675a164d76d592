// The replacement cards of the cracking cycle (format 19): crack data cards
// for link 3 and the link-5 cards of a halving, on the crack-card file (unit
// 12) and, with digit 14, copied to the punch unit (fort.7) for the deck of
// the next run. Link 3's crack-card reader takes both kinds: the cantilever
// number in columns 9-10 and five F10.4 fields from column 11.
#pragma once

#include <cstdint>
#include <string>

#include "common/card.h"
#include "crack/crack_state.h"

namespace korva::link10 {

// The next card of link 10 on unit IN (card 1-10, the cycle card). The end
// of the problem's cards reads as a blank card and stays for the run driver.
Card nextCard();

// The crack data card: "19", "3" in column 5, cantilever, elevation (F10.3),
// upstream and downstream depths (F10.4), upstream and downstream stresses
// (F10.4, or exponent form in the same ten columns when F10.4 cannot hold
// them), cycle number in columns 79-80.
std::string crackDataCard(int32_t cantilever, float elevation, float upstreamDepth, float downstreamDepth,
                          float upstreamStress, float downstreamStress, int32_t cycle);
// The link-5 card: "19", "5" in column 5, cantilever, elevation (F10.3), the
// two depths (F10.5); the punch copy also carries the cycle in columns 79-80.
std::string linkFiveCard(int32_t cantilever, float elevation, float upstreamDepth, float downstreamDepth, int32_t cycle,
                         bool punchCopy);

// Writes a crack data card on the crack-card file, and on the punch unit
// when digit 14 is set.
void writeCrackDataCard(const OptionDigits& IOC, int32_t cantilever, float elevation, float upstreamDepth,
                        float downstreamDepth, float upstreamStress, float downstreamStress);
// The same for a link-5 card.
void writeLinkFiveCard(const OptionDigits& IOC, int32_t cantilever, float elevation, float upstreamDepth,
                       float downstreamDepth);

}  // namespace korva::link10
