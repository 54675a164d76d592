// Small pieces of the listing that every link prints.
#include "common/listing.h"

#include <string>

#include "common/units.h"

namespace korva {

void blankLines(int n) {
  for (int k = 0; k < n; ++k) printLine("");
}

void illegalBranchNotice(std::string_view text) {
  blankLines(2);
  printLine(std::string(20, ' ') + std::string(text));
  blankLines(2);
}

const char* sideName(int32_t side) { return side == 0 ? "LEFT" : "RIGHT"; }

}  // namespace korva
