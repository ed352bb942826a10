/*
 * Reads a piece out of its mask as a cell list, maps that list to any anchor, and tests the mapped
 * cells against a board. FitsAt goes through MapCell, so the test and the landing places agree.
 */
#include "game/rules/PieceMapping.h"

namespace game {
namespace {

// Offsets can be negative; the bit test still gives odd for -1, where n % 2 would give -1.
bool IsOdd(int n) { return (n & 1) != 0; }

}  // namespace

std::vector<CellXY> PieceMapping::CellList(const Grid& mask) {
  std::vector<CellXY> list;
  for (int i = 0; i < mask.rows(); ++i) {
    for (int j = 0; j < mask.cols(); ++j) {
      if (mask(i, j) != 1) continue;
      if (list.empty())
        list.push_back({i, j});
      else
        list.push_back({i - list[0].x, j - list[0].y});
    }
  }
  return list;
}

CellXY PieceMapping::MapCell(const std::vector<CellXY>& points, CellXY anchor, int k) {
  if (k <= 0 || static_cast<size_t>(k) >= points.size()) return anchor;
  const CellXY offset = points[static_cast<size_t>(k)];
  CellXY cell{anchor.x + offset.x, anchor.y + offset.y};
  // With home (0,0), offset (0,1) and anchor (2,3), the plain sum is (2,4); the shift makes it
  // (3,4), keeping the half cell drop.
  if (IsOdd(offset.y)) {
    const bool anchorOdd = IsOdd(anchor.y);
    const bool homeOdd = IsOdd(points[0].y);
    if (anchorOdd && !homeOdd) cell.x += 1;
    if (!anchorOdd && homeOdd) cell.x -= 1;
  }
  return cell;
}

bool PieceMapping::FitsAt(const Grid& board, const std::vector<CellXY>& points, int count, CellXY anchor) {
  if (!board.Contains(anchor.x, anchor.y) || board(anchor.x, anchor.y) != 1) return false;
  for (int k = 1; k < count; ++k) {
    const CellXY cell = MapCell(points, anchor, k);
    if (!board.Contains(cell.x, cell.y) || board(cell.x, cell.y) != 1) return false;
  }
  return true;
}

}  // namespace game
