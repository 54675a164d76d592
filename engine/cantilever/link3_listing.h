// Small listing helpers of link 3.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "cantilever/link3_common.h"
#include "common/card.h"
#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"

namespace korva::link3 {

// Option digits first..last written together.
inline std::string digitRun(int first, int last) {
  std::string s;
  for (int k = first; k <= last; ++k) s += fmt::I(IPRTC3(k), 1);
  return s;
}

// A value shown scaled by a power of ten in a listing column ("(+6)" shows
// v / 10^6): the scale is applied in the listing only, exactly as a
// printed decimal shift.
inline double scaled(float v, int power) {
  double s = 1.0;
  for (int k = 0; k < (power < 0 ? -power : power); ++k) s *= 10.0;
  return power < 0 ? static_cast<double>(v) / s : static_cast<double>(v) * s;
}

// A cantilever that cannot be worked: one line naming the cantilever (and
// the elevation, when given) with what is wrong there, the abandonment
// line, reason 33. The caller sets the status word its own caller reads.
inline void cantileverNotWorked(int32_t number, const std::string& fault, float elevation = NAN) {
  DPAGE(4);
  blankLines(1);
  std::string where = " CANTILEVER" + fmt::I(number, 3);
  if (!std::isnan(elevation)) where += " AT ELEVATION" + fmt::F(elevation, 9, 2);
  printLine(where + ": " + fault);
  printLine(" THIS CANTILEVER CANNOT BE WORKED AND THE PROBLEM IS ABANDONED.");
  rcb.reason = 33;
}

// A card value as the link lists it (F of listedWidth columns with
// listedDecimals decimals): false, with one page-starting line naming the
// card, the field and the value as punched, and reason 33, when no dam can
// have it (the field cannot hold it). The caller sets the status word its
// own caller reads.
inline bool cardValueShown(float listed, int listedWidth, int listedDecimals, const Card& card, int first, int width,
                           const std::string& what, const std::string& cardName) {
  if (fitsListingField(listed, listedWidth, listedDecimals)) return true;
  printLine("1 " + beyondAnyDam(what, cardName, card, first, width));
  rcb.reason = 33;
  return false;
}

// A material constant of a card as the card gives it (a modulus in million
// psi): false, with one page-starting line naming the card, the field and
// the value as punched, and reason 33, when no concrete or rock can have
// it. The caller sets the status word its own caller reads.
inline bool cardMaterialPossible(Material kind, float value, const Card& card, int first, int width,
                                 const std::string& what, const std::string& cardName) {
  const std::string refusal = impossibleMaterial(kind, value, what, cardName, card, first, width);
  if (refusal.empty()) return true;
  printLine("1 " + refusal);
  rcb.reason = 33;
  return false;
}

// The identification that ends the first-page and final-page lines.
inline constexpr const char* kLinkIdentification = " (CANTILEVER LINK 3)";

}  // namespace korva::link3
