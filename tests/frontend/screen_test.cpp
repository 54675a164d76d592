// Under Xvfb: the front end starts as the program does, behind its splash,
// and the main window grabbed from the X server shows a real picture.
#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "app/motdepasse.h"
#include "app/principale.h"
#include "fake_services.h"

class ScreenTest : public QObject {
  Q_OBJECT
 private slots:
  void splashThenMainWindow() {
    QTemporaryDir dir;
    FakeServices fake;
    korva::ui::setGuardServices(&fake);
    korva::app::TPrincipaleFiche principale(dir.path(), fake);
    korva::app::TMotdePasseFiche splash;
    splash.ShowMainWindow = [&] { principale.show(); };
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    QVERIFY(!principale.isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(principale.Activated(), 8000);
    QVERIFY(!splash.isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(&principale));
    QTest::qWait(300);
    const QPixmap shot = principale.screen()->grabWindow(principale.winId());
    QVERIFY(!shot.isNull());
    QVERIFY(shot.save(QString(KORVA_SCREENSHOT_DIR) + "/main_window.png"));
    const QImage img = shot.toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < img.height(); y += 7)
      for (int x = 0; x < img.width(); x += 7) colours.insert(img.pixel(x, y));
    QVERIFY(colours.size() > 1);
    korva::ui::setGuardServices(nullptr);
  }

  void aDrawnResultView() {
    QTemporaryDir dir;
    FakeServices fake;
    korva::ui::setGuardServices(&fake);
    korva::app::TPrincipaleFiche w(dir.path(), fake);
    w.FitToScreen = false;
    w.resize(1200, 800);
    w.show();
    QTRY_VERIFY_WITH_TIMEOUT(w.Activated(), 8000);
    QFile::copy(KORVA_DOS_PATH, dir.filePath("KORVA_DOS"));
    fake.openPaths = {QString(KORVA_EXAMPLES_DIR) + "/dam.dat"};
    w.OuvrirMenuClick();
    QCOMPARE(w.TabControl.TabCount(), 1);
    w.LancerCalculMenuClick();
    QTRY_VERIFY_WITH_TIMEOUT(!w.EngineRunning(), 60000);
    QCOMPARE(w.S.ViewKind, 4);
    QVERIFY(w.GeometrieButton3d.Enabled());
    w.MainImage.Picture().save(QString(KORVA_SCREENSHOT_DIR) + "/view_3d.png");
    if (w.SiButton.Enabled()) {
      w.SiButtonClick();
      w.MainImage.Picture().save(QString(KORVA_SCREENSHOT_DIR) + "/view_stresses.png");
    }
    w.GeometrieButtonClick();
    w.MainImage.Picture().save(QString(KORVA_SCREENSHOT_DIR) + "/view_2d.png");
    // The radial deflections of the run, or of the synthetic results while
    // the run's plot file has no radial-adjustment section yet.
    if (!w.DeformeeButton.Enabled()) {
      QFile::remove(dir.filePath("KORVA0.PLT"));
      QFile::copy(QString(KORVA_FRONT_FIXTURES) + "/results/two_centres.plt", dir.filePath("KORVA0.PLT"));
      fake.clear();
      w.LectureResultats();
    }
    QVERIFY(w.DeformeeButton.Enabled());
    // The synthetic deflections are a few thousandths of a foot: drawn large.
    w.S.DeflectionScale = 20000;
    w.DeformeeButtonClick();
    QTest::qWait(300);
    const QPixmap shot = w.screen()->grabWindow(w.winId());
    QVERIFY(shot.save(QString(KORVA_SCREENSHOT_DIR) + "/radial_deflection.png"));
    const QImage img = shot.toImage();
    const QRect area = w.MainImage.widget()->geometry().translated(w.centralWidget()->pos());
    int red = 0, black = 0;
    for (int y = area.top(); y < area.bottom() && y < img.height(); ++y)
      for (int x = area.left(); x < area.right() && x < img.width(); ++x) {
        const QColor c = img.pixelColor(x, y);
        if (c.red() > 200 && c.green() < 60 && c.blue() < 60) ++red;
        if (c.red() < 60 && c.green() < 60 && c.blue() < 60) ++black;
      }
    QVERIFY2(red > 20 && black > 200, qPrintable(QString("red %1 black %2").arg(red).arg(black)));
    korva::ui::setGuardServices(nullptr);
  }
};

QTEST_MAIN(ScreenTest)
#include "screen_test.moc"
