// How a piece's cells land on the board. A piece is a cell list: entry 0 the absolute cell of its
// first cell in its own place, the others offsets from it. Odd columns sit half a cell lower, so a
// piece moved to a column of the other parity shifts its odd-offset columns by a row.
#pragma once

#include <vector>

#include "game/rules/Grid.h"

namespace game {

class PieceMapping {
 public:
  PieceMapping() = delete;

  // The cell list of a piece cut as mask: its cells holding 1, in row-major order.
  static std::vector<CellXY> CellList(const Grid& mask);
  // Where cell k lands when the first cell lies on anchor; anchor itself for k outside the list.
  static CellXY MapCell(const std::vector<CellXY>& points, CellXY anchor, int k);
  // Whether the first count cells, the first on anchor, all land on free cells of board (value 1).
  static bool FitsAt(const Grid& board, const std::vector<CellXY>& points, int count, CellXY anchor);
};

}  // namespace game
