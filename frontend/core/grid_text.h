// The text of a form's grid, as the checks see it: row 0 holds the column
// titles, rows 1 .. n-1 the data, top first.
#pragma once

#include <string>
#include <vector>

namespace korva::front {

struct GridText {
  std::vector<std::vector<std::string>> rows;
  GridText() = default;
  GridText(int cols, int rowCount) : rows(static_cast<size_t>(rowCount), std::vector<std::string>(cols)) {}
  int RowCount() const { return static_cast<int>(rows.size()); }
  int ColCount() const { return rows.empty() ? 0 : static_cast<int>(rows[0].size()); }
  std::string& at(int col, int row) { return rows[static_cast<size_t>(row)][static_cast<size_t>(col)]; }
  const std::string& at(int col, int row) const { return rows[static_cast<size_t>(row)][static_cast<size_t>(col)]; }
  bool operator==(const GridText&) const = default;
};

// One message of a check, with the cell it is about (row and column of the
// grid, -1 for a field outside a grid) and the text found there.
struct CheckMessage {
  std::string text;
  int row = -1, col = -1;
  std::string field;  // the field's name when it is not a grid cell
  std::string found;
};

}  // namespace korva::front
