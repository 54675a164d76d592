// The geometry form: top and base, number of centres and radii, the six face
// tables and the arch grid with its abutment angles.
#pragma once

#include <memory>
#include <vector>

#include "../core/grid_text.h"
#include "../ui/controls.h"
#include "../ui/form.h"

class QLabel;

namespace korva::app {

class TPrincipaleFiche;

class TGeometrieFiche : public ui::Form {
 public:
  explicit TGeometrieFiche(TPrincipaleFiche& principale);

  void FormActivate() override;
  void CloseButtonClick() override { AnnulerButtonClick(); }
  void NbCenterEditChange();
  void TopDEditChange();
  void BaseDEditChange();
  void FaceTabControlChange();
  void FaceTabControlChanging(bool& allowChange);
  void FacePopupMenuPopup();
  void ArcPopupMenuPopup();
  void InsertClick();
  void ChangeClick();
  void RemoveClick();
  void CopyelevtabClick();
  void InsertArcClick();
  void ChangeArcClick();
  void RemoveArcClick();
  void AngleRadioGroupClick();
  void OKButtonClick();
  void AnnulerButtonClick();
  void LectureStructure();

  // Sets the angle definition back to Phi without converting the grid.
  void ResetAngleItem();
  void setTitles();
  // The number of centres the handlers lay out for (the spin edit's value).
  int Centres() const { return NbCenterEdit.Value(); }
  // The face tab captions for a number of centres.
  static QString TabCaption(int tab, int centres, bool added);

  ui::Label NbCenterLabel, TopLabel, BaseLabel, RadiusLabel, RadiusLabelR;
  ui::Label TopUnitLabel, BaseUnitLabel, RadiusUnitLabel, RadiusUnitLabelR;
  // What the abscissae of the face tables are measured from.
  ui::Label AbscissaLabel;
  ui::SpinEdit NbCenterEdit;
  ui::Edit TopDEdit, BaseDEdit, RadiusEdit, RadiusEditR;
  ui::TabControl FaceTabControl;
  ui::StringGrid StructureStringGrid;
  ui::RadioGroup AngleRadioGroup;
  ui::StringGrid ArcStringGrid;
  ui::PopupMenu FacePopupMenu, ArcPopupMenu;
  std::unique_ptr<ui::MenuItem> Insert, Change, Remove, Copyelevtab;
  std::unique_ptr<ui::MenuItem> InsertArc, ChangeArc, RemoveArc;
  QLabel* LayoutImage;
  ui::Button OKButton, AnnulerButton;

 private:
  TPrincipaleFiche& P;
  bool restoring_ = false;  // the angle item set back without converting
  // The angles shown as A: the text shown and the Phi it came from, per
  // elevation and column.
  struct AngleShown {
    QString elevation;
    int col;
    QString a, phi;
  };
  std::vector<AngleShown> angleShown_;
  int shownTab_ = 0;
  void fillArchGrid();
  void insertRow(ui::StringGrid& grid, const QString& title);
  void changeRow(ui::StringGrid& grid, const QString& title);
  void popupState(ui::StringGrid& grid, ui::MenuItem& insert, ui::MenuItem& change, ui::MenuItem& remove);
  QString faceCell(int row, int col) const;
  QString archCell(int row, int col) const;
};

}  // namespace korva::app
