#include "drawing.h"

namespace korva::front {

void ClearImage(Canvas& c) {
  c.brush.Color = clWhite;
  c.brush.Style = BrushStyle::bsSolid;
  c.Rectangle(0, 0, c.Width(), c.Height());
}

void Caption(Canvas& c, int x, int y, const std::string& text) {
  c.brush.Color = clWhite;
  c.brush.Style = BrushStyle::bsSolid;
  c.TextOut(x - 2 * static_cast<int>(text.size()), y, text);
}

}  // namespace korva::front
