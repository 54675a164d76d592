// One error box for the messages of a check: each message verbatim, each
// followed by a line naming the field or grid cell and the text found there.
#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "../core/grid_text.h"
#include "../ui/controls.h"

namespace korva::app {

// cellName(row, col) names a grid cell ("tab Upstream face, grid row 3,
// column Slope").
QString messagesText(const std::vector<front::CheckMessage>& messages,
                     const std::function<QString(int row, int col)>& cellName);
void showMessages(ui::Services& services, const std::vector<front::CheckMessage>& messages,
                  const std::function<QString(int row, int col)>& cellName);

// The text of a grid, and a grid filled from one.
front::GridText gridText(const ui::StringGrid& grid, int cols = -1);
void fillGrid(ui::StringGrid& grid, const front::GridText& text, bool titles = false);
// A grid's column title on one line.
QString columnTitle(const ui::StringGrid& grid, int col);

}  // namespace korva::app
