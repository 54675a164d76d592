/*
 * Edits the dam's geometry: elevations, radii, four or six face tables shown one at a time in a
 * single grid, and the arch grid with its angles. FormActivate copies the study's face tables into
 * its Form tables; leaving a tab checks the grid and stores it in the Form table of that tab. The
 * angles can be shown as Phi or as A, but OK turns them back to Phi before LectureStructure passes
 * the input to front::readStructure. Cancel restores the edits and the arch grid from the study.
 */
#include "geometrie.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <tuple>

#include "../core/face_table.h"
#include "../core/number_formats.h"
#include "../core/structure.h"
#include "form_messages.h"
#include "principale.h"

namespace korva::app {

using front::general;
using front::parseNumber;
using ui::qs;
using ui::ss;

namespace {

// Plan sketch of the arch layout for 1, 2 or 3 centres: the axis, the arch
// faces and the centres they are drawn from.
QPixmap layoutSketch(int centres) {
  QPixmap pix(130, 150);
  pix.fill(Qt::white);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1, Qt::DashLine));
  p.drawLine(65, 10, 65, 140);
  QPen face(QColor(0, 0, 200), 2);
  p.setPen(face);
  if (centres == 1) {
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. Starting
    // at 30 and spanning 120 gives an arc from 30 to 150 degrees, symmetric about the dashed axis
    // at x = 65.
    p.drawArc(QRectF(5, 20, 120, 120), 30 * 16, 120 * 16);
    p.drawArc(QRectF(20, 35, 90, 90), 30 * 16, 120 * 16);
  } else if (centres == 2) {
    // The left arc has its centre at (65, 80) with radius 60 and the right one at (65, 60) with
    // radius 40, so both reach the axis at y = 20 and the face has no step there. The downstream
    // pair meets at y = 35 in the same way.
    p.drawArc(QRectF(5, 20, 120, 120), 90 * 16, 60 * 16);
    p.drawArc(QRectF(25, 20, 80, 80), 20 * 16, 70 * 16);
    p.drawArc(QRectF(20, 35, 90, 90), 90 * 16, 60 * 16);
    p.drawArc(QRectF(37, 35, 56, 56), 20 * 16, 70 * 16);
  } else {
    // The middle arc covers 60 to 120 degrees; one larger circle supplies the outer parts, 120 to
    // 150 on the left and 30 to 60 on the right.
    p.drawArc(QRectF(20, 20, 90, 90), 60 * 16, 60 * 16);
    p.drawArc(QRectF(0, 40, 130, 130), 120 * 16, 30 * 16);
    p.drawArc(QRectF(0, 40, 130, 130), 30 * 16, 30 * 16);
  }
  p.setPen(QPen(Qt::red, 4));
  p.drawPoint(65, 80);
  if (centres >= 2) p.drawPoint(65, 60);
  p.setPen(Qt::black);
  p.drawText(QRect(0, 132, 130, 16), Qt::AlignCenter, QString("%1 centre%2").arg(centres).arg(centres > 1 ? "s" : ""));
  return pix;
}

}  // namespace

TGeometrieFiche::TGeometrieFiche(TPrincipaleFiche& principale)
    : ui::Form(&principale, "Geometry", 900, 570),
      NbCenterLabel(this, "Number of centers"),
      TopLabel(this, "Top of the dam"),
      BaseLabel(this, "Base of the dam"),
      RadiusLabel(this, "Radius"),
      RadiusLabelR(this, " Right Radius"),
      TopUnitLabel(this, "ft"),
      BaseUnitLabel(this, "ft"),
      RadiusUnitLabel(this, "ft"),
      RadiusUnitLabelR(this, "ft"),
      AbscissaLabel(this, ""),
      NbCenterEdit(this, 1, 2, 1),
      TopDEdit(this),
      BaseDEdit(this),
      RadiusEdit(this),
      RadiusEditR(this),
      FaceTabControl(this),
      StructureStringGrid(this, 6, 3),
      AngleRadioGroup(this, "definition of angles to abutement",
                      {"from upstream line of center (Phi)", "from general axis center (A)"}, 0),
      ArcStringGrid(this, 4, 3),
      FacePopupMenu(this),
      ArcPopupMenu(this),
      LayoutImage(new QLabel(this)),
      OKButton(this, "OK"),
      AnnulerButton(this, "Annuler"),
      P(principale) {
  NbCenterLabel.SetBounds(10, 12, 105, 18);
  NbCenterEdit.SetBounds(120, 10, 50, 22);
  ui::Label* labels[] = {&TopLabel, &BaseLabel, &RadiusLabel, &RadiusLabelR};
  ui::Edit* edits[] = {&TopDEdit, &BaseDEdit, &RadiusEdit, &RadiusEditR};
  ui::Label* units[] = {&TopUnitLabel, &BaseUnitLabel, &RadiusUnitLabel, &RadiusUnitLabelR};
  // The three arrays run in parallel, so index i picks the label, edit and unit of one line. Lines
  // are 30 pixels apart: the last edit, i = 3, stands at y = 42 + 90 = 132.
  for (int i = 0; i < 4; ++i) {
    labels[i]->SetBounds(10, 44 + 30 * i, 105, 18);
    edits[i]->SetBounds(120, 42 + 30 * i, 100, 22);
    units[i]->SetBounds(226, 44 + 30 * i, 30, 18);
  }
  LayoutImage->setGeometry(60, 175, 130, 150);
  AngleRadioGroup.SetBounds(10, 340, 260, 64);
  AbscissaLabel.SetBounds(10, 412, 260, 118);
  // The casts rely on the label's widget being a QLabel; they have to change if ui::Label is ever
  // built on something else.
  static_cast<QLabel*>(AbscissaLabel.widget())->setWordWrap(true);
  static_cast<QLabel*>(AbscissaLabel.widget())->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Exactly four tabs must exist before NbCenterEditChange runs, because it adds the last two only
  // when it counts four. It also replaces these captions with those of TabCaption.
  for (const char* caption :
       {"Upstream face", "Downstream face", "Upstream line of centers", "Downstream line of centers"})
    FaceTabControl.AddTab(caption);
  FaceTabControl.changingName = "FaceTabControlChanging";
  FaceTabControl.SetBounds(280, 8, 610, 22);
  StructureStringGrid.SetBounds(280, 30, 610, 270);
  StructureStringGrid.SetHint("Right Clic to insert, remove or change elevation");
  ArcStringGrid.SetBounds(280, 310, 610, 220);
  ArcStringGrid.SetHint("Right click to inser or remove an arch");
  OKButton.SetBounds(720, 538, 80, 26);
  AnnulerButton.SetBounds(810, 538, 80, 26);
  OKButton.SetDefault(true);

  Insert = std::make_unique<ui::MenuItem>(FacePopupMenu.menu(), "Insert below");
  Change = std::make_unique<ui::MenuItem>(FacePopupMenu.menu(), "Change elevation");
  Remove = std::make_unique<ui::MenuItem>(FacePopupMenu.menu(), "Remove");
  Copyelevtab = std::make_unique<ui::MenuItem>(FacePopupMenu.menu(), "Copy elevations from prev. tab");
  InsertArc = std::make_unique<ui::MenuItem>(ArcPopupMenu.menu(), "Insert below");
  ChangeArc = std::make_unique<ui::MenuItem>(ArcPopupMenu.menu(), "Change elevation");
  RemoveArc = std::make_unique<ui::MenuItem>(ArcPopupMenu.menu(), "Remove");

  NbCenterEdit.OnChange = {"NbCenterEditChange", [this] { NbCenterEditChange(); }};
  TopDEdit.OnChange = {"TopDEditChange", [this] { TopDEditChange(); }};
  BaseDEdit.OnChange = {"BaseDEditChange", [this] { BaseDEditChange(); }};
  FaceTabControl.OnChanging = [this](bool& allow) { FaceTabControlChanging(allow); };
  FaceTabControl.OnChange = {"FaceTabControlChange", [this] { FaceTabControlChange(); }};
  FacePopupMenu.OnPopup = {"FacePopupMenuPopup", [this] { FacePopupMenuPopup(); }};
  ArcPopupMenu.OnPopup = {"ArcPopupMenuPopup", [this] { ArcPopupMenuPopup(); }};
  Insert->OnClick = {"InsertClick", [this] { InsertClick(); }};
  Change->OnClick = {"ChangeClick", [this] { ChangeClick(); }};
  Remove->OnClick = {"RemoveClick", [this] { RemoveClick(); }};
  Copyelevtab->OnClick = {"CopyelevtabClick", [this] { CopyelevtabClick(); }};
  InsertArc->OnClick = {"InsertArcClick", [this] { InsertArcClick(); }};
  ChangeArc->OnClick = {"ChangeArcClick", [this] { ChangeArcClick(); }};
  RemoveArc->OnClick = {"RemoveArcClick", [this] { RemoveArcClick(); }};
  AngleRadioGroup.OnClick = {"AngleRadioGroupClick", [this] { AngleRadioGroupClick(); }};
  OKButton.OnClick = {"OKButtonClick", [this] { OKButtonClick(); }};
  AnnulerButton.OnClick = {"AnnulerButtonClick", [this] { AnnulerButtonClick(); }};
  StructureStringGrid.OnContextMenu = [this](int) { FacePopupMenu.Popup(QCursor::pos().x(), QCursor::pos().y()); };
  ArcStringGrid.OnContextMenu = [this](int) { ArcPopupMenu.Popup(QCursor::pos().x(), QCursor::pos().y()); };
  // Comes last because it touches the tabs, both grids, the labels and the sketch, and so needs
  // all of them built. It brings them in line with the starting number of centres.
  NbCenterEditChange();
}

// The number of centres picks the wording: k is 0 for one centre or fewer, 1 for two and 2 for
// more. The added flag changes only the spelling of tab 5: with two centres it reads "Right Ds
// LoC" when created and "Right Ds Loc" when renamed later.
QString TGeometrieFiche::TabCaption(int tab, int centres, bool added) {
  const int k = centres <= 1 ? 0 : centres == 2 ? 1 : 2;
  switch (tab) {
    case 0: return "Upstream face";
    case 1: return "Downstream face";
    case 2: return QStringList{"Upstream line of center", "Left Us LoC", "Inner us LoC"}[k];
    case 3: return QStringList{"Downstream line of center", "Left Ds Loc", "Inner ds Loc"}[k];
    case 4: return k == 2 ? "Outer us LoC" : "Right Us LoC";
    default:
      if (k == 2) return added ? "Outer ds LoC" : "Outer ds Loc";
      return added ? "Right Ds LoC" : "Right Ds Loc";
  }
}

// Writes what depends on the unit system or the kind of angle: both title rows, the unit labels
// and the explanation of abscissae. It has to run again after a change of the arch grid's column
// count or of the angle item.
void TGeometrieFiche::setTitles() {
  const bool metric = P.S.UnitSystem == 1;
  const QStringList face =
      metric ? QStringList{"Elevation (m)",         "abscisse (m)",   "slope", "Circle \n\rcenter abs (m)",
                           "Circle center elv (m)", "Circle  rad (m)"}
             : QStringList{"Elevation (ft)",           "Abscisse (ft)",          "Slope",
                           "Circle \ncenter abs (ft)", "Circle center elv (ft)", "Circle rad (ft)"};
  for (int c = 0; c < 6; ++c) StructureStringGrid.SetCell(c, 0, face[c]);
  const bool a = AngleRadioGroup.ItemIndex() == 1;
  const QStringList arch = {metric ? "Elevation (m)" : "Elevation (ft)",
                            "Procedure ctrl",
                            a ? "A L(°)" : "Phi L(°)",
                            a ? "A R(°)" : "Phi R(°)",
                            "Phi_CC Us L(°)",
                            "Phi_CC Us R(°)",
                            "Phi_CC Ds L(°)",
                            "Phi_CC Ds R(°)"};
  // Eight titles are prepared but only as many are written as the grid has columns, so a grid of 4
  // columns stops after the two abutment angles.
  for (int c = 0; c < ArcStringGrid.ColCount(); ++c) ArcStringGrid.SetCell(c, 0, arch[c]);
  for (ui::Label* l : {&TopUnitLabel, &BaseUnitLabel, &RadiusUnitLabel, &RadiusUnitLabelR})
    l->SetCaption(metric ? "m" : "ft");
  AbscissaLabel.SetCaption(
      QString("Abscissae are horizontal distances in the crown section, in %1, positive downstream of the dam's "
              "reference plane (the axis at the crown, whose centre lies one radius downstream). A line of centres "
              "gives the abscissa of the centres of its face's arcs from the same plane, not a radius: the arch "
              "radius at an elevation is the distance from the face to its line of centres.")
          .arg(metric ? "m" : "ft"));
}

// The table starts at the base and the grid at the top, so the rows are reversed: with 4 arches,
// grid row 1 shows table row 3 and grid row 4 shows table row 0.
void TGeometrieFiche::fillArchGrid() {
  const auto& s = P.S;
  const int u = s.UnitSystem;
  ArcStringGrid.SetRowCount(s.NbArches + 1);
  for (int r = 0; r < s.NbArches; ++r)
    for (int c = 0; c < 4; ++c) ArcStringGrid.SetCell(c, r + 1, qs(s.ArchTable.at(u, c, s.NbArches - r - 1)));
}

void TGeometrieFiche::FormActivate() {
  auto& s = P.S;
  const int u = s.UnitSystem;
  setTitles();
  // All six tables are copied, whatever the number of tabs, so that typing on a tab changes only
  // the Form tables while FaceTables keep the accepted geometry.
  for (int t = 0; t < 6; ++t) {
    s.FormFaceRowCounts[t] = s.FaceRowCounts[t];
    s.FormFaceTables[t] = s.FaceTables[t];
    std::copy(std::begin(s.FaceOrigins[t]), std::end(s.FaceOrigins[t]), std::begin(s.FormFaceOrigins[t]));
  }
  FaceTabControlChange();
  NbCenterEditChange();
  TopDEdit.SetText(qs(general(s.TopElevation[u])));
  BaseDEdit.SetText(qs(general(s.BaseElevation[u])));
  RadiusEdit.SetText(qs(general(s.Radius[u])));
  RadiusEditR.SetText(qs(general(s.RadiusR[u])));
  fillArchGrid();
  // The face grid was filled while the edits could still hold older elevations. Now that the edits
  // are set and both grids have their final row count, the first and last rows take the right
  // values.
  TopDEditChange();
  BaseDEditChange();
}

// Adapts the form to the number of centres: captions, visibility of the right radius, sketch,
// tabs, arch columns and the choice of angle.
void TGeometrieFiche::NbCenterEditChange() {
  const int n = Centres();
  RadiusLabel.SetCaption(n <= 1 ? "Radius" : n == 2 ? "Left Radius" : "Inner Radius");
  RadiusLabelR.SetCaption(n == 3 ? " Outer Radius" : " Right Radius");
  for (ui::Control* c : std::initializer_list<ui::Control*>{&RadiusLabelR, &RadiusEditR, &RadiusUnitLabelR})
    c->SetVisible(n >= 2);
  LayoutImage->setPixmap(layoutSketch(std::clamp(n, 1, 3)));
  // Kept because removing tabs can move the selection. If the index differs at the end, the grid
  // still shows a table whose tab is gone and has to be filled again.
  const int before = FaceTabControl.TabIndex();
  if (n <= 1) {
    while (FaceTabControl.TabCount() > 4) FaceTabControl.DeleteTab(FaceTabControl.TabCount() - 1);
  } else if (FaceTabControl.TabCount() == 4) {
    // Tabs 4 and 5 come and go together, so the count is either 4 or 6 and the last branch can
    // rename both without a check.
    FaceTabControl.AddTab(TabCaption(4, n, true));
    FaceTabControl.AddTab(TabCaption(5, n, true));
  } else {
    FaceTabControl.SetCaption(4, TabCaption(4, n, false));
    FaceTabControl.SetCaption(5, TabCaption(5, n, false));
  }
  for (int t = 0; t < 4; ++t) FaceTabControl.SetCaption(t, TabCaption(t, n, false));
  // The column count is set before setTitles, which writes titles only for the columns that exist.
  ArcStringGrid.SetColCount(n >= 3 ? 8 : 4);
  setTitles();
  // With three centres the angles are shown in Phi only, so the first item is selected and the
  // choice locked.
  if (n >= 3) {
    AngleRadioGroup.SetItemIndex(0);
    AngleRadioGroup.SetEnabled(false);
  } else {
    AngleRadioGroup.SetEnabled(true);
  }
  if (FaceTabControl.TabIndex() != before) FaceTabControlChange();
}

// The top elevation belongs to its edit: it is copied to row 1 of both grids, and the menu
// commands refuse to change or remove that row. The base edit owns the last row in the same way.
void TGeometrieFiche::TopDEditChange() {
  StructureStringGrid.SetCell(0, 1, TopDEdit.Text());
  ArcStringGrid.SetCell(0, 1, TopDEdit.Text());
}

void TGeometrieFiche::BaseDEditChange() {
  StructureStringGrid.SetCell(0, StructureStringGrid.RowCount() - 1, BaseDEdit.Text());
  ArcStringGrid.SetCell(0, ArcStringGrid.RowCount() - 1, BaseDEdit.Text());
}

void TGeometrieFiche::FaceTabControlChange() {
  const auto& s = P.S;
  const int t = std::max(0, FaceTabControl.TabIndex());
  // Records which table the grid now holds. FaceTabControlChanging stores the grid under this
  // number, so it has to be set whenever another table is loaded.
  shownTab_ = t;
  fillGrid(StructureStringGrid, front::tableToGrid(s.FormFaceTables[t], s.UnitSystem, s.FormFaceRowCounts[t], 6));
  // The top and base may have been edited since this table was stored, so the end rows come from
  // the edits and not from the table.
  StructureStringGrid.SetCell(0, 1, TopDEdit.Text());
  StructureStringGrid.SetCell(0, StructureStringGrid.RowCount() - 1, BaseDEdit.Text());
}

QString TGeometrieFiche::faceCell(int row, int col) const {
  return QString("tab %1, grid row %2, column %3")
      .arg(FaceTabControl.Caption(shownTab_))
      .arg(row)
      .arg(columnTitle(StructureStringGrid, col));
}

QString TGeometrieFiche::archCell(int row, int col) const {
  return QString("arch grid row %1, column %2").arg(row).arg(columnTitle(ArcStringGrid, col));
}

// Checks the shown tab and, if it passes, stores it in its Form table. This is the only way from
// the face grid to those tables, so OK and the angle conversion call it too, not just a tab
// change.
void TGeometrieFiche::FaceTabControlChanging(bool& allowChange) {
  auto& s = P.S;
  const int t = shownTab_;
  // The table as last stored, so that the check can compare the grid with the state before the
  // edits.
  const front::FaceBefore before{&s.FormFaceTables[t], s.UnitSystem, s.FormFaceRowCounts[t], s.FormFaceOrigins[t]};
  // Yes keeps the abscissa and No keeps the slope; any other answer cancels the check and leaves
  // the grid untouched.
  const auto ask = [this](const std::string& question) {
    switch (P.services.YesNoCancel(QString("%1\n    (tab %2)").arg(qs(question), FaceTabControl.Caption(shownTab_)))) {
      case ui::Answer::Yes: return front::FaceChoice::KeepAbscissa;
      case ui::Answer::No: return front::FaceChoice::KeepSlope;
      default: return front::FaceChoice::Cancel;
    }
  };
  const auto check = front::checkFaceTable(gridText(StructureStringGrid, 6), before, ask, t);
  // Refusal is the default, so both early returns below keep the user on this tab; only a stored
  // table sets it to true.
  allowChange = false;
  if (check.cancelled) return;  // the grid stays as the user left it
  // The grid takes the text returned by the check even when there are errors, so the messages and
  // the cells they name agree.
  fillGrid(StructureStringGrid, check.grid);
  if (!check.ok) {
    showMessages(P.services, check.messages, [this](int r, int c) { return faceCell(r, c); });
    return;
  }
  // This holds the index of the top row, not a number of rows: a table with 4 elevations has 3
  // here.
  s.FormFaceRowCounts[t] = check.topRow;
  // Every row of this unit system is emptied before the new text goes in; otherwise a table that
  // became shorter would keep old rows above its new top.
  for (int r = 0; r < front::kTableRows; ++r) {
    for (int c = 0; c < 6; ++c) s.FormFaceTables[t].at(s.UnitSystem, c, r).clear();
    s.FormFaceOrigins[t][r] = check.origins[r];
  }
  front::gridToTable(check.grid, s.FormFaceTables[t], s.UnitSystem, 6);
  allowChange = true;
}

void TGeometrieFiche::popupState(ui::StringGrid& grid, ui::MenuItem& insert, ui::MenuItem& change,
                                 ui::MenuItem& remove) {
  const int y = grid.Row(), n = grid.RowCount();
  // True for rows between the top and the base. The title and the two end rows can be neither
  // changed nor removed.
  const bool inner = y >= 1 && y != 1 && y != n - 1;
  change.SetEnabled(inner);
  remove.SetEnabled(inner);
  // A row can go below the top but not below the base. With 11 rows, a title and 10 elevations,
  // one more is allowed; with 12 the command is off.
  insert.SetEnabled(y >= 1 && n <= 11 && y != n - 1);
}

void TGeometrieFiche::FacePopupMenuPopup() {
  popupState(StructureStringGrid, *Insert, *Change, *Remove);
  Copyelevtab->SetEnabled(FaceTabControl.TabIndex() > 0);
}

void TGeometrieFiche::ArcPopupMenuPopup() { popupState(ArcStringGrid, *InsertArc, *ChangeArc, *RemoveArc); }

// Adds an elevation below the selected row, under the same limits as the menu item. Only an
// accepted value alters the grid; an empty answer ends without a message.
void TGeometrieFiche::insertRow(ui::StringGrid& grid, const QString& title) {
  const int y = grid.Row();
  if (y < 1 || y >= grid.RowCount() - 1 || grid.RowCount() > 11) return;
  const QString text = P.services.InputBox(title, "Enter the new elevation", "").trimmed();
  if (text.isEmpty()) return;
  const auto v = parseNumber(ss(text));
  if (!v) {
    P.services.ErrorMessage("'" + text + "' is not a valid number");
    return;
  }
  const auto above = parseNumber(ss(grid.Cell(0, y))), below = parseNumber(ss(grid.Cell(0, y + 1)));
  // Elevations fall strictly from row to row. Between 300 and 250, 275 is accepted while 300 and
  // 250 themselves are refused, as is any value when a neighbour cannot be read as a number.
  if (!above || !below || !(*above > *v && *v > *below)) {
    P.services.ErrorMessage("Incorrect new elevation");
    return;
  }
  grid.InsertRow(y + 1);
  grid.SetCell(0, y + 1, text);
}

void TGeometrieFiche::changeRow(ui::StringGrid& grid, const QString& title) {
  const int y = grid.Row();
  if (y <= 1 || y >= grid.RowCount() - 1) return;
  const QString text = P.services.InputBox(title, "Enter the modified elevation", grid.Cell(0, y)).trimmed();
  const auto v = parseNumber(ss(text));
  if (!v) {
    P.services.ErrorMessage("'" + text + "' is not a valid number");
    return;
  }
  // The new value is compared with the rows on either side, not with the one it replaces, so the
  // order of the grid is kept.
  const auto above = parseNumber(ss(grid.Cell(0, y - 1))), below = parseNumber(ss(grid.Cell(0, y + 1)));
  if (!above || !below || !(*above > *v && *v > *below)) {
    P.services.ErrorMessage("Incorrect new elevation");
    return;
  }
  grid.SetCell(0, y, text);
}

void TGeometrieFiche::InsertClick() { insertRow(StructureStringGrid, "Insert elevation"); }
void TGeometrieFiche::ChangeClick() { changeRow(StructureStringGrid, "Change elevation"); }
void TGeometrieFiche::RemoveClick() {
  const int y = StructureStringGrid.Row();
  if (y > 1 && y < StructureStringGrid.RowCount() - 1) StructureStringGrid.RemoveRow(y);
}
void TGeometrieFiche::InsertArcClick() { insertRow(ArcStringGrid, "Insert Arch"); }
void TGeometrieFiche::ChangeArcClick() { changeRow(ArcStringGrid, "Change arch elevation"); }
void TGeometrieFiche::RemoveArcClick() {
  const int y = ArcStringGrid.Row();
  if (y > 1 && y < ArcStringGrid.RowCount() - 1) ArcStringGrid.RemoveRow(y);
}

// Takes the elevations from the stored table of the tab before and leaves the other columns alone.
// The result stays in the grid until the tab passes its check.
void TGeometrieFiche::CopyelevtabClick() {
  const auto& s = P.S;
  const int t = FaceTabControl.TabIndex();
  if (t < 1) return;
  // The stored value is a top index, so 2 is added for row 0 and the title. With a top index of 3
  // the grid gets 5 rows: row 1 reads table row 3 and row 4 reads table row 0.
  const int rows = s.FormFaceRowCounts[t - 1] + 2;
  StructureStringGrid.SetRowCount(rows);
  for (int r = 1; r < rows; ++r)
    StructureStringGrid.SetCell(0, r, qs(s.FormFaceTables[t - 1].at(s.UnitSystem, 0, rows - 1 - r)));
}

// Converts the abutment angles between Phi and A when the item changes. Either all the angles it
// handles are converted or none, and after a failure the item goes back to match the grid.
void TGeometrieFiche::AngleRadioGroupClick() {
  // Setting the item from code can bring control back here; the flag stops revert and
  // ResetAngleItem from starting another conversion.
  if (restoring_) return;
  const int wanted = AngleRadioGroup.ItemIndex();
  // The group already shows the new item at this point, so the former one is 1 - wanted.
  auto revert = [&] {
    restoring_ = true;
    AngleRadioGroup.SetItemIndex(1 - wanted);
    restoring_ = false;
  };
  auto& s = P.S;
  bool allow = false;
  if (FaceTabControl.TabIndex() != 2) {
    // The shown tab is checked and kept first, as a tab change would, so
    // that nothing typed in it is lost.
    FaceTabControlChanging(allow);
    if (!allow) {
      revert();
      return;
    }
    // The conversion needs the upstream line of centres, table 2. Loading it also sets shownTab_
    // to 2, so the next check stores the grid in the right table.
    FaceTabControl.SetTabIndex(2);
    FaceTabControlChange();
  }
  allow = false;
  // Stores what is typed on tab 2, because the abscissae below are read from the Form tables and
  // not from the grid.
  FaceTabControlChanging(allow);
  if (!allow) {
    // The angles were not converted: the item goes back, so the grid and
    // the item always agree.
    revert();
    return;
  }
  // Each side's angles are measured at its own axis centre and upstream line
  // of centres: the left with the radius and table 2, the right with the
  // right radius and table 4 (with one centre the right side is the left).
  const bool twoSides = Centres() >= 2;
  const auto R = parseNumber(ss(RadiusEdit.Text()));
  const auto RR = twoSides ? parseNumber(ss(RadiusEditR.Text())) : R;
  // A radius that is missing, unreadable or zero stops the conversion before any angle is tried.
  // With one centre RR equals R, so the message can only name "Radius".
  for (const auto& [radius, field, text] : {std::tuple{R, "Radius", RadiusEdit.Text()},
                                            std::tuple{RR, "Right radius", RadiusEditR.Text()}}) {
    if (radius && *radius != 0.0) continue;
    P.services.ErrorMessage(
        messagesText({{"error with the general structure data", -1, -1, field, ss(text)}}, {}));
    revert();
    return;
  }
  // Every angle is converted first; the grid changes only when all could be.
  // An angle shown in A and left as it stood goes back to the Phi it came
  // from, so Phi to A and back gives the typed angles exactly.
  std::vector<std::pair<std::pair<int, int>, QString>> converted;
  std::vector<AngleShown> shown;
  std::vector<front::CheckMessage> failures;
  for (int r = 1; r < ArcStringGrid.RowCount() - 1; ++r) {
    const QString elevation = ArcStringGrid.Cell(0, r);
    const auto e = parseNumber(ss(elevation));
    for (int c = 2; c <= 3; ++c) {
      const QString text = ArcStringGrid.Cell(c, r).trimmed();
      if (text.isEmpty()) continue;
      // On the way back to Phi, an angle whose column, text and elevation still match what was
      // shown takes its recorded Phi. One that was edited finds no match and is calculated.
      if (wanted == 0) {
        const auto was = std::find_if(angleShown_.begin(), angleShown_.end(), [&](const AngleShown& a) {
          return a.col == c && a.a == text && front::sameValue(ss(a.elevation), ss(elevation));
        });
        if (was != angleShown_.end()) {
          converted.push_back({{c, r}, was->phi});
          continue;
        }
      }
      const bool right = c == 3;
      // The right side has its own table only with two or more centres; with one centre both
      // columns use table 2 and the same radius.
      const int table = right && twoSides ? 4 : 2;
      const double radius = right ? *RR : *R;
      const auto angle = parseNumber(ss(text));
      const auto xc = e ? front::FaceAbscissaAt(s.FormFaceTables[table], s.UnitSystem, *e, s.FormFaceRowCounts[table])
                        : std::optional<double>();
      if (!angle || !xc) {
        failures.push_back({"elevation " + ss(elevation) + ": no abscissa of the " + (right ? "right" : "left") +
                                " upstream line of centres or no angle there",
                            r,
                            c,
                            {},
                            ss(text)});
        continue;
      }
      // The axis centre lies one radius downstream of the reference plane, so this is the distance
      // from the line of centres to it: with a radius of 500 and an abscissa of 120 it is 380. It
      // is 0 when the two centres coincide.
      const double Zm = radius - *xc;
      const auto v = wanted == 1 ? front::PhitoA(*angle, Zm, radius) : front::AToPhi(*angle, Zm, radius);
      if (!v) {
        failures.push_back({wanted == 1 ? front::axisRadiusFault(ss(elevation), radius, *angle, Zm, s.UnitSystem)
                                        : "elevation " + ss(elevation) + ": the angle cannot be converted",
                            r,
                            c,
                            {},
                            ss(text)});
        continue;
      }
      // The result is rounded before it is shown, so calculating back from it could miss the typed
      // angle slightly; the pair stored in shown avoids that.
      const QString result = qs(general(front::round2(*v)));
      converted.push_back({{c, r}, result});
      if (wanted == 1) shown.push_back({elevation, c, result, text});
    }
  }
  if (!failures.empty()) {
    // Only the first failure is reported. No cell has been written yet, so putting the item back
    // is enough to restore the form.
    failures.resize(1);
    showMessages(P.services, failures, [this](int r, int c) { return archCell(r, c); });
    revert();
    return;
  }
  // After a change to Phi the new list is empty, which drops pairs that no longer describe the
  // grid.
  angleShown_ = std::move(shown);
  for (const auto& [cell, text] : converted) ArcStringGrid.SetCell(cell.first, cell.second, text);
  setTitles();
}

// Stores the shown tab, brings the angles back to Phi and only then reads the structure.
void TGeometrieFiche::OKButtonClick() {
  bool allow = false;
  FaceTabControlChanging(allow);
  if (AngleRadioGroup.ItemIndex() == 1) {
    // Selecting the item runs AngleRadioGroupClick, which puts it back to 1 if it fails; that is
    // how the next line learns the outcome.
    AngleRadioGroup.SetItemIndex(0);
    if (AngleRadioGroup.ItemIndex() == 1) return;  // the angles could not go back to Phi
  }
  if (!allow) return;
  // A changed geometry takes the results of the last run away (StudyAccepted).
  LectureStructure();
  P.GeometrieButtonClick();
}

void TGeometrieFiche::LectureStructure() {
  front::StructureInput in;
  in.nbCenters = Centres();
  in.top = ss(TopDEdit.Text());
  in.base = ss(BaseDEdit.Text());
  in.radius = ss(RadiusEdit.Text());
  in.radiusR = ss(RadiusEditR.Text());
  // The number of columns follows the number of centres, as in NbCenterEditChange.
  in.arches = gridText(ArcStringGrid, in.nbCenters >= 3 ? 8 : 4);
  // Copied before readStructure works on the study, since StudyAccepted is given the former state.
  const auto before = std::make_unique<front::Study>(P.S);
  const auto res = front::readStructure(P.S, in);
  // Messages are shown whatever the outcome; the kind of the result alone decides whether the
  // geometry is accepted.
  showMessages(P.services, res.messages, [this](int r, int c) { return archCell(r, c); });
  // An error in the arch grid returns before the menu tick and the button are touched, so both
  // keep their state. Any other failure clears the tick and disables the button.
  if (res.kind == front::StructureResult::ArchGridError) return;
  P.GeometrieMenu->SetChecked(res.ok());
  P.GeometrieButton.SetEnabled(res.ok());
  if (!res.ok()) return;
  P.StudyAccepted(*before);
  Close();
}

// Selects Phi without converting anything, for use when the angles in the grid are about to be
// replaced. The recorded pairs are dropped because they belong to the old text.
void TGeometrieFiche::ResetAngleItem() {
  angleShown_.clear();
  restoring_ = true;
  AngleRadioGroup.SetItemIndex(0);
  restoring_ = false;
  setTitles();
}

// Restores the edits and the arch grid from the study and closes. The Form face tables are not
// reset here: FormActivate copies them afresh.
void TGeometrieFiche::AnnulerButtonClick() {
  const auto& s = P.S;
  const int u = s.UnitSystem;
  NbCenterEdit.SetValue(s.NbCenters);
  TopDEdit.SetText(qs(general(s.TopElevation[u])));
  BaseDEdit.SetText(qs(general(s.BaseElevation[u])));
  RadiusEdit.SetText(qs(general(s.Radius[u])));
  RadiusEditR.SetText(qs(general(s.RadiusR[u])));
  // The item goes to Phi before the grid is filled, because the study's angles are in Phi: OK
  // converts them before they are read.
  ResetAngleItem();
  fillArchGrid();
  P.GeometrieMenu->SetChecked(false);
  Close();
}

}  // namespace korva::app
