/*
 * Keeps each drawing call as a command with a copy of the pen and brush of that moment, so later
 * colour changes leave earlier entries alone. MoveTo, LineTo and TextOut also set PenPos, where
 * the next line starts; the rectangles do not.
 */
#include "canvas.h"

namespace korva::front {

void RecordingCanvas::MoveTo(int x, int y) {
  commands.push_back({CanvasCommand::MoveTo, PenPos.x, PenPos.y, x, y, {}, pen, brush});
  PenPos = {x, y};
}

void RecordingCanvas::LineTo(int x, int y) {
  commands.push_back({CanvasCommand::LineTo, PenPos.x, PenPos.y, x, y, {}, pen, brush});
  PenPos = {x, y};
}

void RecordingCanvas::TextOut(int x, int y, const std::string& text) {
  commands.push_back({CanvasCommand::TextOut, x, y, x, y, text, pen, brush});
  // "abc" written at x = 10 leaves the pen at 28.
  PenPos = {x + TextWidth(text), y};
}

void RecordingCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  commands.push_back({CanvasCommand::Rectangle, x1, y1, x2, y2, {}, pen, brush});
}

void RecordingCanvas::DrawFocusRect(int x1, int y1, int x2, int y2) {
  commands.push_back({CanvasCommand::FocusRect, x1, y1, x2, y2, {}, pen, brush});
}

std::vector<CanvasCommand> RecordingCanvas::of(CanvasCommand::Kind kind) const {
  std::vector<CanvasCommand> out;
  for (const auto& c : commands)
    if (c.kind == kind) out.push_back(c);
  return out;
}

}  // namespace korva::front
