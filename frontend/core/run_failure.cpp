#include "run_failure.h"

#include <algorithm>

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

// The lines that end a paragraph: blank lines and page ejects. A box row
// with nothing between its borders still belongs to the box.
bool separator(const std::string& line) { return line.find_first_not_of(" \r") == std::string::npos || line == "1"; }

RunFailure::Kind kindOf(const std::string& text) {
  if (text.find("THE PROBLEM IS ABANDONED") != std::string::npos) return RunFailure::Abandoned;
  if (text.find("HAS BEEN ABORTED AT LINK") != std::string::npos) return RunFailure::Abandoned;
  const auto execution = text.find("EXECUTION OF PROBLEM");
  if (execution != std::string::npos && text.find("TERMINATED", execution) != std::string::npos)
    return RunFailure::Abandoned;
  if (text.find("NOT PROPERLY COMPUTED") != std::string::npos) return RunFailure::NotProperlyComputed;
  return RunFailure::None;
}

}  // namespace

RunFailure findRunFailure(const std::string& listing) {
  RunFailure out;
  const std::vector<std::string> lines = splitLines(listing);
  const int n = static_cast<int>(lines.size());
  constexpr int kParagraph = 8;  // lines taken on each side of the engine's line, at most
  constexpr size_t kShown = 16;
  int shownUpTo = -1;  // the last line already shown
  for (int i = 0; i < n; ++i) {
    const RunFailure::Kind kind = kindOf(content(lines[static_cast<size_t>(i)]));
    if (kind == RunFailure::None) continue;
    if (out.kind != RunFailure::Abandoned) out.kind = kind;
    if (i <= shownUpTo || out.lines.size() >= kShown) continue;
    int first = i, last = i;
    while (first > shownUpTo + 1 && i - first < kParagraph && !separator(lines[static_cast<size_t>(first - 1)])) --first;
    while (last + 1 < n && last - i < kParagraph && !separator(lines[static_cast<size_t>(last + 1)])) ++last;
    // The abort box of link 1 follows the messages that explain it, a page
    // or some blank lines above.
    if (content(lines[static_cast<size_t>(i)]).find("HAS BEEN ABORTED AT LINK") != std::string::npos) {
      int end = first - 1;
      while (end > shownUpTo && first - end < 30 && separator(lines[static_cast<size_t>(end)])) --end;
      if (end > shownUpTo && !separator(lines[static_cast<size_t>(end)])) {
        int start = end;
        while (start > shownUpTo + 1 && end - start < kParagraph && !separator(lines[static_cast<size_t>(start - 1)]))
          --start;
        for (int k = start; k <= end; ++k) {
          const std::string text = content(lines[static_cast<size_t>(k)]);
          if (!text.empty()) out.lines.push_back(text);
        }
      }
    }
    // A solution judged not properly computed: the root mean square of the
    // differences that decided it stands a few lines above.
    if (kind == RunFailure::NotProperlyComputed)
      for (int k = first - 1; k > std::max(shownUpTo, first - 6); --k)
        if (content(lines[static_cast<size_t>(k)]).find("THE R.M.S. OF THE DIFFERENCES") != std::string::npos) {
          out.lines.push_back(content(lines[static_cast<size_t>(k)]));
          break;
        }
    for (int k = first; k <= last && out.lines.size() < kShown; ++k) {
      const std::string text = content(lines[static_cast<size_t>(k)]);
      if (!text.empty()) out.lines.push_back(text);
    }
    shownUpTo = last;
  }
  return out;
}

}  // namespace korva::front
