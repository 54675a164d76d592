// The example dam's tapes for the tests of links 5 and 6: links 1, 4 and 3
// run in-process on the example deck, then link 5. While the cantilever
// link does not yet write its initial-load records, they are put in with
// small initial deflections, so that the layout, the unit loads and the
// abutment records of the reorganized-data tape are the example's own.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "arch/link4_driver.h"
#include "cantilever/link3_driver.h"
#include "common/card.h"
#include "common/card_unit.h"
#include "common/run_control.h"
#include "common/units.h"
#include "geometry/link1_driver.h"
#include "organize/link5_driver.h"
#include "tapes/cantilever_part.h"
#include "test_support.h"

namespace korva::test {

namespace detail {

// The cantilever part of unit 4 with an initial-load record after each
// adjusted cantilever's unit-load records, when it has none.
inline bool completeCantileverPart(Tape& t) {
  if (ultape::findCantileverPart(t) != TapeStatus::Ok) return false;
  const size_t start = t.position();
  std::vector<std::string> before, part;
  t.rewind();
  RecordIn r;
  for (size_t k = 0; k < start && t.read(r) == TapeRead::Ok; ++k) before.push_back(r.chars((int)r.size()));
  ultape::CantileverControl control;
  if (ultape::readCantileverControl(t, control) != TapeStatus::Ok) return false;
  const bool complete = control.ianal == 3;
  Tape out;
  ultape::writeCantileverControl(out, control);
  for (;;) {
    ultape::CantileverLead lead;
    if (ultape::readCantileverLead(t, lead) != TapeStatus::Ok) return false;
    ultape::writeCantileverLead(out, lead);
    if (lead.number == ultape::kClosingLead) break;
    const int32_t c = lead.c;
    const int32_t M = lead.MREAL();
    if (lead.adjusted != 0) {
      for (int k = 0; k < (complete ? 3 : 2); ++k) {
        if (t.read(r) != TapeRead::Ok) return false;
        out.write(RecordOut().chars(r.chars((int)r.size())));
      }
      // Link 3 writes the initial-load record when the next record holds
      // c + 4 M values and what follows it is not the base-thrust record.
      bool present = false;
      if (t.read(r) == TapeRead::Ok) {
        const size_t words = r.size() / 4;
        present = words == (size_t)(c + 4 * M) && words != (size_t)(15 + 2 * c);
        t.backspace();
      }
      if (!present) {
        ultape::InitialLoads il;
        for (int k = 1; k <= c; ++k) il.DR(k) = 0.001f * (float)k;
        for (int i = 1; i <= M; ++i) {
          il.TW(i) = 1000.0f * (float)i;
          il.ZMC(i) = 10.0f * (float)i;
        }
        ultape::writeInitialLoads(out, il, c, M);
      }
    }
    int records = complete ? 2 : 1;
    if (lead.adjusted != 0 && control.earthquake != 0) ++records;
    for (int k = 0; k < records; ++k) {
      if (t.read(r) != TapeRead::Ok) return false;
      out.write(RecordOut().chars(r.chars((int)r.size())));
    }
  }
  t.clear();
  for (const std::string& b : before) t.write(RecordOut().chars(b));
  out.rewind();
  while (out.read(r) == TapeRead::Ok) t.write(RecordOut().chars(r.chars((int)r.size())));
  t.rewind();
  return true;
}

}  // namespace detail

// The option card of links 5 to 8 that the front end writes, with the
// digits MIO(k) for k in `on` set to 1.
inline std::string optionCard(std::initializer_list<int> on = {}) {
  std::string card = "1   5     1     1   11  1     0 000 0   000       2         11111  01";
  card.resize(80, ' ');
  for (int k : on) card[(size_t)(9 + k)] = '1';
  return card;
}

// Runs links 1, 4, 3 and 5 on the example, link 5 reading `card` as its
// option card; true when link 5 has written the reorganized-data tape
// (unit 3).
inline bool exampleThroughLink5(const std::string& card = optionCard()) {
  if (!loadExampleProblem()) return false;
  link1::DCGEO3();
  if (rcb.problem == 9898) return false;
  link4::DC0400();
  if (rcb.problem == 9898) return false;
  link3::DC0300();
  if (rcb.problem == 9898) return false;
  if (!detail::completeCantileverPart(units::tape(4))) return false;
  CardUnit& deck = units::cards(95);
  std::vector<Card> cards = deck.cards();
  const size_t at = deck.position();
  if (at >= cards.size()) return false;
  cards[at] = Card::fromLine(card, cards[at].number);
  deck.clear();
  for (const Card& c : cards) deck.write(c);
  deck.rewind();
  for (size_t k = 0; k < at; ++k) deck.read();
  link5::runLink5();
  return rcb.problem != 9898;
}

}  // namespace korva::test
