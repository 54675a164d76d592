/*
 * Offers three groups of solution methods and links them to the study's method fields by item
 * index. OK passes the fields through LectureMethode and then resets the data view; Annuler copies
 * the stored methods back into the groups.
 */
#include "methode.h"

#include "principale.h"

namespace korva::app {

TMethodeFiche::TMethodeFiche(TPrincipaleFiche& principale)
    : ui::Form(&principale, "Methode", 420, 330),
      MethArcRadioGroup(this, "Méthode de résolution des arcs",
                        {"Arcs et fondation élastique", "Arcs actifs avec fondation élastique",
                         "Arcs actifs avec fondation NoTension"},
                        0),
      MethConsRadioGroup(
          this, "Méthode de résolution des consoles",
          {"Console et fondation élastique", "Console et fondation No tension", "Console et fondation Glissante"}, 0),
      MethAjustRadioGroup(this, "Méthode d'ajustement",
                          {"Arcs seuls", "Console seule", "Ajustement arcs - console", "Ajustement coque - console"},
                          2),
      OKButton(this, "OK"),
      AnnulerButton(this, "Annuler"),
      P(principale) {
  MethArcRadioGroup.SetBounds(10, 10, 400, 80);
  MethConsRadioGroup.SetBounds(10, 95, 400, 80);
  MethAjustRadioGroup.SetBounds(10, 180, 400, 100);
  OKButton.SetBounds(240, 295, 80, 26);
  AnnulerButton.SetBounds(330, 295, 80, 26);
  OKButton.SetDefault(true);
  OKButton.OnClick = {"OKButtonClick", [this] { OKButtonClick(); }};
  AnnulerButton.OnClick = {"AnnulerButtonClick", [this] { AnnulerButtonClick(); }};
}

// The item index is cast straight to tAjust, so the captions in the constructor must keep the
// order of the enumerators: the third caption, index 2, is stored as value 2.
void TMethodeFiche::LectureMethode(front::tAjust& Ajuste, front::tMethArcs, front::tMethCons) {
  const int k = MethAjustRadioGroup.ItemIndex();
  // An index outside the four captions is refused before the cast, and the form stays open. A
  // fifth caption would need this bound raised.
  if (k < 0 || k > 3) {
    P.services.ErrorMessage("Erreur d'entrée des méthodes");
    return;
  }
  Ajuste = static_cast<front::tAjust>(k);
  Close();
}

void TMethodeFiche::OKButtonClick() {
  LectureMethode(P.S.AdjustMethod, P.S.ArchMethod, P.S.CantileverMethod);
  P.VoirDonneesMenuClick();
}

void TMethodeFiche::AnnulerButtonClick() {
  // The casts run the other way here, so the same match of caption order and enumerator values is
  // needed for all three groups.
  MethArcRadioGroup.SetItemIndex(static_cast<int>(P.S.ArchMethod));
  MethConsRadioGroup.SetItemIndex(static_cast<int>(P.S.CantileverMethod));
  MethAjustRadioGroup.SetItemIndex(static_cast<int>(P.S.AdjustMethod));
  Close();
}

}  // namespace korva::app
