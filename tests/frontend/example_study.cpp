/*
 * Types one worked dam into the geometry, material and loads forms by setting their controls and
 * calling their OK handlers, so the text takes the forms' own path into the study.
 * typeExampleStudy first toggles the unit system if it differs from the one asked for, then runs
 * geometry, material and loads, and last names the dam in the current slot. Geometry goes first
 * because the grout list of the loads form shows the arch elevations. The constants are imperial;
 * two helpers turn them into text for either system.
 */
#include "example_study.h"

#include <QString>

#include "app/chargement.h"
#include "app/geometrie.h"
#include "app/materiau.h"
#include "app/principale.h"
#include "core/number_formats.h"

using namespace korva;

const double kExampleArches[9] = {1000, 1041, 1082, 1123, 1164, 1205, 1246, 1287, 1328};

namespace {
// Index 0 is the base arch, whose angle cells are typed blank, so the zeros here do not reach the
// form.
const double kLeft[9] = {0, 12, 20, 27, 33, 38, 42, 45, 48};
const double kRight[9] = {0, 13, 22, 29, 35, 40, 44, 47, 50};
const double kUniform[9] = {2.00, 2.50, 3.00, 3.50, 4.00, 5.00, 6.00, 7.50, 9.00};
const double kLinear[9] = {-1.00, -1.50, -2.00, -2.50, -3.00, -3.50, -4.00, -4.50, -5.00};

// A length as typed: feet, or metres rounded to 2 decimals.
QString len(double feet, bool metric) {
  if (!metric) return QString::fromStdString(front::general(feet));
  return QString::fromStdString(front::general(front::round2(feet * 0.3048)));
}
QString value(double x, bool metric, double factor) {
  return QString::fromStdString(front::general(metric ? front::round2(x * factor) : x));
}

// One face tab: its top row and its base abscissa.
void typeFace(app::TGeometrieFiche& g, int tab, const QStringList& top, const QString& baseAbscissa) {
  if (g.FaceTabControl.TabIndex() != tab) g.FaceTabControl.UserSelect(tab);
  auto& grid = g.StructureStringGrid;
  grid.SetRowCount(3);
  for (int c = 1; c < 6; ++c) {
    grid.SetCell(c, 1, c - 1 < top.size() ? top[c - 1] : QString());
    grid.SetCell(c, 2, QString());
  }
  grid.SetCell(1, 2, baseAbscissa);
}
}  // namespace

void typeExampleGeometry(app::TPrincipaleFiche& w, bool m) {
  auto& g = *w.GeometrieFiche;
  g.FormActivate();
  g.NbCenterEdit.SetValue(1);
  g.TopDEdit.SetText(len(1328, m));
  g.BaseDEdit.SetText(len(1000, m));
  g.RadiusEdit.SetText(len(456, m));
  typeFace(g, 0, {"", "", len(803.682, m), len(1188.350, m), len(815.725, m)}, len(10, m));
  typeFace(g, 1, {"", "", len(985.513, m), len(1319.170, m), len(969.553, m)}, len(70, m));
  typeFace(g, 2, {"", "0.75"}, len(210, m));
  typeFace(g, 3, {"", "0.75"}, len(195, m));
  auto& a = g.ArcStringGrid;
  a.SetRowCount(10);
  for (int k = 0; k < 9; ++k) {
    // Row 0 holds the headings and the grid runs from the top down: k = 0, the 1000 ft base, goes
    // to row 9 and k = 8, the 1328 ft top, to row 1.
    const int row = 9 - k;
    a.SetCell(0, row, len(kExampleArches[k], m));
    a.SetCell(1, row, k == 0 ? "1" : "0");
    a.SetCell(2, row, k == 0 ? QString() : QString::number(kLeft[k]));
    a.SetCell(3, row, k == 0 ? QString() : QString::number(kRight[k]));
  }
  g.OKButtonClick();
}

void typeExampleMaterial(app::TPrincipaleFiche& w, bool m) {
  auto& f = *w.MateriauFiche;
  f.FormActivate();
  f.EcEdit.SetText(value(4.0, m, 6.895));
  f.NucEdit.SetText("0.2");
  f.WcEdit.SetText(value(150.0, m, 16.02));
  // A coefficient per degree grows by 9/5 on the way to Celsius: 5.6 becomes 10.08.
  f.ThecEdit.SetText(value(5.6, m, 9.0 / 5.0));
  f.NurEdit.SetText("0.25");
  f.DefRadioGroup.SetItemIndex(0);
  f.EREdit.SetText(value(2.0, m, 6.895));
  f.OKButtonClick();
}

void typeExampleLoads(app::TPrincipaleFiche& w, bool m) {
  auto& f = *w.ChargementFiche;
  f.FormActivate();
  f.RweEdit.SetText(len(1320, m));
  f.TweEdit.SetText(len(1030, m));
  f.GroutComboBox.SetItemIndex(0);
  f.thUniCheckBox.SetChecked(true);
  f.thlinCheckBox.SetChecked(true);
  f.WeightDistributionCheckBox.SetChecked(false);
  for (int k = 0; k < 9; ++k) {
    const int row = 9 - k;
    // These are temperature differences, so 5/9 applies without the offset of 32: 9.00 becomes
    // 5.00.
    f.ThuniStringGrid.SetCell(
        1, row, QString::fromStdString(front::fixed(m ? front::round2(kUniform[k] * 5.0 / 9.0) : kUniform[k], 2)));
    f.ThlinStringGrid.SetCell(
        1, row, QString::fromStdString(front::fixed(m ? front::round2(kLinear[k] * 5.0 / 9.0) : kLinear[k], 2)));
  }
  f.OKButtonClick();
}

void typeExampleStudy(app::TPrincipaleFiche& w, bool metric) {
  if (metric != (w.S.UnitSystem == 1)) w.UniteMenuClick();
  typeExampleGeometry(w, metric);
  typeExampleMaterial(w, metric);
  typeExampleLoads(w, metric);
  // A tab index of -1 falls back to slot 0.
  const int slot = std::max(0, w.TabControl.TabIndex());
  w.S.DamNames[slot] = "EXAMPLE DOUBLE CURVATURE DAM";
}
