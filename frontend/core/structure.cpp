#include "structure.h"

#include <cmath>
#include <memory>

#include "face_table.h"
#include "number_formats.h"

namespace korva::front {

namespace {
std::string convertText(const std::string& text, int from, double factor, int decimals) {
  const auto x = parseNumber(text);
  if (!x) return text;
  return fixed(round2(from == 0 ? *x * factor : *x / factor), decimals);
}
}  // namespace

void Converttabface(Tab3dim& t, int nbel, int from) {
  const int to = 1 - from;
  for (int r = 0; r <= nbel && r < kTableRows; ++r)
    for (int c = 0; c <= 5; ++c) {
      const std::string& src = t.at(from, c, r);
      if (c == 2 || trim(src).empty()) {
        t.at(to, c, r) = c == 2 ? src : std::string();
      } else {
        t.at(to, c, r) = convertText(src, from, kFootInMetres, 2);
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
        failures.push_back(
            {"elevation " + s.ArchTable.at(u, 0, j) + ": the angle cannot be converted", gridRow, col, {}, text});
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
  }
  if (in.nbCenters == 1) {
    s.FaceTables[4] = s.FaceTables[2];
    s.FaceTables[5] = s.FaceTables[3];
    s.FaceRowCounts[4] = s.FaceRowCounts[2];
    s.FaceRowCounts[5] = s.FaceRowCounts[3];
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
    if (!parseNumber(g.at(0, base)))
      fail({"elevation " + g.at(0, base) + " is not between its neighbours", base, 0, {}, g.at(0, base)});
    for (int r = 1; r < n; ++r)
      for (int c = 2; c < g.ColCount(); ++c)
        if (!trim(g.at(c, r)).empty() && !parseNumber(g.at(c, r))) structureError(r, c);
    for (int r = base - 1; r >= 1 && !archError; --r) {
      const std::string e = g.at(0, r);
      const auto er = parseNumber(e), eb = parseNumber(g.at(0, r + 1));
      if (!er || (eb && !(*er > *eb))) {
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
  if (archError) res.kind = StructureResult::ArchGridError;
  if (!ok) return res;

  // 5. Storage of the arch grid.
  const int cols = in.nbCenters > 2 ? 8 : 4;
  for (int r = 1; r <= s.NbArches; ++r)
    for (int c = 0; c < cols; ++c) s.ArchTable.at(u, c, s.NbArches - r) = g.at(c, r);
  for (int r = s.NbArches; r < kTableRows; ++r)
    for (int c = 0; c < kTableColumns; ++c) s.ArchTable.at(u, c, r).clear();

  // 6. The cantilever layout.
  auto layout = cantileverLayout(s, u);
  if (!layout.empty()) {
    res.messages = std::move(layout);
    res.messages.resize(1);
    return res;
  }

  // 8. The other unit system.
  const double f = kFootInMetres;
  auto conv = [&](const Pair& p) { return round2(u == 0 ? p[0] * f : p[1] / f); };
  s.TopElevation[v] = conv(s.TopElevation);
  s.BaseElevation[v] = conv(s.BaseElevation);
  s.Radius[v] = conv(s.Radius);
  s.RadiusR[v] = conv(s.RadiusR);
  for (int t = 0; t < 6; ++t) Converttabface(s.FaceTables[t], s.FaceRowCounts[t], u);
  for (int r = 0; r < s.NbArches; ++r) {
    for (int c = 1; c < kTableColumns; ++c) s.ArchTable.at(v, c, r) = s.ArchTable.at(u, c, r);
    s.ArchTable.at(v, 0, r) = convertText(s.ArchTable.at(u, 0, r), u, f, 2);
  }
  for (int r = s.NbArches; r < kTableRows; ++r)
    for (int c = 0; c < kTableColumns; ++c) s.ArchTable.at(v, c, r).clear();
  if (u == 1)
    for (int k = s.FirstCantilever; k <= s.LastCantilever; ++k)
      if (s.CantileverBase[k] != -1000.0) s.CantileverBase[k] = round2(s.CantileverBase[k] / f);

  res.kind = StructureResult::Accepted;
  current = std::move(s);
  return res;
}

}  // namespace korva::front
