// Drawing helpers shared by every view.
#pragma once

#include <string>

#include "canvas.h"

namespace korva::front {

// Fills the whole picture white with a rectangle drawn with the current pen.
void ClearImage(Canvas& c);

// A caption of n characters is centred by starting it 2n pixels left of x.
void Caption(Canvas& c, int x, int y, const std::string& text);

}  // namespace korva::front
