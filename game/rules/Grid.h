// The board's value type: a rows x columns grid of 32-bit integers addressed [row, column],
// row 0 at the top, and the (row, column) cell position used by pieces and the rules.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace game {

// A cell position: x is the row, y the column.
struct CellXY {
  int x = 0;
  int y = 0;
  friend bool operator==(CellXY, CellXY) = default;
};

class Grid {
 public:
  Grid() = default;
  Grid(int rows, int cols, int32_t fill = 0)
      : rows_(rows), cols_(cols), cells_(static_cast<size_t>(rows) * static_cast<size_t>(cols), fill) {}

  int rows() const { return rows_; }
  int cols() const { return cols_; }
  bool empty() const { return cells_.empty(); }
  bool Contains(int row, int col) const { return row >= 0 && row < rows_ && col >= 0 && col < cols_; }
  int32_t& operator()(int row, int col) { return cells_[Index(row, col)]; }
  int32_t operator()(int row, int col) const { return cells_[Index(row, col)]; }
  friend bool operator==(const Grid&, const Grid&) = default;

 private:
  size_t Index(int row, int col) const {
    return static_cast<size_t>(row) * static_cast<size_t>(cols_) + static_cast<size_t>(col);
  }
  int rows_ = 0;
  int cols_ = 0;
  std::vector<int32_t> cells_;
};

}  // namespace game
