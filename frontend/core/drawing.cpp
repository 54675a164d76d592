/*
 * Paints the picture white and leaves the brush solid white.
 */
#include "drawing.h"

namespace korva::front {

void ClearImage(Canvas& c) {
  c.brush.Color = clWhite;
  c.brush.Style = BrushStyle::bsSolid;
  c.Rectangle(0, 0, c.Width(), c.Height());
}

}  // namespace korva::front
