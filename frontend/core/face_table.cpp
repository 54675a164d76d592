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

}  // namespace

FaceCheck checkFaceTable(const GridText& input, const FaceBefore& before, const FaceQuestion& ask) {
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
    if (circleValues == 3) {
      const double xc = *num(3, r), ec = *num(4, r), rad = *num(5, r);
      const auto x = circleAbscissa(xc, ec, rad, *e);
      if (!x || !eBelow || !circleAbscissa(xc, ec, rad, *eBelow)) {
        fail(label + ": the circle does not reach elevations " + cell(0, r + 1) + " to " + cell(0, r), r, 5);
        continue;
      }
      const auto typed = num(1, r);
      if (!typed || (std::fabs(*typed - *x) > 0.01 && !untouched)) g.at(1, r) = fixed(*x, 3);
      origin(r) = kOriginUser;
      continue;
    }
    // An abscissa with part of a circle is taken as it stands.
    if (circleValues > 0 || !xBelow || !eBelow) continue;
    const double rise = *e - *eBelow;
    auto slopeFromAbscissa = [&] {
      g.at(2, r) = fixed((*num(1, r) - *xBelow) / rise, 3);
      origin(r) = kSlopeFromAbscissa;
    };
    if (!hasSlope) {
      slopeFromAbscissa();
      continue;
    }
    const double fromSlope = rise * *num(2, r) + *xBelow;
    auto abscissaFromSlope = [&] {
      g.at(1, r) = fixed(fromSlope, 3);
      origin(r) = kAbscissaFromSlope;
    };
    if (!hasX) {
      abscissaFromSlope();
      continue;
    }
    // Both given: whose is each? A value the form computed and the user left
    // as it stood is the form's; anything typed, or of a new row, the user's.
    const int k = storedRow(r);
    const std::uint8_t was = k >= 0 && before.origins ? before.origins[k] : std::uint8_t{kOriginUser};
    const bool xEdited = k < 0 || !sameValue(before.table->at(before.unit, 1, k), cell(1, r));
    const bool sEdited = k < 0 || !sameValue(before.table->at(before.unit, 2, k), cell(2, r));
    const bool userX = xEdited || was != kAbscissaFromSlope;
    const bool userSlope = sEdited || was != kSlopeFromAbscissa;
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
