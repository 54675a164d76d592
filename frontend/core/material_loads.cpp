#include "material_loads.h"

#include <cmath>
#include <memory>

#include "number_formats.h"
#include "structure.h"

namespace korva::front {

namespace {

// Converts a text cell of copy `from` into the other copy.
std::string convertCell(const std::string& text, int from, double factor, int decimals) {
  const auto x = parseNumber(text);
  if (!x) return {};
  return fixed(round2(from == 0 ? *x * factor : *x / factor), decimals);
}

double convert(double x, int from, double factor) { return round2(from == 0 ? x * factor : x / factor); }

// The other copy of a value: kept when the value shown is the one stored
// before, converted otherwise.
double otherCopy(const Pair& now, const Pair& before, int from, double factor) {
  return now[from] == before[from] ? before[1 - from] : convert(now[from], from, factor);
}

// The other copy of a cell of a table, the same way.
void otherCell(Tab3dim& now, const Tab3dim& before, int col, int row, int from, double factor, int decimals) {
  const int to = 1 - from;
  now.at(to, col, row) = sameValue(now.at(from, col, row), before.at(from, col, row))
                             ? before.at(to, col, row)
                             : convertCell(now.at(from, col, row), from, factor, decimals);
}

struct Checker {
  std::vector<CheckMessage> messages;
  std::string text;
  std::optional<double> number(const std::string& value, const char* field) {
    const auto x = parseNumber(value);
    if (!x && messages.empty()) messages.push_back({text, -1, -1, field, value});
    return x;
  }
  void cell(const GridText& g, int col, int row, bool required, const char* grid) {
    const std::string& value = g.at(col, row);
    if (trim(value).empty() && !required) return;
    if (!parseNumber(value) && messages.empty()) messages.push_back({text, row, col, grid, value});
  }
  // A modulus or a unit weight of zero or less has no meaning for the dam:
  // the engine would abandon the problem on it.
  void above0(const std::optional<double>& x, const std::string& value, const char* field, const char* what) {
    if (x && !(*x > 0.0) && messages.empty())
      messages.push_back({std::string(what) + " must be above 0", -1, -1, field, value});
  }
  void poisson(const std::optional<double>& x, const std::string& value, const char* field) {
    if (x && !(*x >= 0.0 && *x <= 0.5) && messages.empty())
      messages.push_back({"a Poisson's ratio must lie between 0 and 0.5", -1, -1, field, value});
  }
};

// The elevation of a row of a per-arch table is its arch's, which the form
// shows with 2 decimals where the table's other copy came with 3: within that
// rounding the row stands as it stood, in both copies.
void otherElevation(Tab3dim& now, const Tab3dim& before, int row, int from) {
  const int to = 1 - from;
  const auto x = parseNumber(now.at(from, 0, row)), y = parseNumber(before.at(from, 0, row));
  if (x && y && std::fabs(*x - *y) <= 0.005 + 1e-9 && !before.at(to, 0, row).empty()) {
    now.at(from, 0, row) = before.at(from, 0, row);
    now.at(to, 0, row) = before.at(to, 0, row);
    return;
  }
  now.at(to, 0, row) = convertCell(now.at(from, 0, row), from, kFootInMetres, 3);
}

}  // namespace

std::vector<CheckMessage> readMaterial(Study& current, const MaterialInput& in) {
  Checker check{{}, "Erreur d'entrée des materiaux"};
  auto next = std::make_unique<Study>(current);
  Study& s = *next;
  const int u = s.UnitSystem, v = 1 - u;
  const auto ec = check.number(in.Ec, "Modulus of elasticity of concrete");
  const auto nuc = check.number(in.Nuc, "Poisson's ratio for concrete");
  const auto wc = check.number(in.Wc, "Unit weight of concrete");
  const auto thec = check.number(in.Thec, "Coeff of thermal expansion");
  const auto nur = check.number(in.Nur, "Poisson's ration for rock");
  // The uniform modulus is required only when it is the one in use; with
  // variable moduli a number in its edit is still kept, so the deck keeps it.
  std::optional<double> er;
  if (in.defItem == 0 || !trim(in.ER).empty()) er = check.number(in.ER, "uniform deformation modulus of the rock");
  const int rows = s.NbArches;
  const char* const moduliGrid = "variable deformation moduli of the rock";
  if (in.moduli.RowCount() - 1 < rows && check.messages.empty())
    check.messages.push_back({check.text, -1, -1, moduliGrid, ""});
  for (int i = 1; i <= rows && i < in.moduli.RowCount(); ++i) {
    check.cell(in.moduli, 0, i, true, moduliGrid);
    check.cell(in.moduli, 1, i, false, moduliGrid);
    check.cell(in.moduli, 2, i, false, moduliGrid);
  }
  check.above0(ec, in.Ec, "Modulus of elasticity of concrete", "a modulus");
  check.poisson(nuc, in.Nuc, "Poisson's ratio for concrete");
  check.above0(wc, in.Wc, "Unit weight of concrete", "a unit weight");
  check.poisson(nur, in.Nur, "Poisson's ration for rock");
  if (in.defItem == 0) check.above0(er, in.ER, "uniform deformation modulus of the rock", "a modulus");
  // The moduli of the rock per arch, when they are the ones in use; an
  // elevation without a modulus takes none.
  for (int i = 1; in.defItem != 0 && i <= rows && i < in.moduli.RowCount(); ++i)
    for (int c = 1; c <= 2; ++c) {
      const auto x = parseNumber(in.moduli.at(c, i));
      if (x && !(*x > 0.0) && check.messages.empty())
        check.messages.push_back(
            {"elevation " + in.moduli.at(0, i) + ": a modulus must be above 0", i, c, moduliGrid, in.moduli.at(c, i)});
    }
  if (!check.messages.empty()) return check.messages;

  s.Ec[u] = *ec;
  s.Nuc[u] = *nuc;
  s.Wc[u] = *wc;
  s.Thec[u] = *thec;
  s.Nur[u] = *nur;
  s.VariableModuli = in.defItem != 0;
  if (er) s.ER[u] = *er;
  for (int i = 1; i <= rows; ++i)
    for (int c = 0; c < 3; ++c) s.RockModuliTable.at(u, c, rows - i) = in.moduli.at(c, i);

  s.Ec[v] = otherCopy(s.Ec, current.Ec, u, kModulusToGPa);
  s.Nuc[v] = s.Nuc[u];
  s.Nur[v] = s.Nur[u];
  s.Wc[v] = otherCopy(s.Wc, current.Wc, u, kUnitWeightToKg);
  // A coefficient per degree converts the opposite way to a temperature
  // change: 5.6 per degree F is 10.08 per degree C.
  s.Thec[v] = otherCopy(s.Thec, current.Thec, u, 1.0 / kTemperatureToC);
  if (!trim(in.ER).empty()) s.ER[v] = otherCopy(s.ER, current.ER, u, kModulusToGPa);
  for (int r = 0; r < rows; ++r) {
    for (int c = 1; c <= 2; ++c) otherCell(s.RockModuliTable, current.RockModuliTable, c, r, u, kModulusToGPa, 2);
    otherElevation(s.RockModuliTable, current.RockModuliTable, r, u);
  }
  current = std::move(s);
  return {};
}

std::vector<CheckMessage> readLoads(Study& current, const LoadsInput& in) {
  Checker check{{}, "Erreur d'entrée des chargements"};
  auto next = std::make_unique<Study>(current);
  Study& s = *next;
  const int u = s.UnitSystem, v = 1 - u;
  const auto rwe = check.number(in.Rwe, "reservoir water elevation");
  std::optional<double> twe = s.BaseElevation[u];
  if (!trim(in.Twe).empty()) twe = check.number(in.Twe, "Tailwater water elevation");
  const int rows = s.NbArches;
  if (check.messages.empty() && (in.groutIndex < 0 || in.groutIndex >= rows))
    check.messages.push_back({"Choose the top of grout elevation", -1, -1, "Top of grout elevation", ""});
  if ((in.uniformGrid.RowCount() - 1 < rows || in.linearGrid.RowCount() - 1 < rows) && check.messages.empty())
    check.messages.push_back({check.text, -1, -1, "thermal load", ""});
  for (int i = 1; i <= rows && i < in.uniformGrid.RowCount() && i < in.linearGrid.RowCount(); ++i) {
    check.cell(in.uniformGrid, 0, i, true, "Uniform");
    check.cell(in.uniformGrid, 1, i, false, "Uniform");
    check.cell(in.linearGrid, 1, i, false, "linear");
  }
  if (!check.messages.empty()) return check.messages;

  s.Rwe[u] = *rwe;
  s.Twe[u] = *twe;
  s.GroutIndex = in.groutIndex;
  s.UniformTemperature = in.uniform;
  s.LinearTemperature = in.linear;
  s.WeightDistribution = in.weight;
  for (int i = 1; i <= rows; ++i) {
    s.TemperatureTable.at(u, 0, rows - i) = in.uniformGrid.at(0, i);
    s.TemperatureTable.at(u, 1, rows - i) = in.uniformGrid.at(1, i);
    s.TemperatureTable.at(u, 2, rows - i) = in.linearGrid.at(1, i);
  }
  s.Rwe[v] = otherCopy(s.Rwe, current.Rwe, u, kFootInMetres);
  s.Twe[v] = otherCopy(s.Twe, current.Twe, u, kFootInMetres);
  for (int r = 0; r < rows; ++r) {
    for (int c = 1; c <= 2; ++c) otherCell(s.TemperatureTable, current.TemperatureTable, c, r, u, kTemperatureToC, 2);
    otherElevation(s.TemperatureTable, current.TemperatureTable, r, u);
  }
  current = std::move(s);
  return {};
}

}  // namespace korva::front
