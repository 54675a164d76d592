/*
 * Shows the concrete and rock values of the shared study P.S and writes them back when they are
 * accepted. Activation fills the controls in the current unit system. OK gathers the texts into
 * one MaterialInput and hands it to front::readMaterial, whose messages decide whether the form
 * stays open. A copy of the study taken before that call lets the main window tell a real change
 * from an OK that altered nothing. The check mark on the material menu item is set and cleared
 * here, and the main window wants it before it enables a run.
 */
#include "materiau.h"

#include <memory>

#include "../core/material_loads.h"
#include "../core/number_formats.h"
#include "form_messages.h"
#include "principale.h"

namespace korva::app {

using front::general;
using ui::qs;
using ui::ss;

TMateriauFiche::TMateriauFiche(TPrincipaleFiche& principale)
    : ui::Form(&principale, "Material properties", 560, 460),
      EcLabel(this, "Modulus of elasticity of concrete"),
      NucLabel(this, "Poisson's ratio for concrete"),
      WcLabel(this, "Unit weight of concrete"),
      ThecLabel(this, "Coeff of thermal expansion"),
      NurLabel(this, "Poisson's ration for rock"),
      EcEdit(this),
      NucEdit(this),
      WcEdit(this),
      ThecEdit(this),
      NurEdit(this),
      EbUnitLabel(this, "E6 psi"),
      PvBUnitLabel(this, "pounds per cubit foot"),
      TheUnitLabel(this, "E-06 /°F"),
      ErunitLabel(this, "E6 psi"),
      DefRadioGroup(this, "", {"uniform deformation modulus of the rock", "variable deformation moduli of the rock"},
                    0),
      EREdit(this),
      DefStringGrid(this, 3, 3),
      OKButton(this, "OK"),
      AnnulerButton(this, "Annuler"),
      P(principale) {
  ui::Label* labels[] = {&EcLabel, &NucLabel, &WcLabel, &ThecLabel, &NurLabel};
  ui::Edit* edits[] = {&EcEdit, &NucEdit, &WcEdit, &ThecEdit, &NurEdit};
  for (int i = 0; i < 5; ++i) {
    labels[i]->SetBounds(10, 12 + 30 * i, 200, 18);
    edits[i]->SetBounds(215, 10 + 30 * i, 90, 22);
  }
  EbUnitLabel.SetBounds(312, 12, 150, 18);
  PvBUnitLabel.SetBounds(312, 72, 150, 18);
  TheUnitLabel.SetBounds(312, 102, 150, 18);
  DefRadioGroup.SetBounds(10, 165, 300, 56);
  EREdit.SetBounds(320, 175, 90, 22);
  ErunitLabel.SetBounds(416, 177, 60, 18);
  DefStringGrid.SetBounds(10, 230, 540, 190);
  OKButton.SetBounds(380, 428, 80, 26);
  AnnulerButton.SetBounds(470, 428, 80, 26);
  OKButton.SetDefault(true);
  DefRadioGroup.OnClick = {"DefRadioGroupClick", [this] { DefRadioGroupClick(); }};
  OKButton.OnClick = {"OKButtonClick", [this] { OKButtonClick(); }};
  AnnulerButton.OnClick = {"AnnulerButtonClick", [this] { AnnulerButtonClick(); }};
  // FormCreate: the uniform modulus is the one in use.
  EREdit.SetEnabled(true);
  // These states match item 0 of DefRadioGroup, the one chosen at construction; a different
  // starting item needs them swapped.
  DefStringGrid.SetEnabled(false);
  DefStringGrid.SetActiveColours(false);
}

// Refills the six edits from the study, so text typed but not accepted is lost. The radio item and
// the grid are left as they are.
void TMateriauFiche::showEdits() {
  const auto& s = P.S;
  const int u = s.UnitSystem;
  EcEdit.SetText(qs(general(s.Ec[u])));
  NucEdit.SetText(qs(general(s.Nuc[u])));
  WcEdit.SetText(qs(general(s.Wc[u])));
  ThecEdit.SetText(qs(general(s.Thec[u])));
  NurEdit.SetText(qs(general(s.Nur[u])));
  EREdit.SetText(qs(general(s.ER[u])));
}

void TMateriauFiche::FormActivate() {
  const auto& s = P.S;
  const int u = s.UnitSystem;
  const bool metric = u == 1;
  EbUnitLabel.SetCaption(metric ? "GPa" : "E6 psi");
  ErunitLabel.SetCaption(metric ? "GPa" : "E6 psi");
  PvBUnitLabel.SetCaption(metric ? "kg/m3" : "pounds per cubit foot");
  TheUnitLabel.SetCaption(metric ? "E-06 /°C" : "E-06 /°F");
  const QStringList titles = metric ? QStringList{"Elevation (m)", "Left modulus(GPa)", "Right modulus(GPa)"}
                                    : QStringList{"Elevation (ft)", "Left modulus(E6 psi)", "Right modulus(E6 psi)"};
  for (int c = 0; c < 3; ++c) DefStringGrid.SetCell(c, 0, titles[c]);
  showEdits();
  DefRadioGroup.SetItemIndex(s.VariableModuli ? 1 : 0);
  // Called directly so that the enabled states follow the item whether or not setting it raises a
  // click.
  DefRadioGroupClick();
  // The extra row holds the titles; a study without arches leaves that row alone.
  DefStringGrid.SetRowCount(s.NbArches + 1);
  for (int i = 1; i <= s.NbArches; ++i) {
    // The grid runs opposite to the study's tables: with 5 arches, grid row 1 shows table row 4
    // and grid row 5 shows table row 0. The elevations come from the arch table, the moduli from
    // their own.
    const int row = s.NbArches - i;
    DefStringGrid.SetCell(0, i, qs(s.ArchTable.at(u, 0, row)));
    DefStringGrid.SetCell(1, i, qs(s.RockModuliTable.at(u, 1, row)));
    DefStringGrid.SetCell(2, i, qs(s.RockModuliTable.at(u, 2, row)));
  }
}

void TMateriauFiche::DefRadioGroupClick() {
  const bool variable = DefRadioGroup.ItemIndex() == 1;
  EREdit.SetEnabled(!variable);
  DefStringGrid.SetEnabled(variable);
  DefStringGrid.SetActiveColours(variable);
}

void TMateriauFiche::LectureMateriau() {
  front::MaterialInput in;
  in.Ec = ss(EcEdit.Text());
  in.Nuc = ss(NucEdit.Text());
  in.Wc = ss(WcEdit.Text());
  in.Thec = ss(ThecEdit.Text());
  in.Nur = ss(NurEdit.Text());
  in.ER = ss(EREdit.Text());
  in.defItem = DefRadioGroup.ItemIndex();
  in.moduli = gridText(DefStringGrid, 3);
  // The copy must precede readMaterial, which works on P.S itself; taken later, it would equal the
  // new data and StudyAccepted would see no change.
  const auto before = std::make_unique<front::Study>(P.S);
  const auto messages = front::readMaterial(P.S, in);
  // On any message the form stays open with its text, and neither the check mark nor StudyAccepted
  // is reached.
  if (!messages.empty()) {
    showMessages(P.services, messages, [this](int r, int c) {
      return QString("grid row %1, column %2").arg(r).arg(columnTitle(DefStringGrid, c));
    });
    return;
  }
  P.MateriauxMenu->SetChecked(true);
  P.StudyAccepted(*before);
  Close();
}

// The geometry view is drawn after a refusal as well, with this form still open.
void TMateriauFiche::OKButtonClick() {
  LectureMateriau();
  P.GeometrieButtonClick();
}

// Clearing the mark also withdraws an earlier acceptance: Run stays disabled until the form is
// accepted again.
void TMateriauFiche::AnnulerButtonClick() {
  showEdits();
  P.MateriauxMenu->SetChecked(false);
  Close();
}

}  // namespace korva::app
