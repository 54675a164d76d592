// The example dam's tapes for the tests of links 5 and 6: links 1, 4 and 3
// run in-process on the example deck, then link 5.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "adjust/link7_driver.h"
#include "arch/link4_driver.h"
#include "cantilever/link3_driver.h"
#include "coefficients/link6_driver.h"
#include "common/card.h"
#include "common/card_unit.h"
#include "common/run_control.h"
#include "common/units.h"
#include "geometry/link1_driver.h"
#include "organize/link5_driver.h"
#include "test_support.h"

namespace korva::test {

// The option card of links 5 to 8 that the front end writes, with the
// digits MIO(k) for k in `on` set to 1.
inline std::string optionCard(std::initializer_list<int> on = {}) {
  std::string card = "1   5     1     1   11  1     0 000 0   000       2         11111  01";
  card.resize(80, ' ');
  for (int k : on) card[(size_t)(9 + k)] = '1';
  return card;
}

// Runs links 1, 4 and 3 on the problem in the deck working copy; false
// when one of them abandons it.
inline bool throughLink3() {
  link1::DCGEO3(test::problem());
  if (rcb.problem == 9898) return false;
  link4::DC0400(test::problem());
  if (rcb.problem == 9898) return false;
  link3::DC0300(test::problem());
  return rcb.problem != 9898;
}

// Then links 5, 6 and 7; false when the problem was abandoned.
inline bool throughLink7() {
  if (!throughLink3()) return false;
  link5::runLink5(test::problem());
  link6::runLink6(test::problem());
  link7::DC0700(test::problem());
  return rcb.problem != 9898;
}

// Runs links 1, 4, 3 and 5 on the example, link 5 reading `card` as its
// option card, with the analysis type of card 3-0 (3, the complete
// adjustment, as the deck gives it); true when link 5 has written the
// reorganized-data tape (unit 3).
inline bool exampleThroughLink5(const std::string& card = optionCard(), int analysisType = 3) {
  if (!loadProblem(withAnalysisType(exampleDeck(), analysisType))) return false;
  if (!throughLink3()) return false;
  CardUnit& deck = units::cards(95);
  std::vector<Card> cards = deck.cards();
  const size_t at = deck.position();
  if (at >= cards.size()) return false;
  cards[at] = Card::fromLine(card, cards[at].number);
  deck.clear();
  for (const Card& c : cards) deck.write(c);
  deck.rewind();
  for (size_t k = 0; k < at; ++k) deck.read();
  link5::runLink5(test::problem());
  return rcb.problem != 9898;
}

}  // namespace korva::test
