// Edits of link 8's listing and plot-file lines for single-precision values.
#pragma once

#include <string>

#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/units.h"

namespace korva::link8 {

// Fw.d of a REAL.
inline std::string F(float v, int w, int d) { return fmt::F(static_cast<double>(v), w, d); }
inline std::string X(int n) { return fmt::X(n); }
inline std::string I(int64_t v, int w) { return fmt::I(v, w); }

}  // namespace korva::link8
