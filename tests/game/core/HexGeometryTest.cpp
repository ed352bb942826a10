/*
 * Checks the arithmetic that places hexagonal cells: columns stand 65.5 units apart, rows 76, and
 * odd columns hang half a row, 38 units, lower. The tests follow these numbers from board cells to
 * piece bounds, to cell positions around a piece's origin and to the pixel boxes cut from a
 * picture. A sweep over the whole board then ties the picture boxes back to the cell centres, so a
 * change made on one side alone shows up.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "game/core/GameHelper.h"
#include "tests/game/core/CoreTestKit.h"

namespace game {
namespace {

using engine::PixelRect;
using engine::Vec2;
using engine::Vec3;
using testing::MaskOf;

constexpr engine::Rect kBoard = testing::kBoardRect;  // 560 x 440

// The y axis points up. Cell (4, 7) of 5 x 8 lies at x = -231 + 7 * 65.5 = 227.5 and y = 169 - 4 *
// 76 - 38 = -173, the 38 because column 7 is odd.
TEST(HexGeometryTest, BoardCellCentres) {
  struct Case {
    int i, j, rows, cols;
    Vec3 centre;
  };
  for (const Case& c :
       {Case{0, 0, 5, 8, {-231, 169, 0}}, Case{0, 1, 5, 8, {-165.5f, 131, 0}}, Case{4, 7, 5, 8, {227.5f, -173, 0}},
        Case{2, 3, 5, 8, {-34.5f, -21, 0}}, Case{0, 0, 5, 7, {-198, 169, 0}}}) {
    EXPECT_EQ(GameHelper::BoardCellCenter(c.i, c.j, c.rows, c.cols), c.centre)
        << c.i << "," << c.j << " on " << c.rows << " x " << c.cols;
  }
}

TEST(HexGeometryTest, PieceSizes) {
  struct Case {
    std::vector<CellXY> cells;
    Vec2 size;
  };
  // Columns 2 to 5 give a width of 88 + 3 * 65.5 = 284.5, and rows 0 to 3 a height of 4 * 76 + 38
  // = 342. The extra 38 comes in only when even and odd columns are mixed.
  for (const Case& c :
       {Case{{{2, 3}}, {88, 76}}, Case{{{0, 0}, {1, 0}}, {88, 152}}, Case{{{0, 0}, {0, 1}}, {153.5f, 114}},
        Case{{{1, 1}, {1, 2}, {1, 3}}, {219, 114}}, Case{{{0, 2}, {3, 5}}, {284.5f, 342}}}) {
    const Vec2 size = GameHelper::GetBlockWidthHeight(MaskOf(5, 8, c.cells));
    EXPECT_FLOAT_EQ(size.x, c.size.x) << c.cells.size() << " cells from " << c.cells[0].x << "," << c.cells[0].y;
    EXPECT_FLOAT_EQ(size.y, c.size.y) << c.cells.size() << " cells from " << c.cells[0].x << "," << c.cells[0].y;
  }
  EXPECT_EQ(GameHelper::GetAllWidth({}), 0);
  EXPECT_FLOAT_EQ(GameHelper::GetAllWidth({MaskOf(5, 8, {{2, 3}}), MaskOf(5, 8, {{0, 0}, {0, 1}})}), 241.5f);
}

// The views of a piece keep the board's layout around the piece's own origin.
TEST(HexGeometryTest, CellsOfAPieceAreCentredOnItsOrigin) {
  const Grid column = MaskOf(5, 8, {{0, 0}, {1, 0}});
  EXPECT_EQ(GameHelper::PieceCellPosition(column, 0, 0), (Vec3{0, 38 - 2, 0}));
  EXPECT_EQ(GameHelper::PieceCellPosition(column, 1, 0), (Vec3{0, -38 - 2, 0}));
  const Grid oddColumn = MaskOf(5, 8, {{0, 1}, {1, 1}});  // its top row holds only a lower, odd column
  EXPECT_EQ(GameHelper::PieceCellPosition(oddColumn, 0, 1).y, 38 - 2);
  EXPECT_EQ(GameHelper::PieceCellPosition(oddColumn, 1, 1).y, -38 - 2);
  const Grid pair = MaskOf(5, 8, {{3, 4}, {3, 5}});
  // The two centres are 65.5 apart across and 38 down, so each sits half of that from the origin,
  // before a shift of -2 on both axes. The one-column pieces above are shifted in y only.
  EXPECT_EQ(GameHelper::PieceCellPosition(pair, 3, 4), (Vec3{-32.75f - 2, 19 - 2, 0}));
  EXPECT_EQ(GameHelper::PieceCellPosition(pair, 3, 5), (Vec3{32.75f - 2, -19 - 2, 0}));
}

TEST(HexGeometryTest, RowAndColumnRangesOfAMask) {
  const Grid mask = MaskOf(5, 8, {{1, 3}, {2, 1}, {2, 4}, {3, 2}});
  EXPECT_EQ(GameHelper::GetMinRow(mask), (std::array<int, 2>{1, 3}));
  EXPECT_EQ(GameHelper::GetMinCol(mask), (std::array<int, 2>{1, 4}));
  EXPECT_EQ(GameHelper::GetMinMaxRow(mask), (std::array<int, 4>{1, 3, 3, 2}));
  // With every cell in row 0 the last two values stay 0, 0 and do not name a filled column.
  EXPECT_EQ(GameHelper::GetMinMaxRow(MaskOf(5, 8, {{0, 2}, {0, 5}})), (std::array<int, 4>{0, 2, 0, 0}));
  const Grid empty(5, 8);
  // An empty mask leaves the minimum at the grid's size and the maximum at 0, so a minimum above
  // the maximum means nothing was found.
  EXPECT_EQ(GameHelper::GetMinRow(empty), (std::array<int, 2>{5, 0}));
  EXPECT_EQ(GameHelper::GetMinCol(empty), (std::array<int, 2>{8, 0}));
}

TEST(HexGeometryTest, CellImagesAreCutFromThePictureStretchedOverTheBoard) {
  struct Case {
    int texW, texH, i, j;
    PixelRect rect;  // y from the top of the picture
  };
  // Boxes step by 66 pixels per column at board size, so column 7 starts at 5 + 7 * 66 = 467. A
  // picture twice as large doubles the offsets and the box size alike.
  for (const Case& c : {Case{560, 440, 0, 0, {5, 13, 88, 76}}, Case{560, 440, 0, 1, {71, 51, 88, 76}},
                        Case{560, 440, 4, 7, {467, 355, 88, 76}}, Case{1120, 880, 0, 0, {10, 26, 176, 152}},
                        Case{1120, 880, 4, 7, {934, 710, 176, 152}}}) {
    const auto picture = engine::Texture::Solid(c.texW, c.texH, {});
    const engine::Sprite sprite = GameHelper::GetOneBlockSprite(kBoard, c.i, c.j, picture, 5, 8);
    EXPECT_EQ(sprite.rect(), c.rect) << c.texW << " x " << c.texH << ", cell " << c.i << "," << c.j;
    EXPECT_EQ(sprite.pivot(), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(sprite.texture(), picture);
  }
}

// Each image shows the picture under its board cell: its centre, taken back to board units, is the
// cell's centre but for the half-unit column drift the boxes do not follow.
TEST(HexGeometryTest, EveryCellImageLiesUnderItsCell) {
  const auto picture = engine::Texture::Solid(1120, 880, {});
  for (int i = 0; i < 5; ++i) {
    for (int j = 0; j < 8; ++j) {
      const PixelRect r = GameHelper::GetOneBlockSprite(kBoard, i, j, picture, 5, 8).rect();
      ASSERT_EQ(r.width, 176) << i << "," << j << " is clipped";
      ASSERT_EQ(r.height, 152) << i << "," << j << " is clipped";
      // Adding 88 or 76 goes from the box's corner to its centre, and halving turns picture pixels
      // into board units. Picture y runs downwards, hence the subtraction from the half height.
      const float x = (static_cast<float>(r.x) + 88) / 2 - kBoard.width / 2;
      const float y = kBoard.height / 2 - (static_cast<float>(r.y) + 76) / 2;
      const Vec3 centre = GameHelper::BoardCellCenter(i, j, 5, 8);
      EXPECT_FLOAT_EQ(x, centre.x + 0.5f * static_cast<float>(j)) << i << "," << j;
      EXPECT_FLOAT_EQ(y, centre.y) << i << "," << j;
    }
  }
}

TEST(HexGeometryTest, NoPictureOrNoBoardGivesAnEmptyImage) {
  EXPECT_FALSE(GameHelper::GetOneBlockSprite(kBoard, 0, 0, nullptr, 5, 8));
  // The capture starts after the null picture was tried, so the one line counted belongs to the
  // empty board rectangle.
  engine::Log::Capture log;
  EXPECT_FALSE(GameHelper::GetOneBlockSprite({}, 0, 0, engine::Texture::Solid(8, 8, {}), 5, 8));
  EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
}  // namespace game
