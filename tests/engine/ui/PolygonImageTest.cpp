/*
 * Builds polygon images of various sizes and side counts and checks their corners, hit area,
 * texture coordinates and triangles by number. Corners are computed from the object's size and the
 * sides field, and they run counter-clockwise from the one pointing right. Hit tests and drawing
 * have to agree with that outline, also after the size or the sides change. No window is needed,
 * because Draw only fills a list.
 */
#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/ui/PolygonImage.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine {
namespace {

using PolygonImageTest = testing::RenderFixture;

PolygonImage* MakeHex(Vec2 size = {88, 76}) {
  GameObject* o = GameObject::Create("hex");
  o->SetSize(size);
  return o->AddComponent<PolygonImage>();
}

TEST_F(PolygonImageTest, SixSidesInTheirBoundingBoxMakeAFlatTopHexagon) {
  PolygonImage* hex = MakeHex();
  const std::vector<Vec2> corners = hex->Corners();
  // A corner at 60 degrees lies half the half-width out, 22 of 44. The height is stretched on its
  // own so that it reaches 38, the edge of the rectangle.
  const Vec2 expected[] = {{44, 0}, {22, 38}, {-22, 38}, {-44, 0}, {-22, -38}, {22, -38}};
  ASSERT_EQ(corners.size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_NEAR(corners[i].x, expected[i].x, 1e-3) << i;
    EXPECT_NEAR(corners[i].y, expected[i].y, 1e-3) << i;
  }
}

TEST_F(PolygonImageTest, CornersTouchTheRectangleForAnyNumberOfSides) {
  PolygonImage* p = MakeHex({100, 60});
  for (int sides : {3, 4, 5, 6, 8, 30}) {
    p->sides = sides;
    const auto corners = p->Corners();
    ASSERT_EQ(corners.size(), static_cast<size_t>(sides));
    EXPECT_NEAR(corners[0].x, 50, 1e-3);  // first corner points right
    EXPECT_NEAR(corners[0].y, 0, 1e-3);
    float maxX = 0, maxY = 0;
    for (Vec2 c : corners) maxX = std::max(maxX, std::abs(c.x)), maxY = std::max(maxY, std::abs(c.y));
    EXPECT_NEAR(maxX, 50, 1e-3) << sides;
    // The sine of most side counts stays below 1, as with 0.951 for five sides, so without
    // stretching the corners would miss the top edge.
    EXPECT_NEAR(maxY, 30, 1e-3) << sides;
  }
  // Fewer than three sides would enclose nothing, so the count is raised to a triangle.
  p->sides = 1;
  EXPECT_EQ(p->Corners().size(), 3u);
}

TEST_F(PolygonImageTest, HitTestFollowsThePolygonNotTheRectangle) {
  PolygonImage* hex = MakeHex();
  struct Case {
    Vec2 point;
    bool inside;
  };
  // The upper-left edge runs from (-44, 0) to (-22, 38) and passes through (-33, 19), so (-32, 19)
  // is just inside and (-34, 21) just outside. (40, 30) is in the rectangle but beyond the
  // upper-right edge.
  const Case cases[] = {
      {{0, 0}, true},   {{43, 0}, true},   {{-43, 1}, true},    {{0, 37.5f}, true},
      {{21, 37}, true}, {{44, 38}, false}, {{-44, -38}, false}, {{40, 30}, false},
      {{45, 0}, false}, {{0, 39}, false},  {{-32, 19}, true},   {{-34, 21}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(hex->HitTest(c.point), c.inside) << c.point.x << "," << c.point.y;
  // An empty rectangle is hit nowhere, not even at its centre.
  EXPECT_FALSE(MakeHex({0, 0})->HitTest({0, 0}));
}

TEST_F(PolygonImageTest, HitTestAndDrawingFollowAResizeAfterTheFirstUse) {
  PolygonImage* hex = MakeHex();
  // This first test comes before the resize on purpose: a shape remembered from it would make the
  // later checks fail.
  ASSERT_FALSE(hex->HitTest({80, 0}));
  hex->gameObject()->SetSize({176, 152});
  EXPECT_TRUE(hex->HitTest({80, 0}));
  EXPECT_NEAR(hex->Corners()[0].x, 88, 1e-3);
  EXPECT_TRUE(hex->HitTest({40, 60}));
  hex->sides = 4;
  // For the diamond 40/88 + 60/76 is about 1.24, and more than 1 means outside.
  EXPECT_FALSE(hex->HitTest({40, 60})) << "a diamond now";
}

TEST_F(PolygonImageTest, TextureCoordinatesMapTheRectangleOntoTheSpriteRect) {
  PolygonImage* hex = MakeHex();
  auto picture = Texture::Solid(400, 300, {});
  hex->SetSprite(Sprite::Create(picture, {100, 50, 88, 76}));
  // The rectangle's corners map to the sprite's; the polygon's corners lie inside.
  const Vec2 topLeft = hex->UvAt({-44, 38});
  EXPECT_FLOAT_EQ(topLeft.x, 100.f / 400);
  EXPECT_FLOAT_EQ(topLeft.y, 50.f / 300);
  const Vec2 right = hex->UvAt({44, 0});
  EXPECT_FLOAT_EQ(right.x, 188.f / 400);
  // y turns over on the way: the middle of the rectangle is 38 below the sprite's top, so 50 + 38
  // = 88.
  EXPECT_FLOAT_EQ(right.y, 88.f / 300);
  const Vec2 lowerCorner = hex->UvAt({22, -38});
  EXPECT_FLOAT_EQ(lowerCorner.x, 166.f / 400);
  EXPECT_FLOAT_EQ(lowerCorner.y, 126.f / 300);
}

TEST_F(PolygonImageTest, DrawsATriangleFanInCanvasUnits) {
  PolygonImage* hex = MakeHex();
  auto picture = Texture::Solid(88, 76, {});
  hex->SetSprite(Sprite::Full(picture));
  hex->SetColor({1, 0.5f, 1, 0.8f});
  // Scaled by 2 and moved: corner (44, 0) lands at (10 + 88, 20).
  const Affine toCanvas = Affine::Compose({10, 20, 0}, 0, {2, 2, 1});
  DrawList list;
  hex->Draw(list, toCanvas, 0.5f);
  ASSERT_EQ(list.batchCount(), 1u);
  const auto& batch = list.batches()[0];
  EXPECT_EQ(batch.texture.get(), picture.get());
  // The centre and six corners, with three indices for each of the six triangles.
  ASSERT_EQ(batch.vertices.size(), 7u);
  ASSERT_EQ(batch.indices.size(), 18u);
  EXPECT_EQ(batch.vertices[0].position, (Vec2{10, 20}));
  EXPECT_NEAR(batch.vertices[1].position.x, 98, 1e-3);
  EXPECT_NEAR(batch.vertices[1].position.y, 20, 1e-3);
  EXPECT_NEAR(batch.vertices[2].position.y, 96, 1e-3);  // 20 + 2 * 38
  EXPECT_NEAR(batch.vertices[0].uv.x, 0.5f, 1e-6);
  EXPECT_NEAR(batch.vertices[0].uv.y, 0.5f, 1e-6);
  EXPECT_NEAR(batch.vertices[0].color.a, 0.4f, 1e-6);  // own alpha times the group's
  // The group's alpha fades only the alpha channel and leaves the colour as it was set.
  EXPECT_EQ(batch.vertices[0].color.g, 0.5f);
  // Every triangle fans out from the centre over two neighbouring corners.
  for (int t = 0; t < 6; ++t) {
    EXPECT_EQ(batch.indices[3 * t], 0);
    EXPECT_EQ(batch.indices[3 * t + 1], 1 + t);
    // The remainder closes the fan: for t = 5 the last triangle goes from corner 6 back to corner
    // 1.
    EXPECT_EQ(batch.indices[3 * t + 2], 1 + (t + 1) % 6);
  }
}

}  // namespace
}  // namespace engine
