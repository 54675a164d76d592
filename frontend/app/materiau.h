// The material form: concrete and rock properties, the rock moduli uniform
// or per arch elevation.
#pragma once

#include "../ui/controls.h"
#include "../ui/form.h"

namespace korva::app {

class TPrincipaleFiche;

class TMateriauFiche : public ui::Form {
 public:
  explicit TMateriauFiche(TPrincipaleFiche& principale);
  void FormActivate() override;
  void CloseButtonClick() override { AnnulerButtonClick(); }
  void DefRadioGroupClick();
  void OKButtonClick();
  void AnnulerButtonClick();
  void LectureMateriau();

  ui::Label EcLabel, NucLabel, WcLabel, ThecLabel, NurLabel;
  ui::Edit EcEdit, NucEdit, WcEdit, ThecEdit, NurEdit;
  ui::Label EbUnitLabel, PvBUnitLabel, TheUnitLabel, ErunitLabel;
  ui::RadioGroup DefRadioGroup;
  ui::Edit EREdit;
  ui::StringGrid DefStringGrid;
  ui::Button OKButton, AnnulerButton;

 private:
  TPrincipaleFiche& P;
  void showEdits();
};

}  // namespace korva::app
