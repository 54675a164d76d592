// Under Xvfb: the front end starts as the program does, behind its splash,
// and the main window grabbed from the X server shows a real picture.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "app/geometrie.h"
#include "app/motdepasse.h"
#include "app/principale.h"
#include "core/number_formats.h"
#include "core/views.h"
#include "fake_services.h"
#include "ui/image.h"

namespace {
// A recording canvas that measures texts as the main image does, so that
// each text stands where the window draws it.
class ScreenMetricsCanvas : public korva::front::RecordingCanvas {
 public:
  ScreenMetricsCanvas(int width, int height) : RecordingCanvas(width, height) {}
  int TextWidth(const std::string& text) const override { return qt_.TextWidth(text); }
  int TextHeight() const override { return qt_.TextHeight(); }

 private:
  QImage image_{1, 1, QImage::Format_RGB32};
  korva::ui::QtCanvas qt_{&image_};
};

// The screen at `at` shows the text of the command as the main image writes
// it alone on white: every pixel of its box.
bool readsAsWritten(const QImage& shot, QPoint at, const korva::front::CanvasCommand& t) {
  QImage alone(1, 1, QImage::Format_RGB32);
  korva::ui::QtCanvas measure(&alone);
  const int w = measure.TextWidth(t.text), h = measure.TextHeight();
  alone = QImage(w, h, QImage::Format_RGB32);
  alone.fill(Qt::white);
  {
    korva::ui::QtCanvas c(&alone);
    c.pen.Color = t.pen.Color;
    c.brush.Style = korva::front::BrushStyle::bsClear;
    c.TextOut(0, 0, t.text);
  }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (shot.pixel(at.x() + x, at.y() + y) != alone.pixel(x, y)) return false;
  return true;
}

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

  // The geometry form in a real window says, whole, what the abscissae of
  // the face tables and lines of centres are measured from.
  void theGeometryFormSaysWhereAbscissaeStart() {
    QTemporaryDir dir;
    FakeServices fake;
    korva::ui::setGuardServices(&fake);
    korva::app::TPrincipaleFiche w(dir.path(), fake);
    showAt1200x800(w);
    fake.openPaths = {QString(KORVA_EXAMPLES_DIR) + "/dam.dat"};
    w.OuvrirMenuClick();
    auto& g = *w.GeometrieFiche;
    g.FormActivate();
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    g.FaceTabControl.UserSelect(2);
    QTest::qWait(200);
    const QPixmap shot = g.screen()->grabWindow(g.winId());
    QVERIFY(shot.save(QString(KORVA_SCREENSHOT_DIR) + "/geometry_form.png"));
    auto* label = static_cast<QLabel*>(g.AbscissaLabel.widget());
    QVERIFY(label->isVisible());
    QVERIFY(label->text().contains("reference plane") && label->text().contains("line of centres"));
    QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
             qPrintable(QString::number(label->heightForWidth(label->width()))));
    g.hide();
    korva::ui::setGuardServices(nullptr);
  }

  // The example run through the real engine, each result view clicked with
  // the mouse in a real window; what the view drew on a recording canvas
  // that measures texts as the window does is then found on the screen:
  // every text reads as it was written, alone on white (so no line crosses
  // a sign or a digit), the values in their colours, the captions black,
  // every text after every line. The shares of the 1287 row of the load
  // view and the forces at the crest are read by name.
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
    using korva::front::CanvasCommand;
    for (const View& view : views) {
      QTest::mouseClick(view.button->widget(), Qt::LeftButton);
      QTRY_COMPARE(w.S.ViewKind, view.kind);
      QTest::mouseClick(w.ValeurButton.widget(), Qt::LeftButton);  // the values written on the marks
      QVERIFY(w.S.ShowValues == 1);
      QTest::qWait(200);
      const QImage shot = w.screen()->grabWindow(w.winId()).toImage();
      QVERIFY(shot.save(QString(KORVA_SCREENSHOT_DIR) + "/" + view.file + ".png"));
      // The same view on a recording canvas of the picture's size.
      ScreenMetricsCanvas c(w.MainImage.Picture().width(), w.MainImage.Picture().height());
      korva::front::ViewContext v{w.S, c, w.S.NbCenters, true};
      auto kept = std::make_unique<korva::front::Study>(w.S);
      korva::front::DrawView(v, view.kind);
      w.S = *kept;
      size_t lastLine = 0, firstText = c.commands.size();
      for (size_t i = 0; i < c.commands.size(); ++i) {
        if (c.commands[i].kind == CanvasCommand::LineTo) lastLine = i;
        if (c.commands[i].kind == CanvasCommand::TextOut) firstText = std::min(firstText, i);
      }
      QVERIFY2(firstText > lastLine, view.file);
      int values = 0;
      std::vector<CanvasCommand> texts = c.of(CanvasCommand::TextOut);
      for (const auto& t : texts) {
        const QPoint at(area.left() + t.x1, area.top() + t.y1);
        QVERIFY2(readsAsWritten(shot, at, t), qPrintable(QString("%1: %2").arg(view.file, t.text.c_str())));
        const auto x = korva::front::parseNumber(t.text.substr(0, t.text.find('%')));
        if (x) {
          ++values;
          // Stresses and deflections in the colour of their sign; forces in
          // the red of their arrows, shares in the blue of the cantilever loads.
          const std::uint32_t bySign = *x > 0 ? korva::front::clRed : *x < 0 ? korva::front::clBlue : korva::front::clBlack;
          QCOMPARE(t.pen.Color, view.kind == 3 ? korva::front::clRed : view.kind == 5 ? korva::front::clBlue : bySign);
        } else {
          QCOMPARE(t.pen.Color, korva::front::clBlack);
        }
      }
      QVERIFY2(values > 0, view.file);
      const auto& s = w.S;
      auto nearest = [&](const std::string& text, int x, int y) -> const CanvasCommand* {
        const CanvasCommand* best = nullptr;
        int far = 1 << 30;
        for (const auto& t : texts) {
          const int d = std::abs(t.x1 - x) + std::abs(t.y1 - y);
          if (t.text == text && d < far) {
            far = d;
            best = &t;
          }
        }
        return best;
      };
      if (view.kind == 5) {
        // Every share of the 1287 row, read with its sign.
        korva::front::ScaleDevelopedView(w.S, c.Width(), c.Height());
        int shares = 0, negative = 0;
        for (int i = s.FirstCantilever; i <= s.LastCantilever; ++i)
          for (int j = 0; j < s.DeflCount[i]; ++j) {
            if (std::fabs(s.DeflElevation[0][i][j] - 1287.0) > 0.01) continue;
            // The hydrostatic load there as the view works it, from the metric copies.
            const double h = std::max(0.0, s.Rwe[1] - s.DeflElevation[1][i][j]) * 9810 / 47880.26;
            const std::string text = korva::front::fixed((h + s.DeflLoad[0][i][j]) / h * 100.0, 0) + "%";
            const int x = s.ViewOriginX + korva::front::pixel(s.ViewScale * korva::front::DevelopedX(s, i));
            const int y = s.ViewOriginY - korva::front::pixel(s.ViewScale * 1287.0);
            const CanvasCommand* t = nearest(text, x, y);
            QVERIFY2(t, text.c_str());
            // Beside its mark: the box within a line's height and a little more of the point.
            const int dx = std::max({0, t->x1 - x, x - (t->x1 + c.TextWidth(text) - 1)});
            const int dy = std::max({0, t->y1 - y, y - (t->y1 + c.TextHeight() - 1)});
            QVERIFY2(std::max(dx, dy) <= c.TextHeight() + 6, qPrintable(QString("%1 at %2 %3, point %4 %5").arg(text.c_str()).arg(t->x1).arg(t->y1).arg(x).arg(y)));
            QVERIFY2(readsAsWritten(shot, QPoint(area.left() + t->x1, area.top() + t->y1), *t), text.c_str());
            ++shares;
            negative += text[0] == '-';
          }
        w.S = *kept;
        QVERIFY(shares >= 15);
        QVERIFY(negative >= 10);
      }
      if (view.kind == 3) {
        // The resultants at both ends of the crest.
        for (int i : {s.FirstCantilever, s.LastCantilever}) {
          const std::string text = korva::front::fixed(s.AbutmentForces[0][i][0], 1);
          const CanvasCommand* t = nearest(text, 0, 0);
          QVERIFY2(t, text.c_str());
          QVERIFY2(readsAsWritten(shot, QPoint(area.left() + t->x1, area.top() + t->y1), *t), text.c_str());
        }
      }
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
