// What a listing says of a run that ended with status 0 but did not give a
// sound result: a problem the engine abandoned, or a solution it assumes was
// not properly computed.
#pragma once

#include <string>
#include <vector>

namespace korva::front {

struct RunFailure {
  enum Kind { None, Abandoned, NotProperlyComputed } kind = None;
  // The engine's lines that say so, each with the lines of its paragraph
  // that explain it; carriage control and box borders dropped.
  std::vector<std::string> lines;
};

RunFailure findRunFailure(const std::string& listing);

}  // namespace korva::front
