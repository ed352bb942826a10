// Small builders of boards and piece masks for the tests of the rules and of the scene parts
// that drive them.
#pragma once

#include <vector>

#include "game/rules/Grid.h"

namespace game::testing {

inline Grid MaskOf(int rows, int cols, const std::vector<CellXY>& cells) {
  Grid mask(rows, cols);
  for (const CellXY c : cells) mask(c.x, c.y) = 1;
  return mask;
}

// The cells of columns from to to, row by row.
inline std::vector<CellXY> Columns(int rows, int from, int to) {
  std::vector<CellXY> cells;
  for (int i = 0; i < rows; ++i)
    for (int j = from; j <= to; ++j) cells.push_back({i, j});
  return cells;
}

// The cells holding value, in row-major order.
inline std::vector<CellXY> CellsHolding(const Grid& grid, int value) {
  std::vector<CellXY> cells;
  for (int i = 0; i < grid.rows(); ++i)
    for (int j = 0; j < grid.cols(); ++j)
      if (grid(i, j) == value) cells.push_back({i, j});
  return cells;
}

}  // namespace game::testing
