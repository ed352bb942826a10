// A camera photo read upright: every EXIF orientation turns or mirrors the decoded picture so that
// what was the photo's top-left corner ends where the camera meant it. And the size limits of a
// player's picture, to the pixel and to the byte.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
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
    const auto file =
        fixtures::WriteJpeg(dir.path() / ("photo" + std::to_string(c.orientation) + ".jpg"), 200, 100, Quadrants);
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

TEST(PictureFile, APictureAtTheLimitsIsTakenAndOnePixelOrOneByteMoreIsRefused) {
  using Problem = PictureFile::Problem;
  static_assert(PictureFile::kMaxPixels == 10000 * 5000);
  struct PixelCase {
    uint32_t width, height;
    Problem problem;
  };
  const PixelCase pixelCases[] = {
      {10000, 5000, Problem::None},
      {5000, 10000, Problem::None},
      {50'000'000, 1, Problem::None},
      {1, 50'000'000, Problem::None},
      {50'000'001, 1, Problem::TooManyPixels},
      {1, 50'000'001, Problem::TooManyPixels},
      {10001, 5000, Problem::TooManyPixels},
  };
  const engine::testing::TempDir dir;
  for (const PixelCase& c : pixelCases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    const auto file = fixtures::WritePngHeader(dir.path() / "sides.png", c.width, c.height);
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(PictureFile::Probe(stream).problem, c.problem);
    SDL_RWclose(stream);
  }

  struct ByteCase {
    std::uintmax_t bytes;
    Problem problem;
  };
  for (const ByteCase& c :
       {ByteCase{PictureFile::kMaxBytes, Problem::None}, ByteCase{PictureFile::kMaxBytes + 1, Problem::TooManyBytes}}) {
    SCOPED_TRACE(c.bytes);
    const auto file = fixtures::WritePng(dir.path() / "heavy.png", 64, 64, fixtures::Busy);
    std::filesystem::resize_file(file, c.bytes);  // sparse: costs no disk; a PNG ends at its last chunk
    EXPECT_EQ(PictureFile::Load(file).problem, c.problem);
  }
}

}  // namespace
}  // namespace game
