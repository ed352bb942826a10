// A JPEG read at the size it is shown at: the decoding scale chosen for the shown size, the exact
// size after the final average, the same picture as a whole decode averaged down, and damaged or
// missing files read as nothing (no crash, no exit) with the reason in SDL_GetError().
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/JpegFile.h"
#include "engine/render/Texture.h"
#include "engine/testing/TempDir.h"

namespace engine {
namespace {

struct ScaleCase {
  int fileWidth, fileHeight, width, height, eighths;
};

TEST(JpegScaleTest, TheSmallestEighthStillAsLargeAsShownOnBothSides) {
  const ScaleCase cases[] = {
      {1120, 880, 430, 340, 4},    // a 450-pixel-wide window: 560 x 440, averaged down
      {1120, 880, 860, 680, 7},    // 6/8 would be 840 wide
      {1120, 880, 140, 110, 1},    // exactly an eighth
      {1120, 880, 141, 110, 2},    // one pixel more than an eighth
      {1120, 880, 200, 770, 7},    // the taller need decides
      {1001, 999, 126, 125, 1},    // libjpeg rounds a scaled side up
      {1120, 880, 1120, 880, 8},   // shown at its own size
      {1120, 880, 2000, 1600, 8},  // shown larger than the file: whole
      {1120, 880, 2000, 100, 8},   // larger on one side only
      {1120, 880, 0, 0, 8},        // size unknown
      {1120, 880, 0, 300, 8},     {1120, 880, -4, 300, 8},
  };
  for (const ScaleCase& c : cases)
    EXPECT_EQ(JpegScaleEighths(c.fileWidth, c.fileHeight, c.width, c.height), c.eighths)
        << c.fileWidth << "x" << c.fileHeight << " shown at " << c.width << "x" << c.height;
}

class JpegFileTest : public ::testing::Test {
 protected:
  // A picture with detail at several scales (gradients, waves, a hard-edged disc), saved as a JPEG.
  std::filesystem::path WriteJpeg(const std::string& name, int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        auto* p = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
        const int dx = x - width / 3, dy = y - height / 2;
        const bool disc = dx * dx + dy * dy < (height / 4) * (height / 4);
        p[0] = static_cast<uint8_t>(x * 255 / width);
        p[1] = static_cast<uint8_t>(130 + 90 * std::sin(x / 9.0) * std::sin(y / 7.0));
        p[2] = static_cast<uint8_t>(disc ? 250 : y * 255 / height);
        p[3] = 255;
      }
    const auto file = dir.path() / name;
    EXPECT_EQ(IMG_SaveJPG(surface, file.c_str(), 90), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
    return file;
  }
  std::filesystem::path WriteBytes(const std::string& name, const std::string& bytes) {
    const auto file = dir.path() / name;
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }
  static std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Mean absolute difference of the colour channels, 0 to 255.
  static double MeanDifference(const Texture& a, const Texture& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) {
        const Pixel p = a.PixelAt(x, y), q = b.PixelAt(x, y);
        sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
      }
    return sum / (3.0 * a.width() * a.height());
  }

  testing::TempDir dir{"quilvane-jpeg"};
};

TEST_F(JpegFileTest, APictureDecodedSmallMatchesTheWholeDecodeAveragedDown) {
  const auto file = WriteJpeg("level.jpg", 1120, 880);
  const auto whole = Texture::FromFile(file);
  ASSERT_TRUE(whole);
  for (const auto& [width, height] : {std::pair{430, 340}, std::pair{860, 680}, std::pair{140, 110}}) {
    const auto small = LoadJpegAtSize(file, width, height);
    ASSERT_TRUE(small) << SDL_GetError();
    EXPECT_EQ(small->width(), width);
    EXPECT_EQ(small->height(), height);
    SDL_Surface* copy = SDL_DuplicateSurface(whole->surface());
    const auto reference = Texture::AdoptSurfaceAtMost(copy, width, height);
    ASSERT_TRUE(reference);
    EXPECT_LT(MeanDifference(*small, *reference), 3.0) << width << "x" << height;
  }
}

TEST_F(JpegFileTest, ShownLargerOrAtAnUnknownSizeItIsDecodedWhole) {
  const auto file = WriteJpeg("level.jpg", 300, 200);
  const auto whole = Texture::FromFile(file);
  ASSERT_TRUE(whole);
  struct SizeCase {
    int shownWidth, shownHeight, width, height;
  };
  const SizeCase cases[] = {
      {0, 0, 300, 200},
      {600, 400, 300, 200},
      {300, 200, 300, 200},
      {900, 50, 300, 50},  // each side on its own: whole width, averaged down height
  };
  for (const SizeCase& c : cases) {
    const auto picture = LoadJpegAtSize(file, c.shownWidth, c.shownHeight);
    ASSERT_TRUE(picture) << SDL_GetError();
    EXPECT_EQ(picture->width(), c.width) << "shown at " << c.shownWidth << "x" << c.shownHeight;
    EXPECT_EQ(picture->height(), c.height) << "shown at " << c.shownWidth << "x" << c.shownHeight;
    if (c.height == whole->height()) {
      EXPECT_LT(MeanDifference(*picture, *whole), 1.0) << "the whole decode";
    }
  }
}

TEST_F(JpegFileTest, DamagedOrMissingFilesReadAsNothing) {
  const std::string good = Bytes(WriteJpeg("good.jpg", 320, 240));
  ASSERT_GT(good.size(), 1000u);
  const auto png = dir.path() / "picture.png";
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_EQ(IMG_SavePNG(surface, png.c_str()), 0);
  SDL_FreeSurface(surface);
  const std::filesystem::path files[] = {
      WriteBytes("truncated.jpg", good.substr(0, good.size() / 2)),
      WriteBytes("headless.jpg", good.substr(0, 200)),
      WriteBytes("garbage.jpg", std::string(5000, '\x5a')),
      WriteBytes("empty.jpg", ""),
      WriteBytes("png.jpg", Bytes(png)),
      dir.path() / "missing.jpg",
  };
  for (const auto& file : files) {
    for (const auto& [width, height] : {std::pair{0, 0}, std::pair{100, 80}}) {
      SDL_ClearError();
      EXPECT_FALSE(LoadJpegAtSize(file, width, height)) << file.filename();
      EXPECT_NE(std::string(SDL_GetError()), "") << file.filename();
    }
  }
}

}  // namespace
}  // namespace engine
