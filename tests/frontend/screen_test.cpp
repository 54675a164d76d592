// Under Xvfb: the front end starts as the program does, behind its splash,
// and the main window grabbed from the X server shows a real picture.
#include <QApplication>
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
};

QTEST_MAIN(ScreenTest)
#include "screen_test.moc"
