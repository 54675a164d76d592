// The face tables of the geometry: the check and completion of one table
// as the user typed it, the abscissa of a table at an elevation, and the two
// definitions of the abutment angles.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "grid_text.h"
#include "study.h"

namespace korva::front {

struct FaceCheck {
  bool ok = false;
  bool cancelled = false;  // the user cancelled a question: no message, the tab stays
  GridText grid;           // the grid, completed where the check computed cells
  int topRow = 0;          // index of the table's top row (data rows - 1)
  std::uint8_t origins[kTableRows] = {};  // per table row (0 the base): a FaceOrigin
  std::vector<CheckMessage> messages;
};

// The working table as it was stored before the check: its values, top row
// and origins, in the unit system of the grid.
struct FaceBefore {
  const Tab3dim* table = nullptr;
  int unit = 0;
  int topRow = -1;
  const std::uint8_t* origins = nullptr;
};

// The answer to a row whose abscissa and slope (or circle), both the user's,
// disagree. To a row that the engine would report, KeepAbscissa keeps the
// row as it stands and anything else goes back to the table.
enum class FaceChoice { KeepAbscissa, KeepSlope, KeepCircle = KeepSlope, Cancel };
using FaceQuestion = std::function<FaceChoice(const std::string& question)>;

// The engine's checks of a line against the heading data at the base and
// where two of its elements meet, in feet: a difference above `reported` is
// printed as a diagnostic, above `fatal` it abandons the problem.
struct LineTolerance {
  double reported, fatal;
};
// At the base: the faces (tables 0 and 1) and the lines of centres (2 to 5).
LineTolerance baseTolerance(int table);
constexpr LineTolerance kJointTolerance{0.01, 0.5};

// Checks a face grid (6 columns: elevation, abscissa, slope, circle centre
// abscissa, centre elevation, radius; data rows top first, the last the base)
// of face table `table` and completes each row from the one below: a circle
// or a slope gives the abscissa, an abscissa alone gives the slope. Against
// the table stored before, a row whose abscissa and slope (or circle)
// disagree keeps the user's value and recomputes the form's; when both are
// the user's, `ask` decides (without it the slope or the circle holds). A
// circle row must meet the line where the row below leaves it, as the
// engine checks the line at its base and its joints: beyond the fatal
// tolerance the row is refused, beyond the reported one `ask` decides
// (without it the row stands). A grid that stands as it was stored is only
// filled where cells are empty and asks nothing: accepting it unchanged
// changes nothing.
FaceCheck checkFaceTable(const GridText& grid, const FaceBefore& before = {}, const FaceQuestion& ask = {},
                         int table = 0);

// The abscissa of a face table (copy `unit`) at an elevation; no value
// outside the table or where the table cannot be evaluated.
std::optional<double> FaceAbscissaAt(const Tab3dim& table, int unit, double elevation, int topRow = kTableRows - 1);

// The abutment angle measured at the upstream line of centres (phi) and at
// the general axis centre (A), in degrees; Zm is the distance between the
// two centres, AxialR the axis radius. No value when the arcsine's argument
// lies beyond +-1 by more than round-off.
std::optional<double> PhitoA(double phi, double Zm, double AxialR);
std::optional<double> AToPhi(double A, double Zm, double AxialR);

// Copies a grid (data rows top first) into a table's copy `unit`, rows
// reversed, and back.
void gridToTable(const GridText& grid, Tab3dim& table, int unit, int cols);
GridText tableToGrid(const Tab3dim& table, int unit, int topRow, int cols);

}  // namespace korva::front
