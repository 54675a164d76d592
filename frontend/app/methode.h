// The method form: the solution-method choices. No menu item opens it and no
// choice reaches the deck, which always asks for a complete adjustment of a
// nonsymmetric dam.
#pragma once

#include "../core/study.h"
#include "../ui/controls.h"
#include "../ui/form.h"

namespace korva::app {

class TPrincipaleFiche;

class TMethodeFiche : public ui::Form {
 public:
  explicit TMethodeFiche(TPrincipaleFiche& principale);
  void CloseButtonClick() override { AnnulerButtonClick(); }
  void OKButtonClick();
  void AnnulerButtonClick();
  // Only the adjustment choice is stored; the other two are taken by value.
  void LectureMethode(front::tAjust& Ajuste, front::tMethArcs Marcs, front::tMethCons Mcons);

  ui::RadioGroup MethArcRadioGroup, MethConsRadioGroup, MethAjustRadioGroup;
  ui::Button OKButton, AnnulerButton;

 private:
  TPrincipaleFiche& P;
};

}  // namespace korva::app
