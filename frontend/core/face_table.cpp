#include "face_table.h"

#include <algorithm>
#include <cmath>

#include "number_formats.h"

namespace korva::front {

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180.0;

// Arc sine in degrees, refusing arguments beyond +-1 by more than round-off.
std::optional<double> asinDegrees(double x) {
  if (!std::isfinite(x) || std::fabs(x) > 1.0 + 1e-9) return std::nullopt;
  return std::asin(std::clamp(x, -1.0, 1.0)) / kDegree;
}

// x of a circle (centre xc, ec; signed radius r) at elevation e: the sign of
// the radius chooses the side. No value when the circle does not reach e.
std::optional<double> circleAbscissa(double xc, double ec, double r, double e) {
  const double d = r * r - (e - ec) * (e - ec);
  if (!(d >= -1e-9 * r * r)) return std::nullopt;
  const double root = std::sqrt(std::max(0.0, d));
  return r > 0 ? xc - root : xc + root;
}

double round1(double x) { return std::round(x * 10.0) / 10.0; }

constexpr double kFootInMetres = 0.3048;

}  // namespace

LineTolerance baseTolerance(int table) { return table <= 1 ? LineTolerance{0.05, 0.5} : LineTolerance{0.5, 10.0}; }

FaceCheck checkFaceTable(const GridText& input, const FaceBefore& before, const FaceQuestion& ask, int table) {
  FaceCheck out;
  out.grid = input;
  GridText& g = out.grid;
  const int n = g.RowCount();
  const int base = n - 1;
  bool flag = true;
  auto fail = [&](const std::string& text, int row, int col, bool always = false) {
    if (flag || always) out.messages.push_back({text, row, col, {}, row >= 0 && col >= 0 ? g.at(col, row) : ""});
    flag = false;
  };
  auto cell = [&](int col, int row) -> const std::string& { return g.at(col, row); };
  auto given = [&](int col, int row) { return !trim(cell(col, row)).empty(); };
  auto num = [&](int col, int row) { return parseNumber(cell(col, row)); };
  if (n < 3) {
    fail("the table needs a top and a base row", -1, -1);
    return out;
  }
  // The stored row of each grid row, found by its elevation (-1: a new row).
  auto storedRow = [&](int r) {
    if (!before.table || !num(0, r)) return -1;
    for (int k = 0; k <= std::min(before.topRow, kTableRows - 1); ++k)
      if (sameValue(before.table->at(before.unit, 0, k), cell(0, r))) return k;
    return -1;
  };
  bool untouched = before.table && before.topRow == n - 2;
  for (int r = 1; r < n && untouched; ++r) {
    const int k = n - 1 - r;
    for (int c = 0; c <= 5 && untouched; ++c) untouched = sameValue(before.table->at(before.unit, c, k), cell(c, r));
  }
  auto origin = [&](int r) -> std::uint8_t& { return out.origins[n - 1 - r]; };
  // The abscissa at the top of each row as the engine follows the line from
  // the base: a straight row by its slope as the deck gives it (3 decimals),
  // a circle row by its circle.
  std::vector<std::optional<double>> run(static_cast<size_t>(n));
  auto runAt = [&](int r) -> std::optional<double>& { return run[static_cast<size_t>(r)]; };
  auto deckSlope = [](double slope) { return parseNumber(fixed(slope, 3)).value_or(slope); };
  const double toUnit = before.unit == 1 ? kFootInMetres : 1.0;
  const std::string unit = before.unit == 1 ? "m" : "ft";

  // 1. Every given cell of columns 1 to 5 is a number.
  std::vector<bool> numeric(static_cast<size_t>(n), true);
  bool scanning = true;
  for (int r = 1; r < n; ++r)
    for (int c = 1; c <= 5; ++c)
      if (given(c, r) && !num(c, r)) {
        if (scanning) fail("data are not numbers", r, c);
        scanning = false;
        numeric[static_cast<size_t>(r)] = false;
      }
  // 2. and 3. The base row holds its abscissa and nothing else.
  if (!given(1, base)) fail("Abscisse at the base should be defined", base, 1, true);
  for (int c = 2; c <= 5; ++c)
    if (given(c, base)) {
      fail("no values allowed except abscisse at the base", base, c);
      break;
    }
  if (!parseNumber(cell(0, base))) fail("elevation " + cell(0, base) + " is not a number", base, 0);
  if (numeric[static_cast<size_t>(base)]) runAt(base) = num(1, base);

  // 4. Each row from the one above the base up to the top, so that the row
  // below is always complete.
  for (int r = base - 1; r >= 1; --r) {
    const std::string label = "elevation " + cell(0, r);
    const auto e = num(0, r);
    const auto eBelow = num(0, r + 1);
    if (!e) {
      fail(label + " is not a number", r, 0);
      continue;
    }
    if (eBelow && !(*e > *eBelow)) {
      fail(label + " is not between its neighbours", r, 0);
      continue;
    }
    if (!numeric[static_cast<size_t>(r)]) continue;
    const bool hasX = given(1, r), hasSlope = given(2, r);
    const int circleValues = given(3, r) + given(4, r) + given(5, r);
    if (!hasX && !hasSlope && circleValues == 0) {
      fail(label + " is empty", r, 1);
      continue;
    }
    if (hasSlope && circleValues > 0) {
      fail(label + " has slope and circle data", r, 2);
      continue;
    }
    if (!hasX && !hasSlope && circleValues < 3) {
      fail(label + " has incomplete circle data", r, 3);
      continue;
    }
    const auto xBelow = num(1, r + 1);
    // Whose is each value? A value the form computed and the user left as it
    // stood is the form's; anything typed, or of a new row, the user's.
    const int k = storedRow(r);
    const std::uint8_t was = k >= 0 && before.origins ? before.origins[k] : std::uint8_t{kOriginUser};
    const bool xEdited = k < 0 || !sameValue(before.table->at(before.unit, 1, k), cell(1, r));
    const bool sEdited = k < 0 || !sameValue(before.table->at(before.unit, 2, k), cell(2, r));
    const bool userX = xEdited || was != kAbscissaFromSlope;
    const bool userSlope = sEdited || was != kSlopeFromAbscissa;
    auto slopeFromAbscissa = [&] {
      const double rise = *e - *eBelow;
      g.at(2, r) = fixed((*num(1, r) - *xBelow) / rise, 3);
      origin(r) = kSlopeFromAbscissa;
      if (runAt(r + 1)) runAt(r) = *runAt(r + 1) + deckSlope(*num(2, r)) * rise;
    };
    if (circleValues == 3) {
      const double xc = *num(3, r), ec = *num(4, r), rad = *num(5, r);
      const auto x = circleAbscissa(xc, ec, rad, *e);
      const double lowEnd = eBelow ? circleAbscissa(xc, ec, rad, *eBelow).value_or(std::nan("")) : std::nan("");
      if (!x || std::isnan(lowEnd)) {
        fail(label + ": the circle does not reach elevations " + cell(0, r + 1) + " to " + cell(0, r), r, 5);
        continue;
      }
      const auto typed = num(1, r);
      if (!typed || (std::fabs(*typed - *x) > 0.01 && !untouched && !userX)) {
        g.at(1, r) = fixed(*x, 3);
        origin(r) = kAbscissaFromSlope;
      } else if (std::fabs(*typed - *x) <= 0.01 || untouched) {
        origin(r) = userX ? kOriginUser : kAbscissaFromSlope;
      } else {
        // A typed abscissa off the circle: the user says which holds.
        const FaceChoice choice =
            ask ? ask(label + ": the abscissa " + trim(cell(1, r)) +
                      " is not on the circle, which gives the abscissa " + fixed(*x, 3) +
                      " there.\nKeep the abscissa and make the row a straight line from the row below (Yes), or keep "
                      "the circle and compute the abscissa (No)?")
                : FaceChoice::KeepCircle;
        if (choice == FaceChoice::Cancel) {
          out.cancelled = true;
          flag = false;
          return out;
        }
        if (choice == FaceChoice::KeepAbscissa && xBelow) {
          for (int c = 3; c <= 5; ++c) g.at(c, r).clear();
          slopeFromAbscissa();
          continue;
        }
        g.at(1, r) = fixed(*x, 3);
        origin(r) = kAbscissaFromSlope;
      }
      runAt(r) = *x;
      // The circle's lower end must meet the line where the row below leaves
      // it, as the engine checks the base and every joint.
      const auto below = runAt(r + 1);
      if (!below) continue;
      const bool atBase = r + 1 == base;
      const LineTolerance tol = atBase ? baseTolerance(table) : kJointTolerance;
      const double gap = std::fabs(lowEnd - *below);
      const std::string where = label + ": at elevation " + trim(cell(0, r + 1)) + (atBase ? " (the base)" : "") +
                                " the circle gives the abscissa " + fixed(lowEnd, 3) + " and the row below " +
                                fixed(*below, 3) + ": " + fixed(gap, 3) + " " + unit + " apart";
      if (gap > tol.fatal * toUnit) {
        fail(where + ", more than the engine accepts (" + general(tol.fatal * toUnit) + " " + unit + ")", r, 5);
        continue;
      }
      if (gap > tol.reported * toUnit && !untouched && ask &&
          ask(where + "; the engine reports more than " + general(tol.reported * toUnit) + " " + unit + " as " +
              (atBase ? "a disagreement with the data at the base" : "a discontinuity") +
              " and goes on.\nKeep the row as it stands (Yes), or go back to the table (No)?") !=
              FaceChoice::KeepAbscissa) {
        out.cancelled = true;
        flag = false;
        return out;
      }
      continue;
    }
    // An abscissa with part of a circle is taken as it stands.
    if (circleValues > 0 || !xBelow || !eBelow) {
      runAt(r) = num(1, r);
      continue;
    }
    const double rise = *e - *eBelow;
    if (!hasSlope) {
      slopeFromAbscissa();
      continue;
    }
    const double fromSlope = rise * *num(2, r) + *xBelow;
    if (runAt(r + 1)) runAt(r) = *runAt(r + 1) + deckSlope(*num(2, r)) * rise;
    auto abscissaFromSlope = [&] {
      g.at(1, r) = fixed(fromSlope, 3);
      origin(r) = kAbscissaFromSlope;
    };
    if (!hasX) {
      abscissaFromSlope();
      continue;
    }
    if (std::fabs(*num(1, r) - fromSlope) <= 0.01 || untouched) {
      // They agree within the typing tolerance, or nothing was touched: as it stands.
      origin(r) = static_cast<std::uint8_t>(userX && userSlope ? kOriginUser
                                             : !userX            ? kAbscissaFromSlope
                                                                 : kSlopeFromAbscissa);
    } else if (userX && userSlope) {
      const FaceChoice choice =
          ask ? ask(label + ": the abscissa " + trim(cell(1, r)) + " and the slope " + trim(cell(2, r)) +
                    " disagree: from the row below the slope gives the abscissa " + fixed(fromSlope, 3) +
                    ".\nKeep the abscissa and compute the slope (Yes), or keep the slope and compute the abscissa "
                    "(No)?")
              : FaceChoice::KeepSlope;
      if (choice == FaceChoice::Cancel) {
        out.cancelled = true;
        flag = false;
        return out;
      }
      if (choice == FaceChoice::KeepAbscissa) {
        slopeFromAbscissa();
      } else {
        abscissaFromSlope();
      }
    } else if (userX) {
      slopeFromAbscissa();
    } else {
      abscissaFromSlope();
    }
  }
  if (flag) {
    out.ok = true;
    out.topRow = n - 2;
  }
  return out;
}

std::optional<double> FaceAbscissaAt(const Tab3dim& table, int unit, double elevation, int topRow) {
  auto num = [&](int col, int row) { return parseNumber(table.at(unit, col, row)); };
  const auto e0 = num(0, 0);
  const auto e1 = num(0, 1);
  if (!e1 || !std::isfinite(elevation)) return std::nullopt;
  if ((elevation - *e1) * (elevation - *e1) < 0.001) return num(1, 1);
  // Below the base by more than the tolerance there is no value.
  if (e0 && elevation < *e0 - 0.001) return std::nullopt;
  for (int r = 1; r <= std::min(topRow, kTableRows - 1); ++r) {
    const auto er = num(0, r);
    if (!er) return std::nullopt;
    if (round1(elevation) - round1(*er) > 0.001) continue;
    if (!table.at(unit, 2, r).empty()) {
      const auto slope = num(2, r);
      const auto eBelow = num(0, r - 1);
      const auto xBelow = num(1, r - 1);
      if (!slope || !eBelow || !xBelow) return std::nullopt;
      return (elevation - *eBelow) * *slope + *xBelow;
    }
    const auto xc = num(3, r), zc = num(4, r), rad = num(5, r);
    if (!xc || !zc || !rad) return std::nullopt;
    return circleAbscissa(*xc, *zc, *rad, elevation);
  }
  return std::nullopt;
}

std::optional<double> PhitoA(double phi, double Zm, double AxialR) {
  if (AxialR == 0.0) return std::nullopt;
  const auto a = asinDegrees(std::sin(phi * kDegree) * Zm / AxialR);
  if (!a) return std::nullopt;
  return phi - *a;
}

std::optional<double> AToPhi(double A, double Zm, double AxialR) {
  const double c = std::sqrt(Zm * Zm + AxialR * AxialR - 2.0 * AxialR * Zm * std::cos(A * kDegree));
  if (!(c > 0.0)) return std::nullopt;
  return asinDegrees(std::sin(A * kDegree) * AxialR / c);
}

void gridToTable(const GridText& grid, Tab3dim& table, int unit, int cols) {
  const int n = grid.RowCount();
  for (int r = 1; r < n; ++r)
    for (int c = 0; c < cols; ++c) table.at(unit, c, n - 1 - r) = grid.at(c, r);
}

GridText tableToGrid(const Tab3dim& table, int unit, int topRow, int cols) {
  GridText g(cols, topRow + 2);
  for (int r = 1; r <= topRow + 1; ++r)
    for (int c = 0; c < cols; ++c) g.at(c, r) = table.at(unit, c, topRow + 1 - r);
  return g;
}

}  // namespace korva::front
