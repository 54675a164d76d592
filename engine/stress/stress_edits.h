// Edits of link 8's listing and plot-file lines for single-precision values.
#pragma once

#include <string>

#include "common/fortran_format.h"
#include "common/units.h"

namespace korva::link8 {

// Fw.d of a REAL.
inline std::string F(float v, int w, int d) { return fmt::F(static_cast<double>(v), w, d); }
inline std::string X(int n) { return fmt::X(n); }
inline std::string I(int64_t v, int w) { return fmt::I(v, w); }

// n empty listing lines.
inline void blankLines(int n) {
  for (int k = 0; k < n; ++k) printLine("");
}

}  // namespace korva::link8
