/*
 * Exercises a puzzle board that keeps three things in step: a grid of free, covered and
 * out-of-play cells, the list of booked placements, and a step count. A placement first has to
 * fit, then covers its cells, joins the list and adds a step; taking it back frees the cells and
 * drops the entry but leaves the steps. Solving and stars are read from those records and from a
 * piece count that can be set apart from the pieces added. Several tests share two equal halves of
 * 20 cells, which can swap places and so fill the board without solving it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/rules/BoardModel.h"
#include "game/rules/PieceMapping.h"
#include "tests/game/rules/RulesTestKit.h"

namespace game {
namespace {

using testing::CellsHolding;
using testing::Columns;
using testing::MaskOf;

// The 5 x 8 solo board cut into its left and right halves (pieces 0 and 1) and, for the tests
// that want a third piece, nothing else: the halves fill it.
BoardModel Halves() {
  return BoardModel(Grid(5, 8, 1), {MaskOf(5, 8, Columns(5, 0, 3)), MaskOf(5, 8, Columns(5, 4, 7))});
}

// Row by row 2 + 7 + 7 + 7 + 3 = 26 cells are in play, which leaves 35 - 26 = 9 out of play.
// Without the flag the shape is a full grid of ones.
TEST(BoardModelTest, TheTutorialShapeLeavesTwentySixCellsInPlay) {
  const Grid board = BoardModel::Shape(5, 7, true);
  const std::vector<std::vector<int>> inPlay{
      {1, 5}, {0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 4, 5, 6}, {2, 3, 4}};
  for (int i = 0; i < 5; ++i) {
    std::vector<int> row;
    for (int j = 0; j < 7; ++j)
      if (board(i, j) == BoardModel::kFree) row.push_back(j);
    EXPECT_EQ(row, inPlay[static_cast<size_t>(i)]) << "row " << i;
  }
  EXPECT_EQ(CellsHolding(board, BoardModel::kOut).size(), 9u);
  EXPECT_EQ(BoardModel::Shape(5, 8, false), Grid(5, 8, 1));
}

TEST(BoardModelTest, PiecesComeFromTheMasksInTheirOrder) {
  const BoardModel board = Halves();
  EXPECT_EQ(board.PieceCount(), 2);
  EXPECT_EQ(board.AddedPieces(), 2);
  EXPECT_EQ(board.PieceCells(1), PieceMapping::CellList(MaskOf(5, 8, Columns(5, 4, 7))));
  // A piece's own place is the first cell of its mask in row-major order, here the top of column
  // 4. An index with no piece gives (-1, -1), or an empty list for its cells, so callers may ask
  // without checking first.
  EXPECT_EQ(board.OwnPlace(1), (CellXY{0, 4}));
  EXPECT_EQ(board.OwnPlace(2), (CellXY{-1, -1}));
  EXPECT_TRUE(board.PieceCells(-1).empty());
}

// The piece belongs at (0, 0), an even column, and is laid at (2, 3), an odd one. Its offset (1,
// 0) lands on (3, 3), while (1, 1) has an odd column part and drops one row more, to (4, 4)
// instead of (3, 4).
TEST(BoardModelTest, PlacingCoversTheMappedCellsAndCountsAStep) {
  BoardModel board(Grid(5, 8, 1));
  const int piece = board.AddPiece(PieceMapping::CellList(MaskOf(5, 8, {{0, 0}, {1, 0}, {1, 1}})));
  ASSERT_TRUE(board.Place(piece, {2, 3}));  // an odd column: the odd offset shifts a row down
  EXPECT_EQ(CellsHolding(board.cells(), BoardModel::kCovered), (std::vector<CellXY>{{2, 3}, {3, 3}, {4, 4}}));
  EXPECT_EQ(board.placements(), (std::vector<BoardModel::Placement>{{piece, {2, 3}}}));
  EXPECT_EQ(board.AnchorOf(piece), (CellXY{2, 3}));
  EXPECT_EQ(board.Steps(), 1);
  EXPECT_FALSE(board.InOwnPlace(piece));
}

// Place and LayBack must check everything before they touch the board, so a refusal leaves cells,
// placements and steps as they were. Fits answers for the shape alone: piece 0 would fit in the
// free right half, yet both calls refuse it because it is already placed.
TEST(BoardModelTest, APlacementThatDoesNotFitChangesNothing) {
  BoardModel board = Halves();
  ASSERT_TRUE(board.Place(0, {0, 0}));
  const BoardModel before = board;
  struct Case {
    const char* name;
    int piece;
    CellXY anchor;
    bool fits;  // the shape alone
  };
  for (const Case& c : {Case{"onto covered cells", 1, {0, 2}, false}, Case{"beyond the edge", 1, {1, 4}, false},
                        Case{"off the board", 1, {-1, 4}, false}, Case{"a piece placed already", 0, {0, 4}, true},
                        Case{"no such piece", 2, {0, 4}, false}}) {
    EXPECT_EQ(board.Fits(c.piece, c.anchor), c.fits) << c.name;
    EXPECT_FALSE(board.Place(c.piece, c.anchor)) << c.name;
    EXPECT_FALSE(board.LayBack(c.piece, c.anchor)) << c.name;
    EXPECT_EQ(board.cells(), before.cells()) << c.name;
    EXPECT_EQ(board.placements(), before.placements()) << c.name;
    EXPECT_EQ(board.Steps(), 1) << c.name;
  }
  BoardModel cutOut(BoardModel::Shape(5, 7, true));
  // This list is already in stored form, the first cell followed by an offset, so the piece is (0,
  // 1) and the cell below it. At (0, 2) the first cell is out of play; at (0, 1) both cells are
  // free.
  const int piece = cutOut.AddPiece({{0, 1}, {1, 0}});
  EXPECT_FALSE(cutOut.Fits(piece, {0, 2})) << "a cell out of play";
  EXPECT_TRUE(cutOut.Fits(piece, {0, 1}));
}

// Mark changes only the grid and checks no fit, so it must skip cells that fall off the board or
// are out of play. Freeing may not turn an out-of-play cell into a free one either: (3, 3) keeps
// its value through both calls.
TEST(BoardModelTest, MarkingCoversAndFreesOnlyCellsOnTheBoardAndInPlay) {
  Grid cells(5, 8, 1);
  cells(3, 3) = BoardModel::kOut;
  BoardModel board(cells);
  const int piece = board.AddPiece(PieceMapping::CellList(MaskOf(5, 8, {{0, 0}, {1, 0}, {1, 1}})));
  board.Mark(piece, {4, 7}, true);  // two cells beyond the bottom edge
  EXPECT_EQ(CellsHolding(board.cells(), BoardModel::kCovered), (std::vector<CellXY>{{4, 7}}));
  board.Mark(piece, {2, 3}, true);
  EXPECT_EQ(CellsHolding(board.cells(), BoardModel::kCovered), (std::vector<CellXY>{{2, 3}, {4, 4}, {4, 7}}));
  EXPECT_EQ(board.cells()(3, 3), BoardModel::kOut);
  board.Mark(piece, {2, 3}, false);
  // Only the cells under this anchor are freed; (4, 7), covered by the earlier call for the same
  // piece, stays covered.
  EXPECT_EQ(CellsHolding(board.cells(), BoardModel::kCovered), (std::vector<CellXY>{{4, 7}}));
  EXPECT_EQ(board.cells()(3, 3), BoardModel::kOut);
  EXPECT_TRUE(board.placements().empty()) << "marking books nothing";
}

TEST(BoardModelTest, UndoTakesBackTheLatestPlacementFirstAndLowersNoCount) {
  BoardModel board = Halves();
  EXPECT_FALSE(board.Undo()) << "nothing placed";
  ASSERT_TRUE(board.Place(0, {0, 0}));
  ASSERT_TRUE(board.Place(1, {0, 4}));
  EXPECT_EQ(board.Undo(), (BoardModel::Placement{1, {0, 4}}));
  EXPECT_EQ(CellsHolding(board.cells(), BoardModel::kCovered), Columns(5, 0, 3));
  EXPECT_EQ(board.placements(), (std::vector<BoardModel::Placement>{{0, {0, 0}}}));
  // Two placements were made and one undone, and the count is still 2, so each retry costs a step.
  EXPECT_EQ(board.Steps(), 2);
  ASSERT_TRUE(board.Place(1, {0, 4}));
  EXPECT_EQ(board.Steps(), 3) << "placing again is one more step";

  // TakeBack picks by piece, not by age: piece 0 was placed before piece 1 and goes first. A
  // second call finds no entry and returns false.
  EXPECT_TRUE(board.TakeBack(0)) << "a piece anywhere in the order";
  EXPECT_FALSE(board.TakeBack(0));
  EXPECT_EQ(board.placements(), (std::vector<BoardModel::Placement>{{1, {0, 4}}}));
  EXPECT_EQ(CellsHolding(board.cells(), BoardModel::kCovered), Columns(5, 4, 7));
}

TEST(BoardModelTest, OnlyEveryPieceInItsOwnPlaceSolvesTheBoard) {
  BoardModel board = Halves();
  // With nothing placed the condition holds vacuously, so IsSolved must also compare the number of
  // placements with the piece count.
  EXPECT_TRUE(board.AllInOwnPlace()) << "nothing placed";
  EXPECT_FALSE(board.IsSolved());
  ASSERT_TRUE(board.Place(0, {0, 4}));  // the halves have one shape: each fits in the other's place
  ASSERT_TRUE(board.Place(1, {0, 0}));
  EXPECT_EQ(CellsHolding(board.cells(), BoardModel::kCovered).size(), 40u);
  EXPECT_FALSE(board.IsSolved());
  EXPECT_FALSE(board.AllInOwnPlace());
  EXPECT_EQ(board.InOwnPlaceCount(), 0);

  // The two undone placements still count, so the two that follow bring the steps to 4.
  board.Undo();
  board.Undo();
  ASSERT_TRUE(board.Place(0, {0, 0}));
  EXPECT_EQ(board.InOwnPlaceCount(), 1);
  EXPECT_FALSE(board.IsSolved()) << "a piece is still in the tray";
  ASSERT_TRUE(board.Place(1, {0, 4}));
  EXPECT_TRUE(board.IsSolved());
  EXPECT_EQ(board.InOwnPlaceCount(), 2);
  EXPECT_EQ(board.Stars(), 2) << "four steps for two pieces";

  board.SetPieceCount(3);
  EXPECT_FALSE(board.IsSolved()) << "the level's own count of pieces decides";
  board.SetPieceCount(0);
  EXPECT_FALSE(board.IsSolved()) << "a level of no pieces is never solved";
}

TEST(BoardModelTest, StarsFollowTheExtraPlacements) {
  struct Case {
    int pieces, steps, stars;
  };
  for (const Case c : {Case{4, 4, 3}, Case{4, 5, 2}, Case{4, 7, 2}, Case{4, 8, 1}, Case{10, 20, 1}}) {
    // No grid or piece is needed, since the stars follow from the piece count and the steps. With
    // four pieces, 0 extra steps give three stars, 1 to 3 extra give two, and 4 extra give one.
    BoardModel board;
    board.SetPieceCount(c.pieces);
    board.SetSteps(c.steps);
    EXPECT_EQ(board.Stars(), c.stars) << c.pieces << " pieces, " << c.steps << " steps";
  }
}

TEST(BoardModelTest, LayingBackBooksThePlacementWithoutAStep) {
  BoardModel board = Halves();
  ASSERT_TRUE(board.LayBack(1, {0, 4}));
  EXPECT_EQ(board.Steps(), 0);
  EXPECT_TRUE(board.InOwnPlace(1));
  EXPECT_EQ(CellsHolding(board.cells(), BoardModel::kCovered), Columns(5, 4, 7));
}

TEST(BoardModelTest, WithOwnPlaceOnlyAPieceFitsNowhereElse) {
  BoardModel board = Halves();
  board.SetOwnPlaceOnly(true);
  // The anchor is free and the shape matches, so the flag alone makes Fits refuse, and Place
  // refuses along with it.
  EXPECT_FALSE(board.Fits(0, {0, 4}));
  EXPECT_FALSE(board.Place(0, {0, 4}));
  EXPECT_TRUE(board.Place(0, {0, 0}));
}

}  // namespace
}  // namespace game
