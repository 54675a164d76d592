// Drawing helpers shared by every view.
#pragma once

#include <string>

#include "canvas.h"

namespace korva::front {

// Fills the whole picture white with a rectangle drawn with the current pen.
void ClearImage(Canvas& c);

}  // namespace korva::front
