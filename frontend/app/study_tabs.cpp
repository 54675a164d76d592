// Study files and the study tabs of the main window: writing and reading the
// deck, File > Open, Save and Save as, and the tab pop-up's commands. Each
// tab's slot names its work files in the work folder.
#include <QFile>
#include <QFileInfo>

#include "../core/deck_reader.h"
#include "../core/deck_writer.h"
#include "../core/number_formats.h"
#include "../core/text_files.h"
#include "chargement.h"
#include "geometrie.h"
#include "materiau.h"
#include "principale.h"

namespace korva::app {

using ui::qs;
using ui::ss;

namespace {
const char* const kExtensions[] = {".DAT", ".PLT", ".OUT"};
}

std::string TPrincipaleFiche::EnregistrerDonnees(const QString& path) {
  const int slot = std::max(0, TabControl.TabIndex());
  if (S.DamNames[slot].empty()) {
    S.DamNames[slot] = ss(services.InputBox("Dam / project name", "Enter the name of the dam or study", ""));
    if (!S.DamNames[slot].empty()) S.Modified[slot] = true;
  }
  const auto deck = front::writeDeck(S, slot, S.NbCenters);
  if (!deck.ok) return deck.error;
  std::string error;
  if (!front::writeFileAtomically(ss(path), deck.text, error)) return ss(path) + ": " + error;
  return {};
}

bool TPrincipaleFiche::LectureDonnees(const QString& path) {
  // The forms' checks store the deck as it was saved: nothing is changed.
  struct Loading {
    bool& flag;
    explicit Loading(bool& f) : flag(f) { flag = true; }
    ~Loading() { flag = false; }
  } loading(loading_);
  std::string bytes;
  if (!front::readFileBytes(ss(path), bytes)) {
    services.ErrorMessage("Data can not be read\n    (" + path + ")");
    return false;
  }
  const auto d = front::parseDeck(bytes);
  if (!d.ok) {
    // A refused deck stores nothing: the forms and the study stay as they are.
    if (d.threeCentred || d.message.rfind("Sorry", 0) == 0) {
      services.WarningMessage(qs(d.message));
    } else {
      services.ErrorMessage("Data can not be read\n    (" + qs(d.message) + ")");
    }
    return false;
  }
  const int unitShown = S.UnitSystem;
  S.UnitSystem = 0;
  const int slot = std::max(0, TabControl.TabIndex());
  S.DamNames[slot] = d.damName;

  auto& g = *GeometrieFiche;
  for (int t = 0; t < 6; ++t) {
    auto& table = S.FormFaceTables[t];
    for (int c = 0; c < 6; ++c)
      for (int r = 0; r < front::kTableRows; ++r) table.at(0, c, r).clear();
    const auto& rows = d.faces[t].rows;
    S.FormFaceRowCounts[t] = rows.empty() ? 0 : static_cast<int>(rows.size()) - 1;
    for (size_t r = 0; r < rows.size(); ++r)
      for (int c = 0; c < 6; ++c) table.at(0, c, static_cast<int>(r)) = rows[r][static_cast<size_t>(c)];
    // A deck gives the slopes and circles; the abscissae above the base
    // follow from them.
    for (int r = 0; r < front::kTableRows; ++r)
      S.FormFaceOrigins[t][r] = r == 0 ? front::kOriginUser : front::kAbscissaFromSlope;
  }
  g.BaseDEdit.SetText(qs(d.base));
  g.TopDEdit.SetText(qs(d.top));
  g.RadiusEdit.SetText(qs(d.radius));
  if (d.centres >= 2) g.RadiusEditR.SetText(qs(d.radiusR));
  g.NbCenterEdit.SetValue(d.centres);
  g.NbCenterEditChange();
  g.ResetAngleItem();
  const int n = static_cast<int>(d.arches.size());
  g.ArcStringGrid.SetRowCount(n + 1);
  auto& m = *MateriauFiche;
  auto& c = *ChargementFiche;
  m.DefStringGrid.SetRowCount(n + 1);
  c.ThuniStringGrid.SetRowCount(n + 1);
  c.ThlinStringGrid.SetRowCount(n + 1);
  c.GroutComboBox.Clear();
  int grout = -1;
  const auto groutElevation = front::parseNumber(d.grout);
  for (int k = 0; k < n; ++k) {
    const auto& a = d.arches[static_cast<size_t>(k)];
    const int row = n - k;  // the top arch ends in grid row 1
    g.ArcStringGrid.SetCell(0, row, qs(a.elevation));
    g.ArcStringGrid.SetCell(1, row, qs(a.procedure));
    g.ArcStringGrid.SetCell(2, row, qs(a.left));
    g.ArcStringGrid.SetCell(3, row, qs(a.right));
    m.DefStringGrid.SetCell(0, row, qs(a.elevation));
    m.DefStringGrid.SetCell(1, row, qs(a.leftModulus));
    m.DefStringGrid.SetCell(2, row, qs(a.rightModulus));
    c.ThuniStringGrid.SetCell(0, row, qs(a.elevation));
    c.ThuniStringGrid.SetCell(1, row, qs(a.uniform));
    c.ThlinStringGrid.SetCell(0, row, qs(a.elevation));
    c.ThlinStringGrid.SetCell(1, row, qs(a.linear));
    if (groutElevation && front::parseNumber(a.elevation) == groutElevation) grout = row - 1;
  }
  for (int row = 1; row <= n; ++row) c.GroutComboBox.Add(g.ArcStringGrid.Cell(0, row));
  // A blank grout field is the top arch, as the engine takes it.
  c.GroutComboBox.SetItemIndex(d.grout.empty() ? 0 : grout);
  g.TopDEditChange();
  g.BaseDEditChange();
  m.EcEdit.SetText(qs(d.Ec));
  m.NucEdit.SetText(qs(d.Nuc));
  m.ThecEdit.SetText(qs(d.Thec));
  m.WcEdit.SetText(qs(d.Wc));
  m.EREdit.SetText(qs(d.ER));
  m.NurEdit.SetText(qs(d.Nur));
  m.DefRadioGroup.SetItemIndex(d.variableModuli ? 1 : 0);
  c.RweEdit.SetText(qs(d.rwe));
  c.TweEdit.SetText(qs(d.twe));
  c.thUniCheckBox.SetChecked(d.uniform);
  c.thlinCheckBox.SetChecked(d.linear);
  c.WeightDistributionCheckBox.SetChecked(d.weightDistribution);

  // The forms' own checks store everything in both unit systems.
  bool allow = true;
  for (int t = 0; t < (d.centres >= 2 ? 6 : 4) && allow; ++t) {
    g.FaceTabControl.SetTabIndex(t);
    g.FaceTabControlChange();
    g.FaceTabControlChanging(allow);
  }
  if (allow) {
    g.FaceTabControl.SetTabIndex(0);
    g.FaceTabControlChange();
    g.LectureStructure();
    m.LectureMateriau();
    c.LectureChargement();
  }
  S.UnitSystem = UniteMenu->Caption() == "&Convert in imp. unit" ? 1 : 0;
  Q_UNUSED(unitShown);
  return allow && GeometrieMenu->Checked() && MateriauxMenu->Checked() && ChargementMenu->Checked();
}

void TPrincipaleFiche::deleteWorkFiles(int slot) {
  for (const char* ext : kExtensions) QFile::remove(WorkFile(slot, ext));
}

void TPrincipaleFiche::newTab(const QString& caption) {
  TabControl.AddTab(caption);
  const int m = TabControl.TabCount() - 1;
  // A new slot starts clean: no other study's files, no other study's file name.
  deleteWorkFiles(m);
  S.StudyCaptions[m] = "KORVA";
  S.Modified[m] = false;
}

QString TPrincipaleFiche::newTabCaption() const {
  // After a Close the number of tabs can be the number of a tab that stays.
  for (int k = TabControl.TabCount();; ++k) {
    const QString caption = QString("calc_%1").arg(k);
    bool taken = false;
    for (int t = 0; t < TabControl.TabCount() && !taken; ++t) taken = TabControl.Caption(t) == caption;
    if (!taken) return caption;
  }
}

void TPrincipaleFiche::ensureTab() {
  if (TabControl.TabIndex() >= 0) return;
  // The study typed before any tab existed becomes the first tab's, changed as it was.
  const bool modified = S.Modified[0];
  newTab(newTabCaption());
  S.Modified[0] = modified;
}

bool TPrincipaleFiche::saveInactive(int k) {
  // The study of a tab not shown lives in its work deck, which the deck
  // writer wrote when the tab was left: it is the study file as Save writes it.
  QString path = qs(S.StudyCaptions[k]);
  if (S.StudyCaptions[k] == "KORVA") {
    path = services.SaveDialog(kStudyFilter, kStudySuffix);
    if (path.isEmpty()) return false;
    if (InWorkFolder(path)) {
      services.ErrorMessage(workFolderRefusal(path));
      return false;
    }
  }
  std::string bytes, error;
  if (!front::readFileBytes(ss(WorkFile(k, ".DAT")), bytes) || !front::writeFileAtomically(ss(path), bytes, error)) {
    services.ErrorMessage("Data can not be saved\n    (" + path + (error.empty() ? QString() : ": " + qs(error)) +
                          ")");
    return false;
  }
  S.StudyCaptions[k] = ss(path);
  S.Modified[k] = false;
  return true;
}

bool TPrincipaleFiche::refuseDuringRun() {
  if (!EngineRunning()) return false;
  services.ErrorMessage("The engine is running on this study; wait for it or stop it");
  return true;
}

void TPrincipaleFiche::TabControlChanging(bool& allowChange) {
  allowChange = false;
  if (refuseDuringRun()) return;
  const int n = TabControl.TabIndex();
  if (n < 0) {
    allowChange = true;
    return;
  }
  S.StudyCaptions[n] = ss(windowTitle());
  const std::string error = EnregistrerDonnees(WorkFile(n, ".DAT"));
  if (!error.empty()) {
    services.ErrorMessage("Data can not be saved\n    (" + qs(error) + ")");
    return;
  }
  allowChange = true;
}

void TPrincipaleFiche::redrawView(int kind) {
  // A view whose results are not there shows the dam as it was described.
  const ui::Control* buttons[] = {&DeformeeButton, &SiButton, &FappuiButton, &GeometrieButton3d, &LoadButton};
  if (kind >= 1 && kind <= 5 && !buttons[kind - 1]->Enabled()) kind = 0;
  switch (kind) {
    case 1: DeformeeButtonClick(); break;
    case 2: SiButtonClick(); break;
    case 3: FappuiButtonClick(); break;
    case 4: GeometrieButton3dClick(); break;
    case 5: LoadButtonClick(); break;
    default: GeometrieButtonClick(); break;
  }
}

void TPrincipaleFiche::TabControlChange() {
  const int n = TabControl.TabIndex();
  if (n < 0) return;
  setWindowTitle(qs(S.StudyCaptions[n]));
  Initialisation();
  setWindowTitle(qs(S.StudyCaptions[n]));
  if (!QFileInfo::exists(WorkFile(n, ".DAT"))) {
    services.ErrorMessage("Data can not be read\n    (" + WorkFile(n, ".DAT") + ")");
    return;
  }
  LectureDonnees(WorkFile(n, ".DAT"));
  if (QFileInfo::exists(WorkFile(n, ".PLT"))) {
    LectureResultats();
    redrawView(S.ViewKind);
  } else {
    // No results of another study may stay behind for the views or the export.
    Init_resultat();
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&DeformeeButton, &SiButton, &PlusButton, &MoinsButton, &ValeurButton,
                                             &FappuiButton, &GeometrieButton3d, &LoadButton, &ScaleLabel})
      c->SetEnabled(false);
    GeometrieButtonClick();
  }
}

void TPrincipaleFiche::tabPopupMenuPopup() {
  const bool tab = TabControl.TabCount() > 0;
  const bool marks = GeometrieMenu->Checked() && ChargementMenu->Checked() && MateriauxMenu->Checked();
  tabDupliquermenu->SetEnabled(tab && marks);
  tabEnregistrermenu->SetEnabled(tab && marks);
  tabEnregistrersousmenu->SetEnabled(tab && marks);
  TabFermerMenu->SetEnabled(tab && TabControl.TabCount() != 1);
  Renommer1->SetEnabled(tab);
}

void TPrincipaleFiche::Renommer1Click() {
  const int n = TabControl.TabIndex();
  if (n < 0) return;
  TabControl.SetCaption(n, services.InputBox("Rename", "Type a new name for this study", TabControl.Caption(n)));
}

void TPrincipaleFiche::tabDupliquermenuClick() {
  if (refuseDuringRun()) return;
  const int n = TabControl.TabIndex();
  if (n < 0) return;
  if (TabControl.TabCount() >= front::kSlots) {
    services.ErrorMessage("At most 21 studies can be open: close one first");
    return;
  }
  const std::string error = EnregistrerDonnees(WorkFile(n, ".DAT"));
  if (!error.empty()) {
    services.ErrorMessage("Data can not be saved\n    (" + qs(error) + ")");
    return;
  }
  const int m = TabControl.TabCount();
  const int current = TabControl.TabIndex();
  newTab(newTabCaption());
  S.Modified[m] = S.Modified[n];  // the copy has no file of its own: as much at risk as its original
  TabControl.SetTabIndex(current);
  for (const char* ext : kExtensions) {
    if (!QFileInfo::exists(WorkFile(n, ext))) continue;
    QFile::remove(WorkFile(m, ext));  // a copy never overwrites
    QFile::copy(WorkFile(n, ext), WorkFile(m, ext));
  }
}

void TPrincipaleFiche::tabEnregistrermenuClick() { EnregistrerMenuClick(); }
void TPrincipaleFiche::tabEnregistrersousmenuClick() { EnregistrerSousMenuClick(); }

bool TPrincipaleFiche::EnregistrerMenuClick() {
  ensureTab();
  const int n = TabControl.TabIndex();
  if (windowTitle() == "KORVA" || S.StudyCaptions[n] == "KORVA") return EnregistrerSousMenuClick();
  const std::string error = EnregistrerDonnees(qs(S.StudyCaptions[n]));
  if (!error.empty()) {
    services.ErrorMessage("Data can not be saved\n    (" + qs(error) + ")");
    return false;
  }
  S.Modified[n] = false;
  return true;
}

bool TPrincipaleFiche::EnregistrerSousMenuClick() {
  ensureTab();
  const QString path = services.SaveDialog(kStudyFilter, kStudySuffix);
  if (path.isEmpty()) return false;
  if (InWorkFolder(path)) {
    services.ErrorMessage(workFolderRefusal(path));
    return false;
  }
  setWindowTitle(path);
  S.StudyCaptions[TabControl.TabIndex()] = ss(path);
  return EnregistrerMenuClick();
}

void TPrincipaleFiche::OuvrirMenuClick() {
  if (refuseDuringRun()) return;
  if (TabControl.TabCount() >= front::kSlots) {
    services.ErrorMessage("At most 21 studies can be open: close one first");
    return;
  }
  bool allow = true;
  if (TabControl.TabCount() > 0) TabControlChanging(allow);
  // A study that cannot be saved is not given up for another.
  if (!allow) return;
  const QString path = services.OpenDialog("korva|*.dat|all files|*");
  if (path.isEmpty()) return;
  newTab(newTabCaption());
  const int m = TabControl.TabCount() - 1;
  TabControl.SetTabIndex(m);
  Initialisation();
  S.StudyCaptions[m] = ss(path);
  setWindowTitle(path);
  if (LectureDonnees(path)) {
    GeometrieButtonClick();
    return;
  }
  TabControl.DeleteTab(m);
  deleteWorkFiles(m);
  S.StudyCaptions[m] = "KORVA";
  if (TabControl.TabCount() == 0) {
    Initialisation();
    return;
  }
  TabControl.SetTabIndex(TabControl.TabCount() - 1);
  TabControlChange();
}

void TPrincipaleFiche::TabFermerMenuClick() {
  if (refuseDuringRun()) return;
  const int n = TabControl.TabIndex();
  const int c = TabControl.TabCount();
  if (n < 0 || c < 2) return;
  if (S.Modified[n]) {
    switch (services.YesNoCancel("Do you want to save this study before closing it?\n    (" + TabControl.Caption(n) +
                                 ": " + qs(S.StudyCaptions[n]) + ")")) {
      case ui::Answer::Yes:
        if (!EnregistrerMenuClick()) return;  // not saved: the tab stays
        break;
      case ui::Answer::No: break;
      case ui::Answer::Cancel: return;
    }
  }
  TabControl.DeleteTab(n);
  deleteWorkFiles(n);
  for (int k = n + 1; k < c; ++k) {
    for (const char* ext : {".OUT", ".DAT", ".PLT"}) {
      QFile::remove(WorkFile(k - 1, ext));
      // A missing file leaves the lower slot without one, never with a
      // neighbour's results.
      if (QFileInfo::exists(WorkFile(k, ext))) QFile::copy(WorkFile(k, ext), WorkFile(k - 1, ext));
    }
    S.StudyCaptions[k - 1] = S.StudyCaptions[k];
    S.Modified[k - 1] = S.Modified[k];
  }
  deleteWorkFiles(c - 1);
  S.StudyCaptions[c - 1] = "KORVA";
  S.Modified[c - 1] = false;
  TabControl.SetTabIndex(n > 0 ? n - 1 : 0);
  TabControlChange();
}

}  // namespace korva::app
