// A camera photo read upright: every EXIF orientation turns or mirrors the decoded picture so that
// what was the photo's top-left corner ends where the camera meant it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/render/Texture.h"
#include "engine/testing/TempDir.h"
#include "game/core/PictureFile.h"
#include "tests/game/home/PictureFixtures.h"

namespace game {
namespace {

constexpr engine::Pixel kRed{230, 30, 30, 255}, kBlue{30, 30, 230, 255}, kGreen{30, 200, 30, 255},
    kYellow{240, 220, 30, 255};

// Quadrants of a 200 x 100 picture: red and blue above, green and yellow below.
engine::Pixel Quadrants(int x, int y) {
  if (y < 50) return x < 100 ? kRed : kBlue;
  return x < 100 ? kGreen : kYellow;
}

bool Near(engine::Pixel a, engine::Pixel b) {
  return std::abs(a.r - b.r) < 40 && std::abs(a.g - b.g) < 40 && std::abs(a.b - b.b) < 40;
}

TEST(PictureFile, ACameraPhotoIsTurnedUprightByItsOrientation) {
  struct Case {
    int orientation;
    int width, height;
    engine::Pixel topLeft, topRight;
  };
  const Case cases[] = {
      {1, 200, 100, kRed, kBlue},     {2, 200, 100, kBlue, kRed},    {3, 200, 100, kYellow, kGreen},
      {4, 200, 100, kGreen, kYellow}, {5, 100, 200, kRed, kGreen},   {6, 100, 200, kGreen, kRed},
      {7, 100, 200, kYellow, kBlue},  {8, 100, 200, kBlue, kYellow},
  };
  const engine::testing::TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.orientation);
    const auto file = fixtures::WriteJpeg(dir.path() / ("photo" + std::to_string(c.orientation) + ".jpg"), 200, 100,
                                          Quadrants);
    fixtures::AddExifOrientation(file, c.orientation);
    PictureFile::Decoded decoded = PictureFile::Load(file);
    ASSERT_EQ(decoded.problem, PictureFile::Problem::None);
    const auto picture = engine::Texture::FromSurface(decoded.picture.get());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), c.width);
    EXPECT_EQ(picture->height(), c.height);
    EXPECT_TRUE(Near(picture->PixelAt(10, 10), c.topLeft));
    EXPECT_TRUE(Near(picture->PixelAt(c.width - 10, 10), c.topRight));
  }
}

}  // namespace
}  // namespace game
