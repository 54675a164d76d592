// Start-up, layout, menus and the exit question of the main window.
#include <QDir>
#include <QTimer>
#include <QtTest>

#include "example_study.h"
#include "front_fixture.h"

using korva::ui::Answer;

namespace {
// The deck, listing and plot file of slots 0 to 20, empty, in a folder.
bool workFilesOfEverySlot(const QTemporaryDir& dir) {
  // Makes 21 times 3, that is 63 files, and stops at the first one that cannot be written, so that
  // a later check for their absence cannot pass on files that were not there.
  for (int n = 0; n <= 20; ++n)
    for (const char* ext : {".DAT", ".OUT", ".PLT"})
      if (!writeFile(dir.filePath(QString("KORVA%1%2").arg(n).arg(ext)), {})) return false;
  return true;
}
}  // namespace

// The window runs against fake services that record its messages and supply the answers to its
// questions, and menu handlers are called directly in place of clicks. The first two slots build
// the window themselves, because they choose its program folder and work folder; the others take a
// ready one from FrontFixture. Start-up, layout and menu states are then read from the window's
// public members and from the folders.
class MainWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void aWorkFolderOfItsOwn() {
    // Files named like work files in the program folder are the user's: a
    // start leaves them; the work folder is a new one of this copy's own,
    // in the temporary folder, and goes with the window.
    QTemporaryDir dir;
    QVERIFY(workFilesOfEverySlot(dir));
    const QStringList before = QDir(dir.path()).entryList(QDir::Files);
    FakeServices fake;
    korva::ui::setGuardServices(&fake);
    QString work;
    {
      // Without a third argument the window makes its own work folder. The inner block ends its
      // life before the folder is looked for again.
      korva::app::TPrincipaleFiche w(dir.path(), fake);
      w.FitToScreen = false;
      w.resize(1000, 700);
      w.show();
      // Start-up goes on after show(), so the event loop has to run until the window reports
      // itself activated; the folders are looked at after that.
      QTRY_VERIFY(w.Activated());
      QCOMPARE(QDir(dir.path()).entryList(QDir::Files), before);
      work = QString::fromStdString(w.workFolder());
      QVERIFY(QFileInfo(work).isDir());
      // Canonical paths are compared because the temporary folder may be reached through a
      // symbolic link, and then the plain texts would differ for one and the same folder.
      QVERIFY(QDir(work).canonicalPath() != QDir(dir.path()).canonicalPath());
      QVERIFY(QDir(work).canonicalPath().startsWith(QDir(QDir::tempPath()).canonicalPath()));
      QCOMPARE(w.EngineProgram(), QDir(dir.path()).absolutePath() + "/KORVA_DOS");
      QCOMPARE(w.windowTitle(), QString("KORVA"));
      QCOMPARE(QString::fromStdString(w.S.StudyCaptions[20]), QString("KORVA"));
      QCOMPARE(w.S.NbArches, 2);
      QVERIFY(fake.warnings.isEmpty());

      // Files made afterwards survive a form, a message and a file dialog.
      QFile later(w.WorkFile(0, ".DAT"));
      QVERIFY(later.open(QIODevice::WriteOnly));
      later.close();
      // The timer is set before the form opens, so that its OK is pressed from the event loop
      // while the form is up.
      QTimer::singleShot(50, w.AProposFiche.get(), [&] { w.AProposFiche->OKButtonClick(); });
      w.About1Click();
      w.ChargementMenuClick();  // a message
      fake.ErrorMessage("x");
      fake.OpenDialog("korva|*.dat");
      QCoreApplication::processEvents();
      // Brings the window to the front once more, the event that could set off a second start-up.
      w.activateWindow();
      QCoreApplication::processEvents();
      QVERIFY(QFileInfo::exists(w.WorkFile(0, ".DAT")));
    }
    QVERIFY(!QFileInfo::exists(work));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), before);
    korva::ui::setGuardServices(nullptr);
  }

  void firstShowDeletesExactlyTheWorkFiles() {
    // A work folder given to the window: its start clears the slots' files there.
    QTemporaryDir dir;
    QVERIFY(workFilesOfEverySlot(dir));
    // KORVA21.DAT lies one past the last slot, 20, so it shows that the clearing goes by slot
    // number and not by a pattern such as KORVA*.DAT.
    for (const char* other : {"KORVA21.DAT", "notes.txt"}) {
      QFile f(dir.filePath(other));
      QVERIFY(f.open(QIODevice::WriteOnly));
    }
    FakeServices fake;
    korva::ui::setGuardServices(&fake);
    // The third argument is the work folder, here the same as the program folder.
    korva::app::TPrincipaleFiche w(dir.path(), fake, dir.path());
    w.FitToScreen = false;
    w.resize(1000, 700);
    w.show();
    QTRY_VERIFY(w.Activated());
    QStringList left = QDir(dir.path()).entryList(QDir::Files);
    left.sort();
    QCOMPARE(left, QStringList({"KORVA21.DAT", "notes.txt"}));
    QVERIFY(fake.warnings.isEmpty());
    korva::ui::setGuardServices(nullptr);
  }

  void layoutToThePixel() {
    // The expected numbers below hold for a window of 1200 by 800.
    FrontFixture f(1200, 800);
    auto& w = *f.w;
    w.LayoutControls();
    // The left column starts at 20 and is 145 wide, so it ends at 165; the image begins 20 further
    // on, at 185. Buttons are 50 high and follow at steps of 60, except for the step of 90 that
    // sets the third one apart.
    const QRect expected[] = {{20, 20, 145, 50},  {20, 80, 145, 50},  {20, 170, 145, 50},
                              {20, 230, 145, 50}, {20, 290, 145, 50}, {20, 350, 145, 50}};
    korva::ui::SpeedButton* views[] = {&w.GeometrieButton, &w.GeometrieButton3d, &w.DeformeeButton,
                                       &w.SiButton,        &w.FappuiButton,      &w.LoadButton};
    for (int i = 0; i < 6; ++i) QCOMPARE(views[i]->widget()->geometry(), expected[i]);
    QCOMPARE(w.ScaleLabel.Top(), 440);
    QCOMPARE(w.PlusButton.Top(), 460);
    QCOMPARE(w.PlusButton.Left(), 20);
    QCOMPARE(w.MoinsButton.Top(), 460);
    // The right edge lines up with the column's edge, 20 + 145.
    QCOMPARE(w.MoinsButton.Left() + w.MoinsButton.Width(), 165);
    QCOMPARE(w.ValeurButton.widget()->geometry(), QRect(20, 520, 145, 50));
    QCOMPARE(w.TabControl.widget()->geometry(), QRect(185, 0, 1200 - 30 - 185, 20));
    // This comes to 985 by 710: 30 is left free on the right and 70 at the bottom, and the tab
    // strip takes the top 20. The picture has to be as large as its widget.
    QCOMPARE(w.MainImage.widget()->geometry(), QRect(185, 20, 1200 - 30 - 185, 800 - 20 - 70));
    QCOMPARE(w.MainImage.Picture().size(), QSize(1200 - 30 - 185, 800 - 90));
    QCOMPARE(w.MainImage.Picture().pixelColor(10, 10), QColor(Qt::white));
    for (auto* b : views) QVERIFY(!b->Enabled());
    QVERIFY(!w.ValeurButton.Enabled());
    QVERIFY(!w.ScaleLabel.Enabled());
    QCOMPARE(w.TabControl.TabIndex(), -1);
  }

  void analysisMenu_data() {
    QTest::addColumn<bool>("geometry");
    QTest::addColumn<bool>("material");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<bool>("listing");
    // The four bits of m give the 16 combinations. With m = 11, geometry, material and listing are
    // set and loads is not: the run must be disabled while the two result items are enabled.
    for (int m = 0; m < 16; ++m)
      QTest::addRow("marks %d%d%d listing %d", m & 1, (m >> 1) & 1, (m >> 2) & 1, (m >> 3) & 1)
          << bool(m & 1) << bool(m & 2) << bool(m & 4) << bool(m & 8);
  }
  void analysisMenu() {
    QFETCH(bool, geometry);
    QFETCH(bool, material);
    QFETCH(bool, loads);
    QFETCH(bool, listing);
    FrontFixture f;
    auto& w = *f.w;
    w.TabControl.AddTab("calc_0");
    // The listing has to be there before Calcul1Click, which sets the states of the menu items
    // when the menu opens.
    if (listing) f.touch("KORVA0.OUT");
    w.GeometrieMenu->SetChecked(geometry);
    w.MateriauxMenu->SetChecked(material);
    w.ChargementMenu->SetChecked(loads);
    w.Calcul1Click();
    QCOMPARE(w.LancerCalculMenu->Enabled(), geometry && material && loads);
    QCOMPARE(w.Resultsfilemenu->Enabled(), listing);
    QCOMPARE(w.ExportResultsMenu->Enabled(), listing);
  }

  void loadsNeedTheGeometry() {
    FrontFixture f;
    f.w->ChargementMenuClick();
    QCOMPARE(f.fake.all(), QStringList({"Geometry is not yet correctly described"}));
  }

  void unitToggleTwice() {
    FrontFixture f;
    auto& w = *f.w;
    // The caption at the start has no ampersand, unlike the one for the same state after two
    // toggles, so the two texts differ on purpose here.
    QCOMPARE(w.UniteMenu->Caption(), QString("Convert in IS unit"));
    w.UniteMenuClick();
    QCOMPARE(w.S.UnitSystem, 1);
    QCOMPARE(w.UniteMenu->Caption(), QString("&Convert in imp. unit"));
    w.UniteMenuClick();
    QCOMPARE(w.S.UnitSystem, 0);
    QCOMPARE(w.UniteMenu->Caption(), QString("&Convert in IS unit"));
  }

  void helpDocuments() {
    FrontFixture f;
    // The document is missing at first, and the message has to name it. The second call finds it,
    // and the third finds it but the service declines to open it, which is an error again.
    f.w->HowtoUseMenuClick();
    QCOMPARE(f.fake.errors.size(), 1);
    QVERIFY(f.fake.errors[0].contains("How_to_use_Korva.pdf"));
    f.touch("How_to_use_Korva.pdf");
    f.fake.clear();
    f.w->HowtoUseMenuClick();
    QVERIFY(f.fake.errors.isEmpty());
    QCOMPARE(f.fake.opened.last(), f.file("How_to_use_Korva.pdf"));
    f.fake.documentOpens = false;
    f.w->HowtoUseMenuClick();
    QCOMPARE(f.fake.errors.size(), 1);
    QVERIFY(!f.w->KORVAoriginalusersguide1->Enabled());
    QVERIFY(!f.w->History1->Enabled());
    QVERIFY(!f.w->GuidelinesMenu->Enabled());
  }

  void exitQuestion() {
    {
      FrontFixture f;  // No quits
      typeExampleStudy(*f.w);
      // The answer is queued before the click, since the question is asked and answered within
      // that call.
      f.fake.answers = {Answer::No};
      f.w->QuitterMenuClick();
      QVERIFY(f.terminated);
      // The text is compared whole because it names the study the user is about to lose.
      QCOMPARE(f.fake.plains, QStringList({"Do you want to save before exit?\n    (the study: KORVA)"}));
    }
    {
      FrontFixture f;  // Cancel does nothing
      typeExampleStudy(*f.w);
      f.fake.answers = {Answer::Cancel};
      f.w->QuitterMenuClick();
      QVERIFY(!f.terminated);
    }
    {
      FrontFixture f;  // Yes with a save that cannot happen stays
      typeExampleStudy(*f.w);
      f.fake.answers = {Answer::Yes};
      f.w->QuitterMenuClick();
      QVERIFY(!f.terminated);
    }
    {
      FrontFixture f;  // Nothing changed: nothing to ask
      f.w->QuitterMenuClick();
      QVERIFY(f.terminated);
      QVERIFY(f.fake.plains.isEmpty());
    }
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
