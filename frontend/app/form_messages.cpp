/*
 * Turns the messages of a check into the text of one error box, and copies text between string
 * grids and front::GridText with the same row and column numbers.
 */
#include "form_messages.h"

namespace korva::app {

using ui::qs;

QString messagesText(const std::vector<front::CheckMessage>& messages,
                     const std::function<QString(int row, int col)>& cellName) {
  QStringList lines;
  for (const auto& m : messages) {
    lines << qs(m.text);
    QString where;
    // A negative row marks a message about a field alone. For a row of 0 or more the caller names
    // the cell, with the field put in front if there is one.
    if (!m.field.empty() && m.row < 0) {
      where = qs(m.field);
    } else if (m.row >= 0 && cellName) {
      where = cellName(m.row, m.col);
      if (!m.field.empty()) where = qs(m.field) + ", " + where;
    }
    if (!where.isEmpty()) lines << "    (" + where + ": \"" + qs(m.found) + "\")";
  }
  return lines.join("\n");
}

void showMessages(ui::Services& services, const std::vector<front::CheckMessage>& messages,
                  const std::function<QString(int row, int col)>& cellName) {
  if (!messages.empty()) services.ErrorMessage(messagesText(messages, cellName));
}

front::GridText gridText(const ui::StringGrid& grid, int cols) {
  if (cols < 0) cols = grid.ColCount();
  front::GridText g(cols, grid.RowCount());
  for (int r = 0; r < grid.RowCount(); ++r)
    for (int c = 0; c < cols; ++c) g.at(c, r) = grid.Cell(c, r).toStdString();
  return g;
}

void fillGrid(ui::StringGrid& grid, const front::GridText& text, bool titles) {
  grid.SetRowCount(text.RowCount());
  // Without titles, row 0 keeps its text. Columns that either side lacks are skipped.
  for (int r = titles ? 0 : 1; r < text.RowCount(); ++r)
    for (int c = 0; c < text.ColCount() && c < grid.ColCount(); ++c) grid.SetCell(c, r, qs(text.at(c, r)));
}

QString columnTitle(const ui::StringGrid& grid, int col) {
  return grid.Cell(col, 0).replace('\n', ' ').replace('\r', ' ').simplified();
}

}  // namespace korva::app
