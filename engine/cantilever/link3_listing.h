// Small listing helpers of link 3.
#pragma once

#include <string>

#include "cantilever/link3_common.h"
#include "common/fortran_format.h"
#include "common/units.h"

namespace korva::link3 {

inline void blank(int n) {
  for (int k = 0; k < n; ++k) printLine("");
}

// Option digits first..last written together.
inline std::string digitRun(int first, int last) {
  std::string s;
  for (int k = first; k <= last; ++k) s += fmt::I(IPRTC3(k), 1);
  return s;
}

// The identification that ends the first-page and final-page lines.
inline constexpr const char* kLinkIdentification = " (CANTILEVER LINK 3)";

}  // namespace korva::link3
