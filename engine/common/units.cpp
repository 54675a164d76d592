// The unit registry of the engine.
#include "common/units.h"

#include <cerrno>
#include <cstring>
#include <map>
#include <memory>

#include "common/card.h"
#include "common/run_stop.h"

namespace korva {

// Closes without a report: the run's files are closed by closeRun.
TextOut::~TextOut() {
  if (f_) std::fclose(f_);
}

bool TextOut::open() {
  if (f_) std::fclose(f_);
  f_ = std::fopen(path_.c_str(), "wb");
  return f_ != nullptr;
}

void TextOut::fail(int err) {
  if (failed_) return;
  failed_ = true;
  if (f_) {
    std::fclose(f_);
    f_ = nullptr;
  }
  outputFailure(path_, err);
}

void TextOut::line(std::string_view s) {
  if (path_.empty()) {
    lines_.emplace_back(s);
    return;
  }
  if (failed_) return;
  if (!f_ && !open()) {
    fail(errno);
    return;
  }
  if (std::fwrite(s.data(), 1, s.size(), f_) != s.size() || std::fputc('\n', f_) == EOF) fail(errno);
}

void TextOut::flush() {
  if (f_ && std::fflush(f_) != 0) fail(errno);
}

void TextOut::close() {
  if (!f_) return;
  std::FILE* f = f_;
  f_ = nullptr;
  if (std::fclose(f) != 0) fail(errno);
}

void consoleLine(std::string_view s) {
  std::fwrite(s.data(), 1, s.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

namespace units {

namespace {

struct Registry {
  std::string name;
  std::map<int, std::unique_ptr<CardUnit>> cards;
  std::map<int, std::unique_ptr<Tape>> tapes;
  std::map<int, std::unique_ptr<TextOut>> texts;
};

Registry& reg() {
  static Registry r;
  return r;
}

std::string fortName(int unit) { return "fort." + std::to_string(unit); }

bool isScratchTape(int unit) { return unit == 2 || unit == 3 || unit == 4 || unit == 10 || unit == 14 || unit == 15; }

bool isScratchCards(int unit) { return unit == kWorkingCopy || unit == 11 || unit == 12; }

// How a message names a line of a file of input other than the deck; the
// texts live as long as the run.
const char* inputLabel(int unit) {
  static std::map<int, std::string> labels;
  auto [it, added] = labels.try_emplace(unit);
  if (added) {
    it->second = unit == 18   ? "THE CASE FILE " + fortName(unit)
                 : unit == 17 ? "THE LOAD FILE " + fortName(unit)
                              : fortName(unit);
  }
  return it->second.c_str();
}

}  // namespace

const std::string& deckName() { return reg().name; }

bool openDeck(const std::string& name) {
  auto u = std::make_unique<CardUnit>(name + ".DAT");
  // A missing deck, a folder of that name and an unreadable file alike.
  if (!u->load(name + ".DAT")) return false;
  reg().name = name;
  reg().cards[kDeck] = std::move(u);
  setCardSource(name + ".DAT");
  return true;
}

void openRun(const std::string& name) {
  Registry& r = reg();
  r.name = name;
  for (auto [unit, ext] : {std::pair{kListing, ".OUT"}, std::pair{kPlot, ".PLT"}}) {
    auto t = std::make_unique<TextOut>(name + ext);
    if (!t->open()) {
      std::fprintf(stderr, " JOB TERMINATED. THE FILE %s%s CANNOT BE CREATED: %s.\n", name.c_str(), ext,
                   std::strerror(errno));
      std::exit(1);
    }
    r.texts[unit] = std::move(t);
  }
  r.cards[kWorkingCopy] = std::make_unique<CardUnit>("THE DECK WORKING COPY");
  r.cards[11] = std::make_unique<CardUnit>("THE RECYCLE DECK");
  r.cards[12] = std::make_unique<CardUnit>("THE CRACK-CARD FILE");
}

void closeRun() {
  Registry& r = reg();
  // A kept tape that failed to load is never saved back: its file stays as
  // it was.
  for (auto& [unit, t] : r.tapes) {
    if (t->kept() && !t->loadFailed() && !t->save()) outputFailure(t->path(), errno);
  }
  for (auto& [unit, t] : r.texts)
    if (unit != kListing) t->close();
  if (auto it = r.texts.find(kListing); it != r.texts.end()) it->second->close();
}

CardUnit& cards(int unit) {
  Registry& r = reg();
  auto it = r.cards.find(unit);
  if (it != r.cards.end()) return *it->second;
  auto u = std::make_unique<CardUnit>(isScratchCards(unit) ? "UNIT " + std::to_string(unit) : fortName(unit));
  auto& ref = *u;
  r.cards[unit] = std::move(u);
  if (!isScratchCards(unit) && unit != kDeck && !ref.load(fortName(unit), inputLabel(unit)) &&
      ref.loadError() != ENOENT)
    stopRun(" JOB TERMINATED. THE FILE " + fortName(unit) + " CANNOT BE READ: " + std::strerror(ref.loadError()) + ".");
  return ref;
}

Tape& tape(int unit) {
  Registry& r = reg();
  auto it = r.tapes.find(unit);
  if (it != r.tapes.end()) return *it->second;
  bool kept = !isScratchTape(unit);
  auto t = std::make_unique<Tape>(unit, kept ? fortName(unit) : "", kept);
  auto& ref = *t;
  r.tapes[unit] = std::move(t);
  if (kept && !ref.load())
    stopRun(" JOB TERMINATED. THE TAPE FILE " + fortName(unit) + " IS DAMAGED AND CANNOT BE READ.");
  return ref;
}

Tape& freshTape(int unit) {
  Registry& r = reg();
  auto it = r.tapes.find(unit);
  if (it != r.tapes.end()) {
    it->second->clear();
    return *it->second;
  }
  bool kept = !isScratchTape(unit);
  auto t = std::make_unique<Tape>(unit, kept ? fortName(unit) : "", kept);
  auto& ref = *t;
  r.tapes[unit] = std::move(t);
  return ref;
}

TextOut& text(int unit) {
  Registry& r = reg();
  auto it = r.texts.find(unit);
  if (it != r.texts.end()) return *it->second;
  // Units never opened explicitly write "fort.N" when first written; the
  // listing and plot file outside a run keep their lines in memory.
  bool memory = unit == kListing || unit == kPlot;
  auto t = std::make_unique<TextOut>(memory ? "" : fortName(unit));
  auto& ref = *t;
  r.texts[unit] = std::move(t);
  return ref;
}

void reset() {
  Registry& r = reg();
  for (auto& [unit, t] : r.texts) t->close();
  r.cards.clear();
  r.tapes.clear();
  r.texts.clear();
  r.name.clear();
}

}  // namespace units

void SKIPFIL(int32_t unit) { units::tape(unit).skipFile(); }

}  // namespace korva
