// Edits of link 10's listing lines for single-precision values.
#pragma once

#include <cstdint>
#include <string>

#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/units.h"

namespace korva::link10 {

inline std::string F(float v, int w, int d) { return fmt::F(static_cast<double>(v), w, d); }
inline std::string E(float v, int w, int d) { return fmt::E(static_cast<double>(v), w, d); }
inline std::string I(int64_t v, int w) { return fmt::I(v, w); }
inline std::string X(int n) { return fmt::X(n); }

}  // namespace korva::link10
