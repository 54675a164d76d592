#include "common/card_unit.h"

#include <fstream>

#include "common/run_stop.h"

namespace korva {

void CardUnit::write(const Card& c) {
  if (pos_ < cards_.size()) cards_.resize(pos_);
  cards_.push_back(c);
  pos_ = cards_.size();
}

Card CardUnit::read() {
  if (pos_ < cards_.size()) return cards_[pos_++];
  // Past the last card: a blank card that no reader takes for its own.
  if (++pastEnd_ > kMaxReadsPastEnd) {
    stopRun(" JOB TERMINATED. THE CARDS OF " + (name_.empty() ? std::string("A CARD UNIT") : name_) +
            " WERE READ PAST THEIR END " + std::to_string(kMaxReadsPastEnd) +
            " TIMES. A CARD THAT ENDS A LIST IS MISSING.");
  }
  Card c;
  c.endOfCopy = true;
  return c;
}

void CardUnit::backspace() {
  if (pastEnd_ > 0) {
    --pastEnd_;  // stepping back over a read past the end keeps the position
    return;
  }
  if (pos_ > 0) --pos_;
}

bool CardUnit::load(const std::string& path) {
  clear();
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string line;
  int n = 0;
  while (std::getline(in, line)) cards_.push_back(Card::fromLine(line, ++n));
  return true;
}

}  // namespace korva
