// A piece's composed picture: each cell shows its own part of the picture inside its hexagon,
// a dark outline runs around the shape, and beyond it the picture is clear.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"
#include "engine/ui/PolygonImage.h"
#include "game/core/PieceArt.h"

namespace game {
namespace {

using engine::Pixel;
using engine::Vec2;

class PieceArtTest : public ::testing::Test {
 protected:
  // A hexagon of the board's cells (88 x 76 units) showing a picture of one colour.
  PieceCell Cell(Vec2 at, Pixel colour) {
    engine::GameObject* object = engine::GameObject::Create("cell");
    object->SetSize({22, 19});
    auto* image = object->AddComponent<engine::PolygonImage>();
    image->SetSprite(engine::Sprite::Full(engine::Texture::Solid(8, 8, colour)));
    return {image, at, 4};
  }
  // The composed pixel at a point in the piece's units (density 1: a pixel a unit).
  static Pixel At(const engine::Texture& picture, engine::Rect bounds, Vec2 p) {
    return picture.PixelAt(static_cast<int>(p.x - bounds.x), static_cast<int>(bounds.y + bounds.height - p.y));
  }

  engine::testing::Harness harness;
};

TEST_F(PieceArtTest, CellsShowTheirPicturesInsideAnOutline) {
  const Pixel red{220, 20, 20, 255}, blue{20, 20, 220, 255};
  // Two cells side by side as a piece lays them: 66 units apart, half a cell up.
  const std::vector<PieceCell> cells{Cell({0, 0}, red), Cell({66, 38}, blue)};
  const engine::Rect bounds = PieceArtComposer::Bounds(cells);
  const float margin = PieceArtComposer::kOutlineWidth + PieceArtComposer::kOutlineSoftness;
  EXPECT_FLOAT_EQ(bounds.x, -44 - margin);
  EXPECT_FLOAT_EQ(bounds.width, 66 + 88 + 2 * margin);
  EXPECT_FLOAT_EQ(bounds.height, 38 + 76 + 2 * margin);
  const auto picture = PieceArtComposer::Compose(cells, bounds, 1);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), static_cast<int>(std::ceil(bounds.width)));

  EXPECT_EQ(At(*picture, bounds, {0, 0}), red) << "the first cell's centre";
  EXPECT_EQ(At(*picture, bounds, {66, 38}), blue) << "the second cell's centre";
  const Pixel outline = At(*picture, bounds, {-44 - 1.5f, 0});  // just beyond the left corner
  EXPECT_GT(outline.a, 150);
  EXPECT_LT(outline.r + outline.g + outline.b, 200) << "dark";
  EXPECT_EQ(At(*picture, bounds, {0, -38 - margin + 0.5f}).a, 0) << "beyond the outline below the first cell";
  EXPECT_EQ(At(*picture, bounds, {bounds.x + 0.5f, bounds.y + bounds.height - 0.5f}).a, 0) << "a corner";
}

TEST_F(PieceArtTest, NothingToComposeGivesNoPicture) {
  EXPECT_EQ(PieceArtComposer::Bounds({}).width, 0);
  EXPECT_FALSE(PieceArtComposer::Compose({}, {0, 0, 10, 10}, 1));
  const std::vector<PieceCell> cells{Cell({0, 0}, {255, 255, 255, 255})};
  EXPECT_FALSE(PieceArtComposer::Compose(cells, PieceArtComposer::Bounds(cells), 0));
}

}  // namespace
}  // namespace game
