// The unit registry of the engine.
#include "common/units.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <system_error>

#include "common/card.h"
#include "common/kept_files.h"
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
  if (kind_ != Kind::Direct) {
    if (failed_) return;
    lines_.emplace_back(s);
    unsaved_ = true;
    return;
  }
  if (failed_) return;
  if (!f_ && !open()) {
    fail(errno);
    return;
  }
  if (std::fwrite(s.data(), 1, s.size(), f_) != s.size() || std::fputc('\n', f_) == EOF) fail(errno);
}

bool TextOut::saveBeside() const {
  std::string text;
  for (const std::string& l : lines_) {
    text += l;
    text += '\n';
  }
  return kept::writeBeside(path_, text.data(), text.size());
}

void TextOut::flush() {
  if (kind_ == Kind::Kept) {
    if (!hasNewVersion()) return;
    if (saveBeside() && kept::putInPlace(path_)) {
      unsaved_ = false;
      return;
    }
    const int err = errno;
    kept::dropBeside(path_);
    fail(err);
    return;
  }
  if (f_ && std::fflush(f_) != 0) fail(errno);
}

void TextOut::close() {
  if (kind_ == Kind::Kept) flush();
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

// The data files that collect one study after another.
constexpr int kDataFiles[] = {19, 20};

struct Registry {
  std::string name;
  std::map<int, std::unique_ptr<CardUnit>> cards;
  std::map<int, std::unique_ptr<Tape>> tapes;
  std::map<int, std::unique_ptr<TextOut>> texts;
  // The data files as the current problem found them (none: not yet used).
  std::map<int, std::optional<Tape>> dataAtStart;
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

[[noreturn]] void cannotCreate(const std::string& path, int err) {
  std::fprintf(stderr, " JOB TERMINATED. THE FILE %s CANNOT BE CREATED: %s.\n", path.c_str(), std::strerror(err));
  std::exit(1);
}

// Every kept file the run wrote goes beside its file first; only when all
// are written whole do they take the files' places, so that a failure
// leaves each earlier version as it was.
void replaceKeptFiles(Registry& r) {
  std::vector<std::string> beside;
  std::string failedPath;
  int err = 0;
  auto stage = [&](const std::string& path, bool written) {
    if (written) {
      beside.push_back(path);
    } else {
      failedPath = path;
      err = errno;
    }
    return written;
  };
  for (auto& [unit, t] : r.tapes)
    if (t->needsSaving() && !stage(t->path(), t->saveBeside())) break;
  if (failedPath.empty())
    for (auto& [unit, t] : r.texts)
      if (t->hasNewVersion() && !stage(t->path(), t->saveBeside())) break;
  for (const std::string& path : beside) {
    if (!failedPath.empty()) break;
    if (!kept::replaceable(path)) failedPath = path, err = errno;
  }
  for (const std::string& path : beside) {
    if (!failedPath.empty()) break;
    if (!kept::putInPlace(path)) failedPath = path, err = errno;
  }
  if (failedPath.empty()) return;
  for (const std::string& path : beside) kept::dropBeside(path);
  outputFailure(failedPath, err);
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
  // Both files are first opened without being rewritten (a missing one is
  // created), so that a run that cannot create one leaves the listing and
  // plot file of an earlier run as they were.
  const std::pair<int, std::string> files[] = {{kListing, name + ".OUT"}, {kPlot, name + ".PLT"}};
  bool existed[2] = {false, false};
  for (int k = 0; k < 2; ++k) {
    const std::string& path = files[k].second;
    std::error_code ec;
    existed[k] = std::filesystem::exists(std::filesystem::symlink_status(path, ec));
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) {
      const int err = errno;
      for (int j = 0; j < k; ++j)
        if (!existed[j]) std::remove(files[j].second.c_str());
      cannotCreate(path, err);
    }
    std::fclose(f);
  }
  for (const auto& [unit, path] : files) {
    auto t = std::make_unique<TextOut>(path, TextOut::Kind::Direct);
    if (!t->open()) cannotCreate(path, errno);
    r.texts[unit] = std::move(t);
  }
  r.cards[kWorkingCopy] = std::make_unique<CardUnit>("THE DECK WORKING COPY");
  r.cards[11] = std::make_unique<CardUnit>("THE RECYCLE DECK");
  r.cards[12] = std::make_unique<CardUnit>("THE CRACK-CARD FILE");
}

void closeRun(bool keepNewVersions) {
  Registry& r = reg();
  // The plot file is closed and the listing's lines are on disk before any
  // kept file is replaced: a run whose listing or plot file is lost
  // replaces none. The listing stays open for the run's last line.
  TextOut* listing = nullptr;
  for (auto& [unit, t] : r.texts) {
    if (unit == kListing) {
      listing = t.get();
    } else if (!t->keptFile()) {
      t->close();
    }
  }
  if (listing) listing->flush();
  bool outputLost = false;
  for (auto& [unit, t] : r.texts) outputLost = outputLost || t->failed();
  if (keepNewVersions && !outputLost) replaceKeptFiles(r);
  // Put in place above, or to be left as the run found them.
  for (auto& [unit, t] : r.texts) t->discard();
  if (listing) listing->close();
}

void beginProblem() {
  Registry& r = reg();
  r.dataAtStart.clear();
  for (int unit : kDataFiles) {
    auto it = r.tapes.find(unit);
    r.dataAtStart.emplace(unit, it == r.tapes.end() ? std::nullopt : std::optional<Tape>(*it->second));
  }
}

void endProblem(bool normal) {
  Registry& r = reg();
  if (!normal) {
    for (auto& [unit, before] : r.dataAtStart) {
      if (before) {
        *r.tapes.at(unit) = *before;
      } else {
        r.tapes.erase(unit);  // its file is not touched
      }
    }
  }
  r.dataAtStart.clear();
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
  // Units never opened explicitly are kept files "fort.N", replaced when
  // the run ends by itself; the listing and plot file outside a run keep
  // their lines in memory.
  bool memory = unit == kListing || unit == kPlot;
  auto t = memory ? std::make_unique<TextOut>() : std::make_unique<TextOut>(fortName(unit), TextOut::Kind::Kept);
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
  r.dataAtStart.clear();
  r.name.clear();
}

}  // namespace units

void SKIPFIL(int32_t unit) { units::tape(unit).skipFile(); }

}  // namespace korva
