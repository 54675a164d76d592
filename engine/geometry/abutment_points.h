// The abutment points of both sides of the dam: one entry per point where
// the dam meets the rock, point 1 the lowest of its side. The abutment
// properties of the geometry (DC0125) fill them for each side; the
// foundation stage may replace them from its abutment point cards, adds the
// tangents of the angle SI and computes the foundation constants from them;
// the geometry tape carries them to the analysis links.
//
// The rock modulus per point is `abut.ERL` / `abut.ERR`: entry i holds the
// modulus of the elevation of point i (lb/ft2 when the rock modulus varies
// by elevation). The per-arch moduli of the elevation cards stay unchanged
// in `arches.ERL` / `arches.ERR` (arch_tables.h).
#pragma once

#include <cstdint>

#include "common/farray.h"

namespace korva::link1 {

// Points an abutment may have on one side.
inline constexpr int kMaxAbutmentPoints = 15;

using AbutmentReals = FArray<float, kMaxAbutmentPoints>;
using AbutmentDigits = FArray<int32_t, kMaxAbutmentPoints>;

// Control code of an abutment point: which foundation constants it needs.
enum AbutmentCode : int32_t {
  kArchAndCantilever = 0,  // abutment of an arch and base of a cantilever
  kCantileverOnly = 1,     // no arch abutment on this side: a cantilever base only
  kSupplementary = 2,      // a supplementary point: no constants
  kArchOnly = 3,           // vertical abutment: an arch abutment, no cantilever based there
};

struct AbutmentPoints {
  int32_t NPTL = 0;  // points on the left abutment
  int32_t NPTR = 0;  // points on the right abutment

  AbutmentReals ELEVL, ELEVR;     // elevation of the point, feet
  AbutmentDigits IABUTL, IABUTR;  // control code (AbutmentCode)
  AbutmentReals ZLL, ZLR;         // length from the crown: RO x PHI, feet
  AbutmentReals TAL, TAR;         // arch abutment thickness (across a wedge), feet
  AbutmentReals TCL, TCR;         // cantilever abutment thickness, feet
  AbutmentReals RAXRAL, RAXRAR;   // RAXIS / RA
  AbutmentReals ERL, ERR;         // rock modulus at the point
  AbutmentReals TANSIL, TANSIR;   // tangent of the angle SI (foundation stage)

  // The side's tables, side 0 left, 1 right.
  int32_t& count(int side) { return side == 0 ? NPTL : NPTR; }
  AbutmentReals& elev(int side) { return side == 0 ? ELEVL : ELEVR; }
  AbutmentDigits& code(int side) { return side == 0 ? IABUTL : IABUTR; }
  AbutmentReals& length(int side) { return side == 0 ? ZLL : ZLR; }
  AbutmentReals& archThickness(int side) { return side == 0 ? TAL : TAR; }
  AbutmentReals& cantileverThickness(int side) { return side == 0 ? TCL : TCR; }
  AbutmentReals& raxisOverRa(int side) { return side == 0 ? RAXRAL : RAXRAR; }
  AbutmentReals& rockModulus(int side) { return side == 0 ? ERL : ERR; }
  AbutmentReals& tanSI(int side) { return side == 0 ? TANSIL : TANSIR; }
};

extern AbutmentPoints abut;

}  // namespace korva::link1
