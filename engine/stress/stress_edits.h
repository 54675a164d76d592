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
// Fw.d of a REAL that fits the field, else the exponent form in the same w
// columns with w - 6 significant digits: a large figure stays readable
// where its column stands.
inline std::string FE(float v, int w, int d) {
  const std::string f = F(v, w, d);
  return f.find('*') == std::string::npos ? f : fmt::E(static_cast<double>(v), w, w - 6);
}

}  // namespace korva::link8
