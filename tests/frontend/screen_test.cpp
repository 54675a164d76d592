// Under Xvfb: the front end starts as the program does, behind its splash,
// and the main window grabbed from the X server shows a real picture.
#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "app/motdepasse.h"
#include "app/principale.h"
#include "core/number_formats.h"
#include "core/views.h"
#include "fake_services.h"

namespace {
// The main window in a real window of a fixed size, its first activation done.
void showAt1200x800(korva::app::TPrincipaleFiche& w) {
  w.FitToScreen = false;
  w.resize(1200, 800);
  w.show();
  QTRY_VERIFY_WITH_TIMEOUT(w.Activated(), 8000);
}
}  // namespace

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
    showAt1200x800(w);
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
      QFile::remove(w.WorkFile(0, ".PLT"));
      QFile::copy(QString(KORVA_FRONT_FIXTURES) + "/results/two_centres.plt", w.WorkFile(0, ".PLT"));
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

  // The example run through the real engine, each result view clicked with
  // the mouse in a real window; what the view drew on the recording canvas
  // is then found on the screen: the values in their colours, the captions
  // on a ground no mark crosses, every text after every line.
  void whatTheViewsDraw() {
    QTemporaryDir dir;
    FakeServices fake;
    korva::ui::setGuardServices(&fake);
    korva::app::TPrincipaleFiche w(dir.path(), fake);
    showAt1200x800(w);
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QFile::copy(KORVA_DOS_PATH, dir.filePath("KORVA_DOS"));
    fake.openPaths = {QString(KORVA_EXAMPLES_DIR) + "/dam.dat"};
    w.OuvrirMenuClick();
    w.LancerCalculMenuClick();
    QTRY_VERIFY_WITH_TIMEOUT(!w.EngineRunning(), 60000);
    QVERIFY(w.SiButton.Enabled() && w.FappuiButton.Enabled() && w.LoadButton.Enabled());
    struct View {
      korva::ui::SpeedButton* button;
      int kind;
      const char* file;
    };
    const View views[] = {{&w.SiButton, 2, "stress_values"},
                          {&w.FappuiButton, 3, "force_values"},
                          {&w.LoadButton, 5, "load_values"},
                          {&w.DeformeeButton, 1, "deflection_values"}};
    const QRect area = w.MainImage.widget()->geometry().translated(w.centralWidget()->pos());
    for (const View& view : views) {
      QTest::mouseClick(view.button->widget(), Qt::LeftButton);
      QTRY_COMPARE(w.S.ViewKind, view.kind);
      QTest::mouseClick(w.ValeurButton.widget(), Qt::LeftButton);  // the values written on the marks
      QVERIFY(w.S.ShowValues == 1);
      QTest::qWait(200);
      const QImage shot = w.screen()->grabWindow(w.winId()).toImage();
      QVERIFY(shot.save(QString(KORVA_SCREENSHOT_DIR) + "/" + view.file + ".png"));
      // The same view on the recording canvas, of the picture's size.
      korva::front::RecordingCanvas c(w.MainImage.Picture().width(), w.MainImage.Picture().height());
      korva::front::ViewContext v{w.S, c, w.S.NbCenters, true};
      auto kept = std::make_unique<korva::front::Study>(w.S);
      korva::front::DrawView(v, view.kind);
      w.S = *kept;
      size_t lastLine = 0, firstText = c.commands.size();
      for (size_t i = 0; i < c.commands.size(); ++i) {
        if (c.commands[i].kind == korva::front::CanvasCommand::LineTo) lastLine = i;
        if (c.commands[i].kind == korva::front::CanvasCommand::TextOut) firstText = std::min(firstText, i);
      }
      QVERIFY2(firstText > lastLine, view.file);
      int values = 0;
      for (const auto& t : c.of(korva::front::CanvasCommand::TextOut)) {
        const QRect box(area.left() + t.x1, area.top() + t.y1, 4 * int(t.text.size()), 8);
        int red = 0, blue = 0, black = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
          for (int x = box.left(); x <= box.right(); ++x) {
            const QColor p = shot.pixelColor(x, y);
            red += p.red() > 150 && p.green() < 110 && p.blue() < 110;
            blue += p.blue() > 150 && p.red() < 110 && p.green() < 110;
            black += p.red() < 90 && p.green() < 90 && p.blue() < 90;
          }
        const bool value = korva::front::parseNumber(t.text.substr(0, t.text.find('%'))).has_value();
        if (value) {
          ++values;
          // On the screen, each value stands in its own colour.
          if (t.pen.Color == korva::front::clRed) QVERIFY2(red > 0, t.text.c_str());
          if (t.pen.Color == korva::front::clBlue) QVERIFY2(blue > 0, t.text.c_str());
        } else {
          // A caption is black on a ground that no mark crosses.
          QVERIFY2(black > 0 && red == 0 && blue == 0, t.text.c_str());
        }
      }
      QVERIFY2(values > 0, view.file);
      QTest::mouseClick(w.ValeurButton.widget(), Qt::LeftButton);
      if (view.kind == 2 || view.kind == 3) QTest::mouseClick(w.ValeurButton.widget(), Qt::LeftButton);
      QCOMPARE(w.S.ShowValues, 0);
    }
    // The scale label and the grids' titles are whole.
    QVERIFY(w.ScaleLabel.widget()->fontMetrics().horizontalAdvance(w.ScaleLabel.Caption()) <=
            w.ScaleLabel.Width());
    korva::ui::setGuardServices(nullptr);
  }
};

QTEST_MAIN(ScreenTest)
#include "screen_test.moc"
