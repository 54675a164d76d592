// The main image: a picture drawn through the canvas interface on a QImage,
// shown by a widget that reports the mouse with its button and shift state.
#pragma once

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <functional>
#include <memory>

#include "../core/canvas.h"
#include "controls.h"

class QRubberBand;

namespace korva::ui {

class QtCanvas : public front::Canvas {
 public:
  explicit QtCanvas(QImage* image) : image_(image) {}
  ~QtCanvas() override { finish(); }
  int Width() const override { return image_->width(); }
  int Height() const override { return image_->height(); }
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void TextOut(int x, int y, const std::string& text) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void DrawFocusRect(int x1, int y1, int x2, int y2) override;
  int TextWidth(const std::string& text) const override;
  int TextHeight() const override;
  // Ends the painter so the picture can be shown or replaced.
  void finish();
  std::function<void()> changed;  // the picture is about to change

 private:
  QImage* image_;
  std::unique_ptr<QPainter> painter_;
  QPainter& painter();
  void applyPen();
};

class ImageWidget;

class Image : public Control {
 public:
  explicit Image(QWidget* parent);
  ~Image() override;
  front::Canvas& Canvas() { return *canvas_; }
  // A new white picture of the widget's size.
  void SetPictureSize(int width, int height);
  const QImage& Picture();
  std::function<void(front::TMouseButton, front::TShiftState, int x, int y)> OnMouseDown, OnMouseUp;
  std::function<void(front::TShiftState, int x, int y)> OnMouseMove;
  enum class Cursor { crArrow, crSizeAll };
  void SetCursor(Cursor cursor);
  // The drag rectangle as an overlay; it is not drawn into the picture.
  void ShowDragRectangle(int x1, int y1, int x2, int y2);
  void HideDragRectangle();
  bool DragRectangleVisible() const;
  void Refresh();

 private:
  friend class ImageWidget;
  QImage image_;
  std::unique_ptr<QtCanvas> canvas_;
  QRubberBand* band_ = nullptr;
};

}  // namespace korva::ui
