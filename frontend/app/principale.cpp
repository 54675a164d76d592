/*
 * Runs the main window around one study, S, which the input forms edit and the picture shows. The
 * forms keep a reference to the window and report accepted input through StudyAccepted; a real
 * change marks the study modified, drops its results and disables the views that need them. Check
 * marks on the three data menu items gate the run. View buttons draw by a kind number, and mouse
 * gestures go to the drawing code, whose answer is then applied to the picture. The constructor
 * only builds things: work files are deleted and the study is reset in FormActivate, once, after
 * the first show.
 */
#include "principale.h"

#include <QCoreApplication>
#include <algorithm>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTimer>

#include "../core/drawing.h"
#include "../core/views.h"
#include "chargement.h"
#include "geometrie.h"
#include "materiau.h"
#include "methode.h"
#include "version.h"

namespace korva::app {

using ui::qs;
using ui::ss;

const char* const kGuidelinesAddress = "";

// The buttons, the tab strip and the picture take Central as parent, so Central must be declared
// ahead of them in the class: members are initialised in order of declaration, not in the order
// written here.
TPrincipaleFiche::TPrincipaleFiche(const QString& programFolder, ui::Services& svc, const QString& workFolder)
    : services(svc),
      Central(new QWidget(this)),
      GeometrieButton(Central, "2D Geometry", 1),
      GeometrieButton3d(Central, "3D Geometry", 1),
      DeformeeButton(Central, "Radial deflection", 1),
      SiButton(Central, "Principal stresses", 1),
      FappuiButton(Central, "Forces on abutment", 1),
      LoadButton(Central, "Arch/Cantilever loads", 1),
      ValeurButton(Central, "Values", 0),
      PlusButton(Central, "+"),
      MoinsButton(Central, "-"),
      ScaleLabel(Central, "Change scale of the results"),
      TabControl(Central),
      tabPopupMenu(this),
      MainImage(Central) {
  ui::applyFormFont(this);
  setCentralWidget(Central);
  setWindowTitle("KORVA");
  // File names are appended to this directly, so it has to end in a slash: /opt/korva becomes
  // /opt/korva/ and then /opt/korva/How_to_use_Korva.pdf.
  programFolder_ = QDir::cleanPath(QDir(programFolder).absolutePath()) + "/";
  // A folder given by the caller is used as it stands and is not removed here. Without one, the
  // QTemporaryDir owns the folder and deletes it with its contents when it is destroyed.
  QString work = workFolder;
  if (work.isEmpty()) {
    // Each running copy works in a folder of its own: another copy started
    // from the same program folder never touches its work files, and no
    // file of the user's ever lies among them.
    ownWorkFolder_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/korva-XXXXXX");
    work = ownWorkFolder_->path();
  }
  S.WorkFolder = ss(QDir::cleanPath(QDir(work).absolutePath())) + "/";
  Terminate = [this] {
    close();
    QCoreApplication::quit();
  };

  Fichier = menuBar()->addMenu("File");
  OuvrirMenu = std::make_unique<ui::MenuItem>(Fichier, "Open");
  EnregistrerMenu = std::make_unique<ui::MenuItem>(Fichier, "Save");
  EnregistrerSousMenu = std::make_unique<ui::MenuItem>(Fichier, "Save as");
  Fichier->addSeparator();
  QuitterMenu = std::make_unique<ui::MenuItem>(Fichier, "Exit");
  DonneesMenu = menuBar()->addMenu("Data");
  UniteMenu = std::make_unique<ui::MenuItem>(DonneesMenu, "Convert in IS unit");
  DonneesMenu->addSeparator();
  GeometrieMenu = std::make_unique<ui::MenuItem>(DonneesMenu, "Geometry");
  MateriauxMenu = std::make_unique<ui::MenuItem>(DonneesMenu, "Material properties");
  ChargementMenu = std::make_unique<ui::MenuItem>(DonneesMenu, "Loads");
  GeometrieMenu->SetChecked(false);
  MateriauxMenu->SetChecked(false);
  ChargementMenu->SetChecked(false);
  Calcul1 = menuBar()->addMenu("Analysis");
  LancerCalculMenu = std::make_unique<ui::MenuItem>(Calcul1, "Run");
  StopRunMenu = std::make_unique<ui::MenuItem>(Calcul1, "Stop the run");
  StopRunMenu->SetEnabled(false);
  Resultsfilemenu = std::make_unique<ui::MenuItem>(Calcul1, "Results files (imp. unit)");
  ExportResultsMenu = std::make_unique<ui::MenuItem>(Calcul1, "Export results (.csv)");
  Resultsfilemenu->SetEnabled(false);
  ExportResultsMenu->SetEnabled(false);
  // Run starts disabled; Calcul1Click works out its state again when the menu opens.
  LancerCalculMenu->SetEnabled(false);
  Helpmenu = menuBar()->addMenu("Help");
  HowtoUseMenu = std::make_unique<ui::MenuItem>(Helpmenu, "How to use Korva");
  KORVAoriginalusersguide1 = std::make_unique<ui::MenuItem>(Helpmenu, "User's guide");
  History1 = std::make_unique<ui::MenuItem>(Helpmenu, "History of the method");
  GuidelinesMenu = std::make_unique<ui::MenuItem>(Helpmenu, "Guidelines for arch dams");
  // Disabled until the project ships these documents.
  KORVAoriginalusersguide1->SetEnabled(false);
  History1->SetEnabled(false);
  GuidelinesMenu->SetEnabled(false);
  Helpmenu->addSeparator();
  About1 = std::make_unique<ui::MenuItem>(Helpmenu, "About this program");

  OuvrirMenu->OnClick = {"OuvrirMenuClick", [this] { OuvrirMenuClick(); }};
  EnregistrerMenu->OnClick = {"EnregistrerMenuClick", [this] { EnregistrerMenuClick(); }};
  EnregistrerSousMenu->OnClick = {"EnregistrerSousMenuClick", [this] { EnregistrerSousMenuClick(); }};
  QuitterMenu->OnClick = {"QuitterMenuClick", [this] { QuitterMenuClick(); }};
  UniteMenu->OnClick = {"UniteMenuClick", [this] { UniteMenuClick(); }};
  GeometrieMenu->OnClick = {"GeometrieMenuClick", [this] { GeometrieMenuClick(); }};
  MateriauxMenu->OnClick = {"MateriauxMenuClick", [this] { MateriauxMenuClick(); }};
  ChargementMenu->OnClick = {"ChargementMenuClick", [this] { ChargementMenuClick(); }};
  LancerCalculMenu->OnClick = {"LancerCalculMenuClick", [this] { LancerCalculMenuClick(); }};
  StopRunMenu->OnClick = {"StopRunMenuClick", [this] { StopRunMenuClick(); }};
  Resultsfilemenu->OnClick = {"ResultsfilemenuClick", [this] { ResultsfilemenuClick(); }};
  ExportResultsMenu->OnClick = {"ExportResultsMenuClick", [this] { ExportResultsMenuClick(); }};
  HowtoUseMenu->OnClick = {"HowtoUseMenuClick", [this] { HowtoUseMenuClick(); }};
  KORVAoriginalusersguide1->OnClick = {"KORVAoriginalusersguide1Click", [this] { KORVAoriginalusersguide1Click(); }};
  History1->OnClick = {"History1Click", [this] { History1Click(); }};
  GuidelinesMenu->OnClick = {"GuidelinesMenuClick", [this] { GuidelinesMenuClick(); }};
  About1->OnClick = {"About1Click", [this] { About1Click(); }};
  // aboutToShow comes before the menu appears, so the items' states are worked out afresh at each
  // opening and no other code has to keep them up to date.
  QObject::connect(Calcul1, &QMenu::aboutToShow, [this] { ui::Guarded("Calcul1Click", [this] { Calcul1Click(); }); });

  Renommer1 = std::make_unique<ui::MenuItem>(tabPopupMenu.menu(), "Rename");
  tabDupliquermenu = std::make_unique<ui::MenuItem>(tabPopupMenu.menu(), "Duplicate");
  tabEnregistrermenu = std::make_unique<ui::MenuItem>(tabPopupMenu.menu(), "Save");
  tabEnregistrersousmenu = std::make_unique<ui::MenuItem>(tabPopupMenu.menu(), "Save as");
  TabFermerMenu = std::make_unique<ui::MenuItem>(tabPopupMenu.menu(), "Close");
  tabPopupMenu.OnPopup = {"tabPopupMenuPopup", [this] { tabPopupMenuPopup(); }};
  Renommer1->OnClick = {"Renommer1Click", [this] { Renommer1Click(); }};
  tabDupliquermenu->OnClick = {"tabDupliquermenuClick", [this] { tabDupliquermenuClick(); }};
  tabEnregistrermenu->OnClick = {"tabEnregistrermenuClick", [this] { tabEnregistrermenuClick(); }};
  tabEnregistrersousmenu->OnClick = {"tabEnregistrersousmenuClick", [this] { tabEnregistrersousmenuClick(); }};
  TabFermerMenu->OnClick = {"TabFermerMenuClick", [this] { TabFermerMenuClick(); }};
  TabControl.OnContextMenu = [this](int x, int y) { tabPopupMenu.Popup(x, y); };
  TabControl.OnChanging = [this](bool& allow) { TabControlChanging(allow); };
  TabControl.OnChange = {"TabControlChange", [this] { TabControlChange(); }};

  GeometrieButton.OnClick = {"GeometrieButtonClick", [this] { GeometrieButtonClick(); }};
  GeometrieButton3d.OnClick = {"GeometrieButton3dClick", [this] { GeometrieButton3dClick(); }};
  DeformeeButton.OnClick = {"DeformeeButtonClick", [this] { DeformeeButtonClick(); }};
  SiButton.OnClick = {"SiButtonClick", [this] { SiButtonClick(); }};
  FappuiButton.OnClick = {"FappuiButtonClick", [this] { FappuiButtonClick(); }};
  LoadButton.OnClick = {"LoadButtonClick", [this] { LoadButtonClick(); }};
  ValeurButton.OnClick = {"ValeurButtonClick", [this] { ValeurButtonClick(); }};
  PlusButton.OnClick = {"PlusButtonClick", [this] { PlusButtonClick(); }};
  MoinsButton.OnClick = {"MoinsButtonClick", [this] { MoinsButtonClick(); }};
  MainImage.OnMouseDown = [this](front::TMouseButton b, front::TShiftState s, int x, int y) {
    MainImageMouseDown(b, s, x, y);
  };
  MainImage.OnMouseMove = [this](front::TShiftState s, int x, int y) { MainImageMouseMove(s, x, y); };
  MainImage.OnMouseUp = [this](front::TMouseButton b, front::TShiftState s, int x, int y) {
    MainImageMouseUp(b, s, x, y);
  };
  disableViewButtons();

  // The forms, created once in this order and reused.
  GeometrieFiche = std::make_unique<TGeometrieFiche>(*this);
  MateriauFiche = std::make_unique<TMateriauFiche>(*this);
  ChargementFiche = std::make_unique<TChargementFiche>(*this);
  MethodeFiche = std::make_unique<TMethodeFiche>(*this);
  AProposFiche = std::make_unique<TAProposFiche>(this);
}

// The engine is stopped before its work folder goes.
TPrincipaleFiche::~TPrincipaleFiche() { stopEngine(true); }

// Canonical paths resolve symbolic links, so a link that leads into the work folder is recognised.
// Just the file's folder is resolved, so the file itself need not exist yet. The added slash keeps
// neighbours apart: /tmp/korva-ab is not inside /tmp/korva-a, while /tmp/korva-a/sub is. If the
// work folder cannot be resolved, the answer is false.
bool TPrincipaleFiche::InWorkFolder(const QString& path) const {
  const QString folder = QFileInfo(qs(S.WorkFolder)).canonicalFilePath();
  const QString dir = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
  return !folder.isEmpty() && (dir == folder || dir.startsWith(folder + "/"));
}

QString TPrincipaleFiche::workFolderRefusal(const QString& path) const {
  return "A file cannot be kept in the work folder, which is removed when the program ends:\n    " + path +
         "\nChoose another folder";
}

void TPrincipaleFiche::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  if (shown_) return;
  // Raised before the call is queued, so a second show cannot queue another. The zero delay lets
  // the present show event finish before FormActivate runs.
  shown_ = true;
  // The first activation deletes the work files and clears the study, so it
  // is tied to the first show, never to later activations after a dialog.
  QTimer::singleShot(0, this, [this] { ui::Guarded("FormActivate", [this] { FormActivate(); }); });
}

void TPrincipaleFiche::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  // Sizes that arrive before activation are ignored, because FormActivate lays out the controls
  // itself.
  if (!activated_) return;
  LayoutControls();
  // The picture has the new size: the view shown is drawn again.
  if (drawn_) ui::Guarded("FormResize", [this] { redrawView(S.ViewKind); });
}

// The slot is the index of the study's tab; the menu handlers pass TabIndex() straight in, after
// checking that it is not negative.
QString TPrincipaleFiche::WorkFile(int slot, const char* extension) const {
  return qs(front::WorkFileName(S.WorkFolder, slot, extension));
}

void TPrincipaleFiche::FormActivate() {
  if (activated_) return;
  // Raised before the resize further down, so that the resize event it causes is no longer
  // ignored.
  activated_ = true;
  // Qt code that uses the default locale now writes and reads numbers with a decimal point,
  // whatever the system's settings: 2.5 does not turn into 2,5.
  QLocale::setDefault(QLocale::c());
  // A folder passed in by the caller may hold files of an earlier session. Calcul1Click goes by
  // the presence of a .OUT file, so a leftover one would offer results that do not belong to the
  // new study.
  for (int n = 0; n < front::kSlots; ++n)
    for (const char* ext : {".OUT", ".PLT", ".DAT"}) QFile::remove(WorkFile(n, ext));
  if (ownWorkFolder_ && !ownWorkFolder_->isValid()) {
    services.WarningMessage("The work folder could not be made in " + QDir::tempPath() + " (" +
                            ownWorkFolder_->errorString() + "): studies cannot be run");
  } else {
    // Opening the probe really creates a file, which tests writing more surely than reading
    // permissions. It is deleted when the probe leaves this block.
    QTemporaryFile probe(qs(S.WorkFolder) + "korva_probe_XXXXXX");
    if (!probe.open())
      services.WarningMessage("The work folder " + qs(S.WorkFolder) +
                              " is not writable: studies cannot be saved or run there");
  }
  setCursor(Qt::ArrowCursor);
  if (FitToScreen) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) resize(screen->availableGeometry().size());
  }
  LayoutControls();
  // The scales and captions below are set after this reset, so that it cannot overwrite them.
  Initialisation();
  S.DeflectionScale = 0;
  S.StressScale = 0.0;
  S.LoadScale = 0.0;
  for (auto& c : S.StudyCaptions) c = "KORVA";
}

// Places the controls for the present window size and leaves the picture blank, so a caller that
// had a view on show must draw it again, as resizeEvent does.
void TPrincipaleFiche::LayoutControls() {
  const int W = width();
  const int H = height();
  ui::SpeedButton* views[] = {&GeometrieButton, &GeometrieButton3d, &DeformeeButton,
                              &SiButton,        &FappuiButton,      &LoadButton};
  // Each step is added to the previous top, giving 20, 80, 170, 230, 290 and 350. With buttons 50
  // high, the step of 90 leaves a gap of 40 after the two geometry buttons, where the others leave
  // 10.
  const int steps[] = {20, 60, 90, 60, 60, 60};
  int top = 0;
  for (int i = 0; i < 6; ++i) {
    top += steps[i];
    views[i]->SetBounds(20, top, 145, 50);
  }
  top += 90;
  // The label may reach past the buttons' edge, up to the tabs, so that its
  // text is never cut.
  const int labelWidth =
      std::clamp(ScaleLabel.widget()->fontMetrics().horizontalAdvance(ScaleLabel.Caption()) + 4, 145, 160);
  // At its widest, 160, the label ends at x = 180, just short of the tabs at 185. Its top is 350 +
  // 90 = 440, which puts the scale buttons at 460 and the values button at 520.
  ScaleLabel.SetBounds(20, top, labelWidth, 16);
  top += 20;
  PlusButton.SetBounds(20, top, 60, 25);
  MoinsButton.SetBounds(20 + 145 - 60, top, 60, 25);
  ValeurButton.SetBounds(20, top + 60, 145, 50);
  const int left = 20 + 165;
  TabControl.SetBounds(left, 0, W - 30 - left, 20);
  // The tab strip takes the first 20 pixels and 70 stay free below: a window 800 high gets a
  // picture of 710, from y = 20 to 730.
  const int imageHeight = H - 20 - 70;
  MainImage.SetBounds(left, 20, W - 30 - left, imageHeight);
  // The picture is given a new size only when it differs, but the clearing below happens in either
  // case.
  if (MainImage.Canvas().Width() != W - 30 - left || MainImage.Canvas().Height() != imageHeight) {
    MainImage.SetPictureSize(W - 30 - left, imageHeight);
  }
  front::ClearImage(MainImage.Canvas());
}

void TPrincipaleFiche::disableViewButtons() {
  for (ui::Control* c : std::initializer_list<ui::Control*>{&GeometrieButton, &GeometrieButton3d, &DeformeeButton,
                                                            &SiButton, &FappuiButton, &LoadButton, &ValeurButton,
                                                            &PlusButton, &MoinsButton, &ScaleLabel})
    c->SetEnabled(false);
}

void TPrincipaleFiche::Initialisation() {
  setWindowTitle("KORVA");
  front::InitialisationModel(S);
  // The pointer is empty until the end of the constructor, and the test allows a reset before
  // then.
  if (ChargementFiche) ChargementFiche->GroutComboBox.Clear();
  disableViewButtons();
}

void TPrincipaleFiche::Init_resultat() { front::Init_resultat(S); }

void TPrincipaleFiche::Calcul1Click() {
  const int n = TabControl.TabIndex();
  // Without a tab the index is negative; testing it first keeps such a slot out of WorkFile.
  const bool listing = n >= 0 && QFileInfo::exists(WorkFile(n, ".OUT"));
  Resultsfilemenu->SetEnabled(listing);
  ExportResultsMenu->SetEnabled(listing);
  // Run needs all three data forms accepted and no engine at work. Stop is enabled in exactly the
  // opposite engine state.
  LancerCalculMenu->SetEnabled(!EngineRunning() && GeometrieMenu->Checked() && ChargementMenu->Checked() &&
                               MateriauxMenu->Checked());
  StopRunMenu->SetEnabled(EngineRunning());
}

void TPrincipaleFiche::notAvailable() { services.PlainMessage("not available in this build"); }

void TPrincipaleFiche::GeometrieMenuClick() { GeometrieFiche->ShowModal(); }
void TPrincipaleFiche::MateriauxMenuClick() { MateriauFiche->ShowModal(); }

void TPrincipaleFiche::ChargementMenuClick() {
  if (!GeometrieMenu->Checked()) {
    services.ErrorMessage("Geometry is not yet correctly described");
    return;
  }
  ChargementFiche->ShowModal();
}

// Only the index of the unit system changes; no value is converted here. The material form reads
// its values by this index and so shows the other set when next activated. The caption names the
// system that the next click leads to: in system 0 it offers IS units.
void TPrincipaleFiche::UniteMenuClick() {
  if (S.UnitSystem == 0) {
    S.UnitSystem = 1;
    UniteMenu->SetCaption("&Convert in imp. unit");
  } else {
    S.UnitSystem = 0;
    UniteMenu->SetCaption("&Convert in IS unit");
  }
}

void TPrincipaleFiche::ResultsfilemenuClick() {
  const int n = TabControl.TabIndex();
  if (n >= 0) services.OpenDocument(WorkFile(n, ".OUT"));
}

void TPrincipaleFiche::HowtoUseMenuClick() {
  const QString path = programFolder_ + "How_to_use_Korva.pdf";
  // A missing file and a failed opening end in the same message; OpenDocument is not tried when
  // the file is absent.
  if (!QFileInfo::exists(path) || !services.OpenDocument(path))
    services.ErrorMessage("The document " + path + " could not be opened");
}

void TPrincipaleFiche::KORVAoriginalusersguide1Click() {}
void TPrincipaleFiche::History1Click() {}

void TPrincipaleFiche::GuidelinesMenuClick() {
  if (*kGuidelinesAddress) services.OpenDocument(kGuidelinesAddress);
}

void TPrincipaleFiche::About1Click() { AProposFiche->ShowModal(); }

void TPrincipaleFiche::QuitterMenuClick() {
  if (!SaveQuestions()) return;
  // Terminate calls close() at once, so the flag must already be up for whatever runs during the
  // close.
  exiting_ = true;
  Terminate();
}

// Returns true when the program may end: each modified study has been saved or its changes given
// up.
bool TPrincipaleFiche::SaveQuestions() {
  // The active study first (the one shown, also before any tab exists),
  // then the others in the order of their tabs.
  const int n = TabControl.TabIndex();
  // Slot 0 stands for the study that has no tab yet, when the index is -1. With three tabs and the
  // second one active, the order is 1, 0, 2.
  std::vector<int> order = {std::max(0, n)};
  for (int k = 0; k < TabControl.TabCount(); ++k)
    if (k != n) order.push_back(k);
  // The active study is saved by the menu's own handler, the others by saveInactive with their
  // slot number.
  for (int k : order) {
    if (!S.Modified[k]) continue;
    const bool active = k == std::max(0, n);
    const QString name = TabControl.TabCount() > k ? TabControl.Caption(k) : QString("the study");
    switch (services.YesNoCancel("Do you want to save before exit?\n    (" + name + ": " + qs(S.StudyCaptions[k]) +
                                 ")")) {
      case ui::Answer::Yes:
        // A save cancelled or failed keeps the program and every study.
        if (!(active ? EnregistrerMenuClick() : saveInactive(k))) return false;
        break;
      // The study keeps its modified mark and the round goes on, so a Cancel at a later study
      // still returns with nothing lost.
      case ui::Answer::No: break;
      case ui::Answer::Cancel: return false;
    }
  }
  return true;
}

// Needs a copy taken before the input was read. Accepting a form without changing anything thus
// keeps the results and the views.
void TPrincipaleFiche::StudyAccepted(const front::Study& before) {
  if (!front::SameStudyData(before, S)) StudyChanged();
}

void TPrincipaleFiche::StudyChanged() {
  if (loading_) return;  // a deck read into the forms is the study as it was saved
  // The same rule as in SaveQuestions: slot 0 is used while there is no tab.
  const int n = std::max(0, TabControl.TabIndex());
  S.Modified[n] = true;
  Init_resultat();
  // During a run the files are left in place and staleRun_ records the change. Otherwise both go
  // at once, and with the .OUT file gone Calcul1Click stops offering the results.
  if (EngineRunning()) {
    staleRun_ = true;  // the run's results will be of the data before the change
  } else {
    QFile::remove(WorkFile(n, ".OUT"));
    QFile::remove(WorkFile(n, ".PLT"));
  }
  disableResultButtons();
}

// The same controls as in disableViewButtons except GeometrieButton: the 2D geometry can still be
// drawn from the input after the results are dropped.
void TPrincipaleFiche::disableResultButtons() {
  for (ui::Control* c : std::initializer_list<ui::Control*>{&DeformeeButton, &SiButton, &PlusButton, &MoinsButton,
                                                            &ValeurButton, &FappuiButton, &GeometrieButton3d,
                                                            &LoadButton, &ScaleLabel})
    c->SetEnabled(false);
}

// Built afresh for each use, so the number of centres and the state of the loads mark are those of
// the moment. A context kept across a change of the study would be out of date.
front::ViewContext TPrincipaleFiche::viewContext() {
  return front::ViewContext{S, MainImage.Canvas(), S.NbCenters, ChargementMenu->Checked()};
}

void TPrincipaleFiche::drawView(int kind) {
  auto v = viewContext();
  front::DrawView(v, kind);
  // The hint text separates its lines with carriage returns, which are turned into newlines for
  // the Qt tooltip.
  if (kind == 4) MainImage.SetHint(qs(front::kImageHint).replace('\r', '\n'));
  // The position in this array is the view's kind number, which differs from the order on screen:
  // the 3D geometry is second in the column but kind 4. A new view needs the same number here, in
  // its click handler and in front::DrawView.
  ui::SpeedButton* buttons[] = {&GeometrieButton, &DeformeeButton,    &SiButton,
                                &FappuiButton,    &GeometrieButton3d, &LoadButton};
  for (int k = 0; k < 6; ++k) buttons[k]->SetDown(k == kind);
  // From now on a resize draws the view again instead of leaving the cleared picture.
  drawn_ = true;
  MainImage.Refresh();
}

void TPrincipaleFiche::GeometrieButtonClick() { drawView(0); }
void TPrincipaleFiche::GeometrieButton3dClick() { drawView(4); }
void TPrincipaleFiche::DeformeeButtonClick() { drawView(1); }
void TPrincipaleFiche::SiButtonClick() { drawView(2); }
void TPrincipaleFiche::FappuiButtonClick() { drawView(3); }
void TPrincipaleFiche::LoadButtonClick() { drawView(5); }

void TPrincipaleFiche::ValeurButtonClick() {
  // The study code answers whether the picture has to change; on false nothing is redrawn. The two
  // scale buttons follow the same pattern, with true for plus and false for minus.
  if (front::ValuesButton(S)) redrawView(S.ViewKind);
}
void TPrincipaleFiche::PlusButtonClick() {
  if (front::ScaleButton(S, true)) redrawView(S.ViewKind);
}
void TPrincipaleFiche::MoinsButtonClick() {
  if (front::ScaleButton(S, false)) redrawView(S.ViewKind);
}

void TPrincipaleFiche::VoirDonneesMenuClick() {
  MainImage.SetHint(qs(front::kImageHint).replace('\r', '\n'));
  auto v = viewContext();
  front::ResetDataView(v);
  MainImage.Refresh();
}

// Applies what the drawing code decided about a mouse event. The rectangle's corners are read from
// S, not from the result, so the mouse functions must have stored them there first. If both
// rectangle flags are set, hiding wins because it comes second. A cursor value other than 1 or 2
// leaves the cursor alone.
void TPrincipaleFiche::gesture(const front::GestureResult& r) {
  if (r.showRectangle) MainImage.ShowDragRectangle(S.DragStartX, S.DragStartY, S.DragEndX, S.DragEndY);
  if (r.hideRectangle) MainImage.HideDragRectangle();
  if (r.cursor == 1) MainImage.SetCursor(ui::Image::Cursor::crArrow);
  if (r.cursor == 2) MainImage.SetCursor(ui::Image::Cursor::crSizeAll);
  // The whole view is drawn again only on request; the refresh below shows smaller changes to the
  // canvas too.
  if (r.fullView) redrawView(S.ViewKind);
  MainImage.Refresh();
}

// The three mouse handlers share one path: build a context, let the front function interpret the
// event, and pass its result to gesture. They hold no drag state of their own.
void TPrincipaleFiche::MainImageMouseDown(front::TMouseButton b, front::TShiftState s, int x, int y) {
  auto v = viewContext();
  gesture(front::MouseDown(v, b, s, x, y));
}
void TPrincipaleFiche::MainImageMouseMove(front::TShiftState s, int x, int y) {
  auto v = viewContext();
  gesture(front::MouseMove(v, s, x, y));
}
void TPrincipaleFiche::MainImageMouseUp(front::TMouseButton b, front::TShiftState s, int x, int y) {
  auto v = viewContext();
  gesture(front::MouseUp(v, b, s, x, y));
}

}  // namespace korva::app
