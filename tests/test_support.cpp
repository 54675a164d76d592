#include "test_support.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>

#include "common/card_unit.h"
#include "common/run_control.h"
#include "common/run_stop.h"
#include "common/units.h"
#include "run/engine_reset.h"
#include "run/link_chain.h"

namespace fs = std::filesystem;

namespace korva::test {

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

static void writeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

std::string readDeck(const std::string& name) { return readFile(std::string(KORVA_DECKS_DIR) + "/" + name); }

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string cur;
  for (char c : text) {
    if (c == '\n') {
      lines.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) lines.push_back(cur);
  return lines;
}

static std::string quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) {
    if (c == '\'') q += "'\\''";
    else q += c;
  }
  return q + "'";
}

EngineRun runEngine(const std::string& deckText, const std::string& name, const std::vector<std::string>* args,
                    const std::string& input, const std::vector<std::pair<std::string, std::string>>& extraFiles,
                    const std::function<void(const std::string& folder)>& prepare) {
  EngineRun r;
  char tmpl[] = "/tmp/korva-run-XXXXXX";
  char* dir = mkdtemp(tmpl);
  if (!dir) return r;
  std::string folder = dir;
  writeFile(folder + "/" + name + ".DAT", deckText);
  for (auto& [file, text] : extraFiles) writeFile(folder + "/" + file, text);
  writeFile(folder + "/console.in", input);
  if (prepare) prepare(folder);
  std::string cmd = "cd " + quote(folder) + " && timeout 60 " + quote(KORVA_DOS_PATH);
  if (args) {
    for (auto& a : *args) cmd += " " + quote(a);
  } else {
    cmd += " " + quote(name);
  }
  cmd += " < console.in > console.out 2>&1";
  int rc = std::system(cmd.c_str());
  if (rc != -1 && WIFEXITED(rc)) {
    r.status = WEXITSTATUS(rc);
    if (r.status == 124) r.status = -1;  // the time limit ended it
  }
  // Only plain files are read back (a listing linked to a device is not).
  auto plain = [](const std::string& path) { return fs::is_regular_file(path) ? readFile(path) : std::string(); };
  r.console = plain(folder + "/console.out");
  r.listing = plain(folder + "/" + name + ".OUT");
  r.plot = plain(folder + "/" + name + ".PLT");
  for (auto& e : fs::directory_iterator(folder)) r.files[e.path().filename().string()] = plain(e.path().string());
  const char* keep = std::getenv("KORVA_KEEP_RUNS");
  if (!keep || std::string(keep) != "1") fs::remove_all(folder);
  return r;
}

namespace {

// The figures of a line from column `from` on (at most `count` of them),
// each with the blanks before it replaced by " <t>" (or "<t>" with no blank
// before it): a figure that grows a digit into its leading blank still
// masks the same.
std::string maskFigures(const std::string& line, size_t from = 0, int count = 1000) {
  static const std::regex figure(R"((\s*)(-?\d*\.\d+|\*{4,}))");
  std::string out = line.substr(0, from);
  std::string rest = line.substr(from);
  auto begin = std::sregex_iterator(rest.begin(), rest.end(), figure);
  size_t last = 0;
  for (auto it = begin; it != std::sregex_iterator() && count > 0; ++it, --count) {
    out += rest.substr(last, (size_t)it->position() - last);
    out += (*it)[1].length() > 0 ? " <t>" : "<t>";
    last = (size_t)(it->position() + it->length());
  }
  return out + rest.substr(last);
}

}  // namespace

std::string maskListing(const std::string& listing) {
  // A date or time of day of any width: the listing prints the run date in
  // fields of 8 to 12 characters.
  static const std::regex date(R"(\d{1,2}-(JAN|FEB|MAR|APR|MAY|JUN|JUL|AUG|SEP|OCT|NOV|DEC)-\d{0,2})");
  static const std::regex clock(R"(\d{1,2}:\d\d:\d\d)");
  static const std::regex linkSummaryRow(R"(^ {53}LINK[ 0-9]{2}-)");  // link 8's summary of links 5 to 8
  static const std::regex archTimeRow(R"(^\s+\d+\s+\d+)");
  static const std::regex modeRow(
      R"(^ {11}[ \d]\d {0,8}-?\d+\.\d\d( {0,8}-?\d+\.\d{3}){2}( {0,9}-?\d+\.\d\d){2}( {0,7}\d+){2})"
      R"(( {0,8}-?0?\.\dE[+-]\d\d){2} {0,9}-?\d+\.\d\d$)");
  std::string out;
  bool archTimes = false;    // inside link 4's table of execution times by arch
  bool adjustTimes = false;  // inside link 7's table of times and load convergence
  bool linkTimes = false;    // inside a link's page of times, up to the next page
  // Each pattern is tried only on a line that holds what it cannot match
  // without (a regular expression is slow on long listings).
  const auto has = [](const std::string& line, const char* piece) { return line.find(piece) != std::string::npos; };
  for (std::string line : splitLines(listing)) {
    if (has(line, "-")) line = std::regex_replace(line, date, "DD-MMM-YY");
    if (has(line, ":")) line = std::regex_replace(line, clock, "HH:MM:SS");
    if (line.find("EXECUTION TIMES DETAILED BY ARCH") != std::string::npos) archTimes = true;
    else if (line.empty()) archTimes = false;
    if (adjustTimes && line.empty()) adjustTimes = false;
    if (adjustTimes) {
      // The seconds of each adjustment, the whole fields of columns 15-19,
      // 55-59 and 95-99.
      for (size_t at : {14u, 54u, 94u})
        if (line.size() >= at + 5) line.replace(at, 5, "xxxxx");
    }
    if (line.rfind("   NUMBER     TIME", 0) == 0) adjustTimes = true;
    if (line.find("TIME IN SECONDS FOR LINK") != std::string::npos) linkTimes = true;
    else if (line == "1") linkTimes = false;
    if (linkTimes) line = maskFigures(line);
    std::smatch m;
    if (archTimes && std::regex_search(line, m, archTimeRow))
      line = maskFigures(line, (size_t)m.length(0), 1);  // the time only
    if (line.find("EXECUTION TIME FOR THIS PROBLEM") != std::string::npos ||
        line.find("TIME REQUIRED TO SET UP") != std::string::npos ||
        line.find("TIME REQUIRED FOR THE STRESS ANALIZER") != std::string::npos ||
        line.find("SECONDS WERE REQUIRED") != std::string::npos ||
        line.find("TOTAL EXECUTE TIME") != std::string::npos || line.find("THIS PROBLEM COST") != std::string::npos ||
        line.find("TOTAL TIME REQUIRED FOR COMPLETE ADJUSTMENT AND STRESSES=") != std::string::npos ||
        (has(line, "LINK") && std::regex_search(line, linkSummaryRow)) || line.find("TOTAL TIME = ") != std::string::npos ||
        line.find("TOTAL COST = *") != std::string::npos || line.find("TIME REQUIRED TO ") != std::string::npos ||
        line.find("TOTAL TIME=") != std::string::npos || line.find("TOTAL COST= $") != std::string::npos ||
        line.find("COMPUTE THE FLEXIBILITY MATRIX=") != std::string::npos ||
        line.find("COMPUTE FREQUENCIES, MODE SHAPES AND ETC.") != std::string::npos ||
        line.find("COMPUTE MODAL ACCELERATIONS=") != std::string::npos)
      line = maskFigures(line);
    // Link 14's table of modes: the seconds of each mode, its last field.
    if ((has(line, "E+") || has(line, "E-")) && std::regex_match(line, modeRow)) line = maskFigures(line, 100);
    out += line + "\n";
  }
  return out;
}

std::string compareWithExpected(const std::string& listing, const std::string& expected) {
  std::string path = std::string(KORVA_DECKS_DIR) + "/" + expected;
  std::string masked = maskListing(listing);
  const char* update = std::getenv("KORVA_UPDATE_EXPECTED");
  if (update && std::string(update) == "1") {
    writeFile(path, masked);
    return "";
  }
  if (!fs::exists(path)) return "expected file missing: " + path;
  auto want = splitLines(readFile(path));
  auto got = splitLines(masked);
  for (size_t k = 0; k < std::max(want.size(), got.size()); ++k) {
    std::string w = k < want.size() ? want[k] : "<end>";
    std::string g = k < got.size() ? got[k] : "<end>";
    if (w != g) return "line " + std::to_string(k + 1) + "\n  want: [" + w + "]\n  got:  [" + g + "]";
  }
  return "";
}

Folder::Folder(const std::string& name) {
  old = fs::current_path().string();
  dir = (fs::temp_directory_path() / ("korva_" + std::to_string(::getpid()) + "_" + name)).string();
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::current_path(dir);
}

Folder::~Folder() {
  fs::current_path(old);
  fs::remove_all(dir);
}

namespace {

// The test program's problem tables: one value for the program, so that
// references taken before a reset stay valid.
ProblemTables& testProblem() {
  static const auto value = std::make_unique<ProblemTables>();
  return *value;
}

}  // namespace

void resetEngine() {
  units::reset();
  resetEngineData();
  ProblemTables& t = testProblem();
  std::destroy_at(&t);
  std::construct_at(&t);
  setStopThrows(true);
}

ProblemTables& problem() { return testProblem(); }

bool loadProblem(const std::string& deckText) {
  resetEngine();
  rcb.version = 4.3f;
  rcb.versionDate.set("02/20/76");
  CardUnit& work = units::cards(units::kWorkingCopy);
  std::istringstream in(deckText);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    Card c = Card::fromLine(line, ++n);
    if (c.cols(1, 3) != "*  ") work.write(c);
    if (c.cols(1, 4) == "*END") break;
  }
  work.rewind();
  if (!work.read().startsWith("MASTERIO")) return false;
  for (int k = 1; k <= 9; ++k) rdb.io(k) = k == 4 ? 0 : 1;
  return true;
}

std::string exampleDeck() { return readFile(std::string(KORVA_EXAMPLES_DIR) + "/dam.dat"); }

bool loadExampleProblem() { return loadProblem(exampleDeck()); }

std::string withAnalysisType(const std::string& deckText, int type) {
  std::string out = deckText;
  for (size_t at = 0; at < out.size();) {
    if (out.compare(at, 5, "3   0") == 0 && at + 10 < out.size()) out[at + 10] = (char)('0' + type);
    const size_t end = out.find('\n', at);
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return out;
}

bool dynamicThroughLink6(const std::string& deckText) {
  if (!loadProblem(deckText)) return false;
  rdb.io(13) = 1;
  DCMN06(problem());
  return rcb.status == 0 && rcb.problem != 9898;
}

}  // namespace korva::test
