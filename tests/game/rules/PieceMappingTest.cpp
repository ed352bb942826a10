/*
 * Checks how a piece is stored and laid on a board whose columns stagger. A mask becomes a list
 * with the first cell as an absolute position and the others as offsets from it; mapping turns
 * that list and an anchor into board cells, and the fit test asks whether those cells are free.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/rules/PieceMapping.h"

namespace game {
namespace {

// The first cell is (1, 3), so (2, 1) is stored as (1, -2) and (3, 4) as (2, 1). Column offsets
// can be negative because the first cell need not be the leftmost.
TEST(PieceMappingTest, TheCellListHoldsTheFirstCellAndTheOffsetsOfTheOthersInRowMajorOrder) {
  Grid mask(4, 6);
  for (const CellXY c : {CellXY{1, 3}, CellXY{2, 1}, CellXY{2, 2}, CellXY{3, 4}}) mask(c.x, c.y) = 1;
  mask(0, 0) = 2;  // only 1 is a cell of the piece
  EXPECT_EQ(PieceMapping::CellList(mask), (std::vector<CellXY>{{1, 3}, {1, -2}, {1, -1}, {2, 1}}));
  EXPECT_TRUE(PieceMapping::CellList(Grid(2, 2)).empty());
}

// A shift needs two things: the first cell and the anchor in columns of different parity, and an
// odd column offset. From (1, 4) to anchor (2, 3), offset (0, -1) gives (3, 2), while (0, 2) stays
// in row 2 at (2, 5).
TEST(PieceMappingTest, MappingShiftsOddOffsetColumnsByTheParityOfTheAnchor) {
  struct Case {
    CellXY first;  // the first cell's own place
    CellXY anchor;
    std::vector<CellXY> expected;
  };
  // Offsets from the first cell: (0, 1), (0, -1), (1, 0), (0, 2), (0, -3).
  const std::vector<CellXY> offsets{{0, 1}, {0, -1}, {1, 0}, {0, 2}, {0, -3}};
  const std::vector<Case> cases{
      {{1, 3}, {2, 5}, {{2, 5}, {2, 6}, {2, 4}, {3, 5}, {2, 7}, {2, 2}}},  // odd onto odd: no shift
      {{1, 4}, {2, 4}, {{2, 4}, {2, 5}, {2, 3}, {3, 4}, {2, 6}, {2, 1}}},  // even onto even: no shift
      {{1, 4}, {2, 3}, {{2, 3}, {3, 4}, {3, 2}, {3, 3}, {2, 5}, {3, 0}}},  // even onto odd: one row down
      {{1, 3}, {2, 4}, {{2, 4}, {1, 5}, {1, 3}, {3, 4}, {2, 6}, {1, 1}}},  // odd onto even: one row up
  };
  for (const Case& c : cases) {
    std::vector<CellXY> points{c.first};
    points.insert(points.end(), offsets.begin(), offsets.end());
    for (int k = 0; k < static_cast<int>(points.size()); ++k)
      EXPECT_EQ(PieceMapping::MapCell(points, c.anchor, k), c.expected[static_cast<size_t>(k)])
          << "first " << c.first.y << " anchor " << c.anchor.y << " cell " << k;
    // An index past the end gives the anchor, just as index 0 does.
    EXPECT_EQ(PieceMapping::MapCell(points, c.anchor, static_cast<int>(points.size())), c.anchor);
  }
}

TEST(PieceMappingTest, APieceFitsWhereItsFirstCellsAllLandOnFreeCellsInPlay) {
  const std::vector<CellXY> column{{0, 0}, {1, 0}, {2, 0}};
  struct Case {
    const char* name;
    CellXY anchor;
    int count;
    CellXY changed;  // set to value before the test
    int value;
    bool fits;
  };
  for (const Case& c : {
           Case{"free cells", {1, 2}, 3, {0, 0}, 1, true},
           Case{"last cell beyond the bottom edge", {2, 2}, 3, {0, 0}, 1, false},
           Case{"only the first two cells asked for", {2, 2}, 2, {0, 0}, 1, true},
           Case{"anchor off the board", {-1, 2}, 3, {0, 0}, 1, false},
           Case{"a covered cell", {1, 2}, 3, {2, 2}, 2, false},
           Case{"a cell out of play", {1, 2}, 3, {3, 2}, 0, false},
           Case{"a covered first cell", {1, 2}, 3, {1, 2}, 2, false},
       }) {
    // Each case starts from a free board and changes one cell; setting (0, 0) to 1 changes
    // nothing. A count of 2 ignores the third cell, which at anchor (2, 2) would be row 4, beyond
    // the edge.
    Grid board(4, 4, 1);
    board(c.changed.x, c.changed.y) = c.value;
    EXPECT_EQ(PieceMapping::FitsAt(board, column, c.count, c.anchor), c.fits) << c.name;
  }
}

}  // namespace
}  // namespace game
