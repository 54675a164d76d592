#include "run_failure.h"

#include <algorithm>
#include <initializer_list>

#include "text_files.h"

namespace korva::front {

namespace {

// A listing line without its carriage control, its box borders and its runs
// of blanks.
std::string content(const std::string& line) {
  std::string s = line.size() > 1 ? fromLatin1(line.substr(1)) : std::string();
  auto edge = [](char c) { return c == ' ' || c == '*' || c == '\r'; };
  while (!s.empty() && edge(s.front())) s.erase(s.begin());
  while (!s.empty() && edge(s.back())) s.pop_back();
  std::string out;
  for (char c : s)
    if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
  return out;
}

bool has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }
bool hasAny(const std::string& text, std::initializer_list<const char*> parts) {
  return std::any_of(parts.begin(), parts.end(), [&](const char* p) { return has(text, p); });
}

// The lines that end a paragraph: blank lines and page ejects. A box row
// with nothing between its borders still belongs to the box.
bool separator(const std::string& line) { return line.find_first_not_of(" \r") == std::string::npos || line == "1"; }
// A line printed at the top of a new page starts a paragraph of its own.
bool pageStart(const std::string& line) { return !line.empty() && line[0] == '1'; }
// A row of a table of numbers: no word of three letters.
bool numbersOnly(const std::string& text) {
  int run = 0;
  for (char c : text) {
    run = (c >= 'A' && c <= 'Z') ? run + 1 : 0;
    if (run >= 3) return false;
  }
  return true;
}

RunFailure::Kind kindOf(const std::string& text) {
  if (has(text, "THE PROBLEM IS ABANDONED")) return RunFailure::Abandoned;
  if (has(text, "HAS BEEN ABORTED AT LINK")) return RunFailure::Abandoned;
  const auto execution = text.find("EXECUTION OF PROBLEM");
  if (execution != std::string::npos && text.find("TERMINATED", execution) != std::string::npos)
    return RunFailure::Abandoned;
  if (has(text, "NOT PROPERLY COMPUTED")) return RunFailure::NotProperlyComputed;
  return RunFailure::None;
}

// What a line of the engine says of the failure: the cause, or only that
// the problem was given up (the abort box, the termination lines, the count
// of the diagnostics that came before).
enum class Says { Nothing, Cause, Outcome };

Says says(const std::vector<std::string>& text, size_t i) {
  const std::string& c = text[i];
  if (has(c, "DOES NOT AGREE WITH CHECKING DATA") || c.rfind("THERE IS A DISCONTINUITY", 0) == 0) {
    // A diagnostic states the cause when it is graded fatal; a non-fatal one
    // lets the run go on.
    for (size_t k = i + 1; k < std::min(text.size(), i + 4); ++k)
      if (has(text[k], "FATAL DIAGNOSTIC")) return has(text[k], "NON-FATAL") ? Says::Nothing : Says::Cause;
    return Says::Nothing;
  }
  if (has(c, "THERE MAY BE SOMETHING WRONG")) return Says::Cause;
  if (has(c, "CARD") && hasAny(c, {"WAS READ INSTEAD OF", "DID NOT CHECKOUT", "WRONG FORMAT", "WRONG CARD",
                                    "OUT OF ORDER", "NOT PROPERLY FILLED", "IS NOT A NUMBER", "SHOULD READ",
                                    "WAS EXPECTED", "REFUSED"}))
    return Says::Cause;
  // The problem's closing count of its failed adjustments sums up the
  // causes above it.
  if (has(c, "OF THE SOLUTION FAILED")) return Says::Outcome;
  if (hasAny(c, {"THE PROBLEM IS ABANDONED", "NOT PROPERLY COMPUTED", "CANNOT BE COMPUTED"})) return Says::Cause;
  if (hasAny(c, {"HAS BEEN ABORTED AT LINK", "FATAL DIAGNOSTICS HAVE BEEN DETECTED",
                 "PROCESSING PROBLEMS WERE ENCOUNTERED", "DATA ERROR DETECTED"}) ||
      (has(c, "EXECUTION OF PROBLEM") && has(c, "TERMINATED")))
    return Says::Outcome;
  if (hasAny(c, {"BEING ABORTED", "BEEN ABORTED", "BE ABORTED", "BEING TERMINATED", "BE TERMINATED",
                 "BEEN TERMINATED", "WAS TERMINATED", "PROGRAM TERMINATED"}))
    return Says::Cause;
  return Says::Nothing;
}

}  // namespace

RunFailure findRunFailure(const std::string& listing) {
  RunFailure out;
  const std::vector<std::string> lines = splitLines(listing);
  const int n = static_cast<int>(lines.size());
  auto raw = [&](int k) -> const std::string& { return lines[static_cast<size_t>(k)]; };
  // The echo of each card (its image in columns 2-81, "CARD NO." after it)
  // and the page headings repeat what the user typed: they are never read
  // as the engine's words, and they end a paragraph.
  std::vector<std::string> text(static_cast<size_t>(n));
  std::vector<bool> quoted(static_cast<size_t>(n), false);
  for (int i = 0; i < n; ++i) {
    text[static_cast<size_t>(i)] = content(raw(i));
    const bool echo = raw(i).size() >= 89 && raw(i).compare(81, 8, "CARD NO.") == 0;
    if (echo) quoted[static_cast<size_t>(i)] = true;
    if (text[static_cast<size_t>(i)].rfind("OUTPUT OF KORVA STRESS ANALYSIS PROGRAMS", 0) == 0)
      for (int k = i; k < std::min(n, i + 3); ++k) quoted[static_cast<size_t>(k)] = true;
  }
  for (int i = 0; i < n; ++i) {
    if (quoted[static_cast<size_t>(i)]) continue;
    const RunFailure::Kind kind = kindOf(text[static_cast<size_t>(i)]);
    if (kind != RunFailure::None && out.kind != RunFailure::Abandoned) out.kind = kind;
  }
  if (out.kind == RunFailure::None) return out;

  std::vector<int> causes, outcomes;
  for (int i = 0; i < n; ++i) {
    if (quoted[static_cast<size_t>(i)]) continue;
    const Says s = says(text, static_cast<size_t>(i));
    if (s == Says::Cause) causes.push_back(i);
    if (s == Says::Outcome) outcomes.push_back(i);
  }

  constexpr int kParagraph = 8;  // lines taken on each side of the engine's line, at most
  constexpr size_t kShown = 16;
  // A paragraph ends at a blank line, a page eject, a quoted line, and, for
  // a line that states a cause, at a row of a table of numbers beside it.
  bool causeParagraph = !causes.empty();
  auto ends = [&](int k) {
    return separator(raw(k)) || quoted[static_cast<size_t>(k)] ||
           (causeParagraph && numbersOnly(text[static_cast<size_t>(k)]));
  };
  auto paragraph = [&](int i, int& first, int& last) {
    first = last = i;
    while (first > 0 && i - first < kParagraph && !pageStart(raw(first)) && !ends(first - 1)) --first;
    while (last + 1 < n && last - i < kParagraph && !pageStart(raw(last + 1)) && !ends(last + 1)) ++last;
  };
  auto take = [&](int first, int last) {
    for (int k = first; k <= last && out.lines.size() < kShown; ++k)
      if (!text[static_cast<size_t>(k)].empty()) out.lines.push_back(text[static_cast<size_t>(k)]);
  };

  if (!causes.empty()) {
    const int i = causes.front();
    int first = i, last = i;
    paragraph(i, first, last);
    // A solution judged not properly computed: the root mean square of the
    // differences that decided it stands a few lines above.
    if (has(text[static_cast<size_t>(i)], "NOT PROPERLY COMPUTED"))
      for (int k = first - 1; k > std::max(-1, first - 6); --k)
        if (has(text[static_cast<size_t>(k)], "THE R.M.S. OF THE DIFFERENCES")) {
          out.lines.push_back(text[static_cast<size_t>(k)]);
          break;
        }
    take(first, last);
    out.more = static_cast<int>(std::count_if(causes.begin(), causes.end(), [&](int k) { return k > last; }));
    if (!outcomes.empty() && outcomes.back() > last) out.outcome = text[static_cast<size_t>(outcomes.back())];
    return out;
  }

  // No line states the cause: the paragraph of the line that gives the
  // problem up. The abort box of link 1 follows the messages that explain
  // it, a page or some blank lines above.
  const int i = outcomes.empty() ? 0 : outcomes.front();
  int first = i, last = i;
  paragraph(i, first, last);
  if (has(text[static_cast<size_t>(i)], "HAS BEEN ABORTED AT LINK")) {
    int end = first - 1;
    while (end >= 0 && first - end < 30 && ends(end)) --end;
    if (end >= 0 && !ends(end)) {
      int start = end, ignored = end;
      paragraph(end, start, ignored);
      take(start, end);
    }
  }
  take(first, last);
  return out;
}

}  // namespace korva::front
