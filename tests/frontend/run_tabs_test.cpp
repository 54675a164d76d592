// Running the engine from the main window (a scripted stand-in and the real
// one) and the study tabs with their work files.
#include <sys/resource.h>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QtTest>

#include "core/deck_writer.h"
#include "example_study.h"
#include "front_fixture.h"

using namespace korva;

namespace {
// User plus system time of the whole process, in seconds. RUSAGE_SELF leaves child processes out,
// so the difference of two calls measures what the window costs while it waits, not what the
// engine uses.
double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  // Microseconds are scaled by 1e-6: 1 s and 250000 us give 1.25.
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}
// A stand-in for the engine: it records how it was started, checks that the
// old results are gone, waits 2 s, then writes a listing and a plot file and
// exits with the status of status.txt.
void installFakeEngine(const QString& folder) {
  const QString path = folder + "/KORVA_DOS";
  QVERIFY(writeFile(path,
                    "#!/bin/sh\n"
            "echo \"$1\" > args.txt\n"
            "pwd > folder.txt\n"
            "if read -r x; then echo open > stdin.txt; else echo closed > stdin.txt; fi\n"
            "if [ -e \"$1.OUT\" ] || [ -e \"$1.PLT\" ]; then echo stale > stale.txt; fi\n"
            "cp \"$1.DAT\" deck_seen.dat\n"
            "echo engine started\n"
            "sleep 2\n"
            "if [ ! -e nofiles.txt ]; then printf ' listing\\n LAST LISTING LINE\\n' > \"$1.OUT\"; : > \"$1.PLT\"; fi\n"
            "exit $(cat status.txt 2>/dev/null || echo 0)\n"));
  // The file must be executable before it can be started as a program. The call replaces the whole
  // permission set, so read and write are named again.
  QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}
// Queues the example deck as the answer to the next open dialog, then clicks Open. True only if
// exactly one tab was added, so callers can wrap it in QVERIFY.
bool openExample(FrontFixture& f) {
  f.fake.openPaths.push_back(QString(KORVA_EXAMPLES_DIR) + "/dam.dat");
  const int before = f.w->TabControl.TabCount();
  f.w->OuvrirMenuClick();
  return f.w->TabControl.TabCount() == before + 1;
}
}  // namespace

// Qt Test runs each private slot as a separate test. Every slot builds its own FrontFixture, so no
// window or scripted answer is carried from one to the next.
class RunTabsTest : public QObject {
  Q_OBJECT
 private slots:
  void runWithAFakeEngine() {
    FrontFixture f;
    auto& w = *f.w;
    installFakeEngine(f.dir.path());
    typeExampleStudy(w);
    // Results of an earlier run are planted here. The script writes stale.txt if either file is
    // still there when it starts, and the check further down expects no such file.
    QVERIFY(writeFile(f.file("KORVA0.OUT"), "old"));
    QVERIFY(writeFile(f.file("KORVA0.PLT"), "old"));
    // The timer can only fire while the event loop turns, so the tick count shows whether the
    // window stays responsive during the run.
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(50);
    const double cpu0 = cpuSeconds();
    w.LancerCalculMenuClick();
    QCOMPARE(w.TabControl.Caption(0), QString("calc_0"));
    QVERIFY(w.EngineRunning());
    w.Calcul1Click();
    QVERIFY(!w.LancerCalculMenu->Enabled());
    QVERIFY(w.StopRunMenu->Enabled());
    // A second tab is needed to try a switch during the run. The switch must be refused with a
    // message and leave tab 0 selected; the extra tab is then removed again.
    w.TabControl.AddTab("calc_1");
    w.TabControl.UserSelect(1);
    QCOMPARE(w.TabControl.TabIndex(), 0);
    QVERIFY(f.fake.errors.contains("The engine is running on this study; wait for it or stop it"));
    w.TabControl.DeleteTab(1);
    // Shorter than the script's 2 s sleep, so the measurement ends while the engine is still at
    // work.
    QTest::qWait(1500);
    const double cpu = cpuSeconds() - cpu0;
    // A 50 ms timer gives about 30 ticks in 1500 ms; 20 leaves room for a loaded machine.
    QVERIFY2(ticks >= 20, qPrintable(QString::number(ticks)));
    // 0.15 s is a tenth of the wait. A loop polling without pause would use close to the full 1.5
    // s.
    QVERIFY2(cpu < 0.15, qPrintable(QString::number(cpu)));
    QTRY_VERIFY_WITH_TIMEOUT(!w.EngineRunning(), 10000);
    QCOMPARE(fileBytes(f.file("args.txt")).trimmed(), QByteArray("KORVA0"));
    QCOMPARE(QDir(QString(fileBytes(f.file("folder.txt")).trimmed())).canonicalPath(),
             QDir(f.dir.path()).canonicalPath());
    // The script's read meets end of file at once, so an engine that asks for input cannot hang
    // waiting for an answer.
    QCOMPARE(fileBytes(f.file("stdin.txt")).trimmed(), QByteArray("closed"));
    QVERIFY(!QFile::exists(f.file("stale.txt")));
    // The script copied the deck as it started, so this shows that the current study was written
    // out before the launch.
    QCOMPARE(fileBytes(f.file("deck_seen.dat")),
             QByteArray::fromStdString(front::writeDeck(w.S, 0, w.S.NbCenters).text));
    QCOMPARE(w.ConsoleLines.value(0), QString("engine started"));
    // A listing without the geometry tables has no 3-D view to show.
    QCOMPARE(w.S.ViewKind, 0);
    QVERIFY(w.LancerCalculMenu->Enabled());
  }

  void statusAndStop() {
    FrontFixture f;
    auto& w = *f.w;
    installFakeEngine(f.dir.path());
    typeExampleStudy(w);
    // The script exits with the number in this file, or with 0 when the file is absent, as in the
    // second run below.
    QVERIFY(writeFile(f.file("status.txt"), "1"));
    w.LancerCalculMenuClick();
    QTRY_VERIFY_WITH_TIMEOUT(!w.EngineRunning(), 10000);
    // The message ends with the last line of the listing, without its leading blank: the script
    // writes " LAST LISTING LINE".
    QVERIFY2(f.fake.errors.join("\n").contains("The engine stopped before the end (status 1)\nLAST LISTING LINE"),
             qPrintable(f.fake.errors.join("\n")));
    // Stop ends a run at once.
    QFile::remove(f.file("status.txt"));
    w.LancerCalculMenuClick();
    QVERIFY(w.EngineRunning());
    w.StopRunMenuClick();
    QTRY_VERIFY_WITH_TIMEOUT(!w.EngineRunning(), 4000);
  }

  // No program is installed in the work folder, so the start itself fails. That is reported once
  // as a plain message, not as an error, and the deck written beforehand stays.
  void noEngine() {
    FrontFixture f;
    auto& w = *f.w;
    typeExampleStudy(w);
    w.LancerCalculMenuClick();
    QTRY_VERIFY_WITH_TIMEOUT(!w.EngineRunning(), 5000);
    QCOMPARE(f.fake.plains.size(), 1);
    QVERIFY(f.fake.plains[0].startsWith("Error starting Calc!\n" + w.EngineProgram()));
    QVERIFY(f.fake.errors.isEmpty());
    QVERIFY(QFile::exists(f.file("KORVA0.DAT")));
    QVERIFY(w.GeometrieMenu->Checked());
  }

  void realEngineFromTheForms() {
    FrontFixture f;
    auto& w = *f.w;
    // QFile::copy keeps the permissions of the source, so the copy needs no setPermissions call.
    QFile::copy(KORVA_DOS_PATH, f.file("KORVA_DOS"));
    typeExampleStudy(w);
    w.LancerCalculMenuClick();
    QTRY_VERIFY_WITH_TIMEOUT(!w.EngineRunning(), 60000);
    QVERIFY(QFile::exists(f.file("KORVA0.OUT")));
    QVERIFY(fileBytes(f.file("KORVA0.OUT")).contains("PLANE OF CENTERS DATA"));
  }

  // Work files are numbered by tab position, so closing a tab must move the files of later tabs
  // down by one and leave no results of the closed study behind.
  void closingTheMiddleTab() {
    FrontFixture f;
    auto& w = *f.w;
    for (int i = 0; i < 3; ++i) QVERIFY(openExample(f));
    QCOMPARE(w.TabControl.TabIndex(), 2);
    w.S.DamNames[2] = "THIRD";
    bool allow = false;
    // The handler is called directly, and allow starts as false so that a true value can only come
    // from it.
    w.TabControlChanging(allow);  // writes the third deck
    QVERIFY(allow);
    const QByteArray third = fileBytes(f.file("KORVA2.DAT"));
    QVERIFY(third.contains("THIRD"));
    // Only the first two studies get results. The third has none, which matters after the shift.
    for (int n = 0; n < 2; ++n) {
      QVERIFY(writeFile(f.file(QString("KORVA%1.OUT").arg(n)), "results"));
      QVERIFY(writeFile(f.file(QString("KORVA%1.PLT").arg(n)), ""));
    }
    w.TabControl.SetTabIndex(1);
    w.TabControlChange();
    w.TabFermerMenuClick();
    QCOMPARE(w.TabControl.TabCount(), 2);
    QCOMPARE(w.TabControl.TabIndex(), 0);
    // The third study is now at position 1: KORVA2.DAT has become KORVA1.DAT. As it had no
    // results, the closed study's KORVA1.OUT and KORVA1.PLT must go too, or they would pass for
    // its own.
    QCOMPARE(fileBytes(f.file("KORVA1.DAT")), third);
    QVERIFY(!QFile::exists(f.file("KORVA1.OUT")));
    QVERIFY(!QFile::exists(f.file("KORVA1.PLT")));
    QVERIFY(!QFile::exists(f.file("KORVA2.DAT")));
    QCOMPARE(QString::fromStdString(w.S.StudyCaptions[2]), QString("KORVA"));
    // calc_0 and calc_2 stay: an Open and a Duplicate take names no tab has.
    QVERIFY(openExample(f));
    w.tabDupliquermenuClick();
    QStringList names;
    for (int t = 0; t < w.TabControl.TabCount(); ++t) names << w.TabControl.Caption(t);
    // Two tabs were left, and calc_2 was taken, so the new ones become calc_3 and calc_4. The
    // freed name calc_1 is not used again.
    QCOMPARE(names, QStringList({"calc_0", "calc_2", "calc_3", "calc_4"}));
    // Closing index 3 selects 2, and closing that selects 1, so only calc_0 and calc_2 remain.
    w.TabControl.SetTabIndex(3);
    w.TabControlChange();
    w.TabFermerMenuClick();
    w.TabFermerMenuClick();
    QCOMPARE(w.TabControl.TabIndex(), 1);
    w.TabControl.SetTabIndex(0);
    w.TabControlChange();
    // Closing tab 0 selects the former tab 1, which is the third study.
    w.TabFermerMenuClick();
    QCOMPARE(w.TabControl.TabCount(), 1);
    QCOMPARE(QString::fromStdString(w.S.DamNames[0]), QString("THIRD"));
  }

  void duplicate() {
    FrontFixture f;
    auto& w = *f.w;
    QVERIFY(openExample(f));
    QVERIFY(writeFile(f.file("KORVA0.OUT"), "listing"));
    // The source study has a listing but no plot. The copy must match that, so a leftover plot
    // under its number has to be deleted rather than kept.
    QVERIFY(writeFile(f.file("KORVA1.PLT"), "stale plot of a closed tab"));
    w.tabDupliquermenuClick();
    QCOMPARE(w.TabControl.TabCount(), 2);
    // Duplicating adds the copy at the end but leaves the source selected.
    QCOMPARE(w.TabControl.TabIndex(), 0);
    QCOMPARE(w.TabControl.Caption(1), QString("calc_1"));
    QCOMPARE(fileBytes(f.file("KORVA1.DAT")), fileBytes(f.file("KORVA0.DAT")));
    QCOMPARE(fileBytes(f.file("KORVA1.OUT")), QByteArray("listing"));
    QVERIFY(!QFile::exists(f.file("KORVA1.PLT")));
    QCOMPARE(QString::fromStdString(w.S.StudyCaptions[1]), QString("KORVA"));
    // After a Close, a duplicate gets the caption KORVA, not a stale path.
    w.TabControl.SetTabIndex(1);
    w.TabControlChange();
    w.TabFermerMenuClick();
    w.tabDupliquermenuClick();
    QCOMPARE(QString::fromStdString(w.S.StudyCaptions[1]), QString("KORVA"));
  }

  void saveRenameAndLimits() {
    FrontFixture f;
    auto& w = *f.w;
    typeExampleStudy(w);
    const QString path = f.userFile("mine.dat");
    f.fake.savePaths = {path};
    QVERIFY(w.EnregistrerMenuClick());
    QCOMPARE(f.fake.saveFilters, QStringList({"korva|*.dat"}));
    QCOMPARE(f.fake.saveSuffixes, QStringList({"dat"}));
    QCOMPARE(w.windowTitle(), path);
    // The study typed through the forms must give the shipped example deck byte for byte.
    QCOMPARE(fileBytes(path), fileBytes(QString(KORVA_EXAMPLES_DIR) + "/dam.dat"));
    QVERIFY(w.EnregistrerMenuClick());  // silently, no dialog
    // The fake records a filter for each save dialog, so a count still at 1 proves that the second
    // save asked nothing.
    QCOMPARE(f.fake.saveFilters.size(), 1);
    f.fake.inputs = {FakeServices::kCancel};
    w.Renommer1Click();
    QCOMPARE(w.TabControl.Caption(0), QString("calc_0"));
    f.fake.inputs = {"spillway study"};
    w.Renommer1Click();
    QCOMPARE(w.TabControl.Caption(0), QString("spillway study"));
    // One tab exists already; i runs from 1 to 20 and brings the total to 21, the limit.
    for (int i = 1; i < 21; ++i) w.tabDupliquermenuClick();
    QCOMPARE(w.TabControl.TabCount(), 21);
    // Drops what was recorded so far, so the comparison below sees only the message of the refused
    // duplicate.
    f.fake.clear();
    w.tabDupliquermenuClick();
    QCOMPARE(w.TabControl.TabCount(), 21);
    QCOMPARE(f.fake.errors, QStringList({"At most 21 studies can be open: close one first"}));
    f.fake.openPaths = {path};
    w.OuvrirMenuClick();
    QCOMPARE(w.TabControl.TabCount(), 21);
  }

  void aWorkDeckThatCannotBeWritten() {
    FrontFixture f;
    auto& w = *f.w;
    QVERIFY(openExample(f));
    QVERIFY(openExample(f));
    // A directory holding the temporary file's name blocks the write. It is numbered 1 because the
    // second tab is current, and leaving a tab writes its deck.
    QDir(f.dir.path()).mkdir("KORVA1.DAT.tmp");  // the deck cannot be put in place
    f.fake.clear();
    w.TabControl.UserSelect(0);
    QCOMPARE(w.TabControl.TabIndex(), 1);
    QCOMPARE(f.fake.errors.size(), 1);
    QVERIFY(f.fake.errors[0].startsWith("Data can not be saved"));
    // Open stops there too: no dialog, no new tab.
    f.fake.openPaths = {QString(KORVA_EXAMPLES_DIR) + "/dam.dat"};
    w.OuvrirMenuClick();
    QCOMPARE(w.TabControl.TabCount(), 2);
    // The queued path is still there, so the open dialog was never asked for one.
    QCOMPARE(f.fake.openPaths.size(), size_t(1));
  }

  // The item states are worked out when the menu pops up, hence the second call after opening a
  // study. With no tab both items are off; with a single tab it can be duplicated but not closed.
  void popupItems() {
    FrontFixture f;
    auto& w = *f.w;
    w.tabPopupMenuPopup();
    QVERIFY(!w.tabDupliquermenu->Enabled());
    QVERIFY(!w.TabFermerMenu->Enabled());
    QVERIFY(openExample(f));
    w.tabPopupMenuPopup();
    QVERIFY(w.tabDupliquermenu->Enabled());
    QVERIFY(!w.TabFermerMenu->Enabled());
  }
};

// Supplies main with an application object. The moc output is included below because the Q_OBJECT
// class is defined in this source file, not in a header.
QTEST_MAIN(RunTabsTest)
#include "run_tabs_test.moc"
