// What a listing says of a run that ended with status 0 but did not give a
// sound result: a problem the engine abandoned, or a solution it assumes was
// not properly computed.
#pragma once

#include <string>
#include <vector>

namespace korva::front {

struct RunFailure {
  enum Kind { None, Abandoned, NotProperlyComputed } kind = None;
  // The first line of the listing that states the cause (a fatal
  // diagnostic, a discontinuity, a warning that something may be wrong, a
  // refused card, an abandonment) with the lines of its paragraph; carriage
  // control and box borders dropped. Without such a line, the paragraph of
  // the engine's line that gives the problem up.
  std::vector<std::string> lines;
  // The engine's last line that gives the problem up (the abort box, the
  // termination line), when it is not among the lines above.
  std::string outcome;
  // How many more lines of the listing state a cause.
  int more = 0;
};

RunFailure findRunFailure(const std::string& listing);

}  // namespace korva::front
