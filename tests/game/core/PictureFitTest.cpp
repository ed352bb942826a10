// Any picture brought to the board's shape: the centre crop for wide, tall and exact shapes, and
// the scaled picture that keeps the centre, averages what it shrinks and lays transparency on white.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Texture.h"
#include "game/core/PictureFit.h"
#include "tests/game/home/PictureFixtures.h"

namespace game {
namespace {

TEST(PictureFit, CropsTheLargestRectangleOfTheWantedShapeAroundTheCentre) {
  struct Case {
    const char* name;
    int width, height;
    engine::PixelRect crop;
  };
  const Case cases[] = {
      {"already the board's shape", 1120, 880, {0, 0, 1120, 880}},
      {"a wide panorama loses its sides", 4000, 880, {1440, 0, 1120, 880}},
      {"a tall phone photo loses top and bottom", 1080, 1920, {0, 535, 1080, 849}},
      {"a square", 1000, 1000, {0, 107, 1000, 786}},
      {"one pixel", 1, 1, {0, 0, 1, 1}},
      {"a line across", 1000, 1, {499, 0, 1, 1}},
      {"nothing", 0, 10, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PictureFit::CentreCrop(c.width, c.height, PictureFit::kWidth, PictureFit::kHeight), c.crop);
  }
}

// Three bands across a wide picture: the crop (x from 940 to 2060) keeps only the middle one.
engine::Pixel Bands(int x, int) {
  if (x < 900) return {255, 0, 0, 255};
  if (x < 2100) return {0, 0, 255, 255};
  return {0, 255, 0, 255};
}

TEST(PictureFit, ScalesTheCentreToTheWantedSize) {
  SDL_Surface* wide = fixtures::Paint(3000, 880, Bands);
  const auto fitted = engine::Texture::AdoptSurface(PictureFit::Fit(wide, PictureFit::kWidth, PictureFit::kHeight));
  SDL_FreeSurface(wide);
  ASSERT_NE(fitted, nullptr);
  EXPECT_EQ(fitted->width(), PictureFit::kWidth);
  EXPECT_EQ(fitted->height(), PictureFit::kHeight);
  for (int x : {0, 560, 1119}) EXPECT_EQ(fitted->PixelAt(x, 440), (engine::Pixel{0, 0, 255, 255})) << x;
}

TEST(PictureFit, ShrinkingAveragesAndTransparencyShowsWhite) {
  // Black and white pixels in a checkerboard shrink to grey, not to one of them.
  SDL_Surface* checks = fixtures::Paint(2240, 1760, [](int x, int y) {
    const auto v = static_cast<uint8_t>((x + y) % 2 ? 255 : 0);
    return engine::Pixel{v, v, v, 255};
  });
  const auto grey = engine::Texture::AdoptSurface(PictureFit::Fit(checks, 112, 88));
  SDL_FreeSurface(checks);
  ASSERT_NE(grey, nullptr);
  EXPECT_NEAR(grey->PixelAt(50, 40).r, 128, 2);

  SDL_Surface* clear = fixtures::Paint(28, 22, [](int, int) { return engine::Pixel{255, 0, 0, 0}; });
  const auto white = engine::Texture::AdoptSurface(PictureFit::Fit(clear, 1120, 880));
  SDL_FreeSurface(clear);
  ASSERT_NE(white, nullptr);
  EXPECT_EQ(white->PixelAt(600, 400), (engine::Pixel{255, 255, 255, 255})) << "grown and laid on white";

  EXPECT_EQ(PictureFit::Fit(nullptr, 10, 10), nullptr);
}

}  // namespace
}  // namespace game
