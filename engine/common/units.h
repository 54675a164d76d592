// The unit registry: which file each unit number of the engine stands for.
//
//   60 NAME.DAT  the deck (read only by the deck copy)
//   96 NAME.OUT  the listing            66 NAME.PLT  the plot file
//   95 deck working copy, 11 recycle deck, 12 crack-card file: scratch cards
//   2, 3, 4, 10, 14, 15: scratch tapes (14 is link 14's mode tape)
//   units never opened explicitly take "fort.N" in the working folder:
//   1, 8, 9, 13, 16, 21 tapes kept between runs, and the data files kept
//   between runs, unformatted like them: 19 (stresses, link 8), 20
//   (deflections, link 7); 7 formatted output; 17, 18 formatted input (the
//   case file is fort.18), which link 14 writes as text (its load cards).
// Scratch units live in memory and vanish with the run. The kept files
// (fort.N) replace their earlier versions whole when the run ends by
// itself; a run that stops (status 1 or 2) leaves them as it found them.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/card_unit.h"
#include "common/tape.h"

namespace korva {

// A formatted output unit: listing, plot file, card images. Where its
// lines go:
//   memory  kept in memory (the listing and plot file outside a run; tests
//           read them);
//   direct  the file itself, line by line (the listing and the plot file
//           of a run);
//   kept    a file kept between runs (punched cards, load cards): the lines
//           are held until the run ends by itself, or until flush, and then
//           replace the file whole (common/kept_files.h); a run that stops
//           leaves the earlier file as it was.
// A file that cannot be created, written or closed is reported through
// outputFailure (run_stop.h), once; its later lines are dropped.
class TextOut {
 public:
  enum class Kind { Memory, Direct, Kept };
  TextOut() = default;
  TextOut(std::string path, Kind kind) : path_(std::move(path)), kind_(kind) {}
  ~TextOut();
  TextOut(const TextOut&) = delete;
  TextOut& operator=(const TextOut&) = delete;
  // Writes one line; column 1 is the carriage-control character, as text.
  void line(std::string_view s);
  // Direct: the lines so far reach the file. Kept: the lines so far are
  // put in the file's place now.
  void flush();
  // Direct: closes the file. Kept: as flush (the writer is done with it).
  void close();
  // Kept: the lines not yet in the file are not to be put there (the run
  // has put them in place already, or stopped).
  void discard() { unsaved_ = false; }
  bool open();  // direct: creates the file, or rewrites it from its start; no report
  bool isOpen() const { return f_ != nullptr || kind_ != Kind::Direct; }
  bool keptFile() const { return kind_ == Kind::Kept; }
  bool failed() const { return failed_; }
  const std::string& path() const { return path_; }
  const std::vector<std::string>& lines() const { return lines_; }
  void clearLines() { lines_.clear(); }
  // Kept: lines written since they last replaced the file; saveBeside
  // writes them all beside it (false, with errno set, when it cannot).
  bool hasNewVersion() const { return kind_ == Kind::Kept && unsaved_ && !failed_; }
  bool saveBeside() const;

 private:
  void fail(int err);
  std::string path_;
  Kind kind_ = Kind::Memory;
  std::vector<std::string> lines_;
  std::FILE* f_ = nullptr;
  bool failed_ = false;
  bool unsaved_ = false;
};

namespace units {

constexpr int kDeck = 60;
constexpr int kListing = 96;
constexpr int kWorkingCopy = 95;
constexpr int kPlot = 66;

// Opens the deck (must exist); false if it cannot be read (missing, a
// folder of that name, unreadable).
bool openDeck(const std::string& name);
// Opens the listing, plot file and scratch units for deck NAME. A file that
// cannot be created stops the engine with the file system's message;
// both are tried before either is rewritten, so that the listing and plot
// file of an earlier run are then left as they were.
void openRun(const std::string& name);
// Closes every file, the listing last. With keepNewVersions (the run ended
// by itself) and the plot file and listing written whole, every kept file
// the run wrote, tapes (not one that failed to load) and card images, is
// then written beside its file, and only when all are written whole do
// they take the files' places; a failure is reported through outputFailure
// and replaces none. Otherwise (the run stopped, or lost its listing or
// plot file) every kept file stays as the run found it.
void closeRun(bool keepNewVersions = true);

// The studies a problem adds to the data files (units 19 and 20) stay only
// when the problem ends normally: beginProblem notes the data files as
// they stand, endProblem(false) puts them back (an abandoned problem).
void beginProblem();
void endProblem(bool normal);

// 60, 95, 11, 12, 17, 18. A file of input (17, 18) that exists but cannot
// be read stops the run; a missing one is an empty unit.
CardUnit& cards(int unit);
Tape& tape(int unit);  // 1, 2, 3, 4, 8, 9, 10, 13, 14, 15, 16, 19, 20, 21
// The tape of a unit started anew, empty: a kept tape's file is not read
// (a run that ends by itself replaces it).
Tape& freshTape(int unit);
TextOut& text(int unit);  // 96, 66, 7, 17, 18

// The listing (unit 96) and the plot file (unit 66).
inline TextOut& listing() { return text(kListing); }
inline TextOut& plot() { return text(kPlot); }

// Base name of the deck of the run, for messages.
const std::string& deckName();

// Forgets every unit (card images written to a kept file are first put in
// its place, the tapes are dropped); the listing and plot file then keep
// their lines in memory (tests).
void reset();

}  // namespace units

// Shorthand for a listing line.
inline void printLine(std::string_view s) { units::listing().line(s); }

// A console line, written before the caller goes on. The console texts of
// the engine begin with the blank of a list-directed write; pass them as
// they stand.
void consoleLine(std::string_view s);

// Skips the rest of the current file of a tape unit.
void SKIPFIL(int32_t unit);

}  // namespace korva
