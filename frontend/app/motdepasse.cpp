/*
 * Paints a borderless start window and hands over to the main window when its timer fires. The
 * constructor starts the timer, so the caller has to set ShowMainWindow before the event loop
 * delivers the first tick; an empty callback is skipped and the splash just closes.
 */
#include "motdepasse.h"

#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include "version.h"

namespace korva::app {

namespace {
// The splash picture: the crown section of an arch dam over its name.
class SplashPicture : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), QColor(235, 240, 245));
    p.setRenderHint(QPainter::Antialiasing);
    QPen face(QColor(40, 60, 120), 3);
    p.setPen(face);
    // Upstream and downstream faces of a double-curvature crown section.
    QPainterPath up, down;
    // Both faces run from the foot at y = 175 to the crest at y = 20. They stand 60 pixels apart
    // at the foot (60 to 120) and 12 at the crest (80 to 92). The coordinates are fixed and do not
    // follow the widget's size.
    up.moveTo(60, 175);
    up.cubicTo(40, 120, 70, 60, 80, 20);
    down.moveTo(120, 175);
    down.cubicTo(110, 120, 95, 60, 92, 20);
    p.drawPath(up);
    p.drawPath(down);
    p.setPen(QPen(QColor(40, 90, 200), 2, Qt::DotLine));
    p.drawLine(10, 30, 78, 30);
    QFont big = font();
    big.setPixelSize(48);
    big.setBold(true);
    p.setFont(big);
    p.setPen(QColor(30, 40, 70));
    p.drawText(QRect(160, 40, 520, 70), Qt::AlignLeft | Qt::AlignVCenter, KORVA_TITLE);
    QFont small = font();
    small.setPixelSize(16);
    p.setFont(small);
    p.drawText(QRect(165, 110, 520, 30), Qt::AlignLeft | Qt::AlignVCenter, "Trial-load analysis of concrete arch dams");
  }
};
}  // namespace

TMotdePasseFiche::TMotdePasseFiche()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), Timer1(this, 2000) {
  setWindowTitle(KORVA_TITLE);
  setFixedSize(699, 225);
  auto* picture = new SplashPicture(this);
  picture->setGeometry(0, 0, 699, 190);
  auto* notice = new QLabel(KORVA_NOTICE, this);
  QFont f = notice->font();
  f.setPixelSize(16);
  notice->setFont(f);
  notice->setAlignment(Qt::AlignCenter);
  notice->setGeometry(0, 192, 699, 30);
  // The size must be fixed before this, since rect() supplies the half size. On a free area of
  // 1920 x 1040 at the origin, (959, 519) less (349, 112) puts the corner at (610, 407).
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect g = screen->availableGeometry();
    move(g.center() - rect().center());
  }
  Timer1.OnTimer = {"Timer1Timer", [this] { Timer1Timer(); }};
  Timer1.SetEnabled(true);
}

void TMotdePasseFiche::Timer1Timer() {
  // Stopped first, so that no second tick can arrive while the main window is coming up.
  Timer1.SetEnabled(false);
  // The main window shows first, so the application never sees a moment
  // without a window.
  if (ShowMainWindow) ShowMainWindow();
  close();
  hide();
}

}  // namespace korva::app
