/*
 * Checks how a board is cut into connected pieces: every cell in play starts as its own mask, and
 * masks merge with neighbours until the wanted count is left. One merge collects the cells around
 * a growing mask, drops those held by larger masks, takes the nearest one left and joins the mask
 * that holds it. The two old masks leave the list and their union goes to its end, so list order
 * decides which masks may grow next. The early tests pin these steps one at a time, and the later
 * ones run the whole split over many seeds.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <queue>
#include <set>
#include <string>
#include <vector>

#include "game/rules/LevelPartition.h"
#include "game/rules/SeededRandom.h"

namespace game {
namespace {

// Every test draws from a seeded generator.
class LevelPartitionTest : public ::testing::Test {
 protected:
  // Replaces the generator, so the draws after it depend on the seed alone and not on earlier use
  // in the same test.
  void Seed(uint64_t seed) { random = SeededRandom(seed); }
  SeededRandom random{1};
};

// Each character is one cell value. The width comes from the first row, so there must be at least
// one row and the others must be as long.
Grid Board(const std::vector<std::string>& rows) {
  Grid grid(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()));
  for (int i = 0; i < grid.rows(); ++i)
    for (int j = 0; j < grid.cols(); ++j) grid(i, j) = rows[static_cast<size_t>(i)][static_cast<size_t>(j)] - '0';
  return grid;
}

Grid Mask(int rows, int cols, const std::vector<CellXY>& cells) {
  Grid mask(rows, cols);
  for (const CellXY c : cells) mask(c.x, c.y) = 1;
  return mask;
}

// Takes any non-zero value as a cell, in row-major order, while EdgeConnected walks only over
// ones.
std::vector<CellXY> CellsOf(const Grid& mask) {
  std::vector<CellXY> cells;
  for (int i = 0; i < mask.rows(); ++i)
    for (int j = 0; j < mask.cols(); ++j)
      if (mask(i, j) != 0) cells.push_back({i, j});
  return cells;
}

// Connected through up, down, left and right steps.
bool EdgeConnected(const Grid& mask) {
  // A flood fill from the first cell. The mask is connected when the fill reaches as many cells as
  // the mask holds; an empty mask counts as not connected, so an empty piece fails the partition
  // check.
  const std::vector<CellXY> cells = CellsOf(mask);
  if (cells.empty()) return false;
  std::set<std::pair<int, int>> seen{{cells[0].x, cells[0].y}};
  std::queue<CellXY> open;
  open.push(cells[0]);
  while (!open.empty()) {
    const CellXY c = open.front();
    open.pop();
    // The insert reports whether the cell is new, so each cell enters the queue once and the loop
    // ends.
    for (const CellXY n : {CellXY{c.x - 1, c.y}, CellXY{c.x + 1, c.y}, CellXY{c.x, c.y - 1}, CellXY{c.x, c.y + 1}})
      if (mask.Contains(n.x, n.y) && mask(n.x, n.y) == 1 && seen.insert({n.x, n.y}).second) open.push(n);
  }
  return seen.size() == cells.size();
}

// Every mask holds only 0 and 1, is connected, and the masks together hold each cell in play once
// and no other cell.
void ExpectPartitionOf(const Grid& board, const std::vector<Grid>& masks) {
  // Sums the masks cell by cell: 2 would mean two pieces overlap, and 0 on a cell in play would
  // mean a gap.
  Grid cover(board.rows(), board.cols());
  for (const Grid& mask : masks) {
    // The sizes are asserted before any cell is read, because the loops use one pair of indices
    // for both grids. A failed ASSERT leaves this helper only, and the calling test goes on.
    ASSERT_EQ(mask.rows(), board.rows());
    ASSERT_EQ(mask.cols(), board.cols());
    EXPECT_TRUE(EdgeConnected(mask));
    for (int i = 0; i < mask.rows(); ++i) {
      for (int j = 0; j < mask.cols(); ++j) {
        ASSERT_TRUE(mask(i, j) == 0 || mask(i, j) == 1) << "cell " << i << "," << j;
        cover(i, j) += mask(i, j);
      }
    }
  }
  for (int i = 0; i < board.rows(); ++i)
    for (int j = 0; j < board.cols(); ++j) EXPECT_EQ(cover(i, j), board(i, j) == 1 ? 1 : 0) << "cell " << i << "," << j;
}

// Cells of the mask are visited row-major, and around each the order is up, down, left, right. So
// (1, 2) gives (0, 2), (2, 2), (1, 1), and then (1, 3) gives (0, 3), (2, 3), (1, 4). The order
// matters because later steps break ties by position.
TEST_F(LevelPartitionTest, CandidatesComeInOrderOfFirstDiscoveryAroundTheMask) {
  const Grid board(5, 8, 1);
  const std::vector<CellXY> expected{{0, 2}, {2, 2}, {1, 1}, {0, 3}, {2, 3}, {1, 4}};
  EXPECT_EQ(LevelPartition::OneBlockNeighbor(Mask(5, 8, {{1, 2}, {1, 3}}), board), expected);
}

TEST_F(LevelPartitionTest, CandidatesStayInsideTheBoardAndOnCellsInPlay) {
  const Grid board = Board({"0112", "1111"});  // 2 is not in play either
  EXPECT_EQ(LevelPartition::OnePointNeighbor(Mask(2, 4, {{0, 1}}), 0, 1, board),
            (std::vector<CellXY>{{1, 1}, {0, 2}}));  // (0, 0) is cut out, row -1 is off the board
  EXPECT_EQ(LevelPartition::OneBlockNeighbor(Mask(2, 4, {{0, 2}, {1, 2}}), board),
            (std::vector<CellXY>{{0, 1}, {1, 1}, {1, 3}}));
}

// The candidates (0, 2), (1, 1) and (1, 4) lie in masks of one cell, so they are the three of six
// that stay. The last two checks follow the rest of a merge: all three are one step from the mask,
// the tie goes to index 0, and that cell belongs to entry 1 of the list.
TEST_F(LevelPartitionTest, PruningKeepsTheCandidatesOfTheSmallestMasks) {
  // Candidates of the mask (1, 2)-(1, 3) held by masks of sizes 1, 3, 1, 2, 3, 1.
  const int R = 5, C = 8;
  const std::vector<Grid> list{
      Mask(R, C, {{1, 2}, {1, 3}}), Mask(R, C, {{0, 2}}),         Mask(R, C, {{2, 2}, {3, 2}, {4, 2}}),
      Mask(R, C, {{1, 1}}),         Mask(R, C, {{0, 3}, {0, 4}}), Mask(R, C, {{2, 3}, {3, 3}, {4, 3}}),
      Mask(R, C, {{1, 4}})};
  const std::vector<CellXY> candidates = LevelPartition::OneBlockNeighbor(list[0], Grid(R, C, 1));
  const std::vector<CellXY> kept = LevelPartition::KeepSmallestHalf(candidates, list);
  EXPECT_EQ(kept, (std::vector<CellXY>{{0, 2}, {1, 1}, {1, 4}}));
  EXPECT_EQ(LevelPartition::OneBlockNearNeighbor(list[0], kept), 0);
  EXPECT_EQ(LevelPartition::FindBlock(kept[0], list), 1);
}

// Of five candidates 5 / 2 = 2 are dropped and three stay, so an odd count rounds in favour of
// keeping. A lone candidate is therefore never pruned away.
TEST_F(LevelPartitionTest, AmongEqualSizesTheEarliestCandidatesArePrunedFirst) {
  const std::vector<CellXY> candidates{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}};
  const std::vector<Grid> singles{Mask(1, 5, {{0, 0}}), Mask(1, 5, {{0, 1}}), Mask(1, 5, {{0, 2}}),
                                  Mask(1, 5, {{0, 3}}), Mask(1, 5, {{0, 4}})};
  EXPECT_EQ(LevelPartition::KeepSmallestHalf(candidates, singles), (std::vector<CellXY>{{0, 2}, {0, 3}, {0, 4}}));
}

TEST_F(LevelPartitionTest, TheNearestCandidateWinsAndTheEarlierOneOnATie) {
  const Grid one = Mask(5, 8, {{2, 2}});
  // (2, 3) and (1, 2) are both one step from (2, 2), and the lower index wins. With no candidates
  // the result is -1, which must not be used as an index.
  EXPECT_EQ(LevelPartition::OneBlockNearNeighbor(one, {{0, 7}, {2, 3}, {1, 2}}), 1);
  EXPECT_EQ(LevelPartition::OneBlockNearNeighbor(one, {}), -1);
}

// A cell that no mask holds gives index -1 and size 0. (5, 5) lies outside the 2 x 3 masks and has
// to give the same answer without a read beyond the grid.
TEST_F(LevelPartitionTest, LookupsFindTheFirstMaskHoldingTheCell) {
  const std::vector<Grid> list{Mask(2, 3, {{0, 0}}), Mask(2, 3, {{0, 1}, {0, 2}, {1, 2}}), Mask(2, 3, {{1, 0}})};
  struct Case {
    CellXY cell;
    int index;
    int size;
  };
  for (const Case& c :
       {Case{{0, 0}, 0, 1}, Case{{1, 2}, 1, 3}, Case{{1, 0}, 2, 1}, Case{{1, 1}, -1, 0}, Case{{5, 5}, -1, 0}}) {
    EXPECT_EQ(LevelPartition::FindBlock(c.cell, list), c.index) << c.cell.x << "," << c.cell.y;
    EXPECT_EQ(LevelPartition::FindBlockHasCount(c.cell, list), c.size) << c.cell.x << "," << c.cell.y;
  }
  // A plain membership test on both coordinates; swapping row and column gives another cell.
  EXPECT_TRUE(LevelPartition::PointISReady({{1, 2}, {3, 4}}, {3, 4}));
  EXPECT_FALSE(LevelPartition::PointISReady({{1, 2}, {3, 4}}, {4, 3}));
}

TEST_F(LevelPartitionTest, CombiningMakesANewUnionAndLeavesBothMasks) {
  const Grid one = Mask(2, 3, {{0, 0}, {0, 1}});
  const Grid two = Mask(2, 3, {{1, 1}});
  const Grid oneBefore = one, twoBefore = two;
  EXPECT_EQ(LevelPartition::CombineTwoBlock(one, two), Mask(2, 3, {{0, 0}, {0, 1}, {1, 1}}));
  EXPECT_EQ(one, oneBefore);
  EXPECT_EQ(two, twoBefore);
}

// Counts values above zero, so the twos count here although they are not in play: 1, 2, 1, 2, 1
// make five. It equals the number of cells in play only on grids of zeros and ones.
TEST_F(LevelPartitionTest, CountsEveryPositiveCell) {
  EXPECT_EQ(LevelPartition::getArrayOneCount(Board({"0120", "1021"})), 5);
  Grid negative(1, 2);
  negative(0, 0) = -1;
  EXPECT_EQ(LevelPartition::getArrayOneCount(negative), 0);
}

TEST_F(LevelPartitionTest, TheFullBoardSplitsIntoExactlyTheWantedConnectedPieces) {
  const Grid board(5, 8, 1);
  // The full board is connected, so some neighbour is there to merge with until the count is
  // reached. Each merge removes one mask: 40 single cells need 37 merges to leave three.
  for (const int count : {3, 4, 7, 10}) {
    for (uint64_t seed = 1; seed <= 40; ++seed) {
      SCOPED_TRACE("count " + std::to_string(count) + ", seed " + std::to_string(seed));
      Seed(seed);
      const std::vector<Grid> masks = LevelPartition::splitDatas(board, count, random);
      EXPECT_EQ(static_cast<int>(masks.size()), count);
      ExpectPartitionOf(board, masks);
      EXPECT_EQ(board, Grid(5, 8, 1)) << "the input grid is not changed";
    }
  }
}

TEST_F(LevelPartitionTest, TheTutorialBoardSplitsIntoTwoPiecesLeavingTheCutOutCellsOut) {
  const Grid board = Board({"0100010", "1111111", "1111111", "1111111", "0011100"});
  // Guards the board literal itself: the 26 is what the sizes of the two pieces must add up to
  // below.
  ASSERT_EQ(LevelPartition::getArrayOneCount(board), 26);
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Seed(seed);
    const std::vector<Grid> masks = LevelPartition::splitDatas(board, 2, random);
    ASSERT_EQ(masks.size(), 2u);
    EXPECT_EQ(LevelPartition::getArrayOneCount(masks[0]) + LevelPartition::getArrayOneCount(masks[1]), 26);
    ExpectPartitionOf(board, masks);
  }
}

TEST_F(LevelPartitionTest, DifferentDrawsGiveDifferentCuts) {
  std::set<std::vector<int32_t>> cuts;
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    Seed(seed);
    std::vector<int32_t> signature;
    // Lists the cells mask by mask, each numbered row * 8 + column, so both the shapes and the
    // order of the masks enter the signature.
    for (const Grid& mask : LevelPartition::splitDatas(Grid(5, 8, 1), 5, random))
      for (const CellXY c : CellsOf(mask)) signature.push_back(c.x * 8 + c.y);
    cuts.insert(signature);
  }
  EXPECT_GT(cuts.size(), 5u);
}

// With four cells in play a count of 4 or more leaves nothing to merge, so the masks stay as first
// laid out and the generator has no influence.
TEST_F(LevelPartitionTest, EnoughPiecesLeaveEveryCellItsOwnPieceInRowMajorOrder) {
  const Grid board = Board({"011", "110"});
  const std::vector<CellXY> cells{{0, 1}, {0, 2}, {1, 0}, {1, 1}};
  for (const int count : {4, 5, 100}) {
    const std::vector<Grid> masks = LevelPartition::splitDatas(board, count, random);
    ASSERT_EQ(masks.size(), cells.size()) << "count " << count;
    for (size_t k = 0; k < cells.size(); ++k) EXPECT_EQ(masks[k], Mask(2, 3, {cells[k]})) << "count " << count;
  }
}

// On a row of cells the growing mask is told by the result: a single cell merges with its only
// neighbour or, between two singles, with the later one (the earlier is pruned on the tie).
TEST_F(LevelPartitionTest, TheLastThreeEntriesNeverGrow) {
  // Five singles and a count of 4 allow exactly one merge, and 5 - 3 = 2 entries may grow. The
  // last three can still be absorbed, as cell (0, 2) is when entry 1 grows.
  const Grid row = Board({"11111"});
  const auto single = [](int j) { return Mask(1, 5, {{0, j}}); };
  const auto pair = [](int j) { return Mask(1, 5, {{0, j}, {0, j + 1}}); };
  // Entry 0 grows into (0, 1); entry 1 grows into (0, 2), which is one of the last three.
  const std::vector<Grid> fromFirst{single(2), single(3), single(4), pair(0)};
  const std::vector<Grid> fromSecond{single(0), single(3), single(4), pair(1)};
  int first = 0, second = 0;
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    Seed(seed);
    const std::vector<Grid> masks = LevelPartition::splitDatas(row, 4, random);
    if (masks == fromFirst)
      ++first;
    else if (masks == fromSecond)
      ++second;
    else
      ADD_FAILURE() << "seed " << seed << ": a mask among the last three grew";
  }
  // Both outcomes must turn up, otherwise a split that always grew entry 0 would pass as well.
  EXPECT_GT(first, 0);
  EXPECT_GT(second, 0);
}

TEST_F(LevelPartitionTest, WithThreeMasksLeftTheFirstAlwaysGrows) {
  // Three singles in a row, count 2: only entry 0 may grow, and its one candidate needs no pruning.
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    // Entry 0 takes (0, 1) and the union goes behind the untouched (0, 2). Had the middle cell
    // grown, it would have joined (0, 2) instead.
    Seed(seed);
    EXPECT_EQ(LevelPartition::splitDatas(Board({"111"}), 2, random),
              (std::vector<Grid>{Mask(1, 3, {{0, 2}}), Mask(1, 3, {{0, 0}, {0, 1}})}));
  }
}

// Column 2 is out of play, so no mask can span the two 2 x 2 blocks and a count of 1 is out of
// reach. The split must end once the growing mask has no candidates. Two is only a lower bound,
// since that can happen while the other block is still in several pieces.
TEST_F(LevelPartitionTest, ABoardInSeparatePartsStopsMergingWhenAPieceTouchesNothing) {
  const Grid board = Board({"11011", "11011"});
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Seed(seed);
    const std::vector<Grid> masks = LevelPartition::splitDatas(board, 1, random);
    EXPECT_GE(masks.size(), 2u);
    ExpectPartitionOf(board, masks);
  }
  EXPECT_TRUE(LevelPartition::splitDatas(Grid(3, 3, 0), 2, random).empty());
  // Even a count of 0 leaves one mask, because the last one covers the whole board and has no
  // neighbour.
  EXPECT_EQ(LevelPartition::splitDatas(Grid(2, 2, 1), 0, random), std::vector<Grid>{Grid(2, 2, 1)});
}

TEST_F(LevelPartitionTest, SoloPieceCountsGrowWithTheLevel) {
  struct Case {
    int level;
    int low;
  };
  // A stored level of 0 or below (never written by the game) plays like the first levels.
  for (const Case c : {Case{1, 3}, Case{19, 3}, Case{20, 4}, Case{39, 4}, Case{40, 5}, Case{80, 7}, Case{119, 8},
                       Case{120, 9}, Case{5000, 9}, Case{0, 3}, Case{-41, 3}, Case{-60, 3}, Case{-100000, 3},
                       Case{std::numeric_limits<int>::min(), 3}, Case{std::numeric_limits<int>::max(), 9}}) {
    std::set<int> seen;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
      Seed(seed);
      seen.insert(LevelPartition::SoloPieceCount(c.level, random));
    }
    // Thirty seeds must show both the low count and the one above it, and no third value.
    EXPECT_EQ(seen, (std::set<int>{c.low, c.low + 1})) << "level " << c.level;
  }
}

TEST_F(LevelPartitionTest, PrintDataDumpsTheRowsBetweenMarkers) {
  // A null grid gives no lines at all, not even the markers.
  EXPECT_TRUE(LevelPartition::printData(nullptr).empty());
  const Grid grid = Board({"102", "011"});
  EXPECT_EQ(LevelPartition::printData(&grid),
            (std::vector<std::string>{"---------------", "1,0,2", "0,1,1", "+++++++++++++++"}));
}

}  // namespace
}  // namespace game
