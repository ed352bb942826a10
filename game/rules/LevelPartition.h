// The random cut of a board into connected pieces: one single-cell mask per cell in play, merged
// at random with smaller neighbours until the wanted count remains. Shared by both level scenes.
#pragma once

#include <string>
#include <vector>

#include "game/rules/Grid.h"
#include "game/rules/RandomSource.h"

namespace game {

class LevelPartition {
 public:
  LevelPartition() = delete;

  // Cells in play hold exactly 1 in spArr. Returns count masks (every cell in play its own mask
  // when count is not smaller than the cells in play); spArr is not changed.
  // The draws come from random, one per merge.
  static std::vector<Grid> splitDatas(const Grid& spArr, int count, RandomSource& random);

  static std::vector<CellXY> OneBlockNeighbor(const Grid& one, const Grid& oldArr);
  static std::vector<CellXY> OnePointNeighbor(const Grid& one, int i, int j, const Grid& oldArr);
  static bool PointISReady(const std::vector<CellXY>& list, CellXY point);
  static int FindBlockHasCount(CellXY neiPoint, const std::vector<Grid>& list);
  static int FindBlock(CellXY neiPoint, const std::vector<Grid>& list);
  static int OneBlockNearNeighbor(const Grid& one, const std::vector<CellXY>& list);
  // The first half (rounded up) of the candidates whose masks in list are smallest, in their order;
  // among equal sizes the earlier candidates go first.
  static std::vector<CellXY> KeepSmallestHalf(std::vector<CellXY> candidates, const std::vector<Grid>& list);
  static Grid CombineTwoBlock(const Grid& one, const Grid& two);
  static int getArrayOneCount(const Grid& arr);
  // A diagnostic dump of a grid, the lines to log: the rows between markers; none for a missing grid.
  static std::vector<std::string> printData(const Grid* ccc);

  // The piece count of a solo level for the stored level number (3 or 4 at first, up to 9 or 10).
  static int SoloPieceCount(int level, RandomSource& random);
};

}  // namespace game
