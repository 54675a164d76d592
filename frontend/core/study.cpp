/*
 * Resets a study's model and result data, compares two studies and builds the names of work files.
 * The reset functions share no state beyond the Study passed in, and each touches only its own
 * part, so a caller wanting both an empty model and empty results must call both. The comparison
 * treats table cells as numbers and plain fields as exact values.
 */
#include "study.h"

#include <algorithm>
#include <iterator>

#include "number_formats.h"

namespace korva::front {

void InitialisationModel(Study& s) {
  for (auto& name : s.DamNames) name.clear();
  for (int u = 0; u < 2; ++u)
    for (int c = 0; c < 6; ++c)
      for (int r = 0; r < kTableRows; ++r) {
        for (int t = 0; t < 6; ++t) {
          s.FaceTables[t].at(u, c, r).clear();
          s.FormFaceTables[t].at(u, c, r).clear();
        }
        s.ArchTable.at(u, c, r).clear();
      }
  // NbArches counts rows, whereas a face row count is the index of the top row: 1 stands for rows
  // 0 and 1, the base and the top.
  s.NbArches = 2;
  for (int t = 0; t < 6; ++t) {
    s.FaceRowCounts[t] = 1;
    s.FormFaceRowCounts[t] = 1;
    // With no computed cell left, no origin may still claim that the form owns an abscissa or a
    // slope.
    for (int r = 0; r < kTableRows; ++r) s.FaceOrigins[t][r] = s.FormFaceOrigins[t][r] = kOriginUser;
  }
}

void Init_resultat(Study& s) {
  for (int u = 0; u < 2; ++u)
    for (int c = 0; c < kCantilevers; ++c)
      for (int p = 0; p < kPoints; ++p) {
        // Zero is a possible elevation, so an unset point needs the -1000 mark; the stress tables
        // start at 0 and rely on StressCount instead.
        s.DeflElevation[u][c][p] = -1000.0;
        s.Deflection[u][c][p] = 0.0;
        s.DeflLoad[u][c][p] = 0.0;
        s.StressElevation[u][c][p] = 0.0;
        s.StressUs1[u][c][p] = s.StressUs2[u][c][p] = s.StressUsAngle[u][c][p] = 0.0;
        s.StressDs1[u][c][p] = s.StressDs2[u][c][p] = s.StressDsAngle[u][c][p] = 0.0;
        s.AbutmentForces[u][c][p] = 0.0;
      }
  for (int c = 0; c < kCantilevers; ++c) {
    s.DeflCount[c] = s.StressCount[c] = s.CantileverPropertyCount[c] = 0;
    for (int k = 0; k < 5; ++k) s.PlaneOfCenters[k][c] = 0.0;
    for (int k = 0; k < 4; ++k)
      for (int r = 0; r < kPropertyRows; ++r) s.CantileverProperties[k][c][r] = 0.0;
  }
}

bool SameStudyData(const Study& a, const Study& b) {
  // std::equal takes its length from x alone, so both arguments must be arrays of the same size,
  // as the same field of two studies is.
  auto same = [](const auto& x, const auto& y) { return std::equal(std::begin(x), std::end(x), std::begin(y)); };
  // Cells hold the same value when they hold the same number ("1328" and
  // "1328.000" are one elevation).
  auto sameTable = [](const Tab3dim& x, const Tab3dim& y) {
    // Rows above the current row count are compared as well, so text left there makes two studies
    // differ.
    for (int u = 0; u < 2; ++u)
      for (int c = 0; c < kTableColumns; ++c)
        for (int r = 0; r < kTableRows; ++r)
          if (!sameValue(x.at(u, c, r), y.at(u, c, r))) return false;
    return true;
  };
  auto sameTables = [&](const Tab3dim* x, const Tab3dim* y, int n) {
    for (int t = 0; t < n; ++t)
      if (!sameTable(x[t], y[t])) return false;
    return true;
  };
  // The numbers outside the tables are compared exactly and in both unit copies, so a difference
  // in the last bit of a converted value counts as a change.
  return a.NbCenters == b.NbCenters && a.Radius == b.Radius && a.RadiusR == b.RadiusR &&
         a.TopElevation == b.TopElevation && a.BaseElevation == b.BaseElevation &&
         sameTables(a.FaceTables, b.FaceTables, 6) && same(a.FaceRowCounts, b.FaceRowCounts) &&
         sameTable(a.ArchTable, b.ArchTable) && a.NbArches == b.NbArches &&
         same(a.CantileverAngle, b.CantileverAngle) && same(a.CantileverBase, b.CantileverBase) &&
         a.FirstCantilever == b.FirstCantilever && a.LastCantilever == b.LastCantilever && a.Ec == b.Ec &&
         a.Nuc == b.Nuc && a.Wc == b.Wc && a.Thec == b.Thec && a.Nur == b.Nur && a.ER == b.ER &&
         sameTable(a.RockModuliTable, b.RockModuliTable) && a.VariableModuli == b.VariableModuli && a.Rwe == b.Rwe &&
         a.Twe == b.Twe && a.GroutIndex == b.GroutIndex && sameTable(a.TemperatureTable, b.TemperatureTable) &&
         a.UniformTemperature == b.UniformTemperature && a.LinearTemperature == b.LinearTemperature &&
         a.WeightDistribution == b.WeightDistribution;
}

// Trailing separators of either kind are dropped before one is added: "work//" with slot 3 and
// ".DAT" gives "work/KORVA3.DAT".
std::string WorkFileName(const std::string& workFolder, int slot, const std::string& extension) {
  std::string folder = workFolder;
  while (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  return folder + "/KORVA" + std::to_string(slot) + extension;
}

}  // namespace korva::front
