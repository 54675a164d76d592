// Helpers shared by the test programs: running the real engine on a deck in
// a folder of its own, masking what changes from run to run, and resetting
// the engine's state for in-process tests.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/problem_tables.h"

namespace korva::test {

struct EngineRun {
  int status = -1;      // exit status; -1 when the engine did not end by itself
  std::string console;  // what the engine wrote on the console
  std::string listing;  // NAME.OUT
  std::string plot;     // NAME.PLT
  // Every file the run left in its folder, by name (fort.N among them). The
  // folder itself is removed unless KORVA_KEEP_RUNS=1.
  std::map<std::string, std::string> files;
};

// Runs KORVA_DOS in a new folder with the deck text as NAME.DAT. args are
// the command-line arguments (default: the name); input is fed to the
// console. extraFiles are (file name, text) pairs written beside the deck;
// prepare, when given, is called with the folder before the engine starts
// (to put a folder or a link where a file would be).
EngineRun runEngine(const std::string& deckText, const std::string& name = "DAM",
                    const std::vector<std::string>* args = nullptr, const std::string& input = "",
                    const std::vector<std::pair<std::string, std::string>>& extraFiles = {},
                    const std::function<void(const std::string& folder)>& prepare = {});

// Masks the run date, the time of day and the timing and cost figures:
// each becomes one token whatever its width (DD-MMM-YY, HH:MM:SS, <t>).
std::string maskListing(const std::string& listing);

// Compares the masked listing with the expected file tests/decks/<expected>;
// returns an empty string when equal, else a description of the first
// difference. With KORVA_UPDATE_EXPECTED=1 in the test's environment the
// expected file is written instead.
std::string compareWithExpected(const std::string& listing, const std::string& expected);

std::string readFile(const std::string& path);
std::string readDeck(const std::string& name);  // tests/decks/<name>
std::vector<std::string> splitLines(const std::string& text);

// A folder of its own for a test (name: the test's name), the working
// folder while the object lasts (files fort.N of units never opened by name
// land there); removed with everything in it at the end.
struct Folder {
  std::string old;
  std::string dir;
  explicit Folder(const std::string& name);
  ~Folder();
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
};

// In-process tests: forget every unit and return the engine's data (the
// blocks, the page count, the test program's problem tables) to program
// start; a stop of the run throws RunStopped instead of ending the test
// program. The listing and plot file then keep their lines in memory
// (units::listing().lines()).
void resetEngine();

// The problem's tables of the test program, as the problem loop hands them
// to the run modes and the links' drivers: clean after resetEngine, in the
// same place from start to end (a reference to them holds).
ProblemTables& problem();

// resetEngine, then the first problem of the example deck in the deck
// working copy as the engine entry leaves it: the master control card read,
// the front end's switches set (links 1 to 3 and 5 to 10). False when the
// deck does not start with a master control card.
bool loadExampleProblem();
// The same for the first problem of any deck.
bool loadProblem(const std::string& deckText);
// The example deck's text, and a deck with the analysis type of its card 3-0
// (column 11) set to `type`.
std::string exampleDeck();
std::string withAnalysisType(const std::string& deckText, int type);
// loadProblem on a deck of the dynamic mode (master digit 13 set), then
// the dynamic mode's chain in process: links 1, 4, 3, 5 and 6 and its stop
// after link 6, which leaves the deck working copy after link 5's card.
// True when the chain ended without abandoning the problem.
bool dynamicThroughLink6(const std::string& deckText);

}  // namespace korva::test
