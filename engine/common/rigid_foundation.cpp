/*
 * Lists a rock modulus, putting a word where a rigid value overflows its field.
 */
#include "common/rigid_foundation.h"

#include "common/fortran_format.h"

namespace korva {

std::string rockModulusField(float rockModulus, float listed, int w, int d) {
  std::string field = fmt::F(listed, w, d);
  // An overflowing modulus below the rigid limit keeps its asterisks.
  if (!rigidFoundation(rockModulus) || field.find('*') == std::string::npos) return field;
  return fmt::A(w >= 5 ? "RIGID" : "RGD", w);
}

}  // namespace korva
