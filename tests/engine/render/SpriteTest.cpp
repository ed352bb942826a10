/*
 * Covers how a Sprite refers to part of a shared Texture, and how a Texture reads its own pixels.
 * Sprites are cut from solid pictures and checked for their clipped rectangle, texture coordinates
 * and pivot. Rectangles count pixel rows from the top, while normalized sprite positions count
 * upwards, so the two vertical directions are opposed.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

TEST(SpriteTest, CellsOfAPictureShareItsPixels) {
  auto picture = Texture::Solid(400, 300, {10, 20, 30, 255});
  ASSERT_TRUE(picture);
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 4; ++col) {
      const Sprite cell = Sprite::Create(picture, {col * 100, row * 100, 100, 100});
      ASSERT_TRUE(cell);
      // Compares addresses: equal pixels in a copied texture would not pass.
      EXPECT_EQ(cell.texture().get(), picture.get());
      EXPECT_EQ(cell.rect(), (PixelRect{col * 100, row * 100, 100, 100}));
    }
  EXPECT_EQ(picture.use_count(), 1);  // the cells were temporaries; nothing else holds the picture
}

TEST(SpriteTest, UvMapsTheRectangleWithYUp) {
  auto picture = Texture::Solid(400, 200, {});
  // In a 400 x 200 picture this spans u 100/400 to 300/400 and v 50/200 to 150/200, which is 0.25
  // to 0.75 on both axes.
  const Sprite s = Sprite::Create(picture, {100, 50, 200, 100});
  struct Case {
    Vec2 normalized, uv;
  };
  // (0, 0) is the sprite's lower-left corner: pixel row 150 of the picture, counted from the top.
  const Case cases[] = {{{0, 0}, {0.25f, 0.75f}},
                        {{1, 1}, {0.75f, 0.25f}},
                        {{0, 1}, {0.25f, 0.25f}},
                        {{0.5f, 0.5f}, {0.5f, 0.5f}},
                        {{1, 0}, {0.75f, 0.75f}}};
  for (const Case& c : cases) {
    const Vec2 uv = s.UvAt(c.normalized);
    EXPECT_FLOAT_EQ(uv.x, c.uv.x) << c.normalized.x << "," << c.normalized.y;
    EXPECT_FLOAT_EQ(uv.y, c.uv.y) << c.normalized.x << "," << c.normalized.y;
  }
  // Here v0 is the top edge, so v grows downwards, unlike the y passed to UvAt.
  const Sprite::UvRect r = s.uvRect();
  EXPECT_FLOAT_EQ(r.u0, 0.25f);
  EXPECT_FLOAT_EQ(r.v0, 0.25f);
  EXPECT_FLOAT_EQ(r.u1, 0.75f);
  EXPECT_FLOAT_EQ(r.v1, 0.75f);
}

TEST(SpriteTest, RectangleIsClippedToThePicture) {
  auto picture = Texture::Solid(100, 80, {});
  // Columns 90 to 140 are cut at 100, leaving 10; rows -10 to 30 are cut at 0, leaving 30.
  EXPECT_EQ(Sprite::Create(picture, {90, -10, 50, 40}).rect(), (PixelRect{90, 0, 10, 30}));
  EXPECT_EQ(Sprite::Full(picture).rect(), (PixelRect{0, 0, 100, 80}));

  Log::Capture log;
  // Column 100 is one past the last, so nothing is left after clipping and the sprite tests false.
  EXPECT_FALSE(Sprite::Create(picture, {100, 0, 10, 10}));
  EXPECT_FALSE(Sprite::Create(picture, {0, 0, 0, 10}));
  // A null picture also gives an empty sprite, but logs nothing.
  EXPECT_FALSE(Sprite::Create(nullptr, {0, 0, 10, 10}));
  EXPECT_EQ(log.lines().size(), 2u);  // one per rectangle outside a real picture
}

TEST(SpriteTest, PivotDefaultsToTheCentre) {
  auto picture = Texture::Solid(10, 10, {});
  EXPECT_EQ(Sprite::Full(picture).pivot(), (Vec2{0.5f, 0.5f}));
  EXPECT_EQ(Sprite::Create(picture, {0, 0, 5, 5}, {0, 1}).pivot(), (Vec2{0, 1}));
}

TEST(TextureTest, PixelsReadTopDownInRgbaOrder) {
  auto t = Texture::Solid(4, 3, {200, 100, 50, 255});
  ASSERT_TRUE(t);
  SDL_Surface* s = t->surface();
  // Paint the top-left pixel of the second row blue, through SDL's own colour mapping.
  SDL_Rect one{0, 1, 1, 1};
  // Mapping through the surface's format keeps the test independent of its byte layout.
  SDL_FillRect(s, &one, SDL_MapRGBA(s->format, 0, 0, 255, 128));
  EXPECT_EQ(t->PixelAt(0, 1), (Pixel{0, 0, 255, 128}));
  EXPECT_EQ(t->PixelAt(0, 0), (Pixel{200, 100, 50, 255}));
  EXPECT_EQ(t->PixelAt(3, 2), (Pixel{200, 100, 50, 255}));
  // Reading outside the picture, past the right edge or above the top, gives a default Pixel.
  EXPECT_EQ(t->PixelAt(4, 0), (Pixel{}));
  EXPECT_EQ(t->PixelAt(0, -1), (Pixel{}));
}

}  // namespace
}  // namespace engine
