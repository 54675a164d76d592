// The rock modulus that stands for a rigid foundation: 1.0E12 lb/ft2 or
// more (6944.45 million psi on a card), for which links 3 and 4 take zero
// abutment constants unless the rock modulus varies by elevation.
#pragma once

#include <string>

namespace korva {

inline constexpr float kRigidRockModulus = 1.0e12f;  // lb/ft2

inline bool rigidFoundation(float rockModulus) { return rockModulus >= kRigidRockModulus; }

// The rock modulus (lb/ft2) in a listing field of w columns with d
// decimals, `listed` being the value the field shows (million psi): Fw.d,
// or, for a rigid foundation too stiff for the field, "RIGID"
// right-justified in its columns ("RGD" in a field of four).
std::string rockModulusField(float rockModulus, float listed, int w, int d);

}  // namespace korva
