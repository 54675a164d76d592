// The loads form: reservoir, tailwater and grout levels, uniform and linear
// temperature changes per arch, distribution of the weight moment.
#pragma once

#include "../ui/controls.h"
#include "../ui/form.h"

namespace korva::app {

class TPrincipaleFiche;

class TChargementFiche : public ui::Form {
 public:
  explicit TChargementFiche(TPrincipaleFiche& principale);
  void FormActivate() override;
  void CloseButtonClick() override { AnnulerButtonClick(); }
  void thUniCheckBoxClick();
  void thlinCheckBoxClick();
  void OKButtonClick();
  void AnnulerButtonClick();
  void LectureChargement();

  ui::Label GroutLabel, RweLabel, TweLabel, AccLabel, RweUnitLabel, TweUnitLabel, GroutUnitLabel, ThermalLabel;
  ui::ComboBox GroutComboBox;
  ui::Edit RweEdit, TweEdit, AccEdit;
  ui::CheckBox WeightDistributionCheckBox, thUniCheckBox, thlinCheckBox;
  ui::StringGrid ThuniStringGrid, ThlinStringGrid;
  ui::Button OKButton, AnnulerButton;

 private:
  TPrincipaleFiche& P;
};

}  // namespace korva::app
