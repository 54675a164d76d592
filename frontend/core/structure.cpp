#include "structure.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "face_table.h"
#include "number_formats.h"

namespace korva::front {

namespace {
std::string convertText(const std::string& text, int from, double factor, int decimals) {
  const auto x = parseNumber(text);
  if (!x) return text;
  return fixed(round2(from == 0 ? *x * factor : *x / factor), decimals);
}

// The thickness of the dam, the downstream face less the upstream face, at
// every arch and every row of the two faces, lowest first: the first
// elevation where it is not above zero, with its thickness.
std::optional<CheckMessage> thicknessFault(const Study& s, int u, const GridText& arches) {
  std::vector<std::pair<double, std::string>> elevations;
  auto add = [&](const std::string& text) {
    if (const auto e = parseNumber(text)) elevations.push_back({*e, trim(text)});
  };
  for (int r = 1; r < arches.RowCount(); ++r) add(arches.at(0, r));
  for (int t = 0; t < 2; ++t)
    for (int r = 0; r <= std::min(s.FaceRowCounts[t], kTableRows - 1); ++r) add(s.FaceTables[t].at(u, 0, r));
  std::sort(elevations.begin(), elevations.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // A row of a face gives its own abscissa; between rows the face is
  // followed by its slopes and circles.
  auto abscissa = [&](int t, double e) -> std::optional<double> {
    for (int r = 0; r <= std::min(s.FaceRowCounts[t], kTableRows - 1); ++r)
      if (parseNumber(s.FaceTables[t].at(u, 0, r)) == e) return parseNumber(s.FaceTables[t].at(u, 1, r));
    return FaceAbscissaAt(s.FaceTables[t], u, e, s.FaceRowCounts[t]);
  };
  for (const auto& [e, text] : elevations) {
    const auto up = abscissa(0, e);
    const auto down = abscissa(1, e);
    if (!up || !down) continue;  // a face the form could not complete is refused by its own check
    if (!(*down - *up > 0.0))
      return CheckMessage{"elevation " + text + ": the downstream face must lie downstream of the upstream face",
                          -1,
                          -1,
                          "thickness",
                          fixed(*down - *up, 3)};
  }
  return std::nullopt;
}

// The abscissa of face table t at an elevation: a row's own at its
// elevation, else the line between rows.
std::optional<double> faceAt(const Study& s, int u, int t, double e) {
  for (int r = 0; r <= std::min(s.FaceRowCounts[t], kTableRows - 1); ++r)
    if (parseNumber(s.FaceTables[t].at(u, 0, r)) == e) return parseNumber(s.FaceTables[t].at(u, 1, r));
  return FaceAbscissaAt(s.FaceTables[t], u, e, s.FaceRowCounts[t]);
}

// The radii of the arch faces at every arch elevation, each side: the
// extrados radius from the upstream face to the upstream line of centres,
// the intrados radius from the downstream face to the downstream line of
// centres. Each must be above 0, and large enough for the arch to reach its
// abutment angle with a thickness above 0, as the engine lays the arch out.
std::optional<CheckMessage> radiusFault(const Study& s, int u, const GridText& arches, int centres) {
  const std::string unit = u == 1 ? " m" : " ft";
  constexpr double kDegree = 3.14159265358979323846 / 180.0;
  for (int r = arches.RowCount() - 1; r >= 1; --r) {
    const std::string text = trim(arches.at(0, r));
    const auto e = parseNumber(text);
    if (!e) continue;
    for (int side = 0; side < 2; ++side) {
      const bool right = side == 1;
      const std::string name = centres >= 2 ? (right ? " (right side)" : " (left side)") : "";
      const auto xu = faceAt(s, u, 0, *e), xd = faceAt(s, u, 1, *e);
      const auto xuc = faceAt(s, u, right ? 4 : 2, *e), xdc = faceAt(s, u, right ? 5 : 3, *e);
      if (!xu || !xd || !xuc || !xdc) continue;  // a table the form could not complete is refused by its own check
      const double RE = *xuc - *xu, RI = *xdc - *xd;
      auto fault = [&](const std::string& what, int col) {
        return CheckMessage{"elevation " + text + name + ": " + what, r, col, {}, arches.at(col, r)};
      };
      if ((centres >= 2 || !right) && !(RE > 0.0))
        return fault("the extrados radius " + fixed(RE, 3) + unit +
                         " is not above 0: the upstream line of centres must lie downstream of the upstream face",
                     0);
      if ((centres >= 2 || !right) && !(RI > 0.0))
        return fault("the intrados radius " + fixed(RI, 3) + unit +
                         " is not above 0: the downstream line of centres must lie downstream of the downstream face",
                     0);
      const int col = right ? 3 : 2;
      const auto phi = parseNumber(arches.at(col, r));
      if (!phi || !(*phi > 0.0) || !(RE > 0.0) || !(RI > 0.0)) continue;
      // From the centre of the extrados along the abutment's radial line:
      // the intrados is met at RD, the thickness there is RE - RD.
      const double a = *phi * kDegree, D = *xuc - *xdc;
      const double arg = D * std::sin(a) / RI;
      const std::string at = " at its abutment angle " + trim(arches.at(col, r)) + "°";
      if (!(std::fabs(arg) < 1.0))
        return fault("the intrados radius " + fixed(RI, 3) + unit + " is too small for the arch: the radial line" + at +
                         " does not reach the downstream face",
                     col);
      const double RD = std::sin(std::asin(arg) + a) * RI / std::sin(a);
      if (!(RE - RD > 0.0))
        return fault("the extrados radius " + fixed(RE, 3) + unit + " is too small for the arch: its faces meet before" +
                         " its abutment angle " + trim(arches.at(col, r)) + "° (thickness " + fixed(RE - RD, 3) + unit +
                         " there)",
                     col);
    }
  }
  return std::nullopt;
}
}  // namespace

std::string axisRadiusFault(const std::string& elevation, double R, double phi, double Zm, int unit) {
  const std::string u = unit == 1 ? " m" : " ft";
  return "elevation " + trim(elevation) + ": the radius " + general(R) + u +
         " is too small for the arch: the line from the upstream line of centres (" + fixed(std::fabs(Zm), 3) + u +
         " from the axis centre) at the angle " + general(phi) + "° does not reach the axis circle";
}

void Converttabface(Tab3dim& t, int nbel, int from, const Tab3dim* before, int beforeTop) {
  const int to = 1 - from;
  for (int r = 0; r <= nbel && r < kTableRows; ++r) {
    // The row stored before at the same elevation, whose values left as they
    // stood keep their other copy.
    int was = -1;
    for (int k = 0; before && k <= std::min(beforeTop, kTableRows - 1) && was < 0; ++k)
      if (parseNumber(t.at(from, 0, r)) && sameValue(before->at(from, 0, k), t.at(from, 0, r))) was = k;
    for (int c = 0; c <= 5; ++c) {
      const std::string& src = t.at(from, c, r);
      if (c == 2 || trim(src).empty()) {
        t.at(to, c, r) = c == 2 ? src : std::string();
      } else if (was >= 0 && sameValue(before->at(from, c, was), src) && !trim(before->at(to, c, was)).empty()) {
        t.at(to, c, r) = before->at(to, c, was);
      } else {
        t.at(to, c, r) = convertText(src, from, kFootInMetres, 2);
      }
    }
  }
}

std::vector<CheckMessage> cantileverLayout(Study& s, int u) {
  std::vector<CheckMessage> failures;
  for (int i = 0; i < kCantilevers; ++i) {
    s.CantileverAngle[i] = 0.0;
    s.CantileverBase[i] = -1000.0;
  }
  for (int side = 0; side < 2; ++side) {
    const int col = side == 0 ? 2 : 3;
    const Tab3dim& line = s.FaceTables[side == 0 ? 2 : 4];
    const int lineTop = s.FaceRowCounts[side == 0 ? 2 : 4];
    const double R = side == 0 ? s.Radius[u] : s.RadiusR[u];
    int k = kCrown;
    for (int j = 1; j < s.NbArches; ++j) {
      const std::string& text = s.ArchTable.at(u, col, j);
      if (trim(text).empty()) continue;
      const auto phi = parseNumber(text);
      const auto e = parseNumber(s.ArchTable.at(u, 0, j));
      const int gridRow = s.NbArches - j;
      if (!phi || !e) {
        failures.push_back({"Erreur d'entrée de la structure", gridRow, col, {}, text});
        continue;
      }
      const auto xc = FaceAbscissaAt(line, u, *e, lineTop);
      if (!xc) {
        failures.push_back({"elevation " + s.ArchTable.at(u, 0, j) + ": the " +
                                (side == 0 ? std::string("left") : std::string("right")) +
                                " upstream line of centres has no abscissa there",
                            gridRow,
                            0,
                            {},
                            s.ArchTable.at(u, 0, j)});
        continue;
      }
      const auto A = PhitoA(*phi, R - *xc, R);
      if (!A) {
        failures.push_back({axisRadiusFault(s.ArchTable.at(u, 0, j), R, *phi, R - *xc, u), gridRow, col, {}, text});
        continue;
      }
      k += side == 0 ? 1 : -1;
      if (k < 0 || k >= kCantilevers) continue;
      s.CantileverAngle[k] = side == 0 ? -round2(*A) : round2(*A);
      s.CantileverBase[k] = *e;
    }
    if (side == 0) {
      s.LastCantilever = k;
    } else {
      s.FirstCantilever = k;
    }
  }
  s.CantileverAngle[kCrown] = 0.0;
  s.CantileverBase[kCrown] = parseNumber(s.ArchTable.at(u, 0, 0)).value_or(-1000.0);
  return failures;
}

StructureResult readStructure(Study& current, const StructureInput& in) {
  StructureResult res;
  auto owner = std::make_unique<Study>(current);
  Study& s = *owner;
  const int u = s.UnitSystem, v = 1 - u;
  bool ok = true;
  auto fail = [&](CheckMessage m) {
    if (ok || m.text == "error with the general structure data") res.messages.push_back(std::move(m));
    ok = false;
  };

  // 1. General data.
  s.NbCenters = in.nbCenters;
  struct Field {
    const std::string* text;
    double* target;
    const char* name;
  };
  std::vector<Field> fields = {{&in.top, &s.TopElevation[u], "Top of the dam"},
                               {&in.base, &s.BaseElevation[u], "Base of the dam"},
                               {&in.radius, &s.Radius[u], "Radius"}};
  if (in.nbCenters >= 2) fields.push_back({&in.radiusR, &s.RadiusR[u], "Right radius"});
  for (const auto& f : fields) {
    const auto x = parseNumber(*f.text);
    if (!x) {
      fail({"error with the general structure data", -1, -1, f.name, *f.text});
      break;
    }
    *f.target = *x;
  }
  if (in.nbCenters < 2) s.RadiusR[u] = s.Radius[u];

  // 2. The working face tables; with one centre the right lines are the left.
  for (int t = 0; t < 6; ++t) {
    s.FaceRowCounts[t] = s.FormFaceRowCounts[t];
    s.FaceTables[t] = s.FormFaceTables[t];
    std::copy(std::begin(s.FormFaceOrigins[t]), std::end(s.FormFaceOrigins[t]), std::begin(s.FaceOrigins[t]));
  }
  if (in.nbCenters == 1) {
    for (int t : {4, 5}) {
      s.FaceTables[t] = s.FaceTables[t - 2];
      s.FaceRowCounts[t] = s.FaceRowCounts[t - 2];
      std::copy(std::begin(s.FaceOrigins[t - 2]), std::end(s.FaceOrigins[t - 2]), std::begin(s.FaceOrigins[t]));
    }
  }

  // 3. and 4. The arch grid, checked from the row above the base upward.
  GridText g = in.arches;
  const int n = g.RowCount();
  s.NbArches = n - 1;
  const int base = n - 1;
  bool archError = false;
  auto isDigits = [](const std::string& t) {
    const std::string x = trim(t);
    if (x.empty() || x.size() > 5) return false;
    for (char ch : x)
      if (ch < '0' || ch > '9') return false;
    return true;
  };
  auto structureError = [&](int row, int col) {
    if (!archError) fail({"Erreur d'entrée de la structure", row, col, {}, g.at(col, row)});
    archError = true;
  };
  if (n < 3 || n - 1 > kTableRows) {
    fail({"the arch grid needs 2 to 11 arches", -1, -1, "arches", std::to_string(n - 1)});
  } else {
    if (!parseNumber(g.at(0, base))) fail({"elevation " + g.at(0, base) + " is not a number", base, 0, {}, g.at(0, base)});
    for (int r = 1; r < n; ++r)
      for (int c = 2; c < g.ColCount(); ++c)
        if (!trim(g.at(c, r)).empty() && !parseNumber(g.at(c, r))) structureError(r, c);
    for (int r = base - 1; r >= 1 && !archError; --r) {
      const std::string e = g.at(0, r);
      const auto er = parseNumber(e), eb = parseNumber(g.at(0, r + 1));
      if (!er) {
        fail({"elevation " + e + " is not a number", r, 0, {}, e});
        continue;
      }
      if (eb && !(*er > *eb)) {
        fail({"elevation " + e + " is not between its neighbours", r, 0, {}, e});
        continue;
      }
      if (trim(g.at(1, r)).empty()) {
        fail({"elevation " + e + " has no type value", r, 1, {}, ""});
        continue;
      }
      if (!isDigits(g.at(1, r))) {
        fail({"elevation " + e + ": the procedure control must be 1 to 5 digits", r, 1, {}, g.at(1, r)});
        continue;
      }
      if (!isDigits(g.at(1, base))) {
        structureError(base, 1);
        break;
      }
      if (std::stol(trim(g.at(1, base))) == 1) {
        g.at(2, base).clear();
        g.at(3, base).clear();
      }
      const long T = std::stol(trim(g.at(1, r)));
      auto angle = [&](int col) { return parseNumber(g.at(col, r)); };
      if (T == 2) {
        g.at(3, r).clear();
        if (!(angle(2).value_or(0.0) > 0.0)) fail({"angle can not be lower than 0", r, 2, {}, g.at(2, r)});
      } else if (T == 3) {
        g.at(2, r).clear();
        if (!(angle(3).value_or(0.0) > 0.0)) fail({"angle can not be lower than 0", r, 3, {}, g.at(3, r)});
      } else if (T == 0 || T == 5) {
        for (int col : {2, 3})
          if (trim(g.at(col, r + 1)).empty() && angle(col) && *angle(col) < 0.0)
            fail({"elevation " + e + ": angle can not be lower than 0", r, col, {}, g.at(col, r)});
      }
    }
    if (!archError && n >= 3 && !isDigits(g.at(1, base)))
      fail(
          {"elevation " + g.at(0, base) + ": the procedure control must be 1 to 5 digits", base, 1, {}, g.at(1, base)});
  }
  if (ok)
    if (auto fault = thicknessFault(s, u, g)) fail(std::move(*fault));
  if (ok)
    if (auto fault = radiusFault(s, u, g, in.nbCenters)) fail(std::move(*fault));
  if (archError) res.kind = StructureResult::ArchGridError;
  if (!ok) return res;

  // 5. Storage of the arch grid.
  const int cols = in.nbCenters > 2 ? 8 : 4;
  for (int r = 1; r <= s.NbArches; ++r)
    for (int c = 0; c < cols; ++c) s.ArchTable.at(u, c, s.NbArches - r) = g.at(c, r);
  for (int r = s.NbArches; r < kTableRows; ++r)
    for (int c = 0; c < kTableColumns; ++c) s.ArchTable.at(u, c, r).clear();

  // 6. The cantilever layout, checked in the unit system shown.
  auto layout = cantileverLayout(s, u);
  if (!layout.empty()) {
    res.messages = std::move(layout);
    res.messages.resize(1);
    return res;
  }

  // 8. The other unit system. A value the user left as it stood keeps its
  // other copy, so a geometry accepted unchanged in metric units leaves the
  // imperial copy, and the deck written from it, as they were.
  const double f = kFootInMetres;
  auto conv = [&](const Pair& p, const Pair& before) {
    if (p[u] == before[u]) return before[v];
    return round2(u == 0 ? p[0] * f : p[1] / f);
  };
  s.TopElevation[v] = conv(s.TopElevation, current.TopElevation);
  s.BaseElevation[v] = conv(s.BaseElevation, current.BaseElevation);
  s.Radius[v] = conv(s.Radius, current.Radius);
  s.RadiusR[v] = conv(s.RadiusR, current.RadiusR);
  for (int t = 0; t < 6; ++t)
    Converttabface(s.FaceTables[t], s.FaceRowCounts[t], u, &current.FaceTables[t], current.FaceRowCounts[t]);
  for (int r = 0; r < s.NbArches; ++r) {
    for (int c = 1; c < kTableColumns; ++c) s.ArchTable.at(v, c, r) = s.ArchTable.at(u, c, r);
    const std::string& e = s.ArchTable.at(u, 0, r);
    std::string other = convertText(e, u, f, 2);
    for (int k = 0; k < std::min(current.NbArches, kTableRows); ++k)
      if (parseNumber(e) && sameValue(current.ArchTable.at(u, 0, k), e) && !current.ArchTable.at(v, 0, k).empty())
        other = current.ArchTable.at(v, 0, k);
    s.ArchTable.at(v, 0, r) = other;
  }
  for (int r = s.NbArches; r < kTableRows; ++r)
    for (int c = 0; c < kTableColumns; ++c) s.ArchTable.at(v, c, r).clear();
  // The layout the drawings use comes from the imperial copy, in feet, so
  // that a picture has the same shape in both unit systems.
  if (u == 1) cantileverLayout(s, 0);

  res.kind = StructureResult::Accepted;
  current = std::move(s);
  return res;
}

}  // namespace korva::front
