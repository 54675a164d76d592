/*
 * Lets the user edit the loads of the study held by the main form. FormActivate fills the controls
 * from that study in its current unit system, and each of the two check boxes turns its
 * temperature grid on or off. OK gathers the raw text and the ticks into one front::LoadsInput,
 * which front::readLoads checks against the study. If it answers with messages, the form shows
 * them and stays open; if not, the main form receives the former study and this form closes.
 */
#include "chargement.h"

#include <memory>

#include "../core/material_loads.h"
#include "../core/number_formats.h"
#include "form_messages.h"
#include "principale.h"

namespace korva::app {

using front::general;
using ui::qs;
using ui::ss;

TChargementFiche::TChargementFiche(TPrincipaleFiche& principale)
    : ui::Form(&principale, "Loads", 560, 470),
      GroutLabel(this, "Top of grout elevation"),
      RweLabel(this, "reservoir water elevation"),
      TweLabel(this, "Tailwater water elevation"),
      AccLabel(this, "Earthquake acceleration"),
      RweUnitLabel(this, "ft"),
      TweUnitLabel(this, "ft"),
      GroutUnitLabel(this, "ft"),
      ThermalLabel(this, "thermal load"),
      GroutComboBox(this),
      RweEdit(this),
      TweEdit(this),
      AccEdit(this),
      WeightDistributionCheckBox(this, "Distribution of moment due to weight between arch and cantilver"),
      thUniCheckBox(this, "Uniform"),
      thlinCheckBox(this, "linear"),
      ThuniStringGrid(this, 2, 3),
      ThlinStringGrid(this, 2, 3),
      OKButton(this, "OK"),
      AnnulerButton(this, "Annuler"),
      P(principale) {
  GroutLabel.SetBounds(10, 12, 170, 18);
  GroutComboBox.SetBounds(185, 10, 100, 22);
  GroutUnitLabel.SetBounds(292, 12, 30, 18);
  RweLabel.SetBounds(10, 42, 170, 18);
  RweEdit.SetBounds(185, 40, 100, 22);
  RweUnitLabel.SetBounds(292, 42, 30, 18);
  TweLabel.SetBounds(10, 72, 170, 18);
  TweEdit.SetBounds(185, 70, 100, 22);
  TweUnitLabel.SetBounds(292, 72, 30, 18);
  AccLabel.SetBounds(10, 102, 170, 18);
  AccEdit.SetBounds(185, 100, 100, 22);
  AccEdit.SetEnabled(false);
  WeightDistributionCheckBox.SetBounds(10, 132, 540, 20);
  ThermalLabel.SetBounds(10, 162, 200, 18);
  thUniCheckBox.SetBounds(10, 182, 200, 20);
  thlinCheckBox.SetBounds(285, 182, 200, 20);
  ThuniStringGrid.SetBounds(10, 205, 265, 220);
  ThlinStringGrid.SetBounds(285, 205, 265, 220);
  OKButton.SetBounds(380, 436, 80, 26);
  AnnulerButton.SetBounds(470, 436, 80, 26);
  OKButton.SetDefault(true);
  thUniCheckBox.OnClick = {"thUniCheckBoxClick", [this] { thUniCheckBoxClick(); }};
  thlinCheckBox.OnClick = {"thlinCheckBoxClick", [this] { thlinCheckBoxClick(); }};
  OKButton.OnClick = {"OKButtonClick", [this] { OKButtonClick(); }};
  AnnulerButton.OnClick = {"AnnulerButtonClick", [this] { AnnulerButtonClick(); }};
  // FormCreate: both level edits empty.
  RweEdit.SetText("");
  TweEdit.SetText("");
  // Called directly so that each grid matches its box from the start, before any click has
  // happened.
  thUniCheckBoxClick();
  thlinCheckBoxClick();
}

void TChargementFiche::FormActivate() {
  const auto& s = P.S;
  const int u = s.UnitSystem;
  const bool metric = u == 1;
  GroutComboBox.Clear();
  // Row 0 of the table is the lowest arch, so counting down puts the highest arch first in the
  // list. GroutIndex is a position in this list, not a table row.
  for (int i = s.NbArches - 1; i >= 0; --i) GroutComboBox.Add(qs(s.ArchTable.at(u, 0, i)));
  GroutComboBox.SetItemIndex(s.GroutIndex);
  for (ui::Label* l : {&RweUnitLabel, &TweUnitLabel, &GroutUnitLabel}) l->SetCaption(metric ? "m" : "ft");
  RweEdit.SetText(qs(general(s.Rwe[u])));
  TweEdit.SetText(qs(general(s.Twe[u])));
  WeightDistributionCheckBox.SetChecked(s.WeightDistribution);
  thUniCheckBox.SetChecked(s.UniformTemperature);
  thlinCheckBox.SetChecked(s.LinearTemperature);
  // The grids are switched after both boxes have taken their state from the study; called earlier,
  // they would follow the former ticks.
  thUniCheckBoxClick();
  thlinCheckBoxClick();
  ThuniStringGrid.SetCell(0, 0, metric ? "Elevation (m)" : "Elevation (ft)");
  ThuniStringGrid.SetCell(1, 0, metric ? "Uni temp(°C)" : "Uni temp(°F)");
  ThlinStringGrid.SetCell(0, 0, metric ? "Elevation (m)" : "Elevation (ft)");
  ThlinStringGrid.SetCell(1, 0, metric ? "Lin temp(°C)" : "Lin temp(°F)");
  // One row more than there are arches, because row 0 holds the titles.
  ThuniStringGrid.SetRowCount(s.NbArches + 1);
  ThlinStringGrid.SetRowCount(s.NbArches + 1);
  for (int i = 1; i <= s.NbArches; ++i) {
    // Turns the grid order, highest first, into the table order, lowest first: with 5 arches, grid
    // row 1 reads table row 4 and grid row 5 reads table row 0.
    const int row = s.NbArches - i;
    ThuniStringGrid.SetCell(0, i, qs(s.ArchTable.at(u, 0, row)));
    ThlinStringGrid.SetCell(0, i, qs(s.ArchTable.at(u, 0, row)));
    // Both grids share one temperature table: column 1 holds the uniform values and column 2 the
    // linear ones.
    ThuniStringGrid.SetCell(1, i, qs(s.TemperatureTable.at(u, 1, row)));
    ThlinStringGrid.SetCell(1, i, qs(s.TemperatureTable.at(u, 2, row)));
  }
}

void TChargementFiche::thUniCheckBoxClick() {
  ThuniStringGrid.SetEnabled(thUniCheckBox.Checked());
  ThuniStringGrid.SetActiveColours(thUniCheckBox.Checked());
}

void TChargementFiche::thlinCheckBoxClick() {
  ThlinStringGrid.SetEnabled(thlinCheckBox.Checked());
  ThlinStringGrid.SetActiveColours(thlinCheckBox.Checked());
}

void TChargementFiche::LectureChargement() {
  front::LoadsInput in;
  in.Rwe = ss(RweEdit.Text());
  in.Twe = ss(TweEdit.Text());
  in.groutIndex = GroutComboBox.ItemIndex();
  in.uniform = thUniCheckBox.Checked();
  in.linear = thlinCheckBox.Checked();
  in.weight = WeightDistributionCheckBox.Checked();
  // Both grids are read even when their box is not ticked; the uniform and linear flags travel
  // with them.
  in.uniformGrid = gridText(ThuniStringGrid, 2);
  in.linearGrid = gridText(ThlinStringGrid, 2);
  // The copy has to be taken before readLoads is given the study, because StudyAccepted needs the
  // state from before these loads.
  const auto before = std::make_unique<front::Study>(P.S);
  const auto messages = front::readLoads(P.S, in);
  if (!messages.empty()) {
    showMessages(P.services, messages, [](int r, int c) {
      return QString("grid row %1, column %2").arg(r).arg(c == 0 ? "Elevation" : "temperature");
    });
    return;
  }
  P.ChargementMenu->SetChecked(true);
  P.StudyAccepted(*before);
  Close();
}

void TChargementFiche::OKButtonClick() {
  LectureChargement();
  P.GeometrieButtonClick();
}

// Puts the two level edits back from the study and takes the menu tick away. The grids, boxes and
// grout choice are left as they stand, since FormActivate loads them again from the study.
void TChargementFiche::AnnulerButtonClick() {
  const auto& s = P.S;
  RweEdit.SetText(qs(general(s.Rwe[s.UnitSystem])));
  TweEdit.SetText(qs(general(s.Twe[s.UnitSystem])));
  P.ChargementMenu->SetChecked(false);
  Close();
}

}  // namespace korva::app
