// The format-19 replacement cards of the cracking cycle.
#include "crack/crack_cards.h"

#include "common/card.h"
#include "common/card_unit.h"
#include "common/run_control.h"
#include "common/units.h"
#include "crack/crack_state.h"
#include "crack/link10_edits.h"

namespace korva::link10 {

namespace {

// Builds each replacement card as one line of fixed columns and sends it to the crack-card file,
// with a copy to the punch unit when digit 14 is set. The cycle number comes from rdb.cracking, so
// DC1007 reads any cycle card, through nextCard, before a card is written. The writers only add
// cards; with a cracking mode set, DC1007 ends and rewinds the file after them.
constexpr int kCrackCardUnit = 12;
constexpr int kPunchUnit = 7;

// F10.4, or E10.4 when the value does not fit: link 3 reads the field
// either way, never a field of asterisks.
std::string stressField(float v) {
  const std::string f = F(v, 10, 4);
  // A stress of 123456.5 needs eleven columns with four decimals, so it goes out in exponent form.
  return f.find('*') == std::string::npos ? f : E(v, 10, 4);
}

std::string padded(std::string s, size_t n) {
  // Resizing would also cut a longer string; the heads here take 60 or 40 columns, so blanks fill
  // up to column 78.
  s.resize(n, ' ');
  return s;
}

}  // namespace

Card nextCard() {
  CardUnit& unit = units::cards(IN);
  Card card = unit.read();
  if (!endOfProblemCards(card)) return card;
  // At the end of the copy there is no card to put back; otherwise the run driver must read this
  // one again.
  if (!card.endOfCopy) unit.backspace();
  return Card{};
}

std::string crackDataCard(int32_t cantilever, float elevation, float upstreamDepth, float downstreamDepth,
                          float upstreamStress, float downstreamStress, int32_t cycle) {
  const std::string head = "19  3   " + I(cantilever, 2) + F(elevation, 10, 3) + F(upstreamDepth, 10, 4) +
                           F(downstreamDepth, 10, 4) + stressField(upstreamStress) + stressField(downstreamStress);
  return padded(head, 78) + I(cycle, 2);
}

std::string linkFiveCard(int32_t cantilever, float elevation, float upstreamDepth, float downstreamDepth, int32_t cycle,
                         bool punchCopy) {
  const std::string head =
      "19  5   " + I(cantilever, 2) + F(elevation, 10, 3) + F(upstreamDepth, 10, 5) + F(downstreamDepth, 10, 5);
  return punchCopy ? padded(head, 78) + I(cycle, 2) : head;
}

void writeCrackDataCard(const OptionDigits& IOC, int32_t cantilever, float elevation, float upstreamDepth,
                        float downstreamDepth, float upstreamStress, float downstreamStress) {
  const std::string card = crackDataCard(cantilever, elevation, upstreamDepth, downstreamDepth, upstreamStress,
                                         downstreamStress, rdb.cracking.cycle);
  units::cards(kCrackCardUnit).write(Card::fromLine(card));
  if (IOC(14) != 0) units::text(kPunchUnit).line(card);
}

void writeLinkFiveCard(const OptionDigits& IOC, int32_t cantilever, float elevation, float upstreamDepth,
                       float downstreamDepth) {
  const int32_t cycle = rdb.cracking.cycle;
  units::cards(kCrackCardUnit)
      .write(Card::fromLine(linkFiveCard(cantilever, elevation, upstreamDepth, downstreamDepth, cycle, false)));
  // Built anew because only the punched copy carries the cycle number.
  if (IOC(14) != 0)
    units::text(kPunchUnit).line(linkFiveCard(cantilever, elevation, upstreamDepth, downstreamDepth, cycle, true));
}

}  // namespace korva::link10
