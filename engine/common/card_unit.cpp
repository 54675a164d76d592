#include "common/card_unit.h"

#include <cerrno>
#include <cstdio>
#include <string_view>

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

bool CardUnit::load(const std::string& path, const char* file) {
  clear();
  loadError_ = 0;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    loadError_ = errno;
    return false;
  }
  // Read whole before it is cut into lines, so that a read error (a folder
  // of that name among them) is seen.
  std::string data;
  char chunk[1 << 16];
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) data.append(chunk, got);
  const bool failed = std::ferror(f) != 0;
  if (failed) loadError_ = errno ? errno : EIO;
  std::fclose(f);
  if (failed) return false;
  int n = 0;
  size_t at = 0;
  while (at < data.size()) {
    size_t end = data.find('\n', at);
    if (end == std::string::npos) end = data.size();
    Card c = Card::fromLine(std::string_view(data).substr(at, end - at), ++n);
    c.file = file;
    cards_.push_back(c);
    at = end + 1;
  }
  return true;
}

}  // namespace korva
