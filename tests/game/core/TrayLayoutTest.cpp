// Which pieces share a tray row, and the gaps that spread a row over the tray.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/TrayLayout.h"

namespace game {
namespace {

using Rows = std::vector<std::vector<int>>;

TEST(TrayLayoutTest, RowsByPieceCountAndWidth) {
  struct Case {
    int pieces;
    float totalWidth;
    Rows expected;
  };
  const Case cases[] = {
      {3, 600, {{0, 1, 2}}},
      {7, 1400, {{0, 1, 2, 3, 4, 5, 6}}},         // half widths exactly fill the frame
      {7, 1401, {{6, 0, 1}, {2, 3, 4, 5}}},       // one unit too wide: two rows
      {4, 1600, {{3, 0}, {1, 2}}},                // few but wide pieces
      {8, 900, {{7, 6, 0, 1}, {2, 3, 4, 5}}},     // eight always take two rows
      {9, 900, {{8, 7, 0, 1}, {2, 3, 4, 5, 6}}},  //
      {10, 900, {{9, 8, 0, 1, 2}, {3, 4, 5, 6, 7}}},
  };
  for (const Case& c : cases) EXPECT_EQ(TrayLayout::Rows(c.pieces, c.totalWidth), c.expected) << c.pieces;
}

TEST(TrayLayoutTest, EveryPieceAppearsInExactlyOneRow) {
  for (int n = 1; n <= 12; ++n) {
    std::vector<int> seen(static_cast<size_t>(n), 0);
    for (const auto& row : TrayLayout::Rows(n, 2000))
      for (int k : row) ++seen.at(static_cast<size_t>(k));
    for (int k = 0; k < n; ++k) EXPECT_EQ(seen[static_cast<size_t>(k)], 1) << n << " pieces, piece " << k;
  }
}

TEST(TrayLayoutTest, GapsSplitTheFreeWidthEvenly) {
  // Three pieces of 200 full width: 300 at half size, 400 of the frame's 700 left over, four gaps.
  EXPECT_FLOAT_EQ(TrayLayout::Gap(3, 600), 100);
  const float g = TrayLayout::Gap(3, 600);
  EXPECT_FLOAT_EQ(4 * g + 600 / 2, TrayLayout::kInnerWidth);
}

TEST(TrayLayoutTest, RowsSitInTheTrayHalvesAndTallPiecesMoveInwardsToStayInside) {
  struct Case {
    int row, rowCount;
    float pieceHeight, expected;
  };
  // Tray 400 high: rows at +-100; a piece shows half its height and is centred 1 unit below its origin.
  const Case cases[] = {
      {0, 1, 418, 0},       // one row: the middle
      {0, 2, 152, 100},     // short pieces: the middle of each half
      {1, 2, 152, -100},    //
      {0, 2, 404, 100},     // exactly reaching the top edge
      {0, 2, 418, 96.5f},   // taller: down until its top edge meets the tray's
      {1, 2, 418, -94.5f},  // and up until its bottom edge does
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(TrayLayout::RowY(c.row, c.rowCount, 400, c.pieceHeight), c.expected)
        << "row " << c.row << " of " << c.rowCount << ", height " << c.pieceHeight;
}

}  // namespace
}  // namespace game
