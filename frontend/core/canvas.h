// The drawing surface of the views: a pen, a brush, a pen position and the
// few drawing commands the views use. The main image draws on a QImage; the
// recording canvas keeps every command with its integer pixels, for tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace korva::front {

// RGB colours as 0xRRGGBB.
enum : std::uint32_t { clBlack = 0x000000, clRed = 0xFF0000, clBlue = 0x0000FF, clWhite = 0xFFFFFF };

enum class PenStyle { psSolid, psDash, psDot };
enum class BrushStyle { bsSolid, bsClear };

// Mouse buttons and the shift state, compared as one set.
enum ShiftFlag : unsigned { ssShift = 1, ssCtrl = 2, ssLeft = 4, ssRight = 8, ssMiddle = 16 };
using TShiftState = unsigned;
enum class TMouseButton { mbLeft, mbRight, mbMiddle };

struct Pen {
  std::uint32_t Color = clBlack;
  PenStyle Style = PenStyle::psSolid;
  int Width = 1;
};
struct Brush {
  std::uint32_t Color = clWhite;
  BrushStyle Style = BrushStyle::bsSolid;
};
struct TPoint {
  int x = 0, y = 0;
  bool operator==(const TPoint&) const = default;
};

class Canvas {
 public:
  virtual ~Canvas() = default;
  Pen pen;
  Brush brush;
  TPoint PenPos;

  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void MoveTo(int x, int y) = 0;
  virtual void LineTo(int x, int y) = 0;
  // The text with its top left at (x, y); the brush is its background.
  virtual void TextOut(int x, int y, const std::string& text) = 0;
  // Outline with the pen, filled with the brush; right and bottom excluded.
  virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
  // The dotted focus rectangle, drawn by inverting pixels: drawn twice it
  // leaves the picture as it was.
  virtual void DrawFocusRect(int x1, int y1, int x2, int y2) = 0;
  // Width of a text in pixels in the canvas's font, and the height of a line.
  virtual int TextWidth(const std::string& text) const = 0;
  virtual int TextHeight() const = 0;
};

// One drawing command as the recording canvas keeps it.
struct CanvasCommand {
  enum Kind { MoveTo, LineTo, TextOut, Rectangle, FocusRect } kind;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // LineTo: from (x1, y1) to (x2, y2)
  std::string text;
  Pen pen;
  Brush brush;
};

class RecordingCanvas : public Canvas {
 public:
  RecordingCanvas(int width, int height) : width_(width), height_(height) {}
  std::vector<CanvasCommand> commands;

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void TextOut(int x, int y, const std::string& text) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void DrawFocusRect(int x1, int y1, int x2, int y2) override;
  int TextWidth(const std::string& text) const override { return 6 * static_cast<int>(text.size()); }
  int TextHeight() const override { return 13; }

  // Convenience for tests: the commands of one kind.
  std::vector<CanvasCommand> of(CanvasCommand::Kind kind) const;

 private:
  int width_, height_;
};

}  // namespace korva::front
