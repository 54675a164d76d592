// The main window: menus, view buttons, study tabs and the main image. It
// holds the study of the active tab and the view state.
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <memory>

#include "../core/study.h"
#include "../core/views.h"
#include "../ui/controls.h"
#include "../ui/image.h"
#include "../ui/services.h"
#include "apropos.h"

class QMenu;
class QTemporaryDir;

namespace korva::app {

class TGeometrieFiche;
class TMateriauFiche;
class TChargementFiche;
class TMethodeFiche;

class TPrincipaleFiche : public QMainWindow {
 public:
  // programFolder: the folder of the program, which holds KORVA_DOS and the
  // help documents. workFolder: where the work files of the study tabs live
  // and the engine runs; by default a folder of this running copy's own,
  // made in the user's temporary folder and removed with the window.
  TPrincipaleFiche(const QString& programFolder, ui::Services& services, const QString& workFolder = QString());
  ~TPrincipaleFiche() override;

  front::Study S;  // the study of the active tab, the result tables, the view state
  ui::Services& services;
  // Ends the program; tests replace it.
  std::function<void()> Terminate;
  // The first activation fits the window to the screen; tests keep a fixed size.
  bool FitToScreen = true;
  bool Activated() const { return activated_; }

  // Start-up and menus.
  void FormActivate();
  void LayoutControls();
  void Initialisation();
  void Init_resultat();
  void Calcul1Click();
  void GeometrieMenuClick();
  void MateriauxMenuClick();
  void ChargementMenuClick();
  void UniteMenuClick();
  void ResultsfilemenuClick();
  void ExportResultsMenuClick();
  void HowtoUseMenuClick();
  void KORVAoriginalusersguide1Click();
  void History1Click();
  void GuidelinesMenuClick();
  void About1Click();
  void QuitterMenuClick();

  // A form accepted its data: when they changed, the study is marked as
  // changed and the results of the last run, which are of other data, go
  // until the next Run.
  void StudyAccepted(const front::Study& before);
  void StudyChanged();
  // The save questions of Exit and of the window's close, one for each
  // changed study; false when the user cancelled or a save did not happen.
  bool SaveQuestions();

  // Study files, tabs and the run.
  // Writes the study as a deck to path; an empty text on success, else why.
  std::string EnregistrerDonnees(const QString& path);
  // Reads a deck into the forms and the study; false when it is refused.
  bool LectureDonnees(const QString& path);
  // quiet: a failed run was reported already; its missing sections say no more.
  void LectureResultats(bool quiet = false);
  bool ExporterResults(const QString& path);
  void StopRunMenuClick();
  bool EngineRunning() const { return engine_ != nullptr; }
  // The console output of the last run, its last 200 lines.
  QStringList ConsoleLines;
  // The program the run starts (KORVA_DOS of the program folder).
  QString EngineProgram() const;
  void OuvrirMenuClick();
  bool EnregistrerMenuClick();
  bool EnregistrerSousMenuClick();
  void LancerCalculMenuClick();
  void tabPopupMenuPopup();
  void Renommer1Click();
  void tabDupliquermenuClick();
  void tabEnregistrermenuClick();
  void tabEnregistrersousmenuClick();
  void TabFermerMenuClick();
  void TabControlChanging(bool& allowChange);
  void TabControlChange();

  // Views.
  void GeometrieButtonClick();
  void GeometrieButton3dClick();
  void DeformeeButtonClick();
  void SiButtonClick();
  void FappuiButtonClick();
  void LoadButtonClick();
  void ValeurButtonClick();
  void PlusButtonClick();
  void MoinsButtonClick();
  void VoirDonneesMenuClick();
  void MainImageMouseDown(front::TMouseButton button, front::TShiftState shift, int x, int y);
  void MainImageMouseMove(front::TShiftState shift, int x, int y);
  void MainImageMouseUp(front::TMouseButton button, front::TShiftState shift, int x, int y);

  // The work file of the current slot.
  QString WorkFile(int slot, const char* extension) const;
  std::string workFolder() const { return S.WorkFolder; }
  QString programFolder() const { return programFolder_; }
  // A path inside the work folder, which is removed with the window: no
  // study or export of the user's may be kept there.
  bool InWorkFolder(const QString& path) const;
  QString workFolderRefusal(const QString& path) const;

  // Controls, on the central widget.
  QWidget* Central;
  ui::SpeedButton GeometrieButton, GeometrieButton3d, DeformeeButton, SiButton, FappuiButton, LoadButton, ValeurButton;
  ui::Button PlusButton, MoinsButton;
  ui::Label ScaleLabel;
  ui::TabControl TabControl;
  ui::PopupMenu tabPopupMenu;
  std::unique_ptr<ui::MenuItem> Renommer1, tabDupliquermenu, tabEnregistrermenu, tabEnregistrersousmenu, TabFermerMenu;
  ui::Image MainImage;

  QMenu *Fichier, *DonneesMenu, *Calcul1, *Helpmenu;
  std::unique_ptr<ui::MenuItem> OuvrirMenu, EnregistrerMenu, EnregistrerSousMenu, QuitterMenu;
  std::unique_ptr<ui::MenuItem> UniteMenu, GeometrieMenu, MateriauxMenu, ChargementMenu;
  std::unique_ptr<ui::MenuItem> LancerCalculMenu, StopRunMenu, Resultsfilemenu, ExportResultsMenu;
  std::unique_ptr<ui::MenuItem> HowtoUseMenu, KORVAoriginalusersguide1, History1, GuidelinesMenu, About1;

  std::unique_ptr<TGeometrieFiche> GeometrieFiche;
  std::unique_ptr<TMateriauFiche> MateriauFiche;
  std::unique_ptr<TChargementFiche> ChargementFiche;
  std::unique_ptr<TMethodeFiche> MethodeFiche;
  std::unique_ptr<TAProposFiche> AProposFiche;

  // Dialog settings.
  static constexpr const char* kStudyFilter = "korva|*.dat";
  static constexpr const char* kStudySuffix = "dat";
  static constexpr const char* kExportFilter = "csv|*.csv|txt|*.txt";
  static constexpr const char* kExportSuffix = "csv";

  void notAvailable();

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  QString programFolder_;
  std::unique_ptr<QTemporaryDir> ownWorkFolder_;
  class QProcess* engine_ = nullptr;
  int runSlot_ = -1;
  bool activated_ = false;
  bool loading_ = false;   // a deck is being read into the forms
  bool exiting_ = false;   // the save questions were answered
  bool staleRun_ = false;  // the data changed while the engine ran on them
  void ensureTab();
  bool saveInactive(int slot);
  void disableResultButtons();
  bool refuseDuringRun();
  void newTab(const QString& caption);
  // "calc_" and the number of tabs, or the next number that no tab carries.
  QString newTabCaption() const;
  void deleteWorkFiles(int slot);
  void engineFinished(int exitCode, bool crashed);
  void stopEngine(bool wait);
  void redrawView(int kind);
  void drawView(int kind);
  void gesture(const front::GestureResult& r);
  front::ViewContext viewContext();
  bool drawn_ = false;
  bool shown_ = false;
  void disableViewButtons();
};

// The web address behind "Guidelines for arch dams", once the project ships
// such a document.
extern const char* const kGuidelinesAddress;

}  // namespace korva::app
