/*
 * Draws into an in-memory picture and shows it in a widget that passes mouse events to its owner's
 * handlers under the guard. The painter is opened by the first drawing call and stays open over
 * later ones; opening it queues a repaint. The paint event fetches the picture through Picture,
 * which ends the painter first, so the next drawing call opens a new one and queues the next
 * repaint. Whatever shows or replaces the picture must end the painter beforehand.
 */
#include "image.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QRubberBand>

namespace korva::ui {

namespace {
QColor qcolor(std::uint32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }
}  // namespace

// A new painter starts from default settings, so the font is set at each opening, to the size
// TextWidth and TextHeight measure with. The change callback runs once per painter, not once per
// drawing call.
QPainter& QtCanvas::painter() {
  if (!painter_) {
    painter_ = std::make_unique<QPainter>(image_);
    painter_->setRenderHint(QPainter::Antialiasing, false);
    QFont f = painter_->font();
    f.setPixelSize(11);
    painter_->setFont(f);
    if (changed) changed();
  }
  return *painter_;
}

void QtCanvas::finish() { painter_.reset(); }

// Runs before each line or rectangle, because TextOut leaves its own pen behind and a new painter
// has lost the last one. A style other than solid or dash comes out dotted.
void QtCanvas::applyPen() {
  QPen p(qcolor(pen.Color));
  p.setWidth(pen.Width);
  p.setStyle(pen.Style == front::PenStyle::psSolid  ? Qt::SolidLine
             : pen.Style == front::PenStyle::psDash ? Qt::DashLine
                                                    : Qt::DotLine);
  // Qt's default square cap would lengthen a line by half the pen width at both ends.
  p.setCapStyle(Qt::FlatCap);
  painter().setPen(p);
}

void QtCanvas::MoveTo(int x, int y) { PenPos = {x, y}; }

void QtCanvas::LineTo(int x, int y) {
  applyPen();
  painter().drawLine(PenPos.x, PenPos.y, x, y);
  PenPos = {x, y};
}

// The point is the top left corner of the text, not its baseline. The pen position moves to the
// right edge, so text 30 pixels wide written at x = 10 leaves it at 40.
void QtCanvas::TextOut(int x, int y, const std::string& text) {
  QPainter& p = painter();
  const QString t = QString::fromStdString(text);
  const QFontMetrics m(p.font());
  const QRect r(x, y, m.horizontalAdvance(t), m.height());
  if (brush.Style == front::BrushStyle::bsSolid) p.fillRect(r, qcolor(brush.Color));
  p.setPen(qcolor(pen.Color));
  p.drawText(r, Qt::AlignLeft | Qt::AlignTop, t);
  PenPos = {x + r.width(), y};
}

void QtCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  QPainter& p = painter();
  applyPen();
  if (brush.Style == front::BrushStyle::bsSolid) {
    p.setBrush(qcolor(brush.Color));
  } else {
    p.setBrush(Qt::NoBrush);
  }
  // Corners (0, 0) and (10, 5) fill columns 0 to 9 and rows 0 to 4. A default QBrush has no
  // pattern, so a brush that is not solid fills nothing.
  p.fillRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)),
             brush.Style == front::BrushStyle::bsSolid ? QBrush(qcolor(brush.Color)) : QBrush());
  p.drawRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
}

// Exclusive-or with white inverts the pixels, so drawing the same rectangle again restores them:
// 0x20 becomes 0xDF, then 0x20. Save and restore keep this mode away from later drawing.
void QtCanvas::DrawFocusRect(int x1, int y1, int x2, int y2) {
  QPainter& p = painter();
  p.save();
  p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  QPen dotted(Qt::white);
  dotted.setStyle(Qt::DotLine);
  p.setPen(dotted);
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1)));
  p.restore();
}

// Measures with a font of its own instead of the painter's, so measuring neither opens a painter
// nor queues a repaint.
int QtCanvas::TextWidth(const std::string& text) const {
  QFont f;
  f.setPixelSize(11);
  return QFontMetrics(f).horizontalAdvance(QString::fromStdString(text));
}

int QtCanvas::TextHeight() const {
  QFont f;
  f.setPixelSize(11);
  return QFontMetrics(f).height();
}

class ImageWidget : public QWidget {
 public:
  // Without tracking, Qt reports moves only while a button is held.
  ImageWidget(QWidget* parent, Image* owner) : QWidget(parent), owner_(owner) { setMouseTracking(true); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawImage(0, 0, owner_->Picture());
  }
  // The buttons are those held after the event: pressing left with Shift gives ssShift and ssLeft,
  // releasing it gives ssShift alone.
  static front::TShiftState state(const QMouseEvent* e) {
    front::TShiftState s = 0;
    if (e->modifiers() & Qt::ShiftModifier) s |= front::ssShift;
    if (e->modifiers() & Qt::ControlModifier) s |= front::ssCtrl;
    if (e->buttons() & Qt::LeftButton) s |= front::ssLeft;
    if (e->buttons() & Qt::RightButton) s |= front::ssRight;
    if (e->buttons() & Qt::MiddleButton) s |= front::ssMiddle;
    return s;
  }
  static front::TMouseButton button(const QMouseEvent* e) {
    return e->button() == Qt::RightButton    ? front::TMouseButton::mbRight
           : e->button() == Qt::MiddleButton ? front::TMouseButton::mbMiddle
                                             : front::TMouseButton::mbLeft;
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (owner_->OnMouseDown)
      Guarded("MainImageMouseDown", [&] {
        owner_->OnMouseDown(button(e), state(e), e->position().toPoint().x(), e->position().toPoint().y());
      });
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (owner_->OnMouseMove)
      Guarded("MainImageMouseMove",
              [&] { owner_->OnMouseMove(state(e), e->position().toPoint().x(), e->position().toPoint().y()); });
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (owner_->OnMouseUp)
      Guarded("MainImageMouseUp", [&] {
        owner_->OnMouseUp(button(e), state(e), e->position().toPoint().x(), e->position().toPoint().y());
      });
  }

 private:
  Image* owner_;
};

// The base gets null first because the widget needs this object; w_ is set in the body. The 1 by 1
// picture gives the canvas something valid to draw on until SetPictureSize.
Image::Image(QWidget* parent) : Control(nullptr) {
  w_ = new ImageWidget(parent, this);
  image_ = QImage(1, 1, QImage::Format_RGB32);
  image_.fill(Qt::white);
  canvas_ = std::make_unique<QtCanvas>(&image_);
  canvas_->changed = [this] { w_->update(); };
}

Image::~Image() { canvas_->finish(); }

// The painter must end before the image under it is replaced. The canvas points to the image_
// member, so it draws on the new picture without being told. A size below 1 becomes 1.
void Image::SetPictureSize(int width, int height) {
  canvas_->finish();
  image_ = QImage(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
  image_.fill(Qt::white);
  w_->update();
}

const QImage& Image::Picture() {
  canvas_->finish();
  return image_;
}

void Image::SetCursor(Cursor cursor) {
  w_->setCursor(cursor == Cursor::crSizeAll ? Qt::SizeAllCursor : Qt::ArrowCursor);
}

void Image::ShowDragRectangle(int x1, int y1, int x2, int y2) {
  // Made at the first drag and owned by the widget as its child.
  if (!band_) band_ = new QRubberBand(QRubberBand::Rectangle, w_);
  band_->setGeometry(QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized());
  band_->show();
}

void Image::HideDragRectangle() {
  if (band_) band_->hide();
}

// Qt also answers false while a parent window is hidden.
bool Image::DragRectangleVisible() const { return band_ && band_->isVisible(); }

void Image::Refresh() {
  canvas_->finish();
  w_->update();
}

}  // namespace korva::ui
