// The last step of the geometry form: the general data, the working face
// tables and the arch grid are checked, stored in both unit systems, and the
// cantilever layout derived from the abutment angles.
#pragma once

#include <string>
#include <vector>

#include "grid_text.h"
#include "study.h"

namespace korva::front {

constexpr double kFootInMetres = 0.3048;

struct StructureInput {
  int nbCenters = 1;
  std::string top, base, radius, radiusR;
  GridText arches;  // 4 columns (8 with 3 centres), top first, the base last
};

struct StructureResult {
  enum Kind { Accepted, Refused, ArchGridError } kind = Refused;
  std::vector<CheckMessage> messages;
  bool ok() const { return kind == Accepted; }
};

// Checks everything first and stores only when all of it passes: on a
// failure the study is left as it was. Works in the study's unit system.
StructureResult readStructure(Study& s, const StructureInput& in);

// Converts rows 0..nbel of a face table from copy `from` into the other
// copy: slopes copied as text, empty cells kept empty, the other numbers
// converted, rounded to 2 decimals and written with 2. With the table as it
// was stored before (rows 0..beforeTop), a value that stands as it stood in
// its row of the same elevation keeps its other copy.
void Converttabface(Tab3dim& table, int nbel, int from, const Tab3dim* before = nullptr, int beforeTop = -1);

// The refusal of an abutment angle Phi (degrees) that the axis circle of
// radius R cannot take: the line from the upstream line of centres, Zm from
// the axis centre, at that angle does not reach the circle.
std::string axisRadiusFault(const std::string& elevation, double R, double phi, double Zm, int unit);

// The cantilever layout of a stored geometry (copy `unit`): angle and base of
// each cantilever, 20 the crown, 21.. on the left, 19.. on the right. Returns
// the failures (a row whose angle cannot be converted).
std::vector<CheckMessage> cantileverLayout(Study& s, int unit);

}  // namespace korva::front
