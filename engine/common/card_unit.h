// A formatted unit of card images held in memory: the deck, the deck working
// copy, the recycle deck, the crack-card file and the case file.
//
// Reading past the last card gives a blank card marked endOfCopy, so a
// reader expecting a card meets a wrong card and abandons the problem by its
// own convention. A link that keeps reading past the end (a loop over cards
// that never meets its ending card) is stopped after a bounded number of such
// reads (run_stop.h), never left looping.
#pragma once

#include <string>
#include <vector>

#include "common/card.h"

namespace korva {

class CardUnit {
 public:
  explicit CardUnit(std::string name = "") : name_(std::move(name)) {}

  void rewind() {
    pos_ = 0;
    pastEnd_ = 0;
  }
  // Writes a card at the current position; the cards after it are lost, as
  // on a sequential file.
  void write(const Card& c);
  // End-of-file mark: the unit ends here.
  void endfile() { cards_.resize(pos_); }
  void clear() {
    cards_.clear();
    pos_ = 0;
    pastEnd_ = 0;
  }
  Card read();
  // One-card look-back: the next read gives the card last read again.
  void backspace();
  bool atEnd() const { return pos_ >= cards_.size(); }
  size_t size() const { return cards_.size(); }
  size_t position() const { return pos_; }
  const std::vector<Card>& cards() const { return cards_; }
  const std::string& name() const { return name_; }
  // Loads the lines of a text file as cards, numbered by line. False when
  // the file cannot be read (missing, a folder, unreadable): the unit is
  // then empty and loadError() gives the system's errno. `file` names a
  // file other than the deck in the messages about its cards.
  bool load(const std::string& path, const char* file = nullptr);
  int loadError() const { return loadError_; }

  static constexpr int kMaxReadsPastEnd = 200;

 private:
  std::string name_;
  std::vector<Card> cards_;
  size_t pos_ = 0;
  int pastEnd_ = 0;
  int loadError_ = 0;
};

}  // namespace korva
